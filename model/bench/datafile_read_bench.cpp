// Benchmark of reading a project data file with many check rows.
//
// For each row count (default 10 000, 20 000 and 40 000) it writes a component with one action
// and one check whose extremization has that many rows, then reads it back three ways: every
// factor good, factor 2 of every row "nan" (refused under the readers' rule) and factor 1 of
// every row "1,5e3" (no number). A refused row is dropped with a line naming the file and its
// line; that line must cost about what reading the row costs, so the three times stay close and
// grow with the rows, not with their square. The refusal lines go to /dev/null.
#include "model/kolpdata.h"
#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void freeGroups()
{
    Free_NachweisGruppe(Global_NachweisGruppe);
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_NachweisGruppe = nullptr;
    Global_EinwirkungsGruppe = nullptr;
}

// The file of a component whose one check has rows extremization rows.
QByteArray componentWithRows(int rows)
{
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
    NachweisGruppe *checks = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
    Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "N", 221, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "E");
    for (int i = 0; i < rows; ++i)
        Add_Extremierung_Zeile(e, 1, a, 1.0, 1.35, 1.0, 1.0);
    Global_EinwirkungsGruppe = g;
    Global_NachweisGruppe = checks;
    meba95_data.write_data();
    freeGroups();
    return readAll(data_file_name);
}

// Seconds to read the file, and the rows read.
double timedRead(const QByteArray &text, int *rowsRead)
{
    writeAll(data_file_name, text);
    freeGroups();
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    const auto start = std::chrono::steady_clock::now();
    meba95_data.read_data();
    const auto end = std::chrono::steady_clock::now();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    *rowsRead = -1;
    if (Global_NachweisGruppe)
        *rowsRead = Count_Extremierung_Zeilen(
            Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0), 0));
    freeGroups();
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString base = dir.path() + QStringLiteral("/P");
    KVTSetComponentPath(QFile::encodeName(base).constData());
    setComponentFileNames(base, 1);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10000, 20000, 40000};
    std::printf("%8s  %10s  %10s  %10s\n", "rows", "good [s]", "nan [s]", "1,5e3 [s]");
    for (int rows : counts) {
        const QByteArray good = componentWithRows(rows);
        QByteArray nan = good, comma = good;
        nan.replace("1.000000 1.350000 1.000000 1.000000\n", "1.000000 nan 1.000000 1.000000\n");
        comma.replace("1.000000 1.350000 1.000000 1.000000\n",
                      "1,5e3 1.350000 1.000000 1.000000\n");
        int read[3];
        const double t0 = timedRead(good, &read[0]);
        const double t1 = timedRead(nan, &read[1]);
        const double t2 = timedRead(comma, &read[2]);
        std::printf("%8d  %10.3f  %10.3f  %10.3f   rows read %d / %d / %d\n", rows, t0, t1, t2,
                    read[0], read[1], read[2]);
    }
    return 0;
}
