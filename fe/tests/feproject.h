// Shared support of the analysis tests: what a writer puts into a FILE, the record lines of an
// input block, and a fixture that gives every test a clean project data object and leaves the
// global one as the program starts it.
#pragma once

#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "mutools/mumessage.h"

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

// What fn writes into a FILE, as a string.
template <class Fn>
std::string captured(Fn fn)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    fn(f);
    fclose(f);
    std::string text(buffer, size);
    free(buffer);
    return text;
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
