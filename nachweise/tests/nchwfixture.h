// Shared set-up of the check-editor tests: a private data folder of its own with the files a test
// writes, and a clean check editor (no catalogue, no tree, built-in factor tables, default
// settings) before and after each test.
#pragma once

#include "nachweise/nchweinst.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "platform/orvowin/curob.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/script.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <QListWidget>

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

// Runs a modal dialog: each step runs at one wait of the dialog and posts the input of the next
// event; after the last step every wait gets Esc.
inline void runDialog(const std::vector<std::function<void()>> &steps,
                      const std::function<void()> &dialog)
{
    size_t step = 0;
    KVTSetIdleScript([&] {
        if (step < steps.size())
            steps[step++]();
        else
            KVTPostKey(27);
    });
    dialog();
    KVTSetIdleScript({});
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
