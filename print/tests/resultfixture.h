// The fixture of the result print list tests: the input fixture's wall with an actions model of
// load cases, a check group, hand-filled result buffers and the result-source table, all put back
// after each test.
#pragma once

#include "print/tests/printfixture.h"

#include "fe/kolpnet.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/pvlview/pvldocument.h"
#include "tqvsbnw/resultindex.h"

#include <QFile>

#include <vector>

class ResultListFixture : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        clearResults();
        actions = Create_EinwirkungsGruppe();
        Global_EinwirkungsGruppe = actions;
        action = New_Einwirkung(actions, 0, 0, 0, 1, 1, "St\204ndig", 0, nullptr);
        checks = Create_NachweisGruppe_Empty();
        Global_NachweisGruppe = checks;
    }
    void TearDown() override
    {
        clearResults();
        dropChecks();
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
        Free_EinwirkungsGruppe(actions);
        PrintFixture::TearDown();
    }
    static void clearResults()
    {
        Restore_APP_Result_List(nullptr);
        resultItemTable.clear();
        resultItemCount = 0;
        MEBA95_KOLP &k = meba95_data.kolp;
        k.clearResults();
        k.netElements.clear();
        k.netNodes.clear();
        k.loadCaseNumbers.clear();
    }

    // A load case with the id (also its number) known to the analysis in the order of the calls.
    Lastfall *loadCase(int id, const char *name)
    {
        Lastfall *lc = New_Lastfall(action, 1, id, id, name, 0, nullptr, nullptr);
        meba95_data.kolp.loadCaseNumbers.append(id);
        return lc;
    }
    // Frees the check group (the check data records belong to the test).
    void dropChecks()
    {
        for (int i = 0; i < Count_NachweisGruppe_Nachweise(checks); ++i)
            if (Nachweis *n = Get_NachweisGruppe_Nachweis(checks, i))
                n->data = nullptr;
        Free_NachweisGruppe(checks);
        checks = nullptr;
    }
    // A new empty check group in place of the old one.
    void newChecks()
    {
        dropChecks();
        checks = Create_NachweisGruppe_Empty();
        Global_NachweisGruppe = checks;
    }
    // A check of the type; its data record lives in the fixture.
    Nachweis *check(int type, const char *name, int inst = 0, int fin = 0, int netFin = 0)
    {
        data.push_back(std::make_unique<Data>());
        Data &d = *data.back();
        d.ints[0] = inst;
        d.ints[1] = fin;
        d.ints[2] = netFin;
        d.record.typ = type;
        d.record.nInts = 3;
        d.record.ints = d.ints;
        const int n = Count_NachweisGruppe_Nachweise(checks) + 1;
        return New_NachweisGruppe_Nachweis(checks, 0, n, n, name, type, &d.record);
    }
    // The same with one load collective "LK1" of one row (1.35 times the permanent action), so
    // that a run makes the check (a check without a combination to rate is not made, and an
    // empty collective rates nothing); the collective selects no deflection kind of its own.
    Nachweis *madeCheck(int type, const char *name, int inst = 0, int fin = 0)
    {
        Nachweis *n = check(type, name, inst, fin);
        Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(n, 0, 1, 1, "LK1"), 1, action, 1.35, 1.0);
        return n;
    }
    // A buffer of the owner kind and result type with one row per owner, every value 0, listed
    // in the result-source table row by row.
    static APP_Result_Buffer *buffer(int owner, int type, std::vector<void *> rows, int points, int components)
    {
        APP_Result_Buffer *b = Create_APP_Result_Buffer(owner, type, points, 0, 0, components,
                                                        static_cast<int>(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            b->rows[r] = rows[r];
            appendResultItem(b, static_cast<int>(r));
        }
        resultItemCount = static_cast<int>(resultItemTable.size());
        return b;
    }
    static double &value(APP_Result_Buffer *b, int row, int point, int component)
    {
        return b->values[static_cast<size_t>(row) * b->layerStride + static_cast<size_t>(point) * b->pointStride +
                         static_cast<size_t>(component)];
    }

    // The tables of the written bytes as the viewer reads them.
    static std::vector<PvlBlock> tablesOf(const std::string &bytes)
    {
        PvlDocument doc;
        doc.readText(bytes);
        std::vector<PvlBlock> out;
        for (const PvlBlock &b : doc.blocks())
            if (b.kind == PvlBlock::Table)
                out.push_back(b);
        return out;
    }

    struct Data {
        NachweisData record{};
        int ints[3] = {0, 0, 0};
    };
    std::vector<std::unique_ptr<Data>> data;
    EinwirkungsGruppe *actions = nullptr;
    Einwirkung *action = nullptr;
    NachweisGruppe *checks = nullptr;
};
