// Section models for the tests: an owning pointer and the model of a catalogue record made of
// a type letter, a series and the values at their catalogue places.
#pragma once

#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/stprofil.h"

#include <initializer_list>
#include <memory>
#include <utility>

using ModelPtr = std::unique_ptr<SECTION_MODEL, void (*)(SECTION_MODEL *)>;

inline ModelPtr profileModel(int type, int series, std::initializer_list<std::pair<int, float>> values)
{
    STEEL_PROFILE p{};
    p.type = type;
    p.series = series;
    for (const auto &v : values)
        p.values[v.first] = v.second;
    return ModelPtr(Make_Profile_Section_Model(&p), Free_Section_Model);
}
