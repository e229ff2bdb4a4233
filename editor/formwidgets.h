// Small builders for the forms written in code (the Ui_ classes of the dialogs): a widget with
// its object name, the Arial 10 pt font of the forms, and the number fields with their range,
// step, decimals and right alignment.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class ORVOSpinBox;
class QDialogButtonBox;
class QGroupBox;
class QSpinBox;

template <class W> W *makeFormWidget(QWidget *parent, const char *objectName)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

// Arial, 10 pt.
QFont formFont();
// A whole-number field, right-aligned and vertically centred.
QSpinBox *formSpinBox(QWidget *parent, const char *objectName, int minimum, int maximum,
                      int step);
// A decimal field, right-aligned and vertically centred, with the given value.
ORVOSpinBox *formDecimalBox(QWidget *parent, const char *objectName, int decimals,
                            double minimum, double maximum, double step, double value);
// A flat group box in the Arial 10 pt font.
QGroupBox *formFlatGroup(QWidget *parent, const char *objectName);
// A horizontal button box with OK, Cancel and Help.
QDialogButtonBox *formHelpButtonBox(QWidget *parent, const char *objectName);

class QComboBox;
// Enables or disables the first entry of the combo whose Qt::UserRole data equals value (exact
// match); nothing when there is none or the combo's model is not a standard item model.
void setComboItemEnabled(QComboBox *box, int value, bool enabled);
// Makes the first enabled entry current when the current entry is missing or disabled, with the
// combo's signals blocked (no change is signalled); without an enabled entry the index stays.
void ensureEnabledComboEntry(QComboBox *box);

// Widens a small window so that its whole title shows in the title bar at the default font: the
// title's width (the bold title-bar face, ten per cent to spare) plus room for the window
// manager's icon and buttons. Call after setWindowTitle; a "[*]" marker is not counted.
void fitWindowTitle(QWidget *window);
// The width fitWindowTitle asks for the title.
int windowTitleWidth(const QString &title);
