// The print-list services and print dialogs the main window calls: writing the whole print list,
// printing and showing it, the names of cut-line list files, turning a picture, and the dialogs
// of print screens, print settings and stored views.
//
// The print-list writer and the full dialogs come with their own parts of the program; until
// then these are plain stand-ins: printAll writes no list, the dialogs edit the few fields below.
// The print and view calls use the print-list viewer of liborvowin on the component's list.
// Every call is noted in printServiceCalls() so that callers can follow what was asked.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QListWidget;
class QStandardItemModel;
struct DRUCKEIN_DATA;
struct DRUCKSCREEN_DATA;

// The calls made so far ("printAll", "Print_PvlPrint", "Print_PvlView"), oldest first.
QStringList &printServiceCalls();

// Writes the whole print list of the component from the actions tree's model.
void printAll(QStandardItemModel *model);
// Print or show the print list pvl_file_name; "Die Druckliste kann nicht erzeugt werden!" when
// it is missing. 1 when printed or shown.
int Print_PvlPrint();
int Print_PvlView();

// "%s_cut_%d_%d_%d_%d.pvl": the component identifier (flag 0) or "%PROJ%" (otherwise), the
// screen's number, its two keys and its quantity code.
QString cutListFileName(int prefixFlag, int number, int key1, int key2, int quantity);

// Loads the picture, turns it by 270 degrees (a quarter turn counter-clockwise) and saves it
// under the same name, written beside it first and renamed when complete. 1 when done, 0 when
// the picture cannot be read or written (the file is then unchanged).
int rotatePictureFile(const char *fileName);

// The common settings of a print screen: printed or not, width and height in cm. The rows are
// laid out by the dialogs; accepted, the values are written into the screen.
class DruScreenDialog : public QDialog {
    Q_OBJECT
public:
    DruScreenDialog(QWidget *parent, DRUCKSCREEN_DATA *screen, const QString &title);
    void done(int result) override;

    DRUCKSCREEN_DATA *screen;
    QFormLayout *form;
    QCheckBox *cb_active;
    QDoubleSpinBox *sb_width;
    QDoubleSpinBox *sb_height;

protected:
    // The dialog's own rows into the screen (accepted only).
    virtual void writeScreen() {}
};

// The settings of an area print screen, and whether the picture is turned.
class DruAreaDialog : public DruScreenDialog {
    Q_OBJECT
public:
    DruAreaDialog(QWidget *parent, DRUCKSCREEN_DATA *screen);

    QCheckBox *cb_rotate;

protected:
    void writeScreen() override;
};

// The settings of a line print screen, and which of its plots are selected.
class DruLineDialog : public DruScreenDialog {
    Q_OBJECT
public:
    DruLineDialog(QWidget *parent, DRUCKSCREEN_DATA *screen);

    QListWidget *lw_plots;

protected:
    void writeScreen() override;
};

// The print settings: whether the print screens go into the print list.
class DruckEinDialog2 : public QDialog {
    Q_OBJECT
public:
    DruckEinDialog2(QWidget *parent, DRUCKEIN_DATA *options);
    void done(int result) override;

    DRUCKEIN_DATA *options;
    QCheckBox *cb_screens;
};

// The stored result views, by name.
class ViewSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ViewSettingsDialog(QWidget *parent);

    QListWidget *lw_views;
};
