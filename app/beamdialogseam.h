// The beam dialogs the main window opens: the beam's own dialog ("Stab") and the check settings
// of a timber or of a steel/aluminium beam. The window makes them through these makers, so that
// it runs whichever dialogs the editor provides; the program's start-up (and a test) installs
// them. A maker that is not installed, or that returns null, stands for a missing dialog:
//   - beam dialog: the beam counts as accepted unchanged (a new beam is kept);
//   - check settings: nothing is taken over (DinEinstellungen goes on with the next beam and,
//     when none took settings, opens the wall's check settings).
#pragma once

class KOLP_TreeItem;
class QDialog;
class QWidget;
struct KOLP_NW_SETTINGS;

// The beam dialog on the beam's tree node (scene item and record under their roles).
using BeamDialogMaker = QDialog *(*)(QWidget *parent, KOLP_TreeItem *node);
// The timber check settings on a working copy, with the notional charring rate beta_n of the
// beam's material and grade.
using TimberCheckDialogMaker = QDialog *(*)(QWidget *parent, KOLP_NW_SETTINGS *settings,
                                            double betaN);
// The steel (and aluminium) check settings on a working copy.
using SteelCheckDialogMaker = QDialog *(*)(QWidget *parent, KOLP_NW_SETTINGS *settings);

struct BeamDialogMakers {
    BeamDialogMaker beam = nullptr;
    TimberCheckDialogMaker timberCheck = nullptr;
    SteelCheckDialogMaker steelCheck = nullptr;
};

// Installs the makers (a default-constructed set removes them); returns the previous set.
BeamDialogMakers setBeamDialogMakers(const BeamDialogMakers &makers);
const BeamDialogMakers &beamDialogMakers();
