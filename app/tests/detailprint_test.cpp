// The detail points of the shipped example's print list read as a checking engineer reads them:
// the example with a steel beam HE100B and its steel check, the fire check on the wall's upper
// face, the example's panel detail point and a detail point on the steel beam, every chapter
// ticked. The summary of a panel point repeats the extremes of its formula lines with the labels
// and units of what they are and the combination that governs U; the steel point prints the lines
// of its own check (forces, section values, strength, the normal stress term by term, U) and only
// the combinations of its check; the PDF holds no character outside the print list's own set.
#include "print/druckeindialog2.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolppoints.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/pvlview.h"
#include "platform/text/dostext.h"
#include "windowfixture.h"

#include "pdflayout.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The values after every occurrence of key in text (sscanf'd as a number), from..to.
std::vector<double> valuesAfter(const std::string &text, const std::string &key, size_t from = 0,
                                size_t to = std::string::npos)
{
    std::vector<double> values;
    const std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    for (size_t at = part.find(key); at != std::string::npos; at = part.find(key, at + 1)) {
        double v = 0.0;
        if (std::sscanf(part.c_str() + at + key.size(), "%lf", &v) == 1)
            values.push_back(v);
    }
    return values;
}

// The text of one line of the list from position at on.
std::string lineAt(const std::string &text, size_t at)
{
    if (at == std::string::npos)
        return std::string();
    const size_t end = text.find('\n', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The characters the print list prints: ASCII, the German letters, the Greek letters and the
// signs of its formulas and units.
bool printListCharacter(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0x20 && u < 0x7F)
        return true;
    if (u >= 0x0391 && u <= 0x03C9)
        return true;
    // pdftotext gives the font's ligatures (fl, fi) as one character.
    if (u >= 0xFB00 && u <= 0xFB06)
        return true;
    return QStringLiteral("äöüÄÖÜß²³⁴°±½¼·•×≤≥≰≅⇒→∥⊥⌀µ§‰").contains(c);
}

// Adds to the project's checks a check of the type and name (8-bit, in its marks) with the
// combination rule of the shipped example's check "Tragfähigkeit".
bool addCheckLike(int type, const std::string &name)
{
    QFile shipped(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    const std::string file = shipped.readAll().toStdString();
    const size_t at = file.find("0x10000000 1 \256Tragf\204higkeit\257 1 0\n221\n");
    if (at == std::string::npos)
        return false;
    const int number = Count_NachweisGruppe_Nachweise(Global_NachweisGruppe) + 2;
    std::string block = "0x10000000 " + std::to_string(number) + " " + name + " " + std::to_string(number) +
                        " 0\n" + std::to_string(type) + "\n";
    block += file.substr(file.find("\n221\n", at) + 5);
    FILE *f = std::tmpfile();
    std::fwrite(block.data(), 1, block.size(), f);
    std::rewind(f);
    Nachweis *check = Read_Nachweis(f, Global_EinwirkungsGruppe);
    std::fclose(f);
    return check && Get_Nachweis_Typ(check) == type && Add_NachweisGruppe_Nachweis(Global_NachweisGruppe, check);
}

} // namespace

TEST_F(WindowTest, DetailPointsPrintTheirOwnTraceableLines)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    // The installation's data (the steel profiles, the drawings) for the profile and the run.
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    auto w = open();
    ASSERT_EQ(meba95_data.detailPoints.size(), 1);
    // A steel beam HE100B below the top edge with a detail point of level "maximal" at its middle;
    // the fire check of the wall with its upper face exposed for 30 minutes.
    auto *steel = new KOLP_BEAM(-1800, 1000, 1800, 1000, 1, -99, nullptr);
    steel->materialType = MAT_STAHLBLECH;
    steel->setProfile(QStringLiteral("HE100B"));
    steel->calcSectionValues();
    steel->detailPoints << new DetailPunkt(nullptr, QStringLiteral("Stahl Mitte"), 1, 2, 0.0, 1000.0, 1800.0);
    meba95_data.beams.append(steel);
    // An IPE300 below the window turned by 90 degrees (web normal to the wall), its detail point
    // of level "maximal" at its middle.
    auto *turned = new KOLP_BEAM(-1800, -1100, 1800, -1100, 2, -99, nullptr);
    turned->materialType = MAT_STAHLBLECH;
    turned->notRotated = 0;
    turned->setProfile(QStringLiteral("IPE300"));
    turned->calcSectionValues();
    turned->detailPoints << new DetailPunkt(nullptr, QStringLiteral("Stahl unten"), 1, 2, 0.0, -1100.0, 1800.0);
    meba95_data.beams.append(turned);
    KOLP_WAND &wall = meba95_data.wall;
    wall.brndNchw = 1;
    wall.brndTime = 30;
    wall.brndSeiteV = 1;
    ASSERT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    w = open();
    ASSERT_EQ(meba95_data.beams.size(), 2);
    ASSERT_EQ(meba95_data.beams[0]->detailPoints.size(), 1);
    ASSERT_EQ(meba95_data.beams[1]->notRotated, 0);
    // The steel check and the fire check with the combination rule of the example's check: its
    // block of the shipped file with another number, name and type.
    for (const auto &added : {std::make_pair(211, std::string("\256Stahl\257")),
                              std::make_pair(224, std::string("\256Brand\257"))})
        ASSERT_TRUE(addCheckLike(added.first, added.second));
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    meba95_data.hasFireCheck = 1;  // as the check tree sets it for a fire check

    tickEveryPrintChapter(*w);
    ASSERT_EQ(KVTScriptPending(), 0);

    w->setDirty(1, 1, 1);
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->startPrint();
    // The list with its detail points, which it includes from the component's file NWLB.PVL.
    QFile file(pvl_file_name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string list = file.readAll().toStdString();
    file.close();
    QFile details(component_base + QStringLiteral("NWLB.PVL"));
    ASSERT_TRUE(details.open(QIODevice::ReadOnly)) << details.fileName().toStdString();
    list += details.readAll().toStdString();
    details.close();
    const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                            QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
              1);
    // The list kept for a look at its pages.
    if (!keptPicturePath(QStringLiteral("detaillist.pdf")).isEmpty()) {
        QFile::remove(keptPicturePath(QStringLiteral("detaillist.pdf")));
        QFile::copy(pdf, keptPicturePath(QStringLiteral("detaillist.pdf")));
        QFile::remove(keptPicturePath(QStringLiteral("detaillist.pvl")));
        QFile::copy(details.fileName(), keptPicturePath(QStringLiteral("detaillist.pvl")));
    }

    // The panel point's summaries (the load-bearing and the fire check): each extreme is the
    // extreme of the formula lines above it, U the largest U of the lines, the fire summary names
    // its torsion utilisation as its lines do; every value is followed by its combination.
    const std::string summaryMark = "\316bZusammenfassung:\316r";
    int summaries = 0;
    const size_t steelPoint = list.find("Detailpunkt Stahl Mitte");
    ASSERT_NE(steelPoint, std::string::npos);
    // The panel point lists the checks of the panel only: the steel check, which does not apply
    // there, has neither its heading nor its combination rows at that point.
    EXPECT_EQ(list.substr(0, steelPoint).find(":  Stahl\n"), std::string::npos);
    for (size_t z = list.find(summaryMark); z < steelPoint; z = list.find(summaryMark, z + 1)) {
        SCOPED_TRACE(summaries);
        const size_t start = list.rfind("Nachweis der Lastkombinationen", z);
        const size_t end = list.find("Max. Ausnutzung", z);
        ASSERT_NE(start, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        const std::string block = list.substr(z, end - z);
        const std::vector<double> sxx = valuesAfter(list, "\314\316\\xx\316r = ", start, z);
        const std::vector<double> syy = valuesAfter(list, "\314\316\\yy\316r = ", start, z);
        const std::vector<double> txy = valuesAfter(list, "\326\316\\xy\316r = ", start, z);
        const std::vector<double> tor = valuesAfter(list, "\236I\316\\p\316r\236n\316\\K\316r) = ", start, z);
        const std::vector<double> U = valuesAfter(list, "\210 \316bU \316b= ", start, z);
        ASSERT_GE(sxx.size(), 2u);
        ASSERT_EQ(syy.size(), sxx.size());
        ASSERT_FALSE(U.empty());
        ASSERT_FALSE(txy.empty());
        ASSERT_FALSE(tor.empty());
        auto printed = [&](const char *label) {
            const std::vector<double> v = valuesAfter(block, label);
            EXPECT_EQ(v.size(), 1u) << label << "\n" << block;
            return v.empty() ? 1e9 : v[0];
        };
        EXPECT_NEAR(printed("\314\316\\xx,min\316r = "), *std::min_element(sxx.begin(), sxx.end()), 0.0005);
        EXPECT_NEAR(printed("\314\316\\yy,min\316r = "), *std::min_element(syy.begin(), syy.end()), 0.0005);
        EXPECT_NEAR(printed("\314\316\\xx,max\316r = "), *std::max_element(sxx.begin(), sxx.end()), 0.0005);
        EXPECT_NEAR(printed("\314\316\\yy,max\316r = "), *std::max_element(syy.begin(), syy.end()), 0.0005);
        EXPECT_NEAR(printed("\326\316\\xy\316r = "), *std::max_element(txy.begin(), txy.end()), 0.0005);
        EXPECT_NEAR(printed("\326\316\\tor\316r = "), *std::max_element(tor.begin(), tor.end()), 0.0005);
        EXPECT_NEAR(printed("   U = "), *std::max_element(U.begin(), U.end()), 0.0005);
        const bool fire = list.substr(start, z - start).find("Restquerschnitt") != std::string::npos;
        EXPECT_NE(block.find(fire ? "U\316\\\326,tor\316r = " : "U\316\\tor\316r = "), std::string::npos) << block;
        // No utilisation with a unit, no byte of another code page.
        EXPECT_EQ(block.find("U = 0"), block.find("U = "));
        for (const char *bad : {"\345", "\347", "\316/2", "U\316\\\314\316r = 0.000 N"})
            EXPECT_EQ(block.find(bad), std::string::npos) << block;
        EXPECT_EQ(block.find("\316r = ") != std::string::npos, true);
        for (size_t at = block.find(" = "); at != std::string::npos; at = block.find(" = ", at + 1))
            EXPECT_NE(lineAt(block, at).find("Lf"), std::string::npos) << lineAt(block, at);
        ++summaries;
    }
    EXPECT_EQ(summaries, 2);  // "Tragfähigkeit" and "Brand"
    // The summary of all checks names the combination that governs U.
    const size_t governing = list.find("Lastkombination Ausnutzung: ");
    ASSERT_NE(governing, std::string::npos);
    EXPECT_NE(lineAt(list, governing).find("1.35*Lf1"), std::string::npos) << lineAt(list, governing);

    // The steel points list their own check with its combinations, none of the timber checks,
    // in one naming of the beam's axes (y in the wall plane, z normal to it) as the tables and
    // diagrams: no Greek axis names, no stresses in MN/m2 beside those in N/mm2, no Latin t for
    // tau, no half-written c/t text.
    const std::string steelSection = list.substr(steelPoint, list.find("Detailpunkt Stahl unten", steelPoint) - steelPoint);
    const size_t turnedPoint = list.find("Detailpunkt Stahl unten");
    ASSERT_NE(turnedPoint, std::string::npos);
    const std::string turnedSection = list.substr(turnedPoint, list.find("Zusammenfassung aller", turnedPoint) - turnedPoint);
    EXPECT_NE(steelSection.find("Nachweis 3:  Stahl"), std::string::npos) << steelSection;
    // the steel point names what governs as the panel points do
    EXPECT_NE(steelSection.find("  Ma\341gebend: Nachweis 3: Stahl"), std::string::npos) << steelSection;
    EXPECT_EQ(steelSection.find("Tragf\204higkeit"), std::string::npos) << steelSection;
    EXPECT_EQ(steelSection.find("Brand"), std::string::npos) << steelSection;
    EXPECT_NE(steelSection.find("Ergebnisse der Lastkombinationen"), std::string::npos);
    EXPECT_NE(steelSection.find("\316_Nachweis der Lastkombinationen"), std::string::npos) << steelSection;
    // Per point: the profile's position, its section values in its own axes against EN 10365
    // (HE100B: A 26.0 cm2, W_el,y 89.9 cm3, W_el,z 33.5 cm3; IPE300: A 53.8 cm2, W_el,y 557 cm3,
    // W_el,z 80.5 cm3), and per combination the normal stress term by term, each moment of the
    // force line above it over the W of the profile axis it bends about (upright M_z about y,
    // turned M_z about z), the sum the largest edge stress of the member check.
    struct SteelPoint {
        const std::string &text;
        const char *profile;
        bool upright;
        double A, Wy, Wz;
    };
    for (const SteelPoint &p : {SteelPoint{steelSection, "HE100B", true, 2600.0, 89900.0, 33500.0},
                                SteelPoint{turnedSection, "IPE300", false, 5380.0, 557000.0, 80500.0}}) {
        SCOPED_TRACE(p.profile);
        const std::string &text = p.text;
        for (const char *old : {"MN/m", "\301", "\323", "t\316\\y,d", " ,U"})
            EXPECT_EQ(text.find(old), std::string::npos) << old << "\n" << lineAt(text, text.find(old));
        // "nicht gefuehrt" only for a buckling axis the beam's settings switch off and the
        // lateral-torsional buckling a compressed bent I-section leaves out (compressed points),
        // never a half-written c/t text
        for (size_t at = text.find("nicht gef"); at != std::string::npos; at = text.find("nicht gef", at + 1)) {
            const std::string line = lineAt(text, text.rfind('\n', at) + 1);
            EXPECT_TRUE(line.find("   Knicken ") == 0 || line.find("   Biegedrillknicken: ") == 0) << line;
        }
        EXPECT_NE(text.find("max M\316\\z\316r"), std::string::npos) << text;
        const std::string position = p.upright ? "stehend (Steg in der Wandebene)" : "um 90\370 gedreht (Steg \207 Wand)";
        const size_t section = text.find(std::string("   ") + p.profile + " " + position + ": A = ");
        ASSERT_NE(section, std::string::npos) << text;
        double A = 0, Wy = 0, Wz = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + text.find(": A = ", section),
                              ": A = %lf mm\316/2\316r, W\316\\y\316r = %lf mm\316/3\316r, W\316\\z\316r = %lf", &A, &Wy, &Wz),
                  3)
            << lineAt(text, section);
        EXPECT_NEAR(A, p.A, 10.0);
        EXPECT_NEAR(Wy, p.Wy, 0.002 * p.Wy);
        EXPECT_NEAR(Wz, p.Wz, 0.002 * p.Wz);
        // The section description at the head of the point names both moduli by their axes and
        // the position in the wall.
        const size_t description = text.find("Querschnittsbeschreibung");
        if (description != std::string::npos) {
            const std::string head = text.substr(description, text.find("#END_OF_TEXT", description) - description);
            EXPECT_NE(head.find("W\316\\y\316r = "), std::string::npos) << head;
            EXPECT_NE(head.find("W\316\\z\316r = "), std::string::npos) << head;
            EXPECT_NE(head.find("Lage in der Wand: " + position), std::string::npos) << head;
            EXPECT_NE(head.find(std::string(p.upright ? "M\316\\z,d" : "M\316\\y,d") + "\316r biegt um die y-Achse des Profils"),
                      std::string::npos)
                << head;
            EXPECT_EQ(head.find("W\316\\ny"), std::string::npos) << head;
        }
        const std::string sigmaKey = p.upright
            ? "\314\316\\x,d\316r = |N|/A + |M\316\\z,d\316r|/W\316\\y\316r + |M\316\\y,d\316r|/W\316\\z\316r = "
            : "\314\316\\x,d\316r = |N|/A + |M\316\\y,d\316r|/W\316\\y\316r + |M\316\\z,d\316r|/W\316\\z\316r = ";
        int sigmaLines = 0;
        for (size_t at = text.find(sigmaKey); at != std::string::npos; at = text.find(sigmaKey, at + 1)) {
            double a = 0, b = 0, c = 0, sum = 0, lo = 0, hi = 0, Mz = 0;
            ASSERT_EQ(std::sscanf(text.c_str() + at + sigmaKey.size(), "%lf + %lf + %lf = %lf", &a, &b, &c, &sum), 4);
            EXPECT_NEAR(a + b + c, sum, 0.011);
            // the force line of the combination (the wall computes in its plane: N, V_y, M_z)
            const size_t forces = text.rfind("Schnittgr\224\341en:  N = ", at);
            ASSERT_NE(forces, std::string::npos);
            const size_t mz = text.find("M\316\\z,d\316r = ", forces);
            ASSERT_LT(mz, at) << lineAt(text, forces);
            ASSERT_EQ(std::sscanf(text.c_str() + mz, "M\316\\z,d\316r = %lf", &Mz), 1);
            const double bending = std::fabs(Mz) * 1.0e6 / (p.upright ? Wy : Wz);
            EXPECT_NEAR(p.upright ? b : c, bending, 0.006 + 0.001 * bending) << lineAt(text, forces) << "\n" << lineAt(text, at);
            // each stress once under one name: tau_d from its inputs, sigma_v,d from the stresses
            // of its point, U_sigma,v their quotient with f_y,d
            const std::string block = text.substr(at, text.find("U\316\\\314v\316r = ", at) - at);
            for (const char *gone : {"\314\316\\min,d", "\314\316\\max,d", "\326\316\\y,d", "\314/f"})
                EXPECT_EQ(block.find(gone), std::string::npos) << gone << "\n" << block;
            const size_t tau = text.find("\326\316\\d\316r = ", at);
            ASSERT_NE(tau, std::string::npos);
            double V = 0, S = 0, I = 0, t = 0, tauD = 0;
            ASSERT_EQ(std::sscanf(text.c_str() + text.find(") = ", tau) + 4,
                                  "%lf kN \236 %lf mm\316/3\316r/(%lf mm\316/4\316r \236 %lf mm) = %lf", &V, &S, &I, &t, &tauD),
                      5)
                << lineAt(text, tau);
            EXPECT_NEAR(tauD, V * 1000.0 * S / (I * t), 0.006 + 0.002 * tauD) << lineAt(text, tau);
            const size_t sv = text.find("\314\316\\v,d\316r = sqrt(", at);
            ASSERT_NE(sv, std::string::npos);
            ASSERT_EQ(std::sscanf(text.c_str() + text.find(") = sqrt(", sv) + 9, "%lf\375 + 3\236%lf\375) = %lf", &lo, &hi, &Mz), 3)
                << lineAt(text, sv);
            EXPECT_NEAR(Mz, std::sqrt(lo * lo + 3 * hi * hi), 0.011) << lineAt(text, sv);
            EXPECT_NE(lineAt(text, text.find("U\316\\\314v\316r = ", at)).find(" \210 \316bU \316b= "), std::string::npos);
            ++sigmaLines;
        }
        EXPECT_GE(sigmaLines, 2);
    }

    // The wall's fire table gives the charring depth of the residual section: 100 - 72 = 28 mm of
    // the y layers off the exposed face "+z" (the fire lines' d_y,fi).
    const std::vector<double> dyFire = valuesAfter(list, "d\316\\y,fi\316r = ");
    ASSERT_FALSE(dyFire.empty());
    EXPECT_NEAR(dyFire[0], 72.0, 0.05);

    // The system chapter's fire table gives that depth as d_ef of the exposed face "+z" (the
    // cover layer of 40 mm keeps 12 mm), not the 0 of the file's unused field.
    QProcess layout;
    layout.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(layout.waitForFinished(120000));
    const QStringList pageLines = QString::fromUtf8(layout.readAllStandardOutput()).split(QLatin1Char('\n'));
    const int fireSection = pageLines.indexOf(QRegularExpression(QStringLiteral("^\\s*Feuerwiderstandsdauer.*")));
    ASSERT_GE(fireSection, 0);
    const int topFace = pageLines.indexOf(QRegularExpression(QStringLiteral("^\\s*\\+z\\s.*")), fireSection);
    ASSERT_GE(topFace, 0);
    const QStringList cells = pageLines[topFace].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_NEAR(cells.last().toDouble(), 100.0 - dyFire[0], 0.05) << pageLines[topFace].toStdString();

    // The steel points' lines stay on the page and apart (the section values and strengths on
    // lines of their own).
    if (pdflayout::toolsPresent()) {
        const pdflayout::Faults f = pdflayout::faultsOf(pdf);
        ASSERT_TRUE(f.ok);
        EXPECT_TRUE(f.outside.isEmpty()) << f.outside.join('\n').toStdString();
        EXPECT_TRUE(f.over.isEmpty()) << f.over.join('\n').toStdString();
        // no heading, caption or diagram title alone at the foot of a page
        const QStringList alone = pdflayout::captionsAloneAtPageFoot(pdf);
        EXPECT_TRUE(alone.isEmpty()) << alone.join('\n').toStdString();
    }

    // The PDF's text holds only the characters of the print list.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-nopgbrk"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    ASSERT_GT(words.size(), 1000);
    QString foreign;
    for (QChar c : words)
        if (c != QLatin1Char('\n') && !printListCharacter(c) && !foreign.contains(c))
            foreign += c;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.toStdString();

    w.reset();
    dropExampleChecks();
}
