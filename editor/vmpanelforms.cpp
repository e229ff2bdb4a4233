// The forms of the fastener panels.
#include "editor/vmpanelforms.h"

#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// QCoreApplication::translate() looks up text under context and returns the text itself when no
// translation is installed, so the German literals double as lookup keys. The context passed in is
// the form's own name, so the same word can be translated differently in two forms. Qt reads the
// literals as UTF-8, which matters for words with umlauts.
QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// A subscripted label text: the base letter, then the index set as subscript in 12 pt.
QString subscripted(const char *base, const char *index)
{
    // The base comes first with size 0 and no subscript flag, the index second with 12 and the
    // flag set: {"d", "Kopf"} gives d with a lowered Kopf. Neither part goes through tr(), so
    // these symbols take no context.
    return formRichText({{base, 0, false, false}, {index, 12, false, true}});
}

// Each call makes a new item because a layout item can sit in only one layout, which then owns and
// deletes it. The Expanding policy lets it take up spare width.
QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The head diameter d_k of a nail or screw may be 0: a catalogue that gives none (the shipped
// nails) takes no head pull-through, on the safe side, and the panel keeps that 0.
const double kHeadMinimum = 0.0;

// A length field of the panels (mm): one decimal (or decimals), showing its minimum.
ORVOSpinBox *field(QWidget *parent, const char *name, double step, int decimals = 1,
                   double minimum = 1.0, double maximum = 999.0)
{
    // The minimum is passed twice, as the lower limit and again as the value shown at the start.
    // With the defaults a field runs from 1.0 to 999.0 and opens at 1.0.
    ORVOSpinBox *box = formDecimalBox(parent, name, decimals, minimum, maximum, step, minimum);
    setFieldUnit({box}, "mm");
    return box;
}

// The text sits against the field to its right. In Qt AlignTrailing is the same flag as
// AlignRight, and the side is mirrored in right-to-left layouts.
QLabel *rightLabel(QWidget *parent, const char *name)
{
    QLabel *l = formLabel(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return l;
}

// An unticked box disables its child widgets, so with on = false the fields inside cannot be
// edited until the user ticks the title. Fields created after this call follow the box's state as
// they are added.
QGroupBox *checkableBox(QWidget *parent, const char *name, bool on)
{
    QGroupBox *box = formFlatGroup(parent, name);
    box->setCheckable(true);
    // Must follow setCheckable(), which ticks the box by itself; the other way round, on = false
    // would be lost.
    box->setChecked(on);
    return box;
}

// B is a check box or radio button here. The button has no caption until the form's
// retranslateUi() sets one. The parent matters for radio buttons: those sharing a parent exclude
// each other unless a button group says otherwise.
template <class B> B *formButton(QWidget *parent, const char *name)
{
    B *b = makeFormWidget<B>(parent, name);
    b->setFont(formFont());
    return b;
}

// The washer row: the label d_U, its field (step) and "automatisch" at the columns from col.
void washerRow(QWidget *box, QGridLayout *grid, int row, QLabel *&label, const char *labelName,
               ORVOSpinBox *&diameter, const char *diameterName, QCheckBox *&automatic,
               const char *autoName, double step, int autoSpan = 1)
{
    // The widgets are returned through the reference parameters, which are members of the form
    // class, so this has to run before retranslateUi() writes their captions. They take columns 0,
    // 1 and 2, and autoSpan = 2 stretches the check box over column 3 as well.
    label = rightLabel(box, labelName);
    grid->addWidget(label, row, 0);
    diameter = field(box, diameterName, step);
    grid->addWidget(diameter, row, 1);
    automatic = formButton<QCheckBox>(box, autoName);
    grid->addWidget(automatic, row, 2, 1, autoSpan);
}

// Common start of the input forms. It runs before any child is created; children without a font of
// their own inherit the one set here.
void beginForm(QWidget *form, const char *name, int width, int height)
{
    // A name the caller has already given the widget is kept; only an unnamed widget gets the
    // default.
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(name));
    form->resize(width, height);
    form->setFont(formFont());
}

// Shared by several forms, but each looks it up under its own context, so a translation is needed
// once per form.
const char *const freeTitle = "Benutzerdefiniert, alle Angaben in [mm]";

// The form's vertical layout (no margins) holding the free-input box "Benutzerdefiniert, ..."
// (checkable, off) with its horizontal layout and, for the label and field pairs, a grid.
void beginFreeBox(QWidget *form, QVBoxLayout *&vertical, QGroupBox *&box, QHBoxLayout *&row,
                  QGridLayout *&grid)
{
    // The box is placed in the vertical layout at once, so whatever the caller adds later comes
    // below it. The grid is different: it has no parent yet, and the caller must put it into row
    // with addLayout(), between whatever spacers it wants.
    vertical = makeNamed<QVBoxLayout>(form, "verticalLayout");
    vertical->setContentsMargins(0, 0, 0, 0);
    box = checkableBox(form, "gb_frei", false);
    row = makeNamed<QHBoxLayout>(box, "horizontalLayout");
    grid = makeLayout<QGridLayout>("gridLayout");
    vertical->addWidget(box);
}

// A right-aligned label and its field in the grid at (row, col) and (row, col + 1).
void gridField(QWidget *box, QGridLayout *grid, int row, int col, QLabel *&label,
               const char *labelName, ORVOSpinBox *&value, const char *valueName, double step,
               int decimals = 1, double minimum = 1.0)
{
    // Label and field are children of box, not of the grid, so they can be placed while the grid
    // is still without a parent. A pair takes two columns: col = 2 in row 1 puts the label at (1,
    // 2) and the field at (1, 3), leaving columns 0 and 1 to the first pair.
    label = rightLabel(box, labelName);
    value = field(box, valueName, step, decimals, minimum);
    grid->addWidget(label, row, col);
    grid->addWidget(value, row, col + 1);
}

} // namespace

// --- nail ----------------------------------------------------------------------------------

void Ui_vm_benutzer_nagel::setupUi(QWidget *form)
{
    // This form has a single row of three pairs, so it builds its box directly and uses no grid.
    // The other free-input forms with two columns of pairs go through beginFreeBox().
    beginForm(form, "vm_benutzer_nagel", 360, 60);
    verticalLayout = makeNamed<QVBoxLayout>(form, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gb_frei = checkableBox(form, "gb_frei", false);
    horizontalLayout = makeNamed<QHBoxLayout>(gb_frei, "horizontalLayout");
    label_37 = rightLabel(gb_frei, "label_37");
    // The shank diameter stops at 99.0 instead of the usual 999.0. The head diameter below may go
    // down to 0, while the length moves in steps of 10.
    sb_frei_nagel_d = field(gb_frei, "sb_frei_nagel_d", 1.0, 1, 1.0, 99.0);
    lbl_br_dk_2 = rightLabel(gb_frei, "lbl_br_dk_2");
    sb_frei_nagel_dk = field(gb_frei, "sb_frei_nagel_dk", 1.0, 1, kHeadMinimum);
    label_42 = rightLabel(gb_frei, "label_42");
    sb_frei_nagel_l = field(gb_frei, "sb_frei_nagel_l", 10.0);
    // The expanding spacers between the pairs compete for the width; the minimum of 80 pixels
    // keeps all three fields readable in a narrow panel.
    for (ORVOSpinBox *b : {sb_frei_nagel_d, sb_frei_nagel_dk, sb_frei_nagel_l})
        b->setMinimumWidth(80);
    horizontalLayout->addWidget(label_37);
    horizontalLayout->addWidget(sb_frei_nagel_d);
    horizontalLayout->addItem(hSpacer());
    horizontalLayout->addWidget(lbl_br_dk_2);
    horizontalLayout->addWidget(sb_frei_nagel_dk);
    horizontalLayout->addItem(hSpacer());
    horizontalLayout->addWidget(label_42);
    horizontalLayout->addWidget(sb_frei_nagel_l);
    verticalLayout->addWidget(gb_frei);
    // Every widget must exist by now, since retranslateUi() writes through the member pointers
    // without checking them. The same order holds in all the setupUi() methods here.
    retranslateUi(form);
    // Qt connects slots of form named on_<object name>_<signal> to its children by name. It
    // therefore comes last, when all children exist, and renaming an object string silently cuts
    // such a slot off.
    QMetaObject::connectSlotsByName(form);
}

// Sets the texts only and creates nothing, so it can be called again after a language change, but
// not before setupUi().
void Ui_vm_benutzer_nagel::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_nagel";
    form->setWindowTitle(tr(c, "Form"));
    gb_frei->setTitle(tr(c, freeTitle));
    label_37->setText(tr(c, "d"));
    lbl_br_dk_2->setText(subscripted("d", "Kopf"));
    label_42->setText(tr(c, "l"));
}

// --- special nail --------------------------------------------------------------------------

void Ui_vm_benutzer_sondernagel::setupUi(QWidget *form)
{
    // Two boxes stand one above the other: the free input, which starts unticked, and the class
    // choice gb_TFKL, which has no tick of its own here and so does not depend on the first box.
    beginForm(form, "vm_benutzer_sondernagel", 360, 190);
    beginFreeBox(form, verticalLayout, gb_frei, horizontalLayout, gridLayout);
    gridField(gb_frei, gridLayout, 0, 0, label_36, "label_36", sb_d, "sb_d", 1.0);
    gridField(gb_frei, gridLayout, 1, 0, label_41, "label_41", sb_l, "sb_l", 10.0);
    gridField(gb_frei, gridLayout, 0, 2, lbl_br_dk, "lbl_br_dk", sb_dk, "sb_dk", 1.0, 1, kHeadMinimum);
    gridField(gb_frei, gridLayout, 1, 2, label_43, "label_43", sb_lef, "sb_lef", 1.0);
    // A spacer on either side of the grid keeps the fields centred in the box.
    horizontalLayout->addItem(hSpacer());
    horizontalLayout->addLayout(gridLayout);
    horizontalLayout->addItem(hSpacer());

    gb_TFKL = formFlatGroup(form, "gb_TFKL");
    horizontalLayout_2 = makeNamed<QHBoxLayout>(gb_TFKL, "horizontalLayout_2");
    // The two frames do more than draw borders: radio buttons exclude each other within one
    // parent, so a choice among 1 to 3 in frame leaves the choice among A to F in frame_2 alone.
    frame = makeFormWidget<QFrame>(gb_TFKL, "frame");
    frame_2 = makeFormWidget<QFrame>(gb_TFKL, "frame_2");
    for (QFrame *f : {frame, frame_2}) {
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Plain);
    }
    verticalLayout_2 = makeNamed<QVBoxLayout>(frame, "verticalLayout_2");
    rb_TFKL1 = formButton<QRadioButton>(frame, "rb_TFKL1");
    rb_TFKL2 = formButton<QRadioButton>(frame, "rb_TFKL2");
    rb_TFKL3 = formButton<QRadioButton>(frame, "rb_TFKL3");
    for (QRadioButton *b : {rb_TFKL1, rb_TFKL2, rb_TFKL3})
        verticalLayout_2->addWidget(b);
    gridLayout_2 = makeNamed<QGridLayout>(frame_2, "gridLayout_2");
    // The group belongs to the form and is deleted with it, but it does not own its buttons; those
    // belong to frame_2.
    buttonGroup = new QButtonGroup(form);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // The buttons are created row by row, A, D, B, E, C, F, which is also Qt's default tab order.
    // Creating them in another order would make the focus jump around the grid.
    rb_TFKLA = formButton<QRadioButton>(frame_2, "rb_TFKLA");
    rb_TFKLD = formButton<QRadioButton>(frame_2, "rb_TFKLD");
    rb_TFKLB = formButton<QRadioButton>(frame_2, "rb_TFKLB");
    rb_TFKLE = formButton<QRadioButton>(frame_2, "rb_TFKLE");
    rb_TFKLC = formButton<QRadioButton>(frame_2, "rb_TFKLC");
    rb_TFKLF = formButton<QRadioButton>(frame_2, "rb_TFKLF");
    // Rows of the array are rows on screen: A, B, C run down the left column and D, E, F down the
    // right.
    QRadioButton *const grid[3][2] = {{rb_TFKLA, rb_TFKLD}, {rb_TFKLB, rb_TFKLE},
                                      {rb_TFKLC, rb_TFKLF}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            // No id is given, so Qt hands out negative ones from -2 downwards in the order of
            // adding: A is -2, D -3, B -4, E -5, C -6 and F -7. Code that goes by ids depends on
            // this loop order.
            buttonGroup->addButton(grid[r][c]);
            gridLayout_2->addWidget(grid[r][c], r, c);
        }
    horizontalLayout_2->addWidget(frame);
    horizontalLayout_2->addWidget(frame_2);
    horizontalLayout_2->addItem(hSpacer());
    verticalLayout->addWidget(gb_TFKL);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_benutzer_sondernagel::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_sondernagel";
    form->setWindowTitle(tr(c, "Form"));
    gb_frei->setTitle(tr(c, freeTitle));
    label_36->setText(tr(c, "d"));
    label_41->setText(tr(c, "l"));
    lbl_br_dk->setText(subscripted("d", "Kopf"));
    label_43->setText(subscripted("l", "ef"));
    gb_TFKL->setTitle(tr(c, "Tragfähigkeitsklasse gemäß Tab NA.16"));
    // The two arrays run in parallel, so index 4 gives "D" to rb_TFKLD. A change to one needs the
    // same change in the other, and in the loop's limit of 9.
    const char *const texts[9] = {"1", "2", "3", "A", "D", "B", "E", "C", "F"};
    QRadioButton *const buttons[9] = {rb_TFKL1, rb_TFKL2, rb_TFKL3, rb_TFKLA, rb_TFKLD,
                                      rb_TFKLB, rb_TFKLE, rb_TFKLC, rb_TFKLF};
    for (int i = 0; i < 9; ++i)
        buttons[i]->setText(tr(c, texts[i]));
}

// --- staple ----------------------------------------------------------------------------------

void Ui_vm_benutzer_klammer::setupUi(QWidget *form)
{
    beginForm(form, "vm_benutzer_klammer", 360, 110);
    beginFreeBox(form, verticalLayout, gb_frei, horizontalLayout, gridLayout);
    // The wire diameter has two decimals where the other lengths have one, so a value such as 1.53
    // can be entered. Its minimum stays at 1.0.
    gridField(gb_frei, gridLayout, 0, 0, label_36, "label_36", sb_d, "sb_d", 1.0, 2);
    gridField(gb_frei, gridLayout, 1, 0, label_41, "label_41", sb_l, "sb_l", 10.0);
    gridField(gb_frei, gridLayout, 0, 2, lbl_br_dk, "lbl_br_dk", sb_br, "sb_br", 1.0);
    gridField(gb_frei, gridLayout, 1, 2, label_43, "label_43", sb_lef, "sb_lef", 1.0);
    horizontalLayout->addLayout(gridLayout);
    // With a spacer on the right only, the fields stay at the left edge, in contrast to the
    // special nail form.
    horizontalLayout->addItem(hSpacer());
    // Outside the box: the grain angle stays editable whatever the box's state.
    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    label = formLabel(form, "label");
    // The angle is limited to 0 to 90 and opens at 0. Because field() marks every box as mm, the
    // unit has to be set again afterwards.
    sb_winkel_faser = field(form, "sb_winkel_faser", 5.0, 1, 0.0, 90.0);
    setFieldUnit({sb_winkel_faser}, "°");
    label_2 = formLabel(form, "label_2");
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(sb_winkel_faser);
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addItem(hSpacer());
    // Hands the parentless row to the form's layout, below the free-input box; its widgets are
    // already children of form.
    verticalLayout->addLayout(horizontalLayout_2);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_benutzer_klammer::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_klammer";
    form->setWindowTitle(tr(c, "Form"));
    gb_frei->setTitle(tr(c, freeTitle));
    label_36->setText(tr(c, "d"));
    label_41->setText(tr(c, "l"));
    // The member name is shared with the special nail form, where it labels the head diameter;
    // here it stands for the width of the staple's back beside sb_br.
    lbl_br_dk->setText(subscripted("b", "Rücken"));
    label_43->setText(subscripted("l", "ef"));
    label->setText(tr(c, "Winkel Klammerrücken-Faser"));
    label_2->setText(tr(c, "°"));
}

// --- wood screw ----------------------------------------------------------------------------

void Ui_vm_benutzer_schraube::setupUi(QWidget *form)
{
    beginForm(form, "vm_benutzer_schraube", 360, 150);
    beginFreeBox(form, verticalLayout, gb_frei, horizontalLayout, gridLayout);
    gridField(gb_frei, gridLayout, 0, 0, label_32, "label_32", sb_frei_schraube_d,
              "sb_frei_schraube_d", 1.0);
    gridField(gb_frei, gridLayout, 1, 0, label_34, "label_34", sb_frei_schraube_l,
              "sb_frei_schraube_l", 10.0);
    gridField(gb_frei, gridLayout, 2, 0, label_38, "label_38", sb_frei_schraube_lef,
              "sb_frei_schraube_lef", 1.0);
    gridField(gb_frei, gridLayout, 0, 2, label_33, "label_33", sb_frei_schraube_dk,
              "sb_frei_schraube_dk", 1.0, 1, kHeadMinimum);
    gridField(gb_frei, gridLayout, 1, 2, label_35, "label_35", sb_frei_schraube_d1,
              "sb_frei_schraube_d1", 1.0);
    // The third row has a pair on the left only. This item with Minimum policies fills the cell
    // beside it.
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 2, 2);
    horizontalLayout->addLayout(gridLayout);
    horizontalLayout->addItem(hSpacer());

    // Starts ticked, unlike the free-input box above, so the washer diameter can be edited at
    // once. The two boxes are siblings and are switched independently.
    gb_unterlegscheibe = checkableBox(form, "gb_unterlegscheibe", true);
    gridLayout_2 = makeNamed<QGridLayout>(gb_unterlegscheibe, "gridLayout_2");
    washerRow(gb_unterlegscheibe, gridLayout_2, 0, label_40, "label_40", sb_frei_schraube_du,
              "sb_frei_schraube_du", cb_frei_schraube_du_auto, "cb_frei_schraube_du_auto", 1.0);
    gridLayout_2->addItem(hSpacer(), 0, 3);
    verticalLayout->addWidget(gb_unterlegscheibe);
    retranslateUi(form);
    // Ticking "automatisch" greys out the diameter and unticking frees it again. The signal fires
    // only on a change, so a state set before this connection would not reach the field. The names
    // in SIGNAL and SLOT are checked at run time, not by the compiler.
    QObject::connect(cb_frei_schraube_du_auto, SIGNAL(toggled(bool)), sb_frei_schraube_du,
                     SLOT(setDisabled(bool)));
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_benutzer_schraube::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_schraube";
    form->setWindowTitle(tr(c, "Form"));
    gb_frei->setTitle(tr(c, freeTitle));
    label_32->setText(tr(c, "d"));
    label_34->setText(tr(c, "l"));
    label_38->setText(subscripted("l", "ef"));
    label_33->setText(subscripted("d", "Kopf"));
    label_35->setText(subscripted("d", "1"));
    gb_unterlegscheibe->setTitle(tr(c, "Unterlegscheibe"));
    label_40->setText(subscripted("d", "U"));
    cb_frei_schraube_du_auto->setText(tr(c, "automatisch"));
}

// --- user-defined ASSY and SPAX screws ---------------------------------------------------------

void UserScrewFormWidgets::setupScrewColumns(QWidget *form)
{
    verticalLayout = makeNamed<QVBoxLayout>(form, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gb_assy_benutzer = formFlatGroup(form, "gb_assy_benutzer");
    verticalLayout_2 = makeNamed<QVBoxLayout>(gb_assy_benutzer, "verticalLayout_2");
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    QWidget *box = gb_assy_benutzer;
    formLeft = makeLayout<QGridLayout>("formLayout");
    label_14 = formLabel(box, "label_14");
    le_ben_name = makeFormWidget<QLineEdit>(box, "le_ben_name");
    le_ben_name->setFont(formFont());
    label_15 = formLabel(box, "label_15");
    cob_ben_kopf = makeFormWidget<QComboBox>(box, "cob_ben_kopf");
    label_16 = formLabel(box, "label_16");
    cob_ben_gewinde = makeFormWidget<QComboBox>(box, "cob_ben_gewinde");
    label_17 = formLabel(box, "label_17");
    cob_ben_spitze = makeFormWidget<QComboBox>(box, "cob_ben_spitze");
    // Labels and fields are matched by index, one row each. The fields are held as QWidget because
    // a line edit and combo boxes are mixed; the combo boxes get no entries here.
    QLabel *const leftLabels[4] = {label_14, label_15, label_16, label_17};
    QWidget *const leftFields[4] = {le_ben_name, cob_ben_kopf, cob_ben_gewinde, cob_ben_spitze};
    for (int r = 0; r < 4; ++r) {
        leftFields[r]->setFont(formFont());
        formLeft->addWidget(leftLabels[r], r, 0);
        formLeft->addWidget(leftFields[r], r, 1);
    }
    formRight = makeLayout<QGridLayout>("formLayout_2");
    gridField(box, formRight, 0, 0, label_18, "label_18", sb_ben_d, "sb_ben_d", 1.0);
    gridField(box, formRight, 1, 0, label_20, "label_20", sb_ben_l, "sb_ben_l", 10.0);
    gridField(box, formRight, 2, 0, label_19, "label_19", sb_ben_dk, "sb_ben_dk", 1.0);
    gridField(box, formRight, 3, 0, label_21, "label_21", sb_ben_d1, "sb_ben_d1", 1.0);
    horizontalLayout->addLayout(formLeft);
    horizontalLayout->addLayout(formRight);
    verticalLayout_2->addLayout(horizontalLayout);

    // A plain QWidget, not a group box, serves only as a parent for the thread grid. With its
    // margins set to 0 it adds no indentation.
    gb_gewinde = makeFormWidget<QWidget>(box, "gb_gewinde");
    gridLayout_gewinde = makeNamed<QGridLayout>(gb_gewinde, "gridLayout_3");
    gridLayout_gewinde->setContentsMargins(0, 0, 0, 0);
    label = formLabel(gb_gewinde, "label");
    lbl_kopf = formLabel(gb_gewinde, "lbl_kopf");
    lbl_kopf->setAlignment(Qt::AlignCenter);
    lbl_lefk = rightLabel(gb_gewinde, "lbl_lefk");
    sb_ben_lef_k = field(gb_gewinde, "sb_ben_lef_k", 1.0);
    lbl_lefs = rightLabel(gb_gewinde, "lbl_lefs");
    sb_ben_lef_s = field(gb_gewinde, "sb_ben_lef_s", 1.0);
}

// Also writes to rb_mat_c_stahl, rb_mat_e_stahl, gb_unterleg, label_26 and cb_ben_du_auto, which
// setupScrewColumns() does not create. Each form must have made them before it calls this. The
// context c comes from the caller, so both forms keep their own translations.
void UserScrewFormWidgets::retranslateScrewColumns(const char *c)
{
    label_14->setText(tr(c, "Name"));
    // Fills the input field itself, not a label, so a stored screw name has to be set after this
    // call or it is replaced.
    le_ben_name->setText(tr(c, "Name"));
    label_15->setText(tr(c, "Kopf"));
    label_16->setText(tr(c, "Gewinde"));
    label_17->setText(tr(c, "Spitze"));
    label_18->setText(tr(c, "d"));
    sb_ben_d->setToolTip(tr(c, "Aussendurchmesser"));
    label_20->setText(tr(c, "l"));
    label_19->setText(subscripted("d", "Kopf"));
    label_21->setText(subscripted("d", "1"));
    sb_ben_d1->setToolTip(tr(c, "Kerndurchmesser"));
    label->setText(tr(c, "Gewindelängen"));
    lbl_kopf->setText(tr(c, "Kopf"));
    lbl_lefk->setText(subscripted("l", "ef,K"));
    lbl_lefs->setText(subscripted("l", "ef,S"));
    rb_mat_c_stahl->setText(tr(c, "Kohlenstoffstahl"));
    rb_mat_e_stahl->setText(tr(c, "rostfreier Stahl"));
    gb_unterleg->setTitle(tr(c, "Unterlegscheibe"));
    label_26->setText(subscripted("d", "U"));
    cb_ben_du_auto->setText(tr(c, "automatisch"));
}

void Ui_vm_benutzer_assy::setupUi(QWidget *form)
{
    beginForm(form, "vm_benutzer_assy", 420, 260);
    setupScrewColumns(form);
    QWidget *box = gb_assy_benutzer;
    // "Gewindelängen" centred over the columns "Kopf" and "Spitze".
    label->setAlignment(Qt::AlignCenter);
    // Despite its name this label is the heading "Spitze", the counterpart of lbl_kopf; the
    // symbols are in lbl_lefk and lbl_lefs.
    lbl_lefk_2 = formLabel(gb_gewinde, "lbl_lefk_2");
    lbl_lefk_2->setAlignment(Qt::AlignCenter);
    // Four columns: the title spans all of them in row 0, each heading spans two in row 1, and row
    // 2 holds the pairs, l_ef,K at columns 0 and 1 and l_ef,S at 2 and 3.
    gridLayout_gewinde->addWidget(label, 0, 0, 1, 4);
    gridLayout_gewinde->addWidget(lbl_kopf, 1, 0, 1, 2);
    gridLayout_gewinde->addWidget(lbl_lefk_2, 1, 2, 1, 2);
    gridLayout_gewinde->addWidget(lbl_lefk, 2, 0);
    gridLayout_gewinde->addWidget(sb_ben_lef_k, 2, 1);
    gridLayout_gewinde->addWidget(lbl_lefs, 2, 2);
    gridLayout_gewinde->addWidget(sb_ben_lef_s, 2, 3);
    auto *row = makeLayout<QHBoxLayout>("horizontalLayout_2");
    row->addWidget(gb_gewinde);
    row->addItem(hSpacer());
    auto *materials = makeLayout<QVBoxLayout>("verticalLayout_3");
    cb_AssyPlus = formButton<QCheckBox>(box, "cb_AssyPlus");
    // Both steel buttons are children of box and exclude each other there. The washer's "gedreht"
    // and "gepresst" have gb_unterleg as parent and form a second, independent pair.
    rb_mat_c_stahl = formButton<QRadioButton>(box, "rb_mat_c_stahl");
    rb_mat_e_stahl = formButton<QRadioButton>(box, "rb_mat_e_stahl");
    materials->addWidget(cb_AssyPlus);
    materials->addWidget(rb_mat_c_stahl);
    materials->addWidget(rb_mat_e_stahl);
    row->addLayout(materials);
    verticalLayout_2->addLayout(row);

    gb_unterleg = checkableBox(box, "gb_unterleg", true);
    // Makes this box draw its full frame, whatever formFlatGroup() has set, to go with the grey
    // background below.
    gb_unterleg->setFlat(false);
    gb_unterleg->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: rgb(225, 225, 225); }"));
    gridLayout_unterleg = makeNamed<QGridLayout>(gb_unterleg, "gridLayout_4");
    washerRow(gb_unterleg, gridLayout_unterleg, 0, label_26, "label_26", sb_ben_du, "sb_ben_du",
              cb_ben_du_auto, "cb_ben_du_auto", 1.0);
    gridLayout_unterleg->addItem(hSpacer(), 0, 3);
    rb_u_gedreht = formButton<QRadioButton>(gb_unterleg, "rb_u_gedreht");
    rb_u_gepresst = formButton<QRadioButton>(gb_unterleg, "rb_u_gepresst");
    gridLayout_unterleg->addWidget(rb_u_gedreht, 0, 4);
    gridLayout_unterleg->addWidget(rb_u_gepresst, 0, 5);
    verticalLayout_2->addWidget(gb_unterleg);
    // Takes up spare height, so the boxes stay at the top when the panel is taller than its
    // content.
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum,
                                              QSizePolicy::Expanding));
    verticalLayout->addWidget(gb_assy_benutzer);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_benutzer_assy::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_assy";
    form->setWindowTitle(tr(c, "Form"));
    gb_assy_benutzer->setTitle(tr(c, freeTitle));
    // Needs the widgets made in this form's setupUi(); the lines after it cover only what SPAX
    // does not have or names differently.
    retranslateScrewColumns(c);
    lbl_lefk_2->setText(tr(c, "Spitze"));
    cb_AssyPlus->setText(tr(c, "Assy Plus"));
    rb_u_gedreht->setText(tr(c, "gedreht"));
    rb_u_gepresst->setText(tr(c, "gepresst"));
}

void Ui_vm_benutzer_spax::setupUi(QWidget *form)
{
    beginForm(form, "vm_benutzer_spax", 420, 240);
    setupScrewColumns(form);
    formLeft->setVerticalSpacing(7);
    lbl_spitze = formLabel(gb_gewinde, "lbl_spitze");
    lbl_spitze->setAlignment(Qt::AlignCenter);
    // From left to right: "Gewindelängen", the columns "Kopf" and "Spitze", the steel column.
    rb_mat_e_stahl = formButton<QRadioButton>(gb_gewinde, "rb_mat_e_stahl");
    rb_mat_c_stahl = formButton<QRadioButton>(gb_gewinde, "rb_mat_c_stahl");
    // Here the title stands to the left over both rows instead of on top. Column 0 holds it,
    // columns 1 and 2 the head pair, 3 and 4 the tip pair, and column 5 the steel buttons, so two
    // rows are enough where ASSY needs three.
    gridLayout_gewinde->addWidget(label, 0, 0, 2, 1);
    gridLayout_gewinde->addWidget(lbl_kopf, 0, 1, 1, 2);
    gridLayout_gewinde->addWidget(lbl_lefk, 1, 1);
    gridLayout_gewinde->addWidget(sb_ben_lef_k, 1, 2);
    gridLayout_gewinde->addWidget(lbl_spitze, 0, 3, 1, 2);
    gridLayout_gewinde->addWidget(lbl_lefs, 1, 3);
    gridLayout_gewinde->addWidget(sb_ben_lef_s, 1, 4);
    gridLayout_gewinde->addWidget(rb_mat_e_stahl, 0, 5);
    gridLayout_gewinde->addWidget(rb_mat_c_stahl, 1, 5);
    verticalLayout_2->addWidget(gb_gewinde);

    gb_unterleg = checkableBox(gb_assy_benutzer, "gb_unterleg", true);
    gridLayout_unterleg = makeNamed<QGridLayout>(gb_unterleg, "gridLayout_4");
    washerRow(gb_unterleg, gridLayout_unterleg, 0, label_26, "label_26", sb_ben_du, "sb_ben_du",
              cb_ben_du_auto, "cb_ben_du_auto", 1.0);
    gridLayout_unterleg->addItem(hSpacer(), 0, 3);
    verticalLayout_2->addWidget(gb_unterleg);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum,
                                              QSizePolicy::Expanding));
    verticalLayout->addWidget(gb_assy_benutzer);
    retranslateUi(form);
    // Couples the washer field to "automatisch": a ticked box disables sb_ben_du. It acts on later
    // changes of the box, not on its state at this moment.
    QObject::connect(cb_ben_du_auto, SIGNAL(toggled(bool)), sb_ben_du, SLOT(setDisabled(bool)));
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_benutzer_spax::retranslateUi(QWidget *form)
{
    const char *c = "vm_benutzer_spax";
    form->setWindowTitle(tr(c, "Form"));
    gb_assy_benutzer->setTitle(tr(c, "Benutzerdefiniert, alle Angaben in [mm],[°]"));
    retranslateScrewColumns(c);
    lbl_spitze->setText(tr(c, "Spitze"));
}

// --- SPAX/ASSY options and bolt washer -----------------------------------------------------------

void Ui_vm_spax_assy::setupUi(QWidget *form)
{
    beginForm(form, "vm_spax_assy", 245, 158);
    // The outer layout is horizontal, with the controls in a nested vertical layout and a spacer
    // to their right that keeps them at the left edge.
    horizontalLayout_2 = makeNamed<QHBoxLayout>(form, "horizontalLayout_2");
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout = makeLayout<QVBoxLayout>("verticalLayout");
    // The steel buttons are children of form, while the washer buttons further down belong to the
    // group box, so each pair keeps its own selection.
    rb_Kohlenstoffstahl = formButton<QRadioButton>(form, "rb_Kohlenstoffstahl");
    rb_rostfrei = formButton<QRadioButton>(form, "rb_rostfrei");
    verticalLayout->addWidget(rb_Kohlenstoffstahl);
    verticalLayout->addWidget(rb_rostfrei);
    gb_unterlegscheibe = checkableBox(form, "gb_unterlegscheibe", true);
    gridLayout = makeNamed<QGridLayout>(gb_unterlegscheibe, "gridLayout");
    // The diameter moves in steps of 10, and the check box spans columns 2 and 3. That matches the
    // row below, where "gepresst" covers columns 0 to 2 and "gedreht" column 3.
    washerRow(gb_unterlegscheibe, gridLayout, 0, label_40, "label_40", sb_frei_du, "sb_frei_du",
              cb_frei_du_auto, "cb_frei_du_auto", 10.0, 2);
    rb_u_gepresst = formButton<QRadioButton>(gb_unterlegscheibe, "rb_u_gepresst");
    rb_u_gedreht = formButton<QRadioButton>(gb_unterlegscheibe, "rb_u_gedreht");
    gridLayout->addWidget(rb_u_gepresst, 1, 0, 1, 3);
    gridLayout->addWidget(rb_u_gedreht, 1, 3);
    verticalLayout->addWidget(gb_unterlegscheibe);
    horizontalLayout_2->addLayout(verticalLayout);
    horizontalLayout_2->addItem(hSpacer());
    retranslateUi(form);
    QObject::connect(cb_frei_du_auto, SIGNAL(toggled(bool)), sb_frei_du, SLOT(setDisabled(bool)));
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_spax_assy::retranslateUi(QWidget *form)
{
    const char *c = "vm_spax_assy";
    form->setWindowTitle(tr(c, "Form"));
    rb_Kohlenstoffstahl->setText(tr(c, "Kohlenstoffstahl"));
    rb_rostfrei->setText(tr(c, "rostfreier Stahl"));
    gb_unterlegscheibe->setTitle(tr(c, "Unterlegscheibe"));
    label_40->setText(subscripted("d", "U"));
    cb_frei_du_auto->setText(tr(c, "automatisch"));
    rb_u_gepresst->setText(tr(c, "gepresst"));
    rb_u_gedreht->setText(tr(c, "gedreht"));
}

void Ui_vm_unterleg::setupUi(QWidget *form)
{
    beginForm(form, "vm_unterleg", 245, 68);
    verticalLayout = makeNamed<QVBoxLayout>(form, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // This box is not made checkable, so the panel offers no way to switch the washer off, only
    // the choice between a typed diameter and "automatisch".
    gb_unterlegscheibe = formFlatGroup(form, "gb_unterlegscheibe");
    gridLayout_6 = makeNamed<QGridLayout>(gb_unterlegscheibe, "gridLayout_6");
    gridLayout_6->setVerticalSpacing(2);
    washerRow(gb_unterlegscheibe, gridLayout_6, 0, label_40, "label_40", sb_du, "sb_du",
              cb_du_auto, "cb_du_auto", 10.0);
    gridLayout_6->addItem(hSpacer(), 0, 3);
    verticalLayout->addWidget(gb_unterlegscheibe);
    retranslateUi(form);
    QObject::connect(cb_du_auto, SIGNAL(toggled(bool)), sb_du, SLOT(setDisabled(bool)));
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_unterleg::retranslateUi(QWidget *form)
{
    const char *c = "vm_unterleg";
    form->setWindowTitle(tr(c, "Form"));
    gb_unterlegscheibe->setTitle(tr(c, "Unterlegscheibe"));
    label_40->setText(subscripted("d", "U"));
    cb_du_auto->setText(tr(c, "automatisch"));
}

// --- result rows -----------------------------------------------------------------------------

void Ui_vm_nachweise::setupUi(QWidget *form)
{
    // Does its own start instead of calling beginForm(), so no form font is set and the labels
    // take the inherited one.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("vm_nachweise"));
    form->resize(230, 140);
    verticalLayout = makeNamed<QVBoxLayout>(form, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gb_ergebnisse = makeFormWidget<QGroupBox>(form, "gb_ergebnisse");
    // The selector names QGroupBox, so the green gradient and border apply to the box and not to
    // the labels and bars inside. The top margin of 1ex leaves room above the border.
    gb_ergebnisse->setStyleSheet(QStringLiteral(
        "QGroupBox {\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
        "                                      stop: 0 #DEFFDE, stop: 1 #BFFFBF);\n"
        "    border: 1px solid green;\n"
        "    border-radius: 5px;\n"
        "    margin-top: 1ex;\n"
        "}"));
    gridLayout = makeNamed<QGridLayout>(gb_ergebnisse, "gridLayout");
    gridLayout->setHorizontalSpacing(4);
    int left = 0, right = 0, top = 0, bottom = 0;
    // Reads the margins in force in order to keep left and right and replace only top and bottom
    // with 3. Both calls take the order left, top, right, bottom, which differs from the order of
    // the declaration above.
    gridLayout->getContentsMargins(&left, &top, &right, &bottom);
    gridLayout->setContentsMargins(left, 3, right, 3);
    for (int n = 0; n < 5; ++n) {
        // The digit before n is the label column, not a tens digit: row 3 gets lbl_ergebnis_13,
        // pgbar_ergebnis_3 and lbl_ergebnis_23. The byte arrays are kept as locals so that
        // constData() stays valid during the calls below.
        const QByteArray first = "lbl_ergebnis_1" + QByteArray::number(n);
        const QByteArray bar = "pgbar_ergebnis_" + QByteArray::number(n);
        const QByteArray second = "lbl_ergebnis_2" + QByteArray::number(n);
        lbl_ergebnis_1[n] = makeFormWidget<QLabel>(gb_ergebnisse, first.constData());
        pgbar_ergebnis[n] = makeFormWidget<QProgressBar>(gb_ergebnisse, bar.constData());
        // The range goes past 100, so a value of 100 fills five sixths of the bar and 110 can
        // still be shown. QProgressBar ignores values outside its range: 130 would leave the bar
        // as it was, so callers must cap at 120. The initial 24 fills one fifth.
        pgbar_ergebnis[n]->setRange(0, 120);
        pgbar_ergebnis[n]->setValue(24);
        pgbar_ergebnis[n]->setTextVisible(false);
        lbl_ergebnis_2[n] = makeFormWidget<QLabel>(gb_ergebnisse, second.constData());
        gridLayout->addWidget(lbl_ergebnis_1[n], n, 0);
        gridLayout->addWidget(pgbar_ergebnis[n], n, 1);
        gridLayout->addWidget(lbl_ergebnis_2[n], n, 2);
    }
    verticalLayout->addWidget(gb_ergebnisse);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_vm_nachweise::retranslateUi(QWidget *form)
{
    const char *c = "vm_nachweise";
    form->setWindowTitle(tr(c, "Form"));
    // The box carries no title.
    gb_ergebnisse->setTitle(QString());
    for (int n = 0; n < 5; ++n) {
        // Every call resets the labels of all five rows to the same text, so results have to be
        // written after it. The bars keep their values.
        lbl_ergebnis_1[n]->setText(tr(c, "TextLabel"));
        lbl_ergebnis_2[n]->setText(tr(c, "TextLabel"));
    }
}
