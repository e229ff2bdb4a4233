// The catalogue of result quantities: fills the result-quantity combo ("Ergebnisgröße") with the
// quantities of the calculation mode, the view mode or element family, the source chosen in the
// result-type and load-case combos, the check type, and for joints the connection type.
//
// An entry carries its code under Qt::UserRole and, for a minimum/maximum pair, the code of the
// maximum under Qt::UserRole + 1. Separators split the blocks.
#pragma once

class QComboBox;
struct KOLP_WAND;

// Clears box (signals of box and loadCaseCombo blocked) and fills it by calc_mode. mode: 0
// "System", 1 "Konturen", 2 "Verformung", 4 "Punkte", 7 "Linien", or the family 5 line support,
// 6 beam, 8 joint. wall (may be null) gives the shear method of the wall's check settings
// (schubZiziva 1 adds "Mφ,tor"); key is the joint's connection type for family 8.
void fillResultCombo(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                     QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key);
// The builders of the three calculation modes; they append to box and set its current entry.
void fillResultComboScheibe(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                            QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key);
void fillResultComboPlatte(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                           QComboBox *loadCaseCombo, int key);
void fillResultComboFaltwerk(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                             QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key);
