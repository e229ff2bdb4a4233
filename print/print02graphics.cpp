// The chapter of the selected print graphics: the pictures of area results written by the print
// start, and the cut-line diagrams as the lists that the print start wrote beside the list.
#include "print/print01private.h"
#include "print/print02.h"
#include "print/print02private.h"

#include "kvtlib/kvtpvl.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"
#include "mutools/mumessage.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"

#include <QFile>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The table of the cut line's points; false when the cut line is gone.
bool writeCutLineCoordinates(FILE *fp, const KOLP_CUTLINE *line)
{
    if (!line)
        return false;
    Print_Pvl_Heading(fp, 3, "%s",
                      "Koordinaten der Schnittlinie (Ursprung im Knotenpunkt, x nach rechts, y nach oben)");
    std::vector<double> x, y;
    for (const QPointF &p : line->points) {
        x.push_back(p.x());
        y.push_back(p.y());
    }
    print01::Columns columns(3);
    print01::setColumn(columns.c[0], "Nr", "ZZ", 3, nullptr);
    print01::setColumn(columns.c[1], "x\316\\k\316r", "mm", 7, x.data(), 1);
    print01::setColumn(columns.c[2], "y\316\\k\316r", "mm", 7, y.data(), 1);
    print01::writeTable(fp, columns, 3, static_cast<int>(x.size()), PVL_TABLE_LAYOUT_FLAGS);
    return true;
}

void writeCutLineScreen(FILE *fp, const DRUCKSCREEN_DATA *s)
{
    const LINIENPLOT_DATA *lines = s->linePlot;
    bool anyRow = false;
    for (int i = 0; lines && i < lines->values2.size() && !anyRow; ++i)
        anyRow = lines->values2[i] != 0;
    if (!anyRow)
        return;
    if (s->printCutCoordinates) {
        const int index = meba95_data.cutLineIndex(lines->elementId);
        const KOLP_CUTLINE *line = index >= 0 ? meba95_data.cutLines[index] : nullptr;
        if (!writeCutLineCoordinates(fp, line))
            Put_Message("Druckliste: Die Schnittlinie %d der Druckgrafik %d gibt es nicht mehr; "
                              "ihre Koordinaten fehlen.",
                              lines->elementId, s->id);
    }
    const QByteArray name =
        QFile::encodeName(cutListFileName(1, s->id, s->treeType, s->view ? s->view->viewOpt2 : 0, s->resultType));
    std::fprintf(fp, "\n#INCLUDE\n%s\n", name.constData());
}

} // namespace

void MEBA95_DATA::printSelectedGraphics(FILE *fp)
{
    bool anyMarked = false;
    for (const DRUCKSCREEN_DATA *s : printScreens)
        anyMarked = anyMarked || (s && s->screenActive);
    if (!druckEinData.printScreens || !anyMarked)
        return;
    Print_Pvl_Heading(fp, 1, "%s", "Ausgew\204hlte Grafiken");
    for (const DRUCKSCREEN_DATA *s : printScreens) {
        if (!s || !s->screenActive)
            continue;
        if (s->sourceState != ScreenSourcePresent) {
            // The load case, extremization or quantity of the screen is gone, or there are no
            // results: neither its old caption nor an empty frame or an older picture stands for
            // it, only why it is left out, in the list at its place and in the window.
            const std::string why = print02::writeScreenGone(fp, *s);
            Put_Message("Druckliste: Druckgrafik %d: %s", s->id, why.c_str());
            continue;
        }
        if (s->captionOn)
            print02::writeCaptionLines(fp, false, s->captionLarge, s->captionMedium, s->captionSmall);
        if ((s->kind == 0 || s->kind == 1) && !QFile::exists(QFile::decodeName(s->pictureFile))) {
            // The print start drew no picture for the screen (no results for its stored view, or
            // the picture could not be written): the list names the gap at its place, the
            // window in its message line, never an empty frame alone.
            Print_Pvl_Warning(fp, "Das Bild dieser Grafik fehlt: es konnte nicht erzeugt werden.", 0);
            Put_Message("Druckliste: Das Bild der Druckgrafik %d fehlt; es konnte nicht erzeugt werden.", s->id);
        }
        if (s->kind == 0 || s->kind == 1)
            print02::writePictureBlock(fp, s->graphicWidth, s->graphicHeight, s->rotate90 != 0, s->frameOn != 0,
                                       s->pictureFile);
        else if (s->kind == 5)
            writeCutLineScreen(fp, s);
        if (s->subCaptionOn)
            print02::writeCaptionLines(fp, true, s->subCaptionLarge, s->subCaptionMedium, s->subCaptionSmall);
    }
}
