// Shared set-up of the actions editor tests: the editor, the assistant, the screen and the input
// queue at their start, and small readers of the node lists.
#pragma once

#include "kvtlib/kvtmem.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include <QPoint>
#include "platform/orvowin/script.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/stringlist.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Small fixtures: an action, a folder and a load case with their names blank-padded.
inline EinwTreeEinwirkung *newAction(int nummer, const char *name)
{
  EinwTreeEinwirkung *e = New_EinwTree_Einwirkung();
  e->nummer = nummer;
  std::snprintf(e->name, sizeof e->name, "%-24s", name);
  e->open = 2;
  return e;
}

inline EinwTreeLastfallGruppe *newFolder(const char *name, EinwTreeEinwirkung *e,
                                  EinwTreeLastfallGruppe *parent)
{
  EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
  std::snprintf(g->name, sizeof g->name, "%-31s", name);
  g->einwirkung = e;
  g->parent = parent;
  g->open = 2;
  return g;
}

inline EinwTreeLastfall *newCase(int nummer, const char *name, EinwTreeEinwirkung *e,
                          EinwTreeLastfallGruppe *g)
{
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  l->nummer = nummer;
  std::snprintf(l->name, sizeof l->name, "%-24s", name);
  l->einwirkung = e;
  l->gruppe = g;
  return l;
}

// Collects the texts of the next message boxes (answering each with the answer).
struct Messages {
  std::vector<QString> texts, titles;
  void expect(int n, int answer = 1)
  {
    for (int i = 0; i < n; ++i)
      kvt::scriptAction([this, answer](QWidget *box) {
        texts.push_back(kvt::messageText(box));
        titles.push_back(box->windowTitle());
        return answer;
      });
  }
};

// The lines of a string-list control.
inline std::vector<std::string> listTexts(int handle)
{
  std::vector<std::string> v;
  PS_STRINGLIST *l = Stringlist_of_PS(handle);
  for (int i = 0; i < Count_Stringlist_of_PS(l); ++i)
    v.push_back(Stringlist_Text_of_PS(l, i));
  return v;
}

// The current sheet's top-left corner now.
inline QPoint sheetCorner() { return Prop_Sheet_Window()->screenRect().topLeft(); }

// Clicks the middle of a control of the current sheet.
inline void pressControl(int handle)
{
  QWidget *w = Prop_Sheet_Control_Widget(handle);
  ASSERT_NE(w, nullptr);
  const QPoint c = sheetCorner() + w->mapTo(w->window(), w->rect().center());
  KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
  KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
}

// Runs a sheet with one script step per idle wait; after the last step Esc ends any wait.
inline void runSheet(std::vector<std::function<void()>> steps, std::function<void()> sheet)
{
  size_t next = 0;
  KVTSetIdleScript([&] {
    if (next < steps.size())
      steps[next++]();
    else
      KVTPostKey(27);
  });
  sheet();
  KVTSetIdleScript({});
  EXPECT_EQ(next, steps.size());
}

class EinwTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Init_Prop_Sheets();
    pxResetState();
    KVTClearInput();
    KVTScriptClear();
    KVTMemFailAt(0);
    Reset_Einw_Editor_For_Tests();
  }
  void TearDown() override
  {
    KVTSetIdleScript({});
    while (Count_Prop_Sheets() > 0)
      Undefine_Prop_Sheet();
    KVTClearInput();
    KVTScriptClear();
    KVTMemFailAt(0);
    Reset_Einw_Editor_For_Tests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static EinwEditorState &ed() { return Einw_Editor(); }
  static std::string trimmed(const char *text)
  {
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
      s.pop_back();
    return s;
  }
  static std::vector<EinwTreeEinwirkung *> actions()
  {
    std::vector<EinwTreeEinwirkung *> v;
    for (EinwTreeEinwirkung *e = ed().einwirkungen.first; e; e = e->next)
      v.push_back(e);
    return v;
  }
  static std::vector<EinwTreeLastfall *> loadCases()
  {
    std::vector<EinwTreeLastfall *> v;
    for (EinwTreeLastfall *l = ed().lastfaelle.first; l; l = l->next)
      v.push_back(l);
    return v;
  }
  static std::vector<EinwTreeLastfallGruppe *> folders()
  {
    std::vector<EinwTreeLastfallGruppe *> v;
    for (EinwTreeLastfallGruppe *g = ed().gruppen.first; g; g = g->next)
      v.push_back(g);
    return v;
  }
  static std::vector<std::string> names(const std::vector<EinwTreeLastfall *> &v)
  {
    std::vector<std::string> out;
    for (auto *l : v)
      out.push_back(trimmed(l->name));
    return out;
  }
  // The load cases of a folder in list order.
  static std::vector<EinwTreeLastfall *> casesIn(const EinwTreeLastfallGruppe *g)
  {
    std::vector<EinwTreeLastfall *> v;
    for (EinwTreeLastfall *l : loadCases())
      if (l->gruppe == g)
        v.push_back(l);
    return v;
  }
  static EinwTreeLastfallGruppe *folderNamed(const std::string &name)
  {
    for (EinwTreeLastfallGruppe *g : folders())
      if (trimmed(g->name) == name)
        return g;
    return nullptr;
  }
  static void click(int x, int y)
  {
    KVTPostMouse(KVT_LEFT_DOWN, x, y);
    KVTPostMouse(KVT_LEFT_UP, x, y);
  }
};
