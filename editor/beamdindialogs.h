// The check settings dialogs of one beam. Both edit a copy of the beam's KOLP_NW_SETTINGS block;
// the caller copies it back into the beam only when the dialog was accepted:
//
//     KOLP_NW_SETTINGS copy = beam->checkSettings;
//     QDialog *d = isMetalPlate(beam->materialType)
//                      ? static_cast<QDialog *>(new BeamStDinDialog(this, &copy))
//                      : new BeamDinDialog(this, &copy, charringRateBetaN(type, grade));
//     if (kvt::execModal(d, QDialog::Rejected, "Nachweiseinstellungen Stab") ==
//         QDialog::Accepted)
//         beam->checkSettings = copy;
//     d->deleteLater();
//
// BeamDinDialog (timber) shows the fire design of the beam's four faces +m, -m, +n, -n: which
// faces burn, whether a board protects them (t_ch, t_f, k2 from the board dialog) and the
// effective charring depth d_ef at the wall's required fire duration (EN 1995-1-2, 3.4), the one
// the fire check takes: computed, or as the user entered it with the face's depth switch. Its
// buckling and fire-buckling settings are kept in the form but hidden; they pass through
// unchanged. BeamStDinDialog (steel and aluminium profiles) chooses the cross-section and
// buckling checks of EN 1993-1-1. Neither validates: the fields clamp to their ranges.
#pragma once

#include <QDialog>

class QAbstractButton;
class Ui_BeamDinDialog;
class Ui_BeamStDinDialog;
struct KOLP_NW_SETTINGS;

class BeamDinDialog : public QDialog {
    Q_OBJECT
public:
    // settings: the working copy (not owned, not null); betaN: the notional charring rate
    // [mm/min] of the beam's material and grade.
    BeamDinDialog(QWidget *parent, KOLP_NW_SETTINGS *settings, double betaN);
    ~BeamDinDialog() override;

    Ui_BeamDinDialog *ui = nullptr;
    KOLP_NW_SETTINGS *settings = nullptr;
    double betaN = 0.0;

public slots:
    // Every widget back into the copy, then QDialog::accept(). A protected side whose own t_f
    // lies below its t_ch is named in a warning instead; its t_f box then shows t_ch and the
    // dialog stays open.
    void accept() override;
    void shrink();
    // Enabling of the buckling lengths and of each face's fields; t_f = t_ch of a face without
    // its own t_f; the charring depth of every exposed face as the check takes it (an entered
    // depth stays, not exposed faces keep theirs).
    void setActivitys();
    // Runs the board dialog of the face of the sending button on the copy's board kind,
    // thickness and k2; accepted, the face's k2 field shows the new k2. Returns the result.
    int PlatteEinstellungen();
    // The charring rate field: editable for a user rate, else showing betaN; the depths follow
    // the rate in force.
    void set_beta_n();
    // Help opens the help topic "stab".
    void slotHelp(QAbstractButton *button);

private:
    void fillFromRecord();
    // The line under the fire table and the faces' tool tips: which dimension of the section
    // each side's charring reduces (the rule of the check input).
    void showCharredDimensions();
    // The charring rate in force: the user's when chosen, else betaN.
    double charringRate() const;
};

class BeamStDinDialog : public QDialog {
    Q_OBJECT
public:
    BeamStDinDialog(QWidget *parent, KOLP_NW_SETTINGS *settings);
    ~BeamStDinDialog() override;

    Ui_BeamStDinDialog *ui = nullptr;
    KOLP_NW_SETTINGS *settings = nullptr;

public slots:
    // The load-bearing flag and the five check flags into the copy (0 or 1), then accept().
    void accept() override;
    void shrink();
    // Nothing to enable: Qt disables the checks while the group is switched off.
    void setActivitys() {}

private:
    void fillFromRecord();
    // Whether the design run rates the c/t limits (steelClassCheckRuns): else the box is off and
    // greyed, the dialog says why, and the record's flag stays as it was.
    bool classRated = false;
};

// The required fire duration of all beams [min]: the wall's check settings.
int requiredFireDuration();
