// Turned point supports after a real analysis (meshex and solvex) and design-check run, as the
// result print list gives them: the reaction table of each load case along the panel's x and y,
// whose rows add up to the printed load sums, and the table of the turned supports with their
// angle and their reactions along their own axes.
#include "tqvsbnw/calc/tests/designrunfixture.h"

#include "app/tests/pdflayout.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "mutools/mupvlwrt.h"
#include "mutools/tests/pvlbytes.h"
#include "platform/orvowin/pvlview.h"
#include "print/tests/writtentables.h"
#include "testdata/support/keptpictures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>

namespace {

class TurnedSupportList : public DesignRunEndToEnd {
protected:
    // A fresh design-check run over the analysis just made.
    void designRun()
    {
        Free_APP_Result_Buffers();
        rebuildResultItems();
        resetDesignRun();
        installDesignRunSources();
        startDesignRun();
        ASSERT_FALSE(designRunAborted());
    }
    static std::string loadCaseBlocks()
    {
        return bytesOf([](FILE *fp) {
            meba95_data.printLoadSumTables(fp);
            meba95_data.printPointSupportLoadCaseResults(fp);
        });
    }
    // The number of column `heading` in a row of the table.
    static double cell(const WrittenTable &t, size_t row, const std::string &heading)
    {
        size_t column = 0;
        while (column < t.headings.size() && t.headings[column] != heading)
            ++column;
        const Strings w = words(t.rows.at(row));
        EXPECT_LT(column, w.size()) << heading;
        return column < w.size() ? std::atof(w[column].c_str()) : NAN;
    }
    // The block's bytes as a print list's pages, read back as text (empty without pdftotext).
    QString pdfText(const std::string &bytes, const char *kept)
    {
        const std::string pvl = dir.path() + "/block.pvl";
        std::FILE *fp = std::fopen(pvl.c_str(), "wb");
        EXPECT_NE(fp, nullptr);
        if (!fp)
            return {};
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
        const QString pdf = QString::fromStdString(dir.path() + "/block.pdf");
        EXPECT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(), pvl.c_str(),
                                QFile::encodeName(pdf).constData()),
                  1);
        const pdflayout::Faults faults = pdflayout::faultsOf(pdf);
        EXPECT_TRUE(faults.outside.isEmpty()) << faults.outside.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults.over.isEmpty()) << faults.over.join(QLatin1Char('\n')).toStdString();
        if (!keptPicturePath(QLatin1String(kept)).isEmpty()) {
            QFile::remove(keptPicturePath(QLatin1String(kept)));
            QFile::copy(pdf, keptPicturePath(QLatin1String(kept)));
        }
        QProcess layout;
        layout.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(layout.waitForFinished(60000));
        return QString::fromUtf8(layout.readAllStandardOutput());
    }
};

} // namespace

// The standing wall of 5000 x 2800 mm, 10 kN/m down its top edge (P = 50 kN in +y at x = 0),
// on two point supports at its foot: A at (-2500, 1400) holds x and y, B at (2500, 1400) only its
// own x, turned by a from the panel's x towards its y, e = (cos a, sin a). Moments about A:
// 5 m R sin a + 2.5 m P = 0, so B's reaction along e is R = -25 kN / sin a, along the panel
// (R cos a, R sin a) = (-25 cot a, -25) kN; A takes (25 cot a, -25) kN. a = 90: A (0, -25),
// B (0, -25), R = -25; a = 30: A (43.301, -25), B (-43.301, -25), R = -50. The reaction rows add
// up to (0, -50), the load sum (0, 50) printed above them. In both unit settings.
TEST_F(TurnedSupportList, WallReactionsAlongThePanelAddUpToTheLoads)
{
    for (int units : {0, 1})
        for (double a : {90.0, 30.0}) {
            SCOPED_TRACE(std::to_string(a) + (units ? " kN, m" : " N, mm"));
            const auto [A, B] = wallOnATurnedSupport(a);
            std::snprintf(A->name, KOLP_NAME_SIZE, "%s", "A");
            std::snprintf(B->name, KOLP_NAME_SIZE, "%s", "B");
            d.unitsKNm = units;
            ASSERT_EQ(d.cal_lastfaelle(false), 1);
            designRun();

            const std::string bytes = loadCaseBlocks();
            const std::vector<WrittenTable> tables = writtenTables(bytes);
            ASSERT_EQ(tables.size(), 3u);
            const WrittenTable &sums = tables[0], &reactions = tables[1], &turned = tables[2];
            ASSERT_EQ(reactions.headings, Strings({"Name", "x", "y", "Fx", "Fy", "Mz"}));
            ASSERT_EQ(reactions.rows.size(), 2u);
            const double R = -25.0 / std::sin(a * M_PI / 180.0);
            const double cot = std::cos(a * M_PI / 180.0) / std::sin(a * M_PI / 180.0);
            const double expected[2][2] = {{25.0 * cot, -25.0}, {-25.0 * cot, -25.0}};
            for (size_t r = 0; r < 2; ++r) {
                SCOPED_TRACE(r);
                const int s = words(reactions.rows[r]).at(0) == "A" ? 0 : 1;
                EXPECT_NEAR(cell(reactions, r, "Fx"), expected[s][0], 0.0015);
                EXPECT_NEAR(cell(reactions, r, "Fy"), expected[s][1], 0.0015);
            }
            // The printed rows give the load sum.
            ASSERT_EQ(sums.rows.size(), 3u);
            const Strings loads = words(sums.rows[0]);
            ASSERT_EQ(loads.size(), 4u);
            EXPECT_NEAR(std::atof(loads[1].c_str()), 0.0, 1e-4);
            EXPECT_NEAR(std::atof(loads[2].c_str()), 50.0, 1e-4);
            EXPECT_NEAR(cell(reactions, 0, "Fx") + cell(reactions, 1, "Fx") + std::atof(loads[1].c_str()), 0.0,
                        0.003);
            EXPECT_NEAR(cell(reactions, 0, "Fy") + cell(reactions, 1, "Fy") + std::atof(loads[2].c_str()), 0.0,
                        0.003);
            // B along its own axes, with its angle: R along its x, nothing along its free y.
            ASSERT_EQ(turned.headings, Strings({"Name", "\272", "Fx'", "Fy'"}));
            ASSERT_EQ(turned.units, Strings({"", "[\370]", "[kN]", "[kN]"}));
            ASSERT_EQ(turned.rows.size(), 1u);
            EXPECT_EQ(words(turned.rows[0]).at(0), "B");
            EXPECT_NEAR(cell(turned, 0, "\272"), a, 1e-9);
            EXPECT_NEAR(cell(turned, 0, "Fx'"), R, 0.0015);
            EXPECT_NEAR(cell(turned, 0, "Fy'"), 0.0, 0.0015);

            if (a == 30.0 && units == 0 && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                // With the check's extremes, whose tables stay along the panel's axes.
                d.calc_state |= 0x10;  // the window marks the check results it holds
                d.druckEinData.printUlsResults = 1;
                d.druckEinData.ulsPointSupportFlags = 1;
                int layout = 0, row = -1;
                APP_Result_Buffer *extremes = findResultNode(4, check, &layout, &row);
                ASSERT_NE(extremes, nullptr);
                const std::string checkBytes = bytesOf([extremes, row](FILE *fp) {
                    meba95_data.printPointSupportCheckResults(fp, extremes, row);
                });
                ASSERT_EQ(writtenTables(checkBytes).size(), 2u);
                const QString text = pdfText(bytes + checkBytes, "turned-supports.pdf");
                EXPECT_TRUE(text.contains(QStringLiteral("Gedrehte Lager, um \u03b1 von x gegen y; die Werte oben "
                                                         "gelten in Richtung x, y des Bauteils")))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("Gedrehte Lager: Reaktionen in Richtung der Lagerachsen x', y', "
                                                         "um \u03b1 von x gegen y gedreht")))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("43.301"))) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("-50.000"))) << text.toStdString();
            }
            Free_APP_Result_Buffers();
            rebuildResultItems();
        }
}

// The plate of 2000 x 2000 mm held only by one point support at its centre: z fixed, the
// rotations about the support's own x and y on the unequal springs 1e5 and 3e5 kNm, the support
// turned by a; 10 kN down (fz = -10 kN) at (700, 300) mm. Statics with z along the panel's
// normal and the rotations right-handed about x and y: Fz = 10 kN, Mx = -y fz = 3 kNm and
// My = x fz = -7 kNm, printed along the panel; along the support's own axes Mx' = c Mx + s My
// and My' = -s Mx + c My: a = 30: (-0.902, -7.562) kNm; a = 60: (-4.562, -6.098) kNm.
TEST_F(TurnedSupportList, DeterminatePlateGivesTheStaticMomentsAlongBothFrames)
{
    for (double a : {30.0, 60.0}) {
        SCOPED_TRACE(a);
        qDeleteAll(d.lineSupports);
        d.lineSupports.clear();
        qDeleteAll(d.pointSupports);
        qDeleteAll(d.singleLoads);
        d.wall.width = 2000.0;
        d.wall.height = 2000.0;
        calc_mode = CALC_PLATTE;
        auto *s = new KOLP_POINTSUPPORT(0, 0, 1);
        s->modeZ = 1;
        s->modeMx = 2;
        s->kMx = 1e5;
        s->modeMy = 2;
        s->kMy = 3e5;
        s->alpha = a;
        std::snprintf(s->name, KOLP_NAME_SIZE, "%s", "S");
        d.pointSupports = {s};
        auto *load = new KOLP_SINGLELOAD(700, 300, 1);
        load->fz = -10.0;
        load->loadCase = 1;
        d.singleLoads = {load};
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        designRun();

        const std::vector<WrittenTable> tables = writtenTables(loadCaseBlocks());
        ASSERT_EQ(tables.size(), 3u);
        const WrittenTable &reactions = tables[1], &turned = tables[2];
        ASSERT_EQ(reactions.headings, Strings({"Name", "x", "y", "Fz", "Mx", "My"}));
        EXPECT_NEAR(cell(reactions, 0, "Fz"), 10.0, 0.0015);
        EXPECT_NEAR(cell(reactions, 0, "Mx"), 3.0, 0.0015);
        EXPECT_NEAR(cell(reactions, 0, "My"), -7.0, 0.0015);
        const double c = std::cos(a * M_PI / 180.0), sn = std::sin(a * M_PI / 180.0);
        ASSERT_EQ(turned.headings, Strings({"Name", "\272", "Mx'", "My'"}));
        EXPECT_NEAR(cell(turned, 0, "\272"), a, 1e-9);
        EXPECT_NEAR(cell(turned, 0, "Mx'"), c * 3.0 - sn * 7.0, 0.0015);
        EXPECT_NEAR(cell(turned, 0, "My'"), -sn * 3.0 - c * 7.0, 0.0015);
        Free_APP_Result_Buffers();
        rebuildResultItems();
    }
}
