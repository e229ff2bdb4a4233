// The caption a picture of the panel's forces or utilisations carries where the checks rated
// regions around singular points (fe/fesingular.h): which places were rated on a circle and at
// what radius, grouped by element so that it fits beside a picture.
#pragma once

#include <string>

class MEBA95_DATA;

// In 8-bit text: "Im Abstand bewertet (Kreis r = 150 mm um die Stelle): Punktlager "P" bei
// x = 0 mm, y = 2000 mm; Ecke von Öffnung "Öffnung 1" (4 Stellen)". A place whose element has
// one place in the list is named with its coordinates, more places of one element are counted.
// Empty when the calculation mode rates no region.
std::string ratedRegionsCaption(MEBA95_DATA &d);
