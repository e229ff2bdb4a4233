// Shared set-up of the tests of the check editor's writers and print tables: the output of a
// writer as a byte string, a table of actions with one Lastfall each, and rules and load
// collectives with rows.
#pragma once

#include "nchwfixture.h"

#include "nachweise/nchwtabellen.h"

#include "orvoextr/extrem/tests/checkfixture.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "platform/orvowin/pvlview.h"

#include <QDir>

#include "kvtlib/kvtmem.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "testdata/support/keptpictures.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// What the writer put into a fresh temporary file.
inline std::string captured(const std::function<void(FILE *)> &writer)
{
    FILE *f = std::tmpfile();
    writer(f);
    std::string text = contentsOf(f);
    std::fclose(f);
    return text;
}

// Lays the print list out as the viewer does, checks that its first page shows each of the words
// (a text run of the page, drawn in ink on the picture) and saves that page as a picture in the
// temporary folder.
inline void savePrintListPicture(const std::string &text, const char *name,
                                 std::initializer_list<const char *> shows)
{
    PvlDocument document;
    document.readText(text);
    PvlLayout layout(document);
    ASSERT_FALSE(layout.pages().empty());
    const double dpi = 100;
    const QImage page = PvlPainter(layout).render(0, dpi);
    ASSERT_FALSE(page.isNull());
    const double pixelsPerCm = dpi / 2.54;
    for (const char *wanted : shows) {
        const QString w = QString::fromLatin1(wanted);
        const PvlItem *found = nullptr;
        for (const PvlItem &item : layout.pages()[0].items)
            if (item.kind == PvlItem::Text && item.text.contains(w)) {
                found = &item;
                break;
            }
        ASSERT_TRUE(found) << "the first page lacks \"" << wanted << "\":\n"
                           << layout.dump().toStdString();
        // Ink where the run stands: dark pixels within its box.
        const QRect box = QRectF(found->x * pixelsPerCm, found->y * pixelsPerCm,
                                 found->w * pixelsPerCm, found->h * pixelsPerCm)
                              .toAlignedRect()
                              .intersected(page.rect());
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(ink, 0) << "no ink where \"" << wanted << "\" stands";
    }
    keepPicture(page, name);
}

// Writes the print list as the viewer prints it into the folder of kept pictures as a PDF (only
// when pictures are kept), for a human to read its pages.
inline void keepPrintListPdf(const std::string &text, const char *name)
{
    const QString path = keptPicturePath(QString::fromLatin1(name));
    if (path.isEmpty())
        return;
    PvlDocument document;
    document.readText(text);
    PvlLayout layout(document);
    EXPECT_TRUE(kvt::writePvlPdf(layout, path));
}

struct AktionDef {
    int nummer, kind, kategorie, kled, kledAuto;
};

// One Einwirkung per entry and Lastfall i + 1 of Einwirkung i (of each action's number when
// lastfallNummern is empty).
inline void setupAktionen(const std::vector<AktionDef> &aktionen, int imperfektionen = 0,
                          std::vector<int> lastfallNummern = {})
{
    Init_Nchw_Einwirkungen(int(aktionen.size()));
    for (const AktionDef &a : aktionen)
        Add_Nchw_Einwirkung(a.nummer, nullptr, "A", a.kind, a.kategorie, 0, a.kled, a.kledAuto);
    Init_Nchw_LastfallGruppen(0);
    if (lastfallNummern.empty())
        for (const AktionDef &a : aktionen)
            lastfallNummern.push_back(a.nummer);
    Init_Nchw_Lastfaelle(int(lastfallNummern.size()));
    for (size_t i = 0; i < lastfallNummern.size(); ++i)
        Add_Nchw_Lastfall(lastfallNummern[i], nullptr, "LF", int(i % aktionen.size()), 0);
    Init_Nchw_Imperfektionen(imperfektionen);
    for (int i = 0; i < imperfektionen; ++i)
        Add_Nchw_Imperfektion(i + 1, nullptr, "Imp");
    Link_Nchw_Tabellen();
}

inline void clearAktionen()
{
    Init_Nchw_Einwirkungen(0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(0);
    Init_Nchw_Imperfektionen(0);
}

// A user-defined extremization of the check with the rows (basis 1: Lastfälle, 0: Einwirkungen);
// user-defined, so that the regeneration of the standard rules leaves its rows.
inline NchwTreeExtremierung *addExtremierung(NchwTreeNachweis *check, int nummer,
                                             const char *name, int basis,
                                             const std::vector<NchwFaktorzeile> &rows)
{
    NchwTreeExtremierung *e = Append_Nchw_Extremierung(check);
    e->nummer = nummer;
    std::snprintf(e->name, sizeof e->name, "%s", name);
    e->basis = basis;
    e->typ = 2;
    e->regel = 2;
    e->zeilenCount = int(rows.size());
    if (!rows.empty()) {
        e->zeilen = static_cast<NchwFaktorzeile *>(
            KVTCalloc("test", __LINE__, "null", rows.size(), sizeof(NchwFaktorzeile)));
        std::memcpy(e->zeilen, rows.data(), rows.size() * sizeof(NchwFaktorzeile));
    }
    ++check->extrCount;
    return e;
}

// A load collective of the check; each row (Lastfall, psi, gamma) gets the product psi * gamma.
struct LkomRow {
    int nummer;
    double psi, gamma;
};
inline NchwTreeLastkollektiv *addLkom(NchwTreeNachweis *check, int nummer, const char *name,
                                      const std::vector<LkomRow> &rows)
{
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(check);
    k->nummer = nummer;
    std::snprintf(k->name, sizeof k->name, "%s", name);
    k->regel = 2;
    k->zeilenCount = int(rows.size());
    if (!rows.empty()) {
        k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(KVTCalloc(
            "test", __LINE__, "null", rows.size(), sizeof(NchwTreeLastkollektivZeile)));
        for (size_t i = 0; i < rows.size(); ++i)
            k->zeilen[i] = {rows[i].nummer, 1, rows[i].psi, rows[i].gamma,
                            rows[i].psi * rows[i].gamma};
    }
    ++check->lkomCount;
    return k;
}

// The check-editor tests with the recommended EN 1995 values in the annex record.
class NchwDruckTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        saved = *getEc5Nad();
        initEc5Nad(getEc5Nad());
    }
    void TearDown() override
    {
        *getEc5Nad() = saved;
        clearAktionen();
        NchwTest::TearDown();
    }
    NadEc5Params saved{};
};
