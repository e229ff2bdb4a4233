// Shared set-up of the check-editor tests: a private data folder of its own with the files a test
// writes, and a clean check editor (no catalogue, no tree, built-in factor tables, default
// settings) before and after each test.
#pragma once

#include "nachweise/nchwbruecke.h"
#include "nachweise/nchwdienste.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktorliste.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/script.h"
#include "testdata/support/sheetsteps.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>

#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

// Check type 221 with the defaults Eurocode, Tragfähigkeit, "selten", and a new active check of
// that type with one Eurocode generation rule numbered 1 (its check in *check).
inline NchwTreeLkomRegel *newCheckWithRule(NchwTypDef &typ, int rechenmodus,
                                           NchwTreeNachweis **check)
{
    typ.nachweistyp = 221;
    typ.regelDefault = 2;
    typ.grenzDefault = 1;
    typ.kombiDefault = 1;
    typ.rechenmodus = rechenmodus;
    typ.charScale = 1.0;
    *check = New_Nchw_Nachweis();
    (*check)->typ = &typ;
    (*check)->flags = 1;
    NchwTreeLkomRegel *rule = New_Nchw_LkomRegel(*check);
    rule->regel = 1;
    rule->nummer = 1;
    return rule;
}

// A check type with its name, default rule bit and rule mask, default combination type, both
// limit states (Tragfähigkeit the default), all combination types, load collectives and
// extremizations in calculation mode 0, computed linearly.
inline void fixtureType(NchwTypDef &t, int id, const char *name, int regel, int regelMask,
                        int kombi)
{
    t.nachweistyp = id;
    std::snprintf(t.name, sizeof t.name, "%-50s", name);
    t.lkomMask = t.extrMask = 1;
    t.regelDefault = regel;
    t.regelMask = regelMask;
    t.grenzDefault = 1;
    t.grenzMask = 3;
    t.kombiDefault = kombi;
    t.kombiMask = 7;
    t.rechenmodus = 1;
    t.charScale = 1.0;
}

// The check editor's tables: G (permanent), Q1, Q2 (kind 2) with the load cases 11, 12, 13, and
// n imperfections.
inline void fixtureTables(int imperfections)
{
    Init_Nchw_Einwirkungen(3);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(3);
    Init_Nchw_Imperfektionen(imperfections);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
    Add_Nchw_Einwirkung(3, nullptr, "Q2", 2, 0, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
        Add_Nchw_Lastfall(11 + i, nullptr, "LF", i, 0);
    for (int i = 0; i < imperfections; ++i)
        Add_Nchw_Imperfektion(1 + i, nullptr, "Imp");
    Link_Nchw_Tabellen();
}

// A new active check "Nachweis <nummer>" of the type at the end of the check list.
inline NchwTreeNachweis *fixtureCheck(NchwTypDef *t, int nummer)
{
    NchwTreeNachweis *n = New_Nchw_Nachweis();
    n->typ = t;
    n->nummer = nummer;
    n->flags = 1;
    std::snprintf(n->name, sizeof n->name, "Nachweis %d", nummer);
    return n;
}

// The items of the type in the view area, in the order they were added.
inline std::vector<View_Area_Item *> areaItems(int area, int type)
{
    std::vector<View_Area_Item *> list;
    const Scrollable_View_Area *s = View_Area_Slot(area);
    for (View_Area_Item *i = s ? s->first : nullptr; i; i = i->next)
        if (i->type == type)
            list.push_back(i);
    return list;
}

// The texts of a string list control.
inline std::vector<std::string> listLines(int handle)
{
    std::vector<std::string> v;
    const PS_STRINGLIST *l = Stringlist_of_PS(handle);
    for (int i = 0; i < Count_Stringlist_of_PS(l); ++i)
        v.push_back(Stringlist_Text_of_PS(l, i));
    return v;
}

// The texts of the next count message boxes go into texts; each is answered with answer (OK,
// or 1 yes / 0 no).
inline void collectBoxes(std::vector<std::string> &texts, int count, int answer = 1)
{
    for (int i = 0; i < count; ++i)
        kvt::scriptAction([&texts, answer](QWidget *box) {
            texts.push_back(kvt::messageText(box).toStdString());
            return answer;
        });
}

// Clicks of the scripted input on the current sheet: a line of a list control, or a point given
// relative to the sheet's upper left corner.
inline void clickListLine(int handle, int line)
{
    auto *w = qobject_cast<QListWidget *>(Prop_Sheet_Control_Widget(handle));
    ASSERT_NE(w, nullptr);
    const QRect row = w->visualItemRect(w->item(line))
                          .translated(w->viewport()->mapTo(w, QPoint(0, 0)))
                          .translated(w->geometry().topLeft())
                          .translated(Prop_Sheet_Window()->screenRect().topLeft());
    KVTPostMouse(KVT_LEFT_DOWN, row.center().x(), row.center().y());
    KVTPostMouse(KVT_LEFT_UP, row.center().x(), row.center().y());
}

inline void clickSheetAt(int dx, int dy)
{
    const QPoint p = Prop_Sheet_Window()->screenRect().topLeft() + QPoint(dx, dy);
    KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
    KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
}


// A click into a cell of a table control, the text typed and Enter.
inline void typeIntoCell(int table, int row, int column, const char *text)
{
    int x1, y1, x2, y2;
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, row, column, &x1, &y1, &x2, &y2));
    KVTPostMouse(KVT_LEFT_DOWN, (x1 + x2) / 2, (y1 + y2) / 2);
    KVTPostMouse(KVT_LEFT_UP, (x1 + x2) / 2, (y1 + y2) / 2);
    for (const char *c = text; *c; ++c)
        KVTPostKey(*c);
    KVTPostKey(13);
}
class NchwTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPath = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(dir.path().c_str());
        reset();
    }
    void TearDown() override
    {
        reset();
        KVTScriptClear();
        Set_CurOb_Privat_Datapath(savedPath.c_str());
    }
    static void reset()
    {
        Free_Nchw_Tree();
        Reset_Check_Values();
        Nachweis_Global_Settings() = Default_Nachweis_Global_Settings();
        Set_Nachweis_Rest(0);
        Set_Nachweis_Def_File(nullptr);
        Set_Nachweis_Val_File(nullptr);
        Set_Nachweis_Snow(0);
        Set_Nachweis_GammaG_Variante(1);
        Set_Nchw_Rechenmodus(0);
        Set_Nchw_Warnungen_Unterdrueckt(0);
        Set_Nchw_Tiefebene_Modus(0);
        Reset_Nchw_Picture_Palettes();
    }
    // Writes a file into the data folder; the text is taken byte for byte.
    void write(const char *name, const std::string &text)
    {
        std::ofstream(dir.path() + "/" + name, std::ios::binary) << text;
    }

    TempDir dir{"nchw"};
    std::string savedPath;
};

// A check-editor test with the actions editor's tree: the check module's services installed;
// afterwards the tree, the check editor's tables, the user factors and the factor editor are
// emptied and the services restored.
class NchwEinwTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        savedServices = Einw_Nchw_Services;
        Install_Einw_Nchw_Services();
        Reset_Benutzerfaktoren();
        Reset_Faktoren_Editor();
    }
    void TearDown() override
    {
        Reset_Benutzerfaktoren();
        Reset_Faktoren_Editor();
        Free_Einw_Tree();
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(0);
        Einw_Nchw_Services = savedServices;
        NchwTest::TearDown();
    }
    EinwNchwServices savedServices{};
};

// A check-editor test on offscreen sheets: the pictures of the data folder, no extra buttons of
// the check dialog, and the shipped check types in the test's data folder.
class NchwSheetTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        Init_Prop_Sheets();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        Clear_Nachweise_Dialog_Buttons();
        QFile def(KOLPS_SOURCE_DIR "/data/nachweis.def");
        ASSERT_TRUE(def.open(QIODevice::ReadOnly));
        write("nachweis.def", def.readAll().toStdString());
    }
    void TearDown() override
    {
        Clear_Nachweise_Dialog_Buttons();
        KVTSetIdleScript({});
        KVTClearInput();
        NchwTest::TearDown();
    }
};
