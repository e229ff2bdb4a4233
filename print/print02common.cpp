// Shared pieces of the result print list: bounded reads of the result buffers and the load cases
// of the actions model behind the rows of a buffer.
#include "print/print02private.h"

#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "model/kolptrees.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/text/dostext.h"
#include "kvtlib/kvtpvl.h"
#include "platform/orvogrft/pvllayout.h"
#include "tqvsbnw/resultindex.h"
#include "model/programfolders.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>

#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <vector>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print02 {

// Gives the writers of the result list their shared tools: reading rows of result buffers,
// matching the owner of a row to a load case or group of the actions model, wrapping text, and
// passing a finished list to the viewer or printer. A ListFile collects the output under a
// temporary name, and only finish() puts it in place of the target, so beginList and all content
// come between opening and finish(). The helpers lean on program-wide state such as
// resultItemTable, Global_EinwirkungsGruppe, basic_name and Grafic_File.
const double *resultVector(APP_Result_Buffer *buffer, int row, int column, int *components)
{
    Result_Values view{};
    // A missing buffer, a failed read and a row without values all end alike: null with a count of
    // 0, so a loop over the components runs zero times. The components pointer itself must not be
    // null.
    if (!buffer || Get_APP_Result_Value(buffer, row, column, &view) == 0 || !view.values) {
        *components = 0;
        return nullptr;
    }
    *components = view.components;
    return view.values;
}

namespace {

// The record of the actions model that owner is, among the count(action) records get(action, i)
// of every action; null when there is none.
template <typename Count, typename Get>
auto findInActions(const void *owner, Count count, Get get) -> decltype(get(nullptr, 0))
{
    const EinwirkungsGruppe *group = Global_EinwirkungsGruppe;
    // The owner is only compared by address, never dereferenced, so a pointer of any other kind
    // simply finds nothing. The test for a null owner sits in the loop condition, which then skips
    // the search.
    for (int i = 0; owner && i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        if (const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i))
            for (int k = 0; k < count(a); ++k)
                if (get(a, k) == owner)
                    return get(a, k);
    return nullptr;
}

} // namespace

Lastfall *modelLoadCase(const void *owner)
{
    return findInActions(owner, Count_Einwirkung_Lastfaelle, Get_Einwirkung_Lastfall);
}

LastfallGruppe *modelLoadCaseGroup(const void *owner)
{
    return findInActions(owner, Count_Einwirkung_LastfallGruppen, Get_Einwirkung_LastfallGruppe);
}

int analysisLoadCasePosition(const Lastfall *loadCase)
{
    // The result is an index into the analysis's list of load-case IDs, not the ID itself; -1
    // stands both for a null load case and for one the analysis does not list.
    return loadCase ? meba95_data.kolp.loadCaseNumbers.indexOf(loadCase->head.ID) : -1;
}

bool loadCaseCaption(const void *owner, char *buffer, int size)
{
    if (const Lastfall *lc = modelLoadCase(owner))
        return lastfallGruppeCaption(lc, buffer, size);
    // Groups are tried only after single load cases. False means either that the owner is neither
    // of them or that its caption did not fit.
    if (const LastfallGruppe *g = modelLoadCaseGroup(owner)) {
        const int n = std::snprintf(buffer, static_cast<size_t>(size), "%d Gruppe: %s", g->head.number,
                                    g->head.name ? g->head.name : "");
        // snprintf returns the length the full text needs, so a cut caption counts as failure:
        // with size 200, 199 characters pass and 200 do not.
        return n >= 0 && n < size;
    }
    return false;
}

std::string dosText(const QString &text)
{
    // The converted text is a heap block that must be released with free; copying it into a string
    // first spares the callers that duty. A null result becomes an empty string.
    char *dos = toDosText(text);
    std::string out = dos ? dos : "";
    std::free(dos);
    return out;
}

void walkLoadCases(FILE *fp, int ownerKind, const LoadCaseBlock &table)
{
    PVL_endText(fp);
    std::vector<const void *> printed;
    // The smaller of the stated count and the real table size bounds the loop, so a count that is
    // too large cannot index past the table.
    const int entries = std::min(resultItemCount, static_cast<int>(resultItemTable.size()));
    for (int e = 0; e < entries; ++e) {
        APP_Result_Buffer *b = resultItemTable[static_cast<size_t>(e)].buffer;
        if (!b || Get_Result_LType(b->resultType) != 2 || b->owner != ownerKind)
            continue;
        for (int k = 0; k < b->rowCount(); ++k) {
            const void *owner = b->rows[static_cast<size_t>(k)];
            if (!owner || std::find(printed.begin(), printed.end(), owner) != printed.end())
                continue;
            char caption[200] = "";
            if (!loadCaseCaption(owner, caption, sizeof caption))
                continue;
            // An owner is remembered only when the callback reports that it wrote a table. If one
            // buffer has nothing to show for a load case, a later buffer with the same owner still
            // gets its turn, while a printed one is not repeated.
            if (table(owner, b, k, caption))
                printed.push_back(owner);
        }
    }
    PVL_setFlags(fp, 2);
}

void beginList(FILE *fp, int flags)
{
    Set_Grafic_RGB_Mode(1);
    PVL_setFlags(fp, flags);
    PVL_setLayout(fp, 0x1013);
    Init_Pvl_Writer(3, 2, 1);
    std::fprintf(fp, "#CONTENTS\n");
    std::fprintf(fp, " %s", dosText(basic_name).c_str());
    std::fprintf(fp, " \n");
}

void writeCaptionLines(FILE *fp, bool sub, const QString &large, const QString &medium, const QString &small)
{
    if (sub)
        Print_Pvl_Title(fp, "%s", dosText(large).c_str());
    else
        Print_Pvl_Heading(fp, 2, "%s", dosText(large).c_str());
    Print_Pvl_Text(fp, "\316\010%s\316\015", dosText(medium).c_str());
    Print_Pvl_Text(fp, "%s", dosText(small).c_str());
}

// Prints the reason as a warning in the list and returns the same text, so that the caller can
// report it elsewhere too.
std::string writeScreenGone(FILE *fp, const DRUCKSCREEN_DATA &screen)
{
    char *dos = toDosText(screenSourceGoneText(screen));
    const std::string why = dos ? dos : "";
    std::free(dos);
    Print_Pvl_Warning(fp, why.c_str(), 0);
    return why;
}

void writePictureBlock(FILE *fp, double width, double height, bool turned, bool frame, const char *picture)
{
    // A turned picture swaps its sides: 18 by 12 becomes a block 12 wide and 18 high. The drawing
    // area, the picture and the frame all use the swapped sizes.
    const double bw = turned ? height : width;
    const double bh = turned ? width : height;
    Open_Pvl_Grafic(fp, 0, 0, bw, bh, 1.0, 0.0, nullptr);
    PVL_PICTURE_OPTIONS options{};
    options.flags = 8;
    options.resolution = 300;
    options.scale1 = options.scale2 = 1.0;
    options.size1 = bw;
    options.size2 = bh;
    PVL_writePicture(fp, 0, bh, picture, &options);
    if (frame)
        Grafic_Rect(0, 0, bw, bh);
    Fprintf_If_Open(Grafic_File, " -1\n");
}

void writeAndHandOver(const QString &listFile, const QString &failureText, const std::function<bool()> &write,
                      int (*call)(const char *, const char *))
{
    QSplashScreen splash(QPixmap(QStringLiteral(":/pvlbusy.png")));
    splash.show();
    // Lets the splash paint before write() blocks the event loop.
    QCoreApplication::processEvents();
    // Success needs both a true return and an existing file. The driver's handOver passes a
    // function that is always true, so there the file alone decides.
    if (write() && QFileInfo::exists(listFile)) {
        call(QFile::encodeName(component_base).constData(), QFile::encodeName(listFile).constData());
    } else {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("ABBRUCH"), failureText, QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Druckliste");
    }
    splash.hide();
}

bool confirmDeleting(bool *warning, const QString &question, const char *context, const char *what)
{
    // Once the user has switched the warning off, deletion goes ahead without a question.
    if (!*warning)
        return true;
    QMessageBox box;
    box.setText(question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    auto *dontAsk = new QCheckBox(QCoreApplication::translate(context, "Diese Warnung nicht mehr anzeigen"));
    box.setCheckBox(dontAsk);
    const bool remove = kvt::execModal(&box, QMessageBox::Cancel, what) == QMessageBox::Ok;
    // The tick counts whatever button was pressed, so cancelling with it set also silences later
    // questions. The box owns the check box, so it is read while the box still exists.
    if (dontAsk->isChecked())
        *warning = false;
    return remove;
}

ListCall previewCall(const QObject *sender, const QObject *viewer, const QObject *printer)
{
    // The test for a null sender keeps it from matching a viewer or printer that is null as well.
    if (sender && sender == viewer)
        return Quick_PVL_View;
    if (sender && sender == printer)
        return Quick_PVL_Print;
    // An unknown sender gets a function that does nothing, so the caller can call the result
    // without testing it.
    return [](const char *, const char *) { return 0; };
}

ListFile::ListFile(const QString &name) : target_(QFile::encodeName(name).toStdString())
{
    // The temporary file lies in the target's own folder, because rename only works within one
    // file system. mkostemp overwrites the X's in place, which is why temp_ is taken from the
    // pattern afterwards.
    std::string pattern = target_ + ".tmp-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    temp_ = pattern;
    fp_ = fdopen(fd, "w");
    if (!fp_) {
        // Without a stream nothing else owns the descriptor, so it is closed here and the empty
        // file removed.
        close(fd);
        unlink(temp_.c_str());
    }
}

ListFile::~ListFile()
{
    // A stream still open here means finish() was never reached: the partial list is dropped and
    // an earlier target stays untouched.
    if (fp_) {
        std::fclose(fp_);
        unlink(temp_.c_str());
    }
}

bool ListFile::finish()
{
    if (!fp_)
        return false;
    bool ok = std::fflush(fp_) == 0 && !std::ferror(fp_);
    // fclose stands left of the && so that it runs even after a failed flush. Its own result
    // matters too, since closing can still report a write error.
    ok = std::fclose(fp_) == 0 && ok;
    // Cleared so that the destructor neither closes the stream again nor removes the file.
    fp_ = nullptr;
    // The list keeps the permissions of a file the user created.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mask);
    // mkostemp creates the file for its owner alone. A mask of 022 gives 0644 here, a mask of 027
    // gives 0640.
    ok = ok && chmod(temp_.c_str(), 0644 & ~mask) == 0;
    ok = ok && std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok)
        unlink(temp_.c_str());
    return ok;
}

void reportListNotCreated(const QString &name)
{
    std::printf("Fehler: Druckdatei: %s konnte nicht angelegt werden\n", QFile::encodeName(savedFileName(name)).constData());
    std::fflush(stdout);
}

namespace {

// The order is a contract with the callers: their six edit lines must come as large, medium,
// small, then the same three for the sub caption. Loading and storing share this table and so
// cannot drift apart.
QString DRUCKSCREEN_DATA::*const kCaptionTexts[6] = {
    &DRUCKSCREEN_DATA::captionLarge,    &DRUCKSCREEN_DATA::captionMedium,    &DRUCKSCREEN_DATA::captionSmall,
    &DRUCKSCREEN_DATA::subCaptionLarge, &DRUCKSCREEN_DATA::subCaptionMedium, &DRUCKSCREEN_DATA::subCaptionSmall};

} // namespace

void loadCaptionLines(const DRUCKSCREEN_DATA &record, QLineEdit *const (&lines)[6])
{
    for (int i = 0; i < 6; ++i)
        lines[i]->setText(record.*kCaptionTexts[i]);
}

void storeCaptionLines(DRUCKSCREEN_DATA &record, QLineEdit *const (&lines)[6])
{
    for (int i = 0; i < 6; ++i)
        record.*kCaptionTexts[i] = lines[i]->text();
}

std::string breakablePlace(const std::string &place)
{
    std::string out = place;
    size_t wordStart = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != ' ')
            continue;
        // Words are read from the untouched input, as blanks in out may already be replaced; both
        // keep the same length, so the indices agree. In "oben bei x = 1200 mm, y = 300 mm" a
        // break stays possible only before "bei" and before "y".
        const std::string before = place.substr(wordStart, i - wordStart);
        const size_t nextEnd = std::min(place.find(' ', i + 1), place.size());
        const std::string after = place.substr(i + 1, nextEnd - i - 1);
        wordStart = i + 1;
        const bool glued = before == "=" || after == "=" || before == "bei" || after == "mm" || after == "mm," ||
                           after == "m" || after == "m," ||
                           (!after.empty() && std::isdigit(static_cast<unsigned char>(after[0])));
        if (glued)
            out[i] = kUnbreakableBlank;
    }
    return out;
}

std::vector<std::string> wrapAtBlanks(const std::string &text, size_t width, const std::string &first,
                                      const std::string &indent)
{
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        const std::string &lead = lines.empty() ? first : indent;
        // The lead counts towards the width, in bytes, so control sequences in the text count as
        // well. With width 12, no first lead and an indent of two blanks, "aaaa bbbb cccc" gives
        // "aaaa bbbb" (9; a third word would make 14) and then "  cccc". A word longer than the
        // width is not split and overruns its line.
        if (!line.empty() && lead.size() + line.size() + 1 + word.size() > width) {
            lines.push_back(lead + line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back((lines.empty() ? first : indent) + line);
    // A run glued with kUnbreakableBlank stays on one line and prints with plain blanks.
    for (std::string &l : lines)
        std::replace(l.begin(), l.end(), kUnbreakableBlank, ' ');
    return lines;
}

std::string jointNetNotice(const KOLP_FUGE *joint)
{
    // The spring about the panel normal acts in the calculation modes with in-plane springs.
    if (!joint || calc_mode == CALC_PLATTE)
        return std::string();
    // An empty string means there is nothing to say, and the callers then print no notice.
    return joint->rigidCmnNotice();
}

void keptLines(FILE *fp, const std::vector<std::string> &lines)
{
    // One paragraph of the body text's style whose lines the layout keeps together (flag 0x8),
    // written line by line (Print_Pvl_Text takes a text of 255 characters at most). The list's
    // older table form has no such paragraph: each line goes alone.
    if (Get_Pvl_Format_Level() <= 334) {
        for (const std::string &line : lines)
            Print_Pvl_Text(fp, "%s", line.c_str());
        return;
    }
    PVL_setParaStyle(Get_Pvl_Text_Style());
    PVL_setParaFlags(0x8);
    for (const std::string &line : lines)
        PVL_printf(fp, "%s\n", line.c_str());
    PVL_endText(fp);
}

void keptList(FILE *fp, const std::string &head, const std::vector<std::string> &items)
{
    // The lower bound of 20 also guards the cast: a negative count would turn into a huge size_t
    // and switch wrapping off.
    const size_t width = size_t(std::max(20, Pvl_Text_Chars_Per_Line()));
    for (size_t k = 0; k < items.size(); ++k) {
        std::vector<std::string> lines;
        // The head joins the first item's paragraph, so a page break cannot part them. Without
        // items the head is not printed either.
        if (k == 0)
            lines.push_back(head);
        for (std::string &line : wrapAtBlanks(items[k], width, "   ", "      "))
            lines.push_back(std::move(line));
        keptLines(fp, lines);
    }
}

void wrappedText(FILE *fp, const std::string &text, const char *first, const char *indent)
{
    // The list's body font has one width for every character (capitals, digits and blanks as
    // much as narrow letters): a line takes the style's whole count of characters.
    const size_t width = size_t(std::max(20, Pvl_Text_Chars_Per_Line()));
    // Null leads count as empty. Each line is passed as an argument of "%s", so a percent sign in
    // the text prints as it stands.
    for (const std::string &line : wrapAtBlanks(text, width, first ? first : "", indent ? indent : ""))
        Print_Pvl_Text(fp, "%s", line.c_str());
}

} // namespace print02
