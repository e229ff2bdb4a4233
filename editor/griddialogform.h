// Ui_GridDialog: the form of the display settings dialog "Bildschirmeinstellungen", built in
// code. It creates and lays out the widgets with their object names, ranges, start values and
// German texts; the dialog loads the record over the start values.
//
// The symbol grid holds one row per display kind; its widgets are reached through the arrays
// below, indexed by display kind (DisplayKind), in the order of the rows on the screen given by
// gridDialogRowKinds.
#pragma once

#include "editor/displaysettings.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The display kinds of the symbol grid's rows 2 to 13, top to bottom.
extern const int gridDialogRowKinds[DK_COUNT];

class Ui_GridDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QGroupBox *gb_kos = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QWidget *wd_KOS_options = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QRadioButton *rb_KOS_center = nullptr;
    QRadioButton *rb_KOS_free = nullptr;
    QRadioButton *rb_KOS_ol = nullptr;
    QRadioButton *rb_KOS_or = nullptr;
    QRadioButton *rb_KOS_ul = nullptr;
    QRadioButton *rb_KOS_ur = nullptr;
    QLabel *lb_x0 = nullptr;
    QSpinBox *sb_x0 = nullptr;
    QLabel *lb_y0 = nullptr;
    QSpinBox *sb_y0 = nullptr;
    QCheckBox *cb_Lineal = nullptr;
    QSlider *hsl_lineal = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QGroupBox *gb_raster_on = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QRadioButton *rb_line = nullptr;
    QRadioButton *rb_cross = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *sb_dx = nullptr;
    QLabel *label_5 = nullptr;
    QSpinBox *sb_dy = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label = nullptr;
    QPushButton *pb_color_raster = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *cob_line_type = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_pen_dicke = nullptr;
    QLabel *lb_cross_l = nullptr;
    QSpinBox *sb_cross_l = nullptr;
    QCheckBox *cb_Cursor_Fadenkreuz = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QCheckBox *cb_maserung = nullptr;
    QPushButton *pb_color_wand = nullptr;
    QCheckBox *cb_FemNetz = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lb_cross_l_2 = nullptr;
    QSlider *sl_transparenz = nullptr;
    QGroupBox *gb_symbols = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_14 = nullptr;
    QLabel *label_11 = nullptr;
    // Per display kind: row label, symbol slider, name box, coordinate box, font slider.
    QLabel *kindLabel[DK_COUNT] = {};
    QSlider *kindSymbol[DK_COUNT] = {};
    QCheckBox *kindName[DK_COUNT] = {};
    QCheckBox *kindXY[DK_COUNT] = {};
    QSlider *kindFont[DK_COUNT] = {};
    QCheckBox *cb_symbol_equal = nullptr;
    QSlider *hsl_equal_g = nullptr;
    QCheckBox *cb_name_equal = nullptr;
    QCheckBox *cb_xy_equal = nullptr;
    QSlider *hsl_equal_f = nullptr;
    QGroupBox *gb_kos_objects = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QCheckBox *cb_kos_beam = nullptr;
    QSlider *hsl_kos_beam = nullptr;
    QCheckBox *cb_kos_linesupport = nullptr;
    QSlider *hsl_kos_linesupport = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
