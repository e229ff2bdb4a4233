// LineLoadItemDialog: the modal dialog "Linienlast[*]" of one line load: name, action and load
// case, input mode and orientation, the automatic cut at openings and edges, the end points
// relative to the input origin (or start, length and angle), the ordinates at start and end with
// their "konstant" switches and the load direction (G, S, W). Only the rows of the calculation
// mode can be edited; a vertical line cannot carry snow. OK refuses a line that runs into an
// opening (unless it is cut automatically) with the collision message; otherwise it writes
// record and item and, when load cases are offered, gives both the chosen load case. While the
// dialog is open the item in the scene shows the line as typed; Cancel puts it back.
#pragma once

#include "editor/elementitemdialog.h"

struct KOLP_LINELOAD;
class LineLoadItem;
class QStandardItemModel;
class Ui_LineLoadItemDialog;

class LineLoadItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // loadTree: the main window's actions tree, whose action nodes fill the action combo.
    LineLoadItemDialog(QWidget *parent, QStandardItemModel *loadTree, KOLP_TreeItem *item);
    ~LineLoadItemDialog() override;

    Ui_LineLoadItemDialog *ui = nullptr;
    LineLoadItem *item = nullptr;
    KOLP_LINELOAD *record = nullptr;

    // Fills the widgets from the record (once, by the constructor).
    void fillFromRecord();

public slots:
    void accept() override;
    // Cancel: the item goes back to the record's line (the preview of the typed line ends).
    void reject() override;
    void setAlfa();
    // The load cases of the newly chosen action; its first load case becomes current.
    void update_cob_Lastfall(int index);
    void update_cob_Lastfall();
    void setActivitys();
};
