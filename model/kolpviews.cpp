// Cut lines, stored views, print screens, their picture names and the removal of the result
// files.
#include "model/kolpviews.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "model/datafileio.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/resultcaptions.h"
#include "model/workingfiles.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>

// A new cut line is a horizontal one at y = 0 (kind 0); the circle fields get a centre at (0, 0)
// and d = 800 as well, although kind 0 does not use them. The sample pointers, their count and the
// extremes come from the initializers in the declaration, so freeSamples works on a line that
// never had a diagram.
KOLP_CUTLINE::KOLP_CUTLINE(int number)
    : kind(0), pointCount(2), id(0), linkId(-99), x(0.0), y(0.0), xm(0.0), ym(0.0), d(800.0),
      reserved(-1), reservedInts{0, 0, 0, 0, 0}
{
    writeElementName(name, sizeof name, "Schnitt", number);
    // Every construction draws an element number, so a temporary cut line uses one up too.
    id = nextElementId();
}

KOLP_CUTLINE::~KOLP_CUTLINE()
{
    freeSamples();
}

// Leaves the pointers null, so a second call, or the destructor after an explicit call, finds
// nothing to free. The extremes, length and integrals keep their last values; only the count of 0
// tells that no samples stand behind them.
void KOLP_CUTLINE::freeSamples()
{
    // The list holds the addresses of the members. With plain pointer copies the assignment of
    // nullptr would not reach the record, and the next call would free the same arrays again.
    for (double **a : {&sampleS, &sampleX, &sampleY, &sampleValue}) {
        if (*a)
            KVTFree("kolpviews", __LINE__, "null", *a);
        *a = nullptr;
    }
    sampleCount = 0;
}

ANSICHT_DATA::ANSICHT_DATA(bool shared) : name(QStringLiteral("Konturplot"))
{
    init(shared);
}

ANSICHT_DATA::ANSICHT_DATA(const QString &name_, bool shared) : name(name_)
{
    init(shared);
}

// With shared cells the four pointers stay null until somebody points them at live values, so code
// using such a view has to allow for null, as cellValue and setCell do.
void ANSICHT_DATA::init(bool shared)
{
    for (int i = 0; i < 3; ++i) {
        focalPoint[i] = 0.0;
        position[i] = 0.0;
        viewUp[i] = 0.0;
    }
    viewKind = 0;
    distance = 0.0;
    // Takes the 0 that distance was given just before; moved above that line it would copy an
    // unset value.
    clippingRange[0] = clippingRange[1] = distance;
    parallelScale = 0.0;
    zoom = 0.0;
    viewOpt1 = viewOpt2 = viewType = 0;
    sourceCheckId = sourceEntryId = boundById = 0;
    // The destructor decides by this flag alone whether to delete the cells, so it must not change
    // during the life of the view: switched on it would leak them, switched off it would delete
    // values belonging to a result view.
    sharedCells = shared;
    if (shared) {
        nodeCell = nullptr;
        resultTypeCell = subTypeCell = treeTypeCell = nullptr;
    } else {
        // The cell itself exists and holds a null node; the view can be dereferenced from the
        // start, unlike one with shared cells.
        nodeCell = new void *(nullptr);
        resultTypeCell = new int(0);
        subTypeCell = new int(0);
        treeTypeCell = new int(0);
    }
}

ANSICHT_DATA::~ANSICHT_DATA()
{
    if (!sharedCells) {
        delete nodeCell;
        delete resultTypeCell;
        delete subTypeCell;
        delete treeTypeCell;
    }
}

LINIENPLOT_DATA::LINIENPLOT_DATA()
    : elementId(0), feReference(0), bounds{0.0, 0.0, 0.0, 0.0},
      name(QStringLiteral("Linienplot"))
{
}

DRUCKSCREEN_DATA::DRUCKSCREEN_DATA(const QString &c1, const QString &c2, const QString &c3,
                                   const QString &s1, const QString &s2, const QString &s3,
                                   double r1_, double r2_)
{
    // Has to come before the assignments: init sets r1 and r2 to 0 and would wipe out the
    // arguments.
    init(false);
    r1 = r1_;
    r2 = r2_;
    captionLarge = c1;
    captionMedium = c2;
    captionSmall = c3;
    subCaptionLarge = s1;
    subCaptionMedium = s2;
    subCaptionSmall = s3;
}

// Differs from a screen made by the commands in its start values: 15 x 10 cm instead of 12 x 5 cm,
// and opt3 set. They replace what init stored, so they must follow it.
DRUCKSCREEN_DATA::DRUCKSCREEN_DATA(bool sharedCells)
{
    init(sharedCells);
    graphicWidth = 15.0;
    graphicHeight = 10.0;
    opt3 = 1;
}

// Runs once per object, from the constructor. A further call would lose the view and line plot
// allocated here and draw another element number, which also changes the names of the screen's
// pictures.
void DRUCKSCREEN_DATA::init(bool sharedCells)
{
    kind = 0;
    resultObject = nullptr;
    treeType = subType = resultType = partnerType = -1;
    printCutCoordinates = 0;
    graphicWidth = 12.0;
    graphicHeight = 5.0;
    r1 = r2 = 0.0;
    rotate90 = 0;
    captionOn = 1;
    subCaptionOn = 0;
    screenActive = 1;
    frameOn = 1;
    opt3 = 0;
    sourceCheckId = sourceEntryId = 0;
    boundById = 0;
    // A screen counts as having its source until a binding or unbindPrintScreens says otherwise,
    // so screenSourceGoneText is empty for a new one.
    sourceState = ScreenSourcePresent;
    pictureFile[0] = '\0';
    view = new ANSICHT_DATA(sharedCells);
    linePlot = new LINIENPLOT_DATA;
    id = nextElementId();
}

QString screenQuantityCaption(const DRUCKSCREEN_DATA &s)
{
    QString quantity;
    // Only for a check result is resultObject looked up as a result record; for other tree types
    // the check type passed on is 0.
    const Nachweis *check = s.treeType == NachweisType ? currentResultRecordCheck(s.resultObject) : nullptr;
    resultCaption(quantity, nullptr, s.treeType, check ? Get_Nachweis_Typ(check) : 0, s.subType, s.resultType,
                  false);
    // Joins a caption of several lines into one, with single blanks between the words.
    return quantity.simplified();
}

// Handles the states in turn; whatever is neither present, without results nor gone falls through
// to the last text, the missing quantity. A load case stored as "LF1" whose source is gone gives:
// Diese Grafik wird nicht gedruckt: ihr Lastfall "LF1" ist nicht mehr vorhanden.
QString screenSourceGoneText(const DRUCKSCREEN_DATA &s)
{
    if (s.sourceState == ScreenSourcePresent)
        return QString();
    // The source by the name it had when the screen was made (older files keep none). Plain
    // quotes: the text also goes into the print list's 8-bit code.
    const QString stored = s.view ? s.view->text : QString();
    // Every other tree type is worded as an extremization. The flag also picks the German article,
    // since Lastfall is masculine and Extremierung feminine.
    const bool loadCase = s.treeType == LastfallType;
    QString source = loadCase ? QStringLiteral("Lastfall") : QStringLiteral("Extremierung");
    if (!stored.isEmpty())
        source += QStringLiteral(" \"%1\"").arg(stored);
    if (s.sourceState == ScreenNoResults)
        return QStringLiteral("Nicht gedruckt: Druckgrafik \"%1\": es liegen keine Ergebnisse vor; ihr Bild wird "
                              "beim n\u00e4chsten Druck nach einer Berechnung gezeichnet.")
            .arg(printScreenName(s, int(meba95_data.printScreens.indexOf(const_cast<DRUCKSCREEN_DATA *>(&s))) + 1));
    if (s.sourceState == ScreenSourceGone)
        return QStringLiteral("Diese Grafik wird nicht gedruckt: %1 %2 ist nicht mehr vorhanden.")
            .arg(loadCase ? QStringLiteral("ihr") : QStringLiteral("ihre"), source);
    QString quantity = screenQuantityCaption(s);
    if (!quantity.isEmpty())
        quantity = QStringLiteral(" \"%1\"").arg(quantity);
    // The three texts go in with one arg call, which fills the places in a single pass: a "%2"
    // inside a stored name stays as it is. An empty quantity drops out together with its blank and
    // quotes.
    return QStringLiteral("Diese Grafik wird nicht gedruckt: ihre Ergebnisgr\u00f6\u00dfe%1 gibt es f\u00fcr %2 %3 "
                          "nicht mehr.")
        .arg(quantity, loadCase ? QStringLiteral("den") : QStringLiteral("die"), source);
}

DRUCKSCREEN_DATA::~DRUCKSCREEN_DATA()
{
    // The pictures beside a refused data file are that file's (see deleteResultFiles), and so
    // are those of a file being read and those kept until the next save.
    if (!meba95_data.holdsRefusedFile() && !meba95_data.readingFile
        && !meba95_data.picturesUntilSave.contains(id)) {
        // Null kind and sub-number -1 give the plain name, for id 12
        // "<component>_dru95_scr_12.png"; pictures with another kind or a sub-number are not
        // touched. The result is ignored because a screen that was never drawn has no picture.
        std::remove(druPictureNamePng(0, nullptr, id, -1));
        std::remove(druPictureNameBmp(0, nullptr, id, -1));
    }
    delete view;
    delete linePlot;
}

namespace {

enum { PICTURE_NAME_SIZE = 288 };

// The buffer must hold PICTURE_NAME_SIZE characters, as its size is not passed. With a prefix
// flag, number 7 and a null kind, sub-number -1 gives "%PROJ%_dru95_scr_7.png" and sub-number 2
// "%PROJ%_dru95_scr_7_2.png". A name that is too long loses its end, the extension first.
void formPictureName(char *buffer, int prefixFlag, const char *kind, int number, int subNumber,
                     const char *extension)
{
    // The prefix is an argument of the format, not part of it, so the percent signs of "%PROJ%"
    // come out unchanged. encodeName gives the 8-bit form that file calls such as std::remove
    // take.
    const QByteArray prefix =
        prefixFlag != 0 ? QByteArray("%PROJ%") : QFile::encodeName(component_base);
    const char *k = kind ? kind : "scr";
    if (subNumber == -1)
        std::snprintf(buffer, PICTURE_NAME_SIZE, "%s_dru95_%s_%d.%s", prefix.constData(), k,
                      number, extension);
    else
        std::snprintf(buffer, PICTURE_NAME_SIZE, "%s_dru95_%s_%d_%d.%s", prefix.constData(), k,
                      number, subNumber, extension);
}

void removeIfPresent(const QString &fileName)
{
    if (QFile::exists(fileName))
        QFile::remove(fileName);
}

}  // namespace

const char *druPictureNamePng(int prefixFlag, const char *kind, int number, int subNumber)
{
    // Shared by all calls of this function: copy the name if it must outlive the next one. The
    // bitmap function has a separate buffer, so one name of each sort can be held at once.
    static char buffer[PICTURE_NAME_SIZE];
    formPictureName(buffer, prefixFlag, kind, number, subNumber, "png");
    return buffer;
}

const char *druPictureNameBmp(int prefixFlag, const char *kind, int number, int subNumber)
{
    static char buffer[PICTURE_NAME_SIZE];
    formPictureName(buffer, prefixFlag, kind, number, subNumber, "bmp");
    return buffer;
}

// Blank captions are left out and the others trimmed: "Wand", " " and "nxx" give "Wand / nxx". The
// place matters only when all three are blank.
QString printScreenName(const DRUCKSCREEN_DATA &s, int place)
{
    QStringList parts;
    for (const QString &caption : {s.captionLarge, s.captionMedium, s.captionSmall})
        if (!caption.trimmed().isEmpty())
            parts << caption.trimmed();
    return parts.isEmpty() ? QStringLiteral("Druckgrafik %1").arg(place) : parts.join(QStringLiteral(" / "));
}

void unbindPrintScreens()
{
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens)
        if (s) {
            // The pointer leads into the results about to go; cleared here, it cannot be followed
            // afterwards. The ids of the source stay for the next binding.
            s->resultObject = nullptr;
            s->sourceState = ScreenNoResults;
        }
}

int deleteResultFiles(bool jointResultFiles, bool keepNet)
{
    // Stands before the early returns, so the screens lose their results even when no file may be
    // removed.
    unbindPrintScreens();

    // Without a component every name below would be a bare suffix, and "*.png" would match
    // every picture of the working folder: there is nothing of ours to remove.
    if (component_base.isEmpty() || *KVTComponentPath() == '\0')
        return 0;
    // The files beside a data file that was refused (a newer version's, or damaged) are that
    // file's: this program cannot make them again, and the window's input is not theirs. Their
    // copies in the working folder go; the saved ones stay until a save replaces the file.
    if (meba95_data.holdsRefusedFile() && !workingFilesActive())
        return 0;

    // The plate pass of a folded-plate run leaves its results in <fem base>1.fem.
    for (const char *suffix : {".inp", ".fem", "1.fem"})
        removeIfPresent(fem_base_name + QLatin1String(suffix));
    // The net and its key stay or go together, as a key without its net, or the reverse, would
    // describe nothing.
    if (!keepNet)
        for (const char *suffix : {".net", ".netkey"})
            removeIfPresent(fem_base_name + QLatin1String(suffix));
    removeIfPresent(appbuf_file_name);
    // The check results beside them: the joint result files and the check list.
    // Each in the form its writer gives it: the files of a component whose name begins with this
    // one's stay.
    if (jointResultFiles)
        removeComponentFilesOfForm(QLatin1String(kJointResultForm));
    KVTRemoveComponentFile("NWLB.PVL");
    // The print screens stay; their pictures are drawn again at the next print.
    removeComponentFilesOfForm(QLatin1String(kScreenPictureForm) + QStringLiteral("bmp"));
    // Only this last call gives the return value; the bitmaps removed just before are not counted.
    return removeComponentFilesOfForm(QLatin1String(kScreenPictureForm) + QStringLiteral("png"));
}

void deleteRunFiles()
{
    // With the default arguments, so joint result files and the net go too. Its result of 0 may
    // mean an early return or simply no pictures, which is why the same conditions are tested
    // again below.
    deleteResultFiles();
    if (component_base.isEmpty() || *KVTComponentPath() == '\0'
        || (meba95_data.holdsRefusedFile() && !workingFilesActive()))
        return;
    removeIfPresent(fem_base_name + QLatin1String("0.inp"));
    removeIfPresent(pvl_file_name);
    removeIfPresent(component_base + QLatin1String("02.SPF"));
    removeComponentFilesOfForm(QLatin1String(kCutListForm));
}

// ---- View block of the project data file -------------------------------------------------------

namespace {

int cellValue(const int *cell)
{
    return cell ? *cell : 0;
}

// A missing cell drops the value, but the reader has already taken it from the line, so the values
// after it keep their places.
void setCell(int *cell, int value)
{
    if (cell)
        *cell = value;
}

}  // namespace

// With neither a view nor a line plot nothing is written and the result is 1. The order of lines
// and values here is the file format: readViewBlock picks values by position, so both must change
// together.
int writeViewBlock(FILE *f, int *n, ANSICHT_DATA *view, LINIENPLOT_DATA *linePlot)
{
    if (f == nullptr || n == nullptr)
        return 0;
    bool ok = true;
    if (view) {
        // The chain stops at the first line that fails. The last line has 32 numbers: 7 selection
        // values, 12 constants, then at index 19 to 21 the bound mark and the two source ids, then
        // 10 constants.
        ok = dataFileWriteText(f, n, "U1", view->name)
            && dataFileWriteText(f, n, "U1", view->text)
            && dataFilePrintf(f, n, " 1 1 1 %lf %lf %lf \n", view->focalPoint[0],
                              view->focalPoint[1], view->focalPoint[2])
            && dataFilePrintf(f, n, "%lf %lf %lf    %lf %lf %lf \n", view->position[0],
                              view->position[1], view->position[2], view->viewUp[0],
                              view->viewUp[1], view->viewUp[2])
            && dataFilePrintf(f, n, "%lf %lf %lf    %lf %lf  \n", view->clippingRange[0],
                              view->clippingRange[1], view->distance, view->parallelScale,
                              view->zoom)
            && dataFilePrintf(f, n,
                              " %d %d %d %d %d %d %d 1 0 1 0 1 0 1 0 1 0 1 0 %d %d %d 0 0 0 0 0 0 0 "
                              "0 -1 -1\n",
                              view->viewType, view->viewOpt1, view->viewOpt2,
                              cellValue(view->treeTypeCell), cellValue(view->resultTypeCell),
                              view->viewKind, cellValue(view->subTypeCell),
                              view->boundById ? 1 : 0, view->boundById ? view->sourceCheckId : 0,
                              view->boundById ? view->sourceEntryId : 0);
    }
    if (ok && linePlot) {
        // The active marks set the number of rows. The captions and result types are read with
        // value(i), which gives an empty text or 0 where those lists are shorter.
        const int rows = linePlot->values2.size();
        ok = dataFileWriteText(f, n, "U1", linePlot->name)
            && dataFilePrintf(f, n, " %d 3 4 5   %d\n", linePlot->elementId, rows);
        for (int i = 0; ok && i < rows; ++i) {
            ok = dataFileWriteText(f, n, "U1", linePlot->captions.value(i))
                && dataFilePrintf(f, n, "%d  %d\n", linePlot->values1.value(i),
                                  linePlot->values2.at(i));
        }
        // A line of constants closes the rows. The reader uses none of its values but fails
        // without it.
        ok = ok
            && dataFilePrintf(f, n,
                              " 1 1 2 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 "
                              "-1\n");
    }
    if (!ok)
        return ++*n;
    return 1;
}

// A failure leaves what was read so far in the records, so after a 0 the caller holds partly
// filled ones.
int readViewBlock(FILE *f, int *n, ANSICHT_DATA *view, LINIENPLOT_DATA *linePlot)
{
    if (f == nullptr || n == nullptr)
        return 0;
    // Sized for the longest line, 32 values, and reused for each.
    double v[32];
    if (view) {
        if (!dataFileReadText(f, n, view->name) || !dataFileReadText(f, n, view->text))
            return 0;
        if (!dataFileReadValues(f, n, v, 6))
            return 0;
        // Skips the three constants at the start of the line.
        for (int i = 0; i < 3; ++i)
            view->focalPoint[i] = v[3 + i];
        if (!dataFileReadValues(f, n, v, 6))
            return 0;
        for (int i = 0; i < 3; ++i) {
            view->position[i] = v[i];
            view->viewUp[i] = v[3 + i];
        }
        if (!dataFileReadValues(f, n, v, 5))
            return 0;
        view->clippingRange[0] = v[0];
        view->clippingRange[1] = v[1];
        view->distance = v[2];
        view->parallelScale = v[3];
        view->zoom = v[4];
        if (!dataFileReadValues(f, n, v, 32))
            return 0;
        view->viewType = toInt(v[0]);
        view->viewOpt1 = toInt(v[1]);
        view->viewOpt2 = toInt(v[2]);
        setCell(view->treeTypeCell, toInt(v[3]));
        setCell(view->resultTypeCell, toInt(v[4]));
        view->viewKind = toInt(v[5]);
        setCell(view->subTypeCell, toInt(v[6]));
        // The source's ids in what older files wrote as zeros.
        view->boundById = toInt(v[19]) == 1 ? 1 : 0;
        // The ids count only with the mark: 1, 0, 14 at index 19 to 21 binds the view to entry 14
        // of the load-case results, while any other mark gives 0 for both.
        view->sourceCheckId = view->boundById ? toInt(v[20]) : 0;
        view->sourceEntryId = view->boundById ? toInt(v[21]) : 0;
    }
    if (linePlot) {
        if (!dataFileReadText(f, n, linePlot->name) || !dataFileReadValues(f, n, v, 5))
            return 0;
        linePlot->elementId = toInt(v[0]);
        const int rows = toInt(v[4]);
        // No rows is valid; a negative count is taken as a damaged block. A count larger than the
        // rows present ends at the first line that cannot be read.
        if (rows < 0)
            return 0;
        for (int i = 0; i < rows; ++i) {
            QString caption;
            if (!dataFileReadText(f, n, caption) || !dataFileReadValues(f, n, v, 2))
                return 0;
            // Rows are appended, so the record should come in empty; otherwise the old rows stay
            // in front. partnerTypes gets no entries here and is shorter than the other lists
            // after reading.
            linePlot->captions.append(caption);
            linePlot->values1.append(toInt(v[0]));
            linePlot->values2.append(toInt(v[1]));
        }
        if (!dataFileReadValues(f, n, v, 32))
            return 0;
    }
    return 1;
}
