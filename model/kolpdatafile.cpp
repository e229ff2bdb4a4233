// The project data file "%s_%02d.inp" of a component: MEBA95_DATA::write_data and read_data,
// the wall, layup and print-settings blocks, every element block and the joint result files.
//
// The file is positional: a version line, then fixed sequences of printf lines without
// keywords, read back in the same order (datafileio.h gives the line and token rules). The
// reader accepts every older version and fills what an older file lacks.
//
// A save never loses the previous file: everything is written to a temporary file in the same
// folder, every write and the close are checked, and only a complete file is renamed over the
// data file. A file that the reader refuses (damaged, or of a newer version) is copied beside
// itself before the user can save over it, and a save over it asks first.
#include "model/kolpdata.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "model/datafileio.h"
#include "model/kolpbase.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/componentlock.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "model/workingfiles.h"
#include "nad/nadentry.h"
#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/message.h"
#include "platform/os/files.h"
#include "platform/os/numlocale.h"
#include "platform/os/readrule.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/checkparams.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

int dataFileVersion = 0;

namespace {

enum { DATA_FILE_VERSION = 53 };

void showBox(const char *title, int symbol, const std::string &text,
             const std::string &second = std::string())
{
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(symbol, 1, 0, 0);
    Fill_Message(text.c_str());
    if (!second.empty())
        Fill_Message(second.c_str());
    Draw_Message();
}

// The box of a refused data file: the line where reading stopped, why (the readers' lines, in
// UTF-8) and where the copy of the file lies.
void showRefusal(int line, const std::vector<std::string> &why, const std::string &copyLine)
{
    Init_Message();
    Set_Message_Title("Fehler");
    Set_Message_Symbol(1, 1, 0, 0);
    Fill_Message(("Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(line)).c_str());
    for (const std::string &l : why)
        Fill_Message_Utf8(l.c_str());
    Fill_Message(copyLine.c_str());
    Draw_Message();
}

std::string dosFileName(const QString &name)
{
    char *dos = toDosText(name);
    std::string s = dos ? dos : "";
    std::free(dos);
    return s;
}

// The box of a save refused because the component is open read-only: the data file and why.
void showReadOnlyRefusal(const QString &fileName, const QString &reason)
{
    Init_Message();
    Set_Message_Title("Fehler");
    Set_Message_Symbol(5, 1, 0, 0);
    Fill_Message_Utf8(("Die Datei " + fileName + " wurde nicht gespeichert: das Bauteil ist nur zum Lesen "
                       "ge\u00f6ffnet.").toUtf8().constData());
    Fill_Message_Utf8(reason.toUtf8().constData());
    Draw_Message();
}

void showWriteError(const QString &fileName)
{
    showBox("Fehler", 5,
            "Die Datei " + dosFileName(savedFileName(fileName)) + " konnte nicht geschrieben werden.");
}

// Keeps a copy of the refused data file path beside it: "<file>.bak" when that name is free,
// else the first free of "<file>.bak2", "<file>.bak3" ..., so that no earlier copy is ever
// replaced; a copy that already holds the same bytes serves again. The copy's name, or empty
// when the folder takes no copy.
QString keepRefusedCopy(const QByteArray &path)
{
    for (int n = 1; n < 1000; ++n) {
        const QByteArray copy = path + ".bak" + (n > 1 ? QByteArray::number(n) : QByteArray());
        if (osFilesEqual(path.constData(), copy.constData())
            || KVTCopyFile(path.constData(), copy.constData(), 1))
            return QFile::decodeName(copy);
        struct stat taken;
        if (::lstat(copy.constData(), &taken) != 0)
            return QString();  // the name is free, yet the copy failed
    }
    return QString();
}

// The line of the messages about a refused file that names its copy.
std::string refusedCopyLine(const QString &copy)
{
    return copy.isEmpty() ? std::string("Von der Datei konnte keine Kopie angelegt werden.")
                          : "Eine Kopie der Datei liegt in " + dosFileName(copy) + ".";
}

// Asked before a save goes over the data file that the last read refused (also the save a
// calculation or print start makes first, as it would write over that file's results): true for
// yes.
bool askReplaceRefusedFile(const MEBA95_DATA &d)
{
    Init_Message();
    Set_Message_Title("Achtung");
    Set_Message_Symbol(3, 1, 0, 0);
    const std::string file = "Die Datei " + dosFileName(d.refusedFile) +
                             " wurde beim \x99" "ffnen nicht gelesen.";
    if (QFile::exists(d.refusedFile)) {
        Fill_Message(file.c_str());
        Fill_Message(refusedCopyLine(d.refusedCopy).c_str());
        Fill_Message("Wird sie ersetzt, gehen ihre Ergebnisse und Bilder verloren.");
        Fill_Message("Soll sie durch die Eingabe dieses Fensters ersetzt werden?");
    } else {
        // Moved away since: the results and pictures kept beside it are still that file's.
        Fill_Message((file + " Sie liegt nicht mehr dort.").c_str());
        Fill_Message(refusedCopyLine(d.refusedCopy).c_str());
        Fill_Message("Wird die Eingabe dieses Fensters dort gespeichert, gehen die Ergebnisse "
                     "und Bilder dieser Datei verloren.");
        Fill_Message("Soll die Eingabe dieses Fensters dort gespeichert werden?");
    }
    return Answer_is_Yes(0) == 1;
}

// The print options in their places of the file: the k-th int of the print group is prnOpt[k],
// the k-th double prnVal[k]; grfOpt and grfVal are those of the check-result group.
struct PrintFields {
    int *prnOpt[22];
    double *prnVal[13];
    int *grfOpt[32];
    double *grfVal[6];

    explicit PrintFields(DRUCKEIN_DATA &d)
        : prnOpt{&d.printAnnexParams, &d.printRemarks, &d.systemPlotFlags,
                 &d.singleLoadPlotFlags, &d.totalLoadPlotFlags, &d.oldAreaExtremeFlags,
                 &d.oldLineExtremeFlags, &d.oldLineSupportExtremeFlags,
                 &d.oldPointSupportExtremeFlags, &d.singleLoadPlotScale, &d.totalLoadPlotScale,
                 &d.printLoadCaseResults, &d.oldPrintCheckResults, &d.printScreens,
                 &d.screenPlacement, &d.areaLoadCaseFlags, &d.lineLoadCaseFlags,
                 &d.jointLoadCaseFlags, &d.lineSupportLoadCaseFlags,
                 &d.pointSupportLoadCaseFlags, &d.printDetailPoints, &d.printLoadSums},
          prnVal{&d.systemPlotWidth, &d.systemPlotHeight, &d.singleLoadPlotWidth,
                 &d.singleLoadPlotHeight, &d.totalLoadPlotWidth, &d.totalLoadPlotHeight,
                 &d.linePlotWidth, &d.linePlotHeight, &d.reservedSize1, &d.reservedSize2,
                 &d.extremePlotWidth, &d.extremePlotHeight, &d.detailPointPlotHeight},
          grfOpt{&d.printUlsResults, &d.printFireResults, &d.printDeflectionResults,
                 &d.printForceResults, &d.ulsLineResults, &d.fireLineResults,
                 &d.deflectionLineResults, &d.forceLineResults, &d.ulsAreaFlags,
                 &d.ulsBeamFlags, &d.ulsJointFlags, &d.ulsLineSupportFlags,
                 &d.ulsPointSupportFlags, &d.fireAreaFlags, &d.fireBeamFlags,
                 &d.fireLineSupportFlags, &d.firePointSupportFlags, &d.deflectionAreaFlags,
                 &d.deflectionBeamFlags, &d.deflectionLineSupportFlags,
                 &d.deflectionPointSupportFlags, &d.forceAreaFlags, &d.forceBeamFlags,
                 &d.forceJointFlags, &d.forceLineSupportFlags, &d.forcePointSupportFlags,
                 &d.printJointPlot, &d.jointPlotOptimalScale, &d.jointPlotRotate90,
                 &d.jointPlotDimensions, &d.jointSketchPlan, &d.jointSketchSection},
          grfVal{&d.jointPlotWidth, &d.jointPlotHeight, &d.jointSketchPlanWidth,
                 &d.jointSketchPlanHeight, &d.jointSketchSectionWidth,
                 &d.jointSketchSectionHeight}
    {
    }
};

const char *const LAYER_FILLER =
    " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n";
const char *const POINT_FILLER = " 1 2 3 4 0 1 2 3 4 0 1 2 3 4 5 6 0 0 0 0 0 0 0 0\n";

// ---- Writing ---------------------------------------------------------------------------------

#define W(...)                                                                                  \
    do {                                                                                        \
        if (!dataFilePrintf(f, n, __VA_ARGS__))                                                 \
            return false;                                                                       \
    } while (0)
#define WNAME(text)                                                                             \
    do {                                                                                        \
        if (!dataFileWriteToken(f, n, " ", text))                                               \
            return false;                                                                       \
    } while (0)

bool writePoints(FILE *f, int *n, const QPolygonF &points)
{
    W(" %d 0 1 2 3 4 0 1 2 3 4 0 1 2 3 4 5 6 0 0 0 0 0 0 0 0\n", points.size());
    for (const QPointF &p : points)
        W(" %.2lf %.2lf%s", p.x(), p.y(), POINT_FILLER);
    return true;
}

bool writeDetailPoint(FILE *f, int *n, const DetailPunkt *p)
{
    if (!dataFileWriteText(f, n, " ", p->name))
        return false;
    W(" %d %d %d %.3lf %.3lf %d %d %.3lf 3 4 0 1 2 3 4 0 1 2 3 4 5 6\n", p->kind, p->opt1,
      p->level, p->x, p->y, p->opt2, p->isFixPoint, p->s);
    return true;
}

bool writeWall(FILE *f, int *n, MEBA95_DATA &d)
{
    KOLP_WAND &w = d.wall;
    WNAME(w.name);
    W(" %d %d %d %d %d %d\n", w.serviceClass, w.productLine, w.productType, w.shape,
      w.userLayup, w.outerLayerAxis);
    W(" %.2lf %.2lf %.2lf %.2lf %.2lf\n", w.width, w.femRand, w.fibreAngle, w.height,
      w.thickness);
    W(" %d %d %d %d  %d %d  %d %d  %d %d %d %d  %d %d  %d %d %d %d  %d %d  %d %d %d %d %d %lf %lf "
      "%lf %lf %lf %lf %d\n",
      d.storedLastId, w.id, w.nwNormalVertikal, w.nwNormalKnick, w.nwSchub, w.nwTorsionSchub,
      w.nwSetting1, w.nwSetting2, w.brettBreite, w.brettAchs, w.nwTragfaehigkeit, w.brndSeiteV,
      w.brndProtectedV, w.brndTchV, w.brndTfV, w.brndTfFreeV, w.brndAutoV, w.brndPlatteV,
      w.brndSeiteH, w.brndProtectedH, w.brndTchH, w.brndTfH, w.brndTfFreeH, w.brndAutoH,
      w.brndPlatteH, w.brndK2V, w.brndTiefeV, w.brndPlatteWertV, w.brndPlatteWertH, w.brndK2H,
      w.brndTiefeH, w.brndNchw);
    // The standard switch of the object distance and the two deflection check switches take
    // three of the closing zeros (from version 52 on).
    W(" %d %d %lf %lf %d %d %d %lf %d %lf %lf %d %lf %d %d %lf 5 6 %.3lf %.3lf %d %d %d %d 0 0\n",
      w.schubZiziva, w.outline.size(), d.feModel.tolerance, d.kolp.density,
      d.kolp.defaultDensity, d.feModel.toleranceIsStandard, w.eBrettEqualBBrett,
      d.kolp.gaussRadius, d.kolp.defaultSmoothing, d.kolp.poisson, w.brndValueV,
      static_cast<int>(calc_mode), w.brndValueH, w.brndTime, w.brndBetaBenutzer,
      w.brndBetaNVorgabe, d.inputOriginX, d.inputOriginY, d.inputOriginMode, w.defaultFemRand,
      w.verfNchw, w.durchbEc5Standard);
    for (const QPointF &p : w.outline)
        W(" %.2lf %.2lf%s", p.x(), p.y(), POINT_FILLER);

    const KOLP_AUFBAU &a = w.layup;
    WNAME(a.name);
    const int layers = a.anz_schichten < 0 ? 0
                       : a.anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN
                                                              : a.anz_schichten;
    W(" %d %d  %lf  %lf  %lf  %lf %lf %d\n", a.hersteller, a.typ, a.d_gesamt, a.b_x, a.b_x, a.b_y,
      a.e_x, layers);
    for (int i = 0; i < layers; ++i) {
        const KOLP_SCHICHT &s = a.schicht[i];
        W(" %d  %d %d  %lf\n", s.richtung, s.material, s.guete, s.d);
        W("%s", LAYER_FILLER);
    }
    // The product values of the layup, which the layers do not give (from version 51 on).
    W(" %lf %lf %lf %lf %lf %d %d\n", a.f_v, a.f_r, a.f_tor, a.beta_n, a.G_R, a.klebstoff_temp,
      a.schmal_verleimt);
    return true;
}

bool writeOpening(FILE *f, int *n, const KOLP_LOCH *o)
{
    WNAME(o->name);
    W(" %d %.3lf %.3lf %.3lf\n", o->shape, o->x, o->y, 0.0);
    W(" %.3lf %.3lf %.3lf %.3lf\n", o->h, o->b, o->factor1, o->factor2);
    W(" %d %d %d %d %d %d %d %d %d %d 5 5 %.3lf %.3lf %.3lf %.3lf %d %d 0 0 0 0 0 0 0 0 0 0 0 0 -1 "
      "-1\n",
      o->id, o->linkId, o->edgeBeam[0], o->edgeBeam[1], o->edgeBeam[2], o->edgeBeam[3],
      o->edgeBeamFlag[0], o->edgeBeamFlag[1], o->edgeBeamFlag[2], o->edgeBeamFlag[3], o->x2,
      o->y2, o->sag1, o->sag2, o->option1, o->option2);
    return writePoints(f, n, o->points);
}

bool writeFireSides(FILE *f, int *n, const KOLP_NW_SETTINGS &c, int first)
{
    const KOLP_FIRE_SIDE &a = c.fireSides[first];
    const KOLP_FIRE_SIDE &b = c.fireSides[first + 1];
    W("  %d  %d %d  %d %d %d %d  %d %d  %d %d %d %d %d %lf %lf %lf %lf %lf %lf %d\n", a.exposed,
      a.boarded, a.tCh, a.tF, a.separateTf, a.depthEditable, a.boardKind, b.exposed, b.boarded,
      b.tCh, b.tF, b.separateTf, b.depthEditable, b.boardKind, a.k2, a.dEf, a.boardThickness,
      b.boardThickness, b.k2, b.dEf, c.fireCheck);
    return true;
}

bool writeBeam(FILE *f, int *n, KOLP_BEAM *b)
{
    const KOLP_NW_SETTINGS &c = b->checkSettings;
    WNAME(b->name);
    WNAME(b->profileName);
    W(" %.3lf %.3lf %.3lf %.3lf\n", b->x1, b->y1, b->x2, b->y2);
    W(" 1 %d %d %d %d %d\n", b->materialType, b->grade, b->matOpt1, b->matOpt2, b->matOpt3);
    W(" %.3lf %.3lf %.3lf %.3lf %.3lf\n", b->b, b->E, b->A, b->h, b->Iy);
    W(" %d %d %lf %lf %d %d %d %d %d %d %d %d %d %d %d %lf 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n",
      b->id, b->ownerOpening, b->r1, b->r2, c.bucklingN, c.bucklingM, c.lateralTorsional,
      c.loadBearing, c.setting1, b->notRotated, b->glueLinesInPlane, b->raiseByKh,
      b->orientation, b->inputMode, c.userCharringRate, c.charringRate);
    W(" %d %d %d %d %d %d\n", c.setting2, c.plastic, c.elastic, c.classification,
      c.bucklingInPlane, c.bucklingOutOfPlane);
    W(" %d %d %d\n", c.userLengthN, c.userLengthM, c.userLengthLtb);
    W(" %.3lf %.3lf %.3lf 1\n", c.lengthN, c.lengthM, c.lengthLtb);
    W(" %d %d %d %d %d\n", c.fireCheck, c.fireDuration, c.fireBucklingN, c.fireBucklingM,
      c.fireBucklingLtb);
    if (!writeFireSides(f, n, c, 0) || !writeFireSides(f, n, c, 2))
        return false;
    if (b->connection.writeData(f, n) != 1)
        return false;
    W(" %d\n", b->detailPoints.size());
    for (const DetailPunkt *p : b->detailPoints)
        if (!writeDetailPoint(f, n, p))
            return false;
    return true;
}

bool writeLineSupport(FILE *f, int *n, const KOLP_LINESUPPORT *s)
{
    WNAME(s->name);
    W(" %.3lf %.3lf %.3lf %.3lf\n", s->x1, s->y1, s->x2, s->y2);
    W(" %d %d %d\n", s->modeAlong, s->modeAcross, s->modeRotZ);
    W(" %.3lf %.3lf %.3lf\n", s->kAlong, s->kAcross, s->kRotZ);
    W(" %d %d %d\n", s->modeZ, s->modeRotAlong, s->modeRotAcross);
    W(" %.3lf %.3lf %.3lf\n", s->kZ, s->kRotAlong, s->kRotAcross);
    W(" %d %d %d %d %d 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", s->id,
      s->linkId, s->orientation, s->inputMode, s->cutWithOpenings);
    return true;
}

bool writePointSupport(FILE *f, int *n, const KOLP_POINTSUPPORT *s)
{
    WNAME(s->name);
    W(" %.3lf %.3lf %.3lf\n", s->x, s->y, s->alpha);
    W(" %d %d %d\n", s->modeX, s->modeY, s->modeMz);
    W(" %lf %lf %lf\n", s->kX, s->kY, s->kMz);
    W(" %d %d %d\n", s->modeZ, s->modeMx, s->modeMy);
    W(" %lf %lf %lf\n", s->kZ, s->kMx, s->kMy);
    W(" %d %d %d 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", s->id, s->linkId,
      s->opt1);
    return true;
}

bool writeJoint(FILE *f, int *n, KOLP_FUGE *j)
{
    WNAME(j->name);
    if (j->fastener.writeData(f, n) != 1)
        return false;
    W(" %.3lf %.3lf %.3lf %.3lf\n", j->x1, j->y1, j->x2, j->y2);
    W(" %d %d %d   %d\n", j->connectionType, j->rowCount, j->boardMaterial, j->boardGrade);
    W(" %d %d %d   %d %d\n", j->reservedFlag, j->boardCrosswise, j->autoA1, j->autoA2,
      j->autoBoard);
    W(" %.3lf %.3lf %.3lf %.3lf %.3lf\n", j->reservedLength, j->spacing, j->rowSpacing,
      j->boardWidth, j->boardThickness);
    W(" %.3lf %.3lf %.3lf\n", j->slotGap, j->slotDepth, j->minEdgeDistance);
    // Three of the closing zeros hold the minima the user kept values below (whole mm; 0, as an
    // older file has it there, where none is kept).
    W(" %d %d %d %d %d   %d %d %d %d %d %d %d %.3lf %.3lf %.3lf %.3lf %.3lf  %.3lf %d %.3lf %.15g %.15g "
      "%.15g 0 0 0 0 0 0 0 -1 -1\n",
      j->number, j->reservedId, j->lineOrientation, j->lineInput, j->autoClip, j->bemessen,
      j->modeCpl, j->modeCpm, j->modeCmn, j->modeCpn, j->modeCml, j->modeCmm, j->userCpl,
      j->userCpm, j->userCmn, j->userCpn, j->userCml, j->userCmm, j->autoEdgeDistance,
      j->edgeDistance, j->keptMinA1, j->keptMinA2, j->keptMinBoardWidth);
    return true;
}

bool writeRefs(FILE *f, int *n, int a, int b, int c)
{
    W(" %d %d %d\n", a, b, c);
    return true;
}

bool writeAreaLoad(FILE *f, int *n, const KOLP_AREALOAD *l)
{
    WNAME(l->name);
    W(" %lf %lf %lf %lf %lf\n", l->val1, l->val2, l->qx, l->qy, l->qz);
    if (!writeRefs(f, n, l->loadCase, l->ref2, l->ref3))
        return false;
    W(" %d %d %d 44 33 22 %lf 1 %d 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", l->id,
      l->linkId, l->kind, l->gamma, l->weightDirection);
    return true;
}

bool writePartLoad(FILE *f, int *n, const KOLP_PARTLOAD *l)
{
    WNAME(l->name);
    W(" %lf %lf %lf   %lf %lf %lf   %lf %lf %lf 0 1 2 3 4 5\n", l->qx1, l->qx2, l->qx3, l->qy1,
      l->qy2, l->qy3, l->qz1, l->qz2, l->qz3);
    W(" %lf %lf %lf %lf\n", l->x, l->y, l->b, l->h);
    W(" %lf %lf %lf %lf 1  1\n", l->r1, l->r2, l->r3, l->r4);
    if (!writeRefs(f, n, l->loadCase, l->ref2, l->ref3))
        return false;
    W(" %d %d %d %d %d %d %d %d 96 5 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0  0 0 0 0 -1 -1\n", l->id,
      l->linkId, l->shape, l->constant, l->p1, l->p2, l->p3, l->opt2);
    return writePoints(f, n, l->points);
}

bool writeLineLoad(FILE *f, int *n, const KOLP_LINELOAD *l)
{
    WNAME(l->name);
    W(" %lf %.3lf %.3lf %.3lf\n", l->x1, l->y1, l->x2, l->y2);
    W(" %lf %lf %lf %lf\n", l->qmStart, l->qmEnd, l->qlStart, l->qlEnd);
    W(" %lf %lf 1  1\n", l->qzStart, l->qzEnd);
    if (!writeRefs(f, n, l->loadCase, l->ref2, l->ref3))
        return false;
    W(" %d %d %d %d %d %d %d 1 %d 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", l->id,
      l->linkId, l->cutWithOpenings, l->inputMode, l->orientation, l->qmConstant,
      l->qlConstant, l->loadType);
    return true;
}

bool writeSingleLoad(FILE *f, int *n, const KOLP_SINGLELOAD *l)
{
    WNAME(l->name);
    W(" %.3lf %.3lf\n", l->x, l->y);
    W(" %lf %lf %lf\n", l->fx, l->fy, l->mz);
    W(" %lf %lf %lf\n", l->fz, l->mx, l->my);
    if (!writeRefs(f, n, l->loadCase, l->ref2, l->ref3))
        return false;
    W(" %d %d %lf %lf %d 1 %d 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", l->id,
      l->linkId, l->alpha, l->holeDiameter, l->inputMode, l->bearingForce);
    return true;
}

bool writeCutLine(FILE *f, int *n, const KOLP_CUTLINE *c)
{
    WNAME(c->name);
    W(" %d %d %d\n", c->kind, c->points.size(), c->id);
    W(" %lf %lf %lf %lf %lf\n", c->x, c->y, c->xm, c->ym, c->d);
    for (const QPointF &p : c->points)
        W(" %lf %lf %lf\n", p.x(), p.y(), 0.0);
    W(" %d 1 2 3  0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1\n", c->linkId);
    return true;
}

bool writePrintScreen(FILE *f, int *n, DRUCKSCREEN_DATA *s)
{
    static const char *const leads[6] = {"U1", "U2", "U3", "u1", "u2", "u3"};
    const QString *texts[6] = {&s->captionLarge,    &s->captionMedium,    &s->captionSmall,
                               &s->subCaptionLarge, &s->subCaptionMedium, &s->subCaptionSmall};
    for (int i = 0; i < 6; ++i)
        if (!dataFileWriteText(f, n, leads[i], *texts[i]))
            return false;
    W(" %d %d %d %d %d 96 \n", s->id, s->rotate90, s->captionOn, s->subCaptionOn,
      s->screenActive);
    W(" %.3lf %.3lf\n", s->graphicWidth, s->graphicHeight);
    // The source's ids stand in the line's reserve (values 20 to 22), where earlier versions
    // wrote 0: their screens read as bound by combo positions.
    W(" %lf %lf %d %d %d %d %d %d %d %d 1 1 1 1 0 1 0 1 0 %d %d %d 0 0 0 0 0 0 0 0 -1 -1\n", s->r1,
      s->r2, s->kind, s->frameOn, s->printCutCoordinates, s->treeType, s->subType,
      s->resultType, s->partnerType, s->opt3, s->boundById ? 1 : 0, s->boundById ? s->sourceCheckId : 0,
      s->boundById ? s->sourceEntryId : 0);
    return writeViewBlock(f, n, s->view, s->linePlot) == 1;
}

bool writeScheibePoint(FILE *f, int *n, const KOLP_WAND_NW_VERF_SCHEIBE_POINT &p)
{
    W(" %.3lf %.3lf %.3lf\n", p.x, p.y, p.alpha);
    W(" %lf %lf   %lf  %lf\n", p.reserved1, p.reserved2, p.l, p.reserved3);
    W(" %d %d %d \n", p.cantilever, p.direction, p.fixedPoint);
    W("  %d 2 3 4 1 0 1 0 1 0 1 0 1 0 1  -1 -1\n", p.reserved);
    return true;
}

bool writePlattePoint(FILE *f, int *n, const KOLP_WAND_NW_VERF_PLATTE_POINT &p)
{
    W(" %.3lf %.3lf\n", p.x, p.y);
    W(" %lf %lf   %lf  %d \n", p.reserved1, p.l, p.reserved3, p.fixedPoint);
    // The eighth value was a constant 0 before; it now keeps the cantilever switch.
    W("  %d 2 3 4 5 1 1 %d 1 0 1 0 1 0 1 -1 -1\n", p.reserved, p.cantilever);
    return true;
}

template <class List, class Fn>
bool writeBlock(FILE *f, int *n, const List &list, Fn writeOne)
{
    W(" %d\n", static_cast<int>(list.size()));
    for (auto *record : list)
        if (!writeOne(f, n, record))
            return false;
    return true;
}

bool writeSettings(FILE *f, int *n, MEBA95_DATA &d, const QByteArray &remarks)
{
    PrintFields p(d.druckEinData);
    int **o = p.prnOpt;
    double **v = p.prnVal;
    int **g = p.grfOpt;
    double **gv = p.grfVal;
    W(" %d %.3lf %.3lf %d %d %d %d %d %d %d %d %d %d %.3lf %d %.3lf %.3lf   %d %d %d %d %d %.3lf "
      "%.3lf %d %d %.3lf %.3lf %d %d %d -1\n",
      *o[0], *v[0], *v[1], *o[2], *o[13], *o[14], *o[1], remarks.size(), *o[11], *o[12], *o[20],
      *o[3], *o[18], *v[12], *o[21], *v[2], *v[3], 0, 0, *o[17], *o[4], *o[10], *v[4], *v[5],
      *o[9], *o[15], *v[6], *v[7], d.calc_state, *o[16], *o[19]);
    W(" %d %d %d %.3lf %.3lf %d %.3lf %.3lf %d %lf %d 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 "
      "-1\n",
      d.actionsPresent, d.checksPresent, *o[5], *v[8], *v[9], *o[6], *v[10], *v[11], *o[8],
      d.checkValue, *o[7]);
    W("%s", LAYER_FILLER);
    W(" %d %d %d %d  %d %d %d %d  %d %d %d %d %d %.3lf %.3lf %d %d %d %d %d %d %d 0 -1 -1\n",
      *g[13], *g[14], *g[16], *g[11], *g[15], *g[0], *g[1], *g[2], *g[4], *g[5], *g[6], *g[7],
      *g[26], *gv[0], *gv[1], *g[27], *g[28], *g[29], *g[30], *g[31], *g[10], *g[9]);
    // The three words after the joint sketch sizes sit in slots that files before them filled
    // with 0, which those files therefore still read as before.
    W(" %d %d %d %d   %d %d %d %d  %.3lf %.3lf %.3lf %.3lf %d %d %d %d 0 0 0 0 0 0 0 -1 -1\n",
      *g[17], *g[18], *g[20], *g[19], *g[21], *g[22], *g[25], *g[24], *gv[2], *gv[3], *gv[4],
      *gv[5], *g[23], *g[3], *g[8], *g[12]);
    return dataFileWriteToken(f, n, "U1", remarks.constData());
}

// The whole file (the joint result files beside it are written apart).
bool writeAll(FILE *f, int *n, MEBA95_DATA &d)
{
    W(" %d\n", DATA_FILE_VERSION);
    if (!writeWall(f, n, d))
        return false;
    if (!writeBlock(f, n, d.openings, writeOpening) || !writeBlock(f, n, d.beams, writeBeam)
        || !writeBlock(f, n, d.lineSupports, writeLineSupport)
        || !writeBlock(f, n, d.pointSupports, writePointSupport))
        return false;
    W(" %d\n", d.joints.size());
    for (int i = 0; i < d.joints.size(); ++i) {
        if (!writeJoint(f, n, d.joints[i]))
            return false;
    }
    if (!writeBlock(f, n, d.areaLoads, writeAreaLoad)
        || !writeBlock(f, n, d.partLoads, writePartLoad)
        || !writeBlock(f, n, d.lineLoads, writeLineLoad)
        || !writeBlock(f, n, d.singleLoads, writeSingleLoad)
        || !writeBlock(f, n, d.cutLines, writeCutLine)
        || !writeBlock(f, n, d.printScreens, writePrintScreen))
        return false;
    W(" %d\n", d.viewList.size());
    for (ANSICHT_DATA *view : d.viewList)
        if (writeViewBlock(f, n, view, nullptr) != 1)
            return false;
    if (!writeBlock(f, n, d.detailPoints, writeDetailPoint))
        return false;
    W(" %d\n", d.wall.scheibePoints.size());
    for (const auto &p : d.wall.scheibePoints)
        if (!writeScheibePoint(f, n, p))
            return false;
    W(" %d\n", d.wall.plattePoints.size());
    for (const auto &p : d.wall.plattePoints)
        if (!writePlattePoint(f, n, p))
            return false;

    d.actionsPresent = Global_EinwirkungsGruppe != nullptr;
    d.checksPresent = Global_NachweisGruppe != nullptr;
    char *dos = toDosText(d.druckEinData.remarksText);
    const QByteArray remarks(dos ? dos : "");
    std::free(dos);
    if (!writeSettings(f, n, d, remarks))
        return false;
    if (Global_EinwirkungsGruppe && !Write_EinwirkungsGruppe(f, Global_EinwirkungsGruppe))
        return false;
    if (Global_NachweisGruppe && !Write_NachweisGruppe(f, Global_NachweisGruppe))
        return false;
    return std::ferror(f) == 0;
}

#undef W
#undef WNAME

// The annex-choice file's text: the block naming the annex in force, then "0".
bool writeAnnexChoiceText(FILE *f)
{
    writeActiveNadBlock(f);
    return std::fprintf(f, "0\n") > 0 && std::ferror(f) == 0;
}

}  // namespace

// ---- Annex choice ---------------------------------------------------------------------------

KeptAnnex applyKeptAnnex()
{
    KeptAnnex kept;
    kept.file = annexChoiceFileName();
    // Without the file the component was saved before its annex was kept: every such save was
    // made under the program's default, "Deutschland".
    kept.requested = "Deutschland";
    FILE *f = kept.file.isEmpty() ? nullptr : std::fopen(QFile::encodeName(kept.file).constData(), "r");
    if (f) {
        kept.fileThere = true;
        const std::string named = readActiveNadName(f, &kept.line);
        kept.named = !named.empty();
        if (kept.named)
            kept.requested = named;
    }
    // The annex in force already: nothing is loaded again.
    if (kept.requested == currentNadName() || (kept.requested == "lokale Definitionen"
                                               && std::strcmp(currentNadName(), "Deutschland") == 0)) {
        if (f)
            std::fclose(f);
        return kept;
    }
    if (f && kept.named)
        readActiveNad(f);  // a vanished annex: "Deutschland" with the warning sheet
    else
        setActiveNadByName(kept.requested.c_str());
    if (f)
        std::fclose(f);
    kept.found = kept.requested == currentNadName() || kept.requested == "lokale Definitionen";
    return kept;
}

// ---- Joint result files ---------------------------------------------------------------------

QString jointResultFileName(int index)
{
    return component_base
        + QString::asprintf("95_fug%02d_%03d.erg", component_index, index);
}

namespace {

// The section of the board's values at the nodes after the five blocks of a joint result file:
// the mark, the number of checks (int32), per check its number and its node count (int32 each)
// and per node FUGE_BOARD_NODE_VALUES doubles. Files written before it end after the blocks.
const char kBoardNodesMark[8] = {'B', 'R', 'K', 'N', 'O', 'T', '0', '1'};
// What a section may hold: no joint of this system comes near either.
const int32_t kMaxBoardNodeSets = 1000;
const int32_t kMaxBoardNodes = 1000000;

bool writeBoardNodes(FILE *f, const std::vector<FugeBoardNodes> &sets)
{
    const int32_t count = int32_t(sets.size());
    if (std::fwrite(kBoardNodesMark, sizeof kBoardNodesMark, 1, f) != 1 || std::fwrite(&count, sizeof count, 1, f) != 1)
        return false;
    for (const FugeBoardNodes &set : sets) {
        const int32_t head[2] = {int32_t(set.check), int32_t(set.nodes.size())};
        if (std::fwrite(head, sizeof head, 1, f) != 1
            || (!set.nodes.empty()
                && std::fwrite(set.nodes.data(), sizeof(FugeBoardNode), set.nodes.size(), f) != set.nodes.size()))
            return false;
    }
    return true;
}

// Writes the joint's result file to its temporary among files. Without a component there is no
// place for the file (it would land in the working folder): nothing is written, false.
bool stageJointResultFile(StagedFiles &files, int index, const KOLP_FUGE *joint)
{
    if (joint == nullptr || component_base.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(jointResultFileName(index));
    // The layup reference is an address of this process: the file keeps zeros in its place.
    FugeNachweisInput input = joint->governingInput;
    input.layup = nullptr;
    return files.write(path, "wb", [joint, &input](FILE *f) {
        return std::fwrite(&joint->screws45Governing, sizeof joint->screws45Governing, 1, f) == 1
            && std::fwrite(&joint->fastenerResult, sizeof joint->fastenerResult, 1, f) == 1
            && std::fwrite(&joint->boardResult, sizeof joint->boardResult, 1, f) == 1
            && std::fwrite(&input, sizeof input, 1, f) == 1
            && std::fwrite(&joint->governingForces, sizeof joint->governingForces, 1, f) == 1
            && writeBoardNodes(f, joint->boardNodes);
    });
}

}  // namespace

int writeJointResultFile(int index, const KOLP_FUGE *joint)
{
    StagedFiles files;
    return stageJointResultFile(files, index, joint) && files.commit() ? 1 : 0;
}

namespace {

// Checks what a joint result file holds under the readers' rule: every real number of the five
// blocks finite and within readValueLimit, the governing points and the board's station within
// the joint. The first number refused is reported with the file and the joint ("Datei
// ..._fug01_000.erg, Fuge 1, Stoßbrett, Stelle s: nan ungültig, die Fuge bleibt ohne
// Ergebnisse"); false then.
class JointResultCheck {
public:
    JointResultCheck(const KOLP_FUGE &joint, int index)
        : joint_(joint), file_(savedFileName(jointResultFileName(index)).toStdString()),
          jointName_("Fuge " + std::to_string(index + 1))
    {
    }

    // count doubles from first on.
    bool values(const double *first, int count, const char *block)
    {
        for (int k = 0; k < count; ++k)
            if (!readAccepts(first[k]))
                return refuse(block, "Wert " + std::to_string(k + 1), first[k]);
        return true;
    }
    bool capacity(const FastenerCapacityResult &c, const char *block)
    {
        static_assert(offsetof(FastenerCapacityResult, fuUsed)
                          == offsetof(FastenerCapacityResult, fh1) + 8 * sizeof(double),
                      "capacity values in a row");
        static_assert(offsetof(FastenerCapacityResult, headOut)
                          == offsetof(FastenerCapacityResult, faxOutA) + 13 * sizeof(double),
                      "axial values in a row");
        static_assert(sizeof(FastenerSpacings) == 12 * sizeof(double), "spacings in a row");
        return values(&c.fh1, 9, block) && values(&c.faxOutA, 14, block)
            && values(&c.sideFace1.at0.a1, 36, block);
    }
    bool result(const FugeResultBlock &r, const char *block)
    {
        if (!values(&r.connectorUtilisation, 3, block) || !values(&r.gammaM, 75, block)
            || !values(&r.forces.pl, 6, block))
            return false;
        // The governing point's place: -1 for none, else one of the joint's result points.
        const double L = joint_.length();
        if (r.governingPoint != -1) {
            const double s = joint_.relativePosition(r.governingPoint) * L;
            if (r.governingPoint < -1 || !within(s))
                return refuseText(block, "Punkt " + std::to_string(r.governingPoint) + " bei s = "
                                             + number(s) + " mm liegt nicht in der Fuge (L = "
                                             + number(L) + " mm)");
        }
        if (r.stationSet != FUGE_STATION_PLACE && r.stationSet != FUGE_STATION_NODE
            && r.stationSet != FUGE_STATION_PLACE_ONLY)
            return refuseText(block, "Kennung der Stelle " + std::to_string(r.stationSet)
                                         + " ungültig");
        if (r.stationSet != FUGE_STATION_PLACE && !within(r.station))
            return refuse(block, "Stelle s [mm]", r.station);
        return true;
    }
    bool input(const FugeNachweisInput &in, const char *block)
    {
        static_assert(offsetof(FugeNachweisInput, minEdgeDistance)
                          == offsetof(FugeNachweisInput, reservedLength) + 7 * sizeof(double),
                      "input lengths in a row");
        static_assert(offsetof(FugeNachweisBoardInput, section)
                          == offsetof(FugeNachweisBoardInput, headCapacity) + 7 * sizeof(double),
                      "board values in a row");
        if (!values(&in.reservedLength, 8, block) || !values(&in.torsionShapeFactor, 1, block)
            || !capacity(in.capacity, block))
            return false;
        switch (in.connectionType) {
        case FUGE_STOSSBRETT_OBEN:
        case FUGE_STOSSBRETT_UNTEN:
        case FUGE_STOSSBRETT_BEIDSEITIG:
            return values(&in.values.board.withdrawalBoard, 1, block)
                && values(&in.values.board.headCapacity, 29, block);
        case FUGE_SLOT:
            return values(&in.values.slotFxRk, 1, block);
        case FUGE_XFIX_C45:
        case FUGE_XFIX_C90:
            return values(in.values.connectorFxFy, 2, block);
        case FUGE_VG_SCHRAUBEN_45:
            return true;
        default:
            return refuseText(block, "Verbindungsart " + std::to_string(in.connectionType)
                                         + " ung\u00fcltig");
        }
    }
    // The joint's settings in the check input of its governing place, which the list prints and
    // divides by: switches and the service class in their range, its lengths never negative, and
    // for fastener rows a spacing, one to five rows (what the dialog offers) and a lever of the
    // rows z = 2 e + (n - 1) a above 0. Only for a file whose results name a governing point:
    // without one the check ran nowhere and the input holds the zeros it was made with.
    bool settings(const FugeNachweisInput &in, const char *block)
    {
        const struct {
            int value, lo, hi;
            const char *field;
        } switches[] = {
            {in.serviceClass, 1, 3, "Nutzungsklasse"},
            {in.outerLayersVertical, 0, 1, "Decklagen vertikal"},
            {in.userLayup, 0, 1, "eigener Aufbau"},
            {in.autoA1, 0, 1, "a1 automatisch"},
            {in.autoA2, 0, 1, "a2 automatisch"},
            {in.autoBoard, 0, 1, "Sto\u00dfbrett automatisch"},
        };
        for (const auto &f : switches)
            if (f.value < f.lo || f.value > f.hi)
                return refuseText(block, std::string(f.field) + " " + std::to_string(f.value) + " ung\u00fcltig");
        const struct {
            double value;
            const char *field;
        } lengths[] = {
            {in.spacing, "Verbindungsmittelabstand [mm]"},   {in.rowSpacing, "Reihenabstand [mm]"},
            {in.boardWidth, "Brettbreite [mm]"},            {in.boardThickness, "Brettdicke [mm]"},
            {in.slotGap, "Fugenbreite [mm]"},               {in.slotDepth, "Schlitztiefe [mm]"},
            {in.minEdgeDistance, "Mindestrandabstand [mm]"},
        };
        for (const auto &f : lengths)
            if (!readAccepts(f.value, readLength))
                return refuse(block, f.field, f.value);
        const bool rows = in.connectionType == FUGE_STOSSBRETT_OBEN || in.connectionType == FUGE_STOSSBRETT_UNTEN
            || in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
        // The count per metre is 1000 / a and the rows' lever divides the moment: both need the
        // dialog's smallest spacing, not merely a number above 0 (1e-310 mm gives an infinite
        // count).
        if ((rows || in.connectionType == FUGE_VG_SCHRAUBEN_45) && !(in.spacing >= FUGE_MIN_SPACING))
            return refuse(block, "Verbindungsmittelabstand [mm]", in.spacing);
        if (!rows)
            return true;
        if (in.rowCount < 1 || in.rowCount > 5)
            return refuseText(block, "Reihenzahl " + std::to_string(in.rowCount) + " ung\u00fcltig");
        if (in.rowCount > 1 && !(in.rowSpacing >= FUGE_MIN_SPACING))
            return refuse(block, "Reihenabstand [mm]", in.rowSpacing);
        const double e = in.values.board.edgeDistanceCopy;
        if (!readAccepts(e, readLength) || !(2.0 * e + (in.rowCount - 1) * in.rowSpacing >= 1.0))
            return refuse(block, "Abstand der 1. Reihe vom Fugenrand [mm] (kein Hebelarm der Reihen)", e);
        return true;
    }
    bool forces(const FugeForceBlock &f, const char *block) { return values(&f.pl, 6, block); }
    // The board's values at the nodes: every value a number in the reader's range, the stations
    // within the joint and along it.
    bool boardNodes(const std::vector<FugeBoardNodes> &sets, const char *block)
    {
        for (const FugeBoardNodes &set : sets)
            for (size_t k = 0; k < set.nodes.size(); ++k) {
                const FugeBoardNode &n = set.nodes[k];
                if (!values(&n.station, FUGE_BOARD_NODE_VALUES, block))
                    return false;
                if (!within(n.station) || (k > 0 && !(n.station > set.nodes[k - 1].station)))
                    return refuse(block, "Stelle s [mm] des Knotens " + std::to_string(k + 1), n.station);
            }
        return true;
    }
    bool refuseText(const char *block, const std::string &what)
    {
        return readRefuseText(file_, 0, jointName_ + ", " + block, what, consequence);
    }

    static const char consequence[];

private:
    bool within(double s) const
    {
        const double L = joint_.length();
        const double slack = 1e-6 * (1.0 + L);
        return std::isfinite(s) && s >= -slack && s <= L + slack;
    }
    bool refuse(const char *block, const std::string &field, double value)
    {
        return readRefuse(file_, 0, jointName_ + ", " + block + ", " + field, value, consequence);
    }
    static std::string number(double v)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.0f", v);
        return text;
    }

    const KOLP_FUGE &joint_;
    std::string file_;
    std::string jointName_;
};

const char JointResultCheck::consequence[] = "die Fuge bleibt ohne Ergebnisse";

const char kBoardNodesBlock[] = "Sto\u00dfbrett an den Knoten";

// Reads the section of the board's values at the nodes after the blocks into sets: true for a
// file that ends after its blocks (written before the section; sets stays empty) and for a
// whole section that the file ends with; else false with what is wrong in *fault.
bool readBoardNodes(FILE *f, std::vector<FugeBoardNodes> *sets, std::string *fault)
{
    char mark[sizeof kBoardNodesMark];
    const size_t got = std::fread(mark, 1, sizeof mark, f);
    if (got == 0 && std::feof(f))
        return true;
    if (got != sizeof mark || std::memcmp(mark, kBoardNodesMark, sizeof mark) != 0) {
        *fault = "unbekannte Kennung des Abschnitts";
        return false;
    }
    int32_t count = 0;
    if (std::fread(&count, sizeof count, 1, f) != 1) {
        *fault = "die Datei endet vor dem Ende ihrer Daten";
        return false;
    }
    if (count < 0 || count > kMaxBoardNodeSets) {
        *fault = "Anzahl der Nachweise " + std::to_string(count) + " ung\u00fcltig";
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t head[2] = {};
        if (std::fread(head, sizeof head, 1, f) != 1) {
            *fault = "die Datei endet vor dem Ende ihrer Daten";
            return false;
        }
        if (head[0] < 0 || std::any_of(sets->begin(), sets->end(),
                                       [&head](const FugeBoardNodes &s) { return s.check == head[0]; })) {
            *fault = "Nummer des Nachweises " + std::to_string(head[0]) + " ung\u00fcltig";
            return false;
        }
        if (head[1] < 0 || head[1] > kMaxBoardNodes) {
            *fault = "Anzahl der Knoten " + std::to_string(head[1]) + " ung\u00fcltig";
            return false;
        }
        FugeBoardNodes set;
        set.check = head[0];
        // Node by node: a count larger than the file ends the read, never a large allocation.
        for (int32_t k = 0; k < head[1]; ++k) {
            FugeBoardNode n;
            if (std::fread(&n, sizeof n, 1, f) != 1) {
                *fault = "die Datei endet vor dem Ende ihrer Daten";
                return false;
            }
            set.nodes.push_back(n);
        }
        sets->push_back(std::move(set));
    }
    if (std::fgetc(f) != EOF) {
        *fault = "nach dem Ende der Daten folgen weitere Bytes";
        return false;
    }
    return true;
}

}  // namespace

int readJointResultFile(int index, KOLP_FUGE *joint)
{
    if (joint == nullptr || component_base.isEmpty())
        return 0;
    const QByteArray path = QFile::encodeName(jointResultFileName(index));
    FILE *f = std::fopen(path.constData(), "rb");
    if (f == nullptr)
        return 0;
    // Read into a copy, so that a damaged file leaves the blocks at what they were.
    FugeScrew45Data screws;
    FugeResultBlock fastener, board;
    FugeNachweisInput input;
    FugeForceBlock forces;
    const bool complete = std::fread(&screws, sizeof screws, 1, f) == 1
        && std::fread(&fastener, sizeof fastener, 1, f) == 1
        && std::fread(&board, sizeof board, 1, f) == 1
        && std::fread(&input, sizeof input, 1, f) == 1
        && std::fread(&forces, sizeof forces, 1, f) == 1;
    std::vector<FugeBoardNodes> nodes;
    std::string nodesFault;
    const bool nodesRead = complete && readBoardNodes(f, &nodes, &nodesFault);
    std::fclose(f);
    JointResultCheck check(*joint, index);
    const bool ok = complete
        ? check.capacity(screws.capacity, "Schrauben 45\u00b0")
            && check.values(&screws.crossingDistance, 3, "Schrauben 45\u00b0")
            && check.result(fastener, "Verbindungsmittel")
            && check.result(board, "Sto\u00dfbrett")
            && check.input(input, "Nachweiseingabe")
            && ((fastener.governingPoint < 0 && board.governingPoint < 0) || check.settings(input, "Nachweiseingabe"))
            && check.forces(forces, "Schnittgr\u00f6\u00dfen")
            && (nodesRead ? check.boardNodes(nodes, kBoardNodesBlock)
                          : check.refuseText(kBoardNodesBlock, nodesFault))
        : check.refuseText("Ergebnisbl\u00f6cke", "die Datei endet vor dem Ende ihrer Daten");
    if (!ok) {
        // Its results count as missing: no governing point, nothing printed as a result.
        joint->resetResults();
        return 0;
    }
    joint->screws45Governing = screws;
    joint->fastenerResult = fastener;
    joint->boardResult = board;
    joint->fastenerResult.combination[sizeof fastener.combination - 1] = '\0';
    joint->boardResult.combination[sizeof board.combination - 1] = '\0';
    joint->governingInput = input;
    joint->governingInput.layup = meba95_data.wall.aufbau();
    joint->governingForces = forces;
    joint->boardNodes = std::move(nodes);
    return 1;
}

// ---- write_data -------------------------------------------------------------------------------

// The result files as a save leaves them: without check results the analysis files and the
// pictures are stale and go (the joint result files the save has just written stay, unless the
// input replaces a refused file, whose results are not its own); the pictures of print screens
// the file no longer names go as well.
void MEBA95_DATA::tidyResultFiles(bool replacedRefused)
{
    if ((calc_state & 0x10) == 0)
        deleteResultFiles(replacedRefused);
    for (int id : picturesUntilSave)
        if (std::none_of(printScreens.begin(), printScreens.end(),
                         [id](const DRUCKSCREEN_DATA *s) { return s->id == id; })) {
            std::remove(druPictureNamePng(0, nullptr, id, -1));
            std::remove(druPictureNameBmp(0, nullptr, id, -1));
        }
    picturesUntilSave.clear();
}

int MEBA95_DATA::write_data(const std::function<void()> &resultsWritten)
{
    CNumericLocale cLocale;
    const QByteArray path = QFile::encodeName(data_file_name);
    // Another process writes the component (or an interrupted save of it still stands): this
    // window writes nothing of it. A window that opened it read-only for its lock tries the lock
    // again: once it is free and the data file is still the one the window read, it saves.
    if (!componentReadOnlyReason().isEmpty() && !retakeComponentLock()) {
        showReadOnlyRefusal(data_file_name, componentReadOnlyReason());
        return 1;
    }
    // A file that was refused unread is replaced only on the user's word (its copy stays), also
    // when it was moved away meanwhile: the results and pictures beside it are still its own.
    if (holdsRefusedFile() && !askReplaceRefusedFile(*this))
        return 2;
    // The data file, the annex the input stands under and the result files go together: each is
    // written to a temporary first, and only when every one is complete are they put in place,
    // the data file last. A failed write or rename leaves every old file as it was (no new input
    // beside the old annex or the old file beside new joint results); the window keeps its mark,
    // and the next save writes them all again.
    StagedFiles files;
    int line = 0;
    const bool ok = !path.isEmpty() && files.write(path, "w", [this, &line](FILE *f) {
        return writeAll(f, &line, *this);
    }, true);
    if (!ok) {
        showWriteError(data_file_name);
        return 1;
    }
    const QString annexName = annexChoiceFileName();
    if (!files.write(QFile::encodeName(annexName), "w", writeAnnexChoiceText)) {
        showWriteError(annexName);
        return 1;
    }
    const bool working = workingFilesActive();
    const bool replacedRefused = holdsRefusedFile();
    // The result files as the saved input has them, in the working folder (beside the data file
    // without one, where they go with the commit).
    for (int i = 0; i < joints.size(); ++i)
        if (joints[i] != nullptr && !component_base.isEmpty()
            && !(working ? writeJointResultFile(i, joints[i]) == 1 : stageJointResultFile(files, i, joints[i]))) {
            showWriteError(jointResultFileName(i));
            return 1;
        }
    if (working) {
        tidyResultFiles(replacedRefused);
        if (resultsWritten)
            resultsWritten();
        QByteArray staged;
        if (!stageWorkingFiles(files, &staged)) {
            showWriteError(QFile::decodeName(staged));
            return 1;
        }
    }
    QByteArray failed;
    if (!files.commit(&failed)) {
        showWriteError(QFile::decodeName(failed));
        return 1;
    }
    refusedFile.clear();
    refusedCopy.clear();
    if (!working) {
        tidyResultFiles(replacedRefused);
        if (resultsWritten)
            resultsWritten();
    }
    calc_state |= 0x02;
    // The results on disk now belong to the data file just written: leaving without a further
    // save keeps them.
    loadedCalcState = calc_state;
    emit data_saved();
    return 0;
}

QByteArray MEBA95_DATA::inputText()
{
    CNumericLocale cLocale;
    const std::string text = osWrittenText([this](FILE *f) {
        int line = 0;
        // The annex is input as well (another one makes the results outdated): the text of the
        // annex-choice file follows.
        return writeAll(f, &line, *this) && writeAnnexChoiceText(f);
    });
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

QByteArray MEBA95_DATA::comparedInput()
{
    const DataFileFullPrecision allDigits;
    return inputText() + annexValuesText();
}

QByteArray annexValuesText()
{
    // The values of the annex in force are input as well: edited on the annex sheets they change
    // the checks as a switch of the annex does, while the annex-choice file names the annex only.
    // The annex is loaded at its first use: a comparison made before that use must see the
    // values the annex has, not an empty set (a click would count as a change once it is read).
    getEc0Nad();
    CNumericLocale cLocale;
    const std::string text = osWrittenText([](FILE *f) { return writeNadFile(f, &activeNadSet) == 1; });
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

// ---- read_data --------------------------------------------------------------------------------

namespace {

// Reads one data file into the project object; every step counts one line.
class DataFileReader {
public:
    DataFileReader(FILE *file, MEBA95_DATA &data) : f(file), d(data) {}

    FILE *f;
    MEBA95_DATA &d;
    int line = 1;
    int v = 0;
    DataFileSource source;
    bool ownLayupDefaulted = false;  // the active own layup took the standard strengths

    // Checks a field of the record read on line at against the range it can have; a refused
    // value counts as a refusal of the record.
    void check(double value, ReadRange range, int at, const char *field)
    {
        if (!readCheck(value, range, source.name, at, field,
                       source.consequence ? source.consequence : readKeepsDefault))
            ++source.refused;
    }
    // Checks the fields of the line just read against the range they can have.
    void checkLine(std::initializer_list<double> fields, ReadRange range, const char *field)
    {
        for (double value : fields)
            check(value, range, line - 1, field);
    }
    // The same for a field that falls back to fallback when refused.
    void keep(double &value, ReadRange range, double fallback, const char *field)
    {
        if (readAccepts(value, range))
            return;
        readRefuse(source.name, line - 1, field, value, readKeepsDefault);
        value = fallback;
    }

    bool values(double *out, int count) { return dataFileReadValues(f, &line, out, count) == 1; }
    bool name(char *field, int size) { return dataFileReadName(f, &line, field, size) == 1; }
    bool text(QString &t) { return dataFileReadText(f, &line, t) == 1; }
    bool count(int &n)
    {
        double c;
        if (!values(&c, 1))
            return false;
        n = toInt(c);
        // Every record takes at least one line of two bytes: a larger count cannot be true.
        if (n < 0 || !readCountFits(f, n, 2)) {
            --line;  // the count line itself is wrong
            return false;
        }
        return true;
    }
    bool freshIds() const { return v <= 2; }

    bool wall();
    bool opening(KOLP_LOCH *o);
    bool points(QPolygonF &points, int *firstLine = nullptr);
    void checkOutline(const QPolygonF &outline, int anchorLine, int cornerLine, bool shape,
                      const char *field);
    bool detailPoint(DetailPunkt *p);
    bool beam(KOLP_BEAM *b);
    bool lineSupport(KOLP_LINESUPPORT *s);
    bool pointSupport(KOLP_POINTSUPPORT *s);
    bool joint(KOLP_FUGE *j);
    bool areaLoad(KOLP_AREALOAD *l);
    bool partLoad(KOLP_PARTLOAD *l);
    bool lineLoad(KOLP_LINELOAD *l);
    bool singleLoad(KOLP_SINGLELOAD *l);
    bool cutLine(KOLP_CUTLINE *c);
    bool printScreen(DRUCKSCREEN_DATA *s);
    bool settings(int &remarkLength);
    bool elements();
};

bool DataFileReader::wall()
{
    KOLP_WAND &w = d.wall;
    double x[32];
    if (!name(w.name, sizeof w.name) || !values(x, 6))
        return false;
    w.serviceClass = toInt(x[0]);
    w.productLine = toInt(x[1]);
    w.productType = toInt(x[2]);
    w.shape = toInt(x[3]);
    w.userLayup = toInt(x[4]);
    w.outerLayerAxis = toInt(x[5]);
    if (!values(x, 5))
        return false;
    w.width = x[0];
    w.femRand = x[1];
    w.fibreAngle = x[2];
    w.height = x[3];
    w.thickness = x[4];
    {
        const KOLP_WAND fresh;
        const ReadRange size{1e-3, readCoordinateLimit};
        keep(w.width, size, fresh.width, "Wandbreite");
        keep(w.height, size, fresh.height, "Wandhöhe");
    }
    if (!values(x, 32))
        return false;
    int *ints[25] = {&d.lastId,         &w.id,           &w.nwNormalVertikal, &w.nwNormalKnick,
                     &w.nwSchub,        &w.nwTorsionSchub, &w.nwSetting1,     &w.nwSetting2,
                     &w.brettBreite,    &w.brettAchs,    &w.nwTragfaehigkeit, &w.brndSeiteV,
                     &w.brndProtectedV, &w.brndTchV,     &w.brndTfV,          &w.brndTfFreeV,
                     &w.brndAutoV,      &w.brndPlatteV,  &w.brndSeiteH,       &w.brndProtectedH,
                     &w.brndTchH,       &w.brndTfH,      &w.brndTfFreeH,      &w.brndAutoH,
                     &w.brndPlatteH};
    for (int i = 0; i < 25; ++i)
        *ints[i] = toInt(x[i]);
    if (!readAccepts(x[0], readElementId)) {
        // A counter beyond the ids new elements can take: counted on from the ids read.
        readRefuse(source.name, line - 1, "Elementzähler", x[0], readKeepsDefault);
        d.lastId = -1;
    }
    d.storedLastId = d.lastId;
    double *reals[6] = {&w.brndK2V,         &w.brndTiefeV, &w.brndPlatteWertV,
                        &w.brndPlatteWertH, &w.brndK2H,    &w.brndTiefeH};
    for (int i = 0; i < 6; ++i)
        *reals[i] = x[25 + i];
    w.brndNchw = toInt(x[31]);

    if (v > 3) {
        if (!values(x, 26))
            return false;
        w.schubZiziva = toInt(x[0]);
        const int outlineCount = toInt(x[1]);
        d.feModel.tolerance = x[2];
        d.kolp.density = x[3];
        d.kolp.defaultDensity = toInt(x[4]);
        d.feModel.toleranceIsStandard = toInt(x[5]);
        w.eBrettEqualBBrett = toInt(x[6]);
        d.kolp.gaussRadius = x[7];
        d.kolp.defaultSmoothing = toInt(x[8]);
        d.kolp.poisson = x[9];
        w.brndValueV = x[10];
        const int mode = toInt(x[11]);
        calc_mode = mode == 1 ? CALC_PLATTE : mode == 2 ? CALC_FALTWERK : CALC_SCHEIBE;
        w.brndValueH = x[12];
        w.brndTime = toInt(x[13]);
        w.brndBetaBenutzer = toInt(x[14]);
        w.brndBetaNVorgabe = x[15];
        d.inputOriginX = x[18];
        d.inputOriginY = x[19];
        d.inputOriginMode = toInt(x[20]);
        // From version 52 on (see below for older files).
        if (v >= 52) {
            w.defaultFemRand = toInt(x[21]);
            w.verfNchw = toInt(x[22]);
            w.durchbEc5Standard = toInt(x[23]);
        }
        if (v <= 7) {
            d.kolp.defaultDensity = 1;
            d.feModel.toleranceIsStandard = 1;
            d.kolp.density = 2.0;
        }
        double &t = d.feModel.tolerance;
        if (t < 1.9)
            t = 10.0;
        else if (t < 5.0)
            t = 5.0;
        if (outlineCount < 0) {
            --line;
            return false;
        }
        w.outline.clear();
        bool outlineFits = true;
        for (int i = 0; i < outlineCount; ++i) {
            if (!values(x, 26))
                return false;
            outlineFits = outlineFits && readAccepts(x[0], readCoordinate)
                && readAccepts(x[1], readCoordinate);
            w.outline.append(QPointF(x[0], x[1]));
        }
        d.inputOriginX = readAccepts(d.inputOriginX, readCoordinate) ? d.inputOriginX : 0.0;
        d.inputOriginY = readAccepts(d.inputOriginY, readCoordinate) ? d.inputOriginY : 0.0;
        if (!outlineFits) {
            // An outline the net generator cannot take: the rectangle of width and height.
            readRefuseText(source.name, line - 1, "Wandumriss",
                           "Punkt außerhalb des Koordinatenbereichs", readKeepsDefault);
            w.shape = 0;
        }
        if (w.shape == 0)
            w.outline = wallOutlinePolygon(d);
    }
    if (v < 52) {
        // An older file holds 0 in these slots, which would switch each off: it keeps the start
        // values, as it always did.
        const KOLP_WAND fresh;
        w.defaultFemRand = fresh.defaultFemRand;
        w.verfNchw = fresh.verfNchw;
        w.durchbEc5Standard = fresh.durchbEc5Standard;
    }
    if (v < 53) {
        // The switch of the load-bearing checks could not be cleared before version 53, so an
        // older file's 0 never meant "off": the checks stay on, as they always ran.
        w.nwTragfaehigkeit = 1;
    }
    if (v <= 22) {
        w.brndTime = 30;
        w.brndValueV = 2.0;
        w.brndBetaBenutzer = 0;
        w.brndValueH = 2.0;
    }
    if (v <= 2)
        w.id = nextElementId();

    KOLP_AUFBAU &a = w.layup;
    if (!name(a.name, sizeof a.name) || !values(x, 8))
        return false;
    a.hersteller = toInt(x[0]);
    a.typ = toInt(x[1]);
    a.d_gesamt = x[2];
    a.b_x = x[3];
    a.b_x = x[4];
    a.b_y = x[5];
    a.e_x = x[6];
    const int layers = toInt(x[7]);
    if (layers < 0 || layers > KOLP_MAX_SCHICHTEN) {
        --line;
        return false;
    }
    a.anz_schichten = 0;
    for (int i = 0; i < layers; ++i) {
        KOLP_SCHICHT &s = a.schicht[i];
        if (!values(x, 4))
            return false;
        s.richtung = toInt(x[0]);
        s.material = toInt(x[1]);
        s.guete = toInt(x[2]);
        s.d = x[3];
        // A thickness beyond any length of the net (9e19 mm) would be calculated as read.
        keep(s.d, readLength, KOLP_WAND().layup.schicht[0].d, "Schichtdicke");
        a.anz_schichten = i + 1;
        if (!values(x, 32))
            return false;
    }
    // The product values (from version 51 on).
    if (v >= 51) {
        if (!values(x, 7))
            return false;
        a.f_v = x[0];
        a.f_r = x[1];
        a.f_tor = x[2];
        a.beta_n = x[3];
        a.G_R = x[4];
        a.klebstoff_temp = toInt(x[5]);
        a.schmal_verleimt = toInt(x[6]);
    } else {
        // A layup without its strengths would rate shear against zero: it takes the values of
        // a new own layup, and the user hears of it when the wall uses it.
        ownLayupDefaulted = cltOwnLayupDefaults(&a) && w.userLayup != 0;
    }
    // The layer values and the derived section values are not stored: compute them again.
    cltSectionValues(&a);
    cltCentroids(&a, w.outerLayerAxis);
    cltLayerStaticMoments(&a, 0);
    cltLayerStaticMoments(&a, 1);
    a.reserve = -1;
    return true;
}

bool DataFileReader::points(QPolygonF &pts, int *firstLine)
{
    double x[26];
    if (!values(x, 26))
        return false;
    if (firstLine)
        *firstLine = line;
    const int n = toInt(x[0]);
    if (n < 0) {
        --line;
        return false;
    }
    pts.clear();
    for (int i = 0; i < n; ++i) {
        if (!values(x, 26))
            return false;
        pts.append(QPointF(x[0], x[1]));
    }
    return true;
}

// Checks an outline's corners against the coordinate range (the corner lines from cornerLine on,
// or the anchor line when cornerLine is 0) and, when shape is set, the outline's shape as well:
// a refused outline counts as a refusal of the record.
void DataFileReader::checkOutline(const QPolygonF &outline, int anchorLine, int cornerLine,
                                  bool shape, const char *field)
{
    const OutlineFault fault = outlineFault(outline);
    int at = anchorLine;
    if (fault.kind == OutlineFault::None || (!shape && fault.kind != OutlineFault::OutOfRange))
        return;
    if (cornerLine > 0)
        at = cornerLine - 1
            + (fault.kind == OutlineFault::OutOfRange  ? fault.corner
               : fault.kind == OutlineFault::Crossing ? fault.side[1][0]
                                                       : 1);
    readRefuseText(source.name, at, field, outlineFaultText(fault).toStdString(),
                   source.consequence ? source.consequence : readKeepsDefault);
    ++source.refused;
}

bool DataFileReader::opening(KOLP_LOCH *o)
{
    const int first = line;
    const int refusedBefore = source.refused;
    double x[32];
    if (!name(o->name, sizeof o->name) || !values(x, 4))
        return false;
    o->shape = toInt(x[0]);
    o->x = x[1];
    o->y = x[2];
    if (!values(x, 4))
        return false;
    o->h = x[0];
    o->b = x[1];
    o->factor1 = x[2];
    o->factor2 = x[3];
    if (!values(x, 32))
        return false;
    o->id = toInt(x[0]);
    o->linkId = toInt(x[1]);
    for (int i = 0; i < 4; ++i) {
        o->edgeBeam[i] = toInt(x[2 + i]);
        o->edgeBeamFlag[i] = toInt(x[6 + i]);
    }
    o->x2 = x[12];
    o->y2 = x[13];
    o->sag1 = x[14];
    o->sag2 = x[15];
    o->option1 = toInt(x[16]);
    o->option2 = toInt(x[17]);
    if (v > 4 && !points(o->points))
        return false;
    // The geometry must lie in the range of the net generator: name, anchor, size and
    // segment lines, then the corner lines.
    check(o->x, readCoordinate, first + 1, "Öffnung x");
    check(o->y, readCoordinate, first + 1, "Öffnung y");
    check(o->h, readLength, first + 2, "Öffnung Höhe");
    check(o->b, readLength, first + 2, "Öffnung Breite");
    check(o->id, readElementId, first + 3, "Öffnung Nummer");
    check(o->x2, readCoordinate, first + 3, "Öffnung x2");
    check(o->y2, readCoordinate, first + 3, "Öffnung y2");
    check(o->sag1, readCoordinate, first + 3, "Öffnung Stich 1");
    check(o->sag2, readCoordinate, first + 3, "Öffnung Stich 2");
    for (int i = 0; i < o->points.size(); ++i) {
        check(o->points[i].x(), readCoordinate, first + 5 + i, "Öffnung Eckpunkt x");
        check(o->points[i].y(), readCoordinate, first + 5 + i, "Öffnung Eckpunkt y");
    }
    // The corners where the net takes them (anchor added, arcs and circle drawn out) within the
    // range of the wall outline's; a polygon's sides do not cross.
    if (source.refused == refusedBefore)
        checkOutline(openingOutlinePolygon(o, false), first + 1, o->shape == 3 ? first + 5 : 0,
                     o->shape == 3, "Öffnung Umriss");
    if (freshIds()) {
        o->id = nextElementId();
        o->linkId = -99;
        for (int &b : o->edgeBeam)
            b = -99;
    }
    for (int i = 0; i < 4; ++i)
        if (o->edgeBeam[i] == -99)
            o->edgeBeamFlag[i] = 0;
    return true;
}

bool DataFileReader::detailPoint(DetailPunkt *p)
{
    double x[22];
    if (dataFileReadPlainText(f, &line, p->name) != 1 || !values(x, 22))
        return false;
    p->kind = toInt(x[0]);
    p->opt1 = toInt(x[1]);
    p->level = toInt(x[2]);
    p->x = x[3];
    p->y = x[4];
    p->opt2 = toInt(x[5]);
    p->isFixPoint = toInt(x[6]);
    p->s = x[7];
    return true;
}

// Reads a list of detail points into list (appending each after its last line).
template <class List>
bool readDetailPoints(DataFileReader &r, List &list)
{
    int n = 0;
    if (!r.count(n))
        return false;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<DetailPunkt> p(
            new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 0, 1, 0.0, 0.0, 0.0));
        if (!r.detailPoint(p.get()))
            return false;
        list.append(p.release());
    }
    return true;
}

bool readFireSides(DataFileReader &r, KOLP_NW_SETTINGS &c, int first)
{
    double x[21];
    if (!r.values(x, 21))
        return false;
    for (int k = 0; k < 2; ++k) {
        KOLP_FIRE_SIDE &s = c.fireSides[first + k];
        const double *q = x + 7 * k;
        s.exposed = toInt(q[0]);
        s.boarded = toInt(q[1]);
        s.tCh = toInt(q[2]);
        s.tF = toInt(q[3]);
        s.separateTf = toInt(q[4]);
        s.depthEditable = toInt(q[5]);
        s.boardKind = toInt(q[6]);
    }
    KOLP_FIRE_SIDE &a = c.fireSides[first];
    KOLP_FIRE_SIDE &b = c.fireSides[first + 1];
    a.k2 = x[14];
    a.dEf = x[15];
    a.boardThickness = x[16];
    b.boardThickness = x[17];
    b.k2 = x[18];
    b.dEf = x[19];
    c.fireCheck = toInt(x[20]);
    return true;
}

bool DataFileReader::beam(KOLP_BEAM *b)
{
    KOLP_NW_SETTINGS &c = b->checkSettings;
    double x[32];
    if (!name(b->name, sizeof b->name) || !name(b->profileName, sizeof b->profileName))
        return false;
    // A profile the catalogue does not know keeps the row the beam has, under the name read.
    if (const STEEL_PROFILE *row = Find_Steel_Profile(b->profileName))
        b->profile = *row;
    if (!values(x, 4))
        return false;
    b->x1 = x[0];
    b->y1 = x[1];
    b->x2 = x[2];
    b->y2 = x[3];
    checkLine({b->x1, b->y1, b->x2, b->y2}, readCoordinate, "Stab Endpunkt");
    if (!values(x, 6))
        return false;
    b->materialType = toInt(x[1]);
    b->grade = toInt(x[2]);
    b->matOpt1 = toInt(x[3]);
    b->matOpt2 = toInt(x[4]);
    b->matOpt3 = toInt(x[5]);
    if (!values(x, 5))
        return false;
    b->b = x[0];
    b->E = x[1];
    b->A = x[2];
    b->h = x[3];
    b->Iy = x[4];
    const int sectionLine = line - 1;
    checkLine({b->b, b->h}, readLength, "Stab Querschnitt");
    if (!values(x, 32))
        return false;
    b->id = toInt(x[0]);
    b->ownerOpening = toInt(x[1]);
    b->r1 = x[2];
    b->r2 = x[3];
    c.bucklingN = toInt(x[4]);
    c.bucklingM = toInt(x[5]);
    c.lateralTorsional = toInt(x[6]);
    c.loadBearing = toInt(x[7]);
    c.setting1 = toInt(x[8]);
    b->notRotated = toInt(x[9]);
    b->glueLinesInPlane = toInt(x[10]);
    b->raiseByKh = toInt(x[11]);
    b->orientation = toInt(x[12]);
    b->inputMode = toInt(x[13]);
    c.userCharringRate = toInt(x[14]);
    c.charringRate = x[15];
    if (!values(x, 6))
        return false;
    c.setting2 = toInt(x[0]);
    c.plastic = toInt(x[1]);
    c.elastic = toInt(x[2]);
    c.classification = toInt(x[3]);
    c.bucklingInPlane = toInt(x[4]);
    c.bucklingOutOfPlane = toInt(x[5]);
    if (!values(x, 3))
        return false;
    c.userLengthN = toInt(x[0]);
    c.userLengthM = toInt(x[1]);
    c.userLengthLtb = toInt(x[2]);
    if (!values(x, 4))
        return false;
    c.lengthN = x[0];
    c.lengthM = x[1];
    c.lengthLtb = x[2];
    if (!values(x, 5))
        return false;
    c.fireCheck = toInt(x[0]);
    c.fireDuration = toInt(x[1]);
    c.fireBucklingN = toInt(x[2]);
    c.fireBucklingM = toInt(x[3]);
    c.fireBucklingLtb = toInt(x[4]);
    if (!readFireSides(*this, c, 0) || !readFireSides(*this, c, 2))
        return false;
    if (b->connection.readData(f, &line, v) != 1)
        return false;
    if (v > 8 && !readDetailPoints(*this, b->detailPoints))
        return false;
    if (v <= 23) {
        for (KOLP_FIRE_SIDE &s : c.fireSides)
            s.depthEditable = 0;
        c.userCharringRate = 0;
        c.charringRate = 0.0;
    }
    if (freshIds()) {
        b->id = nextElementId();
        b->ownerOpening = -99;
    }
    b->calcSectionValues();
    // The section values are written with the beam: a section whose values no reader takes back
    // (b h^3 / 12 beyond any real number of a file) is refused now, not at the next open.
    if (readAccepts(b->b, readLength) && readAccepts(b->h, readLength))
        for (double value : {b->A, b->Iy, b->Iz, b->It, b->Wt})
            check(value, readAnyValue, sectionLine, "Stab Querschnittswerte");
    return true;
}

bool DataFileReader::lineSupport(KOLP_LINESUPPORT *s)
{
    double x[32];
    if (!name(s->name, sizeof s->name) || !values(x, 4))
        return false;
    s->x1 = x[0];
    s->y1 = x[1];
    s->x2 = x[2];
    s->y2 = x[3];
    checkLine({s->x1, s->y1, s->x2, s->y2}, readCoordinate, "Linienlager Endpunkt");
    if (!values(x, 3))
        return false;
    s->modeAlong = toInt(x[0]);
    s->modeAcross = toInt(x[1]);
    s->modeRotZ = toInt(x[2]);
    if (!values(x, 3))
        return false;
    s->kAlong = x[0];
    s->kAcross = x[1];
    s->kRotZ = x[2];
    if (v >= 11) {
        if (!values(x, 3))
            return false;
        s->modeZ = toInt(x[0]);
        s->modeRotAlong = toInt(x[1]);
        s->modeRotAcross = toInt(x[2]);
        if (!values(x, 3))
            return false;
        s->kZ = x[0];
        s->kRotAlong = x[1];
        s->kRotAcross = x[2];
    }
    if (!values(x, 32))
        return false;
    s->id = toInt(x[0]);
    s->linkId = toInt(x[1]);
    s->orientation = toInt(x[2]);
    s->inputMode = toInt(x[3]);
    s->cutWithOpenings = toInt(x[4]);
    if (freshIds()) {
        s->id = nextElementId();
        s->linkId = -99;
    }
    return true;
}

bool DataFileReader::pointSupport(KOLP_POINTSUPPORT *s)
{
    double x[32];
    if (!name(s->name, sizeof s->name) || !values(x, 3))
        return false;
    s->x = x[0];
    s->y = x[1];
    s->alpha = x[2];
    checkLine({s->x, s->y}, readCoordinate, "Punktlager");
    if (!values(x, 3))
        return false;
    s->modeX = toInt(x[0]);
    s->modeY = toInt(x[1]);
    s->modeMz = toInt(x[2]);
    if (!values(x, 3))
        return false;
    s->kX = x[0];
    s->kY = x[1];
    s->kMz = x[2];
    if (v >= 11) {
        if (!values(x, 3))
            return false;
        s->modeZ = toInt(x[0]);
        s->modeMx = toInt(x[1]);
        s->modeMy = toInt(x[2]);
        if (!values(x, 3))
            return false;
        s->kZ = x[0];
        s->kMx = x[1];
        s->kMy = x[2];
    }
    if (!values(x, 32))
        return false;
    s->id = toInt(x[0]);
    s->linkId = toInt(x[1]);
    s->opt1 = toInt(x[2]);
    if (freshIds()) {
        s->id = nextElementId();
        s->linkId = -99;
    }
    return true;
}

bool DataFileReader::joint(KOLP_FUGE *j)
{
    double x[32];
    if (!name(j->name, sizeof j->name) || j->fastener.readData(f, &line, v) != 1)
        return false;
    if (!values(x, 4))
        return false;
    j->x1 = x[0];
    j->y1 = x[1];
    j->x2 = x[2];
    j->y2 = x[3];
    checkLine({j->x1, j->y1, j->x2, j->y2}, readCoordinate, "Fuge Endpunkt");
    if (!values(x, 4))
        return false;
    j->connectionType = toInt(x[0]);
    j->rowCount = toInt(x[1]);
    j->boardMaterial = toInt(x[2]);
    j->boardGrade = toInt(x[3]);
    if (!values(x, 5))
        return false;
    j->reservedFlag = toInt(x[0]);
    j->boardCrosswise = toInt(x[1]);
    j->autoA1 = toInt(x[2]);
    j->autoA2 = toInt(x[3]);
    j->autoBoard = toInt(x[4]);
    if (!values(x, 5))
        return false;
    j->reservedLength = x[0];
    j->spacing = x[1];
    j->rowSpacing = x[2];
    j->boardWidth = x[3];
    j->boardThickness = x[4];
    checkLine({j->reservedLength, j->spacing, j->rowSpacing, j->boardWidth, j->boardThickness},
              readLength, "Fuge Abstand/Brett");
    if (!values(x, 3))
        return false;
    j->slotGap = x[0];
    j->slotDepth = x[1];
    j->minEdgeDistance = x[2];
    checkLine({j->slotGap, j->slotDepth, j->minEdgeDistance}, readLength, "Fuge Schlitz/Randabstand");
    if (!values(x, 32))
        return false;
    j->number = toInt(x[0]);
    j->reservedId = toInt(x[1]);
    j->lineOrientation = toInt(x[2]);
    j->lineInput = toInt(x[3]);
    j->autoClip = toInt(x[4]);
    j->bemessen = toInt(x[5]);
    int *modes[6] = {&j->modeCpl, &j->modeCpm, &j->modeCmn, &j->modeCpn, &j->modeCml, &j->modeCmm};
    double *user[6] = {&j->userCpl, &j->userCpm, &j->userCmn, &j->userCpn, &j->userCml, &j->userCmm};
    for (int i = 0; i < 6; ++i) {
        *modes[i] = toInt(x[6 + i]);
        *user[i] = x[12 + i];
    }
    j->autoEdgeDistance = toInt(x[18]);
    j->edgeDistance = x[19];
    // A kept minimum that is no length (negative, nan, huge) is none: the dialog asks again.
    double *kept[3] = {&j->keptMinA1, &j->keptMinA2, &j->keptMinBoardWidth};
    for (int i = 0; i < 3; ++i)
        *kept[i] = std::isfinite(x[20 + i]) && x[20 + i] > 0.0 && x[20 + i] < 1e6 ? x[20 + i] : 0.0;
    return true;
}

bool readRefs(DataFileReader &r, int &loadCase, int &ref2, int &ref3)
{
    double x[3];
    if (!r.values(x, 3))
        return false;
    loadCase = toInt(x[0]);
    ref2 = toInt(x[1]);
    ref3 = toInt(x[2]);
    return true;
}

bool DataFileReader::areaLoad(KOLP_AREALOAD *l)
{
    double x[32];
    if (!name(l->name, sizeof l->name) || !values(x, 5))
        return false;
    l->val1 = x[0];
    l->val2 = x[1];
    l->qx = x[2];
    l->qy = x[3];
    l->qz = x[4];
    if (!readRefs(*this, l->loadCase, l->ref2, l->ref3) || !values(x, 32))
        return false;
    l->id = toInt(x[0]);
    l->linkId = toInt(x[1]);
    l->kind = toInt(x[2]);
    l->gamma = x[6];
    l->weightDirection = toInt(x[8]);
    if (freshIds()) {
        l->id = nextElementId();
        l->linkId = -99;
    }
    return true;
}

bool DataFileReader::partLoad(KOLP_PARTLOAD *l)
{
    const int first = line;
    const int refusedBefore = source.refused;
    double x[32];
    if (!name(l->name, sizeof l->name) || !values(x, 15))
        return false;
    double *q[9] = {&l->qx1, &l->qx2, &l->qx3, &l->qy1, &l->qy2, &l->qy3, &l->qz1, &l->qz2, &l->qz3};
    for (int i = 0; i < 9; ++i)
        *q[i] = x[i];
    if (!values(x, 4))
        return false;
    l->x = x[0];
    l->y = x[1];
    l->b = x[2];
    l->h = x[3];
    checkLine({l->x, l->y, l->b, l->h}, readCoordinate, "Teilflächenlast");
    if (!values(x, 6))
        return false;
    l->r1 = x[0];
    l->r2 = x[1];
    l->r3 = x[2];
    l->r4 = x[3];
    if (!readRefs(*this, l->loadCase, l->ref2, l->ref3) || !values(x, 32))
        return false;
    l->id = toInt(x[0]);
    l->linkId = toInt(x[1]);
    l->shape = toInt(x[2]);
    l->constant = toInt(x[3]);
    l->p1 = toInt(x[4]);
    l->p2 = toInt(x[5]);
    l->p3 = toInt(x[6]);
    l->opt2 = toInt(x[7]);
    int cornerLine = 0;
    if (!points(l->points, &cornerLine))
        return false;
    // The corners where the analysis takes them, checked as the wall outline's, and an outline
    // that neither crosses itself nor encloses nothing (only a polygon's corners are used).
    if (source.refused == refusedBefore) {
        const bool polygon = l->shape == 1;
        checkOutline(partLoadOutlinePolygon(l, false), first + 2, polygon ? cornerLine : 0,
                     polygon, "Teilflächenlast Umriss");
        // The corners of another shape are offered when it is turned into a polygon.
        if (!polygon)
            checkOutline(l->points.translated(l->x, l->y), first + 2, cornerLine, false,
                         "Teilflächenlast Eckpunkt");
    }
    if (freshIds()) {
        l->id = nextElementId();
        l->linkId = -99;
    }
    return true;
}

bool DataFileReader::lineLoad(KOLP_LINELOAD *l)
{
    double x[32];
    if (!name(l->name, sizeof l->name) || !values(x, 4))
        return false;
    l->x1 = x[0];
    l->y1 = x[1];
    l->x2 = x[2];
    l->y2 = x[3];
    checkLine({l->x1, l->y1, l->x2, l->y2}, readCoordinate, "Linienlast Endpunkt");
    if (!values(x, 4))
        return false;
    l->qmStart = x[0];
    l->qmEnd = x[1];
    l->qlStart = x[2];
    l->qlEnd = x[3];
    if (v > 10) {
        if (!values(x, 4))
            return false;
        l->qzStart = x[0];
        l->qzEnd = x[1];
    }
    if (!readRefs(*this, l->loadCase, l->ref2, l->ref3) || !values(x, 32))
        return false;
    l->id = toInt(x[0]);
    l->linkId = toInt(x[1]);
    l->cutWithOpenings = toInt(x[2]);
    l->inputMode = toInt(x[3]);
    l->orientation = toInt(x[4]);
    l->qmConstant = toInt(x[5]);
    l->qlConstant = toInt(x[6]);
    l->loadType = toInt(x[8]);
    if (freshIds()) {
        l->id = nextElementId();
        l->linkId = -99;
    }
    return true;
}

bool DataFileReader::singleLoad(KOLP_SINGLELOAD *l)
{
    double x[32];
    if (!name(l->name, sizeof l->name) || !values(x, 2))
        return false;
    l->x = x[0];
    l->y = x[1];
    checkLine({l->x, l->y}, readCoordinate, "Einzellast");
    if (!values(x, 3))
        return false;
    l->fx = x[0];
    l->fy = x[1];
    l->mz = x[2];
    if (v > 10) {
        if (!values(x, 3))
            return false;
        l->fz = x[0];
        l->mx = x[1];
        l->my = x[2];
    }
    if (!readRefs(*this, l->loadCase, l->ref2, l->ref3) || !values(x, 32))
        return false;
    l->id = toInt(x[0]);
    l->linkId = toInt(x[1]);
    l->alpha = x[2];
    l->holeDiameter = x[3];
    l->inputMode = toInt(x[4]);
    l->bearingForce = toInt(x[6]);
    if (freshIds()) {
        l->id = nextElementId();
        l->linkId = -99;
    }
    return true;
}

bool DataFileReader::cutLine(KOLP_CUTLINE *c)
{
    double x[32];
    if (!name(c->name, sizeof c->name) || !values(x, 3))
        return false;
    c->kind = toInt(x[0]);
    const int n = toInt(x[1]);
    c->id = toInt(x[2]);
    if (n < 0) {
        --line;
        return false;
    }
    c->pointCount = n;
    if (!values(x, 5))
        return false;
    c->x = x[0];
    c->y = x[1];
    c->xm = x[2];
    c->ym = x[3];
    c->d = x[4];
    c->points.clear();
    for (int i = 0; i < n; ++i) {
        if (!values(x, 3))
            return false;
        c->points.append(QPointF(x[0], x[1]));  // z is always 0
    }
    if (!values(x, 32))
        return false;
    c->linkId = toInt(x[0]);
    if (freshIds()) {
        c->id = nextElementId();
        c->linkId = -99;
    }
    return true;
}

bool DataFileReader::printScreen(DRUCKSCREEN_DATA *s)
{
    QString *texts[6] = {&s->captionLarge,    &s->captionMedium,    &s->captionSmall,
                         &s->subCaptionLarge, &s->subCaptionMedium, &s->subCaptionSmall};
    for (QString *t : texts)
        if (!text(*t))
            return false;
    double x[32];
    if (!values(x, 6))
        return false;
    s->id = toInt(x[0]);
    s->rotate90 = toInt(x[1]);
    s->captionOn = toInt(x[2]);
    s->subCaptionOn = toInt(x[3]);
    s->screenActive = toInt(x[4]);
    if (!values(x, 2))
        return false;
    s->graphicWidth = x[0];
    s->graphicHeight = x[1];
    if (!values(x, 32))
        return false;
    s->r1 = x[0];
    s->r2 = x[1];
    s->kind = toInt(x[2]);
    s->frameOn = toInt(x[3]);
    s->printCutCoordinates = toInt(x[4]);
    s->treeType = toInt(x[5]);
    s->subType = toInt(x[6]);
    s->resultType = toInt(x[7]);
    s->partnerType = toInt(x[8]);
    s->opt3 = toInt(x[9]);
    s->boundById = toInt(x[19]) == 1 ? 1 : 0;
    s->sourceCheckId = s->boundById ? toInt(x[20]) : 0;
    s->sourceEntryId = s->boundById ? toInt(x[21]) : 0;
    if (readViewBlock(f, &line, s->view, s->linePlot) != 1)
        return false;
    // Rows read from a file have no partner result.
    while (s->linePlot->partnerTypes.size() < s->linePlot->captions.size())
        s->linePlot->partnerTypes.append(-1);
    if (freshIds())
        s->id = nextElementId();
    return true;
}

// Reads a block into list: count, then records made by make and read by readOne.
template <class T, class List, class Make, class Read>
bool readBlock(DataFileReader &r, List &list, Make make, Read readOne)
{
    int n = 0;
    if (!r.count(n))
        return false;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<T> record(make());
        const int refused = r.source.refused;
        r.source.consequence = readSkipsRecord;
        const bool ok = (r.*readOne)(record.get());
        r.source.consequence = nullptr;
        if (!ok)
            return false;
        // A record with a refused number is read to its end and left out; the picture of a
        // skipped print screen is the file's until the next save.
        if (r.source.refused == refused)
            list.append(record.release());
        else if constexpr (std::is_same_v<T, DRUCKSCREEN_DATA>)
            if (!r.freshIds())
                r.d.picturesUntilSave.append(record->id);
    }
    return true;
}

// Empties the record lists before a file is read: the element records belong to their tree
// nodes and are left to them; cut lines, print screens and views belong to the lists.
void emptyRecordLists(MEBA95_DATA &d)
{
    d.openings.clear();
    d.beams.clear();
    d.lineSupports.clear();
    d.pointSupports.clear();
    d.joints.clear();
    d.areaLoads.clear();
    d.partLoads.clear();
    d.lineLoads.clear();
    d.singleLoads.clear();
    d.detailPoints.clear();
    qDeleteAll(d.cutLines);
    d.cutLines.clear();
    qDeleteAll(d.printScreens);
    d.printScreens.clear();
    qDeleteAll(d.viewList);
    d.viewList.clear();
    d.wall.scheibePoints.clear();
    d.wall.plattePoints.clear();
}

// Frees every record of the lists: after a refused file, all of them came from that file and
// no tree node holds them yet.
void freeReadRecords(MEBA95_DATA &d)
{
    for (KOLP_BEAM *b : d.beams) {
        qDeleteAll(b->detailPoints);
        b->detailPoints.clear();
    }
    qDeleteAll(d.openings);
    qDeleteAll(d.beams);
    qDeleteAll(d.lineSupports);
    qDeleteAll(d.pointSupports);
    qDeleteAll(d.joints);
    qDeleteAll(d.areaLoads);
    qDeleteAll(d.partLoads);
    qDeleteAll(d.lineLoads);
    qDeleteAll(d.singleLoads);
    qDeleteAll(d.detailPoints);
    emptyRecordLists(d);
}

bool DataFileReader::elements()
{
    using R = DataFileReader;
    if (!readBlock<KOLP_LOCH>(*this, d.openings,
                              [] { return new KOLP_LOCH(0.0, 0.0, 0.0, 0.0, -1); }, &R::opening)
        || !readBlock<KOLP_BEAM>(*this, d.beams,
                                 [] { return new KOLP_BEAM(0.0, 0.0, 0.0, 0.0, -1, -99, nullptr); },
                                 &R::beam)
        || !readBlock<KOLP_LINESUPPORT>(
            *this, d.lineSupports,
            [] { return new KOLP_LINESUPPORT(0.0, 0.0, 0.0, 0.0, -1, nullptr); }, &R::lineSupport)
        || !readBlock<KOLP_POINTSUPPORT>(*this, d.pointSupports,
                                         [] { return new KOLP_POINTSUPPORT(0.0, 0.0, -1); },
                                         &R::pointSupport))
        return false;
    if (v > 30) {
        if (!readBlock<KOLP_FUGE>(*this, d.joints,
                                  [] { return new KOLP_FUGE(0.0, 0.0, 0.0, 0.0, -1, nullptr); },
                                  &R::joint))
            return false;
        for (int i = 0; i < d.joints.size(); ++i)
            readJointResultFile(i, d.joints[i]);
    }
    if (v > 9
        && !readBlock<KOLP_AREALOAD>(*this, d.areaLoads,
                                     [] { return new KOLP_AREALOAD(-1, 0); }, &R::areaLoad))
        return false;
    if (v > 19
        && !readBlock<KOLP_PARTLOAD>(
            *this, d.partLoads,
            [] { return new KOLP_PARTLOAD(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1); }, &R::partLoad))
        return false;
    if (!readBlock<KOLP_LINELOAD>(
            *this, d.lineLoads,
            [] { return new KOLP_LINELOAD(0.0, 0.0, 0.0, 0.0, -1, 0, nullptr); }, &R::lineLoad)
        || !readBlock<KOLP_SINGLELOAD>(*this, d.singleLoads,
                                       [] { return new KOLP_SINGLELOAD(0.0, 0.0, -1); },
                                       &R::singleLoad)
        || !readBlock<KOLP_CUTLINE>(*this, d.cutLines, [] { return new KOLP_CUTLINE(-1); },
                                    &R::cutLine)
        || !readBlock<DRUCKSCREEN_DATA>(*this, d.printScreens,
                                        [] { return new DRUCKSCREEN_DATA(false); },
                                        &R::printScreen))
        return false;
    int n = 0;
    if (!count(n))
        return false;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<ANSICHT_DATA> view(new ANSICHT_DATA(false));
        if (readViewBlock(f, &line, view.get(), nullptr) != 1)
            return false;
        d.viewList.append(view.release());
    }
    if (v > 7 && !readDetailPoints(*this, d.detailPoints))
        return false;
    if (v < 26)
        return true;

    double x[17];
    if (!count(n))
        return false;
    for (int i = 0; i < n; ++i) {
        KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
        if (!values(x, 3))
            return false;
        p.x = x[0];
        p.y = x[1];
        p.alpha = x[2];
        if (!values(x, 4))
            return false;
        p.reserved1 = x[0];
        p.reserved2 = x[1];
        p.l = x[2];
        p.reserved3 = x[3];
        if (!values(x, 3))
            return false;
        p.cantilever = toInt(x[0]);
        p.direction = toInt(x[1]);
        p.fixedPoint = toInt(x[2]);
        if (!values(x, 17))
            return false;
        p.reserved = toInt(x[0]);
        appendCheckPoint(d.wall.scheibePoints, p);
    }
    if (!count(n))
        return false;
    for (int i = 0; i < n; ++i) {
        KOLP_WAND_NW_VERF_PLATTE_POINT p;
        if (!values(x, 2))
            return false;
        p.x = x[0];
        p.y = x[1];
        if (!values(x, 4))
            return false;
        p.reserved1 = x[0];
        p.l = x[1];
        p.reserved3 = x[2];
        p.fixedPoint = toInt(x[3]);
        if (!values(x, 17))
            return false;
        p.reserved = toInt(x[0]);
        p.cantilever = toInt(x[7]);
        appendCheckPoint(d.wall.plattePoints, p);
    }
    return true;
}

// The derivation of the check-result flag words of files without graphic settings lines.
void deriveGraphicWords(PrintFields &p)
{
    int **o = p.prnOpt;
    int **g = p.grfOpt;
    *g[0] = 1;
    *g[8] = *g[13] = *g[17] = *o[5];
    *g[9] = *g[10] = *g[14] = *g[18] = *o[6];
    *g[11] = *g[15] = *g[19] = *o[7];
    *g[12] = *g[16] = *g[20] = *o[8];
    *p.prnVal[10] = *p.prnVal[6];
    *p.prnVal[11] = *p.prnVal[7];
}

bool DataFileReader::settings(int &remarkLength)
{
    PrintFields p(d.druckEinData);
    int **o = p.prnOpt;
    double **pv = p.prnVal;
    int **g = p.grfOpt;
    double **gv = p.grfVal;
    double x[32];
    if (!values(x, 32))
        return false;
    *o[0] = toInt(x[0]);
    *pv[0] = x[1];
    *pv[1] = x[2];
    *o[2] = toInt(x[3]);
    *o[13] = toInt(x[4]);
    *o[14] = toInt(x[5]);
    *o[1] = toInt(x[6]);
    remarkLength = toInt(x[7]);
    *o[11] = toInt(x[8]);
    *o[12] = toInt(x[9]);
    *o[20] = toInt(x[10]);
    *o[3] = toInt(x[11]);
    *o[18] = toInt(x[12]);
    *pv[12] = x[13];
    *o[21] = toInt(x[14]);
    *pv[2] = x[15];
    *pv[3] = x[16];
    *o[17] = toInt(x[19]);
    *o[4] = toInt(x[20]);
    *o[10] = toInt(x[21]);
    *pv[4] = x[22];
    *pv[5] = x[23];
    *o[9] = toInt(x[24]);
    *o[15] = toInt(x[25]);
    *pv[6] = x[26];
    *pv[7] = x[27];
    d.calc_state = toInt(x[28]);
    *o[16] = toInt(x[29]);
    *o[19] = toInt(x[30]);
    d.loadedCalcState = d.calc_state;
    if (v <= 20)
        *pv[12] = 3.8;
    if (!values(x, 32))
        return false;
    d.actionsPresent = toInt(x[0]);
    d.checksPresent = toInt(x[1]);
    *o[5] = toInt(x[2]);
    *pv[8] = x[3];
    *pv[9] = x[4];
    *o[6] = toInt(x[5]);
    *pv[10] = x[6];
    *pv[11] = x[7];
    *o[8] = toInt(x[8]);
    d.checkValue = x[9];
    *o[7] = toInt(x[10]);
    if (!values(x, 32))
        return false;
    if (v > 30) {
        if (!values(x, 25))
            return false;
        const int line1[13] = {13, 14, 16, 11, 15, 0, 1, 2, 4, 5, 6, 7, 26};
        for (int i = 0; i < 13; ++i)
            *g[line1[i]] = toInt(x[i]);
        *gv[0] = x[13];
        *gv[1] = x[14];
        const int line1b[7] = {27, 28, 29, 30, 31, 10, 9};
        for (int i = 0; i < 7; ++i)
            *g[line1b[i]] = toInt(x[15 + i]);
        if (!values(x, 25))
            return false;
        const int line2[8] = {17, 18, 20, 19, 21, 22, 25, 24};
        for (int i = 0; i < 8; ++i)
            *g[line2[i]] = toInt(x[i]);
        for (int i = 0; i < 4; ++i)
            *gv[2 + i] = x[8 + i];
        *g[23] = toInt(x[12]);
        *g[3] = toInt(x[13]);
        *g[8] = toInt(x[14]);
        *g[12] = toInt(x[15]);
    } else if (v >= 25) {
        deriveGraphicWords(p);
    }
    if (v <= 24) {
        d.checkValue = 2.0;
        deriveGraphicWords(p);
    }
    return true;
}

// Puts the active national annex in force for the timber formulas.
void refreshAnnexPointers()
{
    activeEc5Nad = getEc5Nad();
    activeEc3Nad = getEc3Nad();
    activeEc9Nad = getEc9Nad();
}

// Whether only white space is left in f.
bool onlyWhiteSpaceLeft(FILE *f)
{
    int c = std::getc(f);
    while (c != EOF && std::isspace(c))
        c = std::getc(f);
    if (c == EOF)
        return true;
    std::ungetc(c, f);
    return false;
}

// Step that ends every read: annex pointers, then the action and check groups. A group the file
// announces that cannot be read whole makes the file damaged: the line where reading stopped is
// returned, and the caller refuses the file, so that it never opens as good without the group and
// loses it at the next save. 0 when every group was read. A file that ends where a group would
// begin holds none when its writer left the group out: the action group of the oldest versions,
// the check group of a writer that wrote it only behind an action group.
int endOfReading(MEBA95_DATA &d, FILE *f, int v)
{
    refreshAnnexPointers();
    // Without a file every group reads as none.
    const bool none = f == nullptr || onlyWhiteSpaceLeft(f);
    const auto damagedAt = [f] { return std::max(1, readLineAt(f)); };
    if (v < 7) {
        Global_EinwirkungsGruppe = Read_EinwirkungsGruppe(none ? nullptr : f);
        return none || Global_EinwirkungsGruppe != nullptr ? 0 : damagedAt();
    }
    if (d.actionsPresent) {
        Global_EinwirkungsGruppe = Read_EinwirkungsGruppe(f);
        if (f != nullptr && Global_EinwirkungsGruppe == nullptr)
            return damagedAt();
    }
    if (d.checksPresent) {
        const bool leftOut = d.actionsPresent == 0 && none;
        Global_NachweisGruppe = Read_NachweisGruppe(leftOut ? nullptr : f, Global_EinwirkungsGruppe);
        if (f != nullptr && !leftOut && Global_NachweisGruppe == nullptr)
            return damagedAt();
    }
    return 0;
}

// A file of a version from 7 to 26 holds the service class of the checks only with the wall: the
// check parameters take it. The last step of a read that took its file, as it changes what a refused
// file must leave as it was.
void takeOldServiceClass(const MEBA95_DATA &d, int v)
{
    if (v < 7 || v >= 27)
        return;
    int *serviceClassIndex = nullptr;
    getCheckParameterFields(&serviceClassIndex, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr);
    if (serviceClassIndex)
        *serviceClassIndex = d.wall.serviceClass - 1;
}

// One warning per steel or aluminium beam whose profile the catalogue lacks: the name stays,
// the analysis takes the stand-in row and the check leaves the beam out until a profile is
// chosen.
void warnUnknownProfiles(const MEBA95_DATA &d)
{
    // A catalogue that cannot serve is named once instead of every beam's profile.
    const char *problem = Steel_Catalogue_Problem();
    for (const KOLP_BEAM *b : d.beams)
        if (problem && b != nullptr && b->profileUnknown()) {
            showBox("Warnung", 2,
                    std::string(problem) + " Die Stahl- und Aluminiumst\204be werden mit dem "
                                           "Ersatzprofil berechnet und nicht nachgewiesen.");
            return;
        }
    for (const KOLP_BEAM *b : d.beams) {
        if (b == nullptr || !b->profileUnknown())
            continue;
        const char *damaged = Steel_Profile_Problem(b->profileName);
        showBox("Warnung", 2,
                std::string("Stab \"") + b->name + "\": " +
                    (damaged ? std::string(damaged)
                             : std::string("Das Profil \"") + b->profileName +
                                   "\" ist nicht im Profilkatalog.") +
                    " Der Stab wird mit dem Ersatzprofil berechnet und nicht nachgewiesen, bis "
                    "ein Profil gew\204hlt ist.");
    }
}

// What a read of the data file changes in the project object besides the record lists and the
// action and check groups, as it was before the read: a refused file puts it back, so that
// nothing of that file stays and the window holds the new component it would hold without a
// file.
struct StateBeforeReading {
    explicit StateBeforeReading(const MEBA95_DATA &d)
        : wall(d.wall), print(d.druckEinData), tolerance(d.feModel.tolerance),
          toleranceIsStandard(d.feModel.toleranceIsStandard), density(d.kolp.density),
          defaultDensity(d.kolp.defaultDensity), gaussRadius(d.kolp.gaussRadius),
          defaultSmoothing(d.kolp.defaultSmoothing), poisson(d.kolp.poisson), mode(calc_mode),
          originX(d.inputOriginX), originY(d.inputOriginY), originMode(d.inputOriginMode),
          calcState(d.calc_state), loadedCalcState(d.loadedCalcState), checkValue(d.checkValue),
          actionsPresent(d.actionsPresent), checksPresent(d.checksPresent), lastId(d.lastId),
          storedLastId(d.storedLastId), version(dataFileVersion),
          actions(Global_EinwirkungsGruppe), checks(Global_NachweisGruppe),
          catalogueFilled(cltCatalogueFilled != 0)
    {
    }
    // Frees what the read made and puts everything back.
    void restore(MEBA95_DATA &d) const
    {
        freeReadRecords(d);
        // The checks first: they point at the load cases of the actions.
        if (Global_NachweisGruppe != checks)
            Free_NachweisGruppe(Global_NachweisGruppe);
        if (Global_EinwirkungsGruppe != actions)
            Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
        Global_NachweisGruppe = checks;
        Global_EinwirkungsGruppe = actions;
        d.wall = wall;
        d.druckEinData = print;
        d.feModel.tolerance = tolerance;
        d.feModel.toleranceIsStandard = toleranceIsStandard;
        d.kolp.density = density;
        d.kolp.defaultDensity = defaultDensity;
        d.kolp.gaussRadius = gaussRadius;
        d.kolp.defaultSmoothing = defaultSmoothing;
        d.kolp.poisson = poisson;
        calc_mode = mode;
        d.inputOriginX = originX;
        d.inputOriginY = originY;
        d.inputOriginMode = originMode;
        d.calc_state = calcState;
        d.loadedCalcState = loadedCalcState;
        d.checkValue = checkValue;
        d.actionsPresent = actionsPresent;
        d.checksPresent = checksPresent;
        d.lastId = lastId;
        d.storedLastId = storedLastId;
        dataFileVersion = version;
        // A catalogue the read filled (a joint's result file looks up the wall's layup) holds
        // the layer values of the annex in force then: it is filled anew at its next lookup.
        if (!catalogueFilled)
            cltCatalogueFilled = 0;
    }

    KOLP_WAND wall;
    DRUCKEIN_DATA print;
    double tolerance;
    int toleranceIsStandard;
    double density;
    int defaultDensity;
    double gaussRadius;
    int defaultSmoothing;
    double poisson;
    CALCULATION_MODES mode;
    double originX, originY;
    int originMode;
    int calcState, loadedCalcState;
    double checkValue;
    int actionsPresent, checksPresent;
    int lastId;
    int storedLastId;
    int version;
    EinwirkungsGruppe *actions;
    NachweisGruppe *checks;
    bool catalogueFilled;
};

}  // namespace

int MEBA95_DATA::read_data()
{
    CNumericLocale cLocale;
    newProject = 1;
    lastId = -1;
    storedLastId = -1;
    refusedFile.clear();
    refusedCopy.clear();
    skippedRows.clear();
    skippedReported = 0;
    picturesUntilSave.clear();
    // Records freed on the way (a print screen that fails or is skipped, the lists of a refused
    // file) remove no picture: the pictures beside the file are its own.
    struct ReadingScope {
        explicit ReadingScope(bool &flag) : flag(flag) { flag = true; }
        ~ReadingScope() { flag = false; }
        bool &flag;
    } reading(readingFile);
    // The annex the component was saved under is in force before the first record and on every
    // way out: reading a joint's result file looks up the wall's catalogue layup, and the
    // catalogue keeps the material values of the annex active at its first lookup for the rest
    // of the process.
    const KeptAnnex annex = applyKeptAnnex();
    refreshAnnexPointers();
    const QByteArray path = QFile::encodeName(data_file_name);
    FILE *f = path.isEmpty() ? nullptr : std::fopen(path.constData(), "r");
    if (f == nullptr) {
        endOfReading(*this, nullptr, dataFileVersion);
        takeOldServiceClass(*this, dataFileVersion);
        return dataFileVersion;
    }
    // Whatever the lists held goes before the file fills them; a refused file leaves them empty.
    emptyRecordLists(*this);
    const StateBeforeReading before(*this);
    DataFileReader r(f, *this);
    r.source.name = path.toStdString();
    // Every line a reader reports while this file is read is shown with it: in the refusal box,
    // or left in skippedRows for the window.
    ReadReportCollector collected;
    // Results kept with the file were calculated under the annex it names: with another one in
    // force they are set aside as for any input the file could not give.
    if (!annex.found) {
        const std::string name = fromDosText(annex.requested.c_str()).toStdString();
        const std::string inForce = fromDosText(currentNadName()).toStdString();
        const std::string consequence = "es gilt \u201e" + inForce + "\u201c";
        readRefuseText(QFile::encodeName(annex.file).toStdString(), annex.line,
                       "Nationaler Anhang", "\u201e" + name + "\u201c nicht gefunden",
                       consequence.c_str());
    }
    // The view and connection blocks inside the records count their refusals with the reader.
    struct SourceScope {
        explicit SourceScope(DataFileSource *s) { dataFileSource = s; }
        ~SourceScope() { dataFileSource = nullptr; }
    } scope(&r.source);
    // The file the user could otherwise save over is kept in a copy that replaces no earlier one,
    // and a save over it will ask first. Nothing read from it stays: the component starts new.
    auto refuse = [&]() {
        readClose(f);
        // Refused first: the print screens read from it go without their pictures.
        refusedFile = data_file_name;
        before.restore(*this);
        picturesUntilSave.clear();
        refusedCopy = keepRefusedCopy(path);
    };
    auto fail = [&]() {
        // The box says why, as the readers' lines do; a step that stopped without a line of its
        // own is named here.
        std::vector<std::string> why = collected.take();
        const auto stops = [](const std::string &l) {
            const std::string tail = std::string(", ") + readStops;
            return l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (std::none_of(why.begin(), why.end(), stops)) {
            const bool atEnd = onlyWhiteSpaceLeft(f);
            readRefuseText(r.source.name, r.line, std::string(),
                           atEnd ? "die Datei endet vor dem Ende ihrer Daten"
                                 : "Eintrag passt nicht zum Aufbau der Datei",
                           readStops);
            for (std::string &l : collected.take())
                why.push_back(std::move(l));
        }
        refuse();
        showRefusal(r.line, why, refusedCopyLine(refusedCopy));
        return 0;
    };

    // The version is one token of a whole number from 0 up, or the file is damaged: a fraction,
    // a hexadecimal or overlong number, nan or a trailing sign must not pass as a version.
    QByteArray token;
    if (dataFileReadToken(f, &r.line, token, 64) != 1)
        return fail();
    --r.line;  // the message names the version line itself
    if (token.size() >= 64 || token.contains('\0') || !readWholeNumber(token.constData(), &r.v)
        || r.v < 0) {
        readRefuseText(r.source.name, r.line, "Dateiversion",
                       "\"" + readTokenShown(token.left(32).toStdString()) + "\" ungültig",
                       readStops);
        return fail();
    }
    ++r.line;
    if (r.v > DATA_FILE_VERSION) {
        // A newer program wrote it: read with this layout it would be misread, and the next save
        // would drop what the newer version stored. Nothing is read and the file stays as it is.
        refuse();
        showBox("Fehler", 1,
                "Die Datei " + dosFileName(data_file_name) +
                    " wurde von einer neueren Programmversion geschrieben (Dateiversion " +
                    std::to_string(r.v) + "). Dieses Programm liest Dateien bis Version " +
                    std::to_string(int(DATA_FILE_VERSION)) + "; die Datei wird nicht gelesen.",
                refusedCopyLine(refusedCopy));
        return 0;
    }
    dataFileVersion = r.v;
    if (!r.wall())
        return fail();
    // The counter as the file stores it: every record made while reading draws a number that
    // its read id then replaces, so the counter after reading is not the file's. A file of
    // version 2 or older gets fresh ids, drawn from the counter: its count stays.
    const int storedCounter = lastId;
    if (!r.elements())
        return fail();
    // New ids count on from the largest id read, never from below it.
    const auto keepStoredCounter = [&] {
        lastId = std::max(r.freshIds() ? lastId : storedCounter, largestElementId(*this));
        storedLastId = r.freshIds() ? lastId : std::max(storedCounter, largestElementId(*this, true));
    };
    keepStoredCounter();
    int remarkLength = 0;
    if (!r.settings(remarkLength))
        return fail();
    const int bound = remarkLength < 0 ? 16 : remarkLength > (1 << 20) ? (1 << 20) + 10
                                                                       : remarkLength + 10;
    if (dataFileReadText(f, &r.line, druckEinData.remarksText, bound) != 1)
        return fail();
    if (const int damagedAt = endOfReading(*this, f, r.v)) {
        r.line = damagedAt;
        return fail();
    }
    // The last group ends at the end of the file: text after it is a group the counts did not
    // announce (a count made smaller, a line lost above), which the next save would drop.
    if (!onlyWhiteSpaceLeft(f)) {
        r.line = std::max(1, readLineAt(f));
        std::string token;
        readToken(f, &token);
        readRefuseText(r.source.name, r.line, std::string(),
                       "\u201e" + readTokenShown(token) + "\u201c nach dem Ende der letzten Gruppe",
                       readStops);
        return fail();
    }
    takeOldServiceClass(*this, r.v);
    newProject = 0;
    readClose(f);
    // The analysis files and pictures of a version before 22 do not fit this program. They go
    // only now that the whole file was read: a file refused on the way leaves them all. The
    // print screens the file itself brought stay.
    if (r.v < 22) {
        QList<DRUCKSCREEN_DATA *> screens;
        screens.swap(printScreens);
        deleteResultFiles();
        printScreens.swap(screens);
    }
    if (r.ownLayupDefaulted) {
        char values[128];
        std::snprintf(values, sizeof values, "f_v,k = %.2f N/mm\375, f_R,k = %.2f N/mm\375, f_tor,k = %.2f N/mm\375",
                      wall.layup.f_v, wall.layup.f_r, wall.layup.f_tor);
        showBox("Warnung", 2,
                "Bauteil \"" + dosFileName(basic_name) + "\", eigener Aufbau \"" +
                    wall.layup.name +
                    "\": Die Datei enth\204lt keine Schub-, Rollschub- und "
                    "Torsionsschubfestigkeit des Aufbaus. Es wurden Standardwerte eingesetzt (" +
                    values + "); bitte pr\201fen.");
    }
    warnUnknownProfiles(*this);
    keepStoredCounter();  // the print screens and views read since drew numbers as well
    // Results stand beside the file (the file says so, and their buffer is there), but which annex
    // they were calculated under cannot be told:
    // the annex-choice file is missing or names no annex (empty, damaged). The default annex is
    // in force; the results are set aside as for a vanished annex, the cautious side (a component
    // saved before its annex was kept is calculated once more).
    if (!annex.named && (calc_state & 0x10) && QFile::exists(appbuf_file_name)) {
        const std::string inForce = fromDosText(currentNadName()).toStdString();
        const std::string consequence = "es gilt \u201e" + inForce + "\u201c";
        readRefuseText(QFile::encodeName(annex.file).toStdString(), annex.line, "Nationaler Anhang",
                       annex.fileThere ? "die Datei nennt keinen Anhang" : "die Datei fehlt",
                       consequence.c_str());
    }
    skippedReported = collected.reported();
    skippedRows = collected.take();
    return r.v;
}
