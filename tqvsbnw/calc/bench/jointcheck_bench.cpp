// Benchmark of the design-check run of a wall with designed joints under many load cases.
//
// The wall in tension (5000 x 2800 mm, layup 40/20/40 mm C24, held on its left edge) is cut by
// horizontal joints of 5000 mm (none, one along its middle, or three at y = -700, 0 and 700 mm):
// a 24 x 160 mm C24 board on top fixed by 6 mm screws 100 mm apart, designed and rigid, so each
// joint has 50 fasteners to check and its board is rated at every node of their shares. Load
// case i (i = 1 ... n) pulls the right edge with (10 + 0.1 i) / n kN/m along and
// 2 (i mod 5 - 2) / n kN/m across; the check "Tragfaehigkeit" (221) extremizes over all n load
// cases (1.5 or 0 each). The analysis (meshex and solvex) runs once per case before the timing;
// each iteration is one whole check run (startDesignRun).
//
// Reported per case (n, joints): the wall and CPU time of a run and, as counters, the length of
// the joint rows the check combines (18 stored values + n load-case factors), the joints' result
// points, the governing U of the first joint and the growth of the process's peak resident set
// during the runs (VmHWM after the runs less the resident set before them, MiB).
#include "orvoextr/extrem/nwengine.h"  // before Qt, whose macros clash with its field names
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "testdata/support/jointrecord.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/fastenertype.h"
#include "kvtlib/kvtfile.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/extrem/nwreport.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The process's resident set now (VmRSS) or its peak since the last reset (VmHWM), MiB.
double statusMib(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    return 0.0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The project, analysed for n load cases, with its check group; freed when it goes.
class JointWall {
public:
    JointWall(const std::string &folder, int n, int jointCount)
    {
        MEBA95_DATA &d = meba95_data;
        const std::string base = folder + "/B1";
        setComponentFileNames(QString::fromStdString(base), 0);
        KVTSetComponentPath(base.c_str());
        d.wall = KOLP_WAND();
        d.unitsKNm = 0;
        d.emodByGamma = 0;
        d.shearFlexible = 0;
        d.plateTheory = 0;
        d.shearForceMethod = 0;
        d.feModel.tolerance = 10.0;
        d.wall.userLayup = 1;
        KOLP_AUFBAU &a = d.wall.layup;
        std::memset(&a, 0, sizeof a);
        std::strcpy(a.name, "40/20/40");
        a.anz_schichten = 3;
        const double thickness[3] = {40, 20, 40};
        for (int i = 0; i < 3; ++i) {
            a.schicht[i].d = thickness[i];
            a.schicht[i].richtung = i == 1 ? 1 : 0;
            a.schicht[i].material = MAT_NADELHOLZ;
            a.schicht[i].guete = 5;
            a.schicht[i].faktor = 1.0;
        }
        a.f_v = a.f_tor = 2.5;
        cltSectionValues(&a);
        d.wall.outerLayerAxis = 0;
        calc_mode = CALC_SCHEIBE;

        auto *support = new KOLP_LINESUPPORT(-2500, -1400, -2500, 1400, 1, nullptr);
        support->linkId = 0;
        support->modeRotZ = 1;
        d.lineSupports = {support};

        actions = Create_EinwirkungsGruppe();
        Einwirkung *Q = New_Einwirkung(actions, 1, 2, 0, 1, 1, "Q", 0, nullptr);
        checks = Create_NachweisGruppe_Empty();
        Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragfaehigkeit", 221,
                                                      Create_NachweisData(221, 10, 10, nullptr));
        Extremierung *e = New_Nachweis_Extremierung(check, 0, 1, 1, "Alle");
        d.kolp.loadCaseNumbers.clear();
        for (int i = 1; i <= n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "LF%d", i);
            Lastfall *lc = New_Lastfall(Q, 0, i, i, name, 0, nullptr, nullptr);
            Add_Extremierung_Zeile(e, 2, lc, 0.0, 1.5, 1.0, 1.0);
            d.kolp.loadCaseNumbers.append(i);
            auto *load = new KOLP_LINELOAD(2500, -1400, 2500, 1400, i, 0, nullptr);
            load->linkId = 0;
            load->qlStart = load->qlEnd = (10.0 + 0.1 * i) / n;
            load->qmStart = load->qmEnd = 2.0 * (i % 5 - 2) / n;
            load->loadCase = i;
            d.lineLoads.append(load);
        }
        Global_EinwirkungsGruppe = actions;
        Global_NachweisGruppe = checks;

        const double heights[3] = {0.0, -700.0, 700.0};
        d.joints.clear();
        for (int k = 0; k < jointCount && k < 3; ++k) {
            auto *joint = new KOLP_FUGE(-2500, heights[k], 2500, heights[k], k + 1, nullptr);
            makeScrewedBoard(*joint);
            joint->setupConnection();
            d.joints.append(joint);
        }
        analysed = d.cal_lastfaelle(false) == 1;
    }
    ~JointWall()
    {
        MEBA95_DATA &d = meba95_data;
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        Free_APP_Result_Buffers();
        Free_NachweisGruppe(checks);
        Free_EinwirkungsGruppe(actions);
        resetDesignRun();
        d.feModel.clear();
        qDeleteAll(d.lineSupports);
        qDeleteAll(d.lineLoads);
        qDeleteAll(d.joints);
        d.lineSupports.clear();
        d.lineLoads.clear();
        d.joints.clear();
        d.kolp.clearResults();
        d.kolp.clearInputAreas();
        d.kolp.netElements.clear();
        d.kolp.netNodes.clear();
        d.kolp.loadCaseNumbers.clear();
        d.calc_state = 0;
    }
    JointWall(const JointWall &) = delete;
    JointWall &operator=(const JointWall &) = delete;

    bool analysed = false;

private:
    EinwirkungsGruppe *actions = nullptr;
    NachweisGruppe *checks = nullptr;
};

std::string scratch;

void checkRun(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int jointCount = int(state.range(1));
    const std::string folder = scratch + "/n" + std::to_string(n) + "j" + std::to_string(jointCount);
    std::filesystem::create_directories(folder);
    JointWall wall(folder, n, jointCount);
    if (!wall.analysed) {
        state.SkipWithError("the analysis gave no results");
        return;
    }
    Set_NWER_Table_Viewer([](const char *, const char *) {});
    installDesignRunSources();
    const double before = statusMib("VmRSS:");
    resetPeak();
    for (auto _ : state) {
        Free_APP_Result_Buffers();
        for (KOLP_FUGE *joint : meba95_data.joints)
            joint->resetResults();
        startDesignRun();
        if (designRunAborted()) {
            state.SkipWithError("the check run was aborted");
            break;
        }
    }
    int points = 0;
    for (const KOLP_FUGE *joint : meba95_data.joints)
        points += jointResultPointCount(joint);
    state.counters["row"] = jointRowComponents();
    state.counters["points"] = points;
    state.counters["U"] = meba95_data.joints.isEmpty()
        ? 0.0 : meba95_data.joints[0]->fastenerResult.connectorUtilisation;
    state.counters["peak_growth_MiB"] = statusMib("VmHWM:") - before;
    Set_NWER_Table_Viewer(nullptr);
}
BENCHMARK(checkRun)
    ->ArgNames({"n", "joints"})
    ->Args({1, 1})
    ->Args({15, 1})
    ->Args({30, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({60, 3})
    ->Args({120, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kolps-jointbench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    scratch = pattern;
    const QByteArray exec = QDir(QStringLiteral(KOLPS_PROGRAM_DIR "/..")).absolutePath().toLocal8Bit();
    qputenv("EXEC", exec);
    for (const char *name : {"DRAM", "TEMP", "DATA"})
        qputenv(name, QByteArray::fromStdString(scratch));
    NadEc5Params annex{};
    initEc5Nad(&annex);
    activeEc5Nad = &annex;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
