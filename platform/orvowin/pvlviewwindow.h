// The window of the print-list viewer: the laid-out pages of one print list one below the other,
// an outline of its chapters, zoom, page keys, printing and PDF export. Quick_PVL_View
// (pvlview.h) opens one per call; it owns the document it shows, so the list file may be removed
// once the window is open.
#pragma once

#include "platform/pvlview/pvlpagelayout.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class PvlPagesWidget;

class PvlViewWindow : public QMainWindow {
    Q_OBJECT
public:
    // Takes the read document; listFile names the list (the PDF's default name).
    PvlViewWindow(std::unique_ptr<PvlDocument> document, const QString &listFile, QWidget *parent = nullptr);
    ~PvlViewWindow() override;

    const PvlLayout &layout() const { return *m_layout; }
    QTreeWidget *outline() const { return m_outline; }
    // The page (0-based) at the top of the view.
    int currentPage() const;
    double zoom() const;  // pixels per cm

    // Shows page (0-based) with the height y (cm from the paper's top) at the top of the view.
    void showPage(int page, double y = 0);
    void setZoom(double pixelsPerCm);
    void fitWidth();

    // The actions of the window's tool bar ("Drucken…", "Als PDF speichern…", "Schließen", ...).
    QAction *action(const QString &text) const;

    // Asks for a file name and writes the pages as PDF; true when written.
    bool savePdf();
    // Prints the pages after the print dialog; true when printed.
    bool print();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildOutline();
    void updateStatus();
    void outlineActivated(QTreeWidgetItem *item);

    std::unique_ptr<PvlDocument> m_document;
    std::unique_ptr<PvlLayout> m_layout;
    QString m_file;
    QScrollArea *m_scroll = nullptr;
    PvlPagesWidget *m_pages = nullptr;
    QTreeWidget *m_outline = nullptr;
    QLabel *m_status = nullptr;
    bool m_fitWidth = true;
};
