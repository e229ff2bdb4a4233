// Benchmark of the analysis program solvex.
//
// For square walls (SYSTEM 2, supported along the foot, self weight) and square plates (SYSTEM 1,
// simply supported on all edges, uniform load) of about 1k, 10k and 50k nodes it runs the stages
// of one analysis in this process, as solvex does, and reports per stage the wall time and the
// peak memory: net generation, reading net and input, renumbering, assembly, elimination, back
// substitution, stress recovery and the result file. Memory is given twice: the peak resident
// set of the process during the stage (VmHWM, reset before each stage), and the peak of the
// analysis's own memory account, which is what the 640 MiB limit of the swap file governs.
//
// The net size is set through MAXELE (the largest element size), the node count follows from it.
// Each case runs in a process and a scratch folder of its own (under $TMPDIR or /tmp); the
// progress window draws offscreen without its pacing. The sub-stages of the solution give the
// peak of the memory account only.
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/femnet.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"
#include "solvex/netgen/netgen.h"

#include <QGuiApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

double now_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Peak resident set of the process in MiB since the last reset.
double peak_rss_mib()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

void reset_peak_rss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Stage {
    const char *name;
    double ms;
    double rss_mib;
    double booked_mib;
};

std::string input_text(bool wall, double side, double maxele)
{
    char buf[2048];
    const char *supports = wall ? "LINESUPPORT 1\n 1 0 1.0e6 1.0e6 0.0 0.0 0.0 0.0\n\n"
                                : "LINESUPPORT 4\n 1 0  0.0 0.0 1.0e6 0.0 0.0 0.0\n 2 0  0.0 0.0 1.0e6 0.0 0.0 0.0\n"
                                  " 3 0  0.0 0.0 1.0e6 0.0 0.0 0.0\n 4 0  0.0 0.0 1.0e6 0.0 0.0 0.0\n\n";
    const char *loads = wall ? "AREALOADS 1\n 1 1 0 0 0 5.0e-4 0 0 0 0 0\n"
                             : "AREALOADS 1\n 1 1 0 0 0 0 0 0 1.0e-3 0.0 0.0\n";
    snprintf(buf, sizeof buf,
             "POINTS 4\n1 0 0\n2 %g 0\n3 %g %g\n4 0 %g\n\n"
             "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
             "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4 \n\n%s"
             "CALCPARAM 0\n 0 0\n\nSYSTEM %d\n\nDENSITY\n 2.0\n\nMAXELE\n %g\n\n"
             "MATERIAL 1\n 1 1  6.6e3 0.0 100 0.0 0.0 0 0 0.0 6e-06 4.4e3 450 0\n\n"
             "LOADCASES 1\n\n%s",
             side, side, side, side, supports, wall ? 2 : 1, maxele, loads);
    return buf;
}

bool run_case(bool wall, int target_nodes, const std::string &folder)
{
    // The generator's nets hold about 8.3 / (sqrt(3) MAXELE^2) nodes per area (measured).
    const double side = 10000.0;
    const double h = side * std::sqrt(8.3 / std::sqrt(3.0) / target_nodes);
    std::filesystem::create_directories(folder);
    if (chdir(folder.c_str()) != 0) return false;
    const std::string base = folder + (wall ? "/wand95_00_fem" : "/platte95_00_fem");
    std::ofstream(base + ".inp") << input_text(wall, side, h);

    std::vector<Stage> stages;
    auto stage = [&](const char *name, auto &&work) {
        reset_peak_rss();
        fem_model.peak_booked = fem_model.booked;
        const double t0 = now_ms();
        work();
        stages.push_back({name, now_ms() - t0, peak_rss_mib(), fem_model.peak_booked / 1048576.0});
    };

    Reset_FEM_Model();
    fem_net_file_name = base + ".net";
    stage("net generation", [&] { Make_Analyse((base + ".inp").c_str(), 0); });
    bool ok = true;
    stage("read net and input", [&] { ok = Read_FEM_Net() && Read_FEM_Input(); });
    if (!ok) {
        printf("%s of %d nodes: no net or input\n", wall ? "wall" : "plate", target_nodes);
        return false;
    }
    stage("renumbering", [&] { ok = Optimize_Bandwidth(); });
    if (!ok) return false;
    const int bandwidth = fem_model.largest_level_width;
    stage("solve (all of it)", [&] { Calc_Stresses(); });
    stage("result file", [&] {
        Add_Point_Reactions();
        if (!Loads_Balanced()) printf("the reactions do not balance the loads\n");
        FILE *fp = fopen((base + ".fem").c_str(), "w");
        if (fp) {
            Write_FEM_Results(fp);
            fclose(fp);
        }
    });

    const SOLVER_STATISTICS *s = Solver_Statistics();
    printf("\n%s, %d nodes, %d triangles, level width %d, MAXELE %.0f\n", wall ? "Wall (SYSTEM 2)" : "Plate (SYSTEM 1)",
           fem_model.n_nodes, fem_model.n_triangles, bandwidth, h);
    printf("  %-26s %10s %12s %14s\n", "stage", "time [s]", "peak RSS", "peak account");
    for (const Stage &st : stages) {
        if (std::strcmp(st.name, "solve (all of it)") == 0) {
            printf("  %-26s %10.3f %9.1f MiB %11.1f MiB\n", st.name, st.ms / 1000.0, st.rss_mib, st.booked_mib);
            printf("    %-24s %10.3f %26.1f MiB\n", "assembly", s->ms_assembly / 1000.0,
                   s->peak_booked_elimination / 1048576.0);
            printf("    %-24s %10.3f %26.1f MiB\n", "elimination", s->ms_elimination / 1000.0,
                   s->peak_booked_elimination / 1048576.0);
            printf("    %-24s %10.3f %26.1f MiB\n", "back substitution", s->ms_back_substitution / 1000.0,
                   s->peak_booked_back_substitution / 1048576.0);
            printf("    %-24s %10.3f\n", "stress recovery", s->ms_stress_recovery / 1000.0);
            if (s->nodes_spilled > 0) {
                printf("    %-24s %10.3f\n", "swap file written", s->ms_spill_write / 1000.0);
                printf("    %-24s %10.3f   (within back substitution)\n", "swap file read", s->ms_spill_read / 1000.0);
                printf("    swap file FEM.OOC: %lld node blocks, %.1f MiB written and read back\n", s->nodes_spilled,
                       s->bytes_spilled / 1048576.0);
            }
        } else {
            printf("  %-26s %10.3f %9.1f MiB %11.1f MiB\n", st.name, st.ms / 1000.0, st.rss_mib, st.booked_mib);
        }
    }
    fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    Set_Solver_Window_Pacing(0);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1000, 10000, 50000};

    const char *tmp = getenv("TMPDIR");
    const std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/solvex_bench_" + std::to_string(getpid());
    // Each case in a process of its own, like a run of solvex: the memory starts fresh.
    for (int n : sizes)
        for (bool wall : {true, false}) {
            const pid_t pid = fork();
            if (pid == 0) _exit(run_case(wall, n, root + "/" + (wall ? "wall_" : "plate_") + std::to_string(n)) ? 0 : 1);
            int status = 0;
            if (pid > 0) waitpid(pid, &status, 0);
        }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return 0;
}
