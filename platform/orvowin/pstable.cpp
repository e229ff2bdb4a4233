// The table control of the property sheets: a grid of cells drawn by one widget, edited in place
// by the layer's editor loop, with arrows beside it when it has more lines than it shows.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"

#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using ps::Control;
using ps::Kind;
using ps::Sheet;

namespace ps {

// The control record and its widget share one of these through a shared_ptr, so a changed cell
// needs only a repaint, while a change of lines, widths or heights must go through reshapeTable.
// Two rules hold throughout: cells has rows times columns entries, and first stays within 0 to
// rows - visible.
struct TableData {
    struct Column {
        QByteArray format;   // empty: text
        int width = 1;       // characters
        // Starts from width, but Set_Table_Column_Geometry_PS can change it alone; width then
        // still limits the characters typed into a text cell.
        int pixels = 10;
        int gap = 0;         // free pixels left of the column (the sheet shows through)
        // 0 hides the column but keeps its place, 1 is white and editable, -2 is grey with black
        // text; other values are grey with grey text.
        int activity = 1;
        // Fills this column's empty cell when the user's first entry goes into a wholly empty row.
        QByteArray newValue;
        bool hasNewValue = false;
        bool textColourSet = false;  // else the text colour follows the activity
        QColor textColour;
    };
    std::vector<Column> columns;
    int rows = 0, visible = 1, first = 0;
    int rowHeight = 18;
    // Kept apart from visible so that a shrunken table can grow back: with 5 wanted, 3 rows show 3
    // lines, and 20 rows show 5 again.
    int visibleWanted = 1;  // the lines shown as the caller asked
    // Numbers are held as formatted text too; an empty string is an empty cell.
    std::vector<std::string> cells;  // row by row

    // Does not check its indices, so callers must. With 3 columns, row 2, column 1 is entry 7. The
    // reference is good until cells is resized.
    std::string &cell(int r, int c) { return cells[size_t(r) * columns.size() + size_t(c)]; }
    bool rowEmpty(int r)
    {
        for (size_t c = 0; c < columns.size(); ++c)
            if (!cell(r, int(c)).empty())
                return false;
        return true;
    }
};

} // namespace ps

namespace {

constexpr int kArrows = 14;  // width of the scroll arrows beside the table

int charWidth() { return QFontMetrics(pxFontOf(0x1000)).horizontalAdvance(QLatin1Char('0')); }

// Null also for a control of another kind, which lets the public functions answer a wrong handle
// with 0.
Control *tableControl(int handle)
{
    Control *c = ps::control(handle);
    return c && c->kind == Kind::Table && c->table ? c : nullptr;
}

// Text without leading and trailing blanks.
std::string trimmed(const std::string &s)
{
    const size_t a = s.find_first_not_of(' ');
    // For a text of blanks alone the search gives npos, and substr would throw on it.
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The text a cell of the column stores for a typed text; false when a number column cannot read
// it (the cell keeps its value).
bool cellText(const ps::TableData::Column &col, const std::string &typed, std::string *out)
{
    const std::string t = trimmed(typed);
    // Blank text empties a number cell as well, so it must not reach readNumber.
    if (col.format.isEmpty() || t.empty()) {
        *out = t;
        return true;
    }
    double v;
    // What is stored is the formatted number, not the typed one: with "%8.2f" a typed "3,14159"
    // becomes "3.14", the padding trimmed off. Further decimals are lost.
    if (!ps::readNumber(QByteArray(t.c_str()), &v))
        return false;
    *out = trimmed(ps::formatNumber(col.format.constData(), v).toStdString());
    return true;
}

// Cell rectangle in table coordinates (visible rows only).
QRect cellRect(const ps::TableData &t, int row, int column)
{
    // Hidden columns count too, and clickTable walks the same layout, so both must change
    // together. With gaps 0 and 5 and a first column of 50 pixels, column 1 starts at 5 + 0 + 50 =
    // 55.
    int x = t.columns[size_t(column)].gap;
    for (int c = 0; c < column; ++c)
        x += t.columns[size_t(c)].gap + t.columns[size_t(c)].pixels;
    return QRect(x, (row - t.first) * t.rowHeight, t.columns[size_t(column)].pixels, t.rowHeight);
}

// Reads the shared data at each paint and keeps no copy of the cells. It only draws: mouse events
// pass through it, and clicks are worked out in clickTable.
class TableWidget : public QWidget
{
public:
    TableWidget(std::shared_ptr<ps::TableData> data) : m_data(std::move(data)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const ps::TableData &t = *m_data;
        p.setFont(pxFontOf(0x1000));
        const bool enabled = isEnabled();
        for (int r = t.first; r < std::min(t.rows, t.first + t.visible); ++r)
            for (size_t c = 0; c < t.columns.size(); ++c) {
                const ps::TableData::Column &col = t.columns[c];
                if (col.activity == 0)
                    continue;  // a hidden column: the sheet shows through
                const QRect box = cellRect(t, r, int(c));
                const bool editable = enabled && col.activity == 1;
                p.fillRect(box, editable ? QColor(255, 255, 255) : QColor(235, 235, 235));
                p.setPen(QColor(160, 160, 160));
                // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so
                // the box is shrunk to keep the line inside the cell.
                p.drawRect(box.adjusted(0, 0, -1, -1));
                const bool black = enabled && (col.activity == 1 || col.activity == -2);
                // A colour set for the column wins even when the widget is disabled.
                p.setPen(col.textColourSet ? col.textColour : black ? Qt::black : QColor(140, 140, 140));
                // cell() has no const form; nothing is written here.
                const std::string &text = const_cast<ps::TableData &>(t).cell(r, int(c));
                p.drawText(box.adjusted(3, 0, -3, 0),
                           Qt::AlignVCenter | (col.format.isEmpty() ? Qt::AlignLeft : Qt::AlignRight),
                           pxGlyphText(text.c_str(), -1));
            }
        // The same condition adds kArrows to the control's width and makes clickTable look for the
        // arrows; all these places must agree.
        if (t.rows > t.visible) {
            // the arrows: up in the upper half, down in the lower half
            const int x0 = width() - kArrows, h = height();
            p.fillRect(QRect(x0, 0, kArrows, h), QColor(225, 225, 225));
            p.setPen(QColor(160, 160, 160));
            p.drawRect(QRect(x0, 0, kArrows - 1, h - 1));
            p.drawLine(x0, h / 2, width(), h / 2);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? Qt::black : Qt::gray);
            // The arrows sit at a quarter and three quarters of the height: at 72 pixels the upper
            // one has its tip at 15 and its base at 20, the lower one its base at 52 and its tip
            // at 57.
            const qreal cx = x0 + kArrows / 2.0, q = h / 4.0;
            p.drawPolygon(QPolygonF({QPointF(cx - 4, q + 2), QPointF(cx + 4, q + 2), QPointF(cx, q - 3)}));
            p.drawPolygon(QPolygonF({QPointF(cx - 4, 3 * q - 2), QPointF(cx + 4, 3 * q - 2),
                                     QPointF(cx, 3 * q + 3)}));
        }
    }

private:
    std::shared_ptr<ps::TableData> m_data;
};

// Edits the cell in place; the table's code when a value was taken, else -1.
int editCell(Control &c, int row, int column)
{
    ps::TableData &t = *c.table;
    Sheet *s = ps::sheetOf(c);
    if (!s || !s->window)
        return -1;
    // The same cell twice: in window coordinates to place the line edit, in screen coordinates for
    // runEditor to tell a click outside it.
    const QRect local = cellRect(t, row, column).translated(ps::localRect(*s, c.rect).topLeft());
    const QRect screen = cellRect(t, row, column).translated(ps::screenRect(c).topLeft());
    QLineEdit edit(s->window);
    edit.setFont(pxFontOf(0x1000));
    edit.setFrame(false);
    edit.setGeometry(local);
    edit.setText(pxGlyphText(t.cell(row, column).c_str(), -1));
    // The line edit takes no mouse events, and its key presses go to the input queue, from which
    // runEditor edits it.
    edit.setAttribute(Qt::WA_TransparentForMouseEvents);
    ps::forwardKeys(&edit);
    edit.show();
    edit.setFocus();
    edit.selectAll();
    // The button may still be down from the click that opened the cell; the editor starts after
    // its release.
    ps::waitRelease();
    int endKey = 0;
    bool escaped = false;
    const ps::TableData::Column &col = t.columns[size_t(column)];
    const int capacity = col.format.isEmpty() ? col.width : edit.maxLength();
    // Return, Tab, the arrow keys and a click elsewhere take the text alike; Esc keeps the cell
    ps::runEditor(&edit, screen, capacity, &endKey, &escaped);
    // The editor loop ran events meanwhile, so the window pointer is asked again before the focus
    // goes back to it.
    if (s->window)
        s->window->setFocus();
    if (escaped)
        return -1;
    // a number cell takes a number (or nothing: an emptied cell is empty); a refused text is told
    double number;
    // number serves only this check; cellText below reads the text again to store it. A refused
    // number leaves the cell as it was but still returns the table's code, so the code alone does
    // not prove a change.
    if (!col.format.isEmpty() && !trimmed(edit.text().toStdString()).empty() &&
        !ps::takeTypedNumber(edit.text(), pxGlyphText(t.cell(row, column).c_str(), -1),
                             col.format.constData(), nullptr, s->window.data(), &number))
        return c.code;
    std::string text;
    if (!cellText(col, ps::glyphBytes(edit.text()).toStdString(), &text))
        return c.code;
    // Must be taken before the cell is written, for afterwards the row is no longer empty.
    const bool wasEmpty = t.rowEmpty(row);
    t.cell(row, column) = text;
    // Typing "A" into an empty row whose second column has the new value "1" gives "A", "1". The
    // new value goes in as it stands, without the column's format.
    if (wasEmpty && !text.empty())
        for (size_t k = 0; k < t.columns.size(); ++k)
            if (int(k) != column && t.columns[k].hasNewValue && t.cell(row, int(k)).empty())
                t.cell(row, int(k)) = t.columns[k].newValue.toStdString();
    ps::syncControl(c);
    return c.code;
}

} // namespace

namespace ps {

void syncTable(Control &c)
{
    // Null for a table without a widget, as in a sheet that has no window.
    if (QWidget *w = c.widget.data())
        w->update();
}

int clickTable(Control &c, int x, int y)
{
    TableData &t = *c.table;
    const QRect r = screenRect(c);
    const QPoint p = QPoint(x, y) - r.topLeft();
    if (t.rows > t.visible && p.x() >= r.width() - kArrows) {
        // One line per click, and never past the ends: with 20 rows and 5 visible, first runs from
        // 0 to 15. Scrolling reports no code.
        t.first = std::clamp(t.first + (p.y() < r.height() / 2 ? -1 : 1), 0, t.rows - t.visible);
        syncTable(c);
        waitRelease();
        return -1;
    }
    // With first 5 and lines of 18 pixels, a click 40 pixels down is row 5 + 2 = 7.
    const int row = t.first + p.y() / t.rowHeight;
    if (row < 0 || row >= std::min(t.rows, t.first + t.visible))
        return -1;
    int left = 0;
    for (size_t k = 0; k < t.columns.size(); ++k) {
        // A click in a gap lies left of this column and right of the one before, so it matches
        // neither and ends in -1.
        left += t.columns[k].gap;
        const int right = left + t.columns[k].pixels;
        if (p.x() >= left && p.x() < right)
            return t.columns[k].activity == 1 ? editCell(c, row, int(k)) : -1;
        left = right;
    }
    return -1;
}

} // namespace ps

// Returns the new control's handle, or 0 for unusable arguments or without a current sheet.
// Formats and new values are copied, so the caller's column list need not outlive the call.
int Add_Table_to_PS(int x, int y, int activity, int code, int columns,
                    const PS_TABLE_COLUMN *columnList, int visibleRows, int rows)
{
    if (!columnList || columns <= 0 || rows <= 0)
        return 0;
    auto data = std::make_shared<ps::TableData>();
    int width = 0;
    for (int k = 0; k < columns; ++k) {
        ps::TableData::Column col;
        col.format = columnList[k].format ? QByteArray(columnList[k].format) : QByteArray();
        col.width = std::clamp(columnList[k].width, 1, 200);
        // A width of 10 with digits 7 pixels wide gives 78 pixels; the extra 8 leave room for the
        // 3-pixel insets on both sides of the text.
        col.pixels = col.width * charWidth() + 8;
        col.activity = columnList[k].activity;
        col.hasNewValue = columnList[k].newValue != nullptr;
        if (col.hasNewValue)
            col.newValue = QByteArray(columnList[k].newValue);
        width += col.pixels;
        data->columns.push_back(col);
    }
    // Limited before visible is worked out, because rows is the upper bound there; it is at least
    // 1 after the check above, so the clamp's bounds are in order.
    data->rows = std::min(rows, 10000);
    data->visibleWanted = std::max(visibleRows, 1);
    data->visible = std::clamp(visibleRows, 1, data->rows);
    data->cells.assign(size_t(data->rows) * size_t(columns), std::string());
    if (data->rows > data->visible)
        width += kArrows;
    Control *c = ps::newControl(Kind::Table, QRect(x, y, width, data->visible * data->rowHeight), activity, code);
    if (!c)
        return 0;
    c->table = data;
    // Without a window the record alone is kept, and its cells can still be set and read.
    if (Sheet *s = ps::sheetOf(*c); s && s->window) {
        auto *w = new TableWidget(data);
        w->setParent(s->window);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setGeometry(ps::localRect(*s, c->rect));
        c->widget = w;
        ps::syncControl(*c);
    }
    return c->handle;
}

// The pointer leads into the table's own string: copy the text before the cell or the number of
// rows changes. An empty cell gives "", a wrong handle or index null.
const char *Get_Table_Cell_of_PS(int handle, int row, int column)
{
    Control *c = tableControl(handle);
    if (!c || row < 0 || row >= c->table->rows || column < 0 || column >= int(c->table->columns.size()))
        return nullptr;
    return c->table->cell(row, column).c_str();
}

int Set_Table_Cell_of_PS(int handle, int row, int column, const char *text)
{
    Control *c = tableControl(handle);
    if (!c || row < 0 || row >= c->table->rows || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    std::string value;
    // Text that a number column cannot read empties the cell, where the in-place editor would keep
    // the old value. The result is 1 all the same.
    if (!cellText(c->table->columns[size_t(column)], text ? text : "", &value))
        value.clear();
    c->table->cell(row, column) = value;
    ps::syncControl(*c);
    return 1;
}

// The number of rows stays, and new values are not filled in; the table scrolls back to its top.
int Clear_Table_of_PS(int handle)
{
    Control *c = tableControl(handle);
    if (!c)
        return 0;
    for (std::string &s : c->table->cells)
        s.clear();
    c->table->first = 0;
    ps::syncControl(*c);
    return 1;
}

int Set_Table_Column_Activity_PS(int handle, int column, int activity)
{
    Control *c = tableControl(handle);
    if (!c || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    c->table->columns[size_t(column)].activity = activity;
    ps::syncControl(*c);
    return 1;
}

int Set_Table_Column_Text_Color_PS(int handle, int column, int colour)
{
    Control *c = tableControl(handle);
    if (!c || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    ps::TableData::Column &col = c->table->columns[size_t(column)];
    // The special value is tested first so that it is not converted as a colour.
    col.textColourSet = colour != PS_TABLE_TEXT_BY_ACTIVITY;
    if (col.textColourSet) {
        int r, g, b;
        // A negative colour is first looked up with GetKVTColor; others go to pxQCR as they are.
        pxQCR(colour < 0 ? GetKVTColor(colour) : colour, &r, &g, &b);
        col.textColour = QColor(r, g, b);
    }
    ps::syncControl(*c);
    return 1;
}

int Table_Column_Text_Color_PS(int handle, int column, int *r, int *g, int *b)
{
    Control *c = tableControl(handle);
    if (!c || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    const ps::TableData::Column &col = c->table->columns[size_t(column)];
    // A column whose text follows its activity has no colour of its own: 0, with r, g and b
    // untouched. On success all three are written, so they must not be null.
    if (!col.textColourSet)
        return 0;
    *r = col.textColour.red();
    *g = col.textColour.green();
    *b = col.textColour.blue();
    return 1;
}

namespace {

// The control's rectangle after a change of the lines or columns.
void reshapeTable(Control &c)
{
    const ps::TableData &t = *c.table;
    // Hidden columns are counted here as in cellRect, so hiding one does not narrow the table.
    int width = 0;
    for (const ps::TableData::Column &col : t.columns)
        width += col.gap + col.pixels;
    if (t.rows > t.visible)
        width += kArrows;
    // The upper left corner stays, and the table grows or shrinks to the right and downwards. rows
    // and visible must be final before this.
    c.rect.setSize(QSize(width, t.visible * t.rowHeight));
    if (Sheet *s = ps::sheetOf(c); s && c.widget)
        c.widget->setGeometry(ps::localRect(*s, c.rect));
    ps::syncControl(c);
}

} // namespace

int Set_Table_Row_Height_PS(int handle, int pixels)
{
    Control *c = tableControl(handle);
    if (!c)
        return 0;
    // The number of visible lines stays, so the control's height changes: 5 lines of 24 pixels
    // make 120.
    c->table->rowHeight = std::clamp(pixels, 8, 100);
    reshapeTable(*c);
    return 1;
}

int Set_Table_Rows_PS(int handle, int rows)
{
    Control *c = tableControl(handle);
    if (!c || rows <= 0)
        return 0;
    ps::TableData &t = *c->table;
    const size_t columns = t.columns.size();
    t.rows = std::min(rows, 10000);
    // The cells lie row by row and the column count is fixed, so remaining rows keep their texts,
    // added ones are empty, and a smaller count drops the last rows.
    t.cells.resize(size_t(t.rows) * columns);
    t.visible = std::min(t.visibleWanted, t.rows);
    // Needs the new visible. From 20 rows with 5 wanted and first 12, a cut to 8 rows leaves
    // visible 5 and first 3.
    t.first = std::clamp(t.first, 0, t.rows - t.visible);
    reshapeTable(*c);
    return 1;
}

int Set_Table_Column_Geometry_PS(int handle, int column, int gap, int pixels)
{
    Control *c = tableControl(handle);
    if (!c || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    ps::TableData::Column &col = c->table->columns[size_t(column)];
    col.gap = std::clamp(gap, 0, 1000);
    // Zero or less keeps the present width, so a gap can be set alone.
    if (pixels > 0)
        col.pixels = std::min(pixels, 2000);
    reshapeTable(*c);
    return 1;
}

int Count_Table_Rows_of_PS(int handle)
{
    Control *c = tableControl(handle);
    // A table has at least one row, so 0 means a wrong handle.
    return c ? c->table->rows : 0;
}

int Table_Cell_Rect_of_PS(int handle, int row, int column, int *x1, int *y1, int *x2, int *y2)
{
    Control *c = tableControl(handle);
    // Rows scrolled out of view have no rectangle and give 0; a hidden column still gives its
    // place.
    if (!c || row < c->table->first || row >= std::min(c->table->rows, c->table->first + c->table->visible)
        || column < 0 || column >= int(c->table->columns.size()))
        return 0;
    // Follows the sheet's displacement. The corners are inclusive: a cell 50 pixels wide at x 100
    // gives x2 = 149. Null pointers are skipped.
    const QRect r = cellRect(*c->table, row, column).translated(ps::screenRect(*c).topLeft());
    if (x1)
        *x1 = r.left();
    if (y1)
        *y1 = r.top();
    if (x2)
        *x2 = r.right();
    if (y2)
        *y2 = r.bottom();
    return 1;
}
