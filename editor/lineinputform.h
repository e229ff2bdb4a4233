// The part the line dialogs (line support, line load) share: the group "Ausrichtung" with the
// input mode (coordinates of both ends, or start point with length and angle) and the
// orientation (horizontal, vertical, sloped), and the group "Knotenkoordinaten" with start and
// end relative to the input origin, length and angle; plus the rules that keep them consistent.
#pragma once

#include <QPointF>

class ORVOSpinBox;
class QButtonGroup;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

struct LineInputWidgets {
    QGroupBox *groupBox_4 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *rb_Koor = nullptr;
    QRadioButton *rb_l_alfa = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QRadioButton *rbLineHorizontal = nullptr;
    QRadioButton *rbLineVertikal = nullptr;
    QRadioButton *rbLineFree = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QButtonGroup *orientationGroup = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label = nullptr;
    QLabel *endLabel = nullptr;
    QSpinBox *sb_xa = nullptr;
    QSpinBox *sb_ya = nullptr;
    QSpinBox *sb_xe = nullptr;
    QSpinBox *sb_ye = nullptr;
    QFrame *line = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lb_l = nullptr;
    QSpinBox *sb_l = nullptr;
    QLabel *lb_alfa = nullptr;
    ORVOSpinBox *sb_alfa = nullptr;

    // Builds both groups on the dialog (flat, Arial 10 pt) with their texts; modeGroupName and
    // orientationGroupName name the two exclusive button groups, endLabelName the label "Ende".
    void setupLineInput(QDialog *dialog, const char *modeGroupName,
                        const char *orientationGroupName, const char *endLabelName);

    // Fills the coordinates relative to the input origin, the input mode (0 coordinates, 1 length
    // and angle, other values neither) and the orientation that the end points give (0 when
    // |y1 - y2| < 1, else 1 when |x1 - x2| < 1, else 2), then length and angle from the shown
    // coordinates. Returns the orientation.
    int fillLineInput(double x1, double y1, double x2, double y2, int inputMode);
    // Enables the fields of the input mode and keeps a horizontal or vertical line so (end
    // following the start, angle 0 or 180, 90 or 270 by the line's direction), then derives
    // length and angle or the end point.
    void lineInputActivities();
    // Coordinates: length and angle from the fields. Length and angle: the end point from them
    // once length or angle differ from those the line was shown with; until then the end keeps
    // its place relative to the start (an opening and an OK move no line, a moved start takes
    // the end along).
    void setLineAlfa();
    // Whether the end point that length and angle give lies outside the range of the end fields
    // (they then show their limit); the dialogs refuse such a line.
    bool endBeyondFields() const { return endOutOfRange; }
    // Start and end in model coordinates: the fields plus the input origin; a horizontal line
    // ends at the start's y, a vertical one at its x.
    void linePoints(QPointF *start, QPointF *end) const;
    // The checked orientation and input mode; unchanged where nothing is checked. The
    // orientation is written only when it differs from the one fillLineInput showed (the user
    // chose another): a record whose stored orientation disagrees with its points keeps it
    // through an OK that changed nothing.
    void storeLineModes(int *orientation, int *inputMode) const;

    // Connects every field and button of the two groups to the dialog's slot.
    template <class D> void connectLineInput(D *dialog, void (D::*slot)());

private:
    // The end relative to the start as shown, with the length and angle shown for it.
    void keepShownLine();

    int filledOrientation = -1;  // the orientation fillLineInput showed, -1 before
    bool lineShown = false;
    QPointF shownVector;
    int shownLength = 0;
    double shownAngle = 0.0;
    bool endOutOfRange = false;
};

// Length and angle of (dx, dy): angle = atan2(dy, dx) in degrees within [0, 360).
double lineAngleDegrees(double dx, double dy);

#include <QRadioButton>
#include <QSpinBox>
#include "editor/orvospinbox.h"

template <class D> void LineInputWidgets::connectLineInput(D *dialog, void (D::*slot)())
{
    for (QSpinBox *b : {sb_xa, sb_ya, sb_xe, sb_ye, sb_l})
        QObject::connect(b, QOverload<int>::of(&QSpinBox::valueChanged), dialog,
                         [dialog, slot](int) { (dialog->*slot)(); });
    QObject::connect(sb_alfa, QOverload<double>::of(&QDoubleSpinBox::valueChanged), dialog,
                     [dialog, slot](double) { (dialog->*slot)(); });
    for (QRadioButton *b : {rbLineVertikal, rbLineHorizontal, rbLineFree, rb_Koor, rb_l_alfa})
        QObject::connect(b, &QRadioButton::toggled, dialog,
                         [dialog, slot](bool) { (dialog->*slot)(); });
}
