// The result cut lines of the main window: the cut-line dialog for one record, new cut lines,
// editing a row of the cut-line table, and the clicks into it (show or delete a cut line).
#include "app/mainwindow.h"

#include "app/cutlinedialog.h"
#include "app/orvosplitter.h"
#include "editor/kolpitem.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QTableWidget>

int newCutLineNumber = 0;

int MainWindow::CutLineEinstellungen(KOLP_CUTLINE *q)
{
    // The straight forms run across the wall's outline as the input gives it (the wall item's
    // breite and hoehe measure its bounding rectangle, which its pen widens and which follows
    // the drawing): an OK without a change builds the same points again.
    const QSizeF wall = wallOutlinePolygon(meba95_data).boundingRect().size();
    auto *dialog = new CutLineDialog(this, q, wall.width(), wall.height());
    const int result = runInputDialog(dialog, "Schnittlinie", -1, -1, 1);
    dialog->deleteLater();
    return result;
}

// Nothing calls it: without a record there is nothing to edit.
int MainWindow::CutLineEinstellungen()
{
    return 0;
}

void MainWindow::addCutLine()
{
    ++newCutLineNumber;
    auto *line = new KOLP_CUTLINE(newCutLineNumber);
    if (CutLineEinstellungen(line) != QDialog::Accepted) {
        delete line;
        return;
    }
    addCutLine(line);
    // The line is new to the input, which the dialog's comparison of the input cannot see.
    setDirty(-1, -1, 1);
}

void MainWindow::addCutLine(KOLP_CUTLINE *l)
{
    if (!l)
        return;
    cutLineView.cutLine = l;
    int t = resultTypeCombo->currentData(Qt::UserRole).toInt();
    int s = -1, c = 0;
    get_values_from_CobViewMode(nullptr, &t, &s, &c);
    const int k = Get_Nachweis_Typ(nullptr);
    resultCaptionUnits(l->integralUnit, t, k, c);
    resultCaption(l->valueCaption, nullptr, t, k, s, c, true);
    resultCaption(cutLineView.caption, nullptr, t, k, s, c, false);
    const double W = wallItem->breite(), H = wallItem->hoehe();
    if (cutLineView.splineExists)
        cutLineView.setCutLine(l, true);
    else
        cutLineView.newErgSpline(l, -W / 2, W / 2, -H / 2, H / 2, l->points,
                                 resultQuantityCombo->currentData(Qt::UserRole).toInt());
    addCutLineTableRow(cutLineTable, fromDosText(l->name));
    druScreenLineAct->setEnabled(true);
    viewPlotSizes = VsplitterViewPlot->sizes();
    if (viewPlotSizes.value(3) <= 9)
        VsplitterViewPlot->setSizes({0, 200, 0, 100, 0});
    cutLineView.show();
    cutLineTable->show();
    cutLineTable->adjustSize();
    const int S = VsplitterViewPlot->width(), T = cutLineTable->width();
    HsplitterPlots->setSizes({S - T, 0, T, 0, 0});
    meba95_data.cutLines.append(l);
}

void MainWindow::editCutLine(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget())
        return;
    QTableWidget *table = item->tableWidget();
    KOLP_CUTLINE *line = meba95_data.cutLines.value(table->currentRow());
    if (!line || CutLineEinstellungen(line) != QDialog::Accepted)
        return;
    item->setText(fromDosText(line->name));
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    cutLineView.setCutLine(line, false);
}

void MainWindow::clickCutLine(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget())
        return;
    QTableWidget *table = item->tableWidget();
    const int row = table->currentRow();
    QVector<KOLP_CUTLINE *> &lines = meba95_data.cutLines;
    if (item->column() == 0) {
        if (KOLP_CUTLINE *line = lines.value(row))
            cutLineView.setCutLine(line, false);
        return;
    }
    if (item->column() != 1)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Löschen"),
                    QStringLiteral("<p align='center'> Soll der Schnitt wirklich gelöscht werden?</p>"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowIcon(QIcon(QStringLiteral(":/but_trash_nr.png")));
    if (kvt::execModal(&box, QMessageBox::No, "Schnitt löschen") != QMessageBox::Yes)
        return;
    if (row >= 0 && row < lines.size()) {
        KOLP_CUTLINE *line = lines[row];
        QList<DRUCKSCREEN_DATA *> &screens = meba95_data.printScreens;
        for (int i = screens.size() - 1; i >= 0; --i) {
            DRUCKSCREEN_DATA *s = screens[i];
            if (s && s->kind == 5 && s->linePlot && s->linePlot->elementId == line->id) {
                screens.removeAt(i);
                // The saved data file still names the screen until the deletion is saved: its
                // pictures stay beside it until then.
                meba95_data.picturesUntilSave.append(s->id);
                delete s;
            }
        }
        lines.removeAt(row);
        if (cutLineView.cutLine == line)
            cutLineView.cutLine = nullptr;
        delete line;
    }
    table->removeRow(row);
    if (!lines.isEmpty()) {
        cutLineView.setCutLine(lines.value(row > 0 ? row - 1 : 0), true);
    } else {
        cutLineView.setSplineEnabled(false);
        cutLineView.hide();
        cutLineTable->hide();
    }
    // The cut line and its print screens leave the data file: the component is changed, its
    // results stay.
    setDirty(-1, -1, 1);
}
