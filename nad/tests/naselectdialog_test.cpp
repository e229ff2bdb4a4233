// The annex selection window: its rows from the annex list, the annex editor, and OK.
#include "nad/naselectdialog.h"

#include "kvtlib/kvtfile.h"
#include "nad/nadfile.h"

#include "nadfixture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

using NaSelect = NadFixture;

} // namespace

TEST_F(NaSelect, RowsEditorAndChoice)
{
  KVTSetComponentPath((root / "B001").c_str());
  const fs::path exec = root / "EXEC";
  setenv("EXEC", exec.c_str(), 1);

  NA_SelectDialog dialog;
  EXPECT_EQ(dialog.size(), QSize(339, 302));
  EXPECT_EQ(dialog.windowTitle(), QString("Nationaler Anhang"));
  dialog.show();
  ASSERT_EQ(dialog.annexButtons().size(), 2);
  EXPECT_EQ(dialog.annexButtons()[0]->text(), QString("EC-Standardparameter"));
  EXPECT_EQ(dialog.annexButtons()[1]->text(), QString("Deutschland"));
  EXPECT_FALSE(dialog.annexButtons()[0]->isChecked());
  EXPECT_TRUE(dialog.annexButtons()[1]->isChecked());
  EXPECT_EQ(nadFlagResource(19), QString(":/Flags/images/ef20.png"));
  EXPECT_EQ(nadFlagResource(18), QString(":/Flags/images/ef19.png"));
  const QImage standardFlag = QPixmap(":/Flags/images/ef20.png").toImage();
  ASSERT_FALSE(standardFlag.isNull());
  EXPECT_EQ(dialog.flagLabels()[0]->pixmap(Qt::ReturnByValue).toImage(), standardFlag);

  // Without the editor the list stays as it was.
  dialog.pb_tool->click();
  EXPECT_EQ(dialog.annexButtons().size(), 2);

  // A stand-in editor that makes user annex 1 with its own timber factor.
  NadParameterSet made{};
  resetNadParameterSet(&made);
  setNadSetName(&made, "Meins");
  made.flagNumber = 3;
  made.ec5.gammaMSolid = 1.25;
  {
    FILE *fp = std::fopen((root / "made.NAD").c_str(), "w");
    ASSERT_EQ(writeNadFile(fp, &made), 1);
    std::fclose(fp);
  }
  writeText(exec / "annexor", "#!/bin/sh\nmkdir -p \"$DRAM/NADS\"\ncp \"" +
                                  (root / "made.NAD").string() + "\" \"$DRAM/NADS/1.NAD\"\n"
                                  "printf '%s' \"$1\" > \"" + (root / "arg").string() + "\"\n");
  fs::permissions(exec / "annexor", fs::perms::owner_all);
  dialog.pb_tool->click();
  ASSERT_EQ(dialog.annexButtons().size(), 3);
  EXPECT_EQ(dialog.annexButtons()[2]->text(), QString("Meins"));
  EXPECT_EQ(readText(root / "arg"), "Deutschland");
  QCoreApplication::processEvents();
  dialog.grab().save(QString::fromStdString((root / "naselect.png").string()));
  fs::copy_file(root / "naselect.png", "/tmp/naselect.png", fs::copy_options::overwrite_existing);

  // OK takes the checked annex: it is loaded and active.
  QSignalSpy changed(&dialog, &NA_SelectDialog::naChanged);
  dialog.annexButtons()[2]->setChecked(true);
  dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_STREQ(currentNadName(), "Meins");
  EXPECT_DOUBLE_EQ(getEc5Nad()->gammaMSolid, 1.25);
  EXPECT_FALSE(fs::exists(root / "B001NADCHOICE.TMP"));
  unsetenv("EXEC");
}
