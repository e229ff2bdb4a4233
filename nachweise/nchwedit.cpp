// The editing entry of the load structure; see nchwedit.h.
#include "nachweise/nchwedit.h"

#include "orvoextr/einwblock.h"
#include "orvoextr/einwcheck.h"
#include "orvoextr/einwdialog.h"
#include "orvoextr/einwtree.h"
#include "orvoextr/lastfall.h"

#include "kvtlib/kvtfile.h"

#include <algorithm>
#include <cstdio>

namespace {

enum { EXTERNAL = 0x1000, VIEW_BITS = 0x20, LF_TYPES = 0x40, ORDNER_TYPES = 0x800 };

struct Settings {
  int optionWord = 0x1028;
  int view[2] = {1, 0};
  int ordnerTypen[4] = {0, 999, 1, 0};
  int ordnerTypCount = 3;
  int lfTypen[3] = {1, 999, 2};
  int lfTypCount = 3;
};
Settings g_settings;

int copyList(int *target, int capacity, const int *values, int n)
{
  n = values ? std::clamp(n, 0, capacity) : 0;
  std::copy(values, values + n, target);
  return n;
}

// Removes the exchange file and frees the editor's lists.
int finish(FILE *f, const char *name, int result)
{
  if (f)
    std::fclose(f);
  std::remove(name);
  Free_Einw_Tree();
  return result;
}

} // namespace

void Set_Einw_Edit_Flags(int optionWord) { g_settings.optionWord = optionWord; }

void Set_Einw_Edit_View(int first, int second)
{
  g_settings.view[0] = first;
  g_settings.view[1] = second;
}

void Set_Einw_Edit_Tables(const int *ordnerTypen, int ordnerTypCount, const int *lfTypen,
                          int lfTypCount)
{
  g_settings.ordnerTypCount = copyList(g_settings.ordnerTypen, 4, ordnerTypen, ordnerTypCount);
  g_settings.lfTypCount = copyList(g_settings.lfTypen, 3, lfTypen, lfTypCount);
}

void Build_Einw_Dialog_Record(const Einw_Edit_Optionen *o, Einw_Dialog_Options *r, int normen[6],
                              int lfTypen[3], int ordnerTypen[4])
{
  const int e = o && o->einwirkung ? o->einwirkung->head.ID : -1;
  const int l = o && o->lastfall ? o->lastfall->head.ID : -1;
  r->flags = (o ? o->flags : 0) | 0x9E0;
  r->einwirkungId = r->protEinwirkungId = e;
  r->lastfallId = r->protLastfallId = l;
  r->imperfektionId = r->protImperfektionId = -1;
  r->normCount = 0;
  if (o && (o->flags & VIEW_BITS)) {
    for (int bit = 0; bit <= 5; ++bit)
      if (o->viewWord & (1 << bit))
        normen[r->normCount++] = bit;
  } else {
    normen[r->normCount++] = o ? o->viewWord : 0;
  }
  r->normen = normen;
  static const int lfDefault[3] = {1, 999, 2}, ordnerDefault[4] = {0, 999, 1, 2};
  if (o && (o->flags & LF_TYPES))
    r->lfTypCount = copyList(lfTypen, 3, o->lfTypen, o->lfTypCount);
  else
    r->lfTypCount = copyList(lfTypen, 3, lfDefault, 3);
  r->lfTypen = lfTypen;
  if (o && (o->flags & ORDNER_TYPES))
    r->ordnerTypCount = copyList(ordnerTypen, 4, o->ordnerTypen, o->ordnerTypCount);
  else
    r->ordnerTypCount = copyList(ordnerTypen, 4, ordnerDefault, 4);
  r->ordnerTypen = ordnerTypen;
}

int Edit_Einwirkungen(Einw_Edit_Optionen *options)
{
  // the external actions editor is not part of this program
  if (options && (options->flags & EXTERNAL))
    return 0;
  char name[KVT_PATH_MAX + 1];
  FILE *f = Pass_Model_To_Actions_Editor(name, sizeof name);
  if (!f) {
    Free_Einw_Tree();
    return 0;
  }
  Einw_Dialog_Options record{};
  int normen[6], lfTypen[3], ordnerTypen[4];
  Build_Einw_Dialog_Record(options, &record, normen, lfTypen, ordnerTypen);
  if (std::ferror(f) || actionsDialog(options ? &record : nullptr) == 0)
    return finish(f, name, 0);
  std::fclose(f);
  f = std::fopen(name, "w");
  if (!f)
    return finish(nullptr, name, 0);
  const bool written = writeActionsBlock(f) == 1;
  std::fclose(f);
  f = written ? std::fopen(name, "r") : nullptr;
  if (!f)
    return finish(nullptr, name, 0);
  Read_Einwirkungen_Block(f);
  return finish(f, name, 1);
}

int Window_Edit_Einwirkungen(void)
{
  Einw_Edit_Optionen o{};
  o.flags = (g_settings.optionWord | 0xA40) & ~EXTERNAL;
  o.viewWord = (o.flags & VIEW_BITS) ? g_settings.view[0] : g_settings.view[1];
  o.lfTypCount = g_settings.lfTypCount;
  o.lfTypen = g_settings.lfTypen;
  o.ordnerTypCount = g_settings.ordnerTypCount;
  o.ordnerTypen = g_settings.ordnerTypen;
  return Edit_Einwirkungen(&o);
}
