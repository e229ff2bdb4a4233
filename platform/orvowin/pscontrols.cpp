// Controls of the property sheets: buttons, fields, check boxes, radio buttons, string lists,
// connected texts, escape areas and registers; each is a record in the layer's table and, where it
// shows something, a Qt child widget of the sheet window that takes no mouse input itself (the
// sheet's wait hit-tests the queue's clicks against the records).
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"

#include "platform/orvowin/helpview.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

using ps::Control;
using ps::Kind;
using ps::Sheet;

// These rasters hold a size and a symbol number but no pixels; rasterPixmap draws the picture when
// a button is made.
const PS_RASTER PS_OK_RASTER = {16, 16, PS_SYMBOL_OK};
const PS_RASTER PS_BREAK_RASTER = {16, 16, PS_SYMBOL_BREAK};
const PS_RASTER PS_MORE_RASTER = {16, 16, PS_SYMBOL_MORE};

namespace {

// One switch for all number fields. It is read when a field is committed, so a change also affects
// fields that already exist, but just those with step arrows, because the range comes from the
// arrows.
bool g_floatAuto = false;

QFont sheetFont(int code = 0x1000) { return pxFontOf(code); }

// Unit for the width of fields and string lists: the digit 0 in the standard sheet font. Texts
// with wider letters can therefore need more room than their character count suggests.
int charWidth()
{
    return QFontMetrics(sheetFont()).horizontalAdvance(QLatin1Char('0'));
}

QColor colourOf(int colour)
{
    // system colours through GetKVTColor; palette indexes and direct colours as they are
    int r, g, b;
    pxQCR(colour < 0 ? GetKVTColor(colour) : colour, &r, &g, &b);
    return QColor(r, g, b);
}

// The built-in picture of a raster.
QPixmap rasterPixmap(const PS_RASTER &r)
{
    // At least one pixel each way, since a QPixmap of size zero is null and cannot be painted on.
    QPixmap pm(std::max(1, r.width), std::max(1, r.height));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();
    switch (r.symbol) {
    case PS_SYMBOL_OK:
        p.setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(w * 0.15, h * 0.55), QPointF(w * 0.42, h * 0.82),
                                  QPointF(w * 0.88, h * 0.18)}));
        break;
    case PS_SYMBOL_BREAK:
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.2, h * 0.2), QPointF(w * 0.8, h * 0.8));
        p.drawLine(QPointF(w * 0.2, h * 0.8), QPointF(w * 0.8, h * 0.2));
        break;
    case PS_SYMBOL_MORE:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Three dots at 22, 50 and 78 percent of the width; on a raster 16 wide their centres are
        // at 3.52, 8 and 12.48.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(w * (0.22 + 0.28 * i), h * 0.6), 1.6, 1.6);
        break;
    // An unknown symbol leaves the pixmap transparent; the buttons of a picture strip start that
    // way and get their face later.
    default: break;
    }
    return pm;
}

// Key presses of a child widget go into the input queue like those of the sheet window.
class KeyForwarder : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            // The press is swallowed in either case; a key without a code (negative result) is
            // dropped instead of reaching the child widget.
            const int code = KVTKeyCode(k->key(), int(k->modifiers()), k->text());
            if (code >= 0)
                KVTPostKey(code);
            return true;
        }
        // Releases and shortcut overrides are swallowed too, so the child widget does not act on
        // half of a key stroke whose press went to the queue.
        return event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride;
    }
};

// A register tab: raised, the selected one joined to the page below.
class TabWidget : public QWidget
{
public:
    TabWidget(QWidget *parent) : QWidget(parent) {}
    bool selected = false;

protected:
    // Only the tab's edges: its caption is the sheet's drawing under it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        // An unselected tab starts three pixels lower, which makes the selected one stand out.
        const int top = selected ? 0 : 3;
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left(), r.bottom(), r.left(), r.top() + top);
        p.drawLine(r.left(), r.top() + top, r.right() - 1, r.top() + top);
        p.setPen(QColor(105, 105, 105));
        p.drawLine(r.right(), r.top() + top, r.right(), r.bottom());
        // The selected tab gets a light bottom line that blends with the page, the others a grey
        // one that closes them off.
        p.setPen(selected ? QColor(240, 240, 240) : QColor(160, 160, 160));
        p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
        // A half transparent veil dims the caption below, which this widget does not draw itself
        // and so cannot print in grey.
        if (!isEnabled())
            p.fillRect(r.adjusted(1, top + 1, -1, -1), QColor(240, 240, 240, 120));
    }
};

// Up and down arrows beside a number field.
class StepWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, colourOf(-5));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawLine(r.left(), r.height() / 2, r.right(), r.height() / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? Qt::black : Qt::gray);
        // The arrows are centred at a quarter and three quarters of the height. At 20 pixels q is
        // 5: the upper triangle spans y 3 to 7, the lower one 13 to 17. The dividing line in the
        // middle matches the split that clickControl uses for up and down.
        const qreal cx = r.width() / 2.0, q = r.height() / 4.0;
        p.drawPolygon(QPolygonF({QPointF(cx - 3, q + 2), QPointF(cx + 3, q + 2), QPointF(cx, q - 2)}));
        p.drawPolygon(QPolygonF({QPointF(cx - 3, 3 * q - 2), QPointF(cx + 3, 3 * q - 2),
                                 QPointF(cx, 3 * q + 2)}));
    }
};

// A child widget of the sheet window at the control's rectangle.
template <class W>
W *place(Control &c, W *w)
{
    // Takes over the widget. Without a sheet window it is deleted and null comes back, while the
    // control record stays usable without a widget; callers must not touch w after that.
    Sheet *s = ps::sheetOf(c);
    if (!s || !s->window) {
        delete w;
        return nullptr;
    }
    // setParent hides the widget, and it shows up again through syncControl below. The window now
    // owns it.
    w->setParent(s->window);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setGeometry(ps::localRect(*s, c.rect));
    ps::forwardKeys(w);
    // Must be set before syncControl, which reads the widget from the record and does nothing for
    // these kinds when it is missing.
    c.widget = w;
    ps::syncControl(c);
    return w;
}

// Finds the step arrows of a number field by searching its sheet for a Step control with this
// owner; 0 when there are none. The link is kept on the arrows' side, so the field itself does not
// know them.
int stepOfField(int field)
{
    Control *f = ps::control(field);
    Sheet *s = f ? ps::sheetOf(*f) : nullptr;
    if (!s)
        return 0;
    for (int h : s->controls)
        if (Control *c = ps::control(h); c && c->kind == Kind::Step && c->owner == field)
            return h;
    return 0;
}

void syncList(Control &c)
{
    auto *w = qobject_cast<QListWidget *>(c.widget.data());
    if (!w)
        return;
    const int n = Count_Stringlist_of_PS(c.list);
    // The rows are compared first and rebuilt only when the count or a text differs. A plain click
    // on a row therefore just moves the selection and does not fill the list anew.
    bool same = w->count() == n;
    for (int i = 0; same && i < n; ++i)
        same = w->item(i)->text() == pxGlyphText(Stringlist_Text_of_PS(c.list, i), -1);
    if (!same) {
        w->clear();
        for (int i = 0; i < n; ++i) {
            auto *item = new QListWidgetItem(pxGlyphText(Stringlist_Text_of_PS(c.list, i), -1));
            // Rows are 16 pixels high, the same number that sets the height of the control and
            // turns a click into a row when there is no widget. Change them together.
            item->setSizeHint(QSize(10, 16));
            const int col = Stringlist_Color_of_PS(c.list, i);
            if (col > 0)
                item->setForeground(colourOf(col));
            w->addItem(item);
        }
    }
    // A missing index or one outside the list means no selection; the bound value itself is left
    // alone.
    const int sel = c.intValue ? *c.intValue : -1;
    if (sel >= 0 && sel < n)
        w->setCurrentRow(sel);
    else
        w->clearSelection();
}

// Writes the edited text of a field back; Float: only a readable number.
void commitField(Control &c, const QString &text)
{
    if (c.kind == Kind::Text && c.buffer) {
        // At most capacity bytes are copied and the terminator follows them, so the caller's
        // buffer needs capacity + 1 bytes.
        const QByteArray bytes = ps::glyphBytes(text).left(c.capacity);
        std::memcpy(c.buffer, bytes.constData(), size_t(bytes.size()));
        c.buffer[bytes.size()] = '\0';
    } else if (c.kind == Kind::Float && c.value) {
        // the automatic mode takes a typed number only within the range of its step arrows;
        // a refused text is told and the field shows its value again
        double bounds[2];
        const double *range = nullptr;
        if (Control *st = g_floatAuto ? ps::control(stepOfField(c.handle)) : nullptr) {
            // The arrows may have been made with their limits in reverse order, so they are sorted
            // here. Without arrows, or with the automatic mode off, range stays null.
            bounds[0] = std::min(st->min, st->max);
            bounds[1] = std::max(st->min, st->max);
            range = bounds;
        }
        const Sheet *s = ps::sheetOf(c);
        const char *format = c.format.constData();
        const QString shown = QString::fromLatin1(ps::formatNumber(format, *c.value));
        double v;
        // The bound value is written just when takeTypedNumber accepts the text. Otherwise it
        // keeps its old value, and syncControl below puts that back into the field.
        if (ps::takeTypedNumber(text, shown, format, range, s ? s->window.data() : nullptr, &v))
            *c.value = v;
    }
    ps::syncControl(c);
}

// The editor on the field. firstKey: a key the user already typed while the field had the
// focus (0: none); it edits the selected text as it would inside the editor.
int editField(Control &c, int firstKey = 0)
{
    auto *e = qobject_cast<QLineEdit *>(c.widget.data());
    if (!e)
        return -1;
    ps::waitRelease();
    // Kept for the escape path; it is taken before the first key goes in, so escaping undoes that
    // key as well.
    const QString old = e->text();
    e->setReadOnly(false);
    e->setFocus();
    e->selectAll(); // typing replaces the value; a click into the field places the cursor
    // With everything selected, backspace empties the field and a character replaces the whole
    // value, as it would if typed in the editor. A key without a glyph inserts nothing.
    if (firstKey == 8) {
        e->backspace();
    } else if (firstKey > 0) {
        const QChar ch = pxGlyph(static_cast<unsigned char>(firstKey));
        if (!ch.isNull())
            e->insert(QString(ch));
    }
    int endKey = 0;
    bool escaped = false;
    // A text field is limited by what its buffer can take, a number field by the limit of the line
    // edit itself.
    const int capacity = c.kind == Kind::Text ? c.capacity : e->maxLength();
    ps::runEditor(e, ps::screenRect(c), capacity, &endKey, &escaped);
    e->deselect();
    // The focus has to leave the line edit before commitField: syncControl does not overwrite a
    // field that has the focus, so the formatted or restored value would not appear.
    if (Sheet *s = ps::sheetOf(c); s && s->window)
        s->window->setFocus();
    // Escape restores the text shown before and returns -1; the bound variable has not been
    // touched at this point.
    if (escaped) {
        e->setText(old);
        return -1;
    }
    commitField(c, e->text());
    return c.code;
}

// Waits for the release of a pressed button; true when it happened over the button (or no
// release can come).
bool releasedOver(Control &c)
{
    auto *b = qobject_cast<QAbstractButton *>(c.widget.data());
    // The widget receives no mouse events, so the pressed look is set by hand for the time of the
    // wait, and just for buttons with an action state.
    if (b && c.actionState)
        b->setDown(true);
    const int kind = ps::waitRelease();
    if (b && c.actionState)
        b->setDown(false);
    return kind == 0 || ps::screenRect(c).contains(QPoint(M_XPOS, M_YPOS));
}

// Handle lookup for the public functions: null both for an unknown handle and for a control whose
// kind is not in the list, so that fields belonging to other kinds are not misused.
Control *checkedControl(int handle, std::initializer_list<Kind> kinds)
{
    Control *c = ps::control(handle);
    if (!c)
        return nullptr;
    for (Kind k : kinds)
        if (c->kind == k)
            return c;
    return nullptr;
}

QRect textButtonRect(int x, int y, const char *text)
{
    // Text width plus 16, but not below 24: a text of 30 pixels gives a button 46 wide, one of 5
    // pixels gives 24.
    const QFontMetrics fm(sheetFont());
    const int w = fm.horizontalAdvance(pxGlyphText(text, -1)) + 16;
    return QRect(x, y, std::max(w, 24), 22);
}

} // namespace

// ---- internal links ------------------------------------------------------------------------------

namespace ps {

void forwardKeys(QWidget *w)
{
    // The filter is a child of the widget it watches and is destroyed with it, so nobody has to
    // keep or free it.
    if (w)
        w->installEventFilter(new KeyForwarder(w));
}

void syncControl(Control &c)
{
    // Carries the record's state over to the screen; call it after a change to the record or the
    // bound variable. Registers and areas are painted, sliders and bars have their own functions,
    // and the remaining kinds share the visibility code below.
    QWidget *w = c.widget.data();
    if (c.kind == Kind::Register) {
        paintArea(c); // the page frame (psarea.cpp)
        return;
    }
    if (c.kind == Kind::Area) {
        if (c.activity == 1)
            paintArea(c);
        return;
    }
    if (c.kind == Kind::VSlider || c.kind == Kind::HSlider) {
        syncSlider(c);
        return;
    }
    if (c.kind == Kind::Bar) {
        syncBar(c);
        return;
    }
    if (!w)
        return;
    int activity = c.activity;
    // A connected text and step arrows have no state of their own: they follow their owner's
    // activity and are hidden when the owner no longer exists.
    if (c.kind == Kind::ConnectedText || c.kind == Kind::Step) {
        const Control *b = control(c.owner);
        activity = b ? b->activity : 0;
    }
    // -3 hides like 0: the check dialogs put two lists in one place and show one of them
    bool visible = activity != 0 && activity != -3;
    // A register member without a real width shows no tab, whatever its activity.
    if (c.kind == Kind::Member && c.rect.width() <= 1)
        visible = false;
    w->setVisible(visible);
    w->setEnabled(activity == 1);
    switch (c.kind) {
    case Kind::Text:
        // A field with the focus may hold text that is not committed yet, so it is not overwritten
        // from the buffer. The number field below follows the same rule.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && c.buffer && !e->hasFocus())
            e->setText(pxGlyphText(c.buffer, -1));
        break;
    case Kind::Float:
        // Trimmed because a format with a fixed width pads with blanks: 3.5 in %8.2f would start
        // with four of them.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && c.value && !e->hasFocus())
            e->setText(QString::fromLatin1(formatNumber(c.format.constData(), *c.value)).trimmed());
        break;
    case Kind::Logical:
        if (auto *b = qobject_cast<QCheckBox *>(w); b && c.intValue)
            b->setChecked(*c.intValue != 0);
        break;
    case Kind::Alternative:
        if (auto *b = qobject_cast<QRadioButton *>(w); b && c.intValue)
            b->setChecked(*c.intValue == c.ownValue);
        break;
    case Kind::Stringlist: syncList(c); break;
    case Kind::Table: syncTable(c); break;
    case Kind::Member:
        // Needs dynamic_cast, since TabWidget has no Q_OBJECT macro and qobject_cast cannot be
        // used on it.
        if (auto *t = dynamic_cast<TabWidget *>(w)) {
            const Control *reg = control(c.owner);
            t->selected = reg && reg->selected == c.handle;
            t->update();
        }
        break;
    default: break;
    }
}

void destroyControl(Control &c)
{
    if (c.list) {
        // The control owns its string list. Clearing the pointer keeps a second call from freeing
        // it again.
        Free_Stringlist_of_PS(c.list);
        c.list = nullptr;
    }
    if (QWidget *w = c.widget.data()) {
        // deleteLater lets the object live until the event loop gets to it, so it is hidden first
        // to vanish at once.
        w->hide();
        w->deleteLater();
    }
}

// Carries out a click at a screen position. The result is the code to report to the sheet's
// caller, or -1 when the click leads to no report: released elsewhere, edit escaped, help shown or
// a list merely scrolled.
int clickControl(Control &c, int x, int y)
{
    switch (c.kind) {
    case Kind::Button:
    case Kind::Html:
        return releasedOver(c) ? c.code : -1;
    case Kind::Help:
        if (releasedOver(c))
            Helpview(c.topic.constData());
        return -1;
    case Kind::ConnectedText: {
        Control *b = control(c.owner);
        if (!b)
            return -1;
        // For owners other than push buttons the click is passed on as if it had hit the owner, so
        // clicking the caption toggles a check box or selects a radio button.
        if (b->kind != Kind::Button && b->kind != Kind::Help && b->kind != Kind::Html)
            return clickControl(*b, x, y);
        // For push buttons the release must be over the caption that was pressed, not over the
        // button it belongs to.
        if (!releasedOver(c))
            return -1;
        if (b->kind == Kind::Help) {
            Helpview(b->topic.constData());
            return -1;
        }
        return b->code;
    }
    case Kind::Logical:
        // Switches on the press, without waiting for the release. A value other than 0 and 1
        // counts as set and becomes 0.
        if (c.intValue)
            *c.intValue = *c.intValue ? 0 : 1;
        syncControl(c);
        return c.code;
    case Kind::Alternative: {
        if (c.intValue)
            *c.intValue = c.ownValue;
        // Qt does not handle exclusiveness here, so the radio buttons of the group are redrawn
        // from their bound variables, which clears the one that was set before.
        if (Sheet *s = sheetOf(c))
            for (int h : s->controls)
                if (Control *o = control(h); o && o->kind == Kind::Alternative && o->group == c.group)
                    syncControl(*o);
        return c.code;
    }
    case Kind::Stringlist: {
        const QRect r = screenRect(c);
        int row = -1;
        if (auto *w = qobject_cast<QListWidget *>(c.widget.data())) {
            QScrollBar *bar = w->verticalScrollBar();
            const QPoint inList = QPoint(x, y) - r.topLeft();
            // The bar's geometry is relative to its own parent widget, not to the list, so it is
            // moved into list coordinates before the click is compared with it.
            if (bar->isVisible() && bar->geometry().translated(bar->parentWidget()->mapTo(w, QPoint(0, 0)))
                                        .contains(inList)) {
                // the list's scroll bar: jump to the place clicked
                const QRect g = bar->geometry().translated(bar->parentWidget()->mapTo(w, QPoint(0, 0)));
                // Position in the bar as a fraction from 0 to 1. With a bar 100 high, a click 49
                // below its top gives 49 / 99; for a range of 0 to 20 that rounds to 10. No row is
                // chosen, hence -1.
                const double f = double(inList.y() - g.top()) / std::max(1, g.height() - 1);
                bar->setValue(bar->minimum() + int(f * (bar->maximum() - bar->minimum()) + 0.5));
                return -1;
            }
            // indexAt expects viewport coordinates, which differ from list coordinates by the
            // list's border.
            const QPoint local = w->viewport()->mapFrom(w, inList);
            const QModelIndex idx = w->indexAt(local);
            row = idx.isValid() ? idx.row() : -1;
        } else {
            // Without a widget the row follows from the geometry: a click 40 pixels below the top
            // gives (40 - 2) / 16, row 2.
            row = (y - r.top() - 2) / 16;
        }
        // Clicks below the last entry end here and leave the selection as it was.
        if (row < 0 || row >= Count_Stringlist_of_PS(c.list))
            return -1;
        if (c.intValue)
            *c.intValue = row;
        syncControl(c);
        return c.code;
    }
    case Kind::Text:
    case Kind::Float: return editField(c);
    case Kind::Step: {
        Control *f = control(c.owner);
        if (!f || !f->value)
            return -1;
        const QRect r = screenRect(c);
        // The upper half adds a step, the lower half takes one off, and the result is clamped: 9.8
        // plus 0.5 with a limit of 10 becomes 10.
        const double v = *f->value + (y < r.center().y() ? c.step : -c.step);
        *f->value = std::clamp(v, std::min(c.min, c.max), std::max(c.min, c.max));
        // The field is refreshed before the wait, so the new number shows while the button is
        // still down. One press makes one step, however long it lasts, and the field's code is
        // reported.
        syncControl(*f);
        ps::waitRelease();
        return f->code;
    }
    case Kind::Member:
        if (Control *reg = control(c.owner)) {
            // The selection is stored in the register. All its members are then synchronised,
            // because the tab selected before has to lose its raised look too.
            reg->selected = c.handle;
            if (Sheet *s = sheetOf(c))
                for (int h : s->controls)
                    if (Control *o = control(h); o && o->kind == Kind::Member && o->owner == c.owner)
                        syncControl(*o);
        }
        return c.code;
    case Kind::Escape:
    case Kind::Area: return c.code;
    case Kind::Client: return c.clientClick ? c.clientClick(c.data, x, y) : -1;
    case Kind::Table: return clickTable(c, x, y);
    case Kind::VSlider:
    // Scrolling is finished inside sliderDrag and not reported; the bar below does report its
    // code, provided its value has changed.
    case Kind::HSlider: sliderDrag(c, x, y); return -1;
    case Kind::Bar: return barDrag(c, x, y);
    default: return -1;
    }
}

// The controls that take the keyboard focus, in the order they were added.
static bool focusable(const Control &c)
{
    // Hidden and disabled controls and those without a widget are skipped when the focus moves.
    if (c.activity != 1 || !c.widget)
        return false;
    switch (c.kind) {
    case Kind::Button: case Kind::Help: case Kind::Html: case Kind::Text: case Kind::Float:
    case Kind::Logical: case Kind::Alternative: case Kind::Stringlist: return true;
    default: return false;
    }
}

void focusNext(Sheet &s, bool back)
{
    std::vector<int> order;
    for (int h : s.controls)
        if (Control *c = control(h); c && focusable(*c))
            order.push_back(h);
    if (order.empty())
        return;
    auto it = std::find(order.begin(), order.end(), s.focus);
    // When the focused control is not in the list, the start is chosen so that the next line lands
    // on an end. With three controls, forward gives (-1 + 1 + 3) % 3 = 0, the first, and back
    // gives (0 - 1 + 3) % 3 = 2, the last.
    int i = it == order.end() ? (back ? 0 : -1) : int(it - order.begin());
    i = (i + (back ? -1 : 1) + int(order.size())) % int(order.size());
    s.focus = order[size_t(i)];
    if (Control *c = control(s.focus); c && c->widget) {
        c->widget->setFocusPolicy(Qt::StrongFocus);
        c->widget->setFocus(Qt::TabFocusReason);
    }
}

// Keyboard counterpart of a click on the focused control. Push buttons give their code directly,
// since clickControl would wait for the release of a mouse button.
int pressFocused(Sheet &s)
{
    Control *c = control(s.focus);
    if (!c || !focusable(*c))
        return -1;
    switch (c->kind) {
    case Kind::Button: case Kind::Html: return c->code;
    case Kind::Help: Helpview(c->topic.constData()); return -1;
    case Kind::Logical: case Kind::Alternative: case Kind::Text: case Kind::Float: {
        // clickControl wants a position; the centre of the control stands in for the mouse.
        const QRect r = screenRect(*c);
        return clickControl(*c, r.center().x(), r.center().y());
    }
    default: return -1;
    }
}

int typeIntoField(Sheet &s, int key)
{
    // Return, backspace and the byte values 32 to 255 except 127 belong to a field. Other keys
    // give -2, which tells the caller that the key was not used, unlike -1 for an edit that was
    // escaped.
    const bool typing = key == 13 || key == 8 || (key >= 32 && key <= 255 && key != 127);
    if (!typing)
        return -2;
    for (int h : s.controls) {
        Control *c = control(h);
        if (!c || c->activity != 1 || (c->kind != Kind::Text && c->kind != Kind::Float))
            continue;
        auto *e = qobject_cast<QLineEdit *>(c->widget.data());
        // the focus the dialog gave the field, whether or not its window is active
        if (!e || e->window()->focusWidget() != e)
            continue;
        if (key != 13)
            return editField(*c, key);
        // Return takes the field as it stands and leaves the sheet open.
        e->deselect();
        // As in editField, the focus must leave the line edit before commitField so that the field
        // can show the committed value.
        if (s.window)
            s.window->setFocus();
        commitField(*c, e->text());
        return c->code;
    }
    return -2;
}

bool pressHelp(Sheet &s)
{
    // Takes the first active help button in the order of creation; later ones are not reached by
    // this key.
    for (int h : s.controls)
        if (Control *c = control(h); c && c->kind == Kind::Help && c->activity == 1) {
            Helpview(c->topic.constData());
            return true;
        }
    return false;
}

} // namespace ps

// ---- buttons -------------------------------------------------------------------------------------

int Add_Single_Button_to_PS(int x, int y, int activity, int code, const char *text,
                            const PS_RASTER *picture, int)
{
    QRect rect;
    // Three pixels of border on each side: a raster of 16 by 16 makes a button of 22 by 22.
    if (picture)
        rect = QRect(x, y, std::max(1, picture->width) + 6, std::max(1, picture->height) + 6);
    else
        rect = textButtonRect(x, y, text ? text : "");
    Control *c = ps::newControl(Kind::Button, rect, activity, code);
    if (!c)
        return 0;
    if (picture)
        c->raster = *picture;
    else
        c->text = text ? QByteArray(text) : QByteArray();
    auto *b = new QPushButton();
    b->setFont(sheetFont());
    if (picture) {
        b->setIcon(QIcon(rasterPixmap(*picture)));
        b->setIconSize(QSize(picture->width, picture->height));
    } else {
        b->setText(pxGlyphText(c->text.constData(), -1));
    }
    b->setFocusPolicy(Qt::NoFocus);
    // Comes last, because without a sheet window place deletes the widget.
    place(*c, b);
    return c->handle;
}

int Add_HTMLStyle_Button_to_PS(int x, int y, int activity, int code, const char *text, int)
{
    const QString t = pxGlyphText(text ? text : "", -1);
    QFont f = sheetFont();
    f.setUnderline(true);
    // Measured with the underlined font that the label really uses, so that the clickable
    // rectangle fits the text.
    const QFontMetrics fm(f);
    Control *c = ps::newControl(Kind::Html, QRect(x, y, fm.horizontalAdvance(t) + 4, fm.height() + 2),
                                activity, code);
    if (!c)
        return 0;
    c->text = text ? QByteArray(text) : QByteArray();
    auto *l = new QLabel(t);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 102, 204);"));
    place(*c, l);
    return c->handle;
}

int Add_Help_to_PS(int x, int y, int activity, int code, int, const char *topic)
{
    Control *c = ps::newControl(Kind::Help, QRect(x, y, 22, 22), activity, code);
    if (!c)
        return 0;
    c->topic = topic ? QByteArray(topic) : QByteArray();
    auto *b = new QPushButton(QStringLiteral("?"));
    QFont f = sheetFont(0x1004);
    f.setBold(true);
    b->setFont(f);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QStringLiteral("Hilfe"));
    place(*c, b);
    return c->handle;
}

// ---- fields --------------------------------------------------------------------------------------

static QLineEdit *newLineEdit()
{
    auto *e = new QLineEdit();
    e->setFont(sheetFont());
    e->setFocusPolicy(Qt::NoFocus);
    e->setTextMargins(1, 0, 1, 0);
    return e;
}

// A field control of width characters (kept within 1..maxWidth) with its line edit.
static Control *newField(Kind kind, int x, int y, int width, int maxWidth, int activity, int code)
{
    width = std::clamp(width, 1, maxWidth);
    // Ten pixels are added for frame and margins: 10 characters of 7 pixels give a field 80 wide.
    Control *c = ps::newControl(kind, QRect(x, y, width * charWidth() + 10, 20), activity, code);
    if (c)
        c->width = width;
    return c;
}

int Add_Text_to_PS(int x, int y, int width, int activity, int code, char *buffer)
{
    Control *c = buffer ? newField(Kind::Text, x, y, width, 500, activity, code) : nullptr;
    if (!c)
        return 0;
    c->buffer = buffer;
    // Text already in the buffer may be longer than the visible width and stays editable in full:
    // width 8 with 12 characters present gives capacity 12, and the buffer must then hold 13
    // bytes.
    c->capacity = std::max(c->width, int(std::strlen(buffer)));
    place(*c, newLineEdit());
    return c->handle;
}

int Add_Float_to_PS(int x, int y, int width, const char *format, int activity, int code, double *value)
{
    Control *c = value ? newField(Kind::Float, x, y, width, 60, activity, code) : nullptr;
    if (!c)
        return 0;
    // The variable is read and written for as long as the control exists, so it must outlive the
    // sheet's use of it.
    c->value = value;
    c->format = format ? QByteArray(format) : QByteArray("%g");
    auto *e = newLineEdit();
    e->setAlignment(Qt::AlignRight);
    place(*c, e);
    return c->handle;
}

int Add_SingleStep_to_Float(int field, double step, double min, double max)
{
    Control *f = checkedControl(field, {Kind::Float});
    // A field takes a single pair of arrows; a second call returns 0.
    if (!f || stepOfField(field))
        return 0;
    Sheet *s = ps::sheetOf(*f);
    // newControl puts controls into the current sheet, so a field of another sheet is refused; the
    // arrows would end up apart from it.
    if (!s || s != ps::current())
        return 0;
    // Copied before newControl, which may move the records; f must not be used after that call.
    const QRect fr = f->rect;
    Control *c = ps::newControl(Kind::Step, QRect(fr.right() + 1, fr.top(), 13, fr.height()), 1, f->code);
    c->owner = field;
    c->step = step;
    c->min = min;
    c->max = max;
    place(*c, new StepWidget());
    return c->handle;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { g_floatAuto = on != 0; }

int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int *value, int, int, int)
{
    if (!value)
        return 0;
    Control *c = ps::newControl(Kind::Logical, QRect(x, y, 16, 16), activity, code);
    if (!c)
        return 0;
    c->intValue = value;
    auto *b = new QCheckBox();
    b->setFocusPolicy(Qt::NoFocus);
    place(*c, b);
    return c->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int activity, int code, int group, int value, int, int,
                                int *bound)
{
    if (!bound)
        return 0;
    Control *c = ps::newControl(Kind::Alternative, QRect(x, y, 16, 16), activity, code);
    if (!c)
        return 0;
    c->intValue = bound;
    c->group = group;
    c->ownValue = value;
    auto *b = new QRadioButton();
    // All radio buttons share the sheet window as parent, and Qt would treat them as a single
    // group. With this off, several groups can each have their own choice, kept by clickControl.
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::NoFocus);
    place(*c, b);
    return c->handle;
}

int Add_Stringlist_to_PS(int x, int y, int activity, int code, int width, int rows, int, int *index)
{
    width = std::clamp(width, 1, 300);
    rows = std::clamp(rows, 1, 200);
    // Room for the characters plus 24 pixels, and 16 per row plus 4 for the border: 10 rows give a
    // height of 164.
    Control *c = ps::newControl(Kind::Stringlist, QRect(x, y, width * charWidth() + 24, rows * 16 + 4),
                                activity, code);
    if (!c)
        return 0;
    c->intValue = index;
    // Belongs to the control and is freed in destroyControl; callers fill it through
    // Stringlist_of_PS.
    c->list = Create_Stringlist_of_PS();
    c->width = width;
    c->rows = rows;
    auto *w = new QListWidget();
    w->setFont(sheetFont());
    w->setUniformItemSizes(true);
    w->setFocusPolicy(Qt::NoFocus);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(*c, w);
    return c->handle;
}

int Add_Client_Control_to_PS(int x1, int y1, int x2, int y2, int activity, QWidget *widget,
                             PS_CLIENT_CLICK click, void *data)
{
    Control *c = widget ? ps::newControl(Kind::Client, ps::normalised(x1, y1, x2, y2), activity, 0)
                        : nullptr;
    if (!c) {
        // The widget is taken over in the failure case too, so the caller must not delete it after
        // a result of 0.
        delete widget;
        return 0;
    }
    c->clientClick = click;
    c->data = data;
    place(*c, widget); // a windowless sheet keeps the control without its widget
    return c->handle;
}

int Reshape_Client_Control_PS(int handle, int x1, int y1, int x2, int y2)
{
    Control *c = checkedControl(handle, {Kind::Client});
    if (!c)
        return 0;
    // Unlike Reshape_Scrollable_Area_PS, this takes sheet coordinates and removes no displacement.
    c->rect = ps::normalised(x1, y1, x2, y2);
    if (Sheet *s = ps::sheetOf(*c); s && c->widget)
        c->widget->setGeometry(ps::localRect(*s, c->rect));
    return 1;
}

PS_STRINGLIST *Stringlist_of_PS(int handle)
{
    Control *c = checkedControl(handle, {Kind::Stringlist});
    // The list stays the control's property and must not be freed by the caller.
    return c ? c->list : nullptr;
}

int Resize_Stringlist_of_PS(int handle, int width, int rows)
{
    Control *c = checkedControl(handle, {Kind::Stringlist});
    if (!c)
        return 0;
    c->width = std::clamp(width, 1, 300);
    c->rows = std::clamp(rows, 1, 200);
    // Same formula as at creation. setSize keeps the upper left corner, so the list grows to the
    // right and downwards.
    c->rect.setSize(QSize(c->width * charWidth() + 24, c->rows * 16 + 4));
    if (Sheet *s = ps::sheetOf(*c); s && c->widget)
        c->widget->setGeometry(ps::localRect(*s, c->rect));
    ps::syncControl(*c);
    return 1;
}

// ---- texts, styles and states of buttons ---------------------------------------------------------

int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int font, int,
                                       int colour)
{
    Control *b = ps::control(button);
    if (!b || !text)
        return 0;
    const QFont f = pxFontOf(font);
    const QFontMetrics fm(f);
    const QString t = pxGlyphText(text, -1);
    Sheet *s = ps::sheetOf(*b);
    if (!s || s != ps::current())
        return 0;
    // y is the baseline of the text, so the rectangle starts one ascent higher: baseline 100 with
    // an ascent of 12 gives a top of 88. The control's own activity of 1 has no say in its look,
    // as syncControl takes the owner's.
    Control *c = ps::newControl(Kind::ConnectedText,
                                QRect(x, y - fm.ascent(), fm.horizontalAdvance(t) + 2, fm.height()),
                                1, b->code);
    c->owner = button;
    c->text = QByteArray(text);
    auto *l = new QLabel(t);
    l->setFont(f);
    const QColor col = colourOf(colour);
    l->setStyleSheet(QStringLiteral("QLabel { color: rgb(%1,%2,%3); } QLabel:disabled { color: "
                                    "rgb(140,140,140); }")
                         .arg(col.red()).arg(col.green()).arg(col.blue()));
    place(*c, l);
    return c->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int font, int colour)
{
    Control *b = ps::control(button);
    if (!b)
        return 0;
    const QFontMetrics fm(pxFontOf(font));
    const QRect r = b->rect;
    // Baseline that centres the text on the control. Top 100, height 22, ascent 12 and descent 4
    // give 100 + 30 / 2 = 115, so the letters span 103 to 119.
    const int base = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    return Add_Connected_Text_to_Button_of_PS(button, r.right() + 5, base, text, font, 0, colour);
}

int Set_TextStyle_of_Button_PS(int button, int, int, int textColour, int backColour)
{
    Control *c = checkedControl(button, {Kind::Button, Kind::Help});
    // A control that exists but has no widget counts as success, with nothing to style.
    if (!c || !c->widget)
        return c ? 1 : 0;
    const QColor t = colourOf(textColour), b = colourOf(backColour);
    c->widget->setStyleSheet(QStringLiteral("QPushButton { color: rgb(%1,%2,%3); background: "
                                            "rgb(%4,%5,%6); border: 1px solid rgb(130,130,130); }"
                                            " QPushButton:disabled { color: rgb(150,150,150); }"
                                            " QPushButton:pressed { border: 2px inset gray; }")
                                 .arg(t.red()).arg(t.green()).arg(t.blue())
                                 .arg(b.red()).arg(b.green()).arg(b.blue()));
    return 1;
}

int Set_Comment_to_Button_PS(int button, const char *comment)
{
    Control *c = ps::control(button);
    if (!c)
        return 0;
    // A null or empty comment removes the tooltip.
    if (c->widget)
        c->widget->setToolTip(comment && *comment ? pxGlyphText(comment, -1) : QString());
    return 1;
}

int Move_Mouse_Cursor_to_Button_of_PS(int button)
{
    Control *c = ps::control(button);
    if (!c)
        return 0;
    const QPoint p = ps::screenRect(*c).center();
    msStCu(p.x(), p.y());
    return 1;
}

int Reset_Button_Frame(int button)
{
    Control *c = checkedControl(button, {Kind::Button, Kind::Help});
    if (!c)
        return 0;
    c->flat = true;
    if (auto *b = qobject_cast<QPushButton *>(c->widget.data()))
        b->setFlat(true);
    return 1;
}

int Change_Action_State_PS(int button, int state)
{
    Control *c = checkedControl(button, {Kind::Button, Kind::Help, Kind::Html});
    if (!c)
        return 0;
    // Read by releasedOver: with state 0 the button still works but does not look pressed while
    // the mouse is down.
    c->actionState = state != 0;
    return 1;
}

int Snap_Colored_Layout_of_Single_Button(int button)
{
    Control *c = checkedControl(button, {Kind::Button});
    if (!c)
        return 0;
    auto *b = qobject_cast<QPushButton *>(c->widget.data());
    if (!b)
        return 1;
    // The face is copied from the screen image under the button, cut to the screen size, so
    // whatever it should show must be drawn there before this call.
    const QRect r = ps::screenRect(*c).intersected(QRect(0, 0, NPIXEL_X, NPIXEL_Y));
    const QImage face = pxScreenImage().copy(r);
    // Text, frame and style are cleared so that the copied picture fills the button and it merges
    // with its surroundings until pressed.
    b->setText(QString());
    b->setIcon(QIcon(QPixmap::fromImage(face)));
    b->setIconSize(face.size());
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; }"
                                    " QPushButton:pressed { border: 1px solid black; }"));
    return 1;
}

void Add_Picture_Button_Strip_PS(const char *picture, int x, int y, int size, int step,
                                 const PS_PictureButton *buttons, int count,
                                 int (*activity)(int code), int *handles)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The whole strip is painted before the loop, because each button then copies its own piece of
    // it from the screen image.
    pxDrawTransparentDIB(picture, x + dx, y + dy, x + dx + count * step - 1, y + dy + size - 1, 201,
                         0, 192, 192, 192);
    for (int k = 0; k < count; ++k) {
        // Add_Single_Button_to_PS adds 6 pixels to a raster, so they are taken off here: size 30
        // gives a raster of 24 and a button of 30 again.
        const PS_RASTER raster = {size - 6, size - 6, PS_SYMBOL_NONE};
        const int code = buttons[k].code;
        const int h = Add_Single_Button_to_PS(x + k * step, y, activity ? activity(code) : 1, code,
                                              nullptr, &raster, 0);
        Snap_Colored_Layout_of_Single_Button(h);
        Set_Comment_to_Button_PS(h, buttons[k].comment);
        // Indexed by the button's code, not by its position, so the array must reach up to the
        // largest code in the strip.
        if (handles)
            handles[code] = h;
    }
}

int ActivState_of_Button_PS(int handle)
{
    Control *c = ps::control(handle);
    // An unknown handle gives 0, the same as a hidden control.
    return c ? c->activity : 0;
}

int Change_Activity_PS(int handle, int activity)
{
    Control *c = ps::control(handle);
    if (!c)
        return 0;
    // Must be stored before the dependants are synchronised, as syncControl reads the owner's
    // activity for them.
    c->activity = activity;
    ps::syncControl(*c);
    // texts connected to the control (also to radio and check buttons) and step arrows follow it
    {
        if (Sheet *s = ps::sheetOf(*c))
            for (int h : s->controls)
                if (Control *o = ps::control(h);
                    o && (o->kind == Kind::ConnectedText || o->kind == Kind::Step) && o->owner == handle)
                    ps::syncControl(*o);
    }
    return 1;
}

// ---- escape areas and registers ------------------------------------------------------------------

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int activity, int code)
{
    // Has no widget and draws nothing; it is a rectangle that reports its code when clicked.
    const QRect r = ps::normalised(x1, y1, x2, y2);
    Control *c = ps::newControl(Kind::Escape, r, activity, code);
    return c ? c->handle : 0;
}

int Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    Control *c = checkedControl(area, {Kind::Escape});
    if (!c)
        return 0;
    c->moveEvent = on != 0;
    return 1;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int stripBottom)
{
    const QRect r = ps::normalised(x1, y1, x2, y2);
    Control *c = ps::newControl(Kind::Register, r, 1, 0);
    if (!c)
        return 0;
    // Kept inside the register, so that neither the tabs nor the page frame get a negative height.
    c->stripBottom = std::clamp(stripBottom, r.top(), r.bottom());
    ps::syncControl(*c);
    return c->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int activity, int code)
{
    Control *r = checkedControl(reg, {Kind::Register});
    if (!r || ps::sheetOf(*r) != ps::current())
        return 0;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    // The tab spans the full strip height of the register; the caller supplies just the two
    // horizontal limits, in either order.
    const QRect rect(QPoint(left, r->rect.top()), QPoint(right, r->stripBottom));
    Control *c = ps::newControl(Kind::Member, right > left ? rect : QRect(left, r->rect.top(), 0, 0),
                                activity, code);
    c->owner = reg;
    if (!r->selected && activity == 1 && right > left)
        r->selected = c->handle;
    if (right > left) {
        auto *t = new TabWidget(nullptr);
        place(*c, t);
    }
    return c->handle;
}

int Set_Selected_Register_Member(int reg, int member)
{
    Control *r = checkedControl(reg, {Kind::Register});
    Control *m = checkedControl(member, {Kind::Member});
    // The member must belong to this very register; otherwise nothing changes and 0 comes back.
    if (!r || !m || m->owner != reg)
        return 0;
    r->selected = member;
    // Old and new tab both need a repaint, so all members of the register are synchronised. No
    // code is reported, unlike a click on the tab.
    if (Sheet *s = ps::sheetOf(*r))
        for (int h : s->controls)
            if (Control *o = ps::control(h); o && o->kind == Kind::Member && o->owner == reg)
                ps::syncControl(*o);
    return 1;
}

int Selected_Register_Member(int reg)
{
    Control *r = checkedControl(reg, {Kind::Register});
    // 0 stands both for a wrong handle and for a register in which nothing is selected.
    return r ? r->selected : 0;
}

QWidget *Prop_Sheet_Control_Widget(int handle)
{
    Control *c = ps::control(handle);
    // May be null for a valid handle, since areas, registers and escape areas have no widget and a
    // sheet without a window has none at all.
    return c ? c->widget.data() : nullptr;
}
