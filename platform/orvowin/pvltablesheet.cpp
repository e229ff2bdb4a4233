// The table sheet window.
#include "platform/orvowin/pvltablesheet.h"

#include "platform/orvogrft/pvltable.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
QTableWidget *g_shown = nullptr;
enum { MAX_COLUMNS = 64 };

// Narrows the widest columns until all of them together are at most width wide; each column
// keeps at least the width of a few characters. True when a column was narrowed.
bool fitColumnsInto(QTableWidget *grid, int columns, int width)
{
    bool narrowed = false;
    const int least = 8 * grid->fontMetrics().averageCharWidth();
    int total = 0;
    for (int c = 0; c < columns; ++c)
        total += grid->columnWidth(c);
    while (total > width) {
        int widest = 0;
        for (int c = 1; c < columns; ++c)
            if (grid->columnWidth(c) > grid->columnWidth(widest))
                widest = c;
        const int w = grid->columnWidth(widest);
        if (w <= least)
            break;
        const int narrower = std::max(least, w - (total - width));
        grid->setColumnWidth(widest, narrower);
        total -= w - narrower;
        narrowed = true;
    }
    return narrowed;
}

} // namespace

QTableWidget *PVL_Table_Sheet_Widget(void) { return g_shown; }

int PVLTablePropSheet(const char *title, int, const PVL_TABLE *table, const int *layout)
{
    if (!table)
        return 0;
    QDialog dialog;
    dialog.setWindowTitle(fromDosText(title ? title : ""));
    // The room of the window: the layout's rectangle, else the screen.
    QRect room = dialog.screen()->availableGeometry();
    if (layout) {
        const int x1 = layout[1], y1 = layout[2], x2 = layout[3], y2 = layout[4];
        if (x2 > x1 && y2 > y1)
            room = QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    }
    auto *box = new QVBoxLayout(&dialog);
    char plain[256];
    for (int i = 0; i < table->captionCount; ++i) {
        PVL_Table_Plain_Text(table->captions[i], plain, sizeof plain);
        box->addWidget(new QLabel(fromDosText(plain), &dialog));
    }
    const int columns = table->tabCount > 0 ? std::min<int>(table->tabCount, MAX_COLUMNS) : 1;
    auto *grid = new QTableWidget(table->rowCount, columns, &dialog);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    static char cells[MAX_COLUMNS][256];
    // headings: the heading lines and the unit line cut like the rows, joined per column
    std::vector<QString> heads(static_cast<size_t>(columns));
    for (int h = 0; h < table->headingLines + table->unitLines; ++h) {
        const int n = PVL_Table_Cells(table, table->headings[h], cells, columns);
        for (int c = 0; c < n; ++c) {
            if (!cells[c][0])
                continue;
            QString &head = heads[static_cast<size_t>(c)];
            head += (head.isEmpty() ? QString() : QStringLiteral("\n")) + fromDosText(cells[c]);
        }
    }
    QStringList labels;
    for (const QString &h : heads)
        labels << h;
    grid->setHorizontalHeaderLabels(labels);
    if (table->headingLines + table->unitLines == 0)
        grid->horizontalHeader()->hide();
    for (int r = 0; r < table->rowCount; ++r) {
        if (table->tabCount <= 0) {
            // A table of lines (the messages of a run): each line whole, however long.
            const char *row = table->rows[r] ? table->rows[r] : "";
            std::vector<char> line(std::strlen(row) + 1);
            PVL_Table_Plain_Text(row, line.data(), static_cast<int>(line.size()));
            grid->setItem(r, 0, new QTableWidgetItem(fromDosText(line.data())));
            continue;
        }
        const int n = PVL_Table_Cells(table, table->rows[r], cells, columns);
        for (int c = 0; c < n; ++c)
            grid->setItem(r, c, new QTableWidgetItem(fromDosText(cells[c])));
    }
    grid->resizeColumnsToContents();
    // Columns wider than the room together are narrowed, the widest first, and their text
    // wraps onto further lines of its row: no text is cut at the window's edge.
    grid->setWordWrap(true);
    grid->setTextElideMode(Qt::ElideNone);
    const int frame = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (fitColumnsInto(grid, columns, room.width() - frame - 2 * box->contentsMargins().left()))
        grid->resizeRowsToContents();
    box->addWidget(grid, 1);
    auto *close = new QPushButton(QStringLiteral("Schließen"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    box->addWidget(close, 0, Qt::AlignRight);
    // As large as its cells need, within the room and centred in it: two lines of messages
    // get a small window, a long table the whole room (and its scroll bar).
    int cellsWidth = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columns; ++c)
        cellsWidth += grid->columnWidth(c);
    int cellsHeight = 2 * grid->frameWidth() + grid->horizontalScrollBar()->sizeHint().height();
    if (!grid->horizontalHeader()->isHidden())
        cellsHeight += grid->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table->rowCount && cellsHeight < room.height(); ++r)
        cellsHeight += grid->rowHeight(r);
    grid->setFixedSize(std::min(cellsWidth, room.width()), std::min(cellsHeight, room.height()));
    // at least as wide as its whole title (execModal widens it so as it shows)
    const QSize wanted(std::max(dialog.sizeHint().width(), kvt::titleBarWidth(&dialog)),
                       dialog.sizeHint().height());
    QRect place(QPoint(), wanted.boundedTo(room.size()));
    grid->setMinimumSize(0, 0);
    grid->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    place.moveCenter(room.center());
    dialog.setGeometry(place);
    if (table->tabCount <= 0) {
        // A table of lines then fills the grid's width whatever the window's final size, and its
        // rows follow the lines wrapped at that width: no line runs past the visible edge.
        grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    // Esc closes (QDialog's reject)
    QTableWidget *outer = g_shown;
    g_shown = grid;
    kvt::execModal(&dialog, 0, "Tabelle");
    g_shown = outer;
    return 1;
}
