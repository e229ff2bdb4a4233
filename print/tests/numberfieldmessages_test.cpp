// The refusals of the number fields of the print dialogs' forms name the field by its label on
// one line and give the range with the field's unit.
#include "testdata/support/numberfieldcheck.h"
#include "ui_druareadialog.h"
#include "ui_druckeindialog2.h"
#include "ui_drulinedialog.h"
#include "ui_viewsettingsdialog.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

template <class Form>
int checkForm(const char *name)
{
    QDialog dialog;
    Form ui;
    ui.setupUi(&dialog);
    return expectNumberFieldMessagesNamed(dialog, name);
}

} // namespace

TEST(PrintNumberFieldMessages, EveryFieldNamesItsLabelAndUnit)
{
    int checked = checkForm<Ui_DruAreaDialog>("Flächenplot");
    checked += checkForm<Ui_DruLineDialog>("Linienplot");
    checked += checkForm<Ui_DruckEinDialog2>("Druckeinstellungen");
    checked += checkForm<Ui_ViewSettingsDialog>("Ansicht");
    EXPECT_GT(checked, 10);
}
