// The forms of the beam check settings dialogs.
#include "editor/beamdinforms.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Plain-text tip for the two labels beside the fire duration. It also serves as the translation
// key in retranslateUi(), so changing a character here loses an existing translation and the
// German text shows.
const char *const plainFireTip =
    "Die Eingabe der Brandschutzdauer erfolgt bei den \n"
    "DIN-Einstellungen zur Brettsperrholzplatte/-scheibe\n"
    "und gilt für alle Stäbe";

// Returns a new item on each call because the layout that receives it through addItem() takes
// ownership; one spacer must not be added to two places.
QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Group box with a check mark in its title. Qt disables the children while it is unchecked, so one
// click switches off a whole section, nested groups included. A checkable group starts checked;
// the title text comes later from retranslateUi().
QGroupBox *checkableGroup(QWidget *parent, const char *name, bool flat)
{
    QGroupBox *g = makeNamed<QGroupBox>(parent, name);
    g->setFont(formFont());
    g->setFlat(flat);
    g->setCheckable(true);
    return g;
}

// OK, Cancel and, with help, Help, horizontal, in the form font; accepted() and rejected()
// reach the dialog's accept() and reject().
QDialogButtonBox *dialogButtons(QDialog *dialog, bool help)
{
    QDialogButtonBox *box = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    box->setFont(formFont());
    box->setOrientation(Qt::Horizontal);
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    if (help)
        buttons |= QDialogButtonBox::Help;
    box->setStandardButtons(buttons);
    // QDialog::accept is virtual, so connecting the base member still runs the override of the
    // dialog, which writes the widgets back into the settings copy before closing. The Help button
    // emits neither of the two signals and needs its own connection.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// One buckling case: its group box with the two radio buttons and the length row.
void bucklingCase(QGroupBox *box, const char *layoutName, const char *rbName,
                  const char *rbFreeName, const char *rowName, const char *labelName,
                  const char *spinName, const char *unitName, QVBoxLayout **layout,
                  QRadioButton **rb, QRadioButton **rbFree, QHBoxLayout **row, QLabel **label,
                  QSpinBox **spin, QLabel **unit)
{
    *layout = makeNamed<QVBoxLayout>(box, layoutName);
    *rb = makeNamed<QRadioButton>(box, rbName);
    (*rb)->setFont(formFont());
    (*layout)->addWidget(*rb);
    *rbFree = makeNamed<QRadioButton>(box, rbFreeName);
    (*rbFree)->setFont(formFont());
    (*layout)->addWidget(*rbFree);
    *row = makeLayout<QHBoxLayout>(rowName);
    *label = formLabel(box, labelName);
    (*row)->addWidget(*label);
    *spin = formSpinBox(box, spinName, 10, 99999, 100);
    (*spin)->setFont(formFont());
    (*spin)->setValue(100);
    (*row)->addWidget(*spin);
    (*row)->addItem(horizontalSpacer());
    *unit = formLabel(box, unitName);
    (*row)->addWidget(*unit);
    (*layout)->addLayout(*row);
}

} // namespace

// Builds the form top to bottom: buckling section, fire section, stretch, buttons. It is meant to
// run once per dialog, because it creates the widgets anew and overwrites the member pointers.
void Ui_BeamDinDialog::setupUi(QDialog *dialog)
{
    // Runs before the icon is set, since the path ":/but_din_nr.png" is looked up in the Qt
    // resource system.
    initEditorResources();
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BeamDinDialog"));
    dialog->resize(616, 789);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_din_nr.png")));
    dialog->setStyleSheet(QString());
    // The outermost layout. setupBuckling() and setupFire() both append their group box to it, so
    // it has to exist before either is called, and their call order is the order on screen.
    verticalLayout_5 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_5");
    setupBuckling(dialog);
    setupFire(dialog);
    // Takes up the spare height, so the group boxes stay together at the top and the buttons at
    // the bottom when the dialog is taller than its content or a section is hidden.
    verticalLayout_5->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = dialogButtons(dialog, true);
    verticalLayout_5->addWidget(buttonBox);
    // Only after both sections and their widgets exist: retranslateUi() dereferences the member
    // pointers without checking them.
    retranslateUi(dialog);
    // Finds slots by the pattern on_<object name>_<signal>, so the object names must be set by
    // now. Slots named otherwise, such as setActivitys(), need an explicit connect.
    QMetaObject::connectSlotsByName(dialog);
}

// Three buckling cases side by side in one grid: about n, about m, and lateral torsional buckling
// below. The outer group holds them as children, so unchecking it disables the three together.
void Ui_BeamDinDialog::setupBuckling(QDialog *dialog)
{
    gb_Tragfaehigkeit = checkableGroup(dialog, "gb_Tragfaehigkeit", true);
    gridLayout_2 = makeNamed<QGridLayout>(gb_Tragfaehigkeit, "gridLayout_2");
    gb_NwKnick_n = checkableGroup(gb_Tragfaehigkeit, "gb_NwKnick_n", false);
    // The names are the Qt object names; the addresses are where bucklingCase() stores the created
    // widgets. Radio buttons exclude each other only among siblings, so giving each case its own
    // group box as parent keeps the three choices independent.
    bucklingCase(gb_NwKnick_n, "verticalLayout", "rb_lefn", "rb_lefn_frei", "horizontalLayout_2",
                 "lb_lef_n", "sb_lef_n", "lb_lef_n_2", &verticalLayout, &rb_lefn, &rb_lefn_frei,
                 &horizontalLayout_2, &lb_lef_n, &sb_lef_n, &lb_lef_n_2);
    gridLayout_2->addWidget(gb_NwKnick_n, 0, 0);
    gb_NwKnick_m = checkableGroup(gb_Tragfaehigkeit, "gb_NwKnick_m", false);
    bucklingCase(gb_NwKnick_m, "verticalLayout_3", "rb_lefm", "rb_lefm_frei",
                 "horizontalLayout_3", "lb_lef_m", "sb_lef_m", "lb_lef_m_2", &verticalLayout_3,
                 &rb_lefm, &rb_lefm_frei, &horizontalLayout_3, &lb_lef_m, &sb_lef_m,
                 &lb_lef_m_2);
    gridLayout_2->addWidget(gb_NwKnick_m, 0, 1);
    gb_NwBDK = checkableGroup(gb_Tragfaehigkeit, "gb_NwBDK", false);
    bucklingCase(gb_NwBDK, "verticalLayout_4", "rb_lef_bdk", "rb_lef_bdk_frei",
                 "horizontalLayout_4", "lb_lef_bdk", "sb_lef_bdk", "lb_lef_bdk_2",
                 &verticalLayout_4, &rb_lef_bdk, &rb_lef_bdk_frei, &horizontalLayout_4,
                 &lb_lef_bdk, &sb_lef_bdk, &lb_lef_bdk_2);
    gridLayout_2->addWidget(gb_NwBDK, 1, 0);
    verticalLayout_5->addWidget(gb_Tragfaehigkeit);
}

// Stacks the duration row, the charring rate row, the table of the four faces and the
// fire-buckling boxes in verticalLayout_2. The widgets are children of the group box, so its check
// mark enables or disables the whole section.
void Ui_BeamDinDialog::setupFire(QDialog *dialog)
{
    gb_brnd_nchw = checkableGroup(dialog, "gb_brnd_nchw", true);
    QGroupBox *gb = gb_brnd_nchw;
    verticalLayout_2 = makeNamed<QVBoxLayout>(gb, "verticalLayout_2");

    // The row layout is created without a parent; addLayout() below hands it to verticalLayout_2,
    // which owns it from then on. The widgets inside belong to the group box.
    horizontalLayout_6 = makeLayout<QHBoxLayout>("horizontalLayout_6");
    lbBrand = makeNamed<QLabel>(gb, "lbBrand");
    horizontalLayout_6->addWidget(lbBrand);
    // Shows the duration that holds for all beams. It is entered with the settings of the wall,
    // which is what the tool tips of this row tell the user.
    sb_brnd_time = formSpinBox(gb, "sb_brnd_time", 1, 999, 10);
    horizontalLayout_6->addWidget(sb_brnd_time);
    lbBrand_2 = makeNamed<QLabel>(gb, "lbBrand_2");
    horizontalLayout_6->addWidget(lbBrand_2);
    horizontalLayout_6->addItem(horizontalSpacer());
    verticalLayout_2->addLayout(horizontalLayout_6);

    horizontalLayout_5 = makeLayout<QHBoxLayout>("horizontalLayout_5");
    cb_brnd_beta_benutzer = makeNamed<QCheckBox>(gb, "cb_brnd_beta_benutzer");
    horizontalLayout_5->addWidget(cb_brnd_beta_benutzer);
    horizontalLayout_5->addItem(horizontalSpacer());
    lb_brnd_beta_n_vorgabe = makeNamed<QLabel>(gb, "lb_brnd_beta_n_vorgabe");
    horizontalLayout_5->addWidget(lb_brnd_beta_n_vorgabe);
    sb_brnd_beta_n_vorgabe = makeNamed<ORVOSpinBox>(gb, "sb_brnd_beta_n_vorgabe");
    // Four decimals keep a charring rate such as 0.6543 mm/min as entered; the usual two of a
    // QDoubleSpinBox would round it to 0.65.
    sb_brnd_beta_n_vorgabe->setDecimals(4);
    sb_brnd_beta_n_vorgabe->setSingleStep(0.1);
    horizontalLayout_5->addWidget(sb_brnd_beta_n_vorgabe);
    horizontalLayout_5->addItem(horizontalSpacer());
    // Stretch indices count the spacers too: 0 check box, 1 spacer, 2 label, 3 rate field, 4
    // trailing spacer. With 1+1+1+1+4 = 8 shares the last spacer gets about half the row, which
    // keeps the fields to the left. setStretch() affects existing items only, so it follows the
    // additions.
    for (int i = 0; i < 4; ++i)
        horizontalLayout_5->setStretch(i, 1);
    horizontalLayout_5->setStretch(4, 4);
    verticalLayout_2->addLayout(horizontalLayout_5);

    // Table grid. Rows 0 and 1 hold headings, row 2 the horizontal line, rows 3 to 6 the faces.
    // Columns: 1 face, 3-4 protection switch and t_ch, 6-7 t_f and its switch, 9-10 k2 and board
    // button, 12-13 charring depth and its switch; 2, 5, 8 and 11 hold vertical lines.
    gridLayout = makeLayout<QGridLayout>("gridLayout");
    gridLayout->setHorizontalSpacing(4);
    gridLayout->setVerticalSpacing(2);
    QGridLayout *g = gridLayout;
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;
    auto heading = [gb](const char *name, bool font) {
        QLabel *l = makeNamed<QLabel>(gb, name);
        if (font)
            l->setFont(formFont());
        return l;
    };
    lbNwVerformung_7 = heading("lbNwVerformung_7", true);
    lbNwVerformung_7->setAlignment(left);
    g->addWidget(lbNwVerformung_7, 0, 1);
    lbNwVerformung_8 = heading("lbNwVerformung_8", true);
    lbNwVerformung_8->setLayoutDirection(Qt::RightToLeft);
    lbNwVerformung_8->setAlignment(left);
    g->addWidget(lbNwVerformung_8, 1, 1);
    lbNwVerformung_9 = heading("lbNwVerformung_9", true);
    // Headings span two columns because a value and its switch or button share one heading.
    g->addWidget(lbNwVerformung_9, 0, 3, 1, 2, centred);
    lbBrand_3 = heading("lbBrand_3", false);
    g->addWidget(lbBrand_3, 1, 3, 1, 2, centred);
    lbBrand_4 = heading("lbBrand_4", false);
    g->addWidget(lbBrand_4, 0, 6, 1, 2, centred);
    lbBrand_5 = heading("lbBrand_5", false);
    g->addWidget(lbBrand_5, 1, 6, 1, 2, centred);
    lbBrand_6 = heading("lbBrand_6", false);
    // This heading has no second line of its own, so it spans both heading rows as well as the two
    // k2 columns.
    g->addWidget(lbBrand_6, 0, 9, 2, 2, centred);
    lbNwVerformung_10 = heading("lbNwVerformung_10", true);
    g->addWidget(lbNwVerformung_10, 0, 12, 1, 2, centred);
    lbBrand_7 = heading("lbBrand_7", false);
    g->addWidget(lbBrand_7, 1, 12, 1, 2, centred);
    // Addresses of the members, so the loop below can store each created line in the form itself.
    QFrame **headLines[4] = {&line_8, &line_9, &line_10, &line_11};
    QFrame **sideLines[4] = {&line_3, &line_4, &line_5, &line_6};
    static const char *const headLineNames[4] = {"line_8", "line_9", "line_10", "line_11"};
    static const char *const sideLineNames[4] = {"line_3", "line_4", "line_5", "line_6"};
    // The columns left free between the field groups. They must move together with the column
    // numbers of the headings and of the face rows.
    static const int lineColumns[4] = {2, 5, 8, 11};
    for (int i = 0; i < 4; ++i) {
        *headLines[i] = formSeparator(gb, headLineNames[i], QFrame::VLine);
        // Row 0 with a span of 2 covers both heading rows and ends at the horizontal line in row
        // 2.
        g->addWidget(*headLines[i], 0, lineColumns[i], 2, 1);
        *sideLines[i] = formSeparator(gb, sideLineNames[i], QFrame::VLine);
        g->addWidget(*sideLines[i], 3, lineColumns[i], 2, 1);
    }
    line = formSeparator(gb, "line", QFrame::HLine);
    // Thirteen columns from column 1 reach column 13, the last one in use.
    g->addWidget(line, 2, 1, 1, 13);

    // Where the widgets of one face are to be stored. The fields point to the member pointers, not
    // to widgets, because the widgets do not exist yet: the loop creates them and writes them
    // through these addresses.
    struct SideRow {
        const char *suffix;
        QCheckBox **seite, **prot;
        QSpinBox **tch, **tf;
        QCheckBox **tfFree;
        ORVOSpinBox **k2;
        QPushButton **platte;
        QDoubleSpinBox **tiefe;
        QCheckBox **autoDepth;
    };
    // The order +m, -m, +n, -n fixes the grid row and has to match the sides array in the loop.
    // The entries are positional, so two swapped check boxes would compile and end up in each
    // other's column.
    const SideRow rows[4] = {
        {"mp", &cb_brnd_seite_mp, &cb_brnd_protected_mp, &sb_brnd_tch_mp, &sb_brnd_tf_mp,
         &cb_brnd_tf_free_mp, &sb_brnd_k2_mp, &pb_brnd_platte_mp, &sb_brnd_tiefe_mp,
         &cb_brnd_auto_mp},
        {"mm", &cb_brnd_seite_mm, &cb_brnd_protected_mm, &sb_brnd_tch_mm, &sb_brnd_tf_mm,
         &cb_brnd_tf_free_mm, &sb_brnd_k2_mm, &pb_brnd_platte_mm, &sb_brnd_tiefe_mm,
         &cb_brnd_auto_mm},
        {"np", &cb_brnd_seite_np, &cb_brnd_protected_np, &sb_brnd_tch_np, &sb_brnd_tf_np,
         &cb_brnd_tf_free_np, &sb_brnd_k2_np, &pb_brnd_platte_np, &sb_brnd_tiefe_np,
         &cb_brnd_auto_np},
        {"nm", &cb_brnd_seite_nm, &cb_brnd_protected_nm, &sb_brnd_tch_nm, &sb_brnd_tf_nm,
         &cb_brnd_tf_free_nm, &sb_brnd_k2_nm, &pb_brnd_platte_nm, &sb_brnd_tiefe_nm,
         &cb_brnd_auto_nm}};
    for (int i = 0; i < 4; ++i) {
        const SideRow &s = rows[i];
        // Rows 0 to 2 are taken by the headings and the line, so +m lands in row 3 and -n in row
        // 6.
        const int r = 3 + i;
        // Joins stem and suffix into the object name, for example "cb_brnd_seite_" and "mp" to
        // "cb_brnd_seite_mp", equal to the member name. The byte array is a temporary that lives
        // until the end of the calling statement, so constData() must not be stored.
        auto name = [&s](const char *stem) {
            return QByteArray(stem) + QByteArray(s.suffix);
        };
        *s.seite = makeNamed<QCheckBox>(gb, name("cb_brnd_seite_").constData());
        // Rows 3 and 4, the two m faces, pin the box to the left edge at its preferred size;
        // without an alignment, as in the n rows, the layout gives the widget the whole cell.
        if (r <= 4)
            g->addWidget(*s.seite, r, 1, Qt::AlignLeft);
        else
            g->addWidget(*s.seite, r, 1);
        *s.prot = makeNamed<QCheckBox>(gb, name("cb_brnd_protected_").constData());
        (*s.prot)->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        if (r <= 4)
            g->addWidget(*s.prot, r, 3, Qt::AlignRight);
        else
            g->addWidget(*s.prot, r, 3);
        *s.tch = formSpinBox(gb, name("sb_brnd_tch_").constData(), 0, 999, 10);
        g->addWidget(*s.tch, r, 4);
        *s.tf = formSpinBox(gb, name("sb_brnd_tf_").constData(), 0, 999, 10);
        // t_f has the same limits as t_ch, 0 to 999, so setActivitys() can copy any t_ch into it
        // without the field clamping the value.
        g->addWidget(*s.tf, r, 6);
        *s.tfFree = formSwitchBox(gb, name("cb_brnd_tf_free_").constData(), QSizePolicy::Maximum,
                                  QSizePolicy::Preferred);
        g->addWidget(*s.tfFree, r, 7);
        *s.k2 = formK2Box(gb, name("sb_brnd_k2_").constData());
        g->addWidget(*s.k2, r, 9);
        *s.platte = formBoardButton(gb, name("pb_brnd_platte_").constData());
        // Each face has its own button, because PlatteEinstellungen() serves all four and tells
        // the face from the sending button.
        g->addWidget(*s.platte, r, 10);
        *s.tiefe = formDepthBox(gb, name("sb_brnd_tiefe_").constData());
        g->addWidget(*s.tiefe, r, 12);
        *s.autoDepth = formSwitchBox(gb, name("cb_brnd_auto_").constData(), QSizePolicy::Maximum,
                                     QSizePolicy::Fixed);
        // This switch decides whether the depth beside it is computed or stays as the user entered
        // it.
        g->addWidget(*s.autoDepth, r, 13);
        static const char *const sides[4] = {"Seite +m", "Seite -m", "Seite +n", "Seite -n"};
        // Receives the widgets themselves, not the addresses of the members, so it has to follow
        // their creation above.
        nameFireFields(sides[i], *s.tch, *s.tf, *s.k2, *s.tiefe);
    }
    verticalLayout_2->addLayout(gridLayout);
    // retranslateUi() sets no text here: the line depends on the beam's section and is written by
    // showCharredDimensions() of the dialog.
    lb_brnd_seiten = makeNamed<QLabel>(gb, "lb_brnd_seiten");
    lb_brnd_seiten->setFont(QFont(QStringLiteral("Arial"), 8));
    verticalLayout_2->addWidget(lb_brnd_seiten);

    // Walks over the addresses of the three members and picks the object name by comparing them. A
    // further box needs its own branch, or it would fall through to the name of the last one.
    for (QCheckBox **c : {&cb_NwKnickBrnd_n, &cb_NwKnickBrnd_m, &cb_NwKnickBrnd_bdk}) {
        const char *n = c == &cb_NwKnickBrnd_n   ? "cb_NwKnickBrnd_n"
                        : c == &cb_NwKnickBrnd_m ? "cb_NwKnickBrnd_m"
                                                 : "cb_NwKnickBrnd_bdk";
        *c = makeNamed<QCheckBox>(gb, n);
        verticalLayout_2->addWidget(*c);
    }
    lb_brand = makeNamed<QLabel>(gb, "lb_brand");
    verticalLayout_2->addWidget(lb_brand);
    verticalLayout_5->addWidget(gb_brnd_nchw);
}

// Sets texts and tool tips and creates nothing, so it can run again after a language change.
void Ui_BeamDinDialog::retranslateUi(QDialog *dialog)
{
    // Looks the text up in the context "BeamDinDialog"; without a matching translation Qt returns
    // the source text, here German.
    auto tr = [](const char *text) { return QCoreApplication::translate("BeamDinDialog", text); };
    // The rich text is assembled first and then translated as a whole, so the key is the finished
    // string. Changing a font size or a flag of one run changes the key too, and an existing
    // translation is no longer found.
    auto trRich = [&tr](std::initializer_list<FormTextRun> runs) {
        return tr(formRichText(runs).toUtf8().constData());
    };
    // Qt replaces "[*]" with an asterisk while the window is marked as modified and drops it
    // otherwise.
    dialog->setWindowTitle(tr("Nachweiseinstellungen Stab [*]"));
    gb_Tragfaehigkeit->setTitle(tr("Tragfähigkeitsnachweise"));
    gb_NwKnick_n->setTitle(tr("Knicksicherheit um n-Achse"));
    gb_NwKnick_m->setTitle(tr("Knicksicherheit um m-Achse"));
    gb_NwBDK->setTitle(tr("Biegedrillknicken"));
    for (QRadioButton *b : {rb_lefn, rb_lefm, rb_lef_bdk})
        b->setText(tr("Knicklänge = Stablänge"));
    for (QRadioButton *b : {rb_lefn_frei, rb_lefm_frei, rb_lef_bdk_frei})
        b->setText(tr("Knicklänge vorgeben"));
    lb_lef_n->setText(
        trRich({{"l", 10, false, false}, {"ef,n ", 12, false, true}, {"= ", 10, false, false}}));
    lb_lef_m->setText(
        trRich({{"l", 10, false, false}, {"ef,m ", 12, false, true}, {"= ", 10, false, false}}));
    lb_lef_bdk->setText(
        trRich({{"l", 10, false, false}, {"ef ", 12, false, true}, {"= ", 10, false, false}}));
    for (QLabel *l : {lb_lef_n_2, lb_lef_m_2, lb_lef_bdk_2})
        l->setText(tr("[mm]"));

    gb_brnd_nchw->setTitle(tr("Brandschutz"));
    // The widgets are handed over by position, so their order in this list must not change.
    translateFireTable("BeamDinDialog",
                       {lbBrand, lbBrand_2, cb_brnd_beta_benutzer, lb_brnd_beta_n_vorgabe,
                        sb_brnd_beta_n_vorgabe, lbNwVerformung_7, lbNwVerformung_8,
                        lbNwVerformung_9, lbBrand_3, lbBrand_4, lbBrand_5, lbBrand_6,
                        lbNwVerformung_10, lbBrand_7},
                       "Brandbean-");
    lbBrand->setToolTip(tr(plainFireTip));
    lbBrand_2->setToolTip(tr(plainFireTip));
    // The same message as plainFireTip, but in HTML and therefore a separate translation key; a
    // change of wording has to be made in both.
    sb_brnd_time->setToolTip(
        tr("<html><head/><body><p>Die Eingabe der Brandschutzdauer erfolgt bei den "
           "<br/>DIN-Einstellungen zur Brettsperrholzplatte/-scheibe<br/>und gilt für alle "
           "Stäbe</p></body></html>"));
    // The face names also stand in the sides array of setupFire(); keep the two in step.
    cb_brnd_seite_mp->setText(tr("Seite +m"));
    cb_brnd_seite_mm->setText(tr("Seite -m"));
    cb_brnd_seite_np->setText(tr("Seite +n"));
    cb_brnd_seite_nm->setText(tr("Seite -n"));
    // These boxes show only their mark: the column heading and the face name in the row explain
    // them.
    for (QCheckBox *c :
         {cb_brnd_protected_mp, cb_brnd_protected_mm, cb_brnd_protected_np, cb_brnd_protected_nm,
          cb_brnd_tf_free_mp, cb_brnd_tf_free_mm, cb_brnd_tf_free_np, cb_brnd_tf_free_nm,
          cb_brnd_auto_mp, cb_brnd_auto_mm, cb_brnd_auto_np, cb_brnd_auto_nm})
        c->setText(QString());
    for (QPushButton *b : {pb_brnd_platte_mp, pb_brnd_platte_mm, pb_brnd_platte_np,
                           pb_brnd_platte_nm})
        b->setText(QString());
    cb_NwKnickBrnd_n->setText(tr("Knicksicherheit um n-Achse im Brandfall"));
    cb_NwKnickBrnd_m->setText(tr("Knicksicherheit um m-Achse im Brandfall"));
    cb_NwKnickBrnd_bdk->setText(tr("Biegedrillknicken im Brandfall"));
    // The note quotes the title of the buckling group set above, so renaming that group means
    // changing this text as well.
    lb_brand->setText(trRich({{"Im Brandfall werden die im Bereich \"Tragfähigkeitsnachweise\" "
                               "festgelegten Werte zugrunde gelegt.",
                               8, false, false}}));
}

// Builds the steel and aluminium form: one group with five checks and two small notes, then the
// buttons. The checks sit inside the checkable group, which is what lets
// BeamStDinDialog::setActivitys() stay empty.
void Ui_BeamStDinDialog::setupUi(QDialog *dialog)
{
    initEditorResources();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BeamStDinDialog"));
    dialog->resize(539, 264);
    dialog->setStyleSheet(QString());
    verticalLayout_2 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_2");
    gb_Tragfaehigkeit = checkableGroup(dialog, "gb_Tragfaehigkeit", true);
    verticalLayout = makeNamed<QVBoxLayout>(gb_Tragfaehigkeit, "verticalLayout");
    cb_plastisch = makeNamed<QCheckBox>(gb_Tragfaehigkeit, "cb_plastisch");
    verticalLayout->addWidget(cb_plastisch);
    label = makeNamed<QLabel>(gb_Tragfaehigkeit, "label");
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    verticalLayout->addWidget(label);
    cb_elastisch = makeNamed<QCheckBox>(gb_Tragfaehigkeit, "cb_elastisch");
    verticalLayout->addWidget(cb_elastisch);
    cb_klassifizierung = makeNamed<QCheckBox>(gb_Tragfaehigkeit, "cb_klassifizierung");
    verticalLayout->addWidget(cb_klassifizierung);
    // Place for the reason why the c/t check is greyed when the design run does not rate these
    // limits. retranslateUi() leaves it without text, and word wrap lets a longer sentence break
    // instead of widening the dialog.
    lb_klassifizierung = makeNamed<QLabel>(gb_Tragfaehigkeit, "lb_klassifizierung");
    lb_klassifizierung->setFont(QFont(QStringLiteral("Arial"), 8));
    lb_klassifizierung->setWordWrap(true);
    // An explicitly hidden child stays hidden when the dialog is shown, so the note takes no room
    // until it is shown on purpose.
    lb_klassifizierung->hide();
    verticalLayout->addWidget(lb_klassifizierung);
    cb_knicktEbene = makeNamed<QCheckBox>(gb_Tragfaehigkeit, "cb_knicktEbene");
    verticalLayout->addWidget(cb_knicktEbene);
    cb_knicktSenkrecht = makeNamed<QCheckBox>(gb_Tragfaehigkeit, "cb_knicktSenkrecht");
    verticalLayout->addWidget(cb_knicktSenkrecht);
    verticalLayout_2->addWidget(gb_Tragfaehigkeit);
    // Without Help: BeamStDinDialog declares no help slot.
    buttonBox = dialogButtons(dialog, false);
    verticalLayout_2->addWidget(buttonBox);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

// Uses its own context, so strings shared with the timber form, such as the window title, are
// translated separately for each dialog.
void Ui_BeamStDinDialog::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) {
        return QCoreApplication::translate("BeamStDinDialog", text);
    };
    dialog->setWindowTitle(tr("Nachweiseinstellungen Stab [*]"));
    gb_Tragfaehigkeit->setTitle(tr("Tragfähigkeitsnachweise"));
    cb_plastisch->setText(tr("plastischer Querschnittsnachweis (EC3-1-1 6.2.1(6)"));
    // As with trRich in the timber form, the assembled rich text is the translation key, not the
    // bare sentence.
    label->setText(tr(formRichText({{"Teilschnittgrößenverfahren mit Umlagerung (Kindmann)", 0,
                                     false, false}})
                          .toUtf8()
                          .constData()));
    cb_elastisch->setText(tr("elastischer Querschnittsnachweis (EC3-1-1 6.2.1(5)"));
    cb_klassifizierung->setText(tr("Grenzwerte c/t (EC3-1-1 Tabelle 5.2)"));
    // The text states the fixed assumption of both buckling checks: the buckling length equals the
    // member length. Unlike the timber form, this one has no field for another length.
    cb_knicktEbene->setText(tr("Knicksicherheit in der Ebene (Knicklänge = Stablänge)"));
    cb_knicktSenkrecht->setText(
        tr("Knicksicherheit aus der Ebene heraus (Knicklänge = Stablänge)"));
}
