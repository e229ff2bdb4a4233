// The joint in the print list: the fastener description (texts byte by byte, markup 0xCE), the
// drawing box and scale of the cross-section and the section drawing itself.
#include "model/kolpdata.h"
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastenertype.h"
#include "mutools/mupvlplot.h"
#include "testdata/support/jointrecord.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything written to a temporary file.
template <class F>
std::string captured(F write)
{
    // The stream from tmpfile is opened for update in binary mode, so the bytes come back exactly
    // as written, and the file vanishes with fclose.
    FILE *fp = std::tmpfile();
    write(fp);
    // On an update stream a read may follow a write only after a flush or a repositioning; the
    // rewind also moves the reading position back to the first byte.
    std::fflush(fp);
    std::rewind(fp);
    std::string out;
    char buffer[4096];
    size_t n;
    // Appending by count instead of as a C string keeps zero bytes, and the loop ends when fread
    // delivers nothing more.
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
        out.append(buffer, n);
    std::fclose(fp);
    return out;
}

// The text paragraphs of a print list: what stands between a paragraph's header and its end.
std::vector<std::string> paragraphs(const std::string &pvl)
{
    std::vector<std::string> texts;
    // The space after the line break belongs to the header, so a paragraph's text starts with its
    // first real character and prefix checks can compare from position 0.
    const std::string head = "\n-1\n ";
    size_t at = 0;
    while ((at = pvl.find(head, at)) != std::string::npos) {
        at += head.size();
        // If the end mark is absent, end is npos: substr then takes everything up to the end of
        // the list, and the next find from npos fails, which ends the loop.
        const size_t end = pvl.find("#END_OF_TEXT", at);
        std::string text = pvl.substr(at, end - at);
        // Only one closing line break is dropped; further ones would stay in the text and show up
        // in the comparisons.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        texts.push_back(text);
        at = end;
    }
    return texts;
}

// Gives each test a joint in a wall of five crossed 40 mm softwood layers. The wall and the print
// settings live in the global meba95_data, so TearDown puts defaults back for the tests that
// follow. Tests change fields of the joint and call describe() again; values set for an earlier
// step stay in force until overwritten.
class JointDescription : public ::testing::Test {
protected:
    void SetUp() override
    {
        KOLP_WAND &w = meba95_data.wall;
        w = KOLP_WAND();
        w.userLayup = 1;
        KOLP_AUFBAU &a = w.layup;
        a = KOLP_AUFBAU{};
        a.hersteller = 1;
        for (int i = 0; i < 5; ++i) {
            // The counter serves as index and is raised in the same step, so schicht and
            // anz_schichten stay in line. The directions run 1, 0, 1, 0, 1, which gives both outer
            // layers direction 1.
            KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
            s.material = MAT_NADELHOLZ;
            s.guete = 5;
            s.richtung = (i + 1) % 2;
            s.d = 40;
            // Adds up to 5 x 40 = 200 mm; the expected section box and the remaining thickness of
            // the X-fix connector are worked out from this figure.
            a.d_gesamt += 40;
        }
        joint = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
        // Switched off here so that the line on the raised F_v,Rk stays out of the texts; tests
        // that expect it set the flag themselves.
        joint->fastener.ropeEffect = 0;
    }
    void TearDown() override
    {
        meba95_data.wall = KOLP_WAND();
        meba95_data.druckEinData = DRUCKEIN_DATA();
    }
    std::vector<std::string> describe()
    {
        return paragraphs(captured([this](FILE *fp) { joint->fastenerDescription(fp); }));
    }
    std::unique_ptr<KOLP_FUGE> joint;
};

// The text of the line that begins with start ("" when none does).
std::string lineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    for (const std::string &l : lines)
        if (l.compare(0, start.size(), start) == 0)
            return l;
    return std::string();
}

} // namespace

// Takes one fastener record through nail, class 1A nail, wood screw and staple. The steps build on
// each other: the lef of 60 set for the second nail is what the wood screw's text shows later.
TEST_F(JointDescription, NailsStaplesAndWoodScrews)
{
    RuleSet annex(true);
    FugeFastenerData &f = joint->fastener;
    f.fastenerType = VM_NAGEL;
    f.d = 3.1;
    f.length = 90;
    f.dk = 7;
    f.fibreSaturated = 1;
    joint->connectionType = 9;   // ends after the fastener lines
    std::vector<std::string> lines = describe();
    ASSERT_GE(lines.size(), 2u);
    // The expected texts hold raw bytes. An octal escape ends after three digits at the latest,
    // but a hex escape runs on over every hex digit that follows, so a letter a to f directly
    // behind one needs a split literal.
    EXPECT_NE(lines[0].find(", 3.1 x 90.0 mm, d\316\\k\316r = 7.0 mm, nicht vorgebohrt, Bauholz "
                            "mit Fasers\x84ttigung"),
              std::string::npos)
        << lines[0];
    // rfind with position 0 can match only at the start, so this is a prefix test; the stiffness
    // value itself is left open.
    EXPECT_EQ(lines[1].rfind("k\316\\ser,quer\316r = ", 0), 0u);
    EXPECT_EQ(lines.size(), 2u);

    f.fastenerType = VM_SONDERNAGEL_1A;
    f.predrilled = 1;
    f.predrilledCore = 1;
    f.lef = 60;
    lines = describe();
    EXPECT_NE(lines[0].find("l\316\\ef\316r = 60.0 mm, vorgebohrt"), std::string::npos);
    EXPECT_EQ(lines[1], "Vorgebohrt mit Bohrlochdurchmesser \xF3 Kerndurchmesser");

    f.fastenerType = VM_SCHRAUBE_1A;
    // predrilledCore is still 1 from the nail. With predrilled back at 0 the text must say "nicht
    // vorgebohrt", and the second line is the yield moment, not the bore hole.
    f.predrilled = 0;
    f.d = 6;
    f.length = 100;
    f.dk = 12;
    f.steelGrade = 24;
    f.washerUsed = 0;
    lines = describe();
    // The thread's yield moment the capacity takes, half the shank's: 0.15 x 400 (FK 4.8) x
    // 6^2.6 = 60 x 105.4856 = 6329 Nmm.
    EXPECT_NE(lines[0].find(", 6.0 x 100 mm, d\316\\k\316r = 12.0 mm, l\316\\ef\316r = 60.0 mm, nicht "
                            "vorgebohrt"),
              std::string::npos)
        << lines[0];
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "M\316\\y,k\316r im Gewindeteil auf 50% abgem.: 0.15 f\316\\u,k\316r d\316/2.6\316r = 6329 Nmm");
    EXPECT_EQ(lines[2], "FK 4.8");
    // A free f_u,k of 420: 0.15 x 420 x 105.4856 = 6646 Nmm.
    f.steelGrade = -99;
    f.fuk = 420;
    lines = describe();
    EXPECT_EQ(lines[1], "M\316\\y,k\316r im Gewindeteil auf 50% abgem.: 0.15 f\316\\u,k\316r d\316/2.6\316r = 6646 Nmm");
    EXPECT_EQ(lines[2], "f\316\\u,k\316r = 420.0 N/mm\316/2\316r");

    // For staples dk is printed as the back width "br". The number formats differ by kind: 3.1 x
    // 90.0 for the nail, 6.0 x 100 for the screw, 1.53 x 60 here.
    f.fastenerType = VM_KLAMMER;
    f.d = 1.53;
    f.length = 60;
    f.dk = 11.2;
    f.resinCoated = 1;
    f.fibreSaturated = 0;
    lines = describe();
    EXPECT_NE(lines[0].find(", 1.53 x 60 mm, br = 11.2 mm , geharzt"), std::string::npos)
        << lines[0];
    EXPECT_EQ(lines.size(), 1u);   // no stiffness line for staples
}

TEST_F(JointDescription, BoltsAndWashers)
{
    RuleSet annex(true);
    FugeFastenerData &f = joint->fastener;
    joint->connectionType = 9;
    f.fastenerType = VM_BOLZEN;
    f.d = 16;
    f.threadedRod = 1;
    f.fittedBolt = 1;
    // Like the -99 of the wood screw, -1 brings the free fuk into the text in place of a strength
    // class; the 24 set further down prints as FK 4.8.
    f.steelGrade = -1;
    f.fuk = 500;
    f.washerUsed = 1;
    f.washerDiameter = 58;
    f.ropeEffect = 1;
    std::vector<std::string> lines = describe();
    // The whole line is compared, so the two spaces before "als" and the closing markup at the end
    // count as well.
    EXPECT_EQ(lines[0],
              "Gewindestange 16 mm, f\316\\u,k\316r = 500.0 N/mm\316/2\316r,  als Passbolzen\316r");
    EXPECT_EQ(lines[1], "Unterlegscheibe d = 58 mm");
    // Connection type 9 writes nothing after the fastener lines, so the rope effect comes last.
    // For the bolt it repeats the washer; for the ASSY screw below it does not.
    EXPECT_EQ(lines.back(),
              "F\316\\v,Rk\316r wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht mit "
              "Unterlegscheibe d = 58 mm");
    f.threadedRod = 0;
    f.fittedBolt = 0;
    f.steelGrade = 24;
    EXPECT_EQ(describe()[0], "Bolzen 16 mm, FK 4.8 \316r");

    // ASSY 14 with a 30 mm washer: the plain line; 15: with the washer kind in front.
    f.fastenerType = VM_ASSY_VG_ZYL;
    f.d = 8;
    f.washerDiameter = 30;
    lines = describe();
    EXPECT_EQ(lineStarting(lines, "Unterlegscheibe"), "Unterlegscheibe d = 30 mm");
    EXPECT_EQ(lineStarting(lines, "Einschraubwinkel"), "Einschraubwinkel \xBB = 90.0 \xF8");
    EXPECT_EQ(lines.back(), "F\316\\v,Rk\316r wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht");
    f.fastenerType = VM_ASSY_VG_SENKFR;
    f.washerKind = 2;
    // The washer kind stands in front of the word, so the search has to start with the kind: 2
    // gives "gedrehte", 1 gives "gepresste".
    EXPECT_EQ(lineStarting(describe(), "gedrehte"), "gedrehte Unterlegscheibe d = 30 mm");
    f.washerKind = 1;
    EXPECT_EQ(lineStarting(describe(), "gepresste"), "gepresste Unterlegscheibe d = 30 mm");
}

TEST_F(JointDescription, UserScrewsAndStiffness)
{
    RuleSet annex(true);
    FugeFastenerData &f = joint->fastener;
    f.fastenerType = VM_SPAX_USER;
    // The name is entered with spaces but expected without them, directly followed by a bracket:
    // "SPAX VG 8" becomes "SPAXVG8(".
    std::strcpy(f.userSpax.name, "SPAX VG 8");
    f.userSpax.threadType = 1;
    f.userSpax.lefHead = 40;
    f.userSpax.lef = 90;
    f.screwAngle = 45;
    f.lef = 120;
    f.length = 240;
    f.d = 8;
    joint->connectionType = FUGE_VG_SCHRAUBEN_45;
    // Has to follow the settings above: the checks below read the working members and
    // screws45.capacity, which this test does not fill itself.
    joint->setupConnection();
    const std::vector<std::string> lines = describe();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("SPAXVG8(", 0), 0u) << lines[0];
    EXPECT_EQ(lineStarting(lines, "l\316\\ef,Kopf"),
              "l\316\\ef,Kopf\316r = 40.0 mm, l\316\\ef,Spitze\316r = 90.0 mm, Einschraubwinkel "
              "\xBB = 45.0 \xF8");
    EXPECT_EQ(lineStarting(lines, "Verwendung"), "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
    // k_ser of the working members; k_ser,axial = 25 d min(L/2, l_ef).
    const double k = fastenerSlipModulus(f.fastenerType, f.predrilled, f.d, f.material1,
                                         f.grade1, f.thickness1, f.material2, f.grade2,
                                         f.thickness2, nullptr);
    char expected[200];
    // Formatted as the text is, so the comparison holds at printed precision. Half the length, 240
    // / 2 = 120, equals l_ef here, and the axial stiffness is 25 x 8 x 120 = 24000.00 N/mm.
    std::snprintf(expected, sizeof expected,
                  "k\316\\ser,quer\316r = %.2lf N/mm, k\316\\ser,axial\316r = %.2lf N/mm", k,
                  25.0 * 8 * 120);
    EXPECT_EQ(lineStarting(lines, "k\316\\ser"), expected);
    // Capacities of the crossed screws from the working record.
    const FastenerCapacityResult &r = joint->screws45.capacity;
    // The buffer can be used again because the stiffness line has already been compared. The axial
    // value printed is the smaller of faxkT1 and faxkT2.
    std::snprintf(expected, sizeof expected,
                  "M\316\\y,k\316r = %.2lf Nmm, R\316\\tu,k\316r = %.0lf N, F\316\\ax,k\316r = "
                  "%.0lf N, F\316\\vR,k\316r = %.0lf N",
                  r.myk, r.rtuk, std::min(r.faxkT1, r.faxkT2), r.capacity);
    EXPECT_EQ(lineStarting(lines, "M\316\\y,k"), expected);
    EXPECT_EQ(lines.back(), "Verbindungsmittelabstand e\316\\x\316r = 100 mm");
}

TEST_F(JointDescription, ConnectorsAndStaggeredBoards)
{
    RuleSet annex(true);
    joint->connectionType = FUGE_SLOT;
    joint->spacing = 500;
    joint->slotGap = 10;
    // Put in by hand, without setupConnection, to check the text alone: 3222.4 is printed without
    // decimals as 3222.
    joint->slot.fxRk = 3222.4;
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments. Comparing whole vectors also proves that no further paragraph follows.
    EXPECT_EQ(describe(), (std::vector<std::string>{
                              "Rotho Blaas SLOT90, Abstand e\316\\x\316r = 500 mm, t\316\\gap\316r "
                              "= 10 mm, b\316\\in\316r = 0 mm, F\316\\x,Rk\316r = 3222 N"}));
    joint->connectionType = FUGE_XFIX_C90;
    joint->setupConnection();
    // The spacing of 500 is left from the SLOT case. Of the 200 mm wall 110 mm remain, that is 90
    // mm less, just as a 120 mm wall keeps 30 mm with this connector.
    EXPECT_EQ(describe(),
              (std::vector<std::string>{
                  "X-fix C 90, Abstand e\316\\x\316r = 500 mm, Mindestrandabstand "
                  "e\316\\edge\316r = 150 mm, t\316\\rest\316r = 110 mm",
                  "F\316\\x,Rk\316r = 28000 N, F\316\\y,Rk\316r = 28000 N"}));

    joint->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    joint->fastener.fastenerType = VM_SCHRAUBE_1A;
    joint->fastener.length = 80;
    joint->fastener.lef = 50;
    joint->spacing = 150;
    joint->rowCount = 2;
    joint->rowSpacing = 40;
    joint->twoSides.staggered = 1;
    joint->setupConnection();
    const std::vector<std::string> lines = describe();
    // With twoSides.staggered set, the printed distance is twice the spacing: 2 x 150 = 300 mm.
    EXPECT_EQ(lines.back(), "Verbindungsmittelabstand e\316\\x\316r = 300 mm");
    EXPECT_EQ(lineStarting(lines, "Verbindungsmittel 2"),
              "Verbindungsmittel 2-reihig mit 40.0 mm Abstand der Reihen");
    // lineStarting returns an empty string for a missing line, so this checks only that the yield
    // moment is stated.
    EXPECT_NE(lineStarting(lines, "M\316\\y,k"), "");
}

TEST_F(JointDescription, SectionExtentsAndScale)
{
    // Crossed screws in H 200: x +-440 (1.1 x 2H), y +-220; 880 mm in 16 cm: 1/60 is the
    // largest listed scale not above 16 / 880.
    joint->connectionType = FUGE_VG_SCHRAUBEN_45;
    double x0, y0, x1, y1;
    double scale = joint->sectionExtents(&x0, &y0, &x1, &y1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(x0, -440.0);
    EXPECT_DOUBLE_EQ(x1, 440.0);
    EXPECT_DOUBLE_EQ(y0, -220.0);
    EXPECT_DOUBLE_EQ(y1, 220.0);
    // The scale is paper cm per mm of the joint: 880 / 60 = 14.7 cm, which fits into the 16 cm.
    EXPECT_DOUBLE_EQ(scale, 1.0 / 60);
    // Margins widen the box by margin x 0.6 / scale.
    scale = joint->sectionExtents(&x0, &y0, &x1, &y1, 0, 2, 0, 2);
    // Two margin units are 1.2 cm on paper, or 1.2 x 60 = 72 mm in the joint, giving x1 = 512 and
    // y1 = 292. The second and fourth margins act on x1 and y1, so x0 stays put.
    EXPECT_DOUBLE_EQ(x1, 440.0 + 2 * 0.6 * 60);
    EXPECT_DOUBLE_EQ(y1, 220.0 + 2 * 0.6 * 60);
    EXPECT_DOUBLE_EQ(x0, -440.0);
    // SLOT: fixed +-264; a larger print graphic takes a larger scale.
    joint->connectionType = FUGE_SLOT;
    meba95_data.druckEinData.jointSketchSectionWidth = 60;
    meba95_data.druckEinData.jointSketchSectionHeight = 60;
    scale = joint->sectionExtents(&x0, &y0, &x1, &y1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(x1, 264.0);
    EXPECT_DOUBLE_EQ(scale, 1.0 / 10);   // 60 / 528 = 0.114
    joint->connectionType = FUGE_XFIX_C45;
    joint->planExtents(&x0, &y0, &x1, &y1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(x1, 110.0);
    EXPECT_DOUBLE_EQ(y1, 158.4);
}

namespace {

// A test-local look at a print-list graphic: lines (1), filled polygons (18), filled boxes (24)
// and the pen and fill colours (50, 51) painted into an image; paper cm at 40 pixels each.
QImage paintGraphic(const std::string &pvl)
{
    // With a border of 20 pixels on each side this leaves room for 19 x 12 cm of paper at 40
    // pixels per cm.
    QImage image(800, 520, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Reading starts at the graphic's mark; without the mark, substr would throw
    // std::out_of_range.
    std::istringstream in(pvl.substr(pvl.find("#SHOWGRAFIC")));
    std::string line;
    double box[4] = {0, 0, 0, 0};
    bool haveBox = false;
    QColor pen(Qt::black), fill(Qt::lightGray);
    // Moves the box's smaller x and y to the border; y is not flipped. With a box starting at 0, x
    // = 8 cm lands at 20 + 8 x 40 = 340 pixels. The capture by reference lets the function use the
    // box that is read only later.
    auto at = [&](double x, double y) {
        return QPointF(20 + (x - std::min(box[0], box[1])) * 40,
                       20 + (y - std::min(box[2], box[3])) * 40);
    };
    while (std::getline(in, line)) {
        std::istringstream l(line);
        // The first line with four numbers is taken as the box, in the order x, x, y, y, and
        // everything before it is skipped. A partial match may write into box, but the full match
        // overwrites all four values.
        if (!haveBox) {
            if (std::sscanf(line.c_str(), "%lf %lf %lf %lf", &box[0], &box[1], &box[2],
                            &box[3]) == 4)
                haveBox = true;
            continue;
        }
        // Lines that do not begin with a whole number are passed over, and codes without a branch
        // below draw nothing.
        int code = 0;
        if (!(l >> code))
            continue;
        if (code == 1) {
            double a, b, c, d;
            l >> a >> b >> c >> d;
            painter.setPen(QPen(pen, 1));
            painter.drawLine(at(a, b), at(c, d));
        } else if (code == 18) {
            int n = 0;
            l >> n;
            QPolygonF poly;
            for (int i = 0; i < n; ++i) {
                double x, y;
                l >> x >> y;
                poly << at(x, y);
            }
            painter.setPen(QPen(pen, 1));
            painter.setBrush(fill);
            painter.drawPolygon(poly);
        } else if (code == 24) {
            double a, b, c, d;
            l >> a >> b >> c >> d;
            painter.setPen(QPen(pen, 1));
            painter.setBrush(fill);
            // The two corners may come in any order; normalized() makes width and height positive.
            painter.drawRect(QRectF(at(a, b), at(c, d)).normalized());
        } else if (code == 50 || code == 51) {
            // A colour stays in force for all following elements until the next line with the same
            // code.
            int r, g, b;
            l >> r >> g >> b;
            (code == 50 ? pen : fill) = QColor(r, g, b);
        } else if (code == -1) {
            // Leaves the reading loop, so nothing behind the end of this graphic is painted.
            break;
        }
    }
    return image;
}

} // namespace

TEST_F(JointDescription, SectionDrawing)
{
    RuleSet annex(true);
    joint->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    joint->boardWidth = 160;
    joint->edgeDistance = 30;
    joint->rowCount = 2;
    joint->rowSpacing = 40;
    joint->fastener.fastenerType = VM_SCHRAUBE_1A;
    joint->fastener.length = 80;
    joint->fastener.lef = 50;
    joint->fastener.dk = 12;
    // The raw output is searched here, since paragraphs() would keep only the texts and drop the
    // drawing records.
    const std::string pvl = captured([this](FILE *fp) { joint->jointSectionDrawing(fp); });
    EXPECT_NE(pvl.find("Schnitt Ma\xE1stab 1:"), std::string::npos);
    EXPECT_NE(pvl.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(pvl.find("51 125 57 5"), std::string::npos);   // the splice boards
    EXPECT_NE(pvl.find("51 218 165 32"), std::string::npos); // the panel of a horizontal joint
    const size_t end = pvl.rfind(" -1\n");
    ASSERT_NE(end, std::string::npos);
    const QImage image = paintGraphic(pvl);
    keepPicture(image, "fugeschnitt.png");
    EXPECT_FALSE(image.isNull());
}

// The joint of the full print list: 5 x 80 mm wood screws of class 1A (d_h 10 mm) through a 24 mm
// plywood board (grade 2) on top. Under the German annex the screw's head is pulled through the
// board at F_head,k = 60e-6 rho_k^2 d_h^2 (class A), and the rope effect raises F_v,Rk; under
// rules without the German annex the class values do not exist (0): the fasteners take no axial
// force through the board, and no rope effect is stated.
TEST_F(JointDescription, HeadPullThroughOfClassScrewsAndTheRopeEffect)
{
    ScrewedBoard board = printListBoard();
    board.designedAndRigid = false;
    makeScrewedBoard(*joint, board);
    FugeFastenerData &f = joint->fastener;
    f.ropeEffect = 1;
    double rho = 0.0;
    ASSERT_TRUE(materialDensity(MAT_SPERRHOLZ, 2, 24, &rho, nullptr));
    // The density enters with at most 500 kg/m3. At that cap the value would be 60e-6 x 500 x 500
    // x 10 x 10 = 1500 N.
    const double hand = 60e-6 * std::min(rho, 500.0) * std::min(rho, 500.0) * 10 * 10;
    const std::string rope = "F\316\\v,Rk\316r wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht";
    for (int german : {1, 0}) {
        SCOPED_TRACE(german);
        // A fresh rule set for each pass, changed before setupConnection so that the capacities
        // are worked out under the chosen rules.
        RuleSet annex(true);
        annex.params().nationalRules = german;
        const int code = joint->setupConnection();
        // Codes from 1000 up are accepted like 0; any other code ends the test before the results
        // are read.
        ASSERT_TRUE(code == 0 || code >= 1000) << code;
        const FastenerCapacityResult &r = joint->oneSide.capacity;
        EXPECT_NEAR(r.fheadRk, german ? hand : 0.0, 1e-9);
        EXPECT_GT(r.faxkT1, 0.0);  // the withdrawal in the panel, whatever the annex
        const std::vector<std::string> lines = describe();
        // Counts whole lines, so the form that also names a washer would not match.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), rope), german ? 1 : 0);
        if (german)
            EXPECT_GT(joint->oneSide.axialCapacity, 0.0);
        else
            EXPECT_EQ(joint->oneSide.axialCapacity, 0.0);
    }
}
