// Masonry part of a national annex (EN 1996-1-1, Eurocode 6): gamma_M of masonry in the
// persistent and transient, accidental and earthquake design situations at the ultimate limit
// state, and gamma_M at the serviceability limit state. No check of this system computes with
// it; it is held, shown and printed with the annex.
#pragma once

#include <cstdint>
#include <cstdio>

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

// The "#EC6" block body: version 1, nationalRules, the four factors. Nothing when either is null.
void writeEc6Nad(FILE *fp, const NadEc6Params *rec);
// Reads a block body: nationalRules and the four factors start at 0; a version of 0 or less
// leaves them so. Stops at the first value that cannot be read.
void readEc6Nad(FILE *fp, NadEc6Params *rec);
// 1 when both records exist and agree (nationalRules equal, factors within 0.0001), else 0.
int compareEc6Nad(const NadEc6Params *a, const NadEc6Params *b);
// Copies nationalRules and the four factors; nothing when either is null.
void copyEc6Nad(NadEc6Params *dst, const NadEc6Params *src);
