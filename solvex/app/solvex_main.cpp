// Run sequence of the analysis program solvex. See solvex_main.h.
//
// Order of the run: arguments, old net deleted, stdio hand-over, environment, graphics set-up,
// progress window, net generation, finite-element stage. Nothing is asked of a user; a run that
// stops early returns 0 without a message. Without a display (a build server, a remote shell) the
// progress window is drawn offscreen and the analysis runs all the same.
#include "solvex/app/solvex_main.h"

#include "platform/orvowin/environment.h"
#include "platform/os/stdiotable.h"
#include "platform/orvowin/px/pxgraf.h"
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/femnet.h"
#include "solvex/analysis/progbar.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"
#include "solvex/netgen/netgen.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string solvex_input_file_name;
std::string solvex_exec, solvex_dram, solvex_temp, solvex_data;

namespace {

// ---- stage timers ----

struct StageTimer {
    double start, stop, accumulated;
    const char *label;
};

StageTimer timers[6] = {
    {0, 0, 0, "IO und Atribute         "}, {0, 0, 0, "Bandbreitenoptimierung  "},
    {0, 0, 0, "Elementmatrizen aufbauen"}, {0, 0, 0, "- einspeichern          "},
    {0, 0, 0, "Gl.-System staffeln     "}, {0, 0, 0, "Gl.-System loesen       "},
};

bool valid_timer(int i)
{
    return i >= 0 && i < 6;
}

// Without a display Qt's default platform aborts the process when the application object is
// created. The progress window needs no screen, so it is then drawn offscreen. A platform the
// caller chose is kept.
void Choose_Platform_Without_Display()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

int Exit_Solver_Window()
{
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 32768;
}

void Set_Stdio_Functions()
{
    KVTSetStdioFctPtr(osStdioTable());
    Set_MouseWheel_Activity(1);
}

void Start_Stage_Timer(int i)
{
    if (valid_timer(i)) timers[i].start = Clock_Milliseconds();
}

void Stop_Stage_Timer(int i)
{
    if (!valid_timer(i)) return;
    timers[i].stop = Clock_Milliseconds();
    timers[i].accumulated += timers[i].stop - timers[i].start;
}

double Stage_Timer_Milliseconds(int i)
{
    return valid_timer(i) ? timers[i].accumulated : 0.0;
}

void Print_Stage_Times()
{
    printf("\n");
    long sum = 0;
    for (const StageTimer &t : timers) {
        const long ms = static_cast<long>(t.accumulated);
        printf("%s = %7.4f sec. [%ld]\n", t.label, ms * 0.001, ms);
        sum += ms;
    }
    printf("Summe                    = %7.4f sec. [%ld]\n", sum * 0.001, sum);
}

int Solvex_Main(int argc, char **argv)
{
    if (argc < 2 || !argv[1]) return 0;

    // The base path may be of any length: the names are strings, not fixed buffers.
    const std::string base = argv[1];
    fem_net_file_name = base + ".net";
    solvex_input_file_name = base + ".inp";
    // The net meshex made of the same input (kolpsapp runs it first, to show the net and to
    // place the loads on it) is taken as it is: making it again would give the same net and
    // took about half of the run. Any other net goes first: a run that stops later never leaves
    // the net of an earlier run behind.
    const bool netMade = netgen::Net_File_Matches_Input(solvex_input_file_name.c_str());
    if (!netMade) {
        remove(fem_net_file_name.c_str());
        remove(netgen::Net_Key_File_Name(solvex_input_file_name).c_str());
    }

    Set_Stdio_Functions();

    struct Env { const char *name; std::string *value; };
    for (const Env &e : {Env{"EXEC", &solvex_exec}, Env{"DRAM", &solvex_dram}, Env{"TEMP", &solvex_temp},
                         Env{"DATA", &solvex_data}}) {
        const char *value = getenv(e.name);
        if (!value) return 0;
        *e.value = value;
    }

    // Tests lower the limit of the memory account to make the solver use its swap file on small
    // models; a run started by kolpsapp never sets this variable, so a run that finds it set says
    // so on the console.
    if (const char *limit = getenv("KOLPS_TEST_MEMORY_LIMIT")) {
        Set_FEM_Memory_Limit(atoll(limit));
        printf("KOLPS_TEST_MEMORY_LIMIT ist gesetzt: Speichergrenze %lld Bytes (nur für Tests)\n",
               fem_model.memory_limit);
        fflush(stdout);
    }

    // Tests compare the sparse factorization with the band elimination it replaced (and use the
    // band elimination's swap file); KOLPS_TEST_BAND_SOLVER=1 selects the latter. kolpsapp never
    // sets it, so a run that finds it set says so on the console.
    if (const char *band = getenv("KOLPS_TEST_BAND_SOLVER"); band && strcmp(band, "1") == 0) {
        Set_Solver_Method(SOLVER_BAND);
        printf("KOLPS_TEST_BAND_SOLVER ist gesetzt: BandlÃ¶ser statt der dÃ¼nn besetzten Faktorisierung (nur fÃ¼r Tests)\n");
        fflush(stdout);
    }

    // The test fixtures set KOLPS_QUICK_PROGRESS=1: the progress window then no longer holds
    // each stage for its minimum time. kolpsapp never sets it, so a user sees every stage.
    if (const char *quick = getenv("KOLPS_QUICK_PROGRESS"); quick && strcmp(quick, "1") == 0)
        Set_Solver_Window_Pacing(0);

    Choose_Platform_Without_Display();
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");  // numbers in the analysis files always with a decimal point

    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    KVTSetCloseFct(Exit_Solver_Window);

    Draw_Solver_Window();

    const NET_PROGRESS progress = {Show_Solver_Field, Set_Solver_Stage, Set_Stage_Progress};
    Set_Net_Progress(&progress);
    if (!netMade) Make_Analyse(solvex_input_file_name.c_str(), 0);

    return Make_FEM();
}
