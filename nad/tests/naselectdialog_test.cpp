// The annex selection window: its rows from the annex list, the annex editor, and OK.
#include "nad/naselectdialog.h"

#include "kvtlib/kvtfile.h"
#include "nad/nadfile.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"

#include "nadfixture.h"
#include "testdata/support/keptpictures.h"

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

  // The tool button opens the annex documents in this program; cancel leaves the list as it was.
  Init_Prop_Sheets();
  pxResetState();
  KVTSetIdleScript([] { KVTPostKey(27); });
  dialog.pb_tool->click();
  KVTSetIdleScript({});
  EXPECT_EQ(dialog.annexButtons().size(), 2);

  // OK on the shipped "Deutschland" makes its edited copy, user annex 1, which the list shows.
  bool okClicked = false;
  KVTSetIdleScript([&okClicked] {
    if (okClicked)
      return;
    for (int a = 0; a < VIEW_AREA_MAX; ++a) {
      Scrollable_View_Area *s = View_Area_Slot(a);
      for (View_Area_Item *i = s ? s->first : nullptr; i; i = i->next)
        if (i->type == VA_PICTURE_BUTTON && i->font == 2) {
          int x = 0, y = 0;
          View_Area_Screen_Position(a, &x, &y);
          KVTPostMouse(KVT_LEFT_DOWN, x + i->x1 + 20, y + i->y1 + 10);
          KVTPostMouse(KVT_LEFT_UP, x + i->x1 + 20, y + i->y1 + 10);
          okClicked = true;
          return;
        }
    }
  });
  dialog.pb_tool->click();
  KVTSetIdleScript({});
  ASSERT_EQ(dialog.annexButtons().size(), 3);
  EXPECT_EQ(dialog.annexButtons()[2]->text(), QString("Deutschland (bearbeitet)"));
  QCoreApplication::processEvents();
  keepPicture(dialog.grab(), "naselect.png");

  // OK takes the checked annex: it is loaded and active.
  QSignalSpy changed(&dialog, &NA_SelectDialog::naChanged);
  dialog.annexButtons()[2]->setChecked(true);
  dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_STREQ(currentNadName(), "Deutschland (bearbeitet)");
  EXPECT_FALSE(fs::exists(root / "B001NADCHOICE.TMP"));
  unsetenv("EXEC");
}
