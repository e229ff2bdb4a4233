// The print-list viewer window (see pvlviewwindow.h).
#include "platform/orvowin/pvlviewwindow.h"

#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "platform/pvlview/pvlpainter.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

// The pages one below the other on a grey ground, at the zoom of the window.
class PvlPagesWidget : public QWidget {
public:
    PvlPagesWidget(const PvlLayout &layout, QWidget *parent) : QWidget(parent), m_layout(layout)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    static constexpr int kGap = 16;  // pixels around and between the pages

    double zoom() const { return m_zoom; }
    void setZoom(double pixelsPerCm)
    {
        m_zoom = std::clamp(pixelsPerCm, 4.0, 400.0);
        const int n = std::max<int>(1, static_cast<int>(m_layout.pages().size()));
        resize(pageWidth() + 2 * kGap, n * (pageHeight() + kGap) + kGap);
        update();
    }
    int pageWidth() const { return static_cast<int>(std::lround(m_layout.geometry().paperWidth * m_zoom)); }
    int pageHeight() const { return static_cast<int>(std::lround(m_layout.geometry().paperHeight * m_zoom)); }
    // The widget's y of a height on a page.
    int yOf(int page, double cm) const
    {
        return kGap + page * (pageHeight() + kGap) + static_cast<int>(std::lround(cm * m_zoom));
    }
    // The page shown at the widget's height y.
    int pageAt(int y) const
    {
        const int n = static_cast<int>(m_layout.pages().size());
        return std::clamp((y - kGap / 2) / (pageHeight() + kGap), 0, std::max(0, n - 1));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(128, 128, 128));
        const PvlPainter pages(m_layout);
        const int n = static_cast<int>(m_layout.pages().size());
        for (int i = 0; i < n; ++i) {
            const QRect r(kGap, yOf(i, 0), pageWidth(), pageHeight());
            if (!r.intersects(event->rect()))
                continue;
            p.fillRect(r, Qt::white);
            pages.paint(p, i, QRectF(r));
            p.setPen(QColor(60, 60, 60));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

private:
    const PvlLayout &m_layout;
    double m_zoom = 20;
};

PvlViewWindow::PvlViewWindow(std::unique_ptr<PvlDocument> document, const QString &listFile, QWidget *parent)
    : QMainWindow(parent), m_document(std::move(document)), m_file(listFile)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = std::make_unique<PvlLayout>(*m_document);
    const QString title = m_layout->title().isEmpty() ? QFileInfo(Pvl_Saved_Name(listFile)).fileName() : m_layout->title();
    setWindowTitle(QStringLiteral("Druckliste - ") + title);

    m_pages = new PvlPagesWidget(*m_layout, nullptr);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_pages);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_outline = new QTreeWidget;
    m_outline->setHeaderHidden(true);
    m_outline->setColumnCount(1);
    auto *split = new QSplitter;
    split->addWidget(m_outline);
    split->addWidget(m_scroll);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 800});
    setCentralWidget(split);
    buildOutline();
    m_outline->setVisible(m_outline->topLevelItemCount() > 0);
    connect(m_outline, &QTreeWidget::itemActivated, this, &PvlViewWindow::outlineActivated);
    connect(m_outline, &QTreeWidget::itemClicked, this, &PvlViewWindow::outlineActivated);

    m_status = new QLabel;
    statusBar()->addWidget(m_status);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &PvlViewWindow::updateStatus);

    // the menus hold every action, the tool bar the frequent ones; the page keys work anywhere
    // in the window
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Datei"));
    QMenu *view = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QToolBar *bar = addToolBar(QStringLiteral("Druckliste"));
    bar->setMovable(false);
    auto add = [&](QMenu *menu, bool onBar, const QString &text, const QKeySequence &key, auto slot) {
        QAction *a = menu->addAction(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        if (onBar)
            bar->addAction(a);
        return a;
    };
    add(file, true, QStringLiteral("Drucken…"), QKeySequence::Print, [this] { print(); });
    add(file, true, QStringLiteral("Als PDF speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePdf(); });
    file->addSeparator();
    bar->addSeparator();
    add(view, true, QStringLiteral("Seitenbreite"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { fitWidth(); });
    add(view, true, QStringLiteral("100 %"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] {
        m_fitWidth = false;
        setZoom(logicalDpiX() / 2.54);
    });
    add(view, true, QStringLiteral("Vergrößern"), QKeySequence::ZoomIn, [this] {
        m_fitWidth = false;
        setZoom(zoom() * 1.25);
    });
    add(view, true, QStringLiteral("Verkleinern"), QKeySequence::ZoomOut, [this] {
        m_fitWidth = false;
        setZoom(zoom() / 1.25);
    });
    view->addSeparator();
    const int pages = static_cast<int>(m_layout->pages().size());
    add(view, false, QStringLiteral("Vorige Seite"), QKeySequence(Qt::Key_PageUp), [this] { showPage(currentPage() - 1); });
    add(view, false, QStringLiteral("Nächste Seite"), QKeySequence(Qt::Key_PageDown), [this] { showPage(currentPage() + 1); });
    add(view, false, QStringLiteral("Erste Seite"), QKeySequence(Qt::Key_Home), [this] { showPage(0); });
    add(view, false, QStringLiteral("Letzte Seite"), QKeySequence(Qt::Key_End), [this, pages] { showPage(pages - 1); });
    bar->addSeparator();
    add(file, true, QStringLiteral("Schließen"), QKeySequence::Close, [this] { close(); });

    resize(1000, 800);
    m_pages->setZoom(20);
    fitWidth();
    updateStatus();
}

PvlViewWindow::~PvlViewWindow() = default;

void PvlViewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_fitWidth && m_pages)
        fitWidth();
}

QAction *PvlViewWindow::action(const QString &text) const
{
    for (QAction *a : findChildren<QAction *>())
        if (a->text() == text)
            return a;
    return nullptr;
}

double PvlViewWindow::zoom() const { return m_pages->zoom(); }

int PvlViewWindow::currentPage() const
{
    return m_pages->pageAt(m_scroll->verticalScrollBar()->value() + PvlPagesWidget::kGap);
}

void PvlViewWindow::setZoom(double pixelsPerCm)
{
    // the same place stays at the top of the view
    const int page = currentPage();
    const double y = (m_scroll->verticalScrollBar()->value() - m_pages->yOf(page, 0)) / m_pages->zoom();
    m_pages->setZoom(pixelsPerCm);
    showPage(page, std::max(0.0, y));
}

void PvlViewWindow::fitWidth()
{
    m_fitWidth = true;
    const int avail = m_scroll->viewport()->width() - 2 * PvlPagesWidget::kGap;
    setZoom(std::max(4, avail) / m_layout->geometry().paperWidth);
}

void PvlViewWindow::showPage(int page, double y)
{
    const int n = static_cast<int>(m_layout->pages().size());
    page = std::clamp(page, 0, std::max(0, n - 1));
    m_scroll->verticalScrollBar()->setValue(m_pages->yOf(page, y) - (y > 0 ? 0 : PvlPagesWidget::kGap));
    updateStatus();
}

void PvlViewWindow::updateStatus()
{
    m_status->setText(QStringLiteral("Seite %1 von %2").arg(currentPage() + 1).arg(m_layout->pages().size()));
}

void PvlViewWindow::buildOutline()
{
    const std::vector<PvlOutlineEntry> &entries = m_layout->outline();
    std::vector<QTreeWidgetItem *> items(entries.size(), nullptr);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PvlOutlineEntry &e = entries[i];
        QTreeWidgetItem *parent = e.parent >= 0 && static_cast<size_t>(e.parent) < i ? items[static_cast<size_t>(e.parent)] : nullptr;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_outline);
        item->setText(0, e.text.trimmed());
        item->setData(0, Qt::UserRole, e.page);
        item->setData(0, Qt::UserRole + 1, e.y);
        items[i] = item;
    }
    m_outline->expandAll();
}

void PvlViewWindow::outlineActivated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int page = item->data(0, Qt::UserRole).toInt();
    if (page >= 0)
        showPage(page, item->data(0, Qt::UserRole + 1).toDouble());
}

bool PvlViewWindow::print()
{
    const QString name = windowTitle().mid(QStringLiteral("Druckliste - ").size());
    return kvt::printPvlLayout(*m_layout, name);
}

bool PvlViewWindow::savePdf()
{
    QFileDialog dialog(this, QStringLiteral("Als PDF speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The PDF goes beside the saved component the list stands for, never into the program's
    // working folder, which goes with the program's end.
    const QFileInfo list(Pvl_Saved_Name(m_file));
    if (!m_file.isEmpty()) {
        dialog.setDirectory(list.absolutePath());
        dialog.selectFile(list.completeBaseName() + QStringLiteral(".pdf"));
    }
    QString target;
    for (;;) {
        if (kvt::execModal(&dialog, QDialog::Rejected, "Speichern der Druckliste als PDF") != QDialog::Accepted)
            return false;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty() || files.front().isEmpty())
            return false;
        target = files.front();
        if (QFileInfo(target).suffix().isEmpty())
            target += QStringLiteral(".pdf");
        if (!Pvl_In_Working_Folder(target))
            break;
        kvt::pvlFileBox("Speichern", "Die PDF-Datei " + QFile::encodeName(target).toStdString() +
                                         " wird dort nicht gespeichert: Der Ordner ist der Arbeitsordner des "
                                         "Programms, den es am Ende entfernt. Bitte einen anderen Ordner w\204hlen.");
        if (!m_file.isEmpty())
            dialog.setDirectory(list.absolutePath());
    }
    if (kvt::writePvlPdf(*m_layout, target))
        return true;
    kvt::pvlFileBox("Speichern", "Die PDF-Datei " + QFile::encodeName(target).toStdString() +
                                     " konnte nicht geschrieben werden.");
    return false;
}
