#include "editor/tooldialogform.h"

#include "editor/formbuild.h"
#include "editor/formwidgets.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLabel *toolLabel(QWidget *parent, const char *name, const QString &text, bool font = true)
{
    auto *l = makeNamed<QLabel>(parent, name);
    l->setText(text);
    if (font)
        l->setFont(formFont());
    return l;
}

QRadioButton *toolRadio(QWidget *parent, const char *name, const char *text)
{
    auto *b = makeNamed<QRadioButton>(parent, name);
    b->setText(QString::fromUtf8(text));
    b->setFont(formFont());
    return b;
}

QGroupBox *toolGroup(QWidget *parent, const char *name)
{
    auto *g = makeNamed<QGroupBox>(parent, name);
    g->setFlat(true);
    g->setCheckable(false);
    g->setTitle(QString());
    g->setFont(formFont());
    return g;
}

} // namespace

void Ui_ToolDialog::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("ToolDialog"));
    dialog->resize(461, 213);
    dialog->setWindowTitle(QStringLiteral("Toolbox"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_hammer_nr.png")));
    auto *outer = makeNamed<QVBoxLayout>(dialog, "verticalLayout");
    auto *columns = makeLayout<QHBoxLayout>("horizontalLayout");
    outer->addLayout(columns);

    // Align column.
    auto *alignColumn = makeLayout<QVBoxLayout>("verticalLayout_align");
    rb_align = toolRadio(dialog, "rb_align", "Ausrichten an:");
    gb_align = toolGroup(dialog, "gb_align");
    auto *alignLayout = makeNamed<QVBoxLayout>(gb_align, "verticalLayout_gb_align");
    // A row of the align column: the axis label, its field and the column of the two edges.
    auto alignRow = [this](const char *axis, QLabel *&label, QSpinBox *&box, QRadioButton *&first,
                           const char *firstName, const char *firstText, QRadioButton *&second,
                           const char *secondName, const char *secondText) {
        const QByteArray a(axis);
        auto *row = makeLayout<QHBoxLayout>(("horizontalLayout_a" + a).constData());
        label = toolLabel(gb_align, ("lbl_a" + a).constData(),
                          QStringLiteral("<html><head/><body><p>%1<br/></p></body></html>")
                              .arg(QString::fromLatin1(axis)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        box = formSpinBox(gb_align, ("sb_a" + a).constData(), -9999, 9999, 10);
        auto *buttons = makeLayout<QVBoxLayout>(("verticalLayout_a" + a).constData());
        first = toolRadio(gb_align, firstName, firstText);
        second = toolRadio(gb_align, secondName, secondText);
        buttons->addWidget(first);
        buttons->addWidget(second);
        row->addWidget(label);
        row->addWidget(box);
        row->addLayout(buttons);
        return row;
    };
    QHBoxLayout *xRow = alignRow("x", lbl_ax, sb_ax, rb_align_xl, "rb_align_xl", "linksbündig",
                                 rb_align_xr, "rb_align_xr", "rechtsbündig");
    line = makeNamed<QFrame>(gb_align, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QHBoxLayout *yRow = alignRow("y", lbl_ay, sb_ay, rb_align_yo, "rb_align_yo", "oben bündig",
                                 rb_align_yu, "rb_align_yu", "unten bündig");
    alignLayout->addLayout(xRow);
    alignLayout->addWidget(line);
    alignLayout->addLayout(yRow);
    alignColumn->addWidget(rb_align);
    alignColumn->addWidget(gb_align);
    columns->addLayout(alignColumn);

    // Move column.
    auto *moveColumn = makeLayout<QVBoxLayout>("verticalLayout_move");
    rb_move = toolRadio(dialog, "rb_move", "Verschieben");
    gb_move = toolGroup(dialog, "gb_move");
    auto *moveForm = makeNamed<QFormLayout>(gb_move, "formLayout_move");
    label = toolLabel(gb_move, "label", QStringLiteral("<html><head/><body><p>&Delta; x<br/></p></body></html>"));
    sb_dx = formSpinBox(gb_move, "sb_dx", -9999, 9999, 10);
    label_2 = toolLabel(gb_move, "label_2", QStringLiteral("<html><head/><body><p>Δ y<br/></p></body></html>"));
    sb_dy = formSpinBox(gb_move, "sb_dy", -9999, 9999, 10);
    moveForm->addRow(label, sb_dx);
    moveForm->addRow(label_2, sb_dy);
    moveColumn->addWidget(rb_move);
    moveColumn->addWidget(gb_move);
    moveColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(moveColumn);

    // Rotate column.
    auto *rotateColumn = makeLayout<QVBoxLayout>("verticalLayout_rotate");
    rb_rotate = toolRadio(dialog, "rb_rotate", "Verdrehen");
    gb_rotate = toolGroup(dialog, "gb_rotate");
    auto *rotateLayout = makeNamed<QVBoxLayout>(gb_rotate, "verticalLayout_gb_rotate");
    label_5 = toolLabel(gb_rotate, "label_5", QStringLiteral("Drehpunkt"), false);
    auto *centreRow = makeLayout<QHBoxLayout>("horizontalLayout_centre");
    auto *centreForm = makeLayout<QFormLayout>("formLayout_centre");
    label_3 = toolLabel(gb_rotate, "label_3",
                        QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">x</span></p></body></html>"));
    sb_xm = formSpinBox(gb_rotate, "sb_xm", -9999, 9999, 10);
    label_4 = toolLabel(gb_rotate, "label_4", QStringLiteral("<html><head/><body><p>y</p></body></html>"));
    sb_ym = formSpinBox(gb_rotate, "sb_ym", -9999, 9999, 10);
    centreForm->addRow(label_3, sb_xm);
    centreForm->addRow(label_4, sb_ym);
    centreRow->addLayout(centreForm);
    centreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *angleForm = makeLayout<QFormLayout>("formLayout_angle");
    label_6 = toolLabel(gb_rotate, "label_6", QStringLiteral("<html><head/><body><p>Winkel [°]</p></body></html>"), false);
    sb_alfa = formSpinBox(gb_rotate, "sb_alfa", 0, 360, 10);
    angleForm->addRow(label_6, sb_alfa);
    setFieldUnit({sb_ax, sb_ay, sb_dx, sb_dy, sb_xm, sb_ym}, "mm");
    rotateLayout->addWidget(label_5);
    rotateLayout->addLayout(centreRow);
    rotateLayout->addLayout(angleForm);
    rotateColumn->addWidget(rb_rotate);
    rotateColumn->addWidget(gb_rotate);
    columns->addLayout(rotateColumn);

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help | QDialogButtonBox::Apply);
    buttonBox->setFont(formFont());
    outer->addWidget(buttonBox);

    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setExclusive(true);
    for (QRadioButton *b : {rb_align, rb_move, rb_rotate})
        buttonGroup->addButton(b);

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
