// OK of the joint dialog: the confirmation of a failed calculation, the clipping of the line to
// the wall, the collision test of the new line, and the write-back of line, name, modes and
// springs into record, item and tree before the connection and fastener inputs go into the
// record. A refused line leaves record and item as they were and the dialog open.
#include "editor/fugeitemdialog.h"

#include "editor/editorresources.h"
#include "editor/fugeitem.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "fe/lineclip.h"
#include "model/fugetexts.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "platform/orvowin/script.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// The failed calculation of a designed joint: OK writes it all the same, Cancel keeps editing.
bool confirmCalculationError(int code)
{
    initEditorResources();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Fehler! Berechnung nicht möglich"));
    box.setIconPixmap(QPixmap(QStringLiteral(":/warning_msg_symbol.png")));
    box.setText(fastenerMessageString(code, 30));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return kvt::execModal(&box, QMessageBox::Ok, "Fuge Berechnungsfehler") == QMessageBox::Ok;
}

// The item's line and position, to be put back after a refused line.
struct ItemPlace {
    QPointF pos;
    QLineF line;
};

// Values below their rule minimum: kept when the user says so, else the dialog stays open.
bool keepValuesBelowMinimum(const QStringList &lines)
{
    if (lines.isEmpty())
        return true;
    // The text names the box's own two buttons, labelled here whatever the Qt translation.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Werte unter dem Mindestwert"),
                    lines.join(QLatin1Char('\n')) +
                        QStringLiteral("\n\nWerte so beibehalten? \"Ja\" übernimmt sie, mit "
                                       "\"Nein\" bleibt der Dialog offen."),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.setDefaultButton(QMessageBox::No);
    return kvt::execModal(&box, QMessageBox::No, "Fuge Werte unter dem Mindestwert") ==
           QMessageBox::Yes;
}

} // namespace

void FugeItemDialog::accept()
{
    if (!fuge || !fugeItem) {
        QDialog::reject();
        return;
    }
    if (fugeError != 0 && ui->cb_Bemessung->isChecked() && !confirmCalculationError(fugeError))
        return;
    // The minima matter for a designed joint only; values the user kept below them before ask
    // no second time.
    if (ui->cb_Bemessung->isChecked() && !belowMinimumAsKept() && !keepValuesBelowMinimum(valuesBelowMinimum()))
        return;

    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
    QPointF start(ui->sb_xa->value() + x0, ui->sb_ya->value() + y0);
    QPointF end(ui->sb_xe->value() + x0, ui->sb_ye->value() + y0);

    const bool clip = ui->cbMetaLine->isChecked();
    if (clip) {
        // From the first entry into the wall to the last exit, over any openings between.
        QPolygonF outline = wallOutlinePolygon(meba95_data);
        const QList<QLineF> pieces = intersectLinePolygon(outline, QLineF(start, end));
        if (pieces.isEmpty()) {
            showElementMessage(QString(), QStringLiteral("Die Fuge liegt außerhalb der Wand."),
                               QStringLiteral(":/tip_msg_symbol.png"));
            return;
        }
        start = pieces.first().p1();
        end = pieces.last().p2();
    }

    // The new line is tested where it will stand: the item placed on it and the record's line
    // (which the opening test reads) set to it for the test. A refusal puts both back.
    const ItemPlace before{fugeItem->pos(), fugeItem->line};
    const double recordLine[4] = {fuge->x1, fuge->y1, fuge->x2, fuge->y2};
    fugeItem->placeLine(start.x(), start.y(), end.x(), end.y());
    fuge->x1 = start.x();
    fuge->y1 = start.y();
    fuge->x2 = end.x();
    fuge->y2 = end.y();
    QPointF proposed = fugeItem->pos();
    QString partner;
    int partnerType = 0;
    const bool collides = fugeItem->checkCollision(proposed, &partner, &partnerType, clip);
    fuge->x1 = recordLine[0];
    fuge->y1 = recordLine[1];
    fuge->x2 = recordLine[2];
    fuge->y2 = recordLine[3];
    if (collides) {
        fugeItem->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        fugeItem->setPos(before.pos);
        fugeItem->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        fugeItem->setLine(before.line);
        fugeItem->update();
        showCollisionMessage(partner, partnerType, ":/tip_msg_symbol.png");
        return;
    }

    if (ui->rbLineHorizontal->isChecked())
        end.setY(start.y());
    if (ui->rbLineVertikal->isChecked())
        end.setX(start.x());
    writeBackJoint(start, end);
    writeToJoint(nullptr);
    QDialog::accept();
}

void FugeItemDialog::writeBackJoint(const QPointF &start, const QPointF &end)
{
    // The item on whole numbers, the record on the exact values.
    commitLine(fugeItem, fuge, start, end);

    fugeItem->autoClip = ui->cbMetaLine->isChecked() ? 1 : 0;
    fuge->autoClip = fugeItem->autoClip;

    // The record holds 99 characters of the name; item and tree show what it keeps.
    const QString name = ui->le_name->text().left(recordNameLength());
    setDosName(fuge->name, sizeof fuge->name, name);
    applyItemName(fugeItem, treeItem, name);
    fugeItem->update();

    ui->input.storeLineModes(&fuge->lineOrientation, &fuge->lineInput);
    fuge->bemessen = ui->cb_Bemessung->isChecked() ? 1 : 0;

    const std::pair<const FugeSpringRow *, int *> modes[] = {
        {&ui->cml, &fuge->modeCml}, {&ui->cmm, &fuge->modeCmm}, {&ui->cmn, &fuge->modeCmn},
        {&ui->cpl, &fuge->modeCpl}, {&ui->cpm, &fuge->modeCpm}, {&ui->cpn, &fuge->modeCpn}};
    for (const auto &m : modes)
        *m.second = m.first->mode(*m.second);
    fuge->userCml = ui->sb_Feder_cml->value();
    fuge->userCmm = ui->sb_Feder_cmm->value();
    fuge->userCmn = ui->sb_Feder_cmn->value();
    fuge->userCpl = ui->sb_Feder_cpl->value();
    fuge->userCpm = ui->sb_Feder_cpm->value();
    fuge->userCpn = ui->sb_Feder_cpn->value();
}
