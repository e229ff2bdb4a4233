// Test helper: a CLT layup of three 40 mm C24 layers (120 mm) of the given layup kind.
#pragma once

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/kolpaufbau.h"

inline KOLP_AUFBAU threeC24Layers(int kind)
{
    KOLP_AUFBAU layup{};
    layup.hersteller = kind;
    layup.anz_schichten = 3;
    layup.d_gesamt = 120;
    for (int i = 0; i < 3; ++i) {
        layup.schicht[i].material = MAT_NADELHOLZ;
        layup.schicht[i].guete = 5;   // C24
        layup.schicht[i].richtung = i % 2;
        layup.schicht[i].d = 40;
    }
    return layup;
}
