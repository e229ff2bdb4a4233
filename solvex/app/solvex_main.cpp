// Run sequence of the analysis program solvex. See solvex_main.h.
//
// Order of the run: arguments, old net deleted, stdio hand-over, environment, graphics set-up,
// progress window, net generation, finite-element stage. Nothing is asked of a user; a run that
// stops early returns 0 without a message. Without a display (a build server, a remote shell) the
// progress window is drawn offscreen and the analysis runs all the same.
#include "solvex/app/solvex_main.h"

#include "platform/orvowin/environment.h"
#include "platform/orvowin/px/pxgraf.h"
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/femnet.h"
#include "solvex/analysis/progbar.h"
#include "solvex/analysis/progress.h"
#include "solvex/netgen/netgen.h"

#include <QApplication>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string solvex_input_file_name;
std::string solvex_exec, solvex_dram, solvex_temp, solvex_data;

namespace {

// ---- the program's own stdio functions for the window library ----

int own_fscanf(FILE *fp, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = vfscanf(fp, format, args);
    va_end(args);
    return n;
}

int own_fprintf(FILE *fp, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = vfprintf(fp, format, args);
    va_end(args);
    return n;
}

int own_sscanf(const char *text, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = vsscanf(text, format, args);
    va_end(args);
    return n;
}

// The table entry has no size argument; the library that calls it owns the size of the buffer.
int own_sprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = vsprintf(buffer, format, args);
    va_end(args);
    return n;
}

FILE *own_fopen(const char *name, const char *mode) { return fopen(name, mode); }
int own_fclose(FILE *fp) { return fclose(fp); }
size_t own_fread(void *d, size_t s, size_t n, FILE *fp) { return fread(d, s, n, fp); }
size_t own_fwrite(const void *d, size_t s, size_t n, FILE *fp) { return fwrite(d, s, n, fp); }
int own_ferror(FILE *fp) { return ferror(fp); }
int own_fseek(FILE *fp, long offset, int origin) { return fseek(fp, offset, origin); }
long own_ftell(FILE *fp) { return ftell(fp); }
int own_fsetpos(FILE *fp, const fpos_t *pos) { return fsetpos(fp, pos); }
int own_fgetpos(FILE *fp, fpos_t *pos) { return fgetpos(fp, pos); }
char *own_fgets(char *b, int size, FILE *fp) { return fgets(b, size, fp); }
int own_fgetc(FILE *fp) { return fgetc(fp); }
int own_fputs(const char *t, FILE *fp) { return fputs(t, fp); }
int own_fputc(int c, FILE *fp) { return fputc(c, fp); }
int own_ungetc(int c, FILE *fp) { return ungetc(c, fp); }

const KVT_STDIO_TABLE stdio_table = {
    KVT_STDIO_COUNT, own_fopen, own_fclose, own_fread, own_fwrite, own_ferror, own_fscanf,
    own_fprintf,     own_fseek, own_ftell,  own_fsetpos, own_fgetpos, own_fgets, own_fgetc,
    own_fputs,       own_fputc, own_ungetc, own_sscanf, own_sprintf,
};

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
    KVTSetStdioFctPtr(&stdio_table);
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
    // A run that stops later never leaves the net of an earlier run behind.
    remove(fem_net_file_name.c_str());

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
    Make_Analyse(solvex_input_file_name.c_str(), 0);

    return Make_FEM();
}
