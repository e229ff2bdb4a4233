// The calculation run with small test programs in place of meshex and solvex: shell scripts in
// a temporary 7q-kolps folder (EXEC points at its parent) that record their arguments and
// working folder and copy fixture files, write nothing, abort themselves, or are missing. The
// message boxes are answered by script and read.
#include "fe/fecalc.h"
#include "fe/tests/feproject.h"
#include "model/tests/widgetapp.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "testdata/support/tempdir.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Net of three nodes and the result files of both passes for it, one load case.
const char NET[] = "NODES 3\n1 0 0 1 1\n2 1000 0 1 2\n3 0 1000 3 1\n\nELEMENTS 1\n1 1 2 3 1\n";
const char PLATE_FEM[] = "\nSUMMARY_1\n0 0 0\n0 0 0\n1 -1 0\n1e-3 1 2\n"
                         "\nAREARESULTS_1\n1 1 0 0 0 0 0 0 0\n2 2 0 0 0 0 0 0 0\n"
                         "3 3 0 0 0 0 0 0 0\n";
const char WALL_FEM[] = "\nSUMMARY_1\n1 -1 0\n0 0 0\n0 0 0\n1e-3 1 2\n"
                        "\nAREARESULTS_1\n1 0.5 0 0 0 0 0\n2 0.25 0 0 0 0 0\n3 0 0 0 0 0 0\n";

// What a test program does besides recording its run.
enum Behaviour { COPY, NOTHING, TRUNCATED, ABORT, MISSING, SINGULAR };

// The box of a pass or net run that left nothing, with the program's last line.
QString failedRunBox(const char *what, const char *program, const QString &reason = QString())
{
    QString text = QStringLiteral("%1 ist fehlgeschlagen (%2).\n").arg(QLatin1String(what), QLatin1String(program));
    if (reason.isEmpty())
        text += QStringLiteral("Das Programm hat keine Meldung hinterlassen.");
    else
        text += QStringLiteral("Meldung von %1: %2").arg(QLatin1String(program), reason);
    return text + QStringLiteral("\nEs liegen keine Ergebnisse vor.");
}

class CalcRun : public ProjectTestOf<WidgetTest> {
protected:
    TempDir dir{"fe-run"};
    QByteArray savedExec;
    QMetaObject::Connection connection;
    QList<int> ready;
    QStringList boxes;

    void SetUp() override
    {
        ProjectTestOf<WidgetTest>::SetUp();
        savedExec = qgetenv("EXEC");
        qputenv("EXEC", QByteArray::fromStdString(dir.path()));
        mkdir(dir.file("7q-kolps").c_str(), 0755);
        mkdir(dir.file("work").c_str(), 0755);
        dir.write("net", NET);
        dir.write("plate.fem", PLATE_FEM);
        dir.write("wall.fem", WALL_FEM);
        useFolder(dir.file("work"));
        auto *support = new KOLP_LINESUPPORT(-2500, 1400, 2500, 1400, 1, nullptr);
        support->linkId = 0;  // along the bottom edge
        d.lineSupports = {support};
        connection = QObject::connect(&d, &MEBA95_DATA::calc_ready, [this](int v) { ready << v; });
        meshex(COPY);
        solvex(COPY, COPY);
    }
    void TearDown() override
    {
        QObject::disconnect(connection);
        KVTScriptClear();
        qputenv("EXEC", savedExec);
        ProjectTestOf<WidgetTest>::TearDown();
    }

    // Writes the test program: it records its arguments, its working folder and its run, then
    // acts by the behaviour.
    void program(const char *name, const std::string &action)
    {
        const std::string path = dir.file(std::string("7q-kolps/") + name);
        const std::string log = dir.file(name);
        dir.write(std::string("7q-kolps/") + name,
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log + ".args'\npwd > '" + log +
                      ".cwd'\necho run >> '" + log + ".runs'\n" + action + "\n");
        chmod(path.c_str(), 0755);
    }
    std::string act(Behaviour b, const std::string &fixture, const std::string &target)
    {
        switch (b) {
        case COPY:
            return "cp '" + dir.file(fixture) + "' \"$1" + target + "\"";
        case TRUNCATED:
            return "head -c 40 '" + dir.file(fixture) + "' > \"$1" + target + "\"";
        case ABORT:
            return "kill -ABRT $$";
        case SINGULAR:
            // As solvex on a system that is not held: a progress line, the pivot, exit code 0.
            return "echo 'FEM Start'; echo 'Zero Error: Node 8 (0.000000)'; exit 0";
        default:
            return "true";
        }
    }
    void meshex(Behaviour b)
    {
        std::remove(dir.file("7q-kolps/meshex").c_str());
        if (b != MISSING)
            program("meshex", act(b, "net", ".net"));
    }
    // solvex acts by the system of the input it is given.
    void solvex(Behaviour plate, Behaviour wall)
    {
        std::remove(dir.file("7q-kolps/solvex").c_str());
        if (plate == MISSING)
            return;
        program("solvex", "if grep -q '^SYSTEM 1' \"$1.inp\"; then " + act(plate, "plate.fem", ".fem") +
                              "; else " + act(wall, "wall.fem", ".fem") + "; fi");
    }
    int runs(const char *name) const
    {
        const std::string text = readFile(dir.file(std::string(name) + ".runs"));
        return int(std::count(text.begin(), text.end(), '\n'));
    }
    // Runs the driver with every box answered and read.
    int run(bool onlyLoad)
    {
        for (int i = 0; i < 10; ++i)
            kvt::scriptAction([this](QWidget *box) {
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
                boxes << kvt::messageText(box);
                return 1;
            });
        const int r = d.cal_lastfaelle(onlyLoad);
        KVTScriptClear();
        return r;
    }
    bool exists(const char *suffix) const { return QFileInfo::exists(fem_base_name + suffix); }
};

TEST_F(CalcRun, ScheibeWithResults)
{
    const int r = run(false);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(ready, QList<int>{1});
    EXPECT_EQ(d.calc_state, 12);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // Both programs got exactly [base path, "0"] and ran in the base path's folder.
    const std::string expectedArgs = femBase() + "\n0\n";
    EXPECT_EQ(readFile(dir.file("meshex.args")), expectedArgs);
    EXPECT_EQ(readFile(dir.file("solvex.args")), expectedArgs);
    EXPECT_EQ(readFile(dir.file("meshex.cwd")), dir.file("work") + "\n");
    EXPECT_EQ(readFile(dir.file("solvex.cwd")), dir.file("work") + "\n");
    ASSERT_EQ(d.kolp.netNodes.size(), 3);
    EXPECT_DOUBLE_EQ(d.kolp.netNodes[1].inPlaneResults.value(0).value(0), 0.25);
    EXPECT_TRUE(exists("0.inp"));  // the pass's own input stays
    // The input solvex read is the in-plane one.
    EXPECT_NE(readFile(femBase() + ".inp").find("SYSTEM 2"), std::string::npos);
}

TEST_F(CalcRun, WithoutSupportsNothingStarts)
{
    qDeleteAll(d.lineSupports);
    d.lineSupports.clear();
    calc_mode = CALC_FALTWERK;
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(boxes, QStringList{"System ist nicht gelagert"});
    EXPECT_EQ(runs("meshex") + runs("solvex"), 0);
    EXPECT_EQ(ready, QList<int>{0});
    EXPECT_EQ(d.calc_state, 1);
}

TEST_F(CalcRun, PlatteWithoutResultFile)
{
    calc_mode = CALC_PLATTE;
    solvex(NOTHING, NOTHING);
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(boxes, QStringList{failedRunBox("Die Plattenberechnung", "solvex")});
    EXPECT_EQ(d.calc_state, 4);
    EXPECT_EQ(ready, QList<int>{0});
    // A truncated file counts as missing, too.
    boxes.clear();
    solvex(TRUNCATED, TRUNCATED);
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(boxes, QStringList{failedRunBox("Die Plattenberechnung", "solvex")});
    // Reading stored results that are not there keeps its short box.
    boxes.clear();
    EXPECT_EQ(run(true), 0);
    EXPECT_EQ(boxes, QStringList{"Es liegen keine Ergebnisse vor"});
}

// A singular system in every mode: solvex ends with its pivot line and exit code 0. One box with
// the program's reason and what it means, no results kept, the run's state without the bit of
// read results, no further pass.
TEST_F(CalcRun, SingularSystemIsReportedInEveryMode)
{
    const QString reason = QStringLiteral("Zero Error: Node 8 (0.000000)");
    struct Case {
        CALCULATION_MODES mode;
        Behaviour plate, wall;
        const char *what;
        int solvexRuns;
    } cases[] = {
        {CALC_SCHEIBE, COPY, SINGULAR, "Die Scheibenberechnung", 1},
        {CALC_PLATTE, SINGULAR, COPY, "Die Plattenberechnung", 1},
        {CALC_FALTWERK, SINGULAR, COPY, "Die Plattenberechnung", 1},
        {CALC_FALTWERK, COPY, SINGULAR, "Die Scheibenberechnung", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        calc_mode = c.mode;
        solvex(c.plate, c.wall);
        std::remove(dir.file("solvex.runs").c_str());
        boxes.clear();
        ready.clear();
        EXPECT_EQ(run(false), 0);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(failedRunBox(c.what, "solvex", reason).section('\n', 0, 1)))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("Das System ist verschieblich")));
        EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Es liegen keine Ergebnisse vor.")));
        EXPECT_EQ(runs("solvex"), c.solvexRuns);
        EXPECT_EQ(d.calc_state, 4);
        EXPECT_EQ(ready, QList<int>{0});
        for (const FeNetNode &n : d.kolp.netNodes)
            EXPECT_TRUE(n.plateResults.isEmpty() && n.inPlaneResults.isEmpty());
    }
}

TEST_F(CalcRun, FaltwerkKeepsBothResultFiles)
{
    calc_mode = CALC_FALTWERK;
    EXPECT_EQ(run(false), 1);
    EXPECT_EQ(d.calc_state, 12);
    EXPECT_EQ(runs("solvex"), 2);
    EXPECT_TRUE(exists("1.fem"));
    EXPECT_TRUE(exists(".fem"));
    EXPECT_EQ(d.kolp.netNodes[2].plateResults.value(0).value(0), 3.0);
    EXPECT_EQ(d.kolp.netNodes[2].inPlaneResults.value(0).value(0), 0.0);
    EXPECT_EQ(d.kolp.summaries.size(), 2);

    // Reading the stored results again: the plate pass reads its own file, the in-plane pass
    // the other; meshex runs, solvex does not, nothing is deleted, the state stays.
    dir.write("work/B1_view.png", "picture");
    d.calc_state = 0x10 | 12;
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(runs("meshex"), 2);
    EXPECT_EQ(runs("solvex"), 2);
    EXPECT_EQ(d.calc_state, 0x10 | 12);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir.file("work/B1_view.png"))));
    EXPECT_TRUE(exists("1.fem") && exists(".fem") && exists("0.inp"));
    EXPECT_EQ(d.kolp.netNodes[2].plateResults.value(0).value(0), 3.0);
    EXPECT_DOUBLE_EQ(d.kolp.netNodes[0].inPlaneResults.value(0).value(0), 0.5);
    EXPECT_TRUE(boxes.isEmpty());

    // A stored in-plane file gone: the state becomes 4.
    QFile::remove(fem_base_name + ".fem");
    EXPECT_EQ(run(true), 0);
    EXPECT_EQ(d.calc_state, 4);
}

TEST_F(CalcRun, FaltwerkWithoutInPlaneResults)
{
    calc_mode = CALC_FALTWERK;
    solvex(COPY, NOTHING);
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(d.calc_state, 4);
    EXPECT_EQ(ready, QList<int>{0});
    EXPECT_EQ(boxes, QStringList{failedRunBox("Die Scheibenberechnung", "solvex")});
    // The plate results of the run are no result of the panel on their own.
    EXPECT_TRUE(d.kolp.netNodes[2].plateResults.isEmpty());
}

TEST_F(CalcRun, FaltwerkWhosePlatePassFails)
{
    // The plate results of an earlier run are removed with the other result files: the plate
    // pass never shows them as its own.
    dir.write("work/B195_00_fem1.fem", PLATE_FEM);
    calc_mode = CALC_FALTWERK;
    solvex(NOTHING, COPY);
    EXPECT_EQ(run(false), 0);
    EXPECT_FALSE(exists("1.fem"));
    EXPECT_EQ(boxes, QStringList{failedRunBox("Die Plattenberechnung", "solvex")});
    // No in-plane pass after a failed plate pass: the run has no complete results.
    EXPECT_EQ(runs("solvex"), 1);
    EXPECT_EQ(d.calc_state, 4);
    EXPECT_EQ(ready, QList<int>{0});
}

TEST_F(CalcRun, WithoutNetNoPassRuns)
{
    meshex(NOTHING);
    FeNetNode stale;
    stale.number = 1;
    d.kolp.netNodes = {stale};
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(runs("meshex"), 1);
    EXPECT_EQ(runs("solvex"), 0);
    EXPECT_TRUE(d.kolp.netNodes.isEmpty());
    EXPECT_TRUE(d.kolp.netElements.isEmpty());
    EXPECT_EQ(d.calc_state, 1);
    EXPECT_EQ(ready, QList<int>{0});
    EXPECT_EQ(boxes, QStringList{failedRunBox("Die Netzgenerierung", "meshex")});
}

TEST_F(CalcRun, ProgramMissingOrKilledEndsTheRun)
{
    struct Case {
        const char *program;
        Behaviour behaviour;
        CALCULATION_MODES mode;
    } cases[] = {
        {"meshex", MISSING, CALC_SCHEIBE}, {"meshex", ABORT, CALC_PLATTE},
        {"solvex", MISSING, CALC_SCHEIBE}, {"solvex", ABORT, CALC_SCHEIBE},
        {"solvex", MISSING, CALC_PLATTE},  {"solvex", ABORT, CALC_PLATTE},
        {"solvex", MISSING, CALC_FALTWERK}, {"solvex", ABORT, CALC_FALTWERK},
        {"meshex", ABORT, CALC_FALTWERK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.behaviour == ABORT ? " killed " : " missing ") +
                     std::to_string(c.mode));
        calc_mode = c.mode;
        meshex(COPY);
        solvex(COPY, COPY);
        const bool mesh = c.program == std::string("meshex");
        if (mesh)
            meshex(c.behaviour);
        else
            solvex(c.behaviour, c.behaviour);
        std::remove(dir.file("solvex.runs").c_str());
        boxes.clear();
        ready.clear();
        EXPECT_EQ(run(false), 0);
        const QString program = QString::fromStdString(dir.file(std::string("7q-kolps/") + c.program));
        const QString first = c.behaviour == MISSING
                                  ? QStringLiteral("Das Programm %1 konnte nicht gestartet werden.")
                                  : QStringLiteral("Das Programm %1 wurde unerwartet beendet.");
        EXPECT_EQ(boxes, QStringList{first.arg(program) + "\nEs liegen keine Ergebnisse vor."});
        // No further pass: in a folded plate the in-plane solvex never starts.
        EXPECT_EQ(runs("solvex"), !mesh && c.behaviour == ABORT ? 1 : 0);
        EXPECT_EQ(d.calc_state, 1);
        EXPECT_EQ(ready, QList<int>{0});
    }
}

TEST_F(CalcRun, StoredResultsAreReadEvenWhenMeshexIsMissing)
{
    meshex(MISSING);
    dir.write("work/B195_00_fem.fem", WALL_FEM);
    d.calc_state = 12;
    EXPECT_EQ(run(true), 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("konnte nicht gestartet werden.")));
    EXPECT_EQ(runs("solvex"), 0);
    EXPECT_TRUE(d.kolp.netNodes.isEmpty());  // no net, so no node values
    EXPECT_EQ(d.kolp.summaries.size(), 1);
    EXPECT_EQ(d.calc_state, 12);
    EXPECT_EQ(ready, QList<int>{1});
}

TEST_F(CalcRun, UnwritableInputStartsNoProgram)
{
    // A write that fails (a full disk: the input is a link to /dev/full) counts as an unwritable
    // file: -1, and no program runs on the cut file.
    calc_mode = CALC_PLATTE;
    const std::string raw = femBase() + "0.inp", input = femBase() + ".inp";
    ASSERT_EQ(symlink("/dev/full", raw.c_str()), 0);
    EXPECT_EQ(d.cal_FEM_kolp(d.kolp, false, false, CALC_PLATTE), -1);
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(runs("meshex"), 1);
    EXPECT_EQ(runs("solvex"), 0);
    EXPECT_EQ(d.calc_state, 1);
    EXPECT_EQ(ready, QList<int>{0});
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // The input of meshex and solvex: with stored results read again (nothing is deleted first)
    // neither the net run nor a pass starts a program.
    std::remove(raw.c_str());
    std::remove(input.c_str());
    ASSERT_EQ(symlink("/dev/full", input.c_str()), 0);
    EXPECT_EQ(d.cal_NET_kolp(d.kolp, false), -1);
    EXPECT_EQ(d.cal_FEM_kolp(d.kolp, true, false, CALC_PLATTE), -1);
    EXPECT_EQ(run(true), 0);
    EXPECT_EQ(runs("meshex"), 1);
    EXPECT_EQ(runs("solvex"), 0);
}

TEST_F(CalcRun, BrandHasNoEffect)
{
    ASSERT_EQ(d.cal_FEM_kolp(d.kolp, true, false, CALC_PLATTE), 0);
    const std::string without = readFile(femBase() + "0.inp");
    ASSERT_EQ(d.cal_FEM_kolp(d.kolp, true, true, CALC_PLATTE), 0);
    EXPECT_EQ(readFile(femBase() + "0.inp"), without);
    EXPECT_NE(without.find("SYSTEM 1"), std::string::npos);
    EXPECT_EQ(runs("solvex"), 0);
}

TEST_F(CalcRun, NetReloadOfAnEarlierAnalysis)
{
    // No analysis input: nothing read, the net stays.
    FeNetNode kept;
    kept.number = 7;
    d.kolp.netNodes = {kept};
    EXPECT_EQ(d.load_FEM_AppResultBuffer(), 0);
    ASSERT_EQ(d.kolp.netNodes.size(), 1);
    EXPECT_EQ(d.kolp.netNodes[0].number, 7);

    // Only a point support, the input present, no net file.
    qDeleteAll(d.lineSupports);
    d.lineSupports.clear();
    d.pointSupports = {new KOLP_POINTSUPPORT(0, 0, 1)};
    dir.write("work/B195_00_fem.inp", "POINTS 0\n");
    EXPECT_EQ(d.load_FEM_AppResultBuffer(), 3);
    dir.write("work/B195_00_fem.net", NET);
    EXPECT_EQ(d.load_FEM_AppResultBuffer(), 0);
    EXPECT_EQ(d.kolp.netNodes.size(), 3);
    EXPECT_EQ(d.kolp.netElements.size(), 1);

    // No supports: 1 even with every file there.
    qDeleteAll(d.pointSupports);
    d.pointSupports.clear();
    EXPECT_EQ(d.load_FEM_AppResultBuffer(), 1);
}

}  // namespace
