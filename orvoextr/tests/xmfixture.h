// Shared pieces of the cross-section mask tests: a parameter block from its main values, a node
// and a line added to a mask, and a fixture that puts the process-wide state of the mask library
// back before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "kvtlib/kvtmem.h"
#include "orvoextr/xmasque.h"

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

class MasqueFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masque_Module_For_Tests(); }
    void TearDown() override {
        KVTMemFailAt(0);
        Reset_Masque_Module_For_Tests();
    }
};
