// Ui_PSC_DataStorageManager: the form of the template store window "Vorlagen", built in code.
// Three tabs ("speichern", "laden", "bearbeiten"), each a label above a list of the stored
// entries, the name field with the rename button below them and a row of five buttons. The
// form opens on the tab "bearbeiten"; the window chooses the tab it shows.
#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

class Ui_PSC_DataStorageManager {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *lbl_speichern = nullptr;
    QListWidget *lw_speichern = nullptr;
    QWidget *tab_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *lbl_laden = nullptr;
    QListWidget *lw_laden = nullptr;
    QWidget *tab_3 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QLabel *lbl_bearbeiten = nullptr;
    QListWidget *lw_bearbeiten = nullptr;
    QLabel *lbl_bezeichnung = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *le_bezeichnung = nullptr;
    QPushButton *pb_rename = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pb_abbruch = nullptr;
    QPushButton *pb_save = nullptr;
    QPushButton *pb_laden = nullptr;
    QPushButton *pb_delete = nullptr;
    QPushButton *pb_ok = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

namespace Ui {
class PSC_DataStorageManager : public Ui_PSC_DataStorageManager {};
} // namespace Ui
