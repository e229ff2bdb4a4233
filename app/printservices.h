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
struct DRUCKEIN_DATA;

// The print settings: whether the print screens go into the print list.
class DruckEinDialog2 : public QDialog {
    Q_OBJECT
public:
    DruckEinDialog2(QWidget *parent, DRUCKEIN_DATA *options);
    void done(int result) override;

    DRUCKEIN_DATA *options;
    QCheckBox *cb_screens;
};
