// The form of the joint dialog.
#include "editor/fugeitemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"
#include "model/kolpfuge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Looks texts up under the context "FugeItemDialog", so the catalogue entries must sit under that
// name. Qt hands back the source text itself when it finds no translation, which leaves the German
// wording on screen.
QString tr(const char *text)
{
    return QCoreApplication::translate("FugeItemDialog", text);
}

// Takes up the spare height at the bottom of a column, so the groups above keep their natural
// height when the dialog grows. The spacer is made without an owner; the layout that receives it
// through addItem owns and deletes it.
QSpacerItem *vSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Serves check boxes and radio buttons alike. The caption is left out on purpose: texts are set in
// retranslateUi, so a new button needs a line there as well.
template <class B> B *button(QWidget *parent, const char *name)
{
    B *b = makeFormWidget<B>(parent, name);
    b->setFont(formFont());
    return b;
}

// "F" with its index as 11 pt subscript.
QString forceName(const char *index)
{
    // The index is typeset, not translated: "v,Rk" gives an F with v,Rk set low behind it.
    return formRichText({{"F", 0, false, false}, {index, 11, false, true}});
}

// The placeholders are, in order, the upper colour, the lower colour and the border colour. The
// QGroupBox selector keeps gradient and border on the box itself; bare properties would pass on to
// the labels inside it.
const char *const resultBoxStyle =
    "QGroupBox {\n"
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 %1, stop: 1 %2);\n"
    "    border: 1px solid %3;\n"
    "    border-radius: 5px;\n"
    "    margin-top: 1ex;\n"
    "}";

// The green box passes #DEFFDE, #BFFFBF and green, which gives a gradient from light to slightly
// darker green within a green border. The colours must be in a form that style sheets accept,
// since they are pasted in as they are.
QGroupBox *resultBox(QWidget *parent, const char *name, const char *top, const char *bottom,
                     const char *border)
{
    auto *box = makeFormWidget<QGroupBox>(parent, name);
    box->setFont(formFont());
    box->setStyleSheet(QString::fromLatin1(resultBoxStyle)
                           .arg(QLatin1String(top), QLatin1String(bottom), QLatin1String(border)));
    return box;
}

// The check boxes with texts of several lines draw their indicator at the top left.
void indicatorTopLeft(QCheckBox *box)
{
    box->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator { subcontrol-origin: padding; subcontrol-position: left top; }"));
}

// One spring row: label, the buttons "auto", "gelenkig", "starr", "frei" in their group, value.
void springRow(QDialog *dialog, QGroupBox *box, QGridLayout *grid, int row, FugeSpringRow &s,
               const char *labelName, const char *spring, const char *groupName)
{
    // Stores the created widgets in s, so the row can later be read, set and translated through
    // the struct alone.
    s.label = formLabel(box, labelName);
    grid->addWidget(s.label, row, 0);
    // The three rows of a box share one parent, and Qt makes radio buttons with a common parent
    // exclude each other. Without a group per row, choosing "starr" in one row would clear the
    // choice in the two others. The dialog owns the group, which is no widget and takes no place
    // in the grid.
    s.group = new QButtonGroup(dialog);
    s.group->setObjectName(QString::fromLatin1(groupName));
    // This array and the one below are read with the same index, so their order must match. It
    // also sets the column order on screen and must fit the captions in translateSpringRow.
    const char *const suffix[4] = {"auto", "gelenk", "starr", "frei"};
    // Holds the addresses of the struct's pointers, so the loop can write the new buttons straight
    // into s.
    QRadioButton **const buttons[4] = {&s.automatic, &s.hinged, &s.rigid, &s.free};
    for (int i = 0; i < 4; ++i) {
        // For the spring "cpl" and i = 1 this gives rb_Feder_cpl_gelenk. The array is a named
        // variable because the pointer from constData() is valid only as long as it lives.
        const QByteArray name = QByteArray("rb_Feder_") + spring + '_' + suffix[i];
        *buttons[i] = button<QRadioButton>(box, name.constData());
        s.group->addButton(*buttons[i]);
        // The label is in column 0, so the buttons take columns 1 to 4 and leave column 5 to the
        // value.
        grid->addWidget(*buttons[i], row, 1 + i);
    }
    const QByteArray valueName = QByteArray("sb_Feder_") + spring;
    // Zero is a legal entry and means a full hinge, as the tool tip set in translateSpringRow
    // tells the user. Negative stiffnesses are kept out by the lower bound.
    s.value = formDecimalBox(box, valueName.constData(), 2, 0.0, 9999999.0, 1.0, 0.0);
    grid->addWidget(s.value, row, 5);
}

// The label arrives as the untranslated source text and is looked up here, so callers must not
// translate it first. The four button captions and the tool tip are the same for all six springs.
void translateSpringRow(FugeSpringRow &s, const char *label)
{
    s.label->setText(tr(label));
    s.automatic->setText(tr("auto"));
    s.hinged->setText(tr("gelenkig"));
    s.rigid->setText(tr("starr"));
    s.free->setText(tr("frei"));
    s.value->setToolTip(tr("<html><head/><body><p>Federsteifigkeit = Null </p><p>bedeudet "
                           "&quot;Vollgelenk&quot;</p></body></html>"));
}

// A geometry row of the "Stoßtyp" tab: label, whole-number field and, when named, "min".
void geometryRow(QGroupBox *box, QGridLayout *grid, int row, QLabel *&label, const char *labelName,
                 QSpinBox *&field, const char *fieldName, int minimum, int maximum, int step,
                 QCheckBox *min = nullptr)
{
    // label and field are references to the form's members, which this call fills; they need not
    // hold anything valid beforehand.
    label = formLabel(box, labelName);
    grid->addWidget(label, row, 1);
    field = formSpinBox(box, fieldName, minimum, maximum, step);
    grid->addWidget(field, row, 2);
    // The check box comes ready made from the caller, which therefore has to create it before this
    // call. Rows without a minimum rule, such as the gap and the driving depth, leave it null and
    // their column 3 empty.
    if (min)
        grid->addWidget(min, row, 3);
}

} // namespace

// Builds the three tabs in turn and then works on the finished tree: units, texts, start tab,
// signal connections. That order matters, because the closing steps reach widgets from all three
// tabs. It is meant to run once per dialog, as a second run would build a second set of widgets.
void Ui_FugeItemDialog::setupUi(QDialog *dialog)
{
    // Comes before the window icon below, which is read from the resource path.
    initEditorResources();
    // A name the caller has already given to the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("FugeItemDialog"));
    dialog->resize(720, 663);
    dialog->setFont(formFont());
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_fuge.png")));
    verticalLayout_15 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_15");
    tabWidget = makeFormWidget<QTabWidget>(dialog, "tabWidget");
    tabWidget->setFont(formFont());

    // --- "Position/Berechnung" ---
    tab = makeFormWidget<QWidget>(nullptr, "tab");
    auto *tabLayout = makeNamed<QVBoxLayout>(tab, "verticalLayout");
    // This row and the column after it start without a parent. They are filled first and hooked
    // into the tab's own layout further down; Qt then hands them over to that layout.
    auto *top = makeLayout<QHBoxLayout>("horizontalLayout_3");
    auto *left = makeLayout<QVBoxLayout>("verticalLayout_2");
    groupBox = formFlatGroup(tab, "groupBox");
    auto *nameRow = makeNamed<QHBoxLayout>(groupBox, "horizontalLayout_4");
    label_11 = formLabel(groupBox, "label_11");
    le_name = makeFormWidget<QLineEdit>(groupBox, "le_name");
    le_name->setFont(formFont());
    nameRow->addWidget(label_11);
    nameRow->addWidget(le_name);
    left->addWidget(groupBox);
    // Has to run before the next lines, which take two groups and the length field from the shared
    // line input.
    input.setupLineInput(dialog, "buttonGroup_3", "buttonGroup_2", "label_7");
    // Both groups move to the tab page, because a layout can manage only widgets that are children
    // of the widget it is installed on.
    input.groupBox_4->setParent(tab);
    input.groupBox_2->setParent(tab);
    // Narrows the length for joints: less than 100 cannot be entered.
    input.sb_l->setRange(100, 9999);
    left->addWidget(input.groupBox_4);
    top->addLayout(left);
    top->addWidget(input.groupBox_2);
    tabLayout->addLayout(top);
    cbMetaLine = button<QCheckBox>(tab, "cbMetaLine");
    tabLayout->addWidget(cbMetaLine);

    groupBox_7 = formFlatGroup(tab, "groupBox_7");
    auto *calcLayout = makeNamed<QVBoxLayout>(groupBox_7, "verticalLayout_4");
    cb_Bemessung = button<QCheckBox>(groupBox_7, "cb_Bemessung");
    calcLayout->addWidget(cb_Bemessung);
    gb_Feder_Scheibe = formFlatGroup(groupBox_7, "gb_Feder_Scheibe");
    auto *scheibeGrid = makeNamed<QGridLayout>(gb_Feder_Scheibe, "gridLayout_2");
    // The code in the middle ("cpl") becomes part of the object names of buttons and value field,
    // while the last argument names the button group. Both must be unique within the dialog, or
    // lookups by name would find the wrong object.
    springRow(dialog, gb_Feder_Scheibe, scheibeGrid, 0, cpl, "label_4", "cpl", "buttonGroup_4");
    springRow(dialog, gb_Feder_Scheibe, scheibeGrid, 1, cpm, "label_5", "cpm", "buttonGroup_5");
    springRow(dialog, gb_Feder_Scheibe, scheibeGrid, 2, cmn, "label_6", "cmn", "buttonGroup_6");
    calcLayout->addWidget(gb_Feder_Scheibe);
    // A red remark between the two spring groups. It starts hidden, and a hidden widget takes no
    // room in the layout. Neither this method nor retranslateUi gives it a text, so code that
    // shows it has to set one.
    lb_Feder_cmn_starr = formLabel(groupBox_7, "lb_Feder_cmn_starr");
    lb_Feder_cmn_starr->setWordWrap(true);
    lb_Feder_cmn_starr->setStyleSheet(QStringLiteral("QLabel { color: #c00000; }"));
    lb_Feder_cmn_starr->hide();
    calcLayout->addWidget(lb_Feder_cmn_starr);
    gb_Feder_Platte = formFlatGroup(groupBox_7, "gb_Feder_Platte");
    auto *platteGrid = makeNamed<QGridLayout>(gb_Feder_Platte, "gridLayout_3");
    springRow(dialog, gb_Feder_Platte, platteGrid, 0, cpn, "label_8", "cpn", "buttonGroup_7");
    springRow(dialog, gb_Feder_Platte, platteGrid, 1, cml, "label_9", "cml", "buttonGroup_8");
    springRow(dialog, gb_Feder_Platte, platteGrid, 2, cmm, "label_10", "cmm", "buttonGroup_9");
    calcLayout->addWidget(gb_Feder_Platte);
    tabLayout->addWidget(groupBox_7);
    tabLayout->addItem(vSpacer());
    // The page was made without a parent; addTab takes it over. Its title stays empty until
    // retranslateUi finds the tab through indexOf, so the tabs can be reordered without touching
    // the titles.
    tabWidget->addTab(tab, QString());

    // --- "Stoßtyp" ---
    tab_1 = makeFormWidget<QWidget>(nullptr, "tab_1");
    auto *typeLayout = makeNamed<QHBoxLayout>(tab_1, "horizontalLayout_5");
    auto *typeLeft = makeLayout<QVBoxLayout>("verticalLayout_5");
    groupBox_3 = formFlatGroup(tab_1, "groupBox_3");
    // These seven buttons need no button group: as radio buttons with the same parent they exclude
    // each other, so at most one connection type is chosen.
    auto *typeButtons = makeNamed<QVBoxLayout>(groupBox_3, "verticalLayout_6");
    rbDeckOben = button<QRadioButton>(groupBox_3, "rbDeckOben");
    rbDeckUnten = button<QRadioButton>(groupBox_3, "rbDeckUnten");
    rbDeckBeidseitg = button<QRadioButton>(groupBox_3, "rbDeckBeidseitg");
    rbVollgewinde = button<QRadioButton>(groupBox_3, "rbVollgewinde");
    rbSLOT = button<QRadioButton>(groupBox_3, "rbSLOT");
    rbX_FIX_C45 = button<QRadioButton>(groupBox_3, "rbX_FIX_C45");
    rbX_FIX_C90 = button<QRadioButton>(groupBox_3, "rbX_FIX_C90");
    for (QRadioButton *b : {rbDeckOben, rbDeckUnten, rbDeckBeidseitg, rbVollgewinde, rbSLOT,
                            rbX_FIX_C45, rbX_FIX_C90})
        typeButtons->addWidget(b);
    typeLeft->addWidget(groupBox_3);

    gbDeckbrett = formFlatGroup(tab_1, "gbDeckbrett");
    auto *boardLayout = makeNamed<QVBoxLayout>(gbDeckbrett, "verticalLayout_7");
    rbDeckSperrholz = button<QRadioButton>(gbDeckbrett, "rbDeckSperrholz");
    rbDeckNH = button<QRadioButton>(gbDeckbrett, "rbDeckNH");
    rbDeckOSB = button<QRadioButton>(gbDeckbrett, "rbDeckOSB");
    rbDeckStahl = button<QRadioButton>(gbDeckbrett, "rbDeckStahl");
    rbDeckAlu = button<QRadioButton>(gbDeckbrett, "rbDeckAlu");
    for (QRadioButton *b : {rbDeckSperrholz, rbDeckNH, rbDeckOSB, rbDeckStahl, rbDeckAlu})
        boardLayout->addWidget(b);
    // The widget of its own is more than a frame for the layout. The direction buttons would
    // otherwise share their parent with the five material buttons, and picking a direction would
    // clear the material.
    wdDeckbrettAusrichtung = makeFormWidget<QWidget>(gbDeckbrett, "wdDeckbrettAusrichtung");
    auto *direction = makeNamed<QVBoxLayout>(wdDeckbrettAusrichtung, "verticalLayout_8");
    // Without margins the nested controls line up with the material buttons above them.
    direction->setContentsMargins(0, 0, 0, 0);
    rb_deckbrett_para = button<QRadioButton>(wdDeckbrettAusrichtung, "rb_deckbrett_para");
    rb_deckbrett_senk = button<QRadioButton>(wdDeckbrettAusrichtung, "rb_deckbrett_senk");
    cobDecklageGuete = makeFormWidget<QComboBox>(wdDeckbrettAusrichtung, "cobDecklageGuete");
    cobDecklageGuete->setFont(formFont());
    direction->addWidget(rb_deckbrett_para);
    direction->addWidget(rb_deckbrett_senk);
    direction->addWidget(cobDecklageGuete);
    boardLayout->addWidget(wdDeckbrettAusrichtung);
    // Starts hidden and without text, like the red remark on the first tab.
    lbl_deck_kmod_hinweis = formLabel(gbDeckbrett, "lbl_deck_kmod_hinweis");
    lbl_deck_kmod_hinweis->setWordWrap(true);
    lbl_deck_kmod_hinweis->setStyleSheet(QStringLiteral("color: #c00000;"));
    lbl_deck_kmod_hinweis->hide();
    boardLayout->addWidget(lbl_deck_kmod_hinweis);
    typeLeft->addWidget(gbDeckbrett);
    typeLeft->addItem(vSpacer());
    typeLayout->addLayout(typeLeft);

    auto *typeRight = makeLayout<QVBoxLayout>("verticalLayout_9");
    groupBox_6 = formFlatGroup(tab_1, "groupBox_6");
    // A style without a selector also reaches the children, so the sketch stands on white whatever
    // the colours of the desktop theme.
    groupBox_6->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *pictureLayout = makeNamed<QVBoxLayout>(groupBox_6, "verticalLayout_11");
    lb_pic_fugentyp = formLabel(groupBox_6, "lb_pic_fugentyp");
    lb_pic_fugentyp->setAlignment(Qt::AlignCenter);
    lb_pic_fugentyp->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    // Keeps the space for the sketch even while no picture is set, so the column does not
    // collapse.
    lb_pic_fugentyp->setMinimumSize(300, 180);
    pictureLayout->addWidget(lb_pic_fugentyp);
    typeRight->addWidget(groupBox_6);

    groupBox_5 = formFlatGroup(tab_1, "groupBox_5");
    auto *geometry = makeNamed<QGridLayout>(groupBox_5, "gridLayout_4");
    cb_Vm_a1 = button<QCheckBox>(groupBox_5, "cb_Vm_a1");
    // The spacing limit is cast to int because the field takes whole numbers; a fraction in the
    // constant would be cut off, not rounded.
    geometryRow(groupBox_5, geometry, 0, lb_N_3, "lb_N_3", sb_Vm_a1, "sb_Vm_a1", int(FUGE_MIN_SPACING), 9999, 10,
                cb_Vm_a1);
    // Sits in row 1, column 0, in front of the label for the row spacing. This is the one row
    // where the first column is in use.
    cob_reihig = makeFormWidget<QComboBox>(groupBox_5, "cob_reihig");
    cob_reihig->setFont(formFont());
    geometry->addWidget(cob_reihig, 1, 0);
    cb_Vm_a2 = button<QCheckBox>(groupBox_5, "cb_Vm_a2");
    geometryRow(groupBox_5, geometry, 1, lb_Vm_a2, "lb_Vm_a2", sb_Vm_a2, "sb_Vm_a2", int(FUGE_MIN_SPACING), 9999, 10,
                cb_Vm_a2);
    // Pushes the label to the right, next to its field, since it shares the row with the combo box
    // on its left.
    lb_Vm_a2->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    cb_Vm_rand = button<QCheckBox>(groupBox_5, "cb_Vm_rand");
    geometryRow(groupBox_5, geometry, 2, lb_N_4, "lb_N_4", sb_VM_rand, "sb_VM_rand", 0, 400, 10,
                cb_Vm_rand);
    cbDeckbrett_min = button<QCheckBox>(groupBox_5, "cbDeckbrett_min");
    geometryRow(groupBox_5, geometry, 3, lb_deck_b, "lb_deck_b", sb_deck_b, "sb_deck_b", 20, 999,
                10, cbDeckbrett_min);
    // This row is built by hand because the thickness takes decimals, while geometryRow creates
    // whole-number fields.
    lb_deck_t = formLabel(groupBox_5, "lb_deck_t");
    geometry->addWidget(lb_deck_t, 4, 1);
    sb_deck_t = formDecimalBox(groupBox_5, "sb_deck_t", 2, 1.0, 999.99, 1.0, 1.0);
    geometry->addWidget(sb_deck_t, 4, 2);
    geometryRow(groupBox_5, geometry, 5, lb_tgap, "lb_tgap", sb_tgap, "sb_tgap", 0, 5, 1);
    geometryRow(groupBox_5, geometry, 6, lb_bin, "lb_bin", sb_bin, "sb_bin", 0, 400, 10);
    // The labels of the first column span the row-count combo's column where it is empty.
    for (QLabel *l : {lb_N_3, lb_N_4, lb_deck_b, lb_deck_t, lb_tgap, lb_bin}) {
        // Asked anew on each pass, because removing and adding a label shifts the indexes of the
        // layout's items.
        int index = geometry->indexOf(l);
        // Only the row is used afterwards; the other three are there because getItemPosition fills
        // all four.
        int row = 0, col = 0, rs = 0, cs = 0;
        geometry->getItemPosition(index, &row, &col, &rs, &cs);
        // Takes the label out of the layout but does not delete it; it stays a child of the group
        // box. lb_N_4, for example, moves from row 2, column 1 to row 2, column 0 and then covers
        // both columns.
        geometry->removeWidget(l);
        geometry->addWidget(l, row, 0, 1, 2);
    }
    typeRight->addWidget(groupBox_5);
    typeRight->addItem(vSpacer());
    typeLayout->addLayout(typeRight);
    tabWidget->addTab(tab_1, QString());

    // --- "Verbindungsmittel" ---
    tab_2 = makeFormWidget<QWidget>(nullptr, "tab_2");
    auto *fastenerLayout = makeNamed<QHBoxLayout>(tab_2, "horizontalLayout_6");
    gb_Verbindungsmittel = formFlatGroup(tab_2, "gb_Verbindungsmittel");
    vl_vm_sp1 = makeNamed<QVBoxLayout>(gb_Verbindungsmittel, "vl_vm_sp1");
    tree_vm = makeFormWidget<QTreeWidget>(gb_Verbindungsmittel, "tree_vm");
    // With one column and no header the tree looks like a plain list whose entries can still be
    // grouped.
    tree_vm->setColumnCount(1);
    tree_vm->header()->setVisible(false);
    tree_vm->setMinimumSize(255, 250);
    tree_vm->setMaximumSize(999, 400);
    vl_vm_sp1->addWidget(tree_vm);
    auto *listRow = makeLayout<QHBoxLayout>("horizontalLayout_7");
    auto *dForm = makeLayout<QFormLayout>("formLayout");
    lbl_vm_d = formLabel(gb_Verbindungsmittel, "lbl_vm_d");
    cob_vm_d = makeFormWidget<QComboBox>(gb_Verbindungsmittel, "cob_vm_d");
    cob_vm_d->setMinimumWidth(120);
    dForm->addRow(lbl_vm_d, cob_vm_d);
    auto *lForm = makeLayout<QFormLayout>("formLayout_2");
    lbl_vm_l = formLabel(gb_Verbindungsmittel, "lbl_vm_l");
    cob_vm_l = makeFormWidget<QComboBox>(gb_Verbindungsmittel, "cob_vm_l");
    cob_vm_l->setMinimumWidth(120);
    lForm->addRow(lbl_vm_l, cob_vm_l);
    auto *gradeForm = makeLayout<QFormLayout>("formLayout_3");
    lbl_vm_guete = formLabel(gb_Verbindungsmittel, "lbl_vm_guete");
    cob_vm_guete = makeFormWidget<QComboBox>(gb_Verbindungsmittel, "cob_vm_guete");
    gradeForm->addRow(lbl_vm_guete, cob_vm_guete);
    lbl_fuk = formLabel(gb_Verbindungsmittel, "lbl_fuk");
    sb_frei_fuk = formDecimalBox(gb_Verbindungsmittel, "sb_frei_fuk", 1, 100.0, 999.0, 10.0, 100.0);
    sb_frei_fuk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mirrors the field, so its step buttons change to the left side. Qt mirrors AlignLeft along
    // with it, so the two settings should be changed together.
    sb_frei_fuk->setLayoutDirection(Qt::RightToLeft);
    gradeForm->addRow(lbl_fuk, sb_frei_fuk);
    // Has the same caption as lbl_vm_guete, "Güte", and the same form layout, but belongs to a
    // combo box of its own.
    lbl_sd_guete = formLabel(gb_Verbindungsmittel, "lbl_sd_guete");
    cob_sd_guete = makeFormWidget<QComboBox>(gb_Verbindungsmittel, "cob_sd_guete");
    gradeForm->addRow(lbl_sd_guete, cob_sd_guete);
    for (QComboBox *c : {cob_vm_d, cob_vm_l, cob_vm_guete, cob_sd_guete})
        c->setFont(formFont());
    listRow->addLayout(dForm);
    listRow->addLayout(lForm);
    listRow->addLayout(gradeForm);
    vl_vm_sp1->addLayout(listRow);
    // The notice on a family whose catalogue file is in neither folder (hidden otherwise).
    lbl_katalog_fehlt = formLabel(gb_Verbindungsmittel, "lbl_katalog_fehlt");
    lbl_katalog_fehlt->setWordWrap(true);
    lbl_katalog_fehlt->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Lets the user mark and copy the text of the notice.
    lbl_katalog_fehlt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_katalog_fehlt->hide();
    vl_vm_sp1->addWidget(lbl_katalog_fehlt);
    fastenerLayout->addWidget(gb_Verbindungsmittel);

    // Stays without a parent while it is filled; it joins the tab's layout after the error box and
    // the spacer are in.
    verticalLayout_10 = makeLayout<QVBoxLayout>("verticalLayout_10");
    gb_vm_options = formFlatGroup(tab_2, "gb_vm_options");
    auto *options = makeNamed<QVBoxLayout>(gb_vm_options, "verticalLayout_12");
    // A QButtonGroup is exclusive by default, also for check boxes. The two "vorgebohrt" boxes in
    // it therefore cannot both be ticked, and clicking the ticked one does not clear it.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    cb_vorgebohrt = button<QCheckBox>(gb_vm_options, "cb_vorgebohrt");
    cb_vorgebohrt_12_8_1_8 = button<QCheckBox>(gb_vm_options, "cb_vorgebohrt_12_8_1_8");
    buttonGroup->addButton(cb_vorgebohrt);
    buttonGroup->addButton(cb_vorgebohrt_12_8_1_8);
    cb_mindestdicke_t = button<QCheckBox>(gb_vm_options, "cb_mindestdicke_t");
    cb_geharzt = button<QCheckBox>(gb_vm_options, "cb_geharzt");
    cb_fichte_tanne_kiefer = button<QCheckBox>(gb_vm_options, "cb_fichte_tanne_kiefer");
    cb_douglasie = button<QCheckBox>(gb_vm_options, "cb_douglasie");
    cb_passbolzen = button<QCheckBox>(gb_vm_options, "cb_passbolzen");
    cb_gewindestange = button<QCheckBox>(gb_vm_options, "cb_gewindestange");
    for (QCheckBox *b : {cb_vorgebohrt_12_8_1_8, cb_mindestdicke_t, cb_fichte_tanne_kiefer,
                         cb_douglasie})
        indicatorTopLeft(b);
    // Blue instead of red: a hint, not a warning. It is added to the layout straight after
    // cb_vorgebohrt, so it appears right below the box it refers to.
    lbl_vorgebohrt_hinweis = formLabel(gb_vm_options, "lbl_vorgebohrt_hinweis");
    lbl_vorgebohrt_hinweis->setWordWrap(true);
    lbl_vorgebohrt_hinweis->setStyleSheet(QStringLiteral("color: #00007f;"));
    lbl_vorgebohrt_hinweis->hide();
    options->addWidget(cb_vorgebohrt);
    options->addWidget(lbl_vorgebohrt_hinweis);
    for (QCheckBox *b : {cb_vorgebohrt_12_8_1_8, cb_mindestdicke_t, cb_geharzt,
                         cb_fichte_tanne_kiefer, cb_douglasie, cb_passbolzen, cb_gewindestange})
        options->addWidget(b);
    verticalLayout_10->addWidget(gb_vm_options);

    gbAnordnung = formFlatGroup(tab_2, "gbAnordnung");
    auto *arrangement = makeNamed<QHBoxLayout>(gbAnordnung, "horizontalLayout_8");
    rbVmBeidseitig = button<QRadioButton>(gbAnordnung, "rbVmBeidseitig");
    rbVmWechselseitig = button<QRadioButton>(gbAnordnung, "rbVmWechselseitig");
    arrangement->addWidget(rbVmBeidseitig);
    arrangement->addWidget(rbVmWechselseitig);
    verticalLayout_10->addWidget(gbAnordnung);

    // This box and the red one share the column. show_Verbindungsmittel hides both before it
    // computes and then shows one of them, so the result appears in the same place whether the
    // computation succeeds or fails.
    vm_erg_widerstand = resultBox(tab_2, "vm_erg_widerstand", "#DEFFDE", "#BFFFBF", "green");
    auto *results = makeNamed<QGridLayout>(vm_erg_widerstand, "gridLayout_5");
    // Four arrays run in parallel here: name label, its object name, value label, its object name.
    // Index i is also the grid row, so i = 3 puts lb_FvRk_2 and lb_FvRk side by side in row 3. A
    // new entry must go into all four at the same position, and the loop count and the row of
    // lb_message have to follow.
    QLabel **const names[7] = {&lb_FxRk0, &lb_FyRk0, &lb_FaxRkZug10, &lb_FvRk_2,
                               &lb_FaxRkZug20, &lb_FaxRkDruck10, &lb_FheadRk0};
    const char *const nameIds[7] = {"lb_FxRk0", "lb_FyRk0", "lb_FaxRkZug10", "lb_FvRk_2",
                                    "lb_FaxRkZug20", "lb_FaxRkDruck10", "lb_FheadRk0"};
    QLabel **const values[7] = {&lb_FxRk, &lb_FyRk, &lb_Faxk_t1, &lb_FvRk,
                                &lb_Faxk_t2, &lb_Faxk_c, &lb_FheadRk};
    const char *const valueIds[7] = {"lb_FxRk", "lb_FyRk", "lb_Faxk_t1", "lb_FvRk",
                                     "lb_Faxk_t2", "lb_Faxk_c", "lb_FheadRk"};
    // A copy of the form font, so that the values alone turn bold and their names stay normal.
    QFont bold = formFont();
    bold.setBold(true);
    for (int i = 0; i < 7; ++i) {
        *names[i] = formLabel(vm_erg_widerstand, nameIds[i]);
        *values[i] = makeFormWidget<QLabel>(vm_erg_widerstand, valueIds[i]);
        (*values[i])->setFont(bold);
        (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        results->addWidget(*names[i], i, 0);
        // Covers columns 1 and 2, which gives the grid the three columns that the message below
        // spans.
        results->addWidget(*values[i], i, 1, 1, 2);
    }
    // Row 7 follows the seven capacity rows 0 to 6. The text comes from the calculation: a notice,
    // or the edge distance message of the crossed screws, shown together with valid capacities.
    lb_message = formLabel(vm_erg_widerstand, "lb_message");
    lb_message->setWordWrap(true);
    results->addWidget(lb_message, 7, 0, 1, 3);
    verticalLayout_10->addWidget(vm_erg_widerstand);

    vm_erg_fehler = resultBox(tab_2, "vm_erg_fehler", "#FFDEDE", "#FFBFBF", "red");
    auto *errorLayout = makeNamed<QVBoxLayout>(vm_erg_fehler, "verticalLayout_13");
    // Receives the message for the error code that stopped the computation; word wrap lets long
    // messages grow downwards instead of widening the dialog.
    lb_fehler_2 = formLabel(vm_erg_fehler, "lb_fehler_2");
    lb_fehler_2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lb_fehler_2->setWordWrap(true);
    errorLayout->addWidget(lb_fehler_2);
    verticalLayout_10->addWidget(vm_erg_fehler);
    verticalLayout_10->addItem(vSpacer());
    fastenerLayout->addLayout(verticalLayout_10);
    tabWidget->addTab(tab_2, QString());

    verticalLayout_15->addWidget(tabWidget);
    buttonBox = formHelpButtonBox(dialog, "buttonBox");
    verticalLayout_15->addWidget(buttonBox);

    setFieldUnit({sb_frei_fuk}, "N/mm²");
    setFieldUnit({sb_Vm_a1, sb_Vm_a2, sb_VM_rand, sb_deck_b, sb_deck_t, sb_tgap, sb_bin}, "mm");
    // Needs all widgets in place, since it writes to them without checking for null.
    retranslateUi(dialog);
    tabWidget->setCurrentIndex(0);
    // accept() and reject() are virtual slots of QDialog, so a dialog class that overrides them
    // has its own versions called.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Connects slots named on_<object name>_<signal> to the matching children. It must stay at the
    // end, as objects created later would be passed over. It also makes the object names above
    // part of the program logic: after a rename the slot is simply no longer called. Ranges and
    // texts set before this point do not trigger those slots.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts and tool tips and leaves values, choices and visibility alone, so it can be called
// again when the language changes.
void Ui_FugeItemDialog::retranslateUi(QDialog *dialog)
{
    // Qt replaces [*] with the mark for unsaved changes while the window is flagged as modified,
    // and removes it otherwise. Translations must keep the placeholder.
    dialog->setWindowTitle(tr("Fuge[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_11->setText(tr("Name"));
    rb_Koor->setText(tr("Koordinaten eingeben"));
    rb_l_alfa->setText(tr("Anfangspunkt und Länge eingeben"));
    cbMetaLine->setText(tr("Fuge automatisch mit Öffnungen und Rändern verschneiden"));
    groupBox_7->setTitle(tr("Berechnung"));
    cb_Bemessung->setText(tr("Fuge bemessen"));
    gb_Feder_Scheibe->setTitle(tr("Federsteifigkeiten in Scheibenrichtung"));
    translateSpringRow(cpl, "in l-Richtung (längs) [kN/m²] ");
    translateSpringRow(cpm, "in m-Richtung (quer) [kN/m²]");
    // The trailing blanks belong to the source text and thus to the translation key: trimming them
    // here would lose the translation until the catalogue is updated too.
    translateSpringRow(cmn, "um n-Richtung (Drehfeder) [kNm/m]                          ");
    gb_Feder_Platte->setTitle(tr("Federsteifigkeiten in Plattenrichtung"));
    translateSpringRow(cpn, "in n-Richtung (senkrecht) [kN/m²] ");
    translateSpringRow(cml, "um l-Richtung (um die Längsachse) [kNm/m]");
    translateSpringRow(cmm, "um m-Richtung (senkrecht zur Längsachse) [kNm/m]");
    tabWidget->setTabText(tabWidget->indexOf(tab), tr("Position/Berechnung"));

    groupBox_3->setTitle(tr("Verbindungstyp"));
    rbDeckOben->setText(tr("eingelassenes Stoßbrett oben"));
    rbDeckUnten->setText(tr("eingelassenes Stoßbrett unten"));
    rbDeckBeidseitg->setText(tr("eingelassene Stoßbretter beidseitig"));
    rbVollgewinde->setText(tr("Vollgewindeschrauben unter 45°"));
    rbSLOT->setText(tr("Rothoblaas SLOT (nur Scheibenschub)"));
    rbX_FIX_C45->setText(tr("X-fix C 45 (Scheibenschub  und Normalkraft)"));
    rbX_FIX_C90->setText(tr("X-fix C 90 (Scheibenschub  und Normalkraft)"));
    groupBox_6->setTitle(tr("Prinzipskizze"));
    gbDeckbrett->setTitle(tr("Stoßbrett"));
    rbDeckSperrholz->setText(tr("Sperrholz"));
    rbDeckNH->setText(tr("Nadelholz"));
    rbDeckOSB->setText(tr("OSB"));
    rbDeckStahl->setText(tr("Stahlblech"));
    rbDeckAlu->setText(tr("Aluminiumblech"));
    rb_deckbrett_para->setText(tr("Decklage ═ zur Fuge"));
    rb_deckbrett_senk->setText(tr("Decklage ┴ zur Fuge"));
    groupBox_5->setTitle(tr("Geometrie [mm]"));
    lb_N_3->setText(tr("Verbindungsmittelabstand\nin Fugenrichtung"));
    cb_Vm_a1->setText(tr("min"));
    lb_Vm_a2->setText(tr("Abstand"));
    sb_Vm_a2->setToolTip(tr("<html><head/><body><p>Abstand der <br/>Verbindungsmittelreihen "
                            "<br/>untereinander</p></body></html>"));
    cb_Vm_a2->setText(tr("min"));
    lb_N_4->setText(tr("Verbindungsmittelabstand\nvom Fugenrand (1. Reihe)"));
    // Built from rich text runs so that the z of e_z stands as a subscript, which plain text could
    // not show.
    sb_VM_rand->setToolTip(formRichText({{"entspricht e", 0, false, false}, {"z", 0, false, true}}));
    cb_Vm_rand->setText(tr("min"));
    lb_deck_b->setText(tr("Breite des Stoßbretts"));
    cbDeckbrett_min->setText(tr("min"));
    lb_deck_t->setText(tr("Dicke des Stoßbretts"));
    lb_tgap->setText(formRichText({{"Spalt t", 10, false, false}, {"gap", 12, false, true}}));
    lb_bin->setText(
        formRichText({{"Einschlagtiefe b", 10, false, false}, {"in", 12, false, true}}));
    tabWidget->setTabText(tabWidget->indexOf(tab_1), tr("Stoßtyp"));

    gb_Verbindungsmittel->setTitle(tr("Verbindungsmittel"));
    lbl_vm_d->setText(tr("d"));
    lbl_vm_l->setText(tr("l"));
    lbl_vm_guete->setText(tr("Güte"));
    lbl_fuk->setText(formRichText({{"f", 0, false, false}, {"u,k", 12, false, true}}));
    lbl_sd_guete->setText(tr("Güte"));
    gb_vm_options->setTitle(tr("Optionen"));
    cb_vorgebohrt->setText(tr("vorgebohrt"));
    cb_vorgebohrt_12_8_1_8->setText(tr("vorgebohrt"));
    cb_mindestdicke_t->setText(tr("Mindestdicke t"));
    cb_geharzt->setText(tr("geharzt"));
    cb_fichte_tanne_kiefer->setText(tr("Fichte, Tanne, Kiefer"));
    cb_douglasie->setText(tr("Douglasie"));
    cb_passbolzen->setText(tr("als Passbolzen"));
    cb_gewindestange->setText(tr("als Gewindestange"));
    gbAnordnung->setTitle(tr("Verbindungsmittelanordung"));
    rbVmBeidseitig->setText(tr("beidseitig"));
    rbVmWechselseitig->setText(tr("wechselseitig"));
    vm_erg_widerstand->setTitle(QString());
    lb_FxRk0->setText(forceName("x,Rk"));
    lb_FyRk0->setText(forceName("y,Rk"));
    lb_FaxRkZug10->setText(forceName("ax,Rk,Zug,1"));
    lb_FvRk_2->setText(forceName("v,Rk"));
    lb_FaxRkZug20->setText(forceName("ax,Rk,Zug,2"));
    lb_FaxRkDruck10->setText(forceName("ax,Rk,Druck"));
    lb_FheadRk0->setText(forceName("head,Rk"));
    vm_erg_fehler->setTitle(QString());
    tabWidget->setTabText(tabWidget->indexOf(tab_2), tr("Verbindungsmittel"));
}

// Returns the mode of the checked button, or the caller's value when none is checked. The second
// case is real: setupUi checks none of the buttons, so a row stays undecided until setMode is
// called or the user picks one.
int FugeSpringRow::mode(int unchecked) const
{
    if (automatic->isChecked())
        return FUGE_FEDER_AUTO;
    if (hinged->isChecked())
        return FUGE_FEDER_GELENKIG;
    if (rigid->isChecked())
        return FUGE_FEDER_STARR;
    if (free->isChecked())
        return FUGE_FEDER_FREI;
    return unchecked;
}

// The counterpart of mode(). Exactly one of the four conditions holds for any value, so one button
// ends up checked. In an exclusive group Qt ignores unchecking the current button, and it goes out
// when another is checked: from auto to rigid, the first line has no effect and the third switches
// both.
void FugeSpringRow::setMode(int mode) const
{
    automatic->setChecked(mode == FUGE_FEDER_AUTO);
    hinged->setChecked(mode == FUGE_FEDER_GELENKIG);
    rigid->setChecked(mode == FUGE_FEDER_STARR);
    // Catches FUGE_FEDER_FREI and any value outside the four modes. Such a value then reads back
    // from mode() as FUGE_FEDER_FREI, not as the number passed in.
    free->setChecked(mode != FUGE_FEDER_AUTO && mode != FUGE_FEDER_GELENKIG && mode != FUGE_FEDER_STARR);
}
