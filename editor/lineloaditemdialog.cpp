// The line load dialog.
#include "editor/lineloaditemdialog.h"

#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/lineloaditem.h"
#include "editor/lineloaditemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <cmath>

namespace {

// "q" with the subscript letter, as the row labels show it.
QString rowLabel(const char *letter)
{
    return formRichText({{"q", 10, false, false}, {letter, 14, false, true}});
}

} // namespace

// The order of the steps matters: the widgets are made first, then the rows of the calculation
// mode are opened, the combos get their entries, the record's values go in, and only then are the
// signals connected. A final setActivitys brings the dependent widgets, the labels and the line in
// the scene into step with the filled form.
LineLoadItemDialog::LineLoadItemDialog(QWidget *parent, QStandardItemModel *loadTree,
                                       KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "linienlast"), ui(new Ui_LineLoadItemDialog)
{
    // The casts are unchecked, so the node must belong to a line load. Both pointers are tested
    // before the preview uses them.
    item = static_cast<LineLoadItem *>(sceneItemPointer());
    record = static_cast<KOLP_LINELOAD *>(recordPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);
    // The plate row reads as the two in-plane rows do: "q" with its direction as subscript.
    ui->lb_Last_qz->setText(rowLabel("z"));

    // Faltwerk sets both flags and opens all three rows, Scheibe opens only x/l and y/m, Platte
    // only z.
    const bool plane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->lb_Last_qx, ui->lb_Last_qy, ui->sb_qlxa, ui->sb_qlxe, ui->sb_qmya, ui->sb_qmye,
             ui->cbLoadParallelConstant, ui->cbLoadSenkrechtConstant})
        w->setEnabled(plane);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lb_Last_qz, ui->sb_qlza, ui->sb_qlze,
                                                      ui->cbLoadPlatteConstant})
        w->setEnabled(plate);

    // -1 stands for "no load case" when there is no record.
    setupLoadCaseCombos(loadTree, ui->cob_Einwirkung, ui->cob_Lastfall,
                        record ? record->loadCase : -1);
    const struct {
        int data;
        const char *text, *tip;
    } types[] = {{0, "G (Eigengewicht)", "wirkt in globale x- und y-Richtung"},
                 {1, "S (Schnee)", "wirkt in globale x- und y-Richtung"},
                 {2, "W (Wind)", "wirkt in lokale l- und m-Richtung"}};
    // The code goes in as item data, so that findData and currentData link the combo to
    // record->loadType whatever the row or the text. The tip belongs to the row just added, hence
    // count() - 1.
    for (const auto &t : types) {
        ui->cob_Lasttyp->addItem(QString::fromUtf8(t.text), t.data);
        ui->cob_Lasttyp->setItemData(ui->cob_Lasttyp->count() - 1, QString::fromUtf8(t.tip),
                                     Qt::ToolTipRole);
    }
    // Needs the load types in the combo, or findData could not find the record's code. It also has
    // to run before the connections below: a signal halfway through the filling would place the
    // item in the scene by coordinates not yet read from the record.
    fillFromRecord();

    ui->connectLineInput(this, &LineLoadItemDialog::setActivitys);
    // Only the start ordinates are watched, because a "konstant" switch copies from start to end
    // and never back.
    for (ORVOSpinBox *b : {ui->sb_qlxa, ui->sb_qmya, ui->sb_qlza})
        connect(b, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this](double) { setActivitys(); });
    for (QCheckBox *c :
         {ui->cbLoadParallelConstant, ui->cbLoadSenkrechtConstant, ui->cbLoadPlatteConstant})
        connect(c, &QCheckBox::stateChanged, this, [this](int) { setActivitys(); });
    connect(ui->cob_Lasttyp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { setActivitys(); });
    // Connected after the combos are set up, so that filling them does not refill the load cases
    // and replace the record's own with the first of the action. The name has two overloads, so
    // the one taking an int must be picked explicitly.
    connect(ui->cob_Einwirkung, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&LineLoadItemDialog::update_cob_Lastfall));
    connectHelp(ui->buttonBox);
    setActivitys();
    adjustSize();
}

LineLoadItemDialog::~LineLoadItemDialog()
{
    delete ui;
}

// Without a record the form keeps the values it was built with.
void LineLoadItemDialog::fillFromRecord()
{
    if (!record)
        return;
    ui->sb_qmya->setValue(record->qmStart);
    ui->sb_qmye->setValue(record->qmEnd);
    ui->sb_qlxa->setValue(record->qlStart);
    ui->sb_qlxe->setValue(record->qlEnd);
    ui->sb_qlza->setValue(record->qzStart);
    ui->sb_qlze->setValue(record->qzEnd);
    ui->cbLoadParallelConstant->setChecked(record->qlConstant != 0);
    ui->cbLoadSenkrechtConstant->setChecked(record->qmConstant != 0);
    ui->fillLineInput(record->x1, record->y1, record->x2, record->y2, record->inputMode);
    ui->le_name->setText(fromDosText(record->name));
    // findData gives -1 for a code the combo does not offer; the current entry then stays.
    const int type = ui->cob_Lasttyp->findData(record->loadType);
    if (type >= 0)
        ui->cob_Lasttyp->setCurrentIndex(type);
    ui->cbMetaLine->setChecked(record->cutWithOpenings != 0);
}

// Derives the whole dependent state from the widgets, so it can run after any change and as often
// as needed. It ends in setAlfa, so each pass also redraws the line in the scene.
void LineLoadItemDialog::setActivitys()
{
    // The mode is tested again because setEnabled(true) would otherwise reopen an end ordinate
    // whose row the constructor has closed.
    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK) {
        ui->sb_qmye->setEnabled(!ui->cbLoadSenkrechtConstant->isChecked());
        ui->sb_qlxe->setEnabled(!ui->cbLoadParallelConstant->isChecked());
    }
    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK)
        ui->sb_qlze->setEnabled(!ui->cbLoadPlatteConstant->isChecked());
    ui->lineInputActivities();
    // With the switch on, changing the start from 5 to 7.5 makes the end 7.5 too. accept can
    // therefore read both boxes without looking at the switch.
    if (ui->cbLoadSenkrechtConstant->isChecked())
        ui->sb_qmye->setValue(ui->sb_qmya->value());
    if (ui->cbLoadParallelConstant->isChecked())
        ui->sb_qlxe->setValue(ui->sb_qlxa->value());
    if (ui->cbLoadPlatteConstant->isChecked())
        ui->sb_qlze->setValue(ui->sb_qlza->value());

    // Snow needs a line that is not vertical.
    const bool notVertical = std::abs(ui->sb_xa->value() - ui->sb_xe->value()) > 0.1;
    // Snow has code 1 and also sits in row 1; keep the two equal if entries are added. A line from
    // x = 2.00 to x = 2.05 differs by 0.05, not more than 0.1, and counts as vertical.
    setComboItemEnabled(ui->cob_Lasttyp, 1, notVertical);
    // Snow chosen earlier falls back to G. The index change calls setActivitys again from within;
    // that nested pass finds type 0 and does not get here a second time.
    if (!notVertical && ui->cob_Lasttyp->currentData().toInt() == 1)
        ui->cob_Lasttyp->setCurrentIndex(ui->cob_Lasttyp->findData(0));

    // An empty combo yields an invalid variant, which toInt would turn into 0, that is G. With -1
    // the labels stay as they are.
    const int type = ui->cob_Lasttyp->currentData().isValid()
                         ? ui->cob_Lasttyp->currentData().toInt()
                         : -1;
    if (type == 0 || type == 1) {
        ui->lb_Last_qx->setText(rowLabel("x"));
        ui->lb_Last_qy->setText(rowLabel("y"));
    } else if (type == 2) {
        ui->lb_Last_qx->setText(rowLabel("l"));
        ui->lb_Last_qy->setText(rowLabel("m"));
    }
    setAlfa();
}

void LineLoadItemDialog::setAlfa()
{
    ui->setLineAlfa();
    // The scene shows the line as typed (the record keeps its line until OK).
    if (item && record) {
        // linePoints turns the typed input into end points in the same coordinates as the record's
        // line, which reject hands to the same placeLine.
        QPointF a, e;
        ui->linePoints(&a, &e);
        item->placeLine(a.x(), a.y(), e.x(), e.y());
        item->update();
    }
}

// The record still holds the line from before the dialog, since only accept writes to it; placing
// the item by it undoes each preview step at once.
void LineLoadItemDialog::reject()
{
    if (item && record) {
        item->placeLine(record->x1, record->y1, record->x2, record->y2);
        item->update();
    }
    ElementItemDialog::reject();
}

void LineLoadItemDialog::update_cob_Lastfall(int)
{
    refillLoadCases();
}

void LineLoadItemDialog::update_cob_Lastfall()
{
    refillLoadCases();
}

// The position test comes before the first write: if it refuses, record and item are unchanged and
// the dialog stays open for a correction. It also delivers the end points a and e for commitLine.
void LineLoadItemDialog::accept()
{
    const bool meta = ui->cbMetaLine->isChecked();
    QPointF a, e;
    if (!linePositionFree(item, record, *ui, meta, ":/error_msg_symbol.png", &a, &e))
        return;

    commitLine(item, record, a, e);
    record->qmStart = ui->sb_qmya->value();
    record->qmEnd = ui->sb_qmye->value();
    record->qlStart = ui->sb_qlxa->value();
    record->qlEnd = ui->sb_qlxe->value();
    record->qzStart = ui->sb_qlza->value();
    record->qzEnd = ui->sb_qlze->value();
    // sizeof gives the size of the whole field, so name must remain an array member and not become
    // a pointer.
    setDosName(record->name, sizeof record->name, ui->le_name->text());

    // Taken from the record rather than read from the widgets again, so that item and record hold
    // the same ordinates.
    item->qmyA = record->qmStart;
    item->qmyE = record->qmEnd;
    item->qlxA = record->qlStart;
    item->qlxE = record->qlEnd;
    item->qzA = record->qzStart;
    item->qzE = record->qzEnd;
    const QVariant type = ui->cob_Lasttyp->currentData();
    // With no current entry both item and record keep their former type.
    if (type.isValid()) {
        item->loadType = type.toInt();
        record->loadType = item->loadType;
    }
    item->metaLine = meta ? 1 : 0;
    record->cutWithOpenings = item->metaLine;
    record->qlConstant = ui->cbLoadParallelConstant->isChecked() ? 1 : 0;
    record->qmConstant = ui->cbLoadSenkrechtConstant->isChecked() ? 1 : 0;
    ui->storeLineModes(&record->orientation, &record->inputMode);
    applyItemName(item, treeItem, ui->le_name->text());
    item->update();

    giveChosenLoadCase(item, &item->loadCaseItem, &record->loadCase);
    QDialog::accept();
}
