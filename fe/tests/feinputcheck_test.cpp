// The check of the analysis input geometry: one table of crafted files, each giving its message,
// the stored outline orientation, the arcs of curved lines, and the written golden files.
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "model/tests/widgetapp.h"
#include "testdata/support/tempdir.h"

#include <QAbstractButton>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Points 1 to 4 are the corners of a 1000 by 1000 square, and point 5 is its centre. No line of
// LINES uses point 5, so it can serve as a fixed point or as the end of a stray line.
const std::string POINTS = "POINTS 5\n1 0 0\n2 1000 0\n3 1000 1000\n4 0 1000\n5 500 500\n";
// Each row holds the line number, start point, end point and sag. The four lines run
// counter-clockwise round the square, and sag 0 keeps them straight.
const std::string LINES = "\nLINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n";
// The header row holds the area number, the count of boundary lines, the count of holes, a value
// that must be 0, and the counts of fixed lines and fixed points. The line numbers follow in that
// same order: boundary, holes, fixed lines, fixed points.
const std::string AREA = "\nAREAS 1\n 1 4 0 0 0 0\n1 2 3 4 \n";

// The message boxes need a QApplication; the fixture of the model tests makes one per suite.
class InputCheck : public WidgetTest {
protected:
    // Runs both checks on the text (the second also after a failed first) and returns the
    // messages shown; every box must be titled "Info" with one button.
    QStringList check(const std::string &text, int *first = nullptr, MEBA95_KOLP *kolp = nullptr)
    {
        QStringList messages;
        // Two actions are set up because each of the two checks below may show a box. The lambda
        // writes into the local list by reference, so no action may outlive this call.
        for (int i = 0; i < 2; ++i)
            kvt::scriptAction([&](QWidget *box) {
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
                EXPECT_EQ(box->findChildren<QAbstractButton *>().size(), 1);
                messages << kvt::messageText(box);
                return 1;
            });
        TempDir dir("fe-inp");
        FILE *f = std::fopen(dir.write("w.inp", text).c_str(), "rb");
        MEBA95_KOLP own;
        // A caller that passes its own object can look at the stored geometry afterwards;
        // otherwise a fresh one is used, so no lines are left over from an earlier text.
        MEBA95_KOLP &k = kolp ? *kolp : own;
        const int r = k.readInputGeometry(f);
        if (first)
            *first = r;
        const int r2 = k.checkInputLines();
        std::fclose(f);
        // Result and messages must agree: both checks return non-zero exactly when no box
        // appeared. A silent failure breaks this, and so does a box shown by a check that reports
        // success.
        EXPECT_EQ(r != 0 && r2 != 0, messages.isEmpty());
        // Actions that no box used up are dropped here, before the list they refer to goes out of
        // scope and before the next call adds its own.
        KVTScriptClear();
        return messages;
    }
};

// Twice the signed area of an outline's reached points.
double twiceArea(const FeAreaOutline &o)
{
    QVector<double> xs, ys;
    for (int i = 0; i < o.lines.size(); ++i) {
        const FeInputLine *l = o.lines[i];
        // A reversed line is walked from its end to its start, so the point it reaches is its
        // start.
        const FeInputPoint *p = o.reversed[i] ? l->start : l->end;
        xs << p->x;
        ys << p->y;
    }
    double t = 0.0;
    for (int i = 0; i < xs.size(); ++i) {
        const int p = i == 0 ? xs.size() - 1 : i - 1;
        // Each term is the cross product of the previous point and this one, and the first point
        // pairs with the last to close the ring. Counter-clockwise gives a positive sum: the 1000
        // square yields 0 + 1e6 + 1e6 + 0 = 2e6.
        t += xs[p] * ys[i] - ys[p] * xs[i];
    }
    return t;
}

}  // namespace

TEST_F(InputCheck, EachFaultGivesItsMessage)
{
    const QString area = QStringLiteral("Kapitel AREAS, Fl\u00e4che 1: ");
    // The messages are listed in the order the boxes appear; an empty list means that both checks
    // must pass.
    struct Case {
        std::string text;
        QStringList messages;
    };
    const Case cases[] = {
        {POINTS + LINES + AREA, {}},
        {LINES + AREA, {"Kapitel POINTS fehlt."}},
        {"POINTS 0\n" + LINES + AREA, {"Die Anzahl der Punkte ist kleiner oder gleich Null."}},
        {"POINTS 2\n1 0 0\n2 1\n" + LINES + AREA, {"Formatfehler in Kapitel POINTS."}},
        {POINTS + AREA, {"Kapitel LINES fehlt."}},
        {POINTS + "LINES 0\n" + AREA, {"Die Anzahl der Linien ist kleiner oder gleich Null."}},
        {POINTS + "LINES 1\n1 1 2\n" + AREA, {"Formatfehler in Kapitel LINES."}},
        {POINTS + "LINES 3\n1 1 2 0\n2 2 3 0\n3 3 3 0\n" + AREA,
         {"Linie 3: Anfangspunkt = Endpunkt."}},
        {POINTS + "LINES 1\n1 9 2 0\n" + AREA, {"Der Anfangspunkt 9 von Linie 1 ist unbekannt."}},
        {POINTS + "LINES 1\n1 1 8 0\n" + AREA, {"Der Endpunkt 8 von Linie 1 ist unbekannt."}},
        {POINTS + LINES, {"Kapitel AREAS fehlt."}},
        {POINTS + LINES + "AREAS 0\n",
         {QStringLiteral("Die Anzahl der Fl\u00e4chen ist kleiner oder gleich Null.")}},
        {POINTS + LINES + "AREAS 1\n 1 4 0\n",
         {QStringLiteral("Formatfehler in Kapitel AREAS. (Kopfzeile der 1.ten Fl\u00e4che)")}},
        {POINTS + LINES + "AREAS 1\n 1 1 0 0 0 0\n1\n",
         {area + "Die Umfahrungsgeometrie muss aus mindestens 2 Linien bestehen"}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 1 0 0\n1 2 3 4\n",
         {area + "Der vierte Parameter der Kopfzeile muss stets 0 sein"}},
        {POINTS + LINES + "AREAS 1\n 1 4 -1 0 0 0\n1 2 3 4\n",
         {area + QStringLiteral("Die Anzahl der Aussparungen muss stets gr\u00f6\u00dfer oder "
                                "gleich 0 sein")}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 -1 0\n1 2 3 4\n",
         {area + QStringLiteral("Die Anzahl der Fixlinien muss stets gr\u00f6\u00dfer oder "
                                "gleich 0 sein")}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 0 -2\n1 2 3 4\n",
         {area + QStringLiteral("Die Anzahl der Fixpunkte muss stets gr\u00f6\u00dfer oder "
                                "gleich 0 sein")}},
        {POINTS + LINES + "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n x\n",
         {QStringLiteral("Formatfehler in Kapitel AREAS, Fl\u00e4che 1. Anzahl er Linien der "
                         "1.ten Aussparung")}},
        {POINTS + LINES + "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 1 3\n",
         {QStringLiteral("Kapitel AREAS, Fl\u00e4che 1, Aussparung 1: Die Umfahrungsgeometrie "
                         "muss aus mindestens 2 Linien bestehen")}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 0 0\n1 2 3 9\n",
         {"Kapitel AREAS, Position 1: Linie 9 ist nicht definiert"}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 0 0\n1 2 3\n",
         {"Kapitel AREAS, Position 1: Fehler bei der Umrandungsbeschreibung"}},
        // A triangle of three lines with a fourth line that does not belong to it.
        {POINTS + "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n5 3 1 0\n6 4 5 0\n" +
             "AREAS 1\n 1 4 0 0 0 0\n1 2 5 6\n",
         {"Kapitel AREAS, Position 1: Zu viele Linien"}},
        {POINTS + LINES + "AREAS 1\n 1 3 0 0 0 0\n1 2 3\n",
         {"Kapitel AREAS, Position 1: Der Polygonzug ist bei Punkt 4 nicht geschlossen"}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 1 0\n1 2 3 4 7\n",
         {area + "FixLinie 7 ist nicht definiert"}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 1 1\n1 2 3 4 2 6\n",
         {area + "FixPunkt 6 ist nicht definiert"}},
        {POINTS + LINES + "AREAS 1\n 1 4 0 0 1 1\n1 2 3 4 2 5\n", {}},
        {POINTS + "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n2 1 3 0\n" + AREA,
         {"doppelte Liniennummer 2 entdeckt"}},
        {POINTS + "LINES 6\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 1 3 0.1\n6 3 1 -0.1\n" + AREA,
         {"die Linien 5 und 6 sind identisch"}},
        {POINTS + "LINES 6\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 1 3 0.1\n6 3 1 0.1\n" + AREA,
         {}},
        // A failed read still lets the line check speak about the lines read so far.
        {POINTS + "LINES 3\n1 1 2 0\n1 2 3 0\n3 3 3 0\n" + AREA,
         {"Linie 3: Anfangspunkt = Endpunkt.", "doppelte Liniennummer 1 entdeckt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The whole list is compared, so a missing, extra or misplaced message fails the row.
        EXPECT_EQ(check(c.text), c.messages);
    }
}

TEST_F(InputCheck, SmallestArea)
{
    // 0.1 x 0.04 = 0.004 is refused, 0.1 x 0.06 = 0.006 passes, in file units squared; the
    // message names the unit of the file's coordinates (mm in N and mm, m in kN and m).
    const int saved = meba95_data.unitsKNm;
    for (int kNm : {0, 1}) {
        // The unit setting is shared program data, so it is put back after the loops. The checks
        // inside are EXPECTs, which do not leave the test early and skip that step.
        meba95_data.unitsKNm = kNm;
        for (double h : {0.04, 0.06}) {
            SCOPED_TRACE(std::to_string(kNm) + " " + std::to_string(h));
            char points[200];
            std::snprintf(points, sizeof points, "POINTS 4\n1 0 0\n2 0.1 0\n3 0.1 %g\n4 0 %g\n",
                          h, h);
            const QStringList m = check(std::string(points) + LINES + AREA);
            // 0.05 only separates the two heights; on the width of 0.1 it corresponds to the limit
            // of 0.005.
            if (h < 0.05)
                EXPECT_EQ(m, QStringList{QStringLiteral("Kapitel AREAS, Position 1: Eine "
                                                        "Fl\u00e4che ist kleiner als 0.005 ") +
                                         (kNm ? QStringLiteral("m\u00b2")
                                              : QStringLiteral("mm\u00b2"))});
            else
                EXPECT_TRUE(m.isEmpty());
        }
    }
    meba95_data.unitsKNm = saved;
}

TEST_F(InputCheck, BoundariesCounterClockwiseHolesClockwise)
{
    // The boundary lines run clockwise and are listed out of order; the hole (a diamond about
    // point 5) is given counter-clockwise.
    const std::string text =
        "POINTS 8\n1 0 0\n2 1000 0\n3 1000 1000\n4 0 1000\n5 500 300\n6 700 500\n7 500 700\n"
        "8 300 500\n"
        "LINES 8\n1 1 4 0\n2 4 3 0\n3 3 2 0\n4 2 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
        "AREAS 1\n 1 4 1 0 0 0\n3 1 4 2\n 4 5 6 7 8\n";
    MEBA95_KOLP k;
    int first = 0;
    EXPECT_TRUE(check(text, &first, &k).isEmpty());
    // The size and pointer checks that follow also stop the test before anything absent is read.
    ASSERT_EQ(first, 1);
    ASSERT_EQ(k.inputAreas.size(), 1);
    const FeInputArea &a = k.inputAreas[0];
    ASSERT_TRUE(a.outline && a.holes.size() == 1 && a.holes[0]);
    // The positive sign shows that the clockwise input was turned round when stored; the amount is
    // twice 1000 * 1000.
    EXPECT_DOUBLE_EQ(twiceArea(*a.outline), 2.0e6);
    // Both diagonals of the diamond are 400 long, so its area is 400 * 400 / 2 = 80000. The minus
    // sign shows the clockwise direction.
    EXPECT_DOUBLE_EQ(twiceArea(*a.holes[0]), -2.0 * 80000.0);
    // Each stored line joins the one before it.
    const FeAreaOutline &o = *a.outline;
    for (int i = 0; i < 4; ++i) {
        const FeInputLine *l = o.lines[i], *n = o.lines[(i + 1) % 4];
        const FeInputPoint *reached = o.reversed[i] ? l->start : l->end;
        // The next line is left at its end if it is reversed. Comparing pointers demands the same
        // point object, not just equal coordinates, and the modulo also joins the last line to the
        // first.
        const FeInputPoint *left = o.reversed[(i + 1) % 4] ? n->end : n->start;
        EXPECT_EQ(reached, left) << i;
    }
}

TEST(LineArc, HalfCircleShallowArcAndNullChord)
{
    FeInputPoint a{1, 0.0, 0.0}, b{2, 1000.0, 0.0};
    FeInputLine line;
    line.start = &a;
    line.end = &b;
    // The sag is a fraction of the chord: 0.5 * 1000 gives a height of 500, which equals half the
    // chord and so makes a half circle.
    line.sag = 0.5;
    buildLineArc(line);
    ASSERT_NE(line.arc, nullptr);
    const FeLineArc &h = *line.arc;
    ASSERT_EQ(h.pointCount, 39);
    EXPECT_NEAR(h.centreX, 500.0, 1e-9);
    EXPECT_NEAR(h.centreY, 0.0, 1e-9);
    // A positive sag bulges to the left of the chord (here y > 0), steps of pi / 38.
    for (int i = 0; i < 39; ++i) {
        // The angle falls from pi to 0: i = 0 gives (0, 0), i = 19 the crown (500, 500) and i = 38
        // the end (1000, 0).
        const double t = M_PI - i * M_PI / 38.0;
        EXPECT_NEAR(h.xs[i], 500.0 + 500.0 * std::cos(t), 1e-6) << i;
        EXPECT_NEAR(h.ys[i], 500.0 * std::sin(t), 1e-6) << i;
    }
    // No tolerance here: the arc must finish exactly at the x of the end point.
    EXPECT_EQ(h.xs.last(), 1000.0);

    line.sag = 0.1;  // radius 1300, centre 1200 below the chord: 2 atan(500/1200) = 45.24 deg
    // The height is now 100, so the radius is (500² + 100²) / (2 * 100) = 1300. The results are
    // read through line.arc again, not through h, which refers to the arc of the first call.
    buildLineArc(line);
    ASSERT_EQ(line.arc->pointCount, 12);
    EXPECT_NEAR(line.arc->centreY, -1200.0, 1e-9);
    // Angles count from the vertical through the centre. The arc starts at 22.62 degrees, and one
    // of its 11 steps of 4.11 degrees leads to 18.51, so y is about 32.8.
    EXPECT_NEAR(line.arc->ys[1], -1200.0 + 1300.0 * std::cos(std::atan(500.0 / 1200.0) -
                                                          2.0 * std::atan(500.0 / 1200.0) / 11.0),
                1e-6);
    EXPECT_GT(line.arc->ys[5], 0.0);

    line.end = &a;  // chord 0
    buildLineArc(line);
    ASSERT_EQ(line.arc->pointCount, 3);
    // A division by the zero chord length would show up here, since NaN does not compare equal to
    // 0.
    EXPECT_EQ(line.arc->xs, (QVector<double>{0.0, 0.0, 0.0}));
    delete line.arc;
}

TEST_F(InputCheck, WrittenGoldenFilesPass)
{
    const QDir dir(QString(KOLPS_SOURCE_DIR) + "/testdata/fe");
    const QStringList files = dir.entryList({"*.inp"});
    // Without this, a wrong path or an empty folder would let the test pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        MEBA95_KOLP k;
        int first = 0;
        EXPECT_TRUE(check(file.readAll().toStdString(), &first, &k).isEmpty());
        EXPECT_EQ(first, 1);
        // At least one area must have been stored, so a file that merely raises no message is not
        // enough.
        EXPECT_FALSE(k.inputAreas.isEmpty());
    }
}
