// Automatic menu accelerators: costs, the assignment of whole lists (the worked cases with their
// exact texts), existing markers, menus, and the Munkres solver against a brute-force minimum.
#include "editor/accelerators.h"
#include "editor/munkres.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <numeric>
#include <random>
#include <set>

namespace {

const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

QSet<QChar> alphabetSet()
{
    QSet<QChar> set;
    for (QChar c : kAlphabet)
        set.insert(c);
    return set;
}

AcceleratorCandidate candidate(const QString &text, int columns)
{
    AcceleratorCandidate c;
    c.text = text;
    c.upperText = text.toUpper();
    for (QChar ch : c.upperText)
        if (alphabetSet().contains(ch))
            c.letters.insert(ch);
    c.computeCosts(columns);
    return c;
}

// The letter a marked text carries.
QChar markedLetter(const QString &text)
{
    const int p = text.indexOf('&');
    return p >= 0 && p + 1 < text.size() ? text.at(p + 1).toUpper() : QChar();
}

// The sum of the costs of the letters the texts received, each costed in the list of texts.
double totalCost(const QStringList &texts, const QStringList &result)
{
    QSet<QChar> all;
    QList<AcceleratorCandidate> candidates;
    for (const QString &t : texts)
        all.unite(candidate(t, 1).letters);
    double total = 0.0;
    for (int i = 0; i < texts.size(); ++i) {
        const AcceleratorCandidate c = candidate(texts[i], all.size());
        total += c.costs.value(markedLetter(result[i]));
    }
    return total;
}

} // namespace

TEST(AcceleratorCandidate, CostClassesAndPositions)
{
    // "Zoom In" in the list of the three zoom texts: 11 columns, 5 letters.
    const AcceleratorCandidate in = candidate("Zoom In", 11);
    const double w = 5.0 / 11.0;
    EXPECT_DOUBLE_EQ(in.costs.value('Z'), w);                 // first character
    EXPECT_DOUBLE_EQ(in.costs.value('I'), 10.0 * w + 4);      // capitalised word at 4
    EXPECT_DOUBLE_EQ(in.costs.value('O'), 1000.0 * w + 1);    // inside a word
    EXPECT_DOUBLE_EQ(in.costs.value('N'), 1000.0 * w + 6);
    EXPECT_FALSE(in.costs.contains('A'));

    // A word beginning with a lower-case letter; a digit begins a word exactly.
    const AcceleratorCandidate lower = candidate("Ansicht laden 2", 12);
    EXPECT_EQ(lower.letters.size(), 11);
    EXPECT_DOUBLE_EQ(lower.costs.value('L'), 100.0 * (11.0 / 12.0) + 7);
    EXPECT_DOUBLE_EQ(lower.costs.value('2'), 10.0 * (11.0 / 12.0) + 13);

    // The sharp s becomes two capitals in the upper-case text; positions count in it.
    const AcceleratorCandidate sharp = candidate(QString::fromUtf8("Maße"), 8);
    EXPECT_EQ(sharp.upperText, "MASSE");
    EXPECT_DOUBLE_EQ(sharp.costs.value('E'), 1000.0 * 0.5 + 4);
}

TEST(AcceleratorTexts, WorkedLists)
{
    struct Case {
        QStringList texts;
        QStringList expected;
    };
    const Case cases[] = {
        {{"Zoom In", "Zoom Out", "Zoom Einpassen"}, {"Zoom &In", "Zoom &Out", "&Zoom Einpassen"}},
        {{"Ansicht speichern", "Ansicht laden"}, {"&Ansicht speichern", "Ansicht &laden"}},
        {{"Ansicht laden", "Ansicht speichern"}, {"&Ansicht laden", "Ansicht &speichern"}},
        {{"Datei", "Drucken", "Druckvorschau", "Druckeinstellungen", "Ende"},
         {"D&atei", "D&rucken", "Dr&uckvorschau", "&Druckeinstellungen", "&Ende"}},
        {{"?", "X"}, {"?", "&X"}},
        {{"X", "?", "Y"}, {"&X", "?", "&Y"}},
        {{"offen", "Ort"}, {"&offen", "O&rt"}},
        {{"FEF", "BB", "B"}, {"F&EF", "&BB", "B"}},
        {{"A", "A", "A"}, {"&A", "A", "A"}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceleratorTexts(c.texts, kAlphabet), c.expected) << c.texts.join('|').toStdString();
}

TEST(AcceleratorTexts, ZoomListIsTheCheapestAssignment)
{
    const QStringList texts = {"Zoom In", "Zoom Out", "Zoom Einpassen"};
    const QStringList result = acceleratorTexts(texts, kAlphabet);
    // Z for the third text, I and O for the others: 5/11 ... see the cost classes.
    const double w5 = 5.0 / 11.0, w9 = 9.0 / 11.0;
    const double chosen = (10 * w5 + 4) + (10 * w5 + 4) + w9;
    const double zoe = w5 + (10 * w5 + 4) + (10 * w9 + 4);
    EXPECT_NEAR(chosen, 17.91, 0.005);
    EXPECT_NEAR(zoe, 21.18, 0.005);
    EXPECT_DOUBLE_EQ(totalCost(texts, result), chosen);
}

TEST(AcceleratorTexts, ExistingMarkers)
{
    struct Case {
        QStringList texts;
        QStringList expected;
    };
    const Case cases[] = {
        // A marked text keeps its marker and its letter is given to no other text.
        {{"&Datei", "Drucken"}, {"&Datei", "D&rucken"}},
        {{"Da&tei", "Tabelle"}, {"Da&tei", "T&abelle"}},
        // Two markers of one letter both stay.
        {{"&Datei", "&Drucken"}, {"&Datei", "&Drucken"}},
        // A trailing "&" or only doubled ones count as no marker.
        {{"Ende&", "Neu"}, {"&Ende&", "&Neu"}},
        {{"Tom && Jerry", "Text"}, {"Tom && &Jerry", "&Text"}},
        {{"&&Kopie"}, {"&&&Kopie"}},
        // A marker after "&&" is a marker.
        {{"A&&&B", "Bild"}, {"A&&&B", "B&ild"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceleratorTexts(c.texts, kAlphabet), c.expected) << c.texts.join('|').toStdString();
}

TEST(AcceleratorTexts, MoreTextsThanLettersKeepTheirOrder)
{
    const QStringList texts = {"AB", "BA", "?", "AAB", "B", "ABBA"};
    const QStringList result = acceleratorTexts(texts, kAlphabet);
    ASSERT_EQ(result.size(), texts.size());
    QSet<QChar> used;
    int marked = 0;
    for (int i = 0; i < texts.size(); ++i) {
        if (result[i] == texts[i])
            continue;
        ++marked;
        QString stripped = result[i];
        stripped.remove(stripped.indexOf('&'), 1);
        EXPECT_EQ(stripped, texts[i]);
        EXPECT_FALSE(used.contains(markedLetter(result[i])));
        used.insert(markedLetter(result[i]));
    }
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(result[2], "?");
    // A smaller alphabet: the digits only.
    EXPECT_EQ(acceleratorTexts({"Seite 1", "Seite 2", "Ende"}, "0123456789"),
              QStringList({"Seite &1", "Seite &2", "Ende"}));
}

TEST(AssignAccelerators, NoLettersAvailable)
{
    EXPECT_EQ(assignAccelerators({"Datei", "Ende"}, {}), QStringList({"Datei", "Ende"}));
    EXPECT_EQ(assignAccelerators({"", "-"}, alphabetSet()), QStringList({"", "-"}));
}

TEST(Munkres, ForbiddenCellsFollowTheArithmetic)
{
    // The F E F / B B / B list: E for the first text although F would cost less.
    const double w = 2.0 / 3.0, v = 1.0 / 3.0;
    const std::vector<std::vector<double>> costs = {
        {DBL_MAX, 1000 * w + 1, w}, {v, DBL_MAX, DBL_MAX}, {v, DBL_MAX, DBL_MAX}};
    Munkres munkres;
    const auto pairs = munkres.solve(costs);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 0}, {2, 2}};
    EXPECT_EQ(pairs, expected);
}

TEST(Munkres, RectangularAndEmptyMatrices)
{
    Munkres munkres;
    EXPECT_TRUE(munkres.solve({}).empty());
    // More columns than rows, and more rows than columns: only pairs inside the matrix.
    const auto wide = munkres.solve({{4, 1, 3}, {2, 6, 5}});
    EXPECT_EQ(wide, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    const auto tall = munkres.solve({{4, 1}, {2, 0}, {3, 5}});
    EXPECT_EQ(tall, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    // A short row is lengthened with cells that count as zero, and they may be chosen.
    const auto ragged = munkres.solve({{7}, {1, 2}});
    EXPECT_EQ(ragged, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
}

TEST(Munkres, TotalEqualsTheBruteForceMinimum)
{
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> cost(0.0, 100.0);
    std::uniform_int_distribution<int> side(1, 6);
    for (int trial = 0; trial < 400; ++trial) {
        const int rows = side(random), columns = side(random);
        std::vector<std::vector<double>> m(rows, std::vector<double>(columns));
        for (auto &row : m)
            for (double &c : row)
                c = trial % 3 == 0 ? double(int(cost(random) / 10)) : cost(random);  // ties too

        // Brute force over every injective assignment of the smaller side.
        const int k = std::min(rows, columns);
        std::vector<int> perm(std::max(rows, columns));
        std::iota(perm.begin(), perm.end(), 0);
        double best = DBL_MAX;
        do {
            double sum = 0.0;
            for (int i = 0; i < k; ++i)
                sum += rows <= columns ? m[i][perm[i]] : m[perm[i]][i];
            best = std::min(best, sum);
        } while (std::next_permutation(perm.begin(), perm.end()));

        Munkres munkres;
        const auto pairs = munkres.solve(m);
        ASSERT_EQ(int(pairs.size()), k) << trial;
        double total = 0.0;
        std::set<int> usedRows, usedColumns;
        for (const auto &p : pairs) {
            total += m[p.first][p.second];
            usedRows.insert(p.first);
            usedColumns.insert(p.second);
        }
        EXPECT_EQ(int(usedRows.size()), k);
        EXPECT_EQ(int(usedColumns.size()), k);
        EXPECT_NEAR(total, best, 1e-9) << trial << " " << rows << "x" << columns;
        for (size_t i = 1; i < pairs.size(); ++i)
            EXPECT_LT(pairs[i - 1].first, pairs[i].first);
    }
}

TEST(Munkres, ForbiddenCellsNeverStopTheRun)
{
    // Matrices full of forbidden cells (whose sums grow infinite) still end with a valid
    // assignment: every row and column at most once.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 6), pick(0, 3);
    for (int trial = 0; trial < 2000; ++trial) {
        const int rows = side(random), columns = side(random);
        std::vector<std::vector<double>> m(rows, std::vector<double>(columns));
        for (auto &row : m)
            for (double &c : row)
                c = pick(random) == 0 ? double(pick(random)) + 0.5 : DBL_MAX;
        Munkres munkres;
        const auto pairs = munkres.solve(m);
        std::set<int> usedRows, usedColumns;
        for (const auto &p : pairs) {
            EXPECT_TRUE(usedRows.insert(p.first).second);
            EXPECT_TRUE(usedColumns.insert(p.second).second);
            EXPECT_LT(p.first, rows);
            EXPECT_LT(p.second, columns);
        }
    }
}

TEST(SetAccelerators, MenuBarAndMenus)
{
    QMenuBar bar;
    QMenu *file = bar.addMenu("Datei");
    QMenu *view = bar.addMenu("Ansicht");
    QMenu *help = bar.addMenu("Hilfe");
    file->addAction("Neu");
    file->addAction("Speichern");
    file->addSeparator();
    QAction *empty = file->addAction(QString());
    QMenu *recent = file->addMenu("Letzte Dateien");
    QAction *one = recent->addAction("Projekt A");
    QAction *two = recent->addAction("Vorlage B");
    file->addAction("Ende");
    view->addAction("Zoom In");
    view->addAction("Zoom Out");
    view->addAction("Zoom Einpassen");
    QAction *hidden = help->addAction("Info");
    hidden->setVisible(false);
    help->addAction("&Index");

    // The order in which texts change: a submenu is finished before its parent's list.
    QStringList order;
    for (QAction *a : {recent->menuAction(), one, two, file->actions().first()})
        QObject::connect(a, &QAction::changed, [&order, a]() { order << a->text(); });

    setAccelerators(&bar);

    QStringList barTexts;
    for (QAction *a : bar.actions())
        barTexts << a->text();
    EXPECT_EQ(barTexts, QStringList({"&Datei", "&Ansicht", "&Hilfe"}));
    QStringList fileTexts;
    for (QAction *a : file->actions())
        fileTexts << a->text();
    EXPECT_EQ(fileTexts, QStringList({"&Neu", "&Speichern", "", "", "&Letzte Dateien", "&Ende"}));
    EXPECT_TRUE(file->actions().at(2)->isSeparator());
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_EQ(one->text(), "&Projekt A");
    EXPECT_EQ(two->text(), "&Vorlage B");
    QStringList viewTexts;
    for (QAction *a : view->actions())
        viewTexts << a->text();
    EXPECT_EQ(viewTexts, QStringList({"Zoom &In", "Zoom &Out", "&Zoom Einpassen"}));
    // Hidden actions take part; the existing marker's letter I is not given again.
    EXPECT_EQ(hidden->text(), "I&nfo");
    EXPECT_EQ(help->actions().at(1)->text(), "&Index");

    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(0, 2), QStringList({"&Projekt A", "&Vorlage B"}));
    EXPECT_EQ(order.indexOf("&Letzte Dateien") > 1, true);

    // A second run finds everything marked and changes nothing.
    order.clear();
    setAccelerators(&bar);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(view->actions().at(0)->text(), "Zoom &In");
}
