// Shared support of the view tests: a hand-made analysis net, area result buffers with chosen
// values, and the project state the views read (calc_state, calc_mode, the wall's size), put
// back after each test.
#pragma once

#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "views/vtkergarea.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkLookupTable.h>
#include <vtkPointSet.h>
#include <vtkPoints.h>

#include <vector>

class ViewTest : public ::testing::Test {
protected:
    MEBA95_KOLP kolp;
    int loadCase = 0;  // stands for the result object (a load case) that owns a buffer layer

    void SetUp() override
    {
        meba95_data.calc_state = 0x0d;
        calc_mode = CALC_SCHEIBE;
        meba95_data.wall = KOLP_WAND();
    }
    void TearDown() override
    {
        Free_APP_Result_Buffers();
        meba95_data.calc_state = 0;
        calc_mode = CALC_SCHEIBE;
        meba95_data.wall = KOLP_WAND();
    }

    void addNode(double x, double y)
    {
        FeNetNode n;
        n.number = kolp.netNodes.size() + 1;
        n.x = x;
        n.y = y;
        kolp.netNodes.append(n);
    }
    // A triangle of three node numbers (from 1).
    void addElement(int a, int b, int c)
    {
        FeNetElement e;
        e.number = kolp.netElements.size() + 1;
        e.nodes[0] = &kolp.netNodes[a - 1];
        e.nodes[1] = &kolp.netNodes[b - 1];
        e.nodes[2] = &kolp.netNodes[c - 1];
        kolp.netElements.append(e);
    }
    // Two triangles over the square 0..1000 x 0..1000 mm and a fifth node in no element.
    void squareNet()
    {
        addNode(0, 0);
        addNode(1000, 0);
        addNode(1000, 1000);
        addNode(0, 1000);
        addNode(500, 2000);
        addElement(1, 2, 3);
        addElement(1, 3, 4);
    }
    // An area buffer of layout code ltype whose single layer (owned by loadCase) holds the rows;
    // positions are the first rows.size() nodes' coordinates in metres.
    APP_Result_Buffer *areaBuffer(int ltype, int ncomp, const std::vector<std::vector<double>> &rows)
    {
        APP_Result_Buffer *b =
            Create_APP_Result_Buffer(1, ltype, int(rows.size()), 1, 2, ncomp, 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (int(i) < kolp.netNodes.size()) {
                b->positions[2 * i] = kolp.netNodes[int(i)].x * 0.001;
                b->positions[2 * i + 1] = kolp.netNodes[int(i)].y * 0.001;
            }
            for (size_t c = 0; c < rows[i].size() && int(c) < ncomp; ++c)
                b->values[i * size_t(ncomp) + c] = rows[i][c];
        }
        b->rows[0] = &loadCase;
        return b;
    }
    // One row per value with the value in component c of a row of ncomp.
    static std::vector<std::vector<double>> column(int c, int ncomp, const std::vector<double> &v)
    {
        std::vector<std::vector<double>> rows;
        for (double x : v) {
            rows.emplace_back(size_t(ncomp), 0.0);
            rows.back()[size_t(c)] = x;
        }
        return rows;
    }
};

// The legend's colours run from blue at the lowest value over cyan, green and yellow to red at
// the highest, the scale of the print list's contour pictures.
inline void expectRedHighBlueLow(vtkLookupTable *lut, double lo, double hi)
{
    const double expected[5][3] = {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int k = 0; k < 5; ++k) {
        double rgb[3];
        lut->GetColor(lo + 0.25 * k * (hi - lo), rgb);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(rgb[c], expected[k][c], 0.03) << "band " << k << " channel " << c;
    }
}

// Point i of a filter's output.
inline std::vector<double> outputPoint(vtkPointSet *data, int i)
{
    double p[3];
    data->GetPoint(i, p);
    return {p[0], p[1], p[2]};
}

// Shows the widget at the given size and waits until it has been drawn once.
inline void showAt(VtkErgArea &view, int w, int h)
{
    view.resize(w, h);
    view.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !view.renderWindow->GetReadyForRendering())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    view.renderWindow->Render();
}
