// The contour pictures of the area results: size of a picture from the outline, the rows of a
// series, the caption and picture bytes, which components each check and load case draws.
#include "print/knotenkontur.h"
#include "print/tests/resultfixture.h"

#include "model/kolppoints.h"

#include "model/kolpgeometry.h"
#include "platform/pvlview/pvlgraphic.h"

#include <QPolygonF>

namespace {

class Contours : public ResultListFixture {
protected:
    // A net of two triangles over 0..3000 x 0..2000 mm: nodes 1 (0, 0), 2 (3000, 0), 3 (3000, 2000),
    // 4 (0, 2000); triangles 1-2-3 and 1-3-4.
    void SetUp() override
    {
        ResultListFixture::SetUp();
        MEBA95_KOLP &k = meba95_data.kolp;
        const double xy[4][2] = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
        for (int n = 0; n < 4; ++n) {
            FeNetNode node;
            node.number = n + 1;
            node.x = xy[n][0];
            node.y = xy[n][1];
            k.netNodes << node;
        }
        FeNetElement a, b;
        a.nodes[0] = &k.netNodes[0];
        a.nodes[1] = &k.netNodes[1];
        a.nodes[2] = &k.netNodes[2];
        b.nodes[0] = &k.netNodes[0];
        b.nodes[1] = &k.netNodes[2];
        b.nodes[2] = &k.netNodes[3];
        k.netElements << a << b;
        outline << QPointF(0, 0) << QPointF(3000, 0) << QPointF(3000, 2000) << QPointF(0, 2000);
    }
    // A node buffer of the object whose component k holds k at every node (so that the " 72"
    // lines name the components in their order).
    static APP_Result_Buffer *componentBuffer(void *object, int type)
    {
        APP_Result_Buffer *b = buffer(1, type, {object}, 4, 56);
        for (int n = 0; n < 4; ++n)
            for (int k = 0; k < 56; ++k)
                value(b, 0, n, k) = k;
        return b;
    }
    // The components of the pictures written, from their " 72" lines.
    static std::vector<int> components(const std::string &out)
    {
        std::vector<int> c;
        for (const std::vector<double> &line : codeLines(out, " 72"))
            c.push_back(static_cast<int>(line[0]));
        return c;
    }
    QPolygonF outline;
};

TEST_F(Contours, CaptionAndPictureBytesOfATwoTriangleNet)
{
    Lastfall *lc = loadCase(1, "G");
    APP_Result_Buffer *b = buffer(1, 2, {lc}, 4, 12);
    const double uy[4] = {-1.5, -0.25, 0.0, 2.125};
    for (int n = 0; n < 4; ++n)
        value(b, 0, n, 1) = uy[n];
    ContourPictureSettings s;
    s.resultObject = lc;
    setLoadCaseContourCaptions(s, meba95_data.kolp, 1);
    EXPECT_STREQ(s.caption[1], "\316HVerformungen u\316\\y\316r [mm]");
    EXPECT_STREQ(s.caption[2], "min u\316\\y\316r = -1.5 mm, max u\316\\y\316r = 2.12 mm");
    const std::string out = bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, outline, 1); });
    // 3000 x 2000 in 4.5 x 11: the width governs, s = 666.67 mm per cm, height 3.0 cm.
    EXPECT_DOUBLE_EQ(s.pictureHeight, 3.0);
    const std::string expected =
        "#RESERVESPACE\n 5\n"
        "#SHOWTABLE\n0 1 1\n \316HVerformungen u\316\\y\316r [mm]\n"
        " min u\316\\y\316r = -1.5 mm, max u\316\\y\316r = 2.12 mm\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#SETYPOSCM\n 1 -0.4\n#SETFLAGS\n 2048\n\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    EXPECT_TRUE(has(out, " 4 1\n50 0 0 0\n 72 -1.5000 2.1250\n"
                         " 46 0.00 0.00 -1.5000 4.50 0.00 -0.2500 4.50 3.00 0.0000\n"
                         " 46 0.00 0.00 -1.5000 4.50 3.00 0.0000 0.00 3.00 2.1250\n"
                         " 4 1\n -1\n#SETFLAGS\n 2\n"))
        << out;
    // The frame "0 W H 0" of 4.5 x 3.0 cm: y grows downward, as on screen.
    EXPECT_TRUE(has(out, "-1\n0.000000 4.500000 3.000000 0.000000\n 4 1\n"));

    // Small extremes keep the legend's digits (one decimal would read "-0.0 ... 0.0 mm").
    const double ux[4] = {-0.0481, 0.0, 0.01, 0.0343};
    for (int n = 0; n < 4; ++n)
        value(b, 0, n, 0) = ux[n];
    setExtremeContourCaptions(s, meba95_data.kolp, 0);
    EXPECT_STREQ(s.caption[2], "min u\316\\x\316r = -0.0481 mm, max u\316\\x\316r = 0.0343 mm");

    // Equal values at all nodes: lo = hi in both places. A buffer of fewer nodes: the missing
    // node has no value and its triangle is left out.
    for (int n = 0; n < 4; ++n)
        value(b, 0, n, 2) = 0.5;
    setLoadCaseContourCaptions(s, meba95_data.kolp, 2);
    EXPECT_STREQ(s.caption[2], "min u\316\\z\316r = 0.5 mm, max u\316\\z\316r = 0.5 mm");
    EXPECT_TRUE(has(bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, outline, 2); }),
                    " 72 0.5000 0.5000\n"));
    Lastfall *short_ = loadCase(2, "S");
    APP_Result_Buffer *three = buffer(1, 2, {short_}, 3, 12);
    value(three, 0, 1, 1) = 7.0;
    s.resultObject = short_;
    const std::string partial = bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, outline, 1); });
    EXPECT_EQ(countOf(partial, " 46 "), 1u);
    EXPECT_TRUE(has(partial, " 72 0.0000 7.0000\n"));
}

TEST_F(Contours, PictureSizeAndRows)
{
    Lastfall *lc = loadCase(1, "G");
    buffer(1, 2, {lc}, 4, 12);
    struct Case {
        double width, height;      // outline [mm]
        double pictureWidth, pictureHeight;
        const char *reserve;
    };
    for (const Case &c : {Case{10000, 2800, 4.5, 3.0, " 5\n"}, Case{1000, 2800, 1000 / (2800 / 11.0), 11.0, " 13\n"}}) {
        SCOPED_TRACE(c.width);
        const QPolygonF o = QPolygonF() << QPointF(0, 0) << QPointF(c.width, 0) << QPointF(c.width, c.height);
        ContourPictureSettings s;
        s.resultObject = lc;
        const std::string out = bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, o, 0); });
        EXPECT_NEAR(s.pictureWidth, c.pictureWidth, 1e-9);
        EXPECT_NEAR(s.pictureHeight, c.pictureHeight, 1e-9);
        EXPECT_TRUE(has(out, std::string("#RESERVESPACE\n") + c.reserve)) << out;
        // A second picture of the series keeps the size.
        bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, o, 0); });
        EXPECT_NEAR(s.pictureWidth, c.pictureWidth, 1e-9);
        EXPECT_NEAR(s.pictureHeight, c.pictureHeight, 1e-9);
    }
    // An outline without points or extent: nothing.
    ContourPictureSettings s;
    s.resultObject = lc;
    EXPECT_EQ(bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, QPolygonF(), 0); }), "");
    const QPolygonF point = QPolygonF() << QPointF(5, 5) << QPointF(5, 5);
    EXPECT_EQ(bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, point, 0); }), "");

    // Rows: 4.5 cm pictures two to a row (the second at 8.0 cm); 3.93 cm the same, the third in a
    // new row.
    for (double w : {4.5, 1000 / (2800 / 11.0)}) {
        SCOPED_TRACE(w);
        const std::string rows = bytesOf([w](FILE *fp) {
            advanceContourLayout(fp, 0);
            advanceContourLayout(fp, w);
            advanceContourLayout(fp, w);
        });
        char margin[64];
        std::snprintf(margin, sizeof margin, "#SETMARGINSCM\n 1 %.6g 0\n", static_cast<float>(w + 3 + 0.5));
        EXPECT_EQ(rows, std::string("#STOREYPOS\n 1\n#RESTOREYPOS\n 1\n") + margin +
                            "#SETYPOSCM\n 4 0\n#SETMARGINSCM\n 1 0 0\n#STOREYPOS\n 1\n");
    }
}

TEST_F(Contours, ComponentsByCheckTypeModeAndFlags)
{
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &o = d.druckEinData;
    o.printUlsResults = o.printDeflectionResults = 1;
    o.ulsAreaFlags = 0x29;
    o.deflectionAreaFlags = 0x21;
    Nachweis *uls = check(221, "T");
    componentBuffer(uls, 15);
    Nachweis *deflection = check(222, "V", 1, 1);
    New_Nachweis_Lastkollektiv(deflection, 0, 1, 1, "LK");  // checked as w_fin
    componentBuffer(deflection, 15);
    // Spans at a check point of either part: both parts are made.
    KOLP_WAND &w = d.wall;
    w.verfNchw = 1;
    KOLP_WAND_NW_VERF_SCHEIBE_POINT inPlane;
    inPlane.l = 3000.0;
    w.scheibePoints << inPlane;
    KOLP_WAND_NW_VERF_PLATTE_POINT plate;
    plate.l = 3000.0;
    w.plattePoints << plate;
    auto series = [](Nachweis *n) { return bytesOf([n](FILE *fp) { meba95_data.printCheckAreaResults(fp, n); }); };

    calc_mode = CALC_SCHEIBE;
    std::string out = series(uls);
    EXPECT_TRUE(has(out, "Tragf\204higkeit Fl\204chenergebnisse"));
    EXPECT_EQ(components(out), (std::vector<int>{6, 22, 7, 23, 8, 24, 38, 39, 40, 41, 47, 48, 43, 51, 52, 53, 54, 55, 36}));
    // Every picture has its caption (the tables have a row for each drawn component).
    EXPECT_EQ(countOf(out, "#SHOWTABLE\n0 1 1\n"), 19u);
    EXPECT_TRUE(has(out, "\316HAusnutzung U\316\\\326tor\316r\n min U\316\\\326tor\316r = 55, max U\316\\\326tor\316r = 55\n"));
    // The series ends below the row, at the left margin, in the normal layout.
    const std::string end = "#SETYPOSCM\n 4 0\n#SETMARGINSCM\n 1 0 0\n#SETFLAGS\n 2\n\n";
    EXPECT_EQ(out.substr(out.size() - end.size()), end);

    calc_mode = CALC_PLATTE;
    EXPECT_EQ(components(series(uls)), (std::vector<int>{9, 25, 10, 26, 11, 27, 38, 39, 40, 41, 47, 48, 51, 52, 53, 54, 36}));

    calc_mode = CALC_FALTWERK;
    out = series(deflection);
    EXPECT_TRUE(has(out, "Verformung Fl\204chenergebnisse "));
    EXPECT_EQ(components(out), (std::vector<int>{37, 38, 41, 42, 51, 39, 40, 43, 44, 52}));
    // The deflections carry their unit in heading and extremes; the utilisations none.
    EXPECT_TRUE(has(out, "\316HVerformung w\316\\z,inst\316r [mm]\n min w\316\\z,inst\316r = 39 mm, max w\316\\z,inst\316r = 39 mm\n"))
        << out;
    EXPECT_TRUE(has(out, "\316HAusnutzung U\316\\z\316r\n min U\316\\z\316r = 52, max U\316\\z\316r = 52\n"));
    // The in-plane deflection carries its unit too.
    EXPECT_TRUE(has(out, "\316HVerformung w\316\\y,inst\316r [mm]\n min w\316\\y,inst\316r = 37 mm, max "
                         "w\316\\y,inst\316r = 37 mm\n"))
        << out;
    // Without a span at the in-plane points the in-plane part is not made: its reason stands in
    // place of its pictures, the plate's are drawn.
    w.scheibePoints[0].l = 0.0;
    out = series(deflection);
    EXPECT_EQ(components(out), (std::vector<int>{39, 40, 43, 44, 52}));
    EXPECT_TRUE(has(out, "Verformung Scheibe: nicht gef\201hrt: keine St\201tzweite")) << out;
    // The check asks for neither deflection: no part is made, no picture at all.
    w.scheibePoints[0].l = 3000.0;
    Nachweis *neither = check(222, "N");
    New_Nachweis_Lastkollektiv(neither, 0, 1, 1, "LK");
    componentBuffer(neither, 15);
    out = series(neither);
    EXPECT_TRUE(components(out).empty());
    EXPECT_EQ(countOf(out, "nicht gef\201hrt: keine Durchbiegungsart"), 2u) << out;

    // Switch off, group bit off, another type: nothing.
    o.printUlsResults = 0;
    EXPECT_EQ(series(uls), "");
    o.printUlsResults = 1;
    o.ulsAreaFlags = 0x28;
    EXPECT_EQ(series(uls), "");
    EXPECT_EQ(series(check(211, "M")), "");
    // A check without a node buffer: the heading alone, no layout record.
    o.ulsAreaFlags = 0x29;
    out = series(check(221, "Ohne"));
    EXPECT_FALSE(has(out, "#STOREYPOS"));
    EXPECT_FALSE(has(out, "#SHOWTABLE"));
}

// The governing U over all checks (column 10 of the buffer of the summary of all checks, whose
// row is the check group) is drawn after the checks when the utilisation pictures of more than one
// check are printed; with one check its own picture is the governing one.
TEST_F(Contours, GoverningUtilisationOfAllChecks)
{
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &o = d.druckEinData;
    o.printUlsResults = o.printDeflectionResults = 1;
    o.ulsAreaFlags = 0x21;
    o.deflectionAreaFlags = 0;
    check(221, "T");
    check(222, "V", 1, 1);
    APP_Result_Buffer *all = buffer(1, 5, {checks}, 4, 21);
    const double U[4] = {0.25, 1.451, 0.6, 0.0};
    for (int n = 0; n < 4; ++n)
        value(all, 0, n, 10) = U[n];
    auto governing = [] { return bytesOf([](FILE *fp) { printGoverningAreaResults(meba95_data, fp); }); };
    EXPECT_EQ(governing(), "");
    o.deflectionAreaFlags = 0x21;
    const std::string out = governing();
    // The headings keep to the page of their picture: the space reserved before them holds the
    // picture and about 3 cm for headings and caption.
    ASSERT_EQ(out.rfind("#RESERVESPACE\n", 0), 0u) << out.substr(0, 60);
    EXPECT_GT(std::atof(out.c_str() + std::strlen("#RESERVESPACE\n")), 3.0);
    // One picture: its legend spans the nodes' governing U, 0 to 1.451 (the caption in the
    // legend's digits).
    EXPECT_EQ(countOf(out, "#SHOWGRAFIC"), 1u);
    EXPECT_NE(inOrder(out, {"Alle Nachweise", "Ma\341gebende Ausnutzung Fl\204chenergebnisse",
                            "\316HMa\341gebende Ausnutzung U aller Nachweise\n min U = 0, max U = 1.45\n",
                            "\n 72 0.0000 1.4510\n"}),
              std::string::npos)
        << out;
}

TEST_F(Contours, LoadCaseSeries)
{
    MEBA95_DATA &d = meba95_data;
    d.calc_state = 0x08;
    d.druckEinData.printLoadCaseResults = 1;
    d.druckEinData.areaLoadCaseFlags = 0xB;
    calc_mode = CALC_FALTWERK;
    Lastfall *lc = loadCase(1, "Last 100% voll");
    componentBuffer(lc, 2);
    componentBuffer(lc, 2);       // a second node buffer of the load case: drawn once
    buffer(2, 2, {loadCase(2, "Stab")}, 4, 12);  // a beam buffer adds nothing
    auto chapter = [] { return bytesOf([](FILE *fp) { meba95_data.printLoadCaseAreaResults(fp); }); };
    const std::string out = chapter();
    EXPECT_EQ(countOf(out, "Last 100% voll"), 1u);
    EXPECT_FALSE(has(out, "Stab"));
    EXPECT_EQ(components(out), (std::vector<int>{0, 1, 2, 6, 7, 8, 9, 10, 11}));
    d.calc_state = 0x10;
    EXPECT_EQ(chapter(), "");
}

} // namespace

namespace {

// The centre of the highest value's band in the laid-out picture, relative to the picture's
// centre (page cm, y down): where the viewer shows the largest value.
QPointF highestBand(const std::string &bytes)
{
    PvlDocument doc;
    doc.readText(bytes);
    const PvlLayout layout(doc);
    const std::vector<LaidOutGraphic> pictures = laidOutGraphics(layout);
    if (pictures.size() != 1)
        return QPointF(1e9, 1e9);
    const LaidOutGraphic &g = pictures.front();
    QPointF centre;
    if (!fillCentre(g, pvlContourColour(11, 12), &centre, nullptr, true))
        return QPointF(1e9, 1e9);
    return centre - QPointF(g.box.x + g.box.w / 2, g.box.y + g.box.h / 2);
}

TEST_F(Contours, PictureReadsLikeTheScreen)
{
    // Model y grows downward on screen: a high value at the panel's smallest y shows at the top
    // of the picture, a high value at its largest x on the right.
    Lastfall *lc = loadCase(1, "G");
    APP_Result_Buffer *b = buffer(1, 2, {lc}, 4, 12);
    const MEBA95_KOLP &k = meba95_data.kolp;
    for (int n = 0; n < 4; ++n) {
        value(b, 0, n, 1) = k.netNodes[n].y < 1 ? 10.0 : 0.0;
        value(b, 0, n, 0) = k.netNodes[n].x / 1000.0;
    }
    ContourPictureSettings s;
    s.resultObject = lc;
    const QPointF top = highestBand(bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, outline, 1); }));
    EXPECT_LT(top.y(), -1.0);
    EXPECT_NEAR(top.x(), 0.0, 0.2);
    const QPointF right = highestBand(bytesOf([&](FILE *fp) { nodeContourPrint(fp, s, meba95_data.kolp, outline, 0); }));
    EXPECT_GT(right.x(), 1.5);
    EXPECT_NEAR(right.y(), 0.0, 0.2);
}

} // namespace
