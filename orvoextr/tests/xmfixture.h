// Shared pieces of the cross-section mask tests: a parameter block from its main values and a
// fixture that puts the process-wide state of the mask library back before and after each test.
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

class MasqueFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masque_Module_For_Tests(); }
    void TearDown() override {
        KVTMemFailAt(0);
        Reset_Masque_Module_For_Tests();
    }
};
