// The form of the wall check settings dialog.
#include "editor/kolpdindialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/orvospinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// In Qt AlignTrailing has the same value as AlignRight, so the number stands at the right edge and
// is centred vertically.
const Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

// Built anew on each call, so a caller may change its copy. Qt hands a widget's font down to
// children that set none of their own, so setting it on a group box also covers the labels and
// boxes inside.
QFont formFont()
{
    return QFont(QStringLiteral("Arial"), 10);
}

// A flat group box in the form's font.
QGroupBox *groupBox(QDialog *dialog, const char *name, bool checkable)
{
    QGroupBox *g = makeNamed<QGroupBox>(dialog, name);
    g->setFont(formFont());
    g->setFlat(true);
    // Qt makes a checkable group box checked at first, and unchecking it disables the widgets
    // inside. The stored on/off state therefore has to be set after the form is built.
    g->setCheckable(checkable);
    return g;
}

// Both limits are inclusive. A new QSpinBox holds 0, and setting the range moves that into it: a
// range of 20 to 999 makes the box start at 20, one of 0 to 999 leaves it at 0.
QSpinBox *spinBox(QWidget *parent, const char *name, int min, int max, int step, bool right)
{
    QSpinBox *s = makeNamed<QSpinBox>(parent, name);
    if (right)
        s->setAlignment(rightCentred);
    // The range has to be set before any value: a QSpinBox starts with a maximum of 99, so setting
    // 300 first would leave 99.
    s->setRange(min, max);
    s->setSingleStep(step);
    return s;
}

// The policies come in Qt's order, horizontal before vertical; both have the same type, so swapped
// arguments would still compile.
QCheckBox *checkBox(QWidget *parent, const char *name, QSizePolicy::Policy horizontal,
                    QSizePolicy::Policy vertical)
{
    QCheckBox *c = makeNamed<QCheckBox>(parent, name);
    c->setSizePolicy(horizontal, vertical);
    return c;
}

// The value is the n of a limit l / n, so the lower bound of 10 keeps the divisor above zero. The
// arrows add or take 10 and stop at the bounds: 300 goes to 310, and 990 goes to 999, not 1000.
QSpinBox *limitBox(QWidget *parent, const char *name, int value)
{
    QSpinBox *s = spinBox(parent, name, 10, 999, 10, false);
    s->setValue(value);
    return s;
}

// A label "w" with its subscript, then a spacer, in a row of its own.
QHBoxLayout *limitCaption(QWidget *parent, const char *layoutName, const char *labelName,
                          QLabel **label, QSpacerItem **spacer)
{
    // The row is made without a parent layout, so the caller has to add it to its grid, which then
    // owns it. The label gets no text here; retranslateUi fills it.
    QHBoxLayout *row = makeLayout<QHBoxLayout>(layoutName);
    *label = makeNamed<QLabel>(parent, labelName);
    row->addWidget(*label);
    *spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The spacer takes the width the label does not need, which keeps the caption at the left of
    // its cell. The layout owns it from here on.
    row->addItem(*spacer);
    return row;
}

} // namespace

// Builds the three groups from top to bottom, then the buttons, and sets texts and connections
// only when every widget exists. It fills the members of this object with new widgets, so it is
// meant to run once for each dialog.
void Ui_KolpDinDialog::setupUi(QDialog *dialog)
{
    // A name the dialog was given beforehand is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KolpDinDialog"));
    dialog->resize(597, 816);
    // Has to come before the icon: a path starting with ":/" is looked up in Qt's registered
    // resources, and an icon whose resource is not there yet would stay empty.
    initEditorResources();
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_din_nr.png")));
    dialog->setSizeGripEnabled(true);
    // Made with the dialog as parent, it becomes the dialog's own layout. The three setup methods
    // append their group to it, so it must exist before them, and the order of their calls is the
    // order on screen.
    verticalLayout_6 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_6");

    setupLoadBearing(dialog);
    setupFire(dialog);
    setupDeflection(dialog);

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    // Ok emits accepted() and Cancel rejected(). Help emits neither of them, so the two
    // connections made below do not cover it.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout_6->addWidget(buttonBox);

    // Needs all widgets and tabs in place, since it uses each member without a null check and
    // finds the tabs by their page.
    retranslateUi(dialog);
    // accept() is virtual, so for a KolpDinDialog the Ok button ends up in its override, which
    // stores the settings. Both connections are resolved by name at run time: a misspelt signal or
    // slot gives only a warning there, not a compile error.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    tabWidget->setCurrentIndex(0);
    // Qt pairs slots called on_<object name>_<signal> with the children of that name, so the call
    // has to follow the creation of all widgets, and renaming an object would break such a pair.
    QMetaObject::connectSlotsByName(dialog);
}

// The widgets stand in the column in the order they are added. No check state is set here; that is
// left to the dialog.
void Ui_KolpDinDialog::setupLoadBearing(QDialog *dialog)
{
    // Checkable like the fire and deflection groups: its title box switches the panel's
    // load-bearing checks.
    gb_Tragfaehigkeit = groupBox(dialog, "gb_Tragfaehigkeit", true);
    QWidget *gb = gb_Tragfaehigkeit;
    verticalLayout = makeNamed<QVBoxLayout>(gb, "verticalLayout");
    verticalLayout->setSpacing(4);
    // A margin of -1 leaves that side to the style's default; only top and bottom are fixed, at 7
    // pixels.
    verticalLayout->setContentsMargins(-1, 7, -1, 7);
    cb_NwNormalVertikal = makeNamed<QCheckBox>(gb, "cb_NwNormalVertikal");
    verticalLayout->addWidget(cb_NwNormalVertikal);
    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    // The fixed 20 pixels indent the buckling option, which shows it as a part of the normal
    // stress check above it.
    horizontalSpacer_2 = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_2);
    cb_NwNormalKnick = makeNamed<QCheckBox>(gb, "cb_NwNormalKnick");
    horizontalLayout_2->addWidget(cb_NwNormalKnick);
    verticalLayout->addLayout(horizontalLayout_2);
    cb_NwSchub = makeNamed<QCheckBox>(gb, "cb_NwSchub");
    verticalLayout->addWidget(cb_NwSchub);
    // Radio buttons with the same parent exclude each other, so this one and the next form a pair
    // without a QButtonGroup. Another radio button placed directly in this group box would join
    // them. Neither is chosen here.
    rb_Schub_BSP_Handbuch = makeNamed<QRadioButton>(gb, "rb_Schub_BSP_Handbuch");
    verticalLayout->addWidget(rb_Schub_BSP_Handbuch);
    rb_Schub_Ziziva = makeNamed<QRadioButton>(gb, "rb_Schub_Ziziva");
    verticalLayout->addWidget(rb_Schub_Ziziva);
    cb_NwTorsionSchub = makeNamed<QCheckBox>(gb, "cb_NwTorsionSchub");
    verticalLayout->addWidget(cb_NwTorsionSchub);

    // The board fields have a widget of their own, so that one call on it can enable, disable or
    // hide them together.
    wd_NwTorsionSchub = makeNamed<QWidget>(gb, "wd_NwTorsionSchub");
    QWidget *wd = wd_NwTorsionSchub;
    gridLayout_2 = makeNamed<QGridLayout>(wd, "gridLayout_2");
    gridLayout_2->setVerticalSpacing(4);
    gridLayout_2->setContentsMargins(-1, 0, -1, 1);
    // The grid cell, not the order of creation, decides the place: this spacing box is in row 1
    // beside lbNwTSchub2, the width box created later in row 0 beside lbNwTSchub1. Both hold whole
    // millimetres from 20 to 999.
    sb_brettAchs = spinBox(wd, "sb_brettAchs", 20, 999, 1, true);
    gridLayout_2->addWidget(sb_brettAchs, 1, 1);
    cb_eBrett_equal_bBrett = makeNamed<QCheckBox>(wd, "cb_eBrett_equal_bBrett");
    gridLayout_2->addWidget(cb_eBrett_equal_bBrett, 1, 2);
    lbNwTSchub1 = makeNamed<QLabel>(wd, "lbNwTSchub1");
    gridLayout_2->addWidget(lbNwTSchub1, 0, 0);
    lbNwTSchub2 = makeNamed<QLabel>(wd, "lbNwTSchub2");
    gridLayout_2->addWidget(lbNwTSchub2, 1, 0);
    sb_brettBreite = spinBox(wd, "sb_brettBreite", 20, 999, 1, true);
    gridLayout_2->addWidget(sb_brettBreite, 0, 1);
    horizontalSpacer_3 = new QSpacerItem(64, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer_3, 0, 2);
    verticalLayout->addWidget(wd_NwTorsionSchub);
    verticalLayout_6->addWidget(gb_Tragfaehigkeit);
}

// Two rows with general settings come first, then the table of the two sides, and last the label
// for the residual section. The boxes get only ranges and formats here, no stored values.
void Ui_KolpDinDialog::setupFire(QDialog *dialog)
{
    gb_brnd_nchw = groupBox(dialog, "gb_brnd_nchw", true);
    QWidget *gb = gb_brnd_nchw;
    verticalLayout_2 = makeNamed<QVBoxLayout>(gb, "verticalLayout_2");

    horizontalLayout_6 = makeLayout<QHBoxLayout>("horizontalLayout_6");
    lbBrand = makeNamed<QLabel>(gb, "lbBrand");
    horizontalLayout_6->addWidget(lbBrand);
    // The lowest time is 1, so the box cannot hold 0. The arrows add 10 to whatever is there and
    // do not round to tens: 30 goes to 40, but 1 goes to 11.
    sb_brnd_time = spinBox(gb, "sb_brnd_time", 1, 999, 10, true);
    horizontalLayout_6->addWidget(sb_brnd_time);
    lbBrand_2 = makeNamed<QLabel>(gb, "lbBrand_2");
    horizontalLayout_6->addWidget(lbBrand_2);
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_6->addItem(horizontalSpacer_4);
    verticalLayout_2->addLayout(horizontalLayout_6);

    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    cb_brnd_beta_benutzer = makeNamed<QCheckBox>(gb, "cb_brnd_beta_benutzer");
    horizontalLayout->addWidget(cb_brnd_beta_benutzer);
    lb_brnd_beta_n_vorgabe = makeNamed<QLabel>(gb, "lb_brnd_beta_n_vorgabe");
    horizontalLayout->addWidget(lb_brnd_beta_n_vorgabe);
    sb_brnd_beta_n_vorgabe = makeNamed<ORVOSpinBox>(gb, "sb_brnd_beta_n_vorgabe");
    // The rate is shown with four decimals while the arrows move it by 0.1, for example from
    // 0.6500 to 0.7500; finer values have to be typed.
    sb_brnd_beta_n_vorgabe->setDecimals(4);
    sb_brnd_beta_n_vorgabe->setSingleStep(0.1);
    horizontalLayout->addWidget(sb_brnd_beta_n_vorgabe);
    horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_5);
    // The stretch factors go by position in the row: check box, label, rate box, spacer. The
    // spacer gets four of seven parts of the width. An item inserted in between would shift the
    // factors to the wrong neighbours.
    horizontalLayout->setStretch(0, 1);
    horizontalLayout->setStretch(1, 1);
    horizontalLayout->setStretch(2, 1);
    horizontalLayout->setStretch(3, 4);
    verticalLayout_2->addLayout(horizontalLayout);

    // One row per side: +z (row 3, "_v") and -z (row 4, "_h"); the headings in rows 0 and 1.
    gridLayout = makeLayout<QGridLayout>("gridLayout");
    // Columns of the table: 1 side, 3 protection switch, 4 t_ch, 6 t_f, 7 its switch, 9 k2, 10
    // board button, 12 charring depth, 13 its switch. Columns 2, 5, 8 and 11 hold the separators
    // and 14 the spacer; 0 stays empty.
    gridLayout->setHorizontalSpacing(4);
    gridLayout->setVerticalSpacing(2);
    QGridLayout *g = gridLayout;
    const Qt::Alignment centred = Qt::AlignCenter;
    // Widgets are placed by row and column, so the order of these statements does not show in the
    // table. It does set the default Tab order, which in Qt follows creation, so moving a
    // statement can change the way the focus travels.
    lbBrand_5 = makeNamed<QLabel>(gb, "lbBrand_5");
    g->addWidget(lbBrand_5, 1, 6, 1, 2, centred);
    // Zero is allowed here and in the t_ch boxes, unlike the fire time.
    sb_brnd_tf_v = spinBox(gb, "sb_brnd_tf_v", 0, 999, 10, true);
    g->addWidget(sb_brnd_tf_v, 3, 6);
    sb_brnd_tf_h = spinBox(gb, "sb_brnd_tf_h", 0, 999, 10, true);
    g->addWidget(sb_brnd_tf_h, 4, 6);
    sb_brnd_k2_h = formK2Box(gb, "sb_brnd_k2_h");
    g->addWidget(sb_brnd_k2_h, 4, 9);
    sb_brnd_tch_v = spinBox(gb, "sb_brnd_tch_v", 0, 999, 10, true);
    g->addWidget(sb_brnd_tch_v, 3, 4);
    // Each vertical separator is in two pieces, one over heading rows 0 and 1 and one over side
    // rows 3 and 4, because row 2 belongs to the horizontal line. In column 5 these are line_9 and
    // line_4.
    line_4 = formSeparator(gb, "line_4", QFrame::VLine);
    g->addWidget(line_4, 3, 5, 2, 1);
    pb_brnd_platte_v = formBoardButton(gb, "pb_brnd_platte_v");
    g->addWidget(pb_brnd_platte_v, 3, 10);
    cb_brnd_auto_v = formSwitchBox(gb, "cb_brnd_auto_v", QSizePolicy::Maximum, QSizePolicy::Fixed);
    g->addWidget(cb_brnd_auto_v, 3, 13);
    cb_brnd_tf_free_h =
        formSwitchBox(gb, "cb_brnd_tf_free_h", QSizePolicy::Minimum, QSizePolicy::Preferred);
    g->addWidget(cb_brnd_tf_free_h, 4, 7);
    lbBrand_4 = makeNamed<QLabel>(gb, "lbBrand_4");
    g->addWidget(lbBrand_4, 0, 6, 1, 2, centred);
    line_5 = formSeparator(gb, "line_5", QFrame::VLine);
    g->addWidget(line_5, 3, 8, 2, 1);
    line_10 = formSeparator(gb, "line_10", QFrame::VLine);
    g->addWidget(line_10, 0, 8, 2, 1);
    lbNwVerformung_8 = makeNamed<QLabel>(gb, "lbNwVerformung_8");
    lbNwVerformung_8->setFont(formFont());
    lbNwVerformung_8->setLayoutDirection(Qt::RightToLeft);
    lbNwVerformung_8->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(lbNwVerformung_8, 1, 1);
    line_9 = formSeparator(gb, "line_9", QFrame::VLine);
    g->addWidget(line_9, 0, 5, 2, 1);
    lbBrand_6 = makeNamed<QLabel>(gb, "lbBrand_6");
    g->addWidget(lbBrand_6, 0, 9, 2, 2, centred);
    lbNwVerformung_7 = makeNamed<QLabel>(gb, "lbNwVerformung_7");
    lbNwVerformung_7->setFont(formFont());
    lbNwVerformung_7->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(lbNwVerformung_7, 0, 1);
    cb_brnd_seite_h = checkBox(gb, "cb_brnd_seite_h", QSizePolicy::Preferred,
                               QSizePolicy::Minimum);
    // With an alignment the check box keeps its preferred size at the left of the cell; without
    // one it would be stretched over the cell as far as its size policy lets it.
    g->addWidget(cb_brnd_seite_h, 4, 1, Qt::AlignLeft);
    pb_brnd_platte_h = formBoardButton(gb, "pb_brnd_platte_h");
    g->addWidget(pb_brnd_platte_h, 4, 10);
    cb_brnd_seite_v = checkBox(gb, "cb_brnd_seite_v", QSizePolicy::Preferred,
                               QSizePolicy::Minimum);
    g->addWidget(cb_brnd_seite_v, 3, 1, Qt::AlignLeft);
    cb_brnd_protected_v = checkBox(gb, "cb_brnd_protected_v", QSizePolicy::Maximum,
                                   QSizePolicy::Fixed);
    // Aligned right, so that the switch stands directly beside the t_ch box in column 4; the
    // heading above spans both columns.
    g->addWidget(cb_brnd_protected_v, 3, 3, Qt::AlignRight);
    line_8 = formSeparator(gb, "line_8", QFrame::VLine);
    g->addWidget(line_8, 0, 2, 2, 1);
    lbBrand_3 = makeNamed<QLabel>(gb, "lbBrand_3");
    g->addWidget(lbBrand_3, 1, 3, 1, 2, centred);
    sb_brnd_tch_h = spinBox(gb, "sb_brnd_tch_h", 0, 999, 10, true);
    g->addWidget(sb_brnd_tch_h, 4, 4);
    sb_brnd_tiefe_v = formDepthBox(gb, "sb_brnd_tiefe_v");
    g->addWidget(sb_brnd_tiefe_v, 3, 12);
    cb_brnd_auto_h = formSwitchBox(gb, "cb_brnd_auto_h", QSizePolicy::Maximum, QSizePolicy::Fixed);
    g->addWidget(cb_brnd_auto_h, 4, 13);
    line_11 = formSeparator(gb, "line_11", QFrame::VLine);
    g->addWidget(line_11, 0, 11, 2, 1);
    line_6 = formSeparator(gb, "line_6", QFrame::VLine);
    g->addWidget(line_6, 3, 11, 2, 1);
    lbNwVerformung_10 = makeNamed<QLabel>(gb, "lbNwVerformung_10");
    lbNwVerformung_10->setFont(formFont());
    g->addWidget(lbNwVerformung_10, 0, 12, 1, 2, centred);
    lbBrand_7 = makeNamed<QLabel>(gb, "lbBrand_7");
    g->addWidget(lbBrand_7, 1, 12, 1, 2, centred);
    sb_brnd_k2_v = formK2Box(gb, "sb_brnd_k2_v");
    g->addWidget(sb_brnd_k2_v, 3, 9);
    cb_brnd_tf_free_v =
        formSwitchBox(gb, "cb_brnd_tf_free_v", QSizePolicy::Maximum, QSizePolicy::Preferred);
    g->addWidget(cb_brnd_tf_free_v, 3, 7);
    lbNwVerformung_9 = makeNamed<QLabel>(gb, "lbNwVerformung_9");
    lbNwVerformung_9->setFont(formFont());
    g->addWidget(lbNwVerformung_9, 0, 3, 1, 2, centred);
    line_3 = formSeparator(gb, "line_3", QFrame::VLine);
    g->addWidget(line_3, 3, 2, 2, 1);
    line = formSeparator(gb, "line", QFrame::HLine);
    // Starting in column 1 and spanning 13 columns, the line ends at column 13, the last one with
    // fields, and leaves out the spacer column.
    g->addWidget(line, 2, 1, 1, 13);
    sb_brnd_tiefe_h = formDepthBox(gb, "sb_brnd_tiefe_h");
    g->addWidget(sb_brnd_tiefe_h, 4, 12);
    cb_brnd_protected_h = checkBox(gb, "cb_brnd_protected_h", QSizePolicy::Maximum,
                                   QSizePolicy::Fixed);
    g->addWidget(cb_brnd_protected_h, 4, 3, Qt::AlignRight);
    horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // One spacer in a single row is enough, as all rows share the column widths: it takes the
    // spare width to the right of the table.
    g->addItem(horizontalSpacer_6, 3, 14);
    // The "_v" boxes belong to +z and the "_h" boxes to -z, as in the texts of the two side check
    // boxes. The t_ch and t_f boxes have the same type, so swapping them would compile and put the
    // wrong name on each.
    nameFireFields("Seite +z", sb_brnd_tch_v, sb_brnd_tf_v, sb_brnd_k2_v, sb_brnd_tiefe_v);
    nameFireFields("Seite -z", sb_brnd_tch_h, sb_brnd_tf_h, sb_brnd_k2_h, sb_brnd_tiefe_h);
    verticalLayout_2->addLayout(gridLayout);
    lb_brnd_querschnitt = makeNamed<QLabel>(gb, "lb_brnd_querschnitt");
    // The text is always read as markup, not only when it looks like it, so a plain "<" or "&" in
    // it has to be escaped by whoever sets it.
    lb_brnd_querschnitt->setTextFormat(Qt::RichText);
    verticalLayout_2->addWidget(lb_brnd_querschnitt);
    verticalLayout_6->addWidget(gb_brnd_nchw);
}

// Fills a tab widget with two pages of check points, built alike, and one page of limits. The
// tables get no columns or rows here.
void Ui_KolpDinDialog::setupDeflection(QDialog *dialog)
{
    gb_verf_nchw = groupBox(dialog, "gb_verf_nchw", true);
    verticalLayout_4 = makeNamed<QVBoxLayout>(gb_verf_nchw, "verticalLayout_4");
    tabWidget = makeNamed<QTabWidget>(gb_verf_nchw, "tabWidget");
    tabWidget->setFont(formFont());

    // Builds one page with a table above its add button and stores the four objects through the
    // given member addresses. The page starts without a parent; addTab then gives it to the tab
    // widget, which deletes it with the form.
    auto pointPage = [this](const char *pageName, const char *layoutName,
                            const char *tableName, const char *buttonName, QWidget **page,
                            QVBoxLayout **layout, QTableWidget **table, QPushButton **button) {
        *page = makeNamed<QWidget>(static_cast<QWidget *>(nullptr), pageName);
        *layout = makeNamed<QVBoxLayout>(*page, layoutName);
        *table = makeNamed<QTableWidget>(*page, tableName);
        (*table)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        (*table)->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        (*layout)->addWidget(*table);
        *button = makeNamed<QPushButton>(*page, buttonName);
        (*layout)->addWidget(*button);
        // The order of the calls sets the tab index: in-plane points 0, plate points 1, limits 2.
        // The title stays empty until retranslateUi.
        tabWidget->addTab(*page, QString());
    };
    pointPage("tabPointScheibeVerf", "verticalLayout_3", "twPointScheibeVerf",
              "pbAddPointScheibe", &tabPointScheibeVerf, &verticalLayout_3, &twPointScheibeVerf,
              &pbAddPointScheibe);
    pointPage("tabPointPlatteVerf", "verticalLayout_5", "twPointPlatteVerf", "pbAddPointPlatte",
              &tabPointPlatteVerf, &verticalLayout_5, &twPointPlatteVerf, &pbAddPointPlatte);

    tabVerfGrenz = makeNamed<QWidget>(static_cast<QWidget *>(nullptr), "tabVerfGrenz");
    QWidget *page = tabVerfGrenz;
    verticalLayout_7 = makeNamed<QVBoxLayout>(page, "verticalLayout_7");
    cb_Nachw_Durchb_EC5_standard = makeNamed<QCheckBox>(page, "cb_Nachw_Durchb_EC5_standard");
    verticalLayout_7->addWidget(cb_Nachw_Durchb_EC5_standard);
    // Column 0 holds the captions, column 1 the normal spans ("_n") and column 2 the cantilevers
    // ("_k"). Below the headings and the line, row 2 is w_inst, row 3 w_fin and row 4 w_net,fin.
    gridLayout_3 = makeLayout<QGridLayout>("gridLayout_3");
    QGridLayout *g = gridLayout_3;
    horizontalLayout_3 =
        limitCaption(page, "horizontalLayout_3", "label", &label, &horizontalSpacer);
    g->addLayout(horizontalLayout_3, 2, 0);
    // The start values of a row differ by a factor of two, so a cantilever may deflect twice as
    // much for the same length: with l = 3000 mm, l / 300 allows 10 mm and l / 150 allows 20 mm.
    sb_Durchb_EC5_grenz_netfin_n = limitBox(page, "sb_Durchb_EC5_grenz_netfin_n", 300);
    g->addWidget(sb_Durchb_EC5_grenz_netfin_n, 4, 1);
    label_6 = makeNamed<QLabel>(page, "label_6");
    g->addWidget(label_6, 0, 1);
    horizontalLayout_5 =
        limitCaption(page, "horizontalLayout_5", "label_3", &label_3, &horizontalSpacer_7);
    g->addLayout(horizontalLayout_5, 4, 0);
    sb_Durchb_EC5_grenz_inst_n = limitBox(page, "sb_Durchb_EC5_grenz_inst_n", 300);
    g->addWidget(sb_Durchb_EC5_grenz_inst_n, 2, 1);
    line_2 = formSeparator(page, "line_2", QFrame::HLine);
    g->addWidget(line_2, 1, 0, 1, 3);
    sb_Durchb_EC5_grenz_fin_k = limitBox(page, "sb_Durchb_EC5_grenz_fin_k", 100);
    g->addWidget(sb_Durchb_EC5_grenz_fin_k, 3, 2);
    sb_Durchb_EC5_grenz_netfin_k = limitBox(page, "sb_Durchb_EC5_grenz_netfin_k", 150);
    g->addWidget(sb_Durchb_EC5_grenz_netfin_k, 4, 2);
    sb_Durchb_EC5_grenz_fin_n = limitBox(page, "sb_Durchb_EC5_grenz_fin_n", 200);
    g->addWidget(sb_Durchb_EC5_grenz_fin_n, 3, 1);
    label_7 = makeNamed<QLabel>(page, "label_7");
    g->addWidget(label_7, 0, 2);
    sb_Durchb_EC5_grenz_inst_k = limitBox(page, "sb_Durchb_EC5_grenz_inst_k", 150);
    g->addWidget(sb_Durchb_EC5_grenz_inst_k, 2, 2);
    label_5 = makeNamed<QLabel>(page, "label_5");
    g->addWidget(label_5, 0, 0);
    horizontalLayout_4 =
        limitCaption(page, "horizontalLayout_4", "label_2", &label_2, &horizontalSpacer_8);
    g->addLayout(horizontalLayout_4, 3, 0);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // Takes the spare height below the last limit, so that the rows stay together at the top of
    // the page.
    g->addItem(verticalSpacer, 5, 1);
    horizontalSpacer_9 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    g->addItem(horizontalSpacer_9, 3, 3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    // Column 3 holds nothing but a spacer and gets ten of thirteen parts of the spare width, which
    // keeps the boxes near their captions.
    g->setColumnStretch(3, 10);
    verticalLayout_7->addLayout(gridLayout_3);
    // the limits l / n of the deflections, a number without unit
    const struct {
        QSpinBox *field;
        const char *name;
    } limits[] = {{sb_Durchb_EC5_grenz_inst_n, "winst normal"},
                  {sb_Durchb_EC5_grenz_inst_k, "winst Kragarm"},
                  {sb_Durchb_EC5_grenz_fin_n, "wfin normal"},
                  {sb_Durchb_EC5_grenz_fin_k, "wfin Kragarm"},
                  {sb_Durchb_EC5_grenz_netfin_n, "wnet,fin normal"},
                  {sb_Durchb_EC5_grenz_netfin_k, "wnet,fin Kragarm"}};
    // The names tell apart six boxes that all show the same "l / " prefix. Each is paired with its
    // box by hand in the table above, so a new limit needs a line there too.
    for (const auto &l : limits)
        setFieldName(l.field, QString::fromUtf8(l.name), "-");
    tabWidget->addTab(tabVerfGrenz, QString());

    verticalLayout_4->addWidget(tabWidget);
    verticalLayout_6->addWidget(gb_verf_nchw);
}

// Sets only texts, prefixes and titles, so it can run again after a change of language without
// touching values, check states or table rows.
void Ui_KolpDinDialog::retranslateUi(QDialog *dialog)
{
    // The German text itself is the key within the context "KolpDinDialog", and it is what comes
    // back when no translation is found. Changing a text here therefore also cuts it off from its
    // existing translations.
    auto tr = [](const char *text) { return QCoreApplication::translate("KolpDinDialog", text); };
    auto trRich = [&tr](std::initializer_list<FormTextRun> runs) {
        // The complete markup is the translation key, not the single runs. The temporary UTF-8
        // array lives until the end of the full expression, so the pointer is still valid while tr
        // reads it.
        return tr(formRichText(runs).toUtf8().constData());
    };
    // Qt replaces "[*]" with an asterisk while the window is marked as modified and hides it
    // otherwise; a translation has to keep the placeholder.
    dialog->setWindowTitle(tr("Nachweiseinstellungen Brettsperrholz [*]"));

    gb_Tragfaehigkeit->setTitle(tr("Tragfähigkeitsnachweise"));
    cb_NwNormalVertikal->setText(tr("verikale Scheibennormalspannungen"));
    cb_NwNormalKnick->setText(tr("mit Knicksicherheit"));
    cb_NwSchub->setText(tr("Scheibenschubspannungen"));
    rb_Schub_BSP_Handbuch->setText(tr("Berechnung nach Brettsperrholzhandbuch"));
    rb_Schub_Ziziva->setText(tr("Berechnung nach Ziziva"));
    cb_NwTorsionSchub->setText(tr("Torsionsschubspannungen im Kreuzungspunkt"));
    lbNwTSchub1->setText(tr("Breite der Bretter [mm]"));
    lbNwTSchub2->setText(tr("Achsabstand der Bretter [mm]"));
    cb_eBrett_equal_bBrett->setText(tr("ist gleich Breite der Bretter"));

    gb_brnd_nchw->setTitle(tr("Brandschutz"));
    // The widgets are passed by position and most are labels, so a wrong order would compile and
    // put headings over the wrong columns.
    translateFireTable("KolpDinDialog",
                       {lbBrand, lbBrand_2, cb_brnd_beta_benutzer, lb_brnd_beta_n_vorgabe,
                        sb_brnd_beta_n_vorgabe, lbNwVerformung_7, lbNwVerformung_8,
                        lbNwVerformung_9, lbBrand_3, lbBrand_4, lbBrand_5, lbBrand_6,
                        lbNwVerformung_10, lbBrand_7},
                       "Brandbean-");
    cb_brnd_seite_v->setText(tr("Seite +z"));
    cb_brnd_seite_h->setText(tr("Seite -z"));
    // These six switches have no caption of their own; the column headings span them together with
    // the field they stand beside.
    for (QCheckBox *c : {cb_brnd_protected_v, cb_brnd_protected_h, cb_brnd_tf_free_v,
                         cb_brnd_tf_free_h, cb_brnd_auto_v, cb_brnd_auto_h})
        c->setText(QString());
    pb_brnd_platte_v->setText(QString());
    pb_brnd_platte_h->setText(QString());

    gb_verf_nchw->setTitle(tr("Verformungsnachweis"));
    pbAddPointScheibe->setText(tr("Punkt anfügen"));
    pbAddPointPlatte->setText(tr("Punkt anfügen"));
    cb_Nachw_Durchb_EC5_standard->setText(
        tr("Empfohlene Grenzwerte gemäß DIN EN 1995-1-1, Tab. 7.2 einhalten"));
    label_5->setText(tr("Nachweis"));
    label_6->setText(tr("normal"));
    label_7->setText(tr("Kragarm"));
    label->setText(trRich({{"w", 0, false, false}, {"inst", 12, false, true}}));
    label_2->setText(trRich({{"w", 0, false, false}, {"fin", 12, false, true}}));
    label_3->setText(trRich({{"w", 0, false, false}, {"net,fin", 12, false, true}}));
    for (QSpinBox *s : {sb_Durchb_EC5_grenz_inst_n, sb_Durchb_EC5_grenz_inst_k,
                        sb_Durchb_EC5_grenz_fin_n, sb_Durchb_EC5_grenz_fin_k,
                        sb_Durchb_EC5_grenz_netfin_n, sb_Durchb_EC5_grenz_netfin_k}) {
        // A special text would replace the number at the minimum; with none, the lowest value
        // still reads "l / 10".
        s->setSpecialValueText(QString());
        // The prefix is display only: a box showing "l / 300" still returns 300 from value().
        s->setPrefix(tr("l / "));
        s->setSuffix(QString());
    }
    // The index is looked up from the page, so the titles stay right if the tabs are reordered.
    tabWidget->setTabText(tabWidget->indexOf(tabPointScheibeVerf), tr("Nachweispunkte Scheibe"));
    tabWidget->setTabText(tabWidget->indexOf(tabPointPlatteVerf), tr("Nachweispunkte Platte"));
    tabWidget->setTabText(tabWidget->indexOf(tabVerfGrenz), tr("Grenzwerte"));
}
