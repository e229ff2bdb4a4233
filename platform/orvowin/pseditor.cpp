// In-place editors (the fields of the sheets and Short_Edit_Float / Short_Edit_Text), the number
// reading and formatting they share, and the pop-up menu Menue_Manager.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"

#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

// End key of the last short editor run: 13, 9 and the like for a confirming key, 27 after an
// abort, 0 when a click outside ended it. Since a click and an abort both return 0, this value
// tells them apart. A call that opens no editor leaves the former value standing.
int LAST_SHEET_EDIT_KEY = 0;
// Menue_Manager fills this in the order chosen flag, main index, submenu index, entry pointer,
// result. Indexes are 0-based, and -1 means none.
MENUE_EXEC_STRUCT MENUE_EXEC_DATA = {0, -1, -1, nullptr, 0};

namespace {

// One-shot capacity for the next Short_Edit_Text call, which resets it to 0.
int g_scrollCapacity = 0;

// True when the format holds exactly one conversion of a double (flags, width, precision, an
// optional l) and nothing else that printf would read.
bool safeDoubleFormat(const char *f)
{
    // "%6.2f mm" counts 1 and passes. "100%%" counts 0 and "%f %f" counts 2, so both fail: the
    // caller hands snprintf exactly one double.
    int conversions = 0;
    for (const char *p = f; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        // strchr also finds the terminating zero, so without the test of *p the loop would run
        // past the end of the string.
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                ++p;
        }
        // Just one l is skipped, so "%lld" and "%Lf" fail at the conversion check, as does "%*f",
        // whose star would read an int argument that is not passed.
        if (*p == 'l')
            ++p;
        if (!*p || !std::strchr("fFeEgG", *p))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

QString editText(const QByteArray &bytes) { return pxGlyphText(bytes.constData(), bytes.size()); }

// A line edit for a short editor: on the sheet window under the point, or alone.
std::unique_ptr<QLineEdit> shortEditor(int x, int y, int width, QRect *box)
{
    // Widgets need a QApplication; without one the null result makes the short editors return 0
    // and leave the caller's value alone.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    *box = QRect(x, y, width, 20);
    PxScreenWindow *w = Prop_Sheet_Window();
    std::unique_ptr<QLineEdit> e;
    // x and y are screen coordinates. As a child of the sheet the editor needs window coordinates,
    // while box stays in screen coordinates because runEditor compares it with the mouse position.
    if (w && w->isVisible() && w->screenRect().contains(QPoint(x, y))) {
        e = std::make_unique<QLineEdit>(w);
        e->setGeometry(QRect(w->toLocal(QPoint(x, y)), box->size()));
    } else {
        e = std::make_unique<QLineEdit>();
        e->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        e->setGeometry(*box);
    }
    e->setFont(pxFontOf(0x1000));
    // The line edit handles no mouse events itself; runEditor gets the clicks from the event queue
    // and places the cursor.
    e->setAttribute(Qt::WA_TransparentForMouseEvents);
    ps::forwardKeys(e.get());
    e->show();
    if (e->isWindow())
        e->activateWindow();
    e->setFocus();
    return e;
}

int textWidth(const QString &t) { return QFontMetrics(pxFontOf(0x1000)).horizontalAdvance(t); }

} // namespace

namespace ps {

QByteArray glyphBytes(const QString &text)
{
    // Each QChar gives exactly one byte, so lengths in characters and bytes agree. A character
    // without a glyph code becomes '?', which also makes readNumber refuse the text.
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int code = pxGlyphCode(ch);
        out.append(code > 0 ? char(code) : '?');
    }
    return out;
}

bool readNumber(const QByteArray &text, double *value)
{
    // A decimal comma is accepted: "3,5" reads as 3.5. Grouping is not, since "1.234,5" turns into
    // "1.234.5" and fails. On failure *value stays untouched.
    QByteArray t = text.trimmed();
    t.replace(',', '.');
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return false;
    *value = v;
    return true;
}

QByteArray formatNumber(const char *format, double value)
{
    char buf[512];
    // The format comes from the caller, so it reaches snprintf only after the check; a null or
    // unsuitable one falls back to "%g". Output longer than the buffer is cut off, not overrun.
    if (format && safeDoubleFormat(format) && std::strlen(format) < 200)
        std::snprintf(buf, sizeof buf, format, value);
    else
        std::snprintf(buf, sizeof buf, "%g", value);
    return QByteArray(buf);
}

bool takeTypedNumber(const QString &typed, const QString &kept, const char *format,
                     const double *bounds, QWidget *window, double *value)
{
    // The checks run from empty through unreadable to out of range, and the first that fails
    // supplies the message. Bounds are inclusive, and null bounds mean no range check. *value is
    // written only on success, so the caller keeps its old number after a refusal.
    const QString text = typed.trimmed();
    double v = 0.0;
    QString why;
    // "nan" and "inf" read as doubles, but no field takes them
    if (text.isEmpty())
        why = QStringLiteral("Eingabefeld: Es wurde keine Zahl eingegeben.");
    else if (!readNumber(glyphBytes(text), &v) || !std::isfinite(v))
        why = QStringLiteral("Eingabefeld: „%1“ ist keine Zahl.").arg(text);
    else if (bounds && (v < bounds[0] || v > bounds[1]))
        why = QStringLiteral("Eingabefeld: %1 liegt außerhalb des zulässigen Bereichs %2 bis %3.")
                  .arg(text, QString::fromLatin1(formatNumber(format, bounds[0]).trimmed()),
                       QString::fromLatin1(formatNumber(format, bounds[1]).trimmed()));
    if (why.isEmpty()) {
        *value = v;
        return true;
    }
    // the click that left the field does not act: the user reads why first
    dropKeptClick();
    const QString keeps = kept.trimmed().isEmpty()
                              ? QStringLiteral("\nDas Feld bleibt leer.")
                              : QStringLiteral("\nDas Feld behält %1.").arg(kept.trimmed());
    kvt::refuseNumberField(nullptr, why + keeps, window);
    return false;
}

int runEditor(QLineEdit *edit, const QRect &box, int capacity, int *endKey, bool *escaped)
{
    *escaped = false;
    *endKey = 0;
    // Runs until a confirming key (returns 1), or an abort or a click outside the box (both return
    // 0). The text stays in the line edit; storing or discarding it is up to the caller.
    for (;;) {
        KVTMESSAGE m;
        // a key may wait in the key buffer after its queue event was passed over
        const int kind = keyLeftWaiting() ? KVT_KEY : waitEvent(KVT_KEY | KVT_LEFT_DOWN, -1, &m);
        // No event can be had, so waiting on would loop forever. It ends like an abort, and the
        // caller keeps its old value.
        if (kind == 0) {
            std::fprintf(stderr, "Eingabefeld: keine Eingabe möglich, Abbruch\n");
            *escaped = true;
            *endKey = 27;
            return 0;
        }
        if (kind == KVT_LEFT_DOWN) {
            const QPoint p(M_XPOS, M_YPOS);
            if (box.contains(p)) {
                edit->deselect();
                // box and the mouse position share screen coordinates, so the difference is the
                // point inside the line edit.
                edit->setCursorPosition(edit->cursorPositionAt(p - box.topLeft()));
                continue;
            }
            // The click is kept for whoever handles input next. escaped stays false and *endKey 0,
            // so the callers still take over the typed text.
            keepClick(p.x(), p.y());
            return 0;
        }
        const int key = getkey();
        switch (key) {
        // These keys confirm the text, and the code goes back in *endKey so that the caller can
        // tell which one it was.
        case 13: case 9: case 271: case 328: case 336: *endKey = key; return 1;
        case 27:
            *escaped = true;
            *endKey = 27;
            return 0;
        case 8: edit->backspace(); break;
        case 339: edit->del(); break;
        case 331: edit->cursorBackward(false); break;
        case 333: edit->cursorForward(false); break;
        case 327: edit->home(false); break;
        case 335: edit->end(false); break;
        case 1: edit->selectAll(); break;
        default:
            if (key >= 32 && key <= 255 && key != 127) {
                // Selected text is replaced by the insertion and so does not count: with capacity
                // 10, 10 characters and 4 of them selected, room is 4.
                const int room = capacity - (edit->text().size() - edit->selectedText().size());
                const QChar ch = pxGlyph(static_cast<unsigned char>(key));
                if (room > 0 && !ch.isNull())
                    edit->insert(QString(ch));
                else if (!ch.isNull())
                    QApplication::beep();  // the text is full: the key is not taken
            }
            break;
        }
    }
}

} // namespace ps

// ---- short editors -------------------------------------------------------------------------------

namespace {

// The editor of Short_Edit_Float; with a rule, a refused text is told and edited again.
int editFloat(int x, int y, const char *format, double *value, const kvt::NumberRule *rule)
{
    if (!value)
        return 0;
    // The editor starts from the formatted value, so confirming it unchanged stores the number as
    // rounded by the format: 1.236 with "%.2f" becomes 1.24.
    const QString start = QString::fromLatin1(ps::formatNumber(format, *value)).trimmed();
    QRect box;
    std::unique_ptr<QLineEdit> e = shortEditor(x, y, std::max(60, textWidth(start) + 24), &box);
    if (!e)
        return 0;
    e->setText(start);
    e->selectAll();
    // Each refusal leaves the typed text in place and selected, so the next character replaces it.
    // The loop ends with an accepted number or an abort; an abort leaves *value as it was.
    for (;;) {
        int key = 0;
        bool escaped = false;
        const int r = ps::runEditor(e.get(), box, e->maxLength(), &key, &escaped);
        LAST_SHEET_EDIT_KEY = key;
        if (escaped)
            return r;
        // Without a rule, takeTypedNumber checks and reports by itself, with no bounds. With a
        // rule, readNumberText decides and the message is shown here.
        if (!rule) {
            const QString shown = QString::fromLatin1(ps::formatNumber(format, *value));
            if (ps::takeTypedNumber(e->text(), shown, format, nullptr, e->window(), value))
                return r;
            e->setFocus();
            e->selectAll();
            continue;
        }
        const kvt::NumberFieldReading reading = kvt::readNumberText(e->text(), *rule);
        if (reading.ok) {
            *value = reading.value;
            return r;
        }
        // the click that left the field does not act: the field is not done
        ps::dropKeptClick();
        kvt::refuseNumberField(nullptr, reading.message, e->window());
        e->setFocus();
        e->selectAll();
    }
}

} // namespace

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    return editFloat(x, y, format, value, nullptr);
}

int Short_Edit_Float_Ruled(int x, int y, const char *format, double *value,
                           const kvt::NumberRule &rule)
{
    return editFloat(x, y, format, value, &rule);
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { g_scrollCapacity = std::max(0, capacity); }

int Short_Edit_Text(int x, int y, char *buffer, int visible, int)
{
    const int scroll = g_scrollCapacity;
    // Cleared before the argument check, so that even a call that returns early uses up the
    // setting and it cannot leak into a later editor.
    g_scrollCapacity = 0;
    if (!buffer || visible < 1)
        return 0;
    const int length = int(std::strlen(buffer));
    // Capacity excludes the terminating zero, so the buffer must hold capacity + 1 bytes. With
    // visible 10, a scroll setting of 40 and a text of 12, that is 41 bytes. Counting the present
    // length keeps a longer text from being cut.
    const int capacity = std::max({visible, scroll, length});
    const QByteArray old(buffer, length);
    const int width = visible * QFontMetrics(pxFontOf(0x1000)).horizontalAdvance(QLatin1Char('X')) + 10;
    QRect box;
    std::unique_ptr<QLineEdit> e = shortEditor(x, y, width, &box);
    if (!e)
        return 0;
    e->setText(editText(old));
    e->selectAll();
    int key = 0;
    bool escaped = false;
    const int r = ps::runEditor(e.get(), box, capacity, &key, &escaped);
    LAST_SHEET_EDIT_KEY = key;
    // After an abort the saved copy is written back; otherwise the text is limited to capacity
    // before the copy into the caller's buffer.
    const QByteArray bytes = escaped ? old : ps::glyphBytes(e->text()).left(capacity);
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
    return r;
}

// ---- pop-up menu ---------------------------------------------------------------------------------

namespace {

void fillMenu(QMenu *qm, MENUE *menu, int level, int mainIndex)
{
    if (!menu || !menu->entries)
        return;
    // The limit of 99 keeps a submenu place within two digits, as the answer code needs.
    for (int i = 0; i < std::clamp(menu->count, 0, 99); ++i) {
        const MENUE_ENTRY &e = menu->entries[i];
        const QString text = pxGlyphText(e.text ? e.text : "", -1);
        // Submenus open from the main level only; an entry with a submenu one level down is added
        // as a plain action.
        if (e.submenu && level == 0) {
            QMenu *sub = qm->addMenu(text);
            sub->setEnabled(e.activity != 0);
            fillMenu(sub, e.submenu, 1, i);
            continue;
        }
        QAction *a = qm->addAction(text);
        a->setEnabled(e.activity != 0);
        if (e.comment && *e.comment && std::strcmp(e.comment, " ") != 0)
            a->setStatusTip(pxGlyphText(e.comment, -1));
        // The third main entry gives 3; the fifth entry of its submenu gives 100 * 3 + 5 = 305.
        // entryOf undoes this.
        a->setData(level == 0 ? i + 1 : 100 * (mainIndex + 1) + i + 1);
    }
}

// The entry of an answer (1-based main place, or 100 x main place + submenu place) when it can
// be chosen: it exists, it and its parent are active, and it is no submenu.
const MENUE_ENTRY *entryOf(MENUE *menu, int answer, int *index, int *subindex)
{
    // 305 gives main 2 and sub 4, both 0-based. 0, the answer for a dismissed menu, gives main -1
    // and is refused below.
    const int main = answer >= 100 ? answer / 100 - 1 : answer - 1;
    const int sub = answer >= 100 ? answer % 100 - 1 : -1;
    if (!menu || !menu->entries || main < 0 || main >= menu->count)
        return nullptr;
    const MENUE_ENTRY *e = &menu->entries[main];
    if (!e->activity)
        return nullptr;
    if (sub >= 0) {
        MENUE *sm = e->submenu;
        if (!sm || !sm->entries || sub >= sm->count)
            return nullptr;
        e = &sm->entries[sub];
        if (!e->activity)
            return nullptr;
    } else if (e->submenu) {
        return nullptr;
    }
    *index = main;
    *subindex = sub;
    return e;
}

} // namespace

int Menue_Manager(MENUE *menu)
{
    // Reset first, so that a cancelled or impossible menu leaves no earlier choice behind.
    MENUE_EXEC_DATA = {0, -1, -1, nullptr, 0};
    if (!menu || menu->count <= 0 || !menu->entries ||
        !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;
    QMenu qm;
    fillMenu(&qm, menu, 0, 0);
    int answer = 0;
    // A scripted answer replaces the pop-up. It goes through entryOf like a click, so a script
    // cannot choose an inactive entry.
    if (!kvt::takeScriptedAnswer(&qm, &answer)) {
        if (kvt::noUserCanAnswer()) {
            std::fprintf(stderr, "Menü: keine Auswahl möglich\n");
            return 0;
        }
        QPoint at = QCursor::pos();
        if (PxScreenWindow *w = Prop_Sheet_Window(); w && w->isVisible())
            at = w->mapToGlobal(w->toLocal(QPoint(M_XPOS, M_YPOS)));
        QAction *a = qm.exec(at);
        answer = a ? a->data().toInt() : 0;
    }
    int index = -1, subindex = -1;
    const MENUE_ENTRY *e = entryOf(menu, answer, &index, &subindex);
    if (!e)
        return 0;
    // Set before the action runs, so the action can read which entry was chosen. The stored
    // pointer refers to the caller's entries and is valid only as long as they are.
    MENUE_EXEC_DATA = {1, index, subindex, e, 0};
    if (e->action)
        MENUE_EXEC_DATA.result = e->action();
    // An entry without an action also returns 0, as does a cancelled menu; the first field of
    // MENUE_EXEC_DATA is 1 only when an entry was chosen.
    return MENUE_EXEC_DATA.result;
}
