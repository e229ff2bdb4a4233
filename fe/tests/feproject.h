// Shared support of the analysis tests: what a writer puts into a FILE, the record lines of an
// input block, and a fixture that gives every test a clean project data object and leaves the
// global one as the program starts it.
#pragma once

#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "mutools/mumessage.h"
#include "testdata/support/captured.h"
#include "testdata/support/tempdir.h"

#include <QDir>
#include <QList>
#include <QPair>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}


// What fn puts into the message log (sent to standard output meanwhile).
template <class Fn>
std::string loggedBy(Fn fn)
{
    const int mode = Get_Message_Mode();
    Set_Message_Mode(MESSAGE_STDOUT);
    testing::internal::CaptureStdout();
    fn();
    const std::string out = testing::internal::GetCapturedStdout();
    Set_Message_Mode(mode);
    return out;
}

// The record lines of a block: the lines after its keyword line up to the next empty line.
inline std::vector<std::string> blockLines(const std::string &text, const std::string &keyword,
                                           std::string *head = nullptr)
{
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> out;
    while (std::getline(in, line)) {
        if (line.compare(0, keyword.size(), keyword) == 0 &&
            (line.size() == keyword.size() || line[keyword.size()] == ' ')) {
            if (head)
                *head = line;
            while (std::getline(in, line) && !line.empty())
                out.push_back(line);
            return out;
        }
    }
    return out;
}

// The numbers of a record line.
inline std::vector<double> numbersOf(const std::string &line)
{
    std::istringstream in(line);
    std::vector<double> v;
    double x;
    while (in >> x)
        v.push_back(x);
    return v;
}

// A clean project: a rectangular wall centred on the origin, calculation in N and mm without
// gamma, one load case (id 1). Every record put into the lists is freed after the test, and
// the project data object is left as the program starts it. Base is the GoogleTest fixture it
// builds on (WidgetTest where message boxes are looked at).
template <class Base = ::testing::Test>
class ProjectTestOf : public Base {
protected:
    MEBA95_DATA &d = meba95_data;

    void SetUp() override
    {
        d.wall = KOLP_WAND();
        d.unitsKNm = 0;
        d.emodByGamma = 0;
        d.shearFlexible = 0;
        d.plateTheory = 0;
        d.shearForceMethod = 0;
        d.feModel.tolerance = 10.0;
        d.kolp.loadCaseNumbers = {1};
        calc_mode = CALC_SCHEIBE;
    }

    void TearDown() override
    {
        d.feModel.clear();
        qDeleteAll(d.openings);
        qDeleteAll(d.pointSupports);
        qDeleteAll(d.lineSupports);
        qDeleteAll(d.joints);
        qDeleteAll(d.beams);
        qDeleteAll(d.singleLoads);
        qDeleteAll(d.lineLoads);
        qDeleteAll(d.areaLoads);
        qDeleteAll(d.partLoads);
        qDeleteAll(d.detailPoints);
        d.openings.clear();
        d.pointSupports.clear();
        d.lineSupports.clear();
        d.joints.clear();
        d.beams.clear();
        d.singleLoads.clear();
        d.lineLoads.clear();
        d.areaLoads.clear();
        d.partLoads.clear();
        d.detailPoints.clear();
        d.kolp.clearResults();
        d.kolp.clearInputAreas();
        d.kolp.netElements.clear();
        d.kolp.netNodes.clear();
        d.kolp.loadCaseNumbers.clear();
        d.kolp.gaussRadius = 0.0;
        d.kolp.density = 2.0;
        d.wall = KOLP_WAND();
        d.unitsKNm = 1;
        d.emodByGamma = 1;
        d.shearFlexible = 1;
        d.calc_state = 0;
        calc_mode = CALC_SCHEIBE;
        setComponentFileNames(QString(), 0);
        KVTSetComponentPath("");
    }

    // The analysis files of the test live in folder, component "B1" (fem base "<folder>/B195_00_fem").
    void useFolder(const std::string &folder)
    {
        const std::string base = folder + "/B1";
        setComponentFileNames(QString::fromStdString(base), 0);
        KVTSetComponentPath(base.c_str());
    }
    std::string femBase() const { return fem_base_name.toStdString(); }
};

using ProjectTest = ProjectTestOf<>;

// A project analysed by the real meshex and solvex in a temporary folder: the four program
// folders set for solvex (EXEC holds 7q-kolps with the programs), the component in the folder, a
// free layup 40/20/40 mm C24 with the outer layers along x, calculation in N and mm.
template <class Base = ::testing::Test>
class AnalysisRunTestOf : public ProjectTestOf<Base> {
protected:
    TempDir dir{"kolps-e2e"};
    AnnexScope annex{true};
    QList<QPair<const char *, QByteArray>> savedEnvironment;

    void SetUp() override
    {
        ProjectTestOf<Base>::SetUp();
        MEBA95_DATA &d = this->d;
        const QByteArray exec = QDir(QString(KOLPS_PROGRAM_DIR) + "/..").absolutePath().toLocal8Bit();
        const QByteArray temp = QByteArray::fromStdString(dir.path());
        for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"}) {
            savedEnvironment.append({name, qgetenv(name)});
            qputenv(name, std::string(name) == "EXEC" ? exec : temp);
        }
        this->useFolder(dir.path());
        d.wall.userLayup = 1;
        d.wall.layup = makeLayup({{40, 0}, {20, 1}, {40, 0}});
        cltSectionValues(&d.wall.layup);
        d.wall.outerLayerAxis = 0;
    }
    void TearDown() override
    {
        for (const auto &e : savedEnvironment)
            qputenv(e.first, e.second);
        ProjectTestOf<Base>::TearDown();
    }
    // The wall in tension: 5000 x 2800 mm, the left edge held in x, y and the rotation, 10 kN/m
    // in x on the right edge.
    void tensionWall()
    {
        MEBA95_DATA &d = this->d;
        auto *support = new KOLP_LINESUPPORT(-2500, -1400, -2500, 1400, 1, nullptr);
        support->linkId = 0;
        support->modeRotZ = 1;
        d.lineSupports = {support};
        auto *load = new KOLP_LINELOAD(2500, -1400, 2500, 1400, 1, 0, nullptr);
        load->linkId = 0;
        load->qlStart = load->qlEnd = 10.0;
        load->qmStart = load->qmEnd = 0.0;
        load->loadCase = 1;
        d.lineLoads = {load};
        calc_mode = CALC_SCHEIBE;
    }
    // A wall of 5000 x 2800 mm standing on one line support along its foot (y = 1400), held
    // along and across, with 10 kN/m down its top edge in load case 1; the support is returned.
    KOLP_LINESUPPORT *standingWall()
    {
        MEBA95_DATA &d = this->d;
        qDeleteAll(d.lineSupports);
        qDeleteAll(d.lineLoads);
        d.wall.width = 5000.0;
        d.wall.height = 2800.0;
        auto *foot = new KOLP_LINESUPPORT(-2500, 1400, 2500, 1400, 1, nullptr);
        foot->linkId = 0;
        d.lineSupports = {foot};
        d.lineLoads = {loadAcrossTheLine(-2500, -1400, 2500, -1400, 10.0)};
        calc_mode = CALC_SCHEIBE;
        return foot;
    }
    // A line load in the panel's plane across its line from (x1, y1) to (x2, y2), q kN/m along
    // its whole length in load case 1, on an edge of the wall (link 0).
    static KOLP_LINELOAD *loadAcrossTheLine(double x1, double y1, double x2, double y2, double q)
    {
        auto *load = new KOLP_LINELOAD(x1, y1, x2, y2, 1, 0, nullptr);
        load->linkId = 0;
        load->qmStart = load->qmEnd = q;
        load->qlStart = load->qlEnd = 0.0;
        load->loadCase = 1;
        return load;
    }
    // The standing wall on two point supports at its foot in place of the line support: A at
    // (-2500, 1400) holds x and y, B at (2500, 1400) only its own x, turned by a degrees.
    QPair<KOLP_POINTSUPPORT *, KOLP_POINTSUPPORT *> wallOnATurnedSupport(double a)
    {
        MEBA95_DATA &d = this->d;
        standingWall();
        qDeleteAll(d.lineSupports);
        d.lineSupports.clear();
        qDeleteAll(d.pointSupports);
        auto *A = new KOLP_POINTSUPPORT(-2500, 1400, 1);
        A->modeY = 1;
        auto *B = new KOLP_POINTSUPPORT(2500, 1400, 2);
        EXPECT_EQ(B->modeX, 1);
        EXPECT_EQ(B->modeY, 0);
        B->alpha = a;
        d.pointSupports = {A, B};
        return {A, B};
    }
    // A line support along the edge from (x1, y1) to (x2, y2) mm, as drawn (bound to the outline),
    // appended to the supports with the next number.
    KOLP_LINESUPPORT *addEdgeSupport(double x1, double y1, double x2, double y2)
    {
        MEBA95_DATA &d = this->d;
        auto *s = new KOLP_LINESUPPORT(x1, y1, x2, y2, int(d.lineSupports.size()) + 1, nullptr);
        s->linkId = 0;
        d.lineSupports.append(s);
        return s;
    }
    // The plate strip: 4000 x 1000 mm, hinged on the short edges, 1 kN/m2 normal to the panel in
    // load case 1, a fixed plate check point in the middle (gives the net a node there).
    void plateStrip()
    {
        MEBA95_DATA &d = this->d;
        d.wall.width = 4000.0;
        d.wall.height = 1000.0;
        for (double x : {-2000.0, 2000.0})
            addEdgeSupport(x, -500, x, 500);
        auto *load = new KOLP_AREALOAD(1, 0);
        load->qz = 1.0;
        load->gamma = 0.0;
        load->weightDirection = 1;
        load->loadCase = 1;
        d.areaLoads.append(load);
        KOLP_WAND_NW_VERF_PLATTE_POINT centre;
        centre.fixedPoint = 1;
        d.wall.plattePoints = {centre};
    }
};
