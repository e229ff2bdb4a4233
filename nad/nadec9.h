// Aluminium part of a national annex (EN 1999-1-1, Eurocode 9): partial factors of cross-sections
// and members and of connections, and the constant C of equation 6.15. The member and fastener
// formulas read it through the process-wide pointer activeEc9Nad.
#pragma once

#include <cstdint>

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
