// The print dialogs the main window calls: print screens, print settings and stored views. The
// full dialogs come with their own parts of the program; until then these edit the few fields
// below. The print list itself is written and shown by the members of MEBA95_DATA (print/); its
// file names, the picture rotation and the call log are in print/print02.h.
#pragma once

#include "print/print02.h"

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
