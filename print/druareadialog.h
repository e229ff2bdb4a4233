// The dialog of one print graphic that is a picture of a result view: size on the page, frame,
// quarter turn, three caption and three sub-caption lines, and a preview or print of this one
// graphic as a temporary print list of its own.
#pragma once

#include <QDialog>

class Ui_DruAreaDialog;
struct DRUCKSCREEN_DATA;

class DruAreaDialog : public QDialog {
    Q_OBJECT
public:
    // The record is not owned and must outlive the dialog.
    DruAreaDialog(QWidget *parent, DRUCKSCREEN_DATA *record);
    ~DruAreaDialog() override;

    Ui_DruAreaDialog *ui;

public slots:
    // Stores the form into the record, then closes accepted. The record's kind stays: it was
    // set by the command that made the graphic, whatever view the main window shows now.
    void accept() override;
    void shrink();
    // Enables the caption groups by their switches; a copy button restores its own line from
    // the record.
    void setActivitys();
    // Writes the temporary print list from the form and shows it (viewer button) or prints it
    // (printer button); the warning box when it cannot be made.
    void pvlPreview();
    // Loads the form from the record.
    void initSettings();

private:
    // The temporary print list of this graphic from the form (unsaved edits included); the
    // picture is captured anew from the area view shown. False when the list cannot be created.
    bool writePvlFile();

    DRUCKSCREEN_DATA *record_;
};
