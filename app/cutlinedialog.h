// CutLineDialog "Schnittlinie": the name and the form of a result cut line (horizontal or
// vertical line across the wall, open or closed spline through the points of a table, circle
// by centre and diameter). OK writes the entries into the record and builds its points, which
// the cut-line view takes as the handles of its spline; Cancel changes nothing.
#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;
class QWidget;
class SpinBoxDelegate;
struct KOLP_CUTLINE;

// The form, built in code with the object names, texts and ranges of the dialog's widgets.
class Ui_CutLineDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_13 = nullptr;
    QLineEdit *le_name = nullptr;
    QRadioButton *rb_horizontal = nullptr;
    QLabel *lb_y = nullptr;
    QSpinBox *sb_y = nullptr;
    QRadioButton *rb_vertikal = nullptr;
    QLabel *lb_x = nullptr;
    QSpinBox *sb_x = nullptr;
    QRadioButton *rb_splineOpen = nullptr;
    QRadioButton *rb_splineClosed = nullptr;
    QRadioButton *rb_splineCircle = nullptr;
    QWidget *wd_Circle = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *lb_center_4 = nullptr;
    QLabel *lb_center_5 = nullptr;
    QLabel *lb_center = nullptr;
    QSpinBox *sb_xm = nullptr;
    QLabel *lb_center_2 = nullptr;
    QSpinBox *sb_ym = nullptr;
    QLabel *lb_d = nullptr;
    QSpinBox *sb_d = nullptr;
    QGroupBox *gb_xy = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTableWidget *tw_xy = nullptr;
    QPushButton *pbAddPointPre = nullptr;
    QPushButton *pbAddPointPost = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
};

class CutLineDialog : public QDialog {
    Q_OBJECT
public:
    // wallWidth and wallHeight: the size of the wall item's bounding rectangle; the straight
    // forms run across it.
    CutLineDialog(QWidget *parent, KOLP_CUTLINE *cutLine, double wallWidth, double wallHeight);
    ~CutLineDialog() override;

    Ui_CutLineDialog *ui;
    KOLP_CUTLINE *cutLine;
    double wallWidth;
    double wallHeight;

public slots:
    void accept() override;
    void shrink();
    // Appends a table row (no decimals shown) with its delete icon.
    void addXY(double x, double y);
    void addXY(double x);
    void addXY();
    // A click on the delete icon (column 2) removes the row at once.
    void delXY(int row, int column);
    // Inserts a row "0", "0": -1 appends; the buttons insert before (pbAddPointPre) or behind
    // (pbAddPointPost) the current row.
    void AddPoint(int row);
    void AddPoint();
    void set_activity();
    void slotHelp(QAbstractButton *button);
};
