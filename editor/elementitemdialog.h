// ElementItemDialog: the shared base of the modal dialogs that edit one element (point and line
// supports, beams, loads, detail points). It takes the element's scene item and record from the
// tree node (roles 257 and 258: untyped pointers to the kind's item object and to its record),
// answers the Help button of the form's button box with the dialog's help topic, and gives the
// pieces of the common accept pattern:
//   1. the position from the form plus the input origin,
//   2. the item's collision test; on a collision showCollisionMessage and return, the dialog
//      staying open and neither record nor item changed,
//   3. otherwise the form into the record, name and drawn values into the item
//      (applyItemName, position, values, update()) and QDialog::accept().
// The dialogs never announce the change themselves: the main window's editing slot does after
// an accepted dialog. The main window runs the dialog modally and deletes it afterwards.
#pragma once

#include <QDialog>
#include <QString>

class ElementItemBase;
class KOLP_TreeItem;
class LineElementItem;
struct LineInputWidgets;
class PointElementItem;
class QAbstractButton;
class QComboBox;
class QStandardItem;
class QStandardItemModel;
class QDialogButtonBox;
class QLineEdit;
class QPointF;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;

class ElementItemDialog : public QDialog {
    Q_OBJECT
public:
    // helpTopic: the key the Help button opens.
    ElementItemDialog(QWidget *parent, KOLP_TreeItem *item, const char *helpTopic);

    KOLP_TreeItem *treeItem = nullptr;

public slots:
    void shrink();
    // Opens the help topic when button is the Help button of the connected box; the other
    // buttons of the box (OK, Cancel) do nothing here.
    void slotHelp(QAbstractButton *button);

protected:
    // The tree node's scene item and record (null when the node or the role holds none).
    void *sceneItemPointer() const;
    void *recordPointer() const;
    // Connects the box's clicked(QAbstractButton*) to slotHelp.
    void connectHelp(QDialogButtonBox *box);
    // A double into a whole-number field: truncated toward zero, then clamped by the field.
    static void setTruncatedValue(QSpinBox *field, double value);
    // Shows the model point (x, y) in the coordinate fields relative to the input origin,
    // truncated toward zero (and clamped by the fields).
    static void showRelativePosition(QSpinBox *xField, QSpinBox *yField, double x, double y);
    // Steps 1 and 2 of the accept pattern for a point item: the fields plus the input origin
    // into pos, then the item's collision test on a copy; on a collision the message is shown
    // and false returned. Without item or record there is nothing to write: the dialog closes
    // as cancelled and false is returned.
    bool pointPositionFree(PointElementItem *item, const void *record, const QSpinBox *xField,
                           const QSpinBox *yField, QPointF *pos);

    // The action and load-case combos of a load: the actions of the tree with the action above
    // the load's node current, its load cases with the node's own load case current. A load
    // without a load case (recordLoadCase < 0) takes the one shown; a load whose load case is
    // not offered keeps it unless the user chooses one (activated, or another action).
    void setupLoadCaseCombos(QStandardItemModel *model, QComboBox *actions, QComboBox *loadCases,
                             int recordLoadCase);
    // The load cases of the action now chosen, the first one current; the user's choice counts.
    void refillLoadCases();
    // The node of the load case OK gives the load; null when none is offered or the load keeps
    // its own.
    QStandardItem *chosenLoadCase() const;
    // Gives the load the chosen load case (chosenLoadCase): its node to *loadCaseItem, its id to
    // the item's id and *recordLoadCase. Nothing when there is none.
    void giveChosenLoadCase(ElementItemBase *item, QStandardItem **loadCaseItem,
                            int *recordLoadCase) const;
    // Steps 1 and 2 of the accept pattern for a line item: start and end from the fields (an
    // end that length and angle put beyond the coordinate fields' range is refused with a
    // message and false returned, never cut to the range), then,
    // unless the line is cut automatically (cutWithOpenings), the item's opening test of the new
    // line; on a collision the message (with the picture) is shown and false returned. Without
    // item or record the dialog closes as cancelled and false is returned.
    bool linePositionFree(LineElementItem *item, const void *record, const LineInputWidgets &form,
                          bool cutWithOpenings, const char *picture, QPointF *start,
                          QPointF *end);

private:
    QComboBox *m_actions = nullptr;
    QComboBox *m_loadCases = nullptr;
    bool m_loadCaseChosen = false;
    QDialogButtonBox *m_helpBox = nullptr;
    const char *m_helpTopic = nullptr;
};

// A message box without parent with the title, the text and the picture (a resource path), run
// modally with its one OK button.
void showElementMessage(const QString &title, const QString &text, const QString &picture);
// The refusal of a position: "Kollision mit Element: <name> vom Typ: <type name>" in a message
// box without parent and title with the picture (the error picture unless another is named;
// null: the standard critical icon, as the beam dialog shows it), run modally.
void showCollisionMessage(const QString &name, int type,
                          const char *picture = ":/error_msg_symbol.png");
// The number of characters the record's name fields hold (one 8-bit character each,
// the field ending with a zero byte); name fields limit their input to it.
int recordNameLength();
// Limits a name field to recordNameLength().
void limitNameField(QLineEdit *field);
// Gives the item its new name (tool tip as the kind keeps it, NameChanged), the tree node its
// display text and the node's result-list entry (linkedTreeItem), where it has one, the same.
void applyItemName(ElementItemBase *item, KOLP_TreeItem *node, const QString &text);
// The load dialogs' combos: the action nodes of model in actions with the node's action current,
// the load cases of that action in loadCases (the entry with the node's own id current, when
// offered) with the node's load case current.
void fillLoadCaseCombos(QStandardItemModel *model, QComboBox *actions, QComboBox *loadCases,
                        KOLP_TreeItem *node);
// The load-case node of the combo's current entry and its id; null (id untouched) when the
// combo is empty or the entry holds no node.
QStandardItem *currentLoadCase(const QComboBox *loadCases, int *id);
