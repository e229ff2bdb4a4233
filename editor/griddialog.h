// GridDialog: the modal dialog "Bildschirmeinstellungen" that edits the process-wide display
// settings in place. The grid pen and the wall colour take effect at once, the other widgets on
// Apply, OK and Restore Defaults; every applied change is announced with darstellungChanged.
// Cancel puts back the record as it was when the dialog opened. OK and Apply also set the
// project's input origin and show it in the main window's status bar.
#pragma once

#include "editor/displaysettings.h"

#include <QDialog>
#include <QPixmap>

class KOLPItem;
class QAbstractButton;
class Ui_GridDialog;

// A 24 x 24 swatch of a pen style in a colour (a horizontal line of width 2), cached.
QPixmap penStyleSwatch(int style, const QColor &color);

class GridDialog : public QDialog {
    Q_OBJECT
public:
    GridDialog(QWidget *parent, KOLPItem *wall);
    ~GridDialog() override;

    Ui_GridDialog *ui = nullptr;
    bool mainWinHasDirtyChild = false;
    KOLPItem *wall = nullptr;
    DARSTELLUNG_DATA savedSettings;

signals:
    void darstellungChanged(DARSTELLUNG_DATA &d);

public slots:
    void accept() override;
    void reject() override;
    void setMainWinHasDirtyChild(bool value);
    void shrink();
    void getColorRaster();
    void getColorWand();
    void updateColor(int index);
    void setActivitys();
    void updateWidth(int value);
    void updateLineStyle(int index);
    void maske2data();
    void slotButtonBox(QAbstractButton *button);
    void set_equal(bool toggle);

private:
    void data2maske();
    void initLineTypes();
    void updateLineTypeIcons();
    void connectSignals();
    void disconnectSignals();
    void restoreDefaults();
};
