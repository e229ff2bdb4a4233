// The whole print list of the shipped example read as a reader reads its pages: every chapter
// ticked in the print settings, a detail point in the panel, the list exported to PDF through the
// print-list viewer as the run command does; the same example as a plate with a detail point. The
// words of the PDF (pdftotext's word boxes) must stay inside the printable width of the page, no
// word may be printed over a word of another line, no drawn line may run through a word, and no
// heading, caption or diagram title may stand alone at the foot of a page (pdflayout.h).
#include "print/druckeindialog2.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/calc/checksections.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpfuge.h"
#include "nad/nadset.h"
#include "Meba76qt/HolzGueten/holzdichte.h"
#include <cstdio>
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwreport.h"
#include "platform/orvowin/pvlview.h"
#include "windowfixture.h"

#include "pdflayout.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/jointrecord.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

// A page drawn by Qt's PDF writer, as the print-list viewer writes its pages: the checker finds
// the line through a word and the line touching a word, and passes a frame around a word, a
// line whose clip hides it where it would cross a word and a line under a white ground.
TEST(PdfLayout, LinesThroughWordsAreFoundAndFramesPass)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("lines.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter p(&writer);
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(QPen(Qt::black, 0.5));
        // framed: a box 3 pt around the words' letters
        p.drawText(QPointF(100, 100), QStringLiteral("Rahmen"));
        p.drawRect(QRectF(97, 88, 42, 16));
        // through: a vertical line through the last letter
        p.drawText(QPointF(100, 150), QStringLiteral("0.00"));
        p.drawLine(QPointF(121, 140), QPointF(121, 160));
        // touching: a horizontal line along the tops of the digits
        p.drawText(QPointF(100, 200), QStringLiteral("1.00"));
        p.drawLine(QPointF(90, 193), QPointF(140, 193));
        // hidden by its clip: a line across a word, clipped away left of it
        p.drawText(QPointF(100, 250), QStringLiteral("Kapitel"));
        p.save();
        p.setClipRect(QRectF(0, 0, 95, 842));
        p.drawLine(QPointF(50, 247), QPointF(200, 247));
        p.restore();
        // covered by a white ground painted over it
        p.drawLine(QPointF(90, 297), QPointF(150, 297));
        p.fillRect(QRectF(98, 290, 44, 12), Qt::white);
        p.drawText(QPointF(100, 300), QStringLiteral("weiss"));
    }
    const pdflayout::Faults f = pdflayout::faultsOf(pdf);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.words, 5u);
    ASSERT_EQ(f.crossed.size(), 2) << f.crossed.join('\n').toStdString();
    EXPECT_TRUE(f.crossed[0].contains(QStringLiteral("\"0.00\""))) << f.crossed[0].toStdString();
    EXPECT_TRUE(f.crossed[1].contains(QStringLiteral("\"1.00\""))) << f.crossed[1].toStdString();
}

// The whole print list of the shipped example with a detail point of the panel, a designed joint
// of the given fastener spacing, a steel beam with its steel check and the fire check, printed
// through the window and exported to PDF; the file's path (empty when it could not be written),
// kept as keepAs under KOLPS_KEEP_PICTURES for a look at its pages.
class WholeList : public WindowTest {
protected:
    QString printWholeList(double spacing, const QString &keepAs)
    {
        const QByteArray dataBefore = qgetenv("DATA");
        // A second list of one test starts from the shipped example again.
        for (const char *name : {"wand_00.inp", "wand_00.nad", "wand.kvt", "nachweis.def"})
            QFile::remove(dir.path() + QLatin1Char('/') + QLatin1String(name));
        ShippedExampleRun run(dir.path());
        if (!QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"))
            return {};
        auto w = open();
        const int shippedPoints = meba95_data.detailPoints.size();
        // A detail point of the panel below the window's lower left corner, kept in the project.
        meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("Brüstung links"), 0, 2, -700.0, 900.0, 0.0);
        // A rigid joint right of the window, so that the joint pages (the graphic of all joints, the
        // joint diagrams with their sign convention) are read too; "starr" about the normal too, as
        // the user chose it, so that its block says what that means.
        KOLP_FUGE *joint = addListJoint(spacing);
        joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
        joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
        // A steel beam HE100B below the top edge (checked by the steel check added below), and the
        // wall's fire check on. The profile comes from the shipped catalogue, whatever ran before.
        qputenv("DATA", KOLPS_SOURCE_DIR "/data");
        // The annex "Deutschland" read from its shipped file, as the program has it at a user's
        // (the test process may have read the annex before, from a folder without it).
        selectCurrentNad();
        auto *steel = new KOLP_BEAM(-1800, 1000, -1000, 1000, 1, -99, nullptr);
        steel->materialType = MAT_STAHLBLECH;
        steel->setProfile(QStringLiteral("HE100B"));
        steel->calcSectionValues();
        meba95_data.beams.append(steel);
        meba95_data.wall.brndNchw = 1;
        EXPECT_EQ(meba95_data.write_data(), 0);
        w.reset();
        resetWindowProject();
        dropExampleChecks();
        w = open();
        EXPECT_EQ(meba95_data.detailPoints.size(), shippedPoints + 1);
        EXPECT_EQ(meba95_data.joints.size(), 1);
        EXPECT_EQ(meba95_data.beams.size(), 1);
        // the steel check and the fire check beside the example's "Tragfähigkeit"
        EXPECT_NE(New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 1, 2, 2, "Stahl", 211,
                                              Create_NachweisData(211, 10, 10, nullptr)),
                  nullptr);
        EXPECT_NE(New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 1, 3, 3, "Brand", 224,
                                              Create_NachweisData(224, 10, 10, nullptr)),
                  nullptr);
        w->setDirty(1, 1, 1);

        // The print settings: the dialog's defaults, then every chapter and option ticked but the
        // turns of the graphics by 90 degrees (the panel stands as on the screen).
        tickEveryPrintChapter(*w);
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_EQ(meba95_data.druckEinData.printDetailPoints, 1);

        EXPECT_EQ(meba95_data.joints[0]->setupConnection(), 0);
        // The screws' heads are pulled through the plywood board (no washer): class A,
        // F_head,k = 60e-6 rho_k^2 d_h^2 (d_h = 10 mm, below R_tu,k).
        double rho = 0.0;
        EXPECT_TRUE(materialDensity(MAT_SPERRHOLZ, meba95_data.joints[0]->boardGrade, 24.0, &rho, nullptr));
        rho = std::min(rho, 500.0);
        EXPECT_NEAR(meba95_data.joints[0]->oneSide.capacity.fheadRk, 60e-6 * rho * rho * 100.0, 1e-6);
        return calculatedList(std::move(w), keepAs, dataBefore);
    }

    // The designed joint of the list right of the window with the springs a new joint gets when it
    // becomes designed: screws 5 x 80 mm at the spacing, one row at e = 30 mm from the joint edge
    // (z = 60 mm), a 24 mm plywood board.
    static KOLP_FUGE *addListJoint(double spacing)
    {
        auto *joint = new KOLP_FUGE(1400.0, -1400.0, 1400.0, 1400.0, meba95_data.joints.size() + 1, nullptr);
        std::snprintf(joint->name, KOLP_NAME_SIZE, "%s", "Fuge rechts");
        // The record's plywood board with 5 x 80 mm wood screws whose thread l_ef 50 mm withdraws.
        ScrewedBoard board = printListBoard();
        board.spacing = spacing;
        board.designedAndRigid = false;
        makeScrewedBoard(*joint, board);
        joint->setDesigned(true);  // designed: its sketches and fastener pages are printed too
        meba95_data.joints << joint;
        return joint;
    }

    // The window's component calculated, its print list written and exported to PDF; the file's
    // path (empty when it could not be written), kept as keepAs under KOLPS_KEEP_PICTURES; DATA is set back to
    // dataBefore and the annex read again.
    QString calculatedList(std::unique_ptr<MainWindow> w, const QString &keepAs, const QByteArray &dataBefore)
    {
        EXPECT_TRUE(w->calcAct->isEnabled());
        w->calcAct->trigger();
        EXPECT_TRUE(meba95_data.calc_state & 0x10);
        if (!meba95_data.joints.isEmpty()) {
            const KOLP_FUGE *joint = meba95_data.joints[0];
            board = joint->boardResult;
            fastener = joint->fastenerResult;
            boardNetArea = joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG ? joint->boardTwoSidesGoverning.netArea
                                                                                : joint->boardOneSideGoverning.netArea;
            boardNodes = joint->boardNodes;
            boardInput = joint->governingInput;
        }
        w->startPrint();
        // The lists lie in the window's working folder, which goes with the window.
        QFile main(pvl_file_name);
        listText = main.open(QIODevice::ReadOnly) ? main.readAll().toStdString() : std::string();
        QFile details(component_base + QStringLiteral("NWLB.PVL"));
        detailText = details.open(QIODevice::ReadOnly) ? details.readAll().toStdString() : std::string();
        const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
        const bool written = Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                                           QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()) == 1;
        keepListFiles(keepAs);
        w.reset();
        // The checks and the results of this list go with it: the result buffers point at the
        // checks' combinations, and a second list of the same test opens its window on them.
        resetWindowProject();
        qputenv("DATA", dataBefore);
        selectCurrentNad();  // the annex as the other tests have it
        if (!written)
            return {};
        // The list kept for a look at its pages.
        const QString kept = keptPicturePath(keepAs);
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        return pdf;
    }

    // The window's component with the fire check beside the example's load-bearing check, every
    // chapter ticked, calculated and printed as calculatedList does.
    QString listWithFireCheck(std::unique_ptr<MainWindow> w, const QString &keepAs, const QByteArray &dataBefore)
    {
        EXPECT_NE(newExampleCheck(1, "Brand", 224), nullptr);
        meba95_data.hasFireCheck = 1;  // as the check tree sets it for a fire check
        w->setDirty(1, 1, 1);
        tickEveryPrintChapter(*w);
        EXPECT_EQ(KVTScriptPending(), 0);
        return calculatedList(std::move(w), keepAs, dataBefore);
    }

    // The example as a plate: held along its sides too, 2 kN/m2 across it in its first load case.
    static void holdSidesAndLoadAcross()
    {
        for (double x : {-2000.0, 2000.0}) {
            auto *side = new KOLP_LINESUPPORT(x, -1400, x, 1400, meba95_data.lineSupports.size() + 1, nullptr);
            side->linkId = 0;
            meba95_data.lineSupports << side;
        }
        auto *load = new KOLP_AREALOAD(1, 0);
        load->qz = 2.0;
        load->gamma = 0.0;
        load->weightDirection = 1;
        load->loadCase = meba95_data.lineLoads[0]->loadCase;
        meba95_data.areaLoads << load;
    }

    JointDesignResult board{}, fastener{};  // the joint's governing states of the last list
    double boardNetArea = 0.0;              // its board's net section per metre of joint (mm2/m)
    std::vector<FugeBoardNodes> boardNodes;  // its board's values at the nodes, per check
    FugeNachweisInput boardInput{};          // the check input of its last governing state
    std::string listText;                    // the main print-list file as written
    std::string detailText;                  // the detail-check list "NWLB.PVL" as written

    // Under KOLPS_KEEP_PICTURES the print list's files (the list, the files it includes, its
    // drawings) are kept in a folder named after the PDF, for reading the list as written.
    void keepListFiles(const QString &keepAs) const
    {
        const QString keep = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
        if (keep.isEmpty())
            return;
        QDir target(keep + QLatin1Char('/') + QFileInfo(keepAs).completeBaseName());
        target.removeRecursively();
        QDir().mkpath(target.path());
        for (const QFileInfo &f : QDir(QFileInfo(pvl_file_name).absolutePath()).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), target.filePath(f.fileName()));
    }

    // No word outside the printable width, over another word or crossed by a drawn line, and no
    // heading of any level, caption or diagram title alone at the foot of a page.
    static void expectReadable(const QString &pdf)
    {
        const pdflayout::Faults f = pdflayout::faultsOf(pdf);
        ASSERT_TRUE(f.ok);
        ASSERT_GT(f.words, 500u);
        EXPECT_TRUE(f.outside.isEmpty()) << f.outside.size() << " Wörter außerhalb:\n" << f.outside.join('\n').toStdString();
        EXPECT_TRUE(f.over.isEmpty()) << f.over.size() << " Überdeckungen:\n" << f.over.join('\n').toStdString();
        EXPECT_TRUE(f.crossed.isEmpty()) << f.crossed.size() << " Linien durch Wörter:\n" << f.crossed.join('\n').toStdString();
        const QStringList alone = pdflayout::captionsAloneAtPageFoot(pdf);
        EXPECT_TRUE(alone.isEmpty()) << alone.join('\n').toStdString();
    }
};

TEST_F(WholeList, OfTheExampleKeepsItsWordsOnThePageAndApart)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QString pdf = printWholeList(100.0, QStringLiteral("wholelist.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    expectReadable(pdf);
}

// A joint with 1400 mm between its fasteners: its plan sketch shrinks to 1:60 (16 cm for 3 x 1.1 x
// 2 x 1400 mm: 1:57.75, the next listed scale 1:60), where the board's 100 mm are 1.7 mm of paper;
// the chains' numbers must still stand apart and clear of the lines.
// The joint governs the list: its one verdict under the board block is the largest U its blocks
// print and the summary's u_max,Ges (a fastener rated with the forces at the board's governing
// node, where no fastener stands, gave a second, larger one).
TEST_F(WholeList, WithAWideFastenerSpacingKeepsItsJointSketchesReadable)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QString pdf = printWholeList(1400.0, QStringLiteral("wholelist-1400.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Draufsicht Maßstab 1:60")));
    const QRegularExpression verdict(QStringLiteral("Maximale Ausnutzung der (Fuge|Verbindungsmittel) U\\s*max\\s*= ([0-9.]+)"));
    const QRegularExpression overall(QStringLiteral("u\\s*max,Ges\\s*= ([0-9.]+)"));
    double joint = 0.0, board = 0.0;
    for (QRegularExpressionMatchIterator m = verdict.globalMatch(words); m.hasNext();) {
        const QRegularExpressionMatch v = m.next();
        joint = std::max(joint, v.captured(2).toDouble());
        if (v.captured(1) == QStringLiteral("Fuge"))
            board = v.captured(2).toDouble();
    }
    const QRegularExpressionMatch total = overall.match(words);
    ASSERT_TRUE(total.hasMatch() && board > 0.0) << words.toStdString();
    EXPECT_DOUBLE_EQ(board, joint);
    EXPECT_NEAR(board, total.captured(1).toDouble(), 0.005 + 1e-9);
    // The joint is "starr" about the normal: its block says what that means, and names the
    // springs its M_n,d came from with their values.
    EXPECT_TRUE(words.contains(QStringLiteral("FE-Netz"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("starr, 1300000 kNm/m"))) << words.toStdString();
    // That its verdict follows the net stands beside each verdict it decides: the board's
    // "Maximale Ausnutzung der Fuge" and, as the board governs, the summary's u_max,Ges.
    const QString flat = words.simplified();
    const QString notice = QStringLiteral("Drehfeder um n-Richtung \"starr\": das Moment um die Plattennormale an "
                                          "den Fugenenden folgt dann dem FE-Netz");
    const int boardVerdict = flat.indexOf(QStringLiteral("Maximale Ausnutzung der Fuge"));
    ASSERT_GE(boardVerdict, 0);
    EXPECT_TRUE(flat.mid(boardVerdict, 400).contains(QStringLiteral("Hinweis: ") + notice))
        << flat.mid(boardVerdict, 400).toStdString();
    const int summary = flat.lastIndexOf(QStringLiteral("Zusammenfassung"));
    ASSERT_GE(summary, 0);
    const QString tail = flat.mid(summary);
    const int governs = tail.indexOf(QStringLiteral("Maßgebend: "));
    ASSERT_GE(governs, 0) << tail.toStdString();
    EXPECT_TRUE(tail.mid(governs).contains(QStringLiteral("Hinweis: Fuge rechts: ") + notice)) << tail.toStdString();
    expectReadable(pdf);
}

// The list's joint as a new designed joint has it (c_m,n "auto": the stiffness of its screws about
// the normal, K_ser e^2 / s x 0.5 with K_ser = (1.2 sqrt(400 x 350))^1.5 x 5 / 23 = 2068.3 N/mm
// and e = 30 mm: 9.31 kNm/m; on both faces twice that, 18.6 kNm/m) at the net densities 1, 2 and
// 4: its verdict is the connection's, not the net's, the
// governing U_f within 5 % at each density. With "starr" about the normal the analysis gathered
// at the governing fastener an end moment m_n of 6.83 / 2.73 / 1.10 kNm/m, which the rows' couple
// (x 1000 / z, z = 60 mm) made U_f 23.5 / 9.3 / 3.8 (this test with "starr" fails).
TEST_F(WholeList, TheJointsVerdictDoesNotFollowTheNet)
{
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    auto w = open();
    KOLP_FUGE *joint = addListJoint(100.0);
    ASSERT_EQ(joint->modeCmn, FUGE_FEDER_AUTO);
    ASSERT_EQ(joint->setupConnection(), 0);
    // The connection's own stiffness about the normal: far below "starr" (1.3e6 kNm/m).
    const double own = joint->federCmn();
    EXPECT_NEAR(own, 9.31, 0.01);
    std::vector<double> U;
    for (double density : {1.0, 2.0, 4.0}) {
        SCOPED_TRACE(density);
        calculateAtNetDensity(*w, density);
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        U.push_back(joint->fastenerResult.fastenerUtilisation);
        std::printf("density %.0f: U_f %.4f, m_n %.4f kNm/m at the governing fastener\n", density, U.back(),
                    joint->governingForces.mn);
        EXPECT_GT(U.back(), 0.1);
        EXPECT_LT(U.back(), 1.0);
        // The moment about the normal is the connection's: a few hundredths of a kNm/m at most.
        EXPECT_LT(std::fabs(joint->governingForces.mn), 0.05);
    }
    const auto [lo, hi] = std::minmax_element(U.begin(), U.end());
    EXPECT_LE(*hi, 1.05 * *lo);

    // "starr" chosen about the normal: the window of the check's messages says what it means.
    static std::string shown;
    shown.clear();
    Set_NWER_Table_Viewer([](const char *path, const char *title) {
        QFile f(QString::fromLocal8Bit(path));
        if (f.open(QIODevice::ReadOnly))
            shown = std::string(title) + "\n" + f.readAll().toStdString();
    });
    joint->modeCmn = FUGE_FEDER_STARR;
    meba95_data.kolp.density = 1.0;
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    Set_NWER_Table_Viewer(nullptr);
    EXPECT_NE(shown.find("Fehlermeldungen und Warnungen"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Fuge rechts: " + joint->rigidCmnNotice()), std::string::npos) << shown;
    EXPECT_NE(shown.find("folgt dann dem FE-Netz"), std::string::npos) << shown;
    // "frei" 1200 kNm/m, far below "starr" but 1200 / 9.31 = 129 times the connection's own:
    // named in the same window, with how many times and that the verdict follows the net.
    joint->modeCmn = FUGE_FEDER_FREI;
    joint->userCmn = 1200.0;
    EXPECT_NEAR(joint->cmnOverConnection(), 1200.0 / 9.31, 0.2);
    Set_NWER_Table_Viewer([](const char *path, const char *title) {
        QFile f(QString::fromLocal8Bit(path));
        if (f.open(QIODevice::ReadOnly))
            shown = std::string(title) + "\n" + f.readAll().toStdString();
    });
    shown.clear();
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    Set_NWER_Table_Viewer(nullptr);
    EXPECT_NE(shown.find("Fuge rechts: Drehfeder um n-Richtung nahezu starr (frei, 1200 kNm/m; das 129fache der "
                         "Steifigkeit der Verbindung): "),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("und mit ihm das Ergebnis des Nachweises"), std::string::npos) << shown;

    // Stored with its row on the joint line (e = 0 mm, as a dialog let it keep before): no lever
    // for the rows' couple. The run rates it nowhere (it gave U 99.9 beside F_v,d = 0 N and made
    // that the overall utilisation) and names it as not checked, with the reason, in its message
    // window and among what it left unchecked.
    joint->modeCmn = FUGE_FEDER_AUTO;
    joint->edgeDistance = 0.0;
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_EQ(joint->fastenerResult.governingPoint, -1);
    EXPECT_LT(meba95_data.checkValue, 1.0);
    bool named = false;
    for (const std::string &note : designRunUncheckedNotes())
        named = named || note.rfind("Fuge rechts: nicht nachgewiesen, kein Hebelarm", 0) == 0;
    EXPECT_TRUE(named);
    w.reset();
    dropExampleChecks();
}

// The full list's joint at 100 mm and at 1400 mm between its screws: the board, continuous along
// the joint, is rated at every node of the joint with the analysis's values there, so that it
// finds the same governing place and forces whatever the spacing. The shear (p_l and the rows'
// couple of m_n over the net section per metre, which loses the fasteners' holes, more of them at
// 100 mm) is the same force, tau in the ratio of the net sections; the force along the joint over
// the board's section along it (U_sigma,2) does not depend on the spacing. At the program's net the
// rigid joint's moment about the normal is about 0 (a membrane carries no moment about its normal
// across a line; an unrefined net gave 1.99 kNm/m at the foot, where the shear then governed) and
// U_sigma,2 governs: 0.442 at s = 1941 mm (p_l -5.95 kN/m) at either spacing.
TEST_F(WholeList, TheBoardIsRatedAlikeAtEitherSpacing)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    ASSERT_FALSE(printWholeList(100.0, QStringLiteral("wholelist.pdf")).isEmpty());
    const JointDesignResult close = board;
    const double closeArea = boardNetArea;
    ASSERT_FALSE(printWholeList(1400.0, QStringLiteral("wholelist-1400.pdf")).isEmpty());
    const JointDesignResult wide = board;
    const double wideArea = boardNetArea;
    ASSERT_GT(wideArea, closeArea);
    std::printf("board at 100: U %.4f (sigma1 %.4f tau %.4f sigma2 %.4f) at s %.1f (%d), N_b %.4f, p_l %.4f, m_n %.4f\n",
                close.boardUtilisation, close.sigmaUtilisation1, close.tauUtilisation, close.sigmaUtilisation2,
                close.station, close.stationSet, close.boardNormalForce, close.forces.pl, close.forces.mn);
    std::printf("board at 1400: U %.4f (sigma1 %.4f tau %.4f sigma2 %.4f) at s %.1f (%d), N_b %.4f, p_l %.4f, m_n %.4f\n",
                wide.boardUtilisation, wide.sigmaUtilisation1, wide.tauUtilisation, wide.sigmaUtilisation2,
                wide.station, wide.stationSet, wide.boardNormalForce, wide.forces.pl, wide.forces.mn);
    EXPECT_EQ(close.stationSet, 1);
    EXPECT_EQ(wide.stationSet, 1);
    EXPECT_NEAR(close.station, wide.station, 0.5);
    EXPECT_NEAR(close.forces.pl, wide.forces.pl, 1e-6);
    EXPECT_NEAR(close.forces.pm, wide.forces.pm, 1e-6);
    EXPECT_NEAR(close.forces.mn, wide.forces.mn, 1e-6);
    EXPECT_NEAR(close.boardShear2, wide.boardShear2, 1e-9);
    EXPECT_NEAR(close.tau2 * closeArea, wide.tau2 * wideArea, 1e-9 * close.tau2 * closeArea);
    EXPECT_NEAR(close.tauUtilisation * closeArea, wide.tauUtilisation * wideArea,
                1e-9 * close.tauUtilisation * closeArea);
    EXPECT_GT(close.tauUtilisation, wide.tauUtilisation);
    EXPECT_NEAR(close.sigmaUtilisation2, wide.sigmaUtilisation2, 1e-12);
    EXPECT_NEAR(close.boardUtilisation, close.sigmaUtilisation2, 1e-12);
    EXPECT_NEAR(wide.boardUtilisation, wide.sigmaUtilisation2, 1e-12);
}

namespace {

// The text of the label line after the caption that follows the diagram's name in a print-list
// text ("" without one).
std::string labelAfter(const std::string &list, const std::string &name, const std::string &caption)
{
    const size_t at = list.find("\256" + name + "\257");
    const size_t c = at == std::string::npos ? at : list.find("\256" + caption + "\257", at);
    const size_t open = c == std::string::npos ? c : list.find('\256', c + 1);
    const size_t close = open == std::string::npos ? open : list.find('\257', open);
    return close == std::string::npos ? std::string() : list.substr(open + 1, close - open - 1);
}

std::string threeDecimals(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

}  // namespace

// The full list's joint at 1400 mm between its screws (two fasteners, at s = 700 and 2100 mm):
// the board's diagrams draw the board's own values at every node of the joint, which the check
// kept, so that their extremes and the governing place are the block's. Drawn per fastener with
// the state of the fastener's governing node they read U_sigma max 0.436 and sigma 0.000 / 3.620
// N/mm2 where the board reaches 0.449 and 5.599 N/mm2 at s = 1859 mm, and U_Deckbrett 1.209
// was marked at the fastener (s = 700) while the block names s = 400 mm.
// By hand at the governing node: sigma_t,d + sigma_m,d = 1000 N_b / A_n + 10^6 |M_b| / W_n of the
// block's N_b (kN/m), M_b (kNm/m) and the board's net section A_n (mm2/m), W_n (mm3/m); the
// node's upper edge stress is at least that (its largest over the combinations).
TEST_F(WholeList, TheBoardsDiagramsDrawItsValuesAtEveryNode)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    ASSERT_FALSE(printWholeList(1400.0, QStringLiteral("wholelist-1400.pdf")).isEmpty());
    ASSERT_EQ(boardNodes.size(), 1u);  // the example's one load-bearing check
    const std::vector<FugeBoardNode> &nodes = boardNodes[0].nodes;
    ASSERT_GT(nodes.size(), 10u);  // the nodes of the whole joint, not the two fasteners
    const FugeBoardNode *top = &nodes[0];
    double lo = 1e300, hi = -1e300, usigma = 0.0;
    for (const FugeBoardNode &n : nodes) {
        if (n.boardUtilisation > top->boardUtilisation)
            top = &n;
        lo = std::min({lo, n.lowerEdge, n.upperEdge});
        hi = std::max({hi, n.lowerEdge, n.upperEdge});
        usigma = std::max(usigma, n.sigmaUtilisation);
    }
    std::printf("board nodes: %zu, U_b %.4f at s %.1f, sigma %.3f / %.3f, U_sigma %.4f; block U_b %.4f at s %.1f\n",
                nodes.size(), top->boardUtilisation, top->station, lo, hi, usigma, board.boardUtilisation,
                board.station);
    // The largest U_Deckbrett of the nodes is the block's, at the block's place.
    EXPECT_NEAR(top->boardUtilisation, board.boardUtilisation, 1e-12);
    EXPECT_NEAR(top->station, board.station, 1e-6);
    EXPECT_EQ(board.stationSet, FUGE_STATION_NODE);
    // By hand at the governing node (one board on the upper face: A_n, W_n the section's 6th and
    // 7th values of the check input).
    const double An = boardInput.values.board.section[1 + 5], Wn = boardInput.values.board.section[1 + 6];
    ASSERT_GT(An, 0.0);
    ASSERT_GT(Wn, 0.0);
    const double sigmaN = 1000.0 * board.boardNormalForce / An;
    const double sigmaM = std::fabs(board.boardMoment) > 1e-4 ? 1e6 * std::fabs(board.boardMoment) / Wn : 0.0;
    EXPECT_NEAR(sigmaN > 0.0 ? board.sigmaT : board.sigmaC, sigmaN, 1e-9);
    EXPECT_NEAR(board.sigmaM, sigmaM, 1e-9);
    const double blockEdge = std::max(std::max(sigmaN, 0.0) + sigmaM, board.sigmaT2 + board.sigmaM2);
    std::printf("governing node: N_b %.4f kN/m, M_b %.5f kNm/m, A_n %.1f mm2/m, W_n %.1f mm3/m: sigma %.4f N/mm2, "
                "node's upper edge %.4f N/mm2\n",
                board.boardNormalForce, board.boardMoment, An, Wn, sigmaN + sigmaM, top->upperEdge);
    EXPECT_GE(top->upperEdge, blockEdge - 1e-9);
    EXPECT_GE(hi, top->upperEdge);

    // The print list: the labels quote the nodes' extremes, the title the governing place.
    const std::string &list = listText;
    const size_t design = list.find("Bemessungsergebnisse Fuge rechts");
    ASSERT_NE(design, std::string::npos);
    const std::string joint = list.substr(design);
    char place[120];
    std::snprintf(place, sizeof place, "Sto\341brett an jedem Knoten, ma\341gebend bei s = %.0f mm", board.station);
    EXPECT_NE(joint.find(place), std::string::npos) << place;
    EXPECT_EQ(labelAfter(joint, "U\316\\Deckbrett\316r [-]", "max"), threeDecimals(board.boardUtilisation));
    EXPECT_EQ(labelAfter(joint, "U\316\\\314\316r [-]", "max"), threeDecimals(usigma));
    EXPECT_EQ(labelAfter(joint, "\314\316\\t/c,d\316r \361 \314\316\\m,d\316r [N/mm\375]", "min/max"),
              threeDecimals(lo) + " / " + threeDecimals(hi));
}

// The shipped example calculated as a plate (calculation mode "Platte"): held along its foot and
// its sides, 2 kN/m2 across it in the example's first load case, a detail point of check level
// "maximal" beside the window, every chapter ticked. Its detail point prints the stress profiles
// of the layers beside each combination and the load-case table of the plate.
TEST_F(WholeList, OfAPlateWithADetailPointKeepsItsWordsOnThePageAndApart)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext, pdftohtml and pdftocairo";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    const QByteArray dataBefore = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");  // the installation's drawings (the symbols of the actions)
    auto w = open();
    ASSERT_FALSE(meba95_data.lineLoads.isEmpty());
    calc_mode = CALC_PLATTE;
    holdSidesAndLoadAcross();
    meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("Platte links"), 0, 2, -1000.0, 0.0, 0.0);
    EXPECT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    dropExampleChecks();
    w = open();
    ASSERT_EQ(calc_mode, CALC_PLATTE);
    ASSERT_EQ(meba95_data.areaLoads.size(), 1);
    w->setDirty(1, 1, 1);
    tickEveryPrintChapter(*w);
    EXPECT_EQ(KVTScriptPending(), 0);
    const QString pdf = calculatedList(std::move(w), QStringLiteral("platelist.pdf"), dataBefore);
    ASSERT_FALSE(pdf.isEmpty());
    expectReadable(pdf);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // the detail point with its load-case table: the bearing stress is sigma_bz
    EXPECT_TRUE(words.contains(QStringLiteral("Platte links"))) << words.left(2000).toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("σbz"))) << words.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("Õ")));
}

// The shipped example calculated as a folded plate (calculation mode "Faltwerk") with the
// handbook's shear method, an IPE200 steel beam below the top edge, 2 kN/m2 across it, and the
// fire check of its upper face after 60 minutes beside the example's load-bearing check: the
// input list gives t* and t_m of the residual layup the fire check divides by, the fire check's
// detail lines repeat them on their residual section and rate n_xy with them, and the lines of
// the load-bearing check carry neither the residual section nor the fire partial factor.
TEST_F(WholeList, OfAFoldedPlateInFireNamesTheResidualSectionOfEachCheck)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext, pdftohtml and pdftocairo";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    const QByteArray dataBefore = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");  // the drawings and the steel profiles
    auto w = open();
    ASSERT_FALSE(meba95_data.lineLoads.isEmpty());
    calc_mode = CALC_FALTWERK;
    holdSidesAndLoadAcross();
    auto *steel = new KOLP_BEAM(-1800, 1000, 1800, 1000, 1, -99, nullptr);
    steel->materialType = MAT_STAHLBLECH;
    steel->setProfile(QStringLiteral("IPE200"));
    steel->calcSectionValues();
    meba95_data.beams.append(steel);
    KOLP_WAND &wall = meba95_data.wall;
    wall.schubZiziva = 0;
    wall.brndNchw = 1;
    wall.brndTime = 60;
    wall.brndSeiteV = 1;
    EXPECT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    dropExampleChecks();
    w = open();
    ASSERT_EQ(calc_mode, CALC_FALTWERK);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    EXPECT_NEAR(meba95_data.beams[0]->It, 6.98e4, 0.01e4);  // IPE200, EN 10365
    const QString pdf = listWithFireCheck(std::move(w), QStringLiteral("foldedfirelist.pdf"), dataBefore);
    ASSERT_FALSE(pdf.isEmpty());
    std::string list = listText;
    ASSERT_FALSE(list.empty());
    ASSERT_FALSE(detailText.empty());
    list += detailText;

    // The upper face charred d_ef = 0.70 mm/min * 60 min + 7 mm = 49 mm: of the example's
    // 40/20/20/20/40 mm the residual layup 11/20/20/40 mm is left, whose t* sums min(...) over its
    // glue planes, the outer layers counted twice: min(2*11, 20) + min(20, 20) + min(20, 2*40)
    // = 60 mm (the full layup 80 mm), t_m = 20 mm.
    EXPECT_NE(list.find("Restquerschnitt: t\316\\*,fi\316r = 60.0 mm, t\316\\m,fi\316r = 20.0 mm\n"),
              std::string::npos);
    EXPECT_NE(list.find("t\316\\*\316r = 80.0 mm, t\316\\m\316r = 20.0 mm"), std::string::npos);
    // Each combination of a check at the detail point: the fire check's lines (k_mod,fi) with the
    // residual section and gamma_M,fi, shear tau = 2 n_xy / t*,fi; the load-bearing check's
    // without either.
    const std::string forces = "Schnittgr\224\341en:";
    int fire = 0, cold = 0;
    for (size_t at = list.find(forces); at != std::string::npos;) {
        const size_t next = list.find(forces, at + 1);
        const std::string lines = list.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next;
        if (lines.find("k\316\\mod,fi\316r") == std::string::npos) {
            ++cold;
            EXPECT_EQ(lines.find("Restquerschnitt"), std::string::npos) << lines;
            EXPECT_EQ(lines.find("M,fi"), std::string::npos) << lines;
            continue;
        }
        ++fire;
        EXPECT_NE(lines.find("Restquerschnitt: d\316\\x,fi\316r = 31.0 mm, d\316\\y,fi\316r = 60.0 mm, "
                             "t\316\\*,fi\316r = 60.0 mm, t\316\\m,fi\316r = 20.0 mm\n"),
                  std::string::npos)
            << lines;
        EXPECT_NE(lines.find("\300\316\\M,fi\316r = "), std::string::npos) << lines;
        double nxy = 0.0, tau = 0.0;
        const std::string nKey = "n\316\\xy\316r = ", tauKey = "\326\316\\xy\316r = ";
        const size_t n = lines.find(nKey);
        const size_t t = lines.find(tauKey);
        ASSERT_NE(n, std::string::npos) << lines;
        ASSERT_NE(t, std::string::npos) << lines;
        ASSERT_EQ(std::sscanf(lines.c_str() + n + nKey.size(), "%lf", &nxy), 1);
        ASSERT_EQ(std::sscanf(lines.c_str() + t + tauKey.size(), "%lf", &tau), 1);
        EXPECT_NEAR(tau, 2.0 * std::fabs(nxy) / 60.0, 0.0006) << lines;
    }
    EXPECT_GT(fire, 0);
    EXPECT_GT(cold, 0);
    // The combination tables of the folded plate print their second rows below the first, inside
    // their columns; no value over a column rule.
    expectReadable(pdf);
}

// The shipped example with a glued-laminated beam 160/320 mm below its top edge whose own fire
// check is on (side "-n" exposed without cladding, its own charring rate 0.65 mm/min), the wall's
// fire check off, a fire duration of 60 min and the fire check beside the load-bearing check:
// the beam is checked in fire, so the input chapter prints its fire input. By hand:
// d_ef = beta_n t + k0 d0 = 0.65 * 60 + 1.0 * 7 = 46.0 mm (k0 = 1 for t >= 20 min), taken off the
// width across the n axis: 160 - 46 = 114 mm, the residual section 114 / 320 mm.
TEST_F(WholeList, PrintsTheFireInputOfABeamCheckedInFireWithTheWallsCheckOff)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext, pdftohtml and pdftocairo";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    const QByteArray dataBefore = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    auto w = open();
    auto *beam = new KOLP_BEAM(-1800, 1000, 1800, 1000, 1, -99, nullptr);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    beam->materialType = MAT_BSH_EC;
    beam->grade = 0;
    beam->b = 160;
    beam->h = 320;
    beam->calcSectionValues();
    KOLP_NW_SETTINGS &settings = beam->checkSettings;
    settings.fireCheck = 1;
    for (KOLP_FIRE_SIDE &side : settings.fireSides)
        side.exposed = 0;
    settings.fireSides[3].exposed = 1;
    settings.fireSides[3].boarded = 0;
    settings.userCharringRate = 1;
    settings.charringRate = 0.65;
    meba95_data.beams.append(beam);
    meba95_data.wall.brndNchw = 0;
    meba95_data.wall.brndTime = 60;
    EXPECT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    dropExampleChecks();
    w = open();
    ASSERT_EQ(meba95_data.beams.size(), 1);
    ASSERT_EQ(meba95_data.wall.brndNchw, 0);
    ASSERT_EQ(meba95_data.beams[0]->checkSettings.fireCheck, 1);
    const QString pdf = listWithFireCheck(std::move(w), QStringLiteral("beamfirelist.pdf"), dataBefore);
    ASSERT_FALSE(pdf.isEmpty());
    const std::string &list = listText;
    // The beam's section below the beams table, in its order; the wall has none.
    const size_t at = list.find("Brandschutz Riegel");
    ASSERT_NE(at, std::string::npos) << list;
    EXPECT_EQ(list.find("Brandschutz \n"), std::string::npos);
    size_t from = at;
    for (const char *part : {"Feuerwiderstandsdauer t\316\\f\316r = 60 min",
                             "benutzerdefinierte Abbrandrate \273\316\\n\316r = 0.650 mm/min", "-n", "46.0",
                             "Brandquerschnitt \210  114 / 320 mm"}) {
        from = list.find(part, from);
        ASSERT_NE(from, std::string::npos) << part << "\n" << list.substr(at, 2000);
    }
    // The PDF as the reader reads it: the same values, with their units, nothing over a line.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    const int section = words.indexOf(QStringLiteral("Brandschutz Riegel"));
    ASSERT_GE(section, 0);
    const QString shown = words.mid(section, 1500);
    EXPECT_TRUE(shown.contains(QStringLiteral("= 60 min"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("= 0.650 mm/min"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("-n\\s+x\\s+-\\s+---\\s+---\\s+---\\s+46\\.0"))))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("114 / 320 mm"))) << shown.toStdString();
    expectReadable(pdf);
}

// The full component – a designed joint whose board width and spacing the user kept below their
// minima, a compressed steel column whose settings leave its in-plane buckling out (the
// defaults), the wall's fire check – calculated, printed and saved, then reopened as a new
// program run finds it ("Ergebnisse eingelesen", nothing changed) and printed again: the two
// lists read word for word alike. The reopened list printed "d_ef 0.0" and an empty
// "Brandquerschnitt" beside its fire results, and lost the column's in-plane buckling from the
// column's block and from what the summary names as not checked.
TEST_F(WholeList, AReopenedComponentPrintsTheListOfItsRun)
{
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const QByteArray dataBefore = qgetenv("DATA");
    ShippedExampleRun example(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    selectCurrentNad();
    auto w = open();
    // The joint's spacing and board width below minima the user kept (a1,min = 120 mm,
    // b_min = 140 mm, as the joint dialog stores them on "Ja").
    KOLP_FUGE *joint = addListJoint(100.0);
    ASSERT_DOUBLE_EQ(joint->spacing, 100.0);
    joint->keptMinA1 = 120.0;
    joint->keptMinBoardWidth = joint->boardWidth + 40.0;
    const double boardWidth = joint->boardWidth;
    KOLP_BEAM *column = exampleSteelColumn(-1500, 1);
    ASSERT_EQ(column->checkSettings.bucklingInPlane, 0);  // the default: in-plane buckling left out
    meba95_data.beams.append(column);
    // Face "+z" exposed without a board: 30 min at beta_n 0.7 mm/min and k0 d0 = 7 mm char
    // d_ef = 0.7 x 30 + 7 = 28.0 mm off its 40 mm layer, which keeps 12.0 mm.
    meba95_data.wall.brndNchw = 1;
    meba95_data.wall.brndSeiteV = 1;
    meba95_data.wall.brndProtectedV = 0;
    meba95_data.wall.brndAutoV = 0;
    ASSERT_EQ(meba95_data.wall.brndTime, 30);
    ASSERT_NE(newExampleCheck(1, "Stahl", 211), nullptr);
    ASSERT_NE(newExampleCheck(2, "Brand", 224), nullptr);
    meba95_data.hasFireCheck = 1;
    w->setDirty(1, 1, 1);
    tickEveryPrintChapter(*w);
    ASSERT_EQ(KVTScriptPending(), 0);

    auto printedWords = [&](const char *keepAs) {
        w->startPrint();
        const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
        EXPECT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                                QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
                  1);
        const QString kept = keptPicturePath(QString::fromLatin1(keepAs));
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(120000));
        return QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    };
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    const QStringList calculated = printedWords("reopen-run.pdf");
    const QString run = calculated.join(QLatin1Char('\n'));
    // What the reopened list lost, present in the list of the run.
    EXPECT_TRUE(run.contains(QRegularExpression(QStringLiteral("\\+z\\s+x\\s.*\\s28\\.0\\s*\\n"))))
        << run.toStdString();
    EXPECT_TRUE(run.contains(QRegularExpression(QStringLiteral("Brandquerschnitt ⇒ +12\\.0-20\\.0-20\\.0-20\\.0-40\\.0 mm"))))
        << run.toStdString();
    EXPECT_EQ(run.count(QStringLiteral("Stahl, Knicken in der Ebene: nicht geführt: ausgeschaltet")), 1)
        << run.toStdString();
    EXPECT_TRUE(run.contains(QStringLiteral("Stahl, Stab \"Stab 1\", Knicken in der Ebene: nicht geführt")))
        << run.toStdString();
    // The values kept below their minima, each with both numbers, in the joint's fastener block.
    for (const QString &line : {QStringLiteral("a1 = 100 mm < a1,min = 120 mm, vom Anwender beibehalten"),
                                QStringLiteral("Breite des Stoßbretts b = %1 mm < bmin = %2 mm, vom Anwender beibehalten")
                                    .arg(boardWidth, 0, 'f', 0)
                                    .arg(boardWidth + 40.0, 0, 'f', 0)})
        EXPECT_TRUE(run.simplified().remove(QLatin1Char(' ')).contains(QString(line).remove(QLatin1Char(' '))))
            << line.toStdString() << "\n" << run.toStdString();

    w->saveAct->trigger();
    ASSERT_FALSE(w->isWindowModified());
    w.reset();
    // A new program run knows nothing of the run before, only what the files hold: no governing
    // place, no parts not made, no charring depths of a wall.
    resetOverallUtilisation();
    resetMemberPartsNotMade();
    resetWindowProject();
    prepareWallFireSection();
    w = open();
    ASSERT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    ASSERT_FALSE(w->isWindowModified());
    const QStringList reopened = printedWords("reopen-read.pdf");
    // Line by line, the first lines that differ named.
    QStringList differ;
    for (int i = 0; i < std::max(calculated.size(), reopened.size()) && differ.size() < 20; ++i) {
        const QString a = i < calculated.size() ? calculated[i] : QString();
        const QString b = i < reopened.size() ? reopened[i] : QString();
        if (a != b)
            differ << QStringLiteral("%1:\n  run:      %2\n  reopened: %3").arg(i + 1).arg(a, b);
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(calculated.size(), reopened.size());
    w.reset();
    resetWindowProject();
    qputenv("DATA", dataBefore);
    selectCurrentNad();
}
