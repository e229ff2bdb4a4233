// The editing entry of the load structure: the dialog record of the window entry, an edit taken
// over (identities kept), a cancelled edit, and the endings that edit nothing.
#include "nachweise/nchwedit.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwcheck.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "nachweise/nchwdienste.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwzustand.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

void press(int code)
{
  QWidget *w = Prop_Sheet_Control_Widget(Einw_Dialog_Button(code));
  ASSERT_NE(w, nullptr);
  const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() + w->mapTo(w->window(), w->rect().center());
  KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
  KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
}

class EditEntryTest : public ::testing::Test
{
protected:
  QTemporaryDir dir;
  QString exchange;
  Einwirkung *G = nullptr, *Q = nullptr;
  Lastfall *L = nullptr;
  void SetUp() override
  {
    const QByteArray prefix = QDir(dir.path()).filePath("B001").toLocal8Bit();
    KVTSetComponentPath(prefix.constData());
    exchange = QDir(dir.path()).filePath("B001ZMRA.TMP");
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    EinwirkungsGruppe *g = Global_EinwirkungsGruppe = Create_EinwirkungsGruppe();
    G = New_Einwirkung(g, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Q = New_Einwirkung(g, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
    L = New_Lastfall(Q, 1, 2, 2, "Wohnen", 0, nullptr, nullptr);
    const int ordner[3] = {0, 999, 1}, lf[3] = {1, 999, 2};
    Set_Einw_Edit_Flags(0x1028);
    Set_Einw_Edit_View(1, 0);
    Set_Einw_Edit_Tables(ordner, 3, lf, 3);
  }
  void TearDown() override
  {
    KVTSetIdleScript({});
    KVTScriptClear();
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
    KVTSetComponentPath("");
  }
  int edit(std::vector<std::function<void()>> steps)
  {
    size_t next = 0;
    KVTSetIdleScript([&] {
      if (next < steps.size())
        steps[next++]();
    });
    const int r = Window_Edit_Einwirkungen();
    KVTSetIdleScript({});
    EXPECT_EQ(next, steps.size());
    return r;
  }
};

} // namespace

TEST_F(EditEntryTest, RecordOfTheWindowEntry)
{
  Einw_Edit_Optionen o{};
  o.flags = (0x1028 | 0xA40) & ~0x1000;
  o.viewWord = 1;
  o.lastfall = L;
  const int lf[3] = {1, 999, 2}, ordner[3] = {0, 999, 1};
  o.lfTypCount = 3, o.lfTypen = lf, o.ordnerTypCount = 3, o.ordnerTypen = ordner;
  Einw_Dialog_Options r{};
  int normen[6], lfTypen[3], ordnerTypen[4];
  Build_Einw_Dialog_Record(&o, &r, normen, lfTypen, ordnerTypen);
  EXPECT_EQ(r.flags, 0x0BE8);
  EXPECT_EQ(r.einwirkungId, -1);
  EXPECT_EQ(r.lastfallId, 2);
  EXPECT_EQ(r.protLastfallId, 2);
  EXPECT_EQ(r.imperfektionId, -1);
  ASSERT_EQ(r.normCount, 1);
  EXPECT_EQ(r.normen[0], 0);
  ASSERT_EQ(r.lfTypCount, 3);
  EXPECT_EQ(std::vector<int>(r.lfTypen, r.lfTypen + 3), (std::vector<int>{1, 999, 2}));
  ASSERT_EQ(r.ordnerTypCount, 3);
  EXPECT_EQ(std::vector<int>(r.ordnerTypen, r.ordnerTypen + 3), (std::vector<int>{0, 999, 1}));
  // view bits 0, 2 and 5; without list flags the defaults
  o.flags = 0x20;
  o.viewWord = 0x25;
  Build_Einw_Dialog_Record(&o, &r, normen, lfTypen, ordnerTypen);
  EXPECT_EQ(std::vector<int>(r.normen, r.normen + r.normCount), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(std::vector<int>(r.ordnerTypen, r.ordnerTypen + r.ordnerTypCount),
            (std::vector<int>{0, 999, 1, 2}));
}

TEST_F(EditEntryTest, FinishedEditIsTakenOverCancelledEditIsNot)
{
  bool sized = false;
  EXPECT_EQ(edit({[&] {
                   const QRect rect = Prop_Sheet_Window()->screenRect();
                   sized = rect.width() == 630 && rect.height() == 530;
                   EXPECT_TRUE(QFile::exists(exchange));
                   std::snprintf(Einw_Editor().einwirkungen.last->name, 28, "%-24s", "Verkehr");
                   press(EINW_BTN_FINISH);
                 }}),
            1);
  EXPECT_TRUE(sized);
  EXPECT_FALSE(QFile::exists(exchange));
  EXPECT_EQ(Einw_Editor().einwirkungen.count, 0) << "the editor's lists are freed";
  ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 2);
  EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 1), Q);
  EXPECT_STREQ(Q->head.name, "Verkehr");
  EXPECT_EQ(Get_Einwirkung_Lastfall(Q, 0), L);

  EXPECT_EQ(edit({[] {
              std::snprintf(Einw_Editor().einwirkungen.last->name, 28, "%-24s", "anders");
              press(EINW_BTN_CANCEL);
            }}),
            0);
  EXPECT_STREQ(Q->head.name, "Verkehr");
  EXPECT_FALSE(QFile::exists(exchange));
}

TEST_F(EditEntryTest, EndingsThatEditNothing)
{
  // the external program is found neither in the program folder nor in $EXEC
  Einw_Edit_Optionen o{};
  o.flags = 0x1000;
  qputenv("EXEC", dir.path().toLocal8Bit());
  EXPECT_EQ(Edit_Einwirkungen(&o), 0);
  qunsetenv("EXEC");
  EXPECT_FALSE(QFile::exists(exchange));
  // a component path without room for the exchange file's name
  const std::string longPath = dir.path().toStdString() + "/" + std::string(255, 'x');
  KVTSetComponentPath(longPath.c_str());
  EXPECT_EQ(Window_Edit_Einwirkungen(), 0);
  // a folder that does not exist
  KVTSetComponentPath((dir.path() + "/fehlt/B001").toLocal8Bit().constData());
  EXPECT_EQ(Window_Edit_Einwirkungen(), 0);
  EXPECT_STREQ(Q->head.name, "Nutzlast");
}

TEST_F(EditEntryTest, SelectionIsRenewedAndChecksFollow)
{
  Lastfall *L2 = New_Lastfall(Q, 1, 3, 3, "B\x81ro", 0, nullptr, nullptr);
  auto run = [&](Einw_Edit_Optionen *o, std::function<void()> step) {
    size_t next = 0;
    KVTSetIdleScript([&] {
      if (next++ == 0)
        step();
    });
    const int r = Edit_Einwirkungen(o);
    KVTSetIdleScript({});
    return r;
  };
  const int lf[3] = {1, 999, 2}, ordner[3] = {0, 999, 1};
  Einw_Edit_Optionen o{};
  o.flags = 0xA68;
  o.lfTypCount = 3, o.lfTypen = lf, o.ordnerTypCount = 3, o.ordnerTypen = ordner;
  o.lastfall = L2;
  // the dialog selects the other load case: the one selected before stays selected (an OK that
  // changed no value, 2: the selection is renewed all the same)
  EXPECT_EQ(run(&o, [] {
              Einw_Editor().currentLastfallId = 2;
              press(EINW_BTN_FINISH);
            }),
            2);
  EXPECT_EQ(o.lastfall, L2);
  EXPECT_EQ(o.einwirkung, Q);
  // an action without load cases gives way to the first action with load cases
  o.lastfall = nullptr;
  o.einwirkung = G;
  EXPECT_EQ(run(&o, [] { press(EINW_BTN_FINISH); }), 2);
  EXPECT_EQ(o.einwirkung, Q);
  EXPECT_EQ(o.lastfall, L);
  // the same after an edit taken over
  o.lastfall = nullptr;
  o.einwirkung = G;
  EXPECT_EQ(run(&o, [] {
              std::snprintf(Einw_Editor().einwirkungen.last->name, 28, "%-24s", "Verkehr");
              press(EINW_BTN_FINISH);
            }),
            1);
  EXPECT_EQ(o.einwirkung, Q);
  EXPECT_EQ(o.lastfall, L);

  // without checks the checks pass does not run; with checks it does: here, without check
  // types in the data folder, it refuses (error hook 3) and leaves the checks as they are
  static std::vector<int> errors;
  errors.clear();
  Set_Nchw_Error_Hook([](int code) { errors.push_back(code); });
  const QByteArray savedData(CurOb_Privat_Datapath());
  Set_CurOb_Privat_Datapath(dir.path().toLocal8Bit().constData());
  Free_Nchw_Tree();
  auto renamed = [](const char *name) {
    return [name] {
      std::snprintf(Einw_Editor().einwirkungen.last->name, 28, "%-24s", name);
      press(EINW_BTN_FINISH);
    };
  };
  EXPECT_EQ(run(&o, renamed("Nutzlast A")), 1);
  EXPECT_EQ(Global_NachweisGruppe, nullptr);
  EXPECT_TRUE(errors.empty());
  NachweisGruppe *checks = Global_NachweisGruppe = Create_NachweisGruppe_Empty();
  EXPECT_EQ(run(&o, renamed("Nutzlast B")), 1);
  EXPECT_TRUE(errors.empty()) << "an empty group has no checks to pass";
  New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Wand", 221, nullptr);
  // an OK that changed nothing: nothing is read back and no checks pass runs
  EXPECT_EQ(run(&o, [] { press(EINW_BTN_FINISH); }), 2);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Einw_Editor().einwirkungen.count, 0) << "the editor's lists are freed";
  EXPECT_FALSE(QFile::exists(exchange));
  EXPECT_EQ(run(&o, renamed("Nutzlast C")), 1);
  EXPECT_EQ(errors, std::vector<int>{3});
  EXPECT_EQ(Global_NachweisGruppe, checks);
  Free_NachweisGruppe(Global_NachweisGruppe);
  Global_NachweisGruppe = nullptr;
  Set_Nchw_Error_Hook(nullptr);
  Set_CurOb_Privat_Datapath(savedData.constData());
  EXPECT_FALSE(QFile::exists(exchange));
}

// The actions editor gives a snow action with "auto" the class of the switch the model holds
// (above NN + 1000 m: "mittel"), not that of a switch the check editor kept from another
// position; an OK without change then leaves the model's class as it is.
TEST_F(EditEntryTest, ActionsEditorTakesTheModelsSnowSwitch)
{
  const EinwNchwServices saved = Einw_Nchw_Services;
  Install_Einw_Nchw_Services();
  Einwirkung *S = New_Einwirkung(Global_EinwirkungsGruppe, 1, 2, 7, 3, 3, "Schnee", 0, nullptr);
  S->duration = 2 | KLED_AUTO;
  Global_NachweisGruppe = Create_NachweisGruppe_Empty();
  static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data)->snow = 1;
  Set_Nachweis_Snow(0);
  int shown = -1;
  EXPECT_EQ(edit({[&] {
              shown = Einw_Editor().einwirkungen.last->kled;
              press(EINW_BTN_FINISH);
            }}),
            2);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(S->duration & KLED_MASK, 2);
  Free_NachweisGruppe(Global_NachweisGruppe);
  Global_NachweisGruppe = nullptr;
  Set_Nachweis_Snow(0);
  Einw_Nchw_Services = saved;
}
