// The shared input groups of the line dialogs.
#include "editor/lineinputform.h"

#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"
#include "model/kolpdata.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The dialog's object name is the translation context, so it must be set before setupLineInput
// runs. Without a matching translation Qt returns the source text.
QString text(const QDialog *dialog, const char *source)
{
    return QCoreApplication::translate(dialog->objectName().toLatin1().constData(), source);
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// atan2 gives -180 to 180; adding 360 and taking whole turns off again brings this into range. (0,
// -5) gives -90, then 270; (10, 0) gives 360, then 0. A zero vector gives 0.
double lineAngleDegrees(double dx, double dy)
{
    double a = std::atan2(dy, dx) * 180.0 / M_PI + 360.0;
    while (a >= 360.0)
        a -= 360.0;
    return a;
}

// Only builds the widgets: no button is checked, no signal connected and neither group box put
// into a layout here. It has to run before the other methods, which use the fields without testing
// for null.
void LineInputWidgets::setupLineInput(QDialog *dialog, const char *modeGroupName,
                                      const char *orientationGroupName, const char *endLabelName)
{
    groupBox_4 = makeNamed<QGroupBox>(dialog, "groupBox_4");
    groupBox_4->setFont(formFont());
    groupBox_4->setFlat(true);
    groupBox_4->setTitle(text(dialog, "Ausrichtung"));
    horizontalLayout = makeNamed<QHBoxLayout>(groupBox_4, "horizontalLayout");
    verticalLayout = makeLayout<QVBoxLayout>("verticalLayout");
    // All five radio buttons sit on the same group box, where Qt would by default let only one of
    // them be checked. The two button groups keep mode and orientation independent.
    modeGroup = new QButtonGroup(dialog);
    modeGroup->setObjectName(QString::fromLatin1(modeGroupName));
    rb_Koor = makeNamed<QRadioButton>(groupBox_4, "rb_Koor");
    rb_Koor->setText(text(dialog, "Koordinaten \neingeben"));
    rb_l_alfa = makeNamed<QRadioButton>(groupBox_4, "rb_l_alfa");
    rb_l_alfa->setText(text(dialog, "Anfangspunkt und \nLänge eingeben"));
    for (QRadioButton *b : {rb_Koor, rb_l_alfa}) {
        modeGroup->addButton(b);
        verticalLayout->addWidget(b);
    }
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addItem(horizontalSpacer());
    verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2");
    orientationGroup = new QButtonGroup(dialog);
    orientationGroup->setObjectName(QString::fromLatin1(orientationGroupName));
    rbLineHorizontal = makeNamed<QRadioButton>(groupBox_4, "rbLineHorizontal");
    rbLineHorizontal->setText(text(dialog, "Linie horizontal"));
    rbLineVertikal = makeNamed<QRadioButton>(groupBox_4, "rbLineVertikal");
    rbLineVertikal->setText(text(dialog, "Linie vertikal"));
    rbLineFree = makeNamed<QRadioButton>(groupBox_4, "rbLineFree");
    rbLineFree->setText(text(dialog, "Linie schräg"));
    for (QRadioButton *b : {rbLineHorizontal, rbLineVertikal, rbLineFree}) {
        orientationGroup->addButton(b);
        verticalLayout_2->addWidget(b);
    }
    horizontalLayout->addLayout(verticalLayout_2);
    horizontalLayout->addItem(horizontalSpacer());

    groupBox_2 = makeNamed<QGroupBox>(dialog, "groupBox_2");
    groupBox_2->setFont(formFont());
    groupBox_2->setFlat(true);
    groupBox_2->setTitle(text(dialog, "Knotenkoordinaten"));
    verticalLayout_3 = makeNamed<QVBoxLayout>(groupBox_2, "verticalLayout_3");
    gridLayout = makeLayout<QGridLayout>("gridLayout");
    label_2 = makeNamed<QLabel>(groupBox_2, "label_2");
    label_2->setText(text(dialog, "x [mm]"));
    label_2->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_2, 0, 1);
    label_3 = makeNamed<QLabel>(groupBox_2, "label_3");
    label_3->setText(text(dialog, "y [mm]"));
    label_3->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_3, 0, 2);
    label = makeNamed<QLabel>(groupBox_2, "label");
    label->setText(text(dialog, "Anfang"));
    gridLayout->addWidget(label, 1, 0);
    sb_xa = formSpinBox(groupBox_2, "sb_xa", -99999, 99999, 10);
    gridLayout->addWidget(sb_xa, 1, 1);
    sb_ya = formSpinBox(groupBox_2, "sb_ya", -99999, 99999, 10);
    gridLayout->addWidget(sb_ya, 1, 2);
    endLabel = makeNamed<QLabel>(groupBox_2, endLabelName);
    endLabel->setText(text(dialog, "Ende"));
    gridLayout->addWidget(endLabel, 2, 0);
    sb_xe = formSpinBox(groupBox_2, "sb_xe", -99999, 99999, 10);
    gridLayout->addWidget(sb_xe, 2, 1);
    sb_ye = formSpinBox(groupBox_2, "sb_ye", -99999, 99999, 10);
    gridLayout->addWidget(sb_ye, 2, 2);
    verticalLayout_3->addLayout(gridLayout);
    line = makeNamed<QFrame>(groupBox_2, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout_3->addWidget(line);
    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    lb_l = makeNamed<QLabel>(groupBox_2, "lb_l");
    lb_l->setText(text(dialog, "Länge [mm]"));
    horizontalLayout_2->addWidget(lb_l);
    // The length has no sign; a line to the left or one with falling y gets its direction from the
    // angle alone.
    sb_l = formSpinBox(groupBox_2, "sb_l", 0, 99999, 10);
    horizontalLayout_2->addWidget(sb_l);
    horizontalLayout_2->addItem(horizontalSpacer());
    lb_alfa = makeNamed<QLabel>(groupBox_2, "lb_alfa");
    lb_alfa->setText(text(dialog, "Winkel [°]"));
    horizontalLayout_2->addWidget(lb_alfa);
    sb_alfa = formDecimalBox(groupBox_2, "sb_alfa", 4, 0.0, 360.0, 1.0, 0.0);
    horizontalLayout_2->addWidget(sb_alfa);
    horizontalLayout_2->addItem(horizontalSpacer());
    verticalLayout_3->addLayout(horizontalLayout_2);
}

// Shows (100, 200) to (400, 600) as dx 300, dy 400, hence length 500 and an angle of about 53.13,
// whatever the input origin. The signals of the coordinate fields and buttons are not blocked, so
// a slot already connected runs on half filled fields; the steps at the end settle the result.
int LineInputWidgets::fillLineInput(double x1, double y1, double x2, double y2, int inputMode)
{
    // linePoints adds the same origin back, so the two must change together.
    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
    sb_xa->setValue(spinBoxInt(x1 - x0));
    sb_ya->setValue(spinBoxInt(y1 - y0));
    sb_xe->setValue(spinBoxInt(x2 - x0));
    sb_ye->setValue(spinBoxInt(y2 - y0));
    // The horizontal test comes first, so a line whose two ends coincide counts as horizontal.
    const int orientation = std::fabs(y1 - y2) < 1 ? 0 : std::fabs(x1 - x2) < 1 ? 1 : 2;
    (orientation == 0 ? rbLineHorizontal : orientation == 1 ? rbLineVertikal : rbLineFree)
        ->setChecked(true);
    filledOrientation = orientation;
    if (inputMode == 0)
        rb_Koor->setChecked(true);
    else if (inputMode == 1)
        rb_l_alfa->setChecked(true);
    // Taken from the fields, not from the arguments, so that length and angle fit the rounded
    // coordinates the user sees.
    const double dx = sb_xe->value() - sb_xa->value(), dy = sb_ye->value() - sb_ya->value();
    const QSignalBlocker b1(sb_alfa), b2(sb_l);
    sb_alfa->setValue(lineAngleDegrees(dx, dy));
    sb_l->setValue(spinBoxInt(std::sqrt(dx * dx + dy * dy)));
    keepShownLine();
    return orientation;
}

// Reads the values back from the boxes, after any rounding they did, so that setLineAlfa can
// compare them exactly later. Call it only when end, length and angle on show belong together.
void LineInputWidgets::keepShownLine()
{
    lineShown = true;
    shownVector = QPointF(sb_xe->value() - sb_xa->value(), sb_ye->value() - sb_ya->value());
    shownLength = sb_l->value();
    shownAngle = sb_alfa->value();
    // The end on show now fits its fields, so an overrun noted earlier no longer counts.
    endOutOfRange = false;
}

// First fixes what the orientation dictates, then lets setLineAlfa derive the rest. With neither
// input mode checked, both leave the fields alone.
void LineInputWidgets::lineInputActivities()
{
    const bool horizontal = rbLineHorizontal->isChecked();
    const bool vertical = rbLineVertikal->isChecked();
    if (rb_Koor->isChecked()) {
        sb_ye->setEnabled(!horizontal);
        sb_xe->setEnabled(!vertical);
        sb_l->setEnabled(false);
        sb_alfa->setEnabled(false);
        if (horizontal) {
            // Blocked because a change signal would call the connected slot again before length
            // and angle are up to date.
            const QSignalBlocker b(sb_ye);
            sb_ye->setValue(sb_ya->value());
        }
        if (vertical) {
            const QSignalBlocker b(sb_xe);
            sb_xe->setValue(sb_xa->value());
        }
    } else if (rb_l_alfa->isChecked()) {
        sb_xe->setEnabled(false);
        sb_ye->setEnabled(false);
        sb_l->setEnabled(true);
        sb_alfa->setEnabled(!horizontal && !vertical);
        // A horizontal or vertical line keeps its direction: a line from right to left has the
        // angle 180, not 0.
        const double a = sb_alfa->value() * M_PI / 180.0;
        // The small tolerance matters at right angles: the cosine of 270 degrees comes out as
        // about -2e-16, and a plain test for negative would turn that line to 180 instead of 0. An
        // angle of 120 has the cosine -0.5 and becomes 180.
        const QSignalBlocker b(sb_alfa);
        if (horizontal)
            sb_alfa->setValue(std::cos(a) < -1e-9 ? 180.0 : 0.0);
        else if (vertical)
            sb_alfa->setValue(std::sin(a) < -1e-9 ? 270.0 : 90.0);
    }
    // Must come last, since it works from the end fields and the angle set above.
    setLineAlfa();
}

void LineInputWidgets::setLineAlfa()
{
    const bool horizontal = rbLineHorizontal->isChecked();
    const bool vertical = rbLineVertikal->isChecked();
    if (rb_Koor->isChecked()) {
        const double dx = sb_xe->value() - sb_xa->value(), dy = sb_ye->value() - sb_ya->value();
        double length = 0.0, angle = 0.0;
        // The angle is set directly because lineAngleDegrees returns 0 for a zero vector, whereas
        // a vertical line of length 0 should still show 90.
        if (horizontal) {
            length = std::fabs(dx);
            angle = dx < 0 ? 180.0 : 0.0;
        } else if (vertical) {
            length = std::fabs(dy);
            angle = dy < 0 ? 270.0 : 90.0;
        } else {
            length = std::sqrt(dx * dx + dy * dy);
            angle = lineAngleDegrees(dx, dy);
        }
        const QSignalBlocker b1(sb_alfa), b2(sb_l);
        sb_alfa->setValue(angle);
        sb_l->setValue(spinBoxInt(length));
        // Remembered here too, so that switching to length and angle starts from this exact
        // vector.
        keepShownLine();
    } else if (rb_l_alfa->isChecked()) {
        // The end follows length and angle once the user changed one of them; until then the
        // line keeps the vector it was shown with (length and angle shown are rounded, and
        // recomputing the end from them would move it at each opening).
        double ex = shownVector.x(), ey = shownVector.y();
        // Example: an end at (10, 10) from the start shows length 14 and angle 45; recomputed, it
        // would land at 9.899 and be cut to 9. Exact comparison of the angle works because both
        // values come from the same box.
        const bool kept =
            lineShown && sb_l->value() == shownLength && sb_alfa->value() == shownAngle;
        // Also reached when lineInputActivities has just changed the angle: a line with the vector
        // (300, 400) made horizontal keeps its length 500 and ends 500 beside the start.
        if (!kept) {
            const double L = sb_l->value(), a = sb_alfa->value() * M_PI / 180.0;
            ex = L * std::cos(a);
            ey = L * std::sin(a);
        }
        if (horizontal)
            ey = 0.0;
        // The computed cosine of a right angle is not exactly 0. With length 1000 at 270 degrees a
        // start at x = 5 would give 4.999..., which trunc cuts to 4, so the component is cleared.
        if (vertical)
            ex = 0.0;
        // Compared as doubles before the fields are set, because a spin box limits the value to
        // its range and the overrun could not be seen afterwards.
        const double xe = std::trunc(sb_xa->value() + ex), ye = std::trunc(sb_ya->value() + ey);
        const bool beyond = xe < sb_xe->minimum() || xe > sb_xe->maximum() ||
                            ye < sb_ye->minimum() || ye > sb_ye->maximum();
        const QSignalBlocker b1(sb_xe), b2(sb_ye);
        sb_xe->setValue(spinBoxInt(xe));
        sb_ye->setValue(spinBoxInt(ye));
        // An end beyond the range is not remembered, so the next call computes it again from
        // length and angle. Start 99000 with length 2000 and angle 0 shows 99999 instead of
        // 101000; moving the start to 90000 then gives 92000, not 90999.
        if (!beyond)
            keepShownLine();
        endOutOfRange = beyond;
    }
}

// The orientation button outranks the end field: with horizontal checked, the y in that field is
// ignored.
void LineInputWidgets::linePoints(QPointF *start, QPointF *end) const
{
    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
    *start = QPointF(sb_xa->value() + x0, sb_ya->value() + y0);
    *end = QPointF(sb_xe->value() + x0, sb_ye->value() + y0);
    if (rbLineHorizontal->isChecked())
        end->setY(start->y());
    else if (rbLineVertikal->isChecked())
        end->setX(start->x());
}

void LineInputWidgets::storeLineModes(int *orientation, int *inputMode) const
{
    const int checked = rbLineHorizontal->isChecked() ? 0
                        : rbLineVertikal->isChecked() ? 1
                        : rbLineFree->isChecked()     ? 2
                                                      : -1;
    // Choosing another orientation and then returning to the one first shown also leaves the
    // stored value alone. Before fillLineInput has run, filledOrientation is -1 and any checked
    // orientation is written.
    if (checked >= 0 && checked != filledOrientation)
        *orientation = checked;
    if (rb_Koor->isChecked())
        *inputMode = 0;
    else if (rb_l_alfa->isChecked())
        *inputMode = 1;
}
