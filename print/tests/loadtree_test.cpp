// The load listing: the tree's actions, groups and load cases, the tables of each kind of load
// per load case, the corner tables of polygonal partial loads and the load plots.
#include "print/tests/printfixture.h"

#include "kvtlib/kvtmem.h"
#include "model/kolptreeitem.h"
#include "orvoextr/einwirkung/lastfall.h"

#include <QFile>
#include <QStandardItemModel>

namespace {

// Builds small load trees in an item model, prints them through the project's load listing and
// checks the text that comes out. The helpers create a record, append it to the project's list and
// hang a node with a pointer to it under a load case, so tree and lists agree. Tests then change
// the records in place, switch calculation mode, units or plot flags, and print again from the
// same tree. The project only borrows the model, which the fixture holds; on the way down the
// pointer is cleared first, then the model goes, and the base fixture comes last.
class LoadTree : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        model.reset(new QStandardItemModel);
        meba95_data.printModel = model.get();
        calc_mode = CALC_SCHEIBE;
    }
    void TearDown() override
    {
        // The nodes own their records and take them out of the project's lists.
        meba95_data.printModel = nullptr;
        model.reset();
        PrintFixture::TearDown();
    }
    // A null parent puts the node at the top level. The row belongs to the model from then on, so
    // callers must not delete the returned pointer.
    KOLP_TreeItem *node(QStandardItem *parent, const QString &text, int type)
    {
        auto *n = new KOLP_TreeItem(text, type);
        (parent ? parent : model->invisibleRootItem())->appendRow(n);
        return n;
    }
    KOLP_TreeItem *loadCase(QStandardItem *parent, const QString &name)
    {
        return node(parent, name, LastfallType);
    }
    // Ties a record to the tree and to the project. The node takes its text from the record's
    // name, so the name must be filled in before this call. The list is passed by reference
    // because the record has to land in the project's own list, which the matching node's removal
    // later relies on.
    template <typename T>
    T *load(QStandardItem *parent, T *record, int type, QVector<T *> &list)
    {
        KOLP_TreeItem *n = node(parent, record->name, type);
        n->setData(pointerVariant(record), RecordRole);
        list.append(record);
        return record;
    }
    KOLP_AREALOAD *area(QStandardItem *parent, const char *name)
    {
        // The number is the list's size plus one, taken before load() appends the record: the
        // first load gets 1, the second 2.
        auto *a = new KOLP_AREALOAD(meba95_data.areaLoads.size() + 1, 0);
        std::snprintf(a->name, sizeof a->name, "%s", name);
        return load(parent, a, AreaLoadItemType, meba95_data.areaLoads);
    }
    KOLP_PARTLOAD *part(QStandardItem *parent, const char *name, int shape)
    {
        // The position (100, 200) matters to the polygon test, which expects it to be added to
        // each corner.
        auto *p = new KOLP_PARTLOAD(100, 200, 800, 600, 0, 0, meba95_data.partLoads.size() + 1);
        std::snprintf(p->name, sizeof p->name, "%s", name);
        p->shape = shape;
        return load(parent, p, PartLoadItemType, meba95_data.partLoads);
    }
    KOLP_LINELOAD *line(QStandardItem *parent, const char *name)
    {
        auto *l = new KOLP_LINELOAD(-2500, 1400, 2500, 1400, meba95_data.lineLoads.size() + 1, 0, nullptr);
        std::snprintf(l->name, sizeof l->name, "%s", name);
        return load(parent, l, LineLoadItemType, meba95_data.lineLoads);
    }
    KOLP_SINGLELOAD *single(QStandardItem *parent, const char *name)
    {
        auto *s = new KOLP_SINGLELOAD(0, 0, meba95_data.singleLoads.size() + 1);
        std::snprintf(s->name, sizeof s->name, "%s", name);
        return load(parent, s, SingleLoadItemType, meba95_data.singleLoads);
    }
    static std::string print()
    {
        return bytesOf([](FILE *fp) { meba95_data.printLoadTree(fp); });
    }
    std::unique_ptr<QStandardItemModel> model;
};

// How many of the column titles appear in b.
size_t titles(const std::string &b, std::initializer_list<const char *> list)
{
    // Counts titles, not places: one that appears several times still adds 1, so a full result
    // equals the length of the list.
    size_t n = 0;
    for (const char *t : list)
        n += b.find(t) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace

TEST_F(LoadTree, TreeShapeNamesAndOwnTablesPerLoadCase)
{
    EXPECT_EQ(print(), "");  // an empty tree
    KOLP_TreeItem *action = node(nullptr, QString::fromUtf8("St\u00e4ndig"), EinwirkungsType);
    KOLP_TreeItem *group = node(action, "Gruppe 1", GruppenordnerType);
    // On a group node this role holds a plain number instead of a record pointer: 1 is listed as
    // additive, 2 as alternative.
    group->setData(1, RecordRole);
    KOLP_TreeItem *lf1 = loadCase(group, "LF 1");
    KOLP_TreeItem *lf2 = loadCase(group, "LF 2");
    line(lf1, "Dach");
    line(lf2, "Schnee");
    KOLP_TreeItem *alt = node(action, "Gruppe 2", GruppenordnerType);
    alt->setData(2, RecordRole);
    loadCase(alt, "LF leer");
    const std::string b = print();
    // Checks the sequence as well as the presence: each load must follow the name of its own load
    // case, and the second group comes after everything in the first.
    EXPECT_NE(inOrder(b, {"\316bSt\204ndig", "\316bGruppe 1", "additive Gruppe", "\316bLF 1", "Dach",
                          "\316bLF 2", "Schnee", "\316bGruppe 2", "alternative Gruppe", "\316bLF leer"}),
              std::string::npos)
        << b;
    // One table per load case, never merged: two line-load tables.
    EXPECT_EQ(countOf(b, "Linienlast"), 2u);
    // The empty load case is the last node of the tree, so the text from its name to the end is
    // all that was printed for it.
    const std::string empty = b.substr(b.find("\316bLF leer"));
    EXPECT_EQ(empty.find("Linienlast"), std::string::npos);

    // Without a model the listing prints nothing, just as with an empty one.
    meba95_data.printModel = nullptr;
    EXPECT_EQ(print(), "");
    meba95_data.printModel = model.get();
    // Both kinds of plot are switched on, so the missing list file is the only thing that can keep
    // the plot-view file from being written.
    meba95_data.druckEinData.singleLoadPlotFlags = 0x01;
    meba95_data.druckEinData.totalLoadPlotFlags = 0x01;
    // An earlier print may have left this file behind; once it is removed, finding it would mean
    // that the next call wrote it.
    QFile::remove(QString::fromStdString(spf()));
    meba95_data.printLoadTree(nullptr);  // no list file: nothing, no plot-view file
    EXPECT_FALSE(QFile::exists(QString::fromStdString(spf())));
}

// The user's comment on an action or load case (its model record's note) follows its name in a
// comment block; a record without one, and a node without a record, print only the name.
TEST_F(LoadTree, CommentsOfActionsAndLoadCasesFollowTheirNames)
{
    // These model records are made apart from the load records and hang on the nodes under their
    // own role, so the test frees the group itself at the end.
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    Einwirkung *g = New_Einwirkung(group, 0, 1, 1, 1, 1, "St\204ndig", 0, nullptr);
    Lastfall *lf1 = New_Lastfall(g, 1, 1, 1, "LF 1", 0, nullptr, nullptr);
    Lastfall *lf2 = New_Lastfall(g, 1, 2, 2, "LF 2", 0, nullptr, nullptr);
    // The text has an empty line in the middle, which must come out as a line of its own holding
    // one blank.
    Set_KVTExportHead_Text(KVTStrdup(__FILE__, __LINE__, "null", "nach Herstellerangabe\n\nZeile 3"), &g->head);
    Set_KVTExportHead_Text(KVTStrdup(__FILE__, __LINE__, "null", "Schnee \204hnlich"), &lf1->head);
    KOLP_TreeItem *action = node(nullptr, QString::fromUtf8("St\u00e4ndig"), EinwirkungsType);
    action->setData(pointerVariant(g), ModelRecordRole);
    KOLP_TreeItem *n1 = loadCase(action, "LF 1");
    n1->setData(pointerVariant(lf1), ModelRecordRole);
    // This load case has a record without a note, while LF 3 below has no record at all; both must
    // print the bare name.
    loadCase(action, "LF 2")->setData(pointerVariant(lf2), ModelRecordRole);
    loadCase(action, "LF 3");
    const std::string b = print();
    EXPECT_NE(inOrder(b, {"\316bSt\204ndig", "UserCommentLogo.ocm", " nach Herstellerangabe\n", " \n",
                          "Zeile 3\n", "\316bLF 1", "UserCommentLogo.ocm", "Schnee \204hnlich\n",
                          "\316bLF 2", "\316bLF 3"}),
              std::string::npos)
        << b;
    // One logo for the action and one for LF 1. A third would mean that a comment block was opened
    // without a text.
    EXPECT_EQ(countOf(b, "UserCommentLogo.ocm"), 2u);
    // Freed only after the last print, since the nodes point to records made within this group.
    Free_EinwirkungsGruppe(group);
}

TEST_F(LoadTree, AreaLoadColumnsByMode)
{
    KOLP_TreeItem *lf = loadCase(nullptr, "LF 1");
    KOLP_AREALOAD *a = area(lf, "Eigengewicht");
    // The values 5.5 and 1.25 differ, so the printed number tells which of the two reached the
    // table.
    a->gamma = 5.5;
    a->weightDirection = 0;  // y
    a->qz = 1.25;
    calc_mode = CALC_PLATTE;
    std::string b = print();
    EXPECT_FALSE(has(b, "q\316\\x\316r"));
    EXPECT_TRUE(has(b, "q\316\\z\316r"));
    EXPECT_TRUE(has(b, "1.2500"));
    EXPECT_TRUE(has(b, "0.0000"));  // rho of a y-direction load in mode 1
    // The weight acts in the wall's plane here, so the plate listing must show zero for it and not
    // the value entered.
    EXPECT_FALSE(has(b, "5.5000"));
    EXPECT_TRUE(has(b, "----------"));
    EXPECT_TRUE(has(b, "[kN/m\375]"));
    calc_mode = CALC_SCHEIBE;
    b = print();
    EXPECT_TRUE(has(b, "q\316\\x\316r"));
    EXPECT_FALSE(has(b, "q\316\\z\316r"));
    EXPECT_TRUE(has(b, "5.5000"));
    EXPECT_TRUE(has(b, "y (Scheibe)"));
    calc_mode = CALC_FALTWERK;
    // Turned to z, the same weight is listed again with its full value in the mode that has both
    // in-plane and plate parts.
    a->weightDirection = 1;
    b = print();
    EXPECT_TRUE(has(b, "z (Platte)"));
    EXPECT_TRUE(has(b, "5.5000"));
}

TEST_F(LoadTree, PartialLoadTablesAndPolygons)
{
    KOLP_TreeItem *lf1 = loadCase(nullptr, "LF 1");
    // Shape 2 is listed as a circle, shape 1 further down as a polygon with its own corner table.
    KOLP_PARTLOAD *circle = part(lf1, "Kreislast", 2);
    circle->b = 750;
    circle->constant = 0;
    circle->p1 = 12;
    circle->p2 = 345;
    // The joined text has 11 characters; the first 7 are 12/345/ and the next digit must be
    // missing.
    circle->p3 = 6789;  // "12/345/6789" cut to 7
    circle->qx1 = 1.5;
    circle->resultant[0] = 3.25;
    KOLP_TreeItem *lf2 = loadCase(nullptr, "LF 2");
    KOLP_PARTLOAD *poly = part(lf2, "Vieleck", 1);
    poly->points = QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(-50, 300)});
    // The third load case holds a single load only, to show that the polygon section and its title
    // stay away from load cases without partial loads.
    KOLP_TreeItem *lf3 = loadCase(nullptr, "LF 3");
    single(lf3, "F1");

    calc_mode = CALC_SCHEIBE;
    std::string b = print();
    EXPECT_TRUE(has(b, "Kreis"));
    EXPECT_TRUE(has(b, "750"));
    EXPECT_TRUE(has(b, "12/345/"));
    EXPECT_FALSE(has(b, "12/345/6"));
    EXPECT_TRUE(has(b, "3.2"));  // Σqx with one decimal
    EXPECT_EQ(titles(b, {"Form", "Breite", "H\224he", "Punkt"}), 4u);
    EXPECT_TRUE(has(b, "q\316\\y3\316r"));
    EXPECT_FALSE(has(b, "q\316\\z1\316r"));
    // The note belongs to the partial-load table, so it appears once for LF 1 and once for LF 2.
    EXPECT_EQ(countOf(b, "Lasten \201ber L\224chern oder au\341erhalb der Platte/Scheibe bleiben unber\201cksichtigt"), 2u);
    // The title under both load cases with partial loads, as one partial load is polygonal;
    // none under the load case without.
    EXPECT_EQ(countOf(b, "Polygonale begrenzte Lastfl\204chen"), 2u);
    EXPECT_EQ(b.substr(b.find("\316bLF 3")).find("Polygonale begrenzte"), std::string::npos);
    EXPECT_NE(inOrder(b, {"\316bLF 2", "Polygonale begrenzte Lastfl\204chen", "\316bVieleck",
                          "x\316\\i\316r", "\316bLF 3"}),
              std::string::npos);
    // Corner points are the outline plus the position (100, 200): (500, 200), (50, 500).
    EXPECT_TRUE(has(b, "500"));
    // The corner at x = -50 moves to 50 once the position's 100 is added, and its y goes from 300
    // to 500.
    EXPECT_TRUE(has(b, "50"));
    calc_mode = CALC_PLATTE;
    b = print();
    // Plate mode swaps the columns: the z titles appear and the x titles go. The combined mode
    // below must show both sets.
    EXPECT_TRUE(has(b, "q\316\\z1\316r"));
    EXPECT_FALSE(has(b, "q\316\\x1\316r"));
    calc_mode = CALC_FALTWERK;
    b = print();
    EXPECT_TRUE(has(b, "q\316\\x1\316r"));
    EXPECT_TRUE(has(b, "q\316\\z1\316r"));

    // No polygonal partial load: no title anywhere.
    poly->shape = 0;
    // The outline's points are still in the record, so it is the shape alone that decides whether
    // the section is printed.
    EXPECT_FALSE(has(print(), "Polygonale begrenzte"));
}

TEST_F(LoadTree, LineAndSingleLoadColumnsAndUnits)
{
    KOLP_TreeItem *lf = loadCase(nullptr, "LF 1");
    KOLP_LINELOAD *l = line(lf, "Wind");
    l->loadType = 2;
    // Different start and end values show that each end gets its own figure, 20.00 and 12.50.
    l->qmStart = 20;
    l->qmEnd = 12.5;
    l->qzStart = 3;
    KOLP_SINGLELOAD *s = single(lf, "Stuetze");
    s->fx = 10;
    s->mz = 2.5;
    s->fz = 7;
    calc_mode = CALC_SCHEIBE;
    std::string b = print();
    EXPECT_TRUE(has(b, "qy(m)\316\\a\316r"));
    EXPECT_FALSE(has(b, "qz\316\\a\316r"));
    EXPECT_TRUE(has(b, "20.00"));
    EXPECT_TRUE(has(b, "12.50"));
    EXPECT_TRUE(has(b, "[kN/m]"));
    EXPECT_TRUE(has(b, "F\316\\x\316r"));
    EXPECT_TRUE(has(b, "10.00"));
    EXPECT_TRUE(has(b, "[kNm]"));
    EXPECT_FALSE(has(b, "F\316\\z\316r"));
    // Within a load case the table of line loads comes before that of single loads.
    EXPECT_NE(inOrder(b, {"Linienlast", "Einzellast"}), std::string::npos);
    // The unit switch: the same numbers in N/mm.
    meba95_data.unitsKNm = 0;
    b = print();
    EXPECT_TRUE(has(b, "[N/mm]"));
    // Only the unit text changes, with no conversion of the figures, because 1 kN/m equals 1 N/mm.
    EXPECT_FALSE(has(b, "[kN/m]"));
    EXPECT_TRUE(has(b, "20.00"));
    calc_mode = CALC_PLATTE;
    b = print();
    EXPECT_FALSE(has(b, "qy(m)\316\\a\316r"));
    EXPECT_TRUE(has(b, "qz\316\\a\316r"));
    EXPECT_TRUE(has(b, "F\316\\z\316r"));
    // The value 7 was in the record all along; it is listed now because the plate columns are the
    // ones shown.
    EXPECT_TRUE(has(b, "7.00"));
    EXPECT_FALSE(has(b, "F\316\\x\316r"));
    calc_mode = CALC_FALTWERK;
    b = print();
    // Three pairs of start and end columns for line loads and three moment columns for single
    // loads make nine, all present at once in this mode.
    EXPECT_EQ(titles(b, {"qx(l)\316\\a\316r", "qx(l)\316\\e\316r", "qy(m)\316\\a\316r", "qy(m)\316\\e\316r",
                         "qz\316\\a\316r", "qz\316\\e\316r", "M\316\\z\316r", "M\316\\x\316r", "M\316\\y\316r"}),
              9u);
}

TEST_F(LoadTree, PlotsAfterTheirTablesOnlyWhenAsked)
{
    KOLP_TreeItem *lf = loadCase(nullptr, "LF 1");
    // The names differ so that their order in the output can tell table rows and plots apart.
    line(lf, "Erste");
    line(lf, "Zweite");
    single(lf, "Punkt");
    DRUCKEIN_DATA &p = meba95_data.druckEinData;
    // With both flags off the output is the plain listing, kept as the yardstick for the runs with
    // plots.
    p.singleLoadPlotFlags = 0;
    p.totalLoadPlotFlags = 0;
    p.totalLoadPlotWidth = 17;
    p.totalLoadPlotHeight = 12;
    const std::string plain = print();
    EXPECT_FALSE(has(plain, "Alle Lasten"));
    p.singleLoadPlotFlags = 0x01;
    std::string b = print();
    // The tables stay as they were; a plot of each load follows its table, in row order.
    EXPECT_NE(inOrder(b, {"Linienlast", "Erste", "Zweite", "Erste", "Zweite", "Einzellast", "Punkt", "Punkt"}),
              std::string::npos)
        << b.size();
    EXPECT_GT(b.size(), plain.size());
    // The two flags work independently: now only the plot of all loads is asked for.
    p.singleLoadPlotFlags = 0;
    p.totalLoadPlotFlags = 0x01;
    b = print();
    // The listing must come out byte for byte as before, with the plot of all loads added behind
    // it.
    EXPECT_EQ(b.substr(0, plain.size()), plain);
    EXPECT_TRUE(has(b.substr(plain.size()), "Alle Lasten"));
}
