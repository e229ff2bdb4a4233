// Ui_MatfreiKolpDialog: the form of the free-layup dialog "Freies Material", built in code: the
// layup's name, its parameters (adhesive, glued narrow faces, three strengths, charring rate),
// the table of board layers with the button for a new layer, the read-only thickness sum, the
// template library button and OK, Cancel, Help.
#pragma once

class ORVOSpinBox;
class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTableWidget;
class QVBoxLayout;

class Ui_MatfreiKolpDialog {
public:
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    QLineEdit *name = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QCheckBox *cb_Klebstoff = nullptr;
    QCheckBox *cb_schmal_verleimt = nullptr;
    QLabel *label_2 = nullptr;
    ORVOSpinBox *sb_schubfestigkeit = nullptr;
    QLabel *label_4 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QLabel *label_3 = nullptr;
    ORVOSpinBox *sb_rollschubfestigkeit = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_7 = nullptr;
    ORVOSpinBox *sb_torsionsschubfestigkeit = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_9 = nullptr;
    ORVOSpinBox *sb_beta = nullptr;
    QLabel *label_10 = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QTableWidget *table_schicht = nullptr;
    QPushButton *pb_new_lage = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QLabel *label_6 = nullptr;
    QDoubleSpinBox *sb_summe_d = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pb_bibliothek = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

namespace Ui {
class MatfreiKolpDialog : public Ui_MatfreiKolpDialog {};
} // namespace Ui
