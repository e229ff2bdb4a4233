// The annex selection window: the annex list with a flag per annex, the current one checked;
// OK makes the checked annex current and active and emits naChanged. The tool button opens the
// annex documents in this program (annexDocumentsSheet) and shows the list anew.
#pragma once

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

// The form of the window.
class Ui_NA_SelectDialog {
public:
  QGridLayout *gridLayout;
  QScrollArea *sc_na_area;
  QWidget *scrollAreaWidgetContents;
  QVBoxLayout *verticalLayout;
  QGridLayout *gridLayout_na;
  QPushButton *pb_tool;
  QDialogButtonBox *buttonBox;

  void setupUi(QDialog *dialog);
};

namespace Ui {
class NA_SelectDialog : public Ui_NA_SelectDialog {};
} // namespace Ui

class NA_SelectDialog : public QDialog, public Ui::NA_SelectDialog {
  Q_OBJECT
public:
  explicit NA_SelectDialog(QWidget *parent = nullptr);
  ~NA_SelectDialog() override;

  // The rows as shown (for the calculation settings dialog and tests).
  const QList<QRadioButton *> &annexButtons() const { return buttons; }
  const QList<QLabel *> &flagLabels() const { return flags; }

signals:
  void naChanged();

public slots:
  void storedata();
  void start_tool();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void fillRows();

  QList<QRadioButton *> buttons;
  QList<QLabel *> flags;
};

// The resource name of the flag picture of a flag number (":/Flags/images/ef20.png" for 19).
QString nadFlagResource(int flagNumber);
// "Anwendungsdokumente bearbeiten": the annex documents sheet of this program
// (annexDocumentsSheet); 1 when an annex was written.
int startAnnexEditor(void);
// The migration and the list scan in one step.
void readNationalAnnexes(void);
// Makes a new selection window; the maker the calculation settings dialog takes
// (setNaSelectDialogMaker).
QWidget *makeNaSelectDialog(void);
