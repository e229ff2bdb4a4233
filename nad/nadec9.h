// Aluminium part of a national annex (EN 1999-1-1, Eurocode 9): partial factors of cross-sections
// and members and of connections, and the constant C of equation 6.15. The member and fastener
// formulas read it through the process-wide pointer activeEc9Nad.
#pragma once

#include <cstdint>
#include <cstdio>

enum { NAD_EC9_VERSION = 5 };

struct NadEc9Params {
  int32_t nationalRules;
  int32_t version;    // layout version of the block (5)
  double gammaM0;     // 6.1.3(1): "Querschnittsversagen"
  double gammaM1;     // "Stabilitätsversagen"
  double gammaM2;     // "Bruchversagen infolge Zug"
  double gammaMp;     // 8.1.1(2): "Bolzenverbindungen"
  double gammaMw;     // "Schweißverbindungen"
  double gammaMsSer;  // sliding resistance, serviceability limit state
  double gammaMsUlt;  // sliding resistance, ultimate limit state
  double gammaMa;     // "Geklebte Verbindungen"
  double gammaMpSer;  // pins, serviceability limit state
  double constantC;   // 6.2.1(5): constant C of equation 6.15
};

NadEc9Params *initEc9Nad(NadEc9Params *rec);
NadEc9Params *initEc9NadNational(NadEc9Params *rec);
NadEc9Params *setEc9NationalRules(NadEc9Params *rec, int value);

// The "#EC9" block body of the current layout (version 5). Nothing when either is null; stops at
// the first failed write.
void writeEc9Nad(FILE *fp, const NadEc9Params *rec);
// Reads a block body of any layout version: starts from the defaults; version 4 carries gammaM1
// right after gammaM0, older layouts give gammaM1 the value of gammaM0; versions up to 2 end
// before C, version 1 before the connection factors from gammaMw on. A value that cannot be
// read ends the read (what was read stays). Returns 1 when the block was read to its end.
int readEc9Nad(FILE *fp, NadEc9Params *rec);
// 1 when both records exist and agree (nationalRules equal, the ten factors within 0.0001; the
// version is not compared), else 0.
int compareEc9Nad(const NadEc9Params *a, const NadEc9Params *b);
// Copies nationalRules and the ten factors, not the version; nothing when either is null.
void copyEc9Nad(NadEc9Params *dst, const NadEc9Params *src);
