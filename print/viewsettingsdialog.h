// The stored result views of the component: one row per view with its name (editable) and the
// caption of its result; a click on a row applies the view to the main window (result combos and
// the camera of the area view shown; a view whose source or quantity is gone is named instead), a
// click on the trash cell removes the row after a confirmation that can be switched off for the
// program run. OK writes the remaining rows back.
#pragma once

#include <QDialog>

class QLabel;
class Ui_ViewSettingsDialog;

class ViewSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ViewSettingsDialog(QWidget *parent);
    ~ViewSettingsDialog() override;

    Ui_ViewSettingsDialog *ui;

    // The confirmation of the trash cell: asked until the box's check box is ticked, for the
    // rest of the program run. The reset is for tests that start from a fresh run.
    static bool askBeforeDeleting();
    static void resetDeleteConfirmation();

public slots:
    // The list of stored views := the table's rows in order, with their names as edited.
    void accept() override;
    void shrink();
    void setActivitys();
    // Column 2 removes the row, any other column applies the row's view.
    void tableItemClicked(int row, int column);

private:
    // Shows the row's view in the window's result combos and area view; a view whose load case
    // (extremization) or quantity is gone changes nothing and says so below the table.
    void applyView(int row);
    void removeRow(int row);

    QLabel *viewGone = nullptr;
};
