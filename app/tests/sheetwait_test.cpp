// The main window while an editor's sheets wait: its toolbar, menus and close box take no input,
// so that no command of it runs inside the wait of "Verwaltung der Nachweise" (the actions editor
// started there freed the checks tree the manager draws, and the program crashed).
#include "app/editorsseam.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "testdata/support/sheetsteps.h"
#include "windowfixture.h"

#include <QAction>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

namespace {

class SheetWaitTest : public WindowTest {
protected:
    void TearDown() override
    {
        w.reset();
        setActionsEditor({});
        setChecksEditor({});
        dropExampleChecks();
        WindowTest::TearDown();
    }
    // A click through the window system on the toolbar button of the action.
    void clickToolButton(QAction *action)
    {
        QToolButton *button = nullptr;
        for (QToolButton *b : w->findChildren<QToolButton *>())
            if (b->defaultAction() == action && b->isVisible())
                button = b;
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(w.get(), button->rect().center()));
    }
    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(SheetWaitTest, TheActionsCommandRunsNotWhileTheChecksManagerWaits)
{
    ASSERT_TRUE(startShippedExample(dir.path()));
    setActionsEditor(Window_Edit_Einwirkungen);
    setChecksEditor([] { return Window_Edit_Nachweise(nullptr); });
    w = open();
    w->show();
    ASSERT_TRUE(w->einwirkungenAct->isEnabled());
    const int actions = Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe);
    const int checks = Count_NachweisGruppe_Nachweise(Global_NachweisGruppe);
    ASSERT_GT(actions, 0);
    ASSERT_GT(checks, 0);
    QStringList titles;
    const auto title = [&titles] { titles << Prop_Sheet_Window()->windowTitle(); };
    runDialog({[&] {
                   title();
                   clickToolButton(w->einwirkungenAct);
               },
               [&] {
                   title();
                   clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
               }},
              [&] { w->nachweiseAct->trigger(); });
    EXPECT_EQ(titles, QStringList({QStringLiteral("Verwaltung der Nachweise"),
                                   QStringLiteral("Verwaltung der Nachweise")}));
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), actions);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), checks);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // Once the sheets are gone the window takes the click again.
    titles.clear();
    runDialog({[&] {
                  title();
                  clickControl(Einw_Dialog_Button(EINW_BTN_FINISH));
              }},
              [&] { clickToolButton(w->einwirkungenAct); });
    EXPECT_EQ(titles, QStringList({QStringLiteral("Verwaltung der Einwirkungen")}));
}
