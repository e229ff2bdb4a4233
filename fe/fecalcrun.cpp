// The calculation run of the panel, slots of MEBA95_DATA: the net run with meshex
// (cal_NET_kolp), the analysis passes with solvex (cal_FEM_kolp), the driver (cal_lastfaelle)
// and the reload of the net of an earlier analysis (load_FEM_AppResultBuffer).
//
// Files, named by appending to fem_base_name: "0.inp" the input a pass writes (kept on disk),
// ".inp" the input meshex and solvex read, ".net" their net, ".fem" the result file, "1.fem" the
// results of the plate pass of a folded-plate run (see resultFileName).
//
// meshex and solvex are started from $EXEC/7q-kolps/ with the arguments [base path, "0"], in the
// folder of the base path (solvex puts its spill file into its working folder), with this
// program's environment, through QProcess and never through a shell. Their exit codes are not
// examined: the files they leave judge the run. A program that cannot be started, or that is
// ended by a signal, is reported in one warning box and ends the run without results. A
// calculation whose program ran but left no net or no readable result file (solvex ends a
// system that is not held against every rigid-body motion with "Zero Error: Node ..." and exit
// code 0) is reported in one warning box with the last line the program wrote, in every
// calculation mode, and ends without results: a folded plate whose plate pass failed gets no
// in-plane pass.
//
// Memory that cannot be had anywhere in the run (a container of the net, the loads or the
// results) ends it like a failed program: one warning box "Speicher nicht ausreichend", no
// results kept.
//
// Policy of the driver: in a calculation (onlyLoad false) the net decides, since partial loads
// are distributed on it and the results are tied to its nodes: without a net no pass runs. When
// stored results are read again (onlyLoad true) a failing net run never keeps the passes from
// reading the stored result files, because a run without results makes the main window discard
// them.
#include "fe/fecalc.h"
#include "fe/feinpformat.h"
#include "fe/femessage.h"
#include "fe/fenetreader.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "platform/os/numlocale.h"
#include "platform/text/dostext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

const int START_LIMIT_MS = 30000;

// Set when a program could not be started or died: the driver then ends the run.
bool programFailed = false;
// What the last program run wrote on its standard output and error output.
QByteArray programOutput;

enum ProgramRun { PROGRAM_RAN = 0, PROGRAM_NOT_STARTED = 1, PROGRAM_DIED = 2 };

QString analysisFile(const char *suffix)
{
    return fem_base_name + QLatin1String(suffix);
}

FILE *openFile(const QString &name, const char *mode)
{
    return std::fopen(QFile::encodeName(name).constData(), mode);
}

// Closes a written file; false when a write or the close failed (a full disk, a lost folder):
// the file is then cut and no program may read it.
bool closeWritten(FILE *f)
{
    const bool written = std::ferror(f) == 0;
    return std::fclose(f) == 0 && written;
}

bool hasSupports(const MEBA95_DATA &d)
{
    return !d.lineSupports.isEmpty() || !d.pointSupports.isEmpty();
}

// The support test of every run; false after its message.
bool supportsPresent(const MEBA95_DATA &d)
{
    if (hasSupports(d))
        return true;
    showFeMessage(FE_BOX_INFO, "System ist nicht gelagert");
    return false;
}

// The warning for a program that could not be started or died.
void reportProgram(const QString &program, bool started)
{
    const QString text = started ? QStringLiteral("Das Programm %1 wurde unerwartet beendet.")
                                 : QStringLiteral("Das Programm %1 konnte nicht gestartet werden.");
    char *line = toDosText(text.arg(program));
    showFeMessage(FE_BOX_WARNING, line, "Es liegen keine Ergebnisse vor.");
    std::free(line);
}

// The program's own reason for a run without results: the last line it wrote (standard output
// first, then error output), as UTF-8 or, failing that, as text of the program's code page.
QString programReason()
{
    const QList<QByteArray> lines = programOutput.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        return text.contains(QChar::ReplacementCharacter) ? fromDosText(line.constData()) : text;
    }
    return QString();
}

// The warning for a program that ran but left no net or no results, with its own reason and,
// for a singular system, what it means for the panel.
void reportFailedRun(const char *program, const QString &what)
{
    const QString reason = programReason();
    QString text = QStringLiteral("%1 ist fehlgeschlagen (%2).").arg(what, QLatin1String(program));
    if (reason.isEmpty())
        text += QStringLiteral("\nDas Programm hat keine Meldung hinterlassen.");
    else
        text += QStringLiteral("\nMeldung von %1: %2").arg(QLatin1String(program), reason);
    if (reason.startsWith(QLatin1String("Zero Error")))
        text += QStringLiteral("\nDas System ist verschieblich: die Lager halten die Wand nicht in "
                               "allen Richtungen fest. Bitte die Lagerbedingungen prüfen.");
    char *line = toDosText(text);
    showFeMessage(FE_BOX_WARNING, line, "Es liegen keine Ergebnisse vor.");
    std::free(line);
}

// Runs $EXEC/7q-kolps/<name> on the analysis files and waits for its end.
ProgramRun runProgram(const char *name)
{
    const QString exec = QString::fromLocal8Bit(qgetenv("EXEC"));
    const QString program = exec + QLatin1String("/7q-kolps/") + QLatin1String(name);
    const QFileInfo base(fem_base_name);
    QProcess process;
    process.setProgram(program);
    process.setArguments({base.absoluteFilePath(), QStringLiteral("0")});
    process.setWorkingDirectory(base.absolutePath());
    programOutput.clear();
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(START_LIMIT_MS)) {
        process.kill();
        process.waitForFinished(-1);
        reportProgram(program, false);
        programFailed = true;
        return PROGRAM_NOT_STARTED;
    }
    const bool finished = process.waitForFinished(-1);
    programOutput = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    if (programOutput.trimmed().isEmpty())
        programOutput = errors;
    if (process.exitStatus() == QProcess::CrashExit || !finished) {
        reportProgram(program, true);
        programFailed = true;
        return PROGRAM_DIED;
    }
    return PROGRAM_RAN;
}

// The minimal object distance of the calculation settings (the wall's femRand) read by the net
// generation: an object the net takes (a point support or load, a corner of an opening, an end of
// a beam, support, joint or line load) lies on an edge of the wall or of an opening, or at least
// that far from it, else the net would need elements thinner than the distance there (or the net
// generator would move the object onto the edge). On the edge is what the message shows as
// 0.0 mm. A point outside the wall or inside an opening is left to the checks that name elements
// outside the wall or colliding with an opening (a line cut at the edges may end there). The
// first object too close is named in a message and the net is not made.
bool objectsKeepTheMinimalDistance(MEBA95_DATA &d)
{
    const double limit = d.wall.femRand;
    // The openings at the wall's edge are cut out of this outline; the others keep pending set.
    const QPolygonF outline = wallOutlinePolygon(d);
    if (!(limit > 0.0) || outline.size() < 3)
        return true;
    const double onEdge = 0.05;
    struct Hole {
        const KOLP_LOCH *opening;
        QPolygonF outline;
    };
    QList<Hole> holes;
    for (const KOLP_LOCH *o : d.openings)
        if (o && o->pending && !o->onEdge)
            holes << Hole{o, openingOutlinePolygon(o, false)};
    auto nearestSide = [](const QPolygonF &ring, const QPointF &p) {
        double nearest = -1.0;
        for (int i = 0; i < ring.size(); ++i) {
            const double e = pointLineDistance(p, QLineF(ring[i], ring[(i + 1) % ring.size()]));
            nearest = nearest < 0.0 ? e : std::min(nearest, e);
        }
        return nearest;
    };
    auto tooNear = [&](double e) { return e > onEdge && e < limit - 1e-6; };
    QString tooClose, edge;
    double distance = 0.0;
    auto test = [&](const char *name, const QPointF &p, const KOLP_LOCH *own = nullptr) {
        if (!tooClose.isEmpty() || !outline.containsPoint(p, Qt::OddEvenFill))
            return;
        for (const Hole &h : holes)
            if (h.opening != own && h.outline.containsPoint(p, Qt::OddEvenFill))
                return;
        double e = nearestSide(outline, p);
        if (tooNear(e)) {
            tooClose = fromDosText(name);
            edge = QStringLiteral("vom Wandrand");
            distance = e;
            return;
        }
        for (const Hole &h : holes) {
            if (h.opening == own || !tooNear(e = nearestSide(h.outline, p)))
                continue;
            tooClose = fromDosText(name);
            edge = QStringLiteral("vom Rand der Öffnung \"%1\"").arg(fromDosText(h.opening->name));
            distance = e;
            return;
        }
    };
    for (const KOLP_POINTSUPPORT *s : d.pointSupports)
        if (s)
            test(s->name, QPointF(s->x, s->y));
    for (const KOLP_SINGLELOAD *l : d.singleLoads)
        if (l)
            test(l->name, QPointF(l->x, l->y));
    for (const KOLP_LOCH *o : d.openings)
        if (o)
            for (const QPointF &p : openingOutlinePolygon(o, false))
                test(o->name, p, o);
    for (const KOLP_BEAM *b : d.beams)
        if (b) {
            test(b->name, QPointF(b->x1, b->y1));
            test(b->name, QPointF(b->x2, b->y2));
        }
    for (const KOLP_LINESUPPORT *s : d.lineSupports)
        if (s) {
            test(s->name, QPointF(s->x1, s->y1));
            test(s->name, QPointF(s->x2, s->y2));
        }
    for (const KOLP_FUGE *j : d.joints)
        if (j) {
            test(j->name, QPointF(j->x1, j->y1));
            test(j->name, QPointF(j->x2, j->y2));
        }
    for (const KOLP_LINELOAD *l : d.lineLoads)
        if (l) {
            test(l->name, QPointF(l->x1, l->y1));
            test(l->name, QPointF(l->x2, l->y2));
        }
    if (tooClose.isEmpty())
        return true;
    const QString text =
        QStringLiteral("\"%1\" liegt %2 mm %4 entfernt, näher als der minimale "
                       "Objektabstand von %3 mm.")
            .arg(tooClose, QString::number(distance, 'f', 1), QString::number(limit, 'f', 0), edge);
    const QString hint = QStringLiteral("Legen Sie es auf den Rand oder mindestens %1 mm davon "
                                        "entfernt, oder verkleinern Sie den minimalen Objektabstand "
                                        "in den Berechnungseinstellungen.")
                             .arg(QString::number(limit, 'f', 0));
    char *line = toDosText(text);
    char *second = toDosText(hint);
    showFeMessage(FE_BOX_INFO, line, second);
    std::free(line);
    std::free(second);
    return false;
}

// Reads the written geometry back from the input file and checks it; false after its message.
bool inputAccepted(MEBA95_KOLP &kolp, const QString &input)
{
    FILE *f = openFile(input, "r");
    if (f == nullptr)
        return false;
    const int points = kolp.readInputGeometry(f);
    const int lines = points ? kolp.checkInputLines() : 0;
    std::fclose(f);
    return points != 0 && lines != 0;
}

}  // namespace

int MEBA95_DATA::cal_NET_kolp(MEBA95_KOLP &kolp)
{
    return cal_NET_kolp(kolp, true);
}

int MEBA95_DATA::cal_NET_kolp(MEBA95_KOLP &kolp, bool deleteFiles)
{
    if (!supportsPresent(*this) || !objectsKeepTheMinimalDistance(*this))
        return 1;
    if (deleteFiles)
        deleteResultFiles();
    const QString input = analysisFile(".inp");
    FILE *f = openFile(input, "w");
    if (f == nullptr)
        return -1;
    {
        CNumericLocale numbers;
        std::fprintf(f, FEINP_DENSITY_NET, kolp.density);
        // The unit system as the analysis input says it: the net generator meshes in metres
        // whatever the unit, and solvex's net must be this one node for node.
        std::fprintf(f, FEINP_UNITS, unitsKNm ? 0 : 1);
    }
    QList<int> singleLoadPoints;
    feModel.writeFeGeometry(f, singleLoadPoints, FeModel::MODE_NET);
    if (!closeWritten(f))
        return -1;

    if (!inputAccepted(this->kolp, input))
        return 1;
    if (!QFileInfo::exists(input))
        return 0;
    const ProgramRun run = runProgram("meshex");
    if (run != PROGRAM_RAN)
        return run;
    return readNetFile(this->kolp, true, true) == 1 ? 3 : 0;
}

int MEBA95_DATA::cal_FEM_kolp(MEBA95_KOLP &kolp)
{
    return cal_FEM_kolp(kolp, false);
}

int MEBA95_DATA::cal_FEM_kolp(MEBA95_KOLP &kolp, bool onlyLoad)
{
    return cal_FEM_kolp(kolp, onlyLoad, false);
}

int MEBA95_DATA::cal_FEM_kolp(MEBA95_KOLP &kolp, bool onlyLoad, bool brand)
{
    return cal_FEM_kolp(kolp, onlyLoad, brand, CALC_SCHEIBE);
}

int MEBA95_DATA::cal_FEM_kolp(MEBA95_KOLP &, bool onlyLoad, bool, CALCULATION_MODES pass)
{
    if (!supportsPresent(*this))
        return 1;
    const QString raw = analysisFile("0.inp");
    const QString input = analysisFile(".inp");
    const QString result = analysisFile(".fem");
    // The in-plane pass of a folded plate follows the plate pass of the same run, which has
    // just removed the old files: the plate results it left must stay.
    const bool secondPass = calc_mode == CALC_FALTWERK && pass == CALC_SCHEIBE;
    // The net meshex has just made stays: solvex takes it over when its key names the input
    // written here (the same geometry, sizes and density) and makes it again otherwise.
    if (!onlyLoad && !secondPass)
        deleteResultFiles(true, true);

    FILE *f = openFile(raw, "w");
    if (f == nullptr)
        return -1;
    QList<int> singleLoadPoints;
    feModel.writeFeGeometry(f, singleLoadPoints, pass);
    feModel.writeFeSystem(f, pass);
    feModel.writeFeLoads(f, singleLoadPoints, pass);
    if (!closeWritten(f))
        return -1;

    FILE *in = openFile(raw, "r");
    FILE *out = openFile(input, "w");
    if (in == nullptr || out == nullptr) {
        if (in != nullptr)
            std::fclose(in);
        if (out != nullptr)
            std::fclose(out);
        return -1;
    }
    feModel.mergeFeLoads(in, out, pass);
    std::fclose(in);
    if (!closeWritten(out))
        return -1;

    if (!inputAccepted(this->kolp, raw))
        return 1;
    if (!QFileInfo::exists(raw) || onlyLoad)
        return 0;
    // solvex removes an old result file only once its net stage has run.
    QFile::remove(result);
    const ProgramRun run = runProgram("solvex");
    if (run != PROGRAM_RAN)
        return run;
    if (calc_mode == CALC_FALTWERK && pass == CALC_PLATTE && QFileInfo::exists(result)) {
        QFile::remove(resultFileName(CALC_PLATTE));
        QFile::rename(result, resultFileName(CALC_PLATTE));
    }
    return 0;
}

int MEBA95_DATA::cal_lastfaelle()
{
    return cal_lastfaelle(false);
}

int MEBA95_DATA::endWithoutResults(bool onlyLoad)
{
    if (!onlyLoad)
        calc_state = 1;
    emit calc_ready(0);
    return 0;
}

int MEBA95_DATA::cal_lastfaelle(bool onlyLoad)
{
    // Memory the net, the loads or the results cannot get ends the run without results, never
    // the program: what was read so far goes.
    try {
        QCoreApplication::processEvents();
        if (!onlyLoad)
            calc_state = 1;
        clear_result_Felder(kolp);
        programFailed = false;
        const int net = cal_NET_kolp(kolp, !onlyLoad);
        programFailed = false;
        if (net != 0 && hasSupports(*this)) {
            // No stale net of an earlier run is drawn or used for the loads.
            kolp.netNodes.clear();
            kolp.netElements.clear();
        }
        if (net == 3 && !onlyLoad)
            reportFailedRun("meshex", QStringLiteral("Die Netzgenerierung"));
        if (net != 0 && !onlyLoad)
            return endWithoutResults(onlyLoad);

        // A pass of a calculation whose solvex left no readable results ends the run: what the
        // other pass would give is no complete result of the panel.
        auto passFailed = [this, onlyLoad](CALCULATION_MODES pass) {
            calc_state = 4;
            if (onlyLoad) {
                if (pass == CALC_PLATTE)
                    showFeMessage(FE_BOX_INFO, "Es liegen keine Ergebnisse vor");
                return false;
            }
            reportFailedRun("solvex", pass == CALC_PLATTE ? QStringLiteral("Die Plattenberechnung")
                                                          : QStringLiteral("Die Scheibenberechnung"));
            // The results of this run are not complete: nothing read so far is kept.
            clear_result_Felder(kolp);
            emit calc_ready(0);
            return true;
        };

        // The plate pass, then the wall pass, each where the mode has it: ok once the last pass's
        // results were read; a failed program or refused results end the run without results.
        int ok = 0;
        for (CALCULATION_MODES pass : {CALC_PLATTE, CALC_SCHEIBE}) {
            if (calc_mode != pass && calc_mode != CALC_FALTWERK)
                continue;
            const int r = cal_FEM_kolp(kolp, onlyLoad, false, pass);
            ok = 0;
            if (programFailed)
                return endWithoutResults(onlyLoad);
            if (r == 0) {
                if (read_FEM_kolp(kolp, pass) == 1) {
                    if (passFailed(pass))
                        return 0;
                } else {
                    if (!onlyLoad)
                        calc_state = 12;
                    ok = 1;
                }
            }
        }
        emit calc_ready(ok);
        return ok;
    } catch (const std::bad_alloc &) {
        clear_result_Felder(kolp);
        kolp.netNodes.clear();
        kolp.netElements.clear();
        if (!onlyLoad)
            calc_state = 1;
        showFeMessage(FE_BOX_WARNING, "Speicher nicht ausreichend: die Berechnung wurde abgebrochen.",
                      "Es liegen keine Ergebnisse vor.");
        emit calc_ready(0);
        return 0;
    }
}

int MEBA95_DATA::load_FEM_AppResultBuffer()
{
    if (!hasSupports(*this))
        return 1;
    if (!QFileInfo::exists(analysisFile(".inp")))
        return 0;
    return readNetFile(kolp, true, true) == 1 ? 3 : 0;
}
