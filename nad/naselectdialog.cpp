// The annex selection window; see naselectdialog.h.
#include "nad/naselectdialog.h"

#include "kvtlib/kvtfile.h"
#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "nad/nadsheets.h"
#include "platform/text/dostext.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

// Shows the national annexes as radio buttons with flags and puts the picked one in force. The
// rows are built from the global annex list when the window is shown and again after the annex
// editor has run. A row is tied to its annex by position alone, button i standing for nadNames[i],
// so list and rows must be refreshed together. OK makes the checked annex current, passes it
// through a temporary file and signals the change; Abort stores nothing.
static void initNadResources()
{
  Q_INIT_RESOURCE(nadselect);
}

void Ui_NA_SelectDialog::setupUi(QDialog *dialog)
{
  dialog->setObjectName(QStringLiteral("NA_SelectDialog"));
  dialog->resize(339, 302);
  QFont font(QStringLiteral("Arial"), 10);
  dialog->setFont(font);
  dialog->setModal(true);
  dialog->setWindowTitle(QStringLiteral("Nationaler Anhang"));
  gridLayout = new QGridLayout(dialog);
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  sc_na_area = new QScrollArea(dialog);
  sc_na_area->setObjectName(QStringLiteral("sc_na_area"));
  sc_na_area->setWidgetResizable(true);
  sc_na_area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollAreaWidgetContents = new QWidget();
  scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
  scrollAreaWidgetContents->setGeometry(QRect(0, 0, 314, 242));
  verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  gridLayout_na = new QGridLayout();
  gridLayout_na->setObjectName(QStringLiteral("gridLayout_na"));
  gridLayout_na->setSizeConstraint(QLayout::SetMaximumSize);
  verticalLayout->addLayout(gridLayout_na);
  sc_na_area->setWidget(scrollAreaWidgetContents);
  gridLayout->addWidget(sc_na_area, 0, 0, 1, 2);
  pb_tool = new QPushButton(dialog);
  pb_tool->setObjectName(QStringLiteral("pb_tool"));
  pb_tool->setMinimumWidth(30);
  pb_tool->setIcon(QIcon(QStringLiteral(":/Flags/images/ec_tool.png")));
  pb_tool->setIconSize(QSize(43, 10));
  gridLayout->addWidget(pb_tool, 1, 0);
  buttonBox = new QDialogButtonBox(dialog);
  buttonBox->setObjectName(QStringLiteral("buttonBox"));
  buttonBox->setOrientation(Qt::Horizontal);
  buttonBox->setCenterButtons(false);
  buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Abort);
  gridLayout->addWidget(buttonBox, 1, 1);
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// The picture names count from 1 with two digits, so flag 18 gives ef19.png and flag 0 gives
// ef01.png.
QString nadFlagResource(int flagNumber)
{
  return QStringLiteral(":/Flags/images/ef%1.png").arg(flagNumber + 1, 2, 10, QLatin1Char('0'));
}

void readNationalAnnexes(void)
{
  nadList();
}

int startAnnexEditor(void)
{
  return annexDocumentsSheet();
}

// The dialog gets no parent, so the caller owns it and must delete it.
QWidget *makeNaSelectDialog(void)
{
  return new NA_SelectDialog();
}

NA_SelectDialog::NA_SelectDialog(QWidget *) : QDialog(nullptr)
{
  initNadResources();
  setLocale(QLocale(QLocale::German, QLocale::Germany));
  setupUi(this);
  // setupUi has already tied this signal to accept(), and Qt calls slots in connection order, so
  // the dialog is accepted before storedata runs; code that needs the new annex should wait for
  // naChanged.
  connect(buttonBox, &QDialogButtonBox::accepted, this, &NA_SelectDialog::storedata);
  connect(pb_tool, &QPushButton::clicked, this, &NA_SelectDialog::start_tool);
}

NA_SelectDialog::~NA_SelectDialog() = default;

void NA_SelectDialog::showEvent(QShowEvent *event)
{
  fillRows();
  QDialog::showEvent(event);
}

void NA_SelectDialog::fillRows()
{
  readNationalAnnexes();
  buttons.clear();
  flags.clear();
  // Deleting a layout item leaves its widget alive, so both are deleted; the lists are cleared
  // first and keep no dangling pointers.
  while (QLayoutItem *item = gridLayout_na->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  sc_na_area->clearMask();
  const char *current = currentNadName();
  for (int i = 0; i < nadCount; ++i) {
    // Only the label is converted from DOS text; the comparison below uses the stored bytes.
    auto *button = new QRadioButton(fromDosText(nadNames[i]), this);
    button->setChecked(current && std::string(current) == nadNames[i]);
    auto *flag = new QLabel();
    flag->setContentsMargins(0, 0, 0, 0);
    flag->setFixedSize(26, 19);
    flag->setPixmap(QPixmap(nadFlagResource(nadFlagNumbers[i])));
    buttons.append(button);
    flags.append(flag);
    gridLayout_na->addWidget(button, i, 0);
    gridLayout_na->addWidget(flag, i, 1);
  }
  // The empty row below the last annex takes the spare height and keeps the others at the top.
  gridLayout_na->setRowStretch(nadCount, 2);
}

// The editor works on the current annex, not on the row checked here, and may add an annex to the
// list. The rows are therefore rebuilt whatever it returns, with the current annex checked again.
void NA_SelectDialog::start_tool()
{
  startAnnexEditor();
  fillRows();
}

void NA_SelectDialog::storedata()
{
  for (int i = 0; i < buttons.size() && i < nadCount; ++i)
    if (buttons[i]->isChecked())
      setCurrentNad(nadNames[i]);
  // The choice goes through the component's annex-choice file, so that the annex is loaded as
  // any file naming it would load it (a vanished annex falls back to "Deutschland").
  char path[300];
  // When the file cannot be named or opened, the choice made by setCurrentNad stands without the
  // reload.
  if (KVTComponentFileName(path, "NADCHOICE.TMP", sizeof path)) {
    if (FILE *fp = std::fopen(path, "w")) {
      writeActiveNad(fp);
      std::fprintf(fp, "0\n");
      // Closing flushes the buffered text, which the read below depends on.
      std::fclose(fp);
      if (FILE *in = std::fopen(path, "r")) {
        readActiveNad(in);
        std::fclose(in);
      }
      std::remove(path);
    }
  }
  emit naChanged();
}
