// Shared pieces of the cross-section mask tests: a parameter block from its main values, a node
// and a line added to a mask, and a fixture that puts the process-wide state of the mask library
// back before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/xmasque.h"

inline XMasque_Params masque_params(double betaD, double betaZ, double epsD, double epsZ,
                                    double epsu, double exponent, double steigung = 0.0) {
    XMasque_Params p{};
    p.betaD = betaD;
    p.betaZ = betaZ;
    p.epsD = epsD;
    p.epsZ = epsZ;
    p.epsu = epsu;
    p.exponent = exponent;
    p.steigung = steigung;
    return p;
}

// A node at (y, z) and a line of a typ and parameters, each added to the mask.
inline XMasque_Node *node(XMasque *m, double y, double z) {
    XMasque_Node *n = Create_Masque_Node(0, y, z);
    Add_Masque_Node(m, n);
    return n;
}

inline XMasque_Line *line(XMasque *m, uint32_t typ, const XMasque_Params &p) {
    XMasque_Line *l = Create_Masque_Line(0, typ, nullptr, &p);
    Add_Masque_Line(m, l);
    return l;
}

// An area group of a polygon given by its corners (in the order given).
inline XMasque_Group *area(XMasque *m, XMasque_Line *l, std::initializer_list<std::pair<double, double>> pts) {
    XMasque_Group *g = Create_Masque_Area(0, l);
    std::vector<XMasque_Node *> nodes;
    for (auto &p : pts) nodes.push_back(node(m, p.first, p.second));
    for (size_t i = 0; i < nodes.size(); i++) {
        XMasque_Edge *e = Create_Masque_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        Add_Masque_Edge(m, e);
        Add_Masque_Area_Edge(g, e);
    }
    Add_Masque_Group(m, g);
    return g;
}

// The rectangle y0..y1 × z0..z1, clockwise (encloses positive material).
inline XMasque_Group *rect(XMasque *m, XMasque_Line *l, double y0, double y1, double z0, double z1) {
    return area(m, l, {{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}});
}

inline XMasque_Group *bar(XMasque *m, XMasque_Line *l, double y, double z, double a) {
    XMasque_Group *g = Create_Masque_Point_Group(0, l);
    Add_Masque_Group_Point(g, node(m, y, z), a);
    Add_Masque_Group(m, g);
    return g;
}

class MasqueFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masque_Module_For_Tests(); }
    void TearDown() override {
        KVTMemFailAt(0);
        Reset_Masque_Module_For_Tests();
    }
};
