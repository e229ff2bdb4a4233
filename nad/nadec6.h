// Masonry part of a national annex (EN 1996-1-1, Eurocode 6): gamma_M of masonry in the
// persistent and transient, accidental and earthquake design situations at the ultimate limit
// state, and gamma_M at the serviceability limit state. No check of this system computes with
// it; it is held, shown and printed with the annex.
#pragma once

#include <cstdint>

struct NadEc6Params {
  int32_t nationalRules;
  double gammaMMasonry;       // 2.4.3(1): persistent and transient
  double gammaMMasonryAcc;    // accidental
  double gammaMMasonryQuake;  // earthquake
  double gammaMMasonrySls;    // 2.4.4: serviceability limit state
};

NadEc6Params *initEc6Nad(NadEc6Params *rec);
NadEc6Params *initEc6NadNational(NadEc6Params *rec);
NadEc6Params *setEc6NationalRules(NadEc6Params *rec, int value);
