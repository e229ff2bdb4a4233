// The chapter "Systembeschreibung": wall and layup texts, fire and deflection sections, static
// values, strengths and the element lists.
#include "print/tests/printfixture.h"

#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "app/tests/pdflayout.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/orvowin/pvlview.h"
#include "testdata/support/keptpictures.h"
#include "tqvsbnw/calc/checksections.h"

#include <QFile>

#include <cmath>
#include <algorithm>

namespace {

class SystemDescription : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // The records of a test are freed by the fixture's project reset.
        KOLP_WAND &w = meba95_data.wall;
        w.userLayup = 0;  // a catalogue product
        w.productLine = 1;
        w.productType = 11;
        w.serviceClass = 1;
        w.brettBreite = 150;
        w.brettAchs = 150;
        w.fibreAngle = 0.0;
        calc_mode = CALC_SCHEIBE;
        ASSERT_NE(w.aufbau(), nullptr);
    }
    // The pages of the print-list bytes as a reader reads them: written as <name>.pvl, rendered to
    // <name>.pdf (kept as kept for a look), every word inside the text width and none over
    // another, then the lines left to right: words whose middles lie within 4 pt of each other
    // (a subscript set a little lower stays on its line). Empty after a failure.
    QStringList pdfLines(const std::string &bytes, const char *name, const QString &kept)
    {
        const std::string pvl = dir.file(std::string(name) + ".pvl");
        std::FILE *fp = std::fopen(pvl.c_str(), "wb");
        if (!fp) {
            ADD_FAILURE() << pvl;
            return {};
        }
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
        const QString pdf = QString::fromStdString(dir.file(std::string(name) + ".pdf"));
        if (Pvl_Write_Pdf(QFile::encodeName(component_base).constData(), pvl.c_str(),
                          QFile::encodeName(pdf).constData()) != 1) {
            ADD_FAILURE() << "no PDF of " << pvl;
            return {};
        }
        if (!keptPicturePath(kept).isEmpty()) {
            QFile::remove(keptPicturePath(kept));
            QFile::copy(pdf, keptPicturePath(kept));
        }
        const pdflayout::Faults faults = pdflayout::faultsOf(pdf);
        EXPECT_TRUE(faults.ok);
        EXPECT_TRUE(faults.outside.isEmpty()) << faults.outside.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults.over.isEmpty()) << faults.over.join(QLatin1Char('\n')).toStdString();
        double pageWidth = 0;
        std::vector<pdflayout::Word> words = pdflayout::words(pdf, &pageWidth);
        std::stable_sort(words.begin(), words.end(), [](const pdflayout::Word &a, const pdflayout::Word &b) {
            return a.page != b.page ? a.page < b.page : a.y1 + a.y2 < b.y1 + b.y2;
        });
        std::vector<std::vector<pdflayout::Word>> rows;
        for (const pdflayout::Word &word : words) {
            const double middle = (word.y1 + word.y2) / 2;
            if (rows.empty() || rows.back().front().page != word.page ||
                middle - (rows.back().front().y1 + rows.back().front().y2) / 2 > 4.0)
                rows.emplace_back();
            rows.back().push_back(word);
        }
        QStringList text;
        for (std::vector<pdflayout::Word> &row : rows) {
            std::sort(row.begin(), row.end(),
                      [](const pdflayout::Word &a, const pdflayout::Word &b) { return a.x1 < b.x1; });
            QStringList line;
            for (const pdflayout::Word &word : row)
                line << word.text;
            text << line.join(QLatin1Char(' '));
        }
        return text;
    }
    static std::string chapter()
    {
        return bytesOf([](FILE *fp) {
            Print_Pvl_Heading(fp, 1, "%s", "Eingabedaten");
            meba95_data.printSystemDescription(fp);
        });
    }
};

// The superscript 2 as the text writer writes the byte \375.
const char *const kSquared = "\316/2\316r";

// A heading's text as the writer sets it (its bookmark repeats the plain text).
std::string heading(const char *text)
{
    return std::string("\316t") + text;
}

} // namespace

TEST_F(SystemDescription, WallLayupAndStaticValues)
{
    const KOLP_WAND &w = meba95_data.wall;
    const KOLP_AUFBAU *a = w.aufbau();
    std::string b = chapter();
    EXPECT_TRUE(has(b, "Systembeschreibung"));
    EXPECT_TRUE(has(b, "Systeml\204nge l = 5000 mm, Systemh\224he h = 2800 mm"));
    EXPECT_TRUE(has(b, std::string(cltProductName(1)) + " " + cltTypeName(1, 11) + ", Aufbau "));
    EXPECT_FALSE(has(b, "Fasern zus\204tzlich"));
    // Board 150 x 150 mm: I_p = 150^4 / 6 = 84375000 mm4.
    EXPECT_TRUE(has(b, "Brettbreite b = 150 mm, Achsabstand der Bretter a = 150 mm"));
    EXPECT_TRUE(has(b, "Nachweis nach Ziziva mit I\316\\p\316r = 84375000 mm\316/4\316r"));
    EXPECT_NE(inOrder(b, {"Wandtyp", "Statische Werte", "Festigkeiten", "Bitte die Schichtaufbauten"}),
              std::string::npos);
    EXPECT_TRUE(has(b, "Herstellerangaben \201berpr\201fen"));  // ü, not ß

    // The handbook method gives t* and t_m of the layup.
    meba95_data.wall.schubZiziva = 0;
    double tm = 0.0;
    const double tStar = cltEffectiveThickness(a, &tm);
    char line[200];
    std::snprintf(line, sizeof line,
                  "Nachweis nach Brettsperrholzhandbuch mit t\316\\*\316r = %.1lf mm, t\316\\m\316r = %.1lf mm",
                  tStar, tm);
    b = chapter();
    EXPECT_TRUE(has(b, line)) << line;
    EXPECT_GT(tStar, 0.0);

    // One shear-method line in modes 0 and 2, none in mode 1.
    for (CALCULATION_MODES mode : {CALC_SCHEIBE, CALC_PLATTE, CALC_FALTWERK}) {
        calc_mode = mode;
        b = chapter();
        EXPECT_EQ(countOf(b, "Nachweis nach "), mode == CALC_PLATTE ? 0u : 1u) << mode;
    }
}

TEST_F(SystemDescription, CoverLayersEdgeGluingAndFibreAngle)
{
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;  // the fixture's own 40/20/40 layup: x layers 80, y layers 20
    KOLP_AUFBAU &a = w.layup;
    std::snprintf(a.name, sizeof a.name, "%s", "Eigen %d%s");
    a.d_x = 80;
    a.d_y = 20;
    a.schmal_verleimt = 0;
    w.outerLayerAxis = 0;
    std::string b = chapter();
    EXPECT_TRUE(has(b, "Eigen %d%s (benutzerdefiniert), Aufbau "));  // the name is never a format
    EXPECT_TRUE(has(b, "Decklagen in x-Richtung, d = 100.0 mm \210 d\316\\x\316r = 80 mm, d\316\\y\316r = 20 mm"));
    EXPECT_TRUE(has(b, "Schmalfl\204chen nicht verleimt"));
    w.outerLayerAxis = 1;
    a.schmal_verleimt = 1;
    b = chapter();
    EXPECT_TRUE(has(b, "Decklagen in y-Richtung, d = 100.0 mm \210 d\316\\x\316r = 20 mm, d\316\\y\316r = 80 mm"));
    EXPECT_TRUE(has(b, "Schmalfl\204chen verleimt"));

    const struct {
        double angle;
        const char *text;
    } cases[] = {{0.5, nullptr}, {-0.5, nullptr}, {0.6, "um = 1\370 "}, {-10, "um = -10\370 "}};
    for (const auto &c : cases) {
        w.fibreAngle = c.angle;
        b = chapter();
        EXPECT_EQ(has(b, "Fasern zus\204tzlich um"), c.text != nullptr) << c.angle;
        if (c.text) {
            EXPECT_TRUE(has(b, c.text)) << c.angle;
        }
    }
}

TEST_F(SystemDescription, StrengthsOverTheLayersRunningInY)
{
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;
    KOLP_AUFBAU &a = w.layup;
    a.f_v = 2.5;
    a.f_tor = 2.5;
    a.f_r = 1.1;
    // Layers of direction 1 (40, 40) and 0 (20); cover layers in x: the means of direction 1.
    a.schicht[0].richtung = 1;
    a.schicht[1].richtung = 0;
    a.schicht[2].richtung = 1;
    w.outerLayerAxis = 0;
    const double fc = cltMeanCompressionStrength(&a, 1, 1) / 1000;
    const double ft = cltMeanTensionStrength(&a, 1, 1) / 1000;
    ASSERT_FALSE(std::isnan(fc));
    char line[300];
    std::snprintf(line, sizeof line,
                  "f\316\\c0,k\316r = %.2lf N/mm%s, f\316\\t0,k\316r = %.2lf N/mm%s, "
                  "f\316\\v,k\316r = 2.50 N/mm%s, f\316\\tor,k\316r = 2.50 N/mm%s, "
                  "f\316\\vR,k\316r = 1.10 N/mm%s",
                  fc, kSquared, ft, kSquared, kSquared, kSquared, kSquared);
    EXPECT_TRUE(has(chapter(), line)) << line;
    // Cover layers in y: the means over direction 0; with no layer of direction 0 "---".
    w.outerLayerAxis = 1;
    a.schicht[1].richtung = 1;
    EXPECT_TRUE(has(chapter(), std::string("f\316\\c0,k\316r = --- N/mm") + kSquared +
                                   ", f\316\\t0,k\316r = --- N/mm" + kSquared));
}

// The list names the shear strength each check takes. The layup's f_v,k and f_tor,k belong to
// the panel in its plane: the in-plane check takes them (the typed 2.50 and 2.00 of an own
// layup). The plate check takes per layer the board's f_v,k where the layer runs in the checked
// direction, the rolling shear strength f_R,k where it runs across: the printed values are the
// design values of the check at k_mod = gamma_M = 1. By hand: an own layup takes its typed
// f_R,k = 1.10 in every layer; Merkle's "80/3s" (30x 20y 30x) its thickness rule
// 1.1 - (d - 20) 0.1/20: 1.05 N/mm2 for 30 mm, 1.10 N/mm2 for 20 mm.
TEST_F(SystemDescription, ShearStrengthsNameTheCheckThatTakesThem)
{
    // Under the annex of the Eurocode the boards' strengths are those of EN 338.
    NadEc5Params *savedNad = activeEc5Nad;
    activeEc5Nad = getEc5Nad();
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;
    w.layup = makeLayup({{30, 0}, {40, 1}, {20, 0}});
    cltSectionValues(&w.layup);
    activeEc5Nad = savedNad;
    w.layup.f_v = 2.5;
    w.layup.f_tor = 2.0;
    w.layup.f_r = 1.1;
    w.outerLayerAxis = 0;
    const std::string sq = kSquared;
    const std::string inPlane = "Nachweis Scheibe: Schub mit f\316\\v,k\316r = 2.50 N/mm" + sq +
                                ", Torsion der Kreuzungsfl\204chen mit f\316\\tor,k\316r = 2.00 N/mm" + sq;
    // The line of a layer with the strengths the plate check takes at k_mod = gamma_M = 1.
    auto layerLine = [&sq](const KOLP_AUFBAU &a, int i, const char *axis) {
        KOLP_LAYER_CHECK along[KOLP_MAX_SCHICHTEN], across[KOLP_MAX_SCHICHTEN];
        const int k = a.schicht[i].richtung;
        cltLayerDesignValues(&a, along, k, 1, 8, 1.0, 1.0, 1.0);
        cltLayerDesignValues(&a, across, 1 - k, 1, 8, 1.0, 1.0, 1.0);
        char line[200];
        std::snprintf(line, sizeof line,
                      "Lage %d: d = %.1lf mm, C24 in %s-Richtung: f\316\\v,k\316r = %.2lf N/mm%s, "
                      "f\316\\R,k\316r = %.2lf N/mm%s",
                      i + 1, a.schicht[i].d, axis, along[i].fvd, sq.c_str(), across[i].fvd, sq.c_str());
        return std::string(line);
    };
    calc_mode = CALC_SCHEIBE;
    std::string b = chapter();
    EXPECT_NE(inOrder(b, {"Festigkeiten", inPlane}), std::string::npos) << b.substr(b.find("Festigkeiten"), 600);
    EXPECT_FALSE(has(b, "Lage 1:"));

    calc_mode = CALC_PLATTE;
    b = chapter();
    EXPECT_FALSE(has(b, "Nachweis Scheibe"));
    EXPECT_TRUE(has(b, "der Nachweis Platte nimmt sie nicht\n"));
    // The board's f_v,k of C24 (EN 338 under the annex, 4.0 N/mm2), never the typed 2.50.
    EXPECT_DOUBLE_EQ(w.layup.schicht[0].f_v, 4000.0);
    EXPECT_NE(inOrder(b, {"Festigkeiten", layerLine(w.layup, 0, "x"), layerLine(w.layup, 1, "y"),
                          layerLine(w.layup, 2, "x")}),
              std::string::npos)
        << b.substr(b.find("Festigkeiten"), 900);
    EXPECT_TRUE(has(b, "Lage 1: d = 30.0 mm, C24 in x-Richtung: f\316\\v,k\316r = 4.00 N/mm" + sq +
                           ", f\316\\R,k\316r = 1.10 N/mm" + sq));
    // Cover layers in y: the first layer runs in the wall's y.
    w.outerLayerAxis = 1;
    calc_mode = CALC_FALTWERK;
    b = chapter();
    EXPECT_NE(inOrder(b, {inPlane, "Nachweis Platte: Schub je Lage", layerLine(w.layup, 0, "y"),
                          layerLine(w.layup, 1, "x")}),
              std::string::npos)
        << b.substr(b.find("Festigkeiten"), 900);
    EXPECT_FALSE(has(b, "der Nachweis Platte nimmt sie nicht\n"));

    // A catalogue layup of Merkle: the rolling shear strength by the layer's thickness (the
    // boards' f_v,k as the catalogue was derived, the value the check takes).
    w.userLayup = 0;
    w.outerLayerAxis = 0;
    w.productLine = 2;
    w.productType = 0;
    ASSERT_EQ(w.aufbau()->anz_schichten, 3);
    calc_mode = CALC_PLATTE;
    b = chapter();
    const KOLP_AUFBAU &merkle = *w.aufbau();
    EXPECT_NE(inOrder(b, {layerLine(merkle, 0, "x"), layerLine(merkle, 1, "y"), layerLine(merkle, 2, "x")}),
              std::string::npos)
        << b.substr(b.find("Festigkeiten"), 900);
    char fv[16];
    std::snprintf(fv, sizeof fv, "%.2lf", merkle.schicht[0].f_v / 1000.0);
    EXPECT_EQ(layerLine(merkle, 0, "x"), std::string("Lage 1: d = 30.0 mm, C24 in x-Richtung: f\316\\v,k\316r = ") +
                                             fv + " N/mm" + sq + ", f\316\\R,k\316r = 1.05 N/mm" + sq);
    EXPECT_TRUE(has(layerLine(merkle, 1, "y"), ", f\316\\R,k\316r = 1.10 N/mm" + sq));
}

// "Statische Werte" per wall direction, for an own asymmetric layup 30x/40y/20x of C24 (E 11000,
// G 690, G_R 50 N/mm2), by hand per metre of width (depths from the top face):
//   x layers: z_s = (30*15 + 20*80)/50 = 41.0 mm, I = 30^3/12 + 30*26^2 + 20^3/12 + 20*39^2 =
//     53616.67 mm4/mm, EI = 11000 N/mm2 * 53616.67 mm4/mm = 589.783 kNm2/m; GA = 690*50 + 50*40
//     = 36500 kN/m; kappa = EI^2/(GA J) with J = int S^2/G dz integrated exactly layer by
//     layer: 0.155947, kappa GA = 5692 kN/m;
//   y layer: z_s = 30 + 40/2 = 50.0 mm, EI = 11000 * 40^3/12 = 58.667 kNm2/m; GA = 690*40 +
//     50*50 = 30100 kN/m; one bending layer: kappa = 5/6 * 27600/30100 = 0.764120, kappa GA =
//     5/6 * 27600 = 23000 kN/m.
// With the cover layers in y the wall's x direction is that of the y layers.
TEST_F(SystemDescription, StaticValuesPerDirectionWithTheirModuli)
{
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;
    w.layup = makeLayup({{30, 0}, {40, 1}, {20, 0}});
    w.layup.G_R = 50000.0;
    cltSectionValues(&w.layup);
    const std::string sq = kSquared;
    // The two lines of a wall direction ("x" or "y") with the printed numbers.
    auto lines = [&sq](const std::string &axis, const char *zs, const char *EI, const char *GA,
                       const char *kappa, const char *kappaGA) {
        const std::string sub = "\316\\" + axis + "\316r";
        return std::vector<std::string>{
            "Lagen in " + axis + "-Richtung: z\316\\s," + axis + "\316r = " + zs +
                " mm unter der Oberseite, EI" + sub + " = " + EI + " kNm" + sq + "/m mit E = 11000 N/mm" +
                sq,
            "GA" + sub + " = " + GA + " kN/m mit G = 690 N/mm" + sq + ", G\316\\R\316r = 50 N/mm" + sq +
                "; \325" + sub + " = " + kappa + ", \325" + sub + " GA" + sub + " = " + kappaGA +
                " kN/m"};
    };
    const char *xLayers[] = {"41.0", "589.783", "36500", "0.155947", "5692"};
    const char *yLayers[] = {"50.0", "58.667", "30100", "0.764120", "23000"};
    for (int cover : {0, 1}) {
        SCOPED_TRACE(cover);
        w.outerLayerAxis = cover;
        // With the cover layers in y the wall's x direction is bent by the y layers.
        const char *const *inX = cover ? yLayers : xLayers;
        const char *const *inY = cover ? xLayers : yLayers;
        const std::vector<std::string> x = lines("x", inX[0], inX[1], inX[2], inX[3], inX[4]);
        const std::vector<std::string> y = lines("y", inY[0], inY[1], inY[2], inY[3], inY[4]);
        const std::string b = chapter();
        EXPECT_NE(inOrder(b, {heading("Statische Werte"), x[0], x[1], y[0], y[1], "Brettbreite b"}),
                  std::string::npos)
            << x[0] << "\n" << x[1] << "\n" << b.substr(b.find("Statische Werte"), 900);
    }
    // A layup without y layers names the direction without values; no rolling shear modulus
    // without cross layers: GA = 690 * 60 = 41400 kN/m.
    w.outerLayerAxis = 0;
    w.layup = makeLayup({{30, 0}, {30, 0}});
    cltSectionValues(&w.layup);
    const std::string b = chapter();
    EXPECT_TRUE(has(b, "Lagen in y-Richtung: keine"));
    EXPECT_TRUE(has(b, "GA\316\\x\316r = 41400 kN/m mit G = 690 N/mm" + sq + "; \325"));
}

TEST_F(SystemDescription, MissingLayupWritesTheNoteAndTheRest)
{
    KOLP_WAND &w = meba95_data.wall;
    w.productLine = 1;
    w.productType = 49;  // no such type in the line
    ASSERT_EQ(w.aufbau(), nullptr);
    w.fibreAngle = 5;
    meba95_data.hasFireCheck = 1;
    w.brndNchw = 1;
    KOLP_LINESUPPORT *s = new KOLP_LINESUPPORT(-2500, -1400, 2500, -1400, 1, nullptr);
    meba95_data.lineSupports.append(s);
    const std::string b = chapter();
    EXPECT_TRUE(has(b, "Schichtaufbau nicht definiert (Produktlinie 1, Typ 49)"));
    EXPECT_FALSE(has(b, "Decklagen in"));
    EXPECT_FALSE(has(b, heading("Statische Werte")));
    EXPECT_FALSE(has(b, heading("Festigkeiten")));
    EXPECT_FALSE(has(b, "Abbrandrate"));
    EXPECT_NE(inOrder(b, {"Wandtyp", "Fasern zus\204tzlich um = 5\370", "Brandschutz ",
                          "Feuerwiderstandsdauer", "Bitte die Schichtaufbauten", "Linienlager"}),
              std::string::npos);
}

TEST_F(SystemDescription, SectionsInOrderAndOnlyWhenAsked)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    w.brndNchw = 1;
    w.verfNchw = 1;
    w.scheibePoints.append(KOLP_WAND_NW_VERF_SCHEIBE_POINT());
    KOLP_LOCH *o = new KOLP_LOCH(0, 0, 1200, 1200, 1);
    o->shape = 0;
    d.openings.append(o);
    KOLP_LINESUPPORT *ls = new KOLP_LINESUPPORT(-2500, -1400, 2500, -1400, 2, nullptr);
    d.lineSupports.append(ls);
    KOLP_POINTSUPPORT *ps = new KOLP_POINTSUPPORT(0, 0, 3);
    d.pointSupports.append(ps);
    KOLP_BEAM *beam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 4, -99, nullptr);
    beam->checkSettings.fireCheck = 1;
    beam->checkSettings.fireSides[3].exposed = 1;
    d.beams.append(beam);

    // No fire or deflection check in the check set: no such sections, whatever the wall says.
    d.hasFireCheck = 0;
    d.hasDeflectionCheck = 0;
    std::string b = chapter();
    EXPECT_FALSE(has(b, "Brandschutz"));
    EXPECT_FALSE(has(b, "Verformung "));
    EXPECT_FALSE(has(b, "Wandscheibe"));

    d.hasFireCheck = 1;
    d.hasDeflectionCheck = 1;
    d.druckEinData.systemPlotFlags = 0x01;
    d.druckEinData.printJointPlot = 1;  // no joints: no joint graphic
    b = chapter();
    EXPECT_NE(inOrder(b, {"Wandtyp", "Brandschutz ", "Verformung ", "Statische Werte", "Festigkeiten",
                          "Rechteckige \231ffnungen", "Linienlager", "Punktlager", "St\204be",
                          "Brandschutz ", "Wandscheibe"}),
              std::string::npos);
    EXPECT_FALSE(has(b, "Fugen"));
    EXPECT_FALSE(has(b, "Alle Fugen"));
    QFile::remove(QString::fromStdString(spf()));
    d.printSystemDescription(nullptr);  // no list file: nothing, no plot-view file
    EXPECT_FALSE(QFile::exists(QString::fromStdString(spf())));
    // The wall's switch off: no fire section for the wall; the beam's own fire check is still
    // made, and its section stays (BeamFireInputWhateverTheWallsSwitch).
    w.brndNchw = 0;
    b = chapter();
    EXPECT_FALSE(has(b, heading("Brandschutz \n")));
    EXPECT_NE(inOrder(b, {"St\204be", "Brandschutz "}), std::string::npos);
}

// A glued-laminated beam 160/320 mm with its own fire check, its side "-n" exposed without
// cladding and its own charring rate 0.65 mm/min, under a fire duration of 60 min, with the wall's
// fire check off: the check chars the beam, so the input chapter prints what it took. By hand:
// d_ef = beta_n t + k0 d0 = 0.65 * 60 + 1.0 * 7 = 46.0 mm (k0 = 1 for t >= 20 min), taken off the
// width across the n axis: 160 - 46 = 114 mm, the residual section 114 / 320 mm.
TEST_F(SystemDescription, BeamFireInputWhateverTheWallsSwitch)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    d.hasFireCheck = 1;
    w.brndNchw = 0;
    w.brndTime = 60;
    KOLP_BEAM *beam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 4, -99, nullptr);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    beam->materialType = MAT_BSH_EC;
    beam->grade = 0;
    beam->b = 160;
    beam->h = 320;
    KOLP_NW_SETTINGS &s = beam->checkSettings;
    s.fireCheck = 1;
    for (KOLP_FIRE_SIDE &side : s.fireSides)
        side.exposed = 0;
    s.fireSides[3].exposed = 1;
    s.fireSides[3].boarded = 0;
    s.userCharringRate = 1;
    s.charringRate = 0.65;
    d.beams.append(beam);
    prepareCheckSections();  // the check run's d_ef
    ASSERT_NEAR(s.fireSides[3].dEf, 46.0, 1e-9);

    std::string b = chapter();
    EXPECT_FALSE(has(b, heading("Brandschutz \n")));  // the wall's section
    EXPECT_NE(inOrder(b, {"St\204be", "Brandschutz Riegel", "Feuerwiderstandsdauer t\316\\f\316r = 60 min",
                          "benutzerdefinierte Abbrandrate \273\316\\n\316r = 0.650 mm/min", "-n", "46.0",
                          "Brandquerschnitt \210  114 / 320 mm"}),
              std::string::npos)
        << b;

    // With the wall's section the duration stands there once, not again for the beam.
    w.brndNchw = 1;
    b = chapter();
    EXPECT_EQ(countOf(b, "Feuerwiderstandsdauer"), 1u);
    EXPECT_NE(inOrder(b, {"Brandschutz ", "Feuerwiderstandsdauer", "St\204be", "Brandschutz Riegel",
                          "Brandquerschnitt \210  114 / 320 mm"}),
              std::string::npos);

    // A steel beam has no fire check: none of its fire settings are printed.
    w.brndNchw = 0;
    beam->materialType = MAT_STAHLBLECH;
    EXPECT_FALSE(has(chapter(), "Brandschutz Riegel"));
}

// The plate's bending check rates f_m,d = k_mod f_m,k / gamma_M with the layers' f_m,k, which
// Derix raises by its system factor 1 + 0.025 n (n = 5 layers: 1.125, 24 -> 27 N/mm2): the
// list prints the value the check takes and the factor, never the grade's 24 alone.
TEST_F(SystemDescription, PlateBendingStrengthWithItsSystemFactor)
{
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    ASSERT_EQ(layup->anz_schichten, 5);
    ASSERT_DOUBLE_EQ(layup->schicht[0].f_m, 27000.0);
    const std::string line = std::string("f\316\\m,k\316r = 27.00 N/mm") + kSquared +
                             " = k\316\\sys\316r f\316\\m,k,Brett\316r = 1.125 \316/.\316r 24.00 N/mm" + kSquared +
                             " (Systemfaktor des Schichtaufbaus)";
    for (CALCULATION_MODES mode : {CALC_PLATTE, CALC_FALTWERK}) {
        calc_mode = mode;
        const std::string b = chapter();
        EXPECT_NE(inOrder(b, {"Festigkeiten", line}), std::string::npos) << b.substr(b.find("Festigkeiten"), 400);
    }
    calc_mode = CALC_SCHEIBE;  // no bending check of the plate
    EXPECT_FALSE(has(chapter(), "f\316\\m,k\316r"));
}

// Each mode heads the layup and the system graphic with its own words: a plate is no wall.
TEST_F(SystemDescription, HeadingsNameTheComponentOfTheMode)
{
    meba95_data.druckEinData.systemPlotFlags = 0x01;
    const struct {
        CALCULATION_MODES mode;
        const char *type, *graphic, *foreign;
    } cases[] = {{CALC_SCHEIBE, "Wandtyp", "Wandscheibe", "Platte"},
                 {CALC_PLATTE, "Plattentyp", "Platte", "Wand"},
                 {CALC_FALTWERK, "Platten-/Scheibentyp", "Platte/Scheibe", "Wand"}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        const std::string b = chapter();
        EXPECT_NE(inOrder(b, {heading(c.type), "Statische Werte", heading(c.graphic)}),
                  std::string::npos)
            << c.type;
        EXPECT_FALSE(has(b, c.foreign)) << c.type;
    }
}

TEST_F(SystemDescription, WallFireSection)
{
    KOLP_WAND &w = meba95_data.wall;
    w.brndTime = 60;
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printWallFireProtection(fp, 2); }); };
    std::string b = print();
    EXPECT_TRUE(has(b, "Brandschutz "));
    EXPECT_TRUE(has(b, "Feuerwiderstandsdauer t\316\\f\316r = 60 min"));
    EXPECT_TRUE(has(b, "gesch\201tzt"));  // ü, not ß
    char rate[100];
    std::snprintf(rate, sizeof rate, "Abbrandrate \273\316\\n\316r = %.3lf mm/min", w.aufbau()->beta_n);
    EXPECT_TRUE(has(b, rate)) << rate;
    // No face exposed: both rows, not exposed, no values.
    EXPECT_TRUE(has(b, "+z"));
    EXPECT_TRUE(has(b, "-z"));
    EXPECT_EQ(countOf(b, "---"), 8u) << b;
    EXPECT_TRUE(has(b, std::string("Brandquerschnitt \210  ") + cltLayupText(&w.checkLayup, w.outerLayerAxis, 0)));

    // Face +z exposed, not boarded: d_ef with one decimal, the other three without value. d_ef is
    // the depth the design-check run took off the face for the residual section printed below
    // it (the file's field of the same name is not what the check uses).
    w.brndSeiteV = 1;
    w.brndTiefeV = 25.44;
    prepareCheckSections();
    char depth[32];
    std::snprintf(depth, sizeof depth, "%.1f", checkFireDepthTop());
    ASSERT_GT(checkFireDepthTop(), 1.0);
    b = print();
    EXPECT_TRUE(has(b, depth)) << depth;
    EXPECT_FALSE(has(b, "25.4"));
    EXPECT_EQ(countOf(b, "---"), 7u);
    // Boarded too, with its own t_f: t_ch, t_f without decimals, k2 with three.
    w.brndProtectedV = 1;
    w.brndTchV = 21;
    w.brndTfFreeV = 1;
    w.brndTfV = 33;
    w.brndK2V = 0.8625;
    b = print();
    EXPECT_TRUE(has(b, "0.863") || has(b, "0.862"));
    EXPECT_TRUE(has(b, "21"));
    EXPECT_TRUE(has(b, "33"));
    EXPECT_EQ(countOf(b, "---"), 4u);

    w.brndBetaBenutzer = 1;
    w.brndBetaNVorgabe = 0.65;
    EXPECT_TRUE(has(print(), "benutzerdefinierte Abbrandrate \273\316\\n\316r = 0.650 mm/min"));
}

TEST_F(SystemDescription, WallFireSectionGivesTStarOfTheResidualLayup)
{
    // The residual layup 20/20/20/40 (40/20/20/20/40 charred 40 mm, entered, from its top face:
    // the top layer gone), computed from the input as the check run does: the handbook's method
    // sums min(...) over the glue planes of the layer groups, the outer ones counted twice:
    // min(2*20, 20) + min(20, 20) + min(20, 2*40) = 60 mm, t_m = 20 mm.
    KOLP_WAND &w = meba95_data.wall;
    ASSERT_EQ(std::string(cltLayupText(w.aufbau(), w.outerLayerAxis, 0)),
              "40.0-\316b20.0\316r-20.0-\316b20.0\316r-40.0");
    w.brndSeiteV = 1;
    w.brndAutoV = 1;
    w.brndTiefeV = 40.0;
    w.checkLayup = KOLP_AUFBAU{};  // none from a run: the print computes it
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printWallFireProtection(fp, 2); }); };
    const char *line = "Restquerschnitt: t\316\\*,fi\316r = 60.0 mm, t\316\\m,fi\316r = 20.0 mm\n";
    w.schubZiziva = 0;
    for (CALCULATION_MODES mode : {CALC_SCHEIBE, CALC_FALTWERK, CALC_PLATTE}) {
        calc_mode = mode;
        EXPECT_EQ(has(print(), line), mode != CALC_PLATTE) << mode;  // no in-plane check in Platte
    }
    // the layers across the cover layers' direction in bold
    EXPECT_TRUE(has(print(), "Brandquerschnitt \210  \316b20.0\316r-20.0-\316b20.0\316r-40.0 mm"));
    calc_mode = CALC_SCHEIBE;
    w.schubZiziva = 1;  // the other method takes d_x and d_y of the residual layup
    EXPECT_FALSE(has(print(), "t\316\\*,fi"));
}

TEST_F(SystemDescription, BeamFireSectionUsesTheBeamsRateAndSection)
{
    MEBA95_DATA &d = meba95_data;
    d.hasFireCheck = 1;
    KOLP_BEAM *beam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 1, -99, nullptr);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    beam->materialType = 1;  // glued laminated timber
    beam->grade = 0;
    beam->b = 120;
    beam->h = 240;
    d.beams.append(beam);
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printBeamFireProtection(fp, 0, 3); }); };
    beam->checkSettings.fireCheck = 1;
    for (KOLP_FIRE_SIDE &side : beam->checkSettings.fireSides)
        side.exposed = 0;
    EXPECT_EQ(print(), "");  // no exposed side
    KOLP_FIRE_SIDE &n = beam->checkSettings.fireSides[3];
    n.exposed = 1;
    n.boarded = 1;
    n.tCh = 12;
    n.tF = 24;
    n.k2 = 0.5;
    n.dEf = 30;
    beam->checkSettings.userCharringRate = 0;
    std::string b = print();
    EXPECT_TRUE(has(b, "Brandschutz Riegel"));
    // The wall's section, which names the fire duration, is not printed with its switch off: the
    // beam's section names it then (BeamFireInputWhateverTheWallsSwitch), else not again.
    EXPECT_TRUE(has(b, "Feuerwiderstandsdauer"));
    d.wall.brndNchw = 1;
    b = print();
    EXPECT_FALSE(has(b, "Feuerwiderstandsdauer"));
    EXPECT_TRUE(has(b, "-n"));
    EXPECT_FALSE(has(b, "+m"));
    EXPECT_FALSE(has(b, "---"));
    char rate[100];
    std::snprintf(rate, sizeof rate, "Abbrandrate \273\316\\n\316r = %.3lf mm/min",
                  charringRateBetaN(beam->materialType, beam->grade));
    EXPECT_TRUE(has(b, rate)) << rate;
    // -n is a face across the width (the beam's n axis): it reduces b, 120 - 30 = 90.
    EXPECT_TRUE(has(b, "Brandquerschnitt \210  90 / 240 mm"));
    beam->checkSettings.userCharringRate = 1;
    beam->checkSettings.charringRate = 0.8;
    EXPECT_TRUE(has(print(), "benutzerdefinierte Abbrandrate \273\316\\n\316r = 0.800 mm/min"));
    d.hasFireCheck = 0;
    EXPECT_EQ(print(), "");
}

// The fire sections name what the check took: an entered d_ef as entered, the t_f in force
// (t_ch where a face or side has no t_f of its own), and the protective board's kind and
// thickness beside its k2; read on the PDF pages as a reader sees them, every word inside the
// text width.
// Wall, 60 min: face "+z" boarded (gypsum type F 18 mm, k2 = 1 - 0.018 x 18 = 0.676, t_ch 21,
// the greyed t_f 60 not in force), its depth entered 33.3 mm: the row "+z x x 21 21 0.676 33.3".
// Beam "Riegel" 120 x 240 glulam at 0.7 mm/min, the wall's 60 min, sides +n and -n boarded (rock wool
// 30 mm, k2 0.9, t_ch 10, the greyed t_f 60 not in force): t_f = t_ch = 10, t_a = min(20, 10 +
// 25 / 1.4) = 20, d_char = 1.4 x 10 + 0.7 x 40 = 42, d_ef = 49.0; b_fi = 120 - 2 x 49 = 22 mm.
// Side -n as an older file holds it, its own t_f switched on at 1 min: below t_ch the board still
// fails at t_ch = 10, the same 49.0 mm; its row shows the t_f in force, 10, and a note the 1 min.
TEST_F(SystemDescription, FireSectionsNameEnteredDepthsTfInForceAndBoards)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    d.hasFireCheck = 1;
    w.brndNchw = 1;
    w.brndTime = 60;
    w.brndSeiteV = w.brndProtectedV = 1;
    w.brndTchV = 21;
    w.brndTfV = 60;
    w.brndTfFreeV = 0;
    w.brndK2V = 0.676;
    w.brndPlatteV = 0;
    w.brndPlatteWertV = 18.0;
    w.brndAutoV = 1;
    w.brndTiefeV = 33.3;
    KOLP_BEAM *beam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 1, -99, nullptr);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    beam->materialType = MAT_BSH_EC;
    beam->grade = 0;
    beam->b = 120;
    beam->h = 240;
    d.beams.append(beam);
    KOLP_NW_SETTINGS &s = beam->checkSettings;
    s.fireCheck = 1;
    s.userCharringRate = 0;
    for (int k = 0; k < 4; ++k) {
        KOLP_FIRE_SIDE &f = s.fireSides[k];
        f.exposed = f.boarded = k >= 2;
        f.tCh = 10;
        f.tF = 60;
        f.separateTf = 0;
        f.k2 = 0.9;
        f.boardKind = 1;
        f.boardThickness = 30.0;
        f.depthEditable = 0;
    }
    s.fireSides[3].separateTf = 10;
    s.fireSides[3].tF = 1;
    ASSERT_NEAR(charringRateBetaN(beam->materialType, beam->grade), 0.7, 1e-12);
    prepareCheckSections();
    EXPECT_NEAR(s.fireSides[3].dEf, 49.0, 1e-9);
    const std::string wallBytes = bytesOf([](FILE *fp) { meba95_data.printWallFireProtection(fp, 2); });
    const std::string beamBytes = bytesOf([](FILE *fp) { meba95_data.printBeamFireProtection(fp, 0, 3); });
    EXPECT_TRUE(has(wallBytes, "Seite +z: Abbrandtiefe d\316\\ef\316r = 33.3 mm benutzerdefiniert"));
    EXPECT_TRUE(has(wallBytes, "Seite +z: Brandschutzplatte Gipsplatte Typ F, Dicke h\316\\p\316r = 18.0 mm"));
    EXPECT_FALSE(has(wallBytes, "Seite -z"));  // not exposed: no notes
    EXPECT_TRUE(has(beamBytes, "Seite +n: Brandschutzplatte Steinwolle, Dicke h\316\\p\316r = 30.0 mm"));
    EXPECT_TRUE(has(beamBytes, "Seite -n: Brandschutzplatte Steinwolle, Dicke h\316\\p\316r = 30.0 mm"));
    EXPECT_FALSE(has(beamBytes, "benutzerdefiniert"));
    EXPECT_TRUE(has(beamBytes, "Brandquerschnitt \210  22 / 240 mm"));

    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QStringList text = pdfLines(bytesOf([](FILE *fp) {
                                          meba95_data.printWallFireProtection(fp, 2);
                                          meba95_data.printBeamFireProtection(fp, 0, 3);
                                      }),
                                      "brand", QStringLiteral("fire_sections.pdf"));
    auto hasLine = [&text](const QString &line) { return text.contains(line); };
    const QString all = text.join(QLatin1Char('\n'));
    EXPECT_TRUE(hasLine(QStringLiteral("+z x x 21 21 0.676 33.3"))) << all.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("+n x x 10 10 0.900 49.0"))) << all.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("-n x x 10 10 0.900 49.0"))) << all.toStdString();
    ASSERT_NEAR(d.wall.aufbau()->beta_n, 0.7, 1e-12);
    // The entered 33.3 mm lies below the computed depth, named beside it: the product's 0.7 mm/min,
    // the board failing at t_ch = 21, 2 x 0.7 until 25 mm at t_a = min(42, 21 + 25 / 1.4) = 38.86,
    // then 0.7 (60 - 38.86) = 14.8 in the 40 mm of layer 0: d_ef = 25 + 14.8 + 7 = 46.8 mm.
    EXPECT_TRUE(hasLine(QStringLiteral("Seite +z: Abbrandtiefe d ef = 33.3 mm benutzerdefiniert (berechnet: 46.8 mm)")))
        << all.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("Seite +z: Brandschutzplatte Gipsplatte Typ F, Dicke h p = 18.0 mm")))
        << all.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("Seite -n: Brandschutzplatte Steinwolle, Dicke h p = 30.0 mm")))
        << all.toStdString();
    EXPECT_TRUE(hasLine(QStringLiteral("Seite -n: t f = 1 min eingegeben, unter t ch : es gilt t f = t ch = 10 min")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Seite +n: t f"))) << all.toStdString();
    // The residual sections with their unit: the wall's layers 40/20/20/20/40 less 33.3 mm.
    EXPECT_TRUE(hasLine(QString::fromUtf8("Brandquerschnitt \u21d2 6.7-20.0-20.0-20.0-40.0 mm")))
        << all.toStdString();
    EXPECT_TRUE(hasLine(QString::fromUtf8("Brandquerschnitt \u21d2 22 / 240 mm"))) << all.toStdString();
}

// A depth entered below the computed one (a component saved with the former default: the depth
// switch on, 20 mm stored) is named with the computed depth beside it; the check takes the entered
// one, as its row and the residual section say. 30 min, read on the rendered page:
// - beam "Riegel" 120 x 240 glulam at 0.7 mm/min, side +m not boarded, entered 20 mm: computed
//   0.7 x 30 + 1.0 x 7 = 28.0 mm; side -m entered 35 mm, above: named as entered only;
//   h_fi = 240 - 20 - 35 = 185 mm;
// - the wall's face +z not boarded, entered 20 mm, at the user's 0.65 mm/min: 0.65 x 30 = 19.5 mm
//   in layer 0 (thicker than that), d_ef = 19.5 + 7 = 26.5 mm.
TEST_F(SystemDescription, EnteredDepthBelowTheComputedNamesTheComputed)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    d.hasFireCheck = 1;
    w.brndNchw = 1;
    w.brndTime = 30;
    w.brndBetaBenutzer = 1;
    w.brndBetaNVorgabe = 0.65;
    ASSERT_GT(w.aufbau()->schicht[0].d, 19.5);
    w.brndSeiteV = 1;
    w.brndProtectedV = 0;
    w.brndAutoV = 1;
    w.brndTiefeV = 20.0;
    KOLP_BEAM *beam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 1, -99, nullptr);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    beam->materialType = MAT_BSH_EC;
    beam->grade = 0;
    beam->b = 120;
    beam->h = 240;
    d.beams.append(beam);
    KOLP_NW_SETTINGS &s = beam->checkSettings;
    s.fireCheck = 1;
    s.userCharringRate = 0;
    ASSERT_NEAR(charringRateBetaN(beam->materialType, beam->grade), 0.7, 1e-12);
    for (int k = 0; k < 4; ++k) {
        KOLP_FIRE_SIDE &f = s.fireSides[k];
        f.exposed = k < 2;
        f.boarded = 0;
        f.depthEditable = 1;
        f.dEf = k == 0 ? 20.0 : 35.0;
    }
    prepareCheckSections();
    const std::string beamBytes = bytesOf([](FILE *fp) { meba95_data.printBeamFireProtection(fp, 0, 3); });
    EXPECT_TRUE(has(beamBytes, "Seite +m: Abbrandtiefe d\316\\ef\316r = 20.0 mm benutzerdefiniert "
                               "(berechnet: 28.0 mm)\n"));
    EXPECT_TRUE(has(beamBytes, "Seite -m: Abbrandtiefe d\316\\ef\316r = 35.0 mm benutzerdefiniert\n"));
    EXPECT_EQ(countOf(beamBytes, "berechnet"), 1u);

    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QStringList text = pdfLines(bytesOf([](FILE *fp) {
                                          meba95_data.printWallFireProtection(fp, 2);
                                          meba95_data.printBeamFireProtection(fp, 0, 3);
                                      }),
                                      "entered", QStringLiteral("fire_entered_depths.pdf"));
    const std::string all = text.join(QLatin1Char('\n')).toStdString();
    for (const char *line : {"+z x - --- --- --- 20.0", "+m x - --- --- --- 20.0", "-m x - --- --- --- 35.0",
                             "Seite +z: Abbrandtiefe d ef = 20.0 mm benutzerdefiniert (berechnet: 26.5 mm)",
                             "Seite +m: Abbrandtiefe d ef = 20.0 mm benutzerdefiniert (berechnet: 28.0 mm)",
                             "Seite -m: Abbrandtiefe d ef = 35.0 mm benutzerdefiniert"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << all;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Brandquerschnitt \u21d2 120 / 185 mm"))) << all;
}

TEST_F(SystemDescription, DeflectionSection)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    d.hasDeflectionCheck = 1;
    w.verfNchw = 1;
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printDeflectionInput(fp, 2); }); };
    w.plattePoints.append(KOLP_WAND_NW_VERF_PLATTE_POINT());
    calc_mode = CALC_SCHEIBE;
    EXPECT_EQ(print(), "");  // only plate points in mode 0
    w.plattePoints.clear();
    KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
    p.direction = 2;
    p.alpha = 30;
    p.x = 1234;
    w.scheibePoints.append(p);
    p.direction = 0;
    p.alpha = 17;
    w.scheibePoints.append(p);
    p.direction = 3;
    w.scheibePoints.append(p);
    calc_mode = CALC_FALTWERK;
    w.durchbEc5Standard = 1;
    // With the switch on the limits the check takes are printed: the annex's table (here with
    // w_inst edited to l/350 and w_net,fin of a cantilever to l/175), not fixed values.
    NadEc5Params *const savedNad = activeEc5Nad;
    NadEc5Params annex;
    initEc5Nad(&annex);
    annex.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL] = 350;
    annex.deflectionLimits[NAD_W_NET_FIN][NAD_SPAN_CANTILEVER] = 175;
    activeEc5Nad = &annex;
    std::string b = print();
    activeEc5Nad = savedNad;
    EXPECT_TRUE(has(b, "Verformung "));
    EXPECT_TRUE(has(b, "Grenzwerte nach DIN EN 1995-1-1, Tab 7.2, nationaler Anhang"));
    EXPECT_TRUE(has(b, "l/350"));
    EXPECT_TRUE(has(b, "l/175"));
    EXPECT_FALSE(has(b, "Benutzerdefinierte Grenzwerte"));
    EXPECT_FALSE(has(b, "Nachweispunkte Platte"));
    EXPECT_TRUE(has(b, "Nachweispunkte Scheibe"));
    EXPECT_TRUE(has(b, "\272"));
    EXPECT_TRUE(has(b, "30"));
    EXPECT_TRUE(has(b, "17"));
    EXPECT_TRUE(has(b, "1234"));

    w.durchbEc5Standard = 0;
    w.durchbGrenzInstN = 300;
    w.durchbGrenzInstK = 150;
    w.plattePoints.append(KOLP_WAND_NW_VERF_PLATTE_POINT());
    b = print();
    EXPECT_TRUE(has(b, "Benutzerdefinierte Grenzwerte"));
    EXPECT_TRUE(has(b, "l/300"));
    EXPECT_TRUE(has(b, "l/150"));
    EXPECT_TRUE(has(b, "l/200"));
    EXPECT_NE(inOrder(b, {"Nachweispunkte Platte", "Nachweispunkte Scheibe"}), std::string::npos);
    d.hasDeflectionCheck = 0;
    EXPECT_EQ(print(), "");
    w.scheibePoints.clear();
    w.plattePoints.clear();
}

TEST_F(SystemDescription, Openings)
{
    MEBA95_DATA &d = meba95_data;
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printOpenings(fp, 2); }); };
    EXPECT_EQ(print(), "");
    auto add = [&](int shape, const char *name) {
        KOLP_LOCH *o = new KOLP_LOCH(1000, 500, 600, 400, d.openings.size() + 1);
        o->shape = shape;
        std::snprintf(o->name, sizeof o->name, "%s", name);
        d.openings.append(o);
        return o;
    };
    KOLP_LOCH *poly = add(3, "Polygon A");
    poly->points = QPolygonF({QPointF(-200, 100), QPointF(0, 0), QPointF(100, 300)});
    std::string b = print();
    EXPECT_EQ(countOf(b, "\231ffnungen\316r"), 1u);
    EXPECT_TRUE(has(b, heading("Polygonale \231ffnungen")));
    EXPECT_TRUE(has(b, "\316bPolygon A"));
    EXPECT_TRUE(has(b, "800"));
    EXPECT_TRUE(has(b, "600"));

    add(0, "Fenster 1");
    add(1, "Kreis");
    add(0, "Fenster 2");
    add(4, "Unbekannt");
    KOLP_LOCH *seg = add(2, "Segment");
    seg->option1 = 0;
    seg->option2 = 0;
    b = print();
    EXPECT_NE(inOrder(b, {"Rechteckige \231ffnungen", "Fenster 1", "Fenster 2", "Kreisf\224rmige \231ffnungen",
                          "Kreis", "Kreissegmente", "Segment", "---", "---",
                          "Wenn man vom Anfangsknoten", "Polygonale \231ffnungen"}),
              std::string::npos);
    EXPECT_FALSE(has(b, "Unbekannt"));
}

TEST_F(SystemDescription, SupportsBearingCellsByMode)
{
    MEBA95_DATA &d = meba95_data;
    auto lines = [] { return bytesOf([](FILE *fp) { meba95_data.printLineSupports(fp, 2); }); };
    auto points = [] { return bytesOf([](FILE *fp) { meba95_data.printPointSupports(fp, 2); }); };
    EXPECT_EQ(lines(), "");
    EXPECT_EQ(points(), "");
    KOLP_LINESUPPORT *s = new KOLP_LINESUPPORT(-2500, -1400, 2500, -1400, 1, nullptr);
    std::snprintf(s->name, sizeof s->name, "%s", "L123456789012345678901234567");
    s->modeAlong = 0;
    s->modeAcross = 1;
    s->modeRotZ = 2;
    s->kRotZ = 1500;
    s->modeZ = 2;
    s->kZ = -250;
    s->modeRotAlong = 2;
    s->kRotAlong = 1234567890;
    s->modeRotAcross = 0;
    d.lineSupports.append(s);
    calc_mode = CALC_SCHEIBE;
    std::string b = lines();
    EXPECT_TRUE(has(b, "Linienlager"));
    EXPECT_TRUE(has(b, "L123456789012345678"));
    EXPECT_FALSE(has(b, "L1234567890123456789"));
    EXPECT_TRUE(has(b, "  frei  "));
    EXPECT_TRUE(has(b, "  starr "));
    EXPECT_TRUE(has(b, "    1500"));
    // Springs in the units of the support dialog: kN/m2 and kNm/m per metre of support.
    EXPECT_TRUE(has(b, "kN/m\316/2\316r"));
    EXPECT_FALSE(has(b, "kN/mm"));
    EXPECT_TRUE(has(b, "kNm/m"));
    EXPECT_FALSE(has(b, "Lager - z"));
    EXPECT_FALSE(has(b, "    -250"));
    calc_mode = CALC_PLATTE;
    b = lines();
    EXPECT_TRUE(has(b, "Lager - z"));
    EXPECT_FALSE(has(b, "Lager - x"));
    EXPECT_TRUE(has(b, "    -250"));
    EXPECT_TRUE(has(b, " 1.23e+09"));  // never cut to "123456789"
    EXPECT_FALSE(has(b, "  starr "));
    calc_mode = CALC_FALTWERK;
    b = lines();
    EXPECT_NE(inOrder(b, {"Lager - x", "Lager - y", "Lager - mz", "Lager - z", "Lager - mx", "Lager - my"}),
              std::string::npos);

    KOLP_POINTSUPPORT *p = new KOLP_POINTSUPPORT(100, 200, 2);
    p->modeZ = 2;
    p->kZ = 75;
    d.pointSupports.append(p);
    b = points();
    EXPECT_TRUE(has(b, "Punktlager"));
    // A point support's springs: kN/m and kNm.
    EXPECT_TRUE(has(b, "kN/m"));
    EXPECT_FALSE(has(b, "kN/m\316/2"));
    EXPECT_FALSE(has(b, "kNm/m"));
    EXPECT_TRUE(has(b, "kNm"));
    EXPECT_TRUE(has(b, "      75"));
    EXPECT_NE(inOrder(b, {"Lager - x", "Lager - y", "Lager - mz", "Lager - z", "Lager - mx", "Lager - my"}),
              std::string::npos);

    // The turn of the support's axes stands beside its position, as the analysis takes it (a
    // whole turn less); "Lager - x" and "Lager - y" hold along the turned axes.
    p->alpha = 390.0;
    p->modeY = 0;
    std::snprintf(p->name, sizeof p->name, "%s", "P");
    b = points();
    EXPECT_NE(inOrder(b, {"\272", "[\370]", " 30.0 "}), std::string::npos) << b;
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QStringList text = pdfLines(b, "punktlager", QStringLiteral("point_supports.pdf"));
    const QString all = text.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Name x y \u03b1 Lager - x Lager - y Lager - mz Lager - z Lager - mx Lager - my")))
        << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("P 100 200 30.0 starr frei frei 75 frei frei"))) << all.toStdString();
}

TEST_F(SystemDescription, BeamsTable)
{
    MEBA95_DATA &d = meba95_data;
    auto print = [] { return bytesOf([](FILE *fp) { meba95_data.printBeams(fp, 2); }); };
    EXPECT_EQ(print(), "");
    KOLP_BEAM *glulam = new KOLP_BEAM(-2500, 1400, 2500, 1400, 1, -99, nullptr);
    std::snprintf(glulam->name, sizeof glulam->name, "%s", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    glulam->materialType = 1;
    glulam->grade = 1;
    glulam->b = 120;
    glulam->h = 240;
    KOLP_BEAM *steel = new KOLP_BEAM(-2500, -1400, 2500, -1400, 2, -99, nullptr);
    steel->materialType = 12;
    steel->grade = 0;
    std::snprintf(steel->profileName, sizeof steel->profileName, "%s", "HE100B");
    KOLP_BEAM *unknown = new KOLP_BEAM(0, -1400, 0, 1400, 3, -99, nullptr);
    unknown->materialType = 12;
    unknown->grade = 9999;
    d.beams.append(glulam);
    d.beams.append(steel);
    d.beams.append(unknown);
    const std::string b = print();
    EXPECT_TRUE(has(b, "St\204be"));
    EXPECT_TRUE(has(b, "ABCDEFGHIJKLMNOPQRS"));
    EXPECT_FALSE(has(b, "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(has(b, std::string(materialGradeText(1, 1)).substr(0, 25)));
    EXPECT_TRUE(has(b, "120 / 240"));
    // The material cell holds 25 characters.
    EXPECT_TRUE(has(b, (std::string("Stahlprofil ") + Get_StGuete_Name(0)).substr(0, 25)));
    EXPECT_TRUE(has(b, "HE100B"));
    EXPECT_TRUE(has(b, "Stahlprofil ?????"));
    EXPECT_TRUE(has(b, "B/H"));
}
