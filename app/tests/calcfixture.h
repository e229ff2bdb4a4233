// The fixture of the calculation-start, scene-check and exit tests: the window tests' component
// folder plus a check group, a calculable layup, recorded message boxes and the analysis and
// design-check seams replaced by recording fakes.
#pragma once

#include "app/tests/windowfixture.h"

#include "model/kolpfuge.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/designrun.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <vector>

// A message box as the user saw it.
struct ShownBox {
    QString title;
    QString text;
};

// Copies a name into an 8-bit record name field.
template <size_t N> void setRecordName(char (&field)[N], const QString &name)
{
    char *text = toDosText(name);
    std::snprintf(field, N, "%s", text ? text : "");
    std::free(text);
}

// Layer directions (0 x, 1 y) as the wall's own layup, 40 mm each.
inline void setLayup(std::initializer_list<int> directions)
{
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;
    w.layup = KOLP_AUFBAU{};
    int i = 0;
    for (int r : directions) {
        w.layup.schicht[i].richtung = r;
        w.layup.schicht[i].d = 40.0;
        ++i;
    }
    w.layup.anz_schichten = i;
    w.layup.d_gesamt = 40.0 * i;
}

// Puts an item at p past the rectangular wall's position filter (which keeps point elements
// inside the wall and out of the openings).
inline void placeUnfiltered(QGraphicsItem *item, const QPointF &p)
{
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item->setPos(p);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

class CalcTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        resetDesignRun();  // no unchecked notes of an earlier run: the fake run makes none
        setDesignRun([this] { ++designRuns; });
    }
    void TearDown() override
    {
        w.reset();  // before the project's records go
        setDesignRun({});
        main_window = nullptr;
        dropChecks();
        WindowTest::TearDown();
    }

    // A check group without checks: the calculation start then has "checks present".
    void addChecks()
    {
        dropChecks();
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
    }
    void dropChecks()
    {
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
    }

    // The next count boxes are recorded into boxes and answered with answer; the answers left
    // over are dropped by clearBoxes.
    void recordBoxes(int count = 3, int answer = QMessageBox::Ok)
    {
        for (int i = 0; i < count; ++i)
            kvt::scriptAction([this, answer](QWidget *box) {
                auto *m = qobject_cast<QMessageBox *>(box);
                boxes.push_back({box->windowTitle(), m ? m->text() : QString()});
                return answer;
            });
    }
    void clearBoxes()
    {
        KVTScriptClear();
        boxes.clear();
    }

    std::unique_ptr<MainWindow> w;
    std::vector<ShownBox> boxes;
    int designRuns = 0;
};
