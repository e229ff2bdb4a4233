// The fixture of the result-area tests: a window opened on a project with one load case "LF1",
// then results put in place as a finished calculation leaves them (application result buffers,
// the result index, calc_state), without running an analysis or a design-check run.
#pragma once

#include "app/tests/windowfixture.h"

#include "editor/kolpitem.h"
#include "model/kolprecords.h"
#include "model/kolptrees.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

class ResultAreaTest : public WindowTest {
protected:
    void TearDown() override
    {
        w.reset();
        Free_APP_Result_Buffers();
        resultItemCount = 0;
        meba95_data.kolp.clearResults();
        meba95_data.kolp.pointResultList.clear();
        // The group the test made is the test's to free; a group the window read from the data
        // file (a reopened component) stays the project's, which the window reset frees.
        if (Global_NachweisGruppe == checks)
            Global_NachweisGruppe = nullptr;
        if (checks)
            Free_NachweisGruppe(checks);
        checks = nullptr;
        KVTScriptClear();
        WindowTest::TearDown();
    }

    // Writes the project made by fill (with the action "Eigengewicht" and its load case "LF1")
    // and opens the window on it.
    void openProject(const std::function<void()> &fill = {})
    {
        writeProject([&] {
            setSelfWeightAction();
            if (fill)
                fill();
        });
        w = open();
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
        loadCase = Get_Einwirkung_Lastfall(a, 0);
        ASSERT_NE(loadCase, nullptr);
    }

    // A check of the type with one extremization (the global check group is made on first use).
    Extremierung *addCheck(const char *name, int type, int id)
    {
        if (!checks) {
            checks = Create_NachweisGruppe_Empty();
            Global_NachweisGruppe = checks;
        }
        Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, id, id, name, type,
                                                  Create_NachweisData(type, 0, 0, nullptr));
        return New_Nachweis_Extremierung(n, 0, 1, id + 1, "Extremierung");
    }

    // A one-layer buffer of the owner kind and layout family whose layer belongs to row.
    APP_Result_Buffer *addBuffer(int owner, int family, void *row, int points, int components)
    {
        APP_Result_Buffer *b = Create_APP_Result_Buffer(owner, family, points, 0, 0, components, 1);
        b->rows[0] = row;
        return b;
    }

    // The state after a calculation: results valid, result index and result-type combo filled.
    void finishCalculation()
    {
        // Check results exist only with a check group (the calculation start refuses without).
        if (!checks) {
            checks = Create_NachweisGruppe_Empty();
            Global_NachweisGruppe = checks;
        }
        meba95_data.calc_state |= 0x1c;
        rebuildResultItems();
        fillLastfallCombo(w->resultTypeCombo, -1);
        w->setCombosActivity(1);
        w->updateUi();
    }

    void selectMode(int mode)
    {
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(mode));
    }
    void selectResultType(int type, int id = -1)
    {
        for (int i = 0; i < w->resultTypeCombo->count(); ++i)
            if (w->resultTypeCombo->itemData(i, TypeRole).toInt() == type &&
                (id < 0 || w->resultTypeCombo->itemData(i, IdRole).toInt() == id))
                w->resultTypeCombo->setCurrentIndex(i);
    }

    std::unique_ptr<MainWindow> w;
    Lastfall *loadCase = nullptr;
    NachweisGruppe *checks = nullptr;
};
