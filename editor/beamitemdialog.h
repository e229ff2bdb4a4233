// BeamItemDialog: the modal dialog "Stab[*]" of one beam: name, end points (coordinates, or
// start point with length and angle, each horizontal, vertical or oblique), material type and
// grade, the timber section or the steel profile picked in the outside profile manager, the
// k_h and glue-joint options. Its buttons open the check settings (BeamDinDialog for timber,
// BeamStDinDialog for a steel profile) and the beam's detail points.
//
// Use (the main window's editing slot, on the beam's tree node):
//
//     BeamItemDialog *d = new BeamItemDialog(this, node);
//     const int result = kvt::execModal(d, QDialog::Rejected, "Stab");
//     d->deleteLater();
//     if (result == QDialog::Accepted)
//         setDirty(1, 1, 1);
//
// OK refuses a beam that runs into an opening with the collision message (critical icon) and a
// steel profile the catalogue does not hold with a message; both leave the dialog open and the
// record as it was. Otherwise it writes record, item (line, name, edge-beam flag), tree text and
// result-list entry, and brings the beam's detail points along: points beyond the new end go
// (with their items and tree rows), the others move with the beam.
//
// Some changes reach the record before OK and stay when the dialog is cancelled: the
// orientation the end points give (written on opening), check settings accepted in their
// dialog, the detail points edited in theirs, and the profile taken over from the profile
// manager.
#pragma once

#include "editor/elementitemdialog.h"

class BeamItem;
class Ui_BeamItemDialog;
struct KOLP_BEAM;

class BeamItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // item: the beam's tree node (roles 257 and 258: the BeamItem and the KOLP_BEAM).
    BeamItemDialog(QWidget *parent, KOLP_TreeItem *item);
    ~BeamItemDialog() override;

    Ui_BeamItemDialog *ui = nullptr;
    BeamItem *item = nullptr;
    KOLP_BEAM *record = nullptr;

    // Exchanges the values of the width and height fields (on "Querschnitt um 90° drehen").
    void swapWidthHeight();
    // Runs the profile manager and takes its answer over into the record and the dialog: name
    // and catalogue row at once, the button text and the size fields (10 x the row's b and h
    // in cm, exchanged when turned). A name the catalogue does not hold, or one longer than the
    // record's 39 characters, is refused with a message and changes nothing.
    void applyProfileManagerResult();

public slots:
    void accept() override;
    void reject() override;
    // The grade list of the chosen material type (timber grades, or the two steel grades).
    void fill_cob_Holzgueten();
    // Enabling and visibility by material; the coordinate fields by input mode and orientation,
    // then length and angle or the end point (setAlfa).
    void set_activity();
    void setAlfa();
    // Sets profileManagerSwitch, the filter "DRKUL" and the beam's profile as the default, then
    // applyProfileManagerResult.
    void startProfilManager();
    // The check settings of the stored material on a copy of the beam's block; accepted, the
    // copy goes into the record at once.
    void DinEinstellungen();
    // The beam's detail point table at the length the fields give; returns its result.
    int EditDetailPtsDialog();

private:
    void fillFromRecord();
    // Item data of the current material entry (0 when none is current).
    int currentMaterial() const;
    // The grade chosen in the grade box (its item data), 0 when none is chosen.
    int currentGrade() const;
};
