// What the writers of the result print list share: the value vectors of the result buffers read
// with their bounds, and the load cases of the analysis behind the rows of a buffer.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class QString;

struct APP_Result_Buffer;
struct KOLP_FUGE;
struct Lastfall;
struct LastfallGruppe;

class QLineEdit;
class QObject;
struct DRUCKSCREEN_DATA;

namespace print02 {

// The value vector of (row, column) of the buffer and its number of components; null (and 0)
// when the buffer is missing or the row or the column lies outside it.
const double *resultVector(APP_Result_Buffer *buffer, int row, int column, int *components);

// The load case or load-case group of the actions model that the row owner is; null for any
// other record (a design check, an unknown or a null pointer).
Lastfall *modelLoadCase(const void *owner);
LastfallGruppe *modelLoadCaseGroup(const void *owner);

// The position of the load case in the analysis's load-case order, -1 when the analysis has no
// such load case.
int analysisLoadCasePosition(const Lastfall *loadCase);

// The caption of a load case ("<number> <kind>: <name>") or of a group ("<number> Gruppe: <name>")
// of the actions model, as the load-case tables head it; false for another owner.
bool loadCaseCaption(const void *owner, char *buffer, int size);

// Walks the load cases of the result-source table: every row owner of a load-case buffer (layout
// family 2) of the owner kind, each once, under the first buffer that holds it.
// table(owner, buffer, row, caption) writes the heading and the block and answers false when it
// wrote nothing (the owner then counts as not printed). Starts with the end of the running text
// and ends with the return to the normal layout.
using LoadCaseBlock = std::function<bool(const void *owner, APP_Result_Buffer *buffer, int row, const char *caption)>;
void walkLoadCases(FILE *fp, int ownerKind, const LoadCaseBlock &table);

// The verdict of a joint's governing check: "Maximale Ausnutzung <subject> U max = %.2lf ..."
// fulfilled up to 1.005 (with the relation sign), else "nicht erfüllt" marked "!!".
void verdictLine(FILE *fp, const char *subject, double value);
// The notice that the joint's verdict follows the net (KOLP_FUGE::rigidCmnNotice, in the
// calculation modes with in-plane springs); empty where it has none.
std::string jointNetNotice(const KOLP_FUGE *joint);
// The 8-bit text as lines of the body text broken at blanks so that each stays inside the text
// width (a word longer than a line stands alone), the first line indented by first, the others
// by indent.
void wrappedText(FILE *fp, const std::string &text, const char *first, const char *indent);
// Lines that stay on one page: written as one paragraph the layout moves whole to the next
// page when it does not fit below the write position.
void keptLines(FILE *fp, const std::vector<std::string> &lines);
// A list under its head line: each item broken at blanks (indented by 3, its further lines by
// 6) and kept on one page, the first item with the head.
void keptList(FILE *fp, const std::string &head, const std::vector<std::string> &items);
// A blank that wrapAtBlanks never breaks at (it prints as a blank): glues a place such as
// "Knoten 157 bei x = -501 mm, y = -1000 mm" into one run that moves to the next line whole.
constexpr char kUnbreakableBlank = '\x1f';
// The place as wrapAtBlanks may break it: between its parts ("Knoten 157", "bei x = -501 mm,",
// "y = -1000 mm"), never between a coordinate, its "=", its value and its unit.
std::string breakablePlace(const std::string &place);
// The lines of wrappedText, each at most width characters with its indent (a longer word
// stands alone on its line).
std::vector<std::string> wrapAtBlanks(const std::string &text, size_t width, const std::string &first,
                                      const std::string &indent);

// The sign conventions of the line-support and of the joint diagrams in words, each once per
// chapter: the first call after beginSignChapter writes it, later calls nothing.
void beginSignChapter();
void supportSignConvention(FILE *fp);
void jointSignConvention(FILE *fp);

// A text of the data model as the print list's 8-bit text.
std::string dosText(const QString &text);

// The head of a print list: the layout flags (the result list 640, a single graphic 0x380), the
// layout 0x1013, the writer's start and the contents line with the component's name.
void beginList(FILE *fp, int flags);

// The three caption lines of a print graphic: above the picture (sub false) a level-2 heading,
// the medium line in the 0xCE 0x08 ... 0xCE 0x0D markup and the small line as plain text; below
// it (sub true) a title paragraph in place of the heading. The texts are printed as they are
// ("%" included).
void writeCaptionLines(FILE *fp, bool sub, const QString &large, const QString &medium, const QString &small);

// The graphic block of a picture of width x height cm (swapped when turned), its picture record
// and, with frame, the frame around the box.
void writePictureBlock(FILE *fp, double width, double height, bool turned, bool frame, const char *picture);

// In place of a print graphic whose results are gone: why it is not printed (screenSourceGoneText)
// as a marked line; returns that line in the list's 8-bit code.
std::string writeScreenGone(FILE *fp, const DRUCKSCREEN_DATA &screen);

// Shows the busy picture while write() makes the list file, then hands the file to call (the
// viewer or the printer) when write() answered true and the file exists; otherwise the warning
// box "ABBRUCH" with failureText. The busy picture goes when the call returns.
void writeAndHandOver(const QString &listFile, const QString &failureText, const std::function<bool()> &write,
                      int (*call)(const char *, const char *));

// The hand-over of a print-graphic dialog's preview buttons: the viewer for the viewer button, the
// printer for the printer button, a call that shows nothing for another sender (a direct call).
using ListCall = int (*)(const char *, const char *);
ListCall previewCall(const QObject *sender, const QObject *viewer, const QObject *printer);

// A print list written under a temporary name beside it and renamed over it only when
// complete, so that a failed write (a full disk) keeps the previous list and is never taken for
// a whole one. file() is null when the temporary file cannot be made; a list not finished is
// removed.
class ListFile {
public:
    explicit ListFile(const QString &name);
    ~ListFile();
    ListFile(const ListFile &) = delete;
    ListFile &operator=(const ListFile &) = delete;

    FILE *file() const { return fp_; }
    // Closes the file; true when everything was written and the list replaced.
    bool finish();

private:
    std::string target_;
    std::string temp_;
    FILE *fp_ = nullptr;
};

// The standard-output line "Fehler: Druckdatei: <name> konnte nicht angelegt werden".
void reportListNotCreated(const QString &name);

// The question before a table row is deleted: while *warning is on, the box with the question,
// Ok and Cancel (Ok the default) and the check box "Diese Warnung nicht mehr anzeigen" (translated
// in context); a ticked check box switches *warning off whatever the answer. True when the row
// goes: answered Ok, or the warning off. what names the wait in the line written without user.
bool confirmDeleting(bool *warning, const QString &question, const char *context, const char *what);

// The six caption lines of a print graphic's dialog in the record's order: the large, medium and
// small upper captions, then the three lower ones. load fills the lines from the record, store
// writes them back.
void loadCaptionLines(const DRUCKSCREEN_DATA &record, QLineEdit *const (&lines)[6]);
void storeCaptionLines(DRUCKSCREEN_DATA &record, QLineEdit *const (&lines)[6]);

} // namespace print02
