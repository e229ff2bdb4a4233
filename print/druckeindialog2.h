// The print-settings dialog "Druckeinstellungen [*]": which input parts and graphics go into the
// print list with which sizes and options, which results of the load cases and of each kind of
// design check, the sizes of line plots and detail-point diagrams, and the order, print marks and
// removal of the selected print graphics, with the preliminary remarks and a defaults button.
//
// Nothing reaches the print options or the print-screen list before OK; Cancel leaves both (and
// the stored window geometry) as they were. Edits made through the print-graphic dialogs that a
// double click opens act on their records at once.
#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QWidget;
class Ui_DruckEinDialog2;
struct DRUCKEIN_DATA;

// Writes the dialog's "Standardwerte" into the options as "Standardwerte" and OK store them;
// an option without a standard value keeps its value, the remarks stay. A new component starts
// with them.
void setStandardPrintOptions(DRUCKEIN_DATA &options);

// A graphic size (cm) as the dialog shows it and the list draws it: a stored size below the
// field's minimum (0 from a file or project that never set it) is the size of "Standardwerte",
// never the minimum, which would shrink the graphic to a stamp.
double usableGraphicSize(const DRUCKEIN_DATA &options, double DRUCKEIN_DATA::*field);

class DruckEinDialog2 : public QDialog {
    Q_OBJECT
public:
    // The options are not owned and must outlive the dialog.
    DruckEinDialog2(QWidget *parent, DRUCKEIN_DATA *options);
    ~DruckEinDialog2() override;

    Ui_DruckEinDialog2 *ui;

    // The process-wide warning before a graphic is deleted (on at start; "Diese Warnung nicht
    // mehr anzeigen" switches it off for the rest of the process).
    static bool deleteWarning;

public slots:
    // Writes every widget into the options, the confirmed remarks, the table into the
    // print-screen list (order and print marks; the records of removed rows are deleted), saves
    // the geometry, then closes accepted.
    void accept() override;
    void shrink();
    // Help opens the help topic; Restore Defaults puts the widgets to the default values.
    void slotButtonBox(QAbstractButton *button);
    // The enable states that follow from check boxes (remarks button, sketch sizes).
    void setActivitys();
    // Move up (column 3), move down (column 4), delete (column 6).
    void tableItemClicked(int row, int column);
    // Opens the remarks editor.
    void VorbemerkungenClicked();
    // Opens the print-graphic dialog of the row's record.
    void tableItemDoubleClicked(int row, int column);

private:
    QScrollArea *tabScroll = nullptr;  // holds the tabs
    // Above the graphics table, shown while a graphic's results are gone.
    QLabel *screensGone = nullptr;
    void loadOptions();
    void buildTable();
    void restoreWindowGeometry();

    bool remarksConfirmed_ = false;
    DRUCKEIN_DATA *options_;
    QString remarks_;
};
