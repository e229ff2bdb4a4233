// The factors of bridge load cases; see nchwbruecke.h.
#include "nachweise/nchwbruecke.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktorliste.h"
#include "nachweise/nchwtabellen.h"

#include "mutools/viewarea.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/chkexchange.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

// ---- the built-in set ----------------------------------------------------------------------

BrueckenFaktoren defaults()
{
    // Starts from all zeros, so every field that is not set below has the value 0.
    BrueckenFaktoren s{};
    s.brueckenArt = BRUECKE_STRASSE;
    // wert() reads none of the reserve fields; they belong to the set and are carried along when
    // it is copied as a whole by Default_Brueckenfaktoren and Set_Brueckenfaktoren.
    const int32_t ints[22] = {0, 1, 2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    std::copy(ints, ints + 22, s.reserveInt);
    const double reals[8] = {1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
    std::copy(reals, reals + 8, s.reserveReal);
    // Two rows of twelve partial factors. wert() takes gST(i) and gAS(i) from entry i - 1 of a
    // row, so the seventh number of a row is the one the rule tables call gST(7) or gAS(7).
    // Inserting a number would shift the meaning of all that follow.
    const BrueckenFaktoren::Gammas strasse = {
        {1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.5, 0.0, 1.35, 0.0, 1.5, 0.0},
        {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0}};
    // Railway bridges differ from road bridges in some traffic and wind entries of the first row;
    // the second row is the same.
    const BrueckenFaktoren::Gammas bahn = {
        {1.35, 1.0, 1.5, 1.0, 1.0, 1.5, 1.45, 0.0, 1.5, 0.0, 0.0, 0.0},
        {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0}};
    // The bridge kind is the index. Footbridges share the partial factors of road bridges but have
    // a psi table of their own below.
    s.gamma[BRUECKE_STRASSE] = strasse;
    s.gamma[BRUECKE_FUSSGAENGER] = strasse;
    s.gamma[BRUECKE_EISENBAHN] = bahn;
    // Index order is bridge kind, psi row, column. The rule tables count columns from 1: p0(12)
    // means the twelfth number of a line, used for W, and p1(13) the thirteenth, used for Tg and
    // Tu. Columns 1 to 3 mean different loads for road and railway: p1(2) serves Rf, aSp, HSp and
    // Ueb on a road bridge but SW0 on a railway bridge.
    const double psi[3][4][13] = {
        {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
         {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0, 1.0, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        {{0.8, 0.8, 0, 1.0, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
         {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {1.0, 1.0, 1.0, 0, 1.0, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 0.6, 0.8}}};
    // Copies as many bytes as the target has, so the local table must keep exactly the dimensions
    // of the field psi.
    std::memcpy(s.psi, psi, sizeof s.psi);
    for (int k = 0; k < 3; ++k) {
        // One pair per bridge kind, apart from the psi table: pT0 is used by rule 2 and pT2 by
        // rule 15 for Tg and Tu, while the other built-in rules take column 13 of the psi table if
        // they use a temperature psi.
        s.psiT0[k] = 0.8;
        s.psiT2[k] = 0.0;
    }
    s.reserveInt2 = 1;
    // Ordered by the number of loaded tracks: one, two, three or more. Bruecken_Vorbereitung picks
    // one of them and writes it into the railway psi1 row.
    s.alpha[0] = 0.8;
    s.alpha[1] = 0.7;
    s.alpha[2] = 0.6;
    // The order is that of T_RP: first the two upper values, then the two lower ones. Rules with
    // rpAnnex replace all four during evaluation if a concrete annex record is present.
    s.rP[0] = 1.05;
    s.rP[1] = 1.1;
    s.rP[2] = 0.95;
    s.rP[3] = 0.9;
    s.reserveInt3 = 4;
    // Both are multiplied onto partial factors in the rules that combine them: a temperature gamma
    // of 1.35 with fT = 0.6 gives 0.81.
    s.fS = 0.4;
    s.fT = 0.6;
    s.reserveReal2 = 1.0;
    s.reserveInt4[0] = 2;
    s.reserveInt4[1] = 1;
    s.reserveReal3 = 10.0;
    return s;
}

// The set in force, shared by all functions here. It is replaced as a whole by
// Set_Brueckenfaktoren and partly overwritten by Bruecken_Vorbereitung, so the preparation has to
// run after a new set has been put in, or its track-dependent psi1 values are lost.
BrueckenFaktoren satz = defaults();

// ---- terms of the rule tables --------------------------------------------------------------

// One factor of a cell expression.
enum Term : uint8_t {
    // Each term has its case in wert(); a term added here without one there would evaluate to 0
    // and so wipe out the whole product it stands in.
    T_EINS,   // 1
    T_KONST,  // the constant
    T_GST,    // gamma i of the persistent/transient situation (built-in set)
    T_GAS,    // gamma i of the accidental situation (built-in set)
    T_PSI,    // psi row i, column j (built-in set)
    T_PT0,    // temperature psi0 (built-in set)
    T_PT2,    // temperature psiSub (built-in set)
    T_FS,     // settlement factor
    T_FT,     // temperature factor
    T_RP,     // prestress scatter factor i (0 up 1, 1 up 2, 2 down 1, 3 down 2)
    T_V,      // value i of the annex record
};

// A symbolic factor that is looked up only at evaluation. This lets the tables be constant while
// the factor set, bridge kind and annex change at run time.
struct Faktor {
    Term term;
    // The meaning depends on the term: for T_PSI i is the psi row counted from 0 and j the column
    // counted from 1; for the gammas i counts from 1; for T_RP it counts from 0; for T_V it is the
    // number in the annex record.
    int16_t i, j;
    // Read for T_KONST alone; the other terms leave it unused.
    double wert;
};

// The neutral second factor that fills up an expression with a single factor, so that evaluation
// can multiply two factors without a special case.
constexpr Faktor EINS_F{T_EINS, 0, 0, 1.0};

// A cell expression: a product of two factors.
struct Ausdruck {
    // Two factors are the limit of an expression; a third needs another constructor and another
    // multiplication in wert().
    Faktor a, b;
    // The constructors are implicit on purpose of the notation: a cell can mix plain numbers,
    // single factors and products, as in Z{1, pT0, gST(9) * fT, gST(10) * fT}.
    constexpr Ausdruck(double w) : a{T_KONST, 0, 0, w}, b(EINS_F) {}
    constexpr Ausdruck(Faktor f) : a(f), b(EINS_F) {}
    constexpr Ausdruck(Faktor f, Faktor g) : a(f), b(g) {}
};
// Works on two Faktor values only. A plain number is no Faktor, which is why the tables write
// k(0.5) * gST(7) with the constant wrapped.
constexpr Ausdruck operator*(Faktor f, Faktor g) { return Ausdruck(f, g); }

// psiDom; psiSub; gammaSup; gammaInf.
struct Zelle {
    // The positions are passed on unchanged: e[0] to e[3] become f[0] to f[3] of
    // Bruecken_Regel_Faktoren.
    Ausdruck e[4];
};
using Z = Zelle;
// The cell for "does not act". It has the same effect as a kind without a row, but states in the
// table that the kind was considered.
constexpr Zelle N{0, 0, 0, 0};

// Action kinds: bit 0 other kinds, bit n the kind 100 + n.
enum Art : int {
    // The order is the data format: each name must stand at the place kind - 100, since artBit
    // derives the bit by that subtraction. So G1 is 1 for kind 101, Sm is 8 for 108, Eis is 22 for
    // 122 and Ve is 27 for 127. New kinds go to the end.
    Sonst, G1, G2, G3, Erd, Vs, Vn, Sw, Sm, Lw, Tg, Tu, W, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So,
    LM3, Eis, UIC, SW0, SW2, Vo, Ve
};
// Joins one bit per kind: M(Vs, Vn) has bits 5 and 6 and equals 32 + 64 = 96. With 28 kinds the
// mask fits into 32 bits; kinds from 32 on would not.
template <class... K> constexpr uint32_t M(K... k) { return ((1u << k) | ...); }

// A row: the kinds it covers and its cells for road bridges, footbridges and railway bridges.
struct Zeile {
    // One bit per covered kind. The search takes the first row with a matching bit, so a kind
    // listed twice in a table would get the cell of the upper row.
    uint32_t arten;
    // Indexed directly with the bridge kind, so the order of the cells must follow the constants
    // BRUECKE_STRASSE, BRUECKE_FUSSGAENGER and BRUECKE_EISENBAHN.
    Zelle z[3];
};
// Shorthand for rows whose cell does not depend on the bridge kind. The factors in it still may:
// p2(12) is looked up in the psi table of the current bridge.
constexpr Zeile alle(uint32_t arten, Zelle z) { return {arten, {z, z, z}}; }

// A table with its length, because the rules have different numbers of rows.
struct Regel {
    const Zeile *zeilen;
    size_t count;
    // True lets the concrete annex override the four scatter factors if its record exists; false
    // keeps those of the built-in set. It is independent of whether the rule reads the EC0 record,
    // which liestAnnex decides: rule 8 does the first only, rule 28 the second only.
    bool rpAnnex;  // prestress scatter factors from the concrete annex record
};

// A constant as a factor, needed where a number takes part in a product.
constexpr Faktor k(double w) { return {T_KONST, 0, 0, w}; }
// Index from 1 to 12, as in the gamma rows of the built-in set; wert() subtracts 1 and checks no
// range.
constexpr Faktor gST(int i) { return {T_GST, int16_t(i), 0, 0}; }
constexpr Faktor gAS(int i) { return {T_GAS, int16_t(i), 0, 0}; }
// This and the next three select the psi row; c is the column from 1 to 13. The bridge kind is not
// part of the factor but comes from the environment at evaluation.
constexpr Faktor p0(int c) { return {T_PSI, BRUECKE_PSI0, int16_t(c), 0}; }
constexpr Faktor p1(int c) { return {T_PSI, BRUECKE_PSI1, int16_t(c), 0}; }
constexpr Faktor p2(int c) { return {T_PSI, BRUECKE_PSI2, int16_t(c), 0}; }
constexpr Faktor pS(int c) { return {T_PSI, BRUECKE_PSI_SELTEN, int16_t(c), 0}; }
// Takes no index, since there is one value per bridge kind.
constexpr Faktor pT0{T_PT0, 0, 0, 0};
constexpr Faktor pT2{T_PT2, 0, 0, 0};
constexpr Faktor fS{T_FS, 0, 0, 0};
constexpr Faktor fT{T_FT, 0, 0, 0};
// The "o" factors are the upper and the "u" factors the lower scatter values. Most tables use
// number 1 for Vs and Vo and number 2 for Vn.
constexpr Faktor rPo1{T_RP, 0, 0, 0};
constexpr Faktor rPo2{T_RP, 1, 0, 0};
constexpr Faktor rPu1{T_RP, 2, 0, 0};
constexpr Faktor rPu2{T_RP, 3, 0, 0};

// Annex values by their number in the EC0 record.
constexpr Faktor v(int i) { return {T_V, int16_t(i), 0, 0}; }
// Bridge action rows of the partial-factor groups and the groups' first value numbers.
enum { rG = 1, rV1 = 2, rS1 = 5, rQS = 7, rQF = 8, rQE1 = 9, rQ = 11, rT = 13, rAK = 14, rAE = 15 };
// Offset within a pair of annex values: the upper factor stands first, the lower one directly
// after it.
enum { OBEN = 0, UNTEN = 1 };
// Two consecutive values per row, rows counted from 1: gPT(rG, OBEN) is value 105, gPT(rV1, UNTEN)
// is 105 + 2 + 1 = 108 and gPT(rQ, OBEN) is 105 + 20 = 125. Row 15 ends at 134, directly before
// the next group.
constexpr Faktor gPT(int row, int k) { return v(105 + 2 * (row - 1) + k); }
// The same layout 30 values further on; rule 25 uses it, which check type 91 gets in design
// situation 1. gA(rQ, OBEN) is 135 + 20 = 155.
constexpr Faktor gA(int row, int k) { return v(135 + 2 * (row - 1) + k); }
// Used by rule 26, thus for check type 91 in design situation 2. gE(rQ, OBEN) is 165 + 20 = 185.
constexpr Faktor gE(int row, int k) { return v(165 + 2 * (row - 1) + k); }
// The last of the four groups, used by the annex rules from 27 on that take their partial factors
// from the record. Its row 15 ends at 224, right before the psi values of pR.
constexpr Faktor gS(int row, int k) { return v(195 + 2 * (row - 1) + k); }
// psi rows of road bridges, footbridges and railway bridges (psi0, psi1, psi2 = k 0, 1, 2).
enum { sTS = 1, sUDL = 2, sFW = 3, sW = 9, sTL = 12 };
// These row numbers count within the footbridge block. Row 1 here and row 1 of the road rows are
// different values: pF(0, fGr1) is 267, pR(0, sTS) is 225.
enum { fGr1 = 1, fFwk = 4, fTk = 5 };
// Row numbers within the railway block, to be used with pE. Passing one to pR or pF would silently
// address some other value, as the functions take plain integers.
enum { eLM71 = 1, eSW0 = 2, eSW2 = 3, eDw = 7, eFwk = 27, eTk = 29 };
// Three values per row, k selecting psi0, psi1 or psi2: pR(2, sTL) is 225 + 33 + 2 = 260.
constexpr Faktor pR(int k, int row) { return v(225 + 3 * (row - 1) + k); }
// The footbridge block follows the road block of 14 rows, which ends at 266: pF(0, fFwk) is 267 +
// 9 = 276.
constexpr Faktor pF(int k, int row) { return v(267 + 3 * (row - 1) + k); }
// The railway block follows after 7 footbridge rows: pE(1, eTk) is 288 + 84 + 1 = 373.
constexpr Faktor pE(int k, int row) { return v(288 + 3 * (row - 1) + k); }
// alpha of three or more loaded tracks.
constexpr Faktor a3 = v(383);

// ---- the rule tables -------------------------------------------------------------------------
// Per rule the rows of kinds with the cells road / footbridge / railway; a kind not listed
// gets 0, 0, 0, 0.

// Rule 1: check types 1, 2, 3, 311
const Zeile R1[] = {
    alle(M(Sonst, Tg, Tu, LM3), N),
    alle(M(G1, G2, G3, Erd, Sw, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs, Vn, Vo), Z{1, 1, 0.9, 0.9}),
    alle(M(Sm), Z{1, 1, 0.4, 0}),
    alle(M(Lw, Eb), Z{1, 1, 0, 0}),
    alle(M(W, Gw, So), Z{1, 1, 1, 0}),
    {M(Rf), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(aSp, HSp, Ueb, Td), {Z{1, 1, 1, 0}, N, N}},
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 1, 1, 0}}},
};
// Rule 2: check types 331, 336; 61 when the design situation is neither 1 nor 2
const Zeile R2[] = {
    alle(M(Sonst), Z{0, 0, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gST(1), gST(2)}),
    alle(M(Erd), Z{1, 1, gST(3), gST(4)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gST(5), gST(5)}),
    alle(M(Sw, Sm), Z{1, 1, gST(6) * fS, 0}),
    alle(M(Lw, LM3, Eis), N),
    alle(M(Tg, Tu), Z{1, pT0, gST(9) * fT, gST(10) * fT}),
    alle(M(W), Z{1, p0(12), gST(11), gST(12)}),
    {M(Rf, aSp, HSp, Ueb), {Z{1, p0(2), gST(7), gST(8)}, N, N}},
    {M(Gw),
     {Z{1, p0(2), k(0.5) * gST(7), k(0.5) * gST(8)},
      Z{1, p0(1), gST(7), gST(8)},
      Z{1, p0(6), gST(7), gST(8)}}},
    {M(Td), {Z{1, p0(1), gST(7), gST(8)}, N, N}},
    alle(M(Eb), Z{0, 0, gST(7), gST(8)}),
    alle(M(So), Z{0, 0, gST(11), gST(11)}),
    {M(UIC), {N, N, Z{1, p0(1), gST(7), gST(8)}}},
    {M(SW0), {N, N, Z{1, p0(2), gST(7), gST(8)}}},
    {M(SW2), {N, N, Z{1, p0(3), gST(7), gST(8)}}},
};
// Rule 3: check types 332, 337; 61 in design situation 1
const Zeile R3[] = {
    alle(M(Sonst), Z{0, 0, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gAS(1), gAS(2)}),
    alle(M(Erd), Z{1, 1, gAS(3), gAS(4)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gAS(5), gAS(5)}),
    alle(M(Sw, Sm), Z{1, 1, gAS(6) * fS, 0}),
    alle(M(Lw, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p1(13), p2(13), gAS(9) * fT, gAS(10) * fT}),
    alle(M(W), Z{p1(12), p2(12), gAS(11), gAS(12)}),
    {M(Rf, aSp, HSp, Ueb), {Z{p1(2), p2(2), gAS(7), gAS(8)}, N, N}},
    {M(Gw),
     {Z{p1(2), p2(2), k(0.5) * gAS(7), k(0.5) * gAS(8)},
      Z{p1(1), p2(1), gAS(7), gAS(8)},
      Z{p1(6), p2(6), gAS(7), gAS(8)}}},
    {M(Td), {Z{p1(1), p2(1), gAS(7), gAS(8)}, N, N}},
    alle(M(Eb), Z{0, 0, gAS(11), gAS(11)}),
    alle(M(So), Z{1, 1, gAS(11), gAS(11)}),
    {M(UIC), {N, N, Z{p1(1), p2(1), gAS(7), gAS(8)}}},
    {M(SW0), {N, N, Z{p1(2), p2(2), gAS(7), gAS(8)}}},
    {M(SW2), {N, N, Z{p1(3), p2(3), gAS(7), gAS(8)}}},
};
// Rule 4: check types 333, 338; 61 in design situation 2
const Zeile R4[] = {
    alle(M(Sonst), Z{1, 1, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gAS(1), gAS(2)}),
    alle(M(Erd), Z{1, 1, gAS(3), gAS(4)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gAS(5), gAS(5)}),
    alle(M(Sw, Sm), Z{1, 1, gAS(6) * fS, 0}),
    alle(M(Lw, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p2(13), p2(13), gAS(9) * fT, gAS(10) * fT}),
    alle(M(W), Z{p2(12), p2(12), gAS(11), gAS(12)}),
    {M(Rf, aSp, HSp, Ueb), {Z{p2(2), p2(2), gAS(7), gAS(8)}, N, N}},
    {M(Gw),
     {Z{p2(2), p2(2), k(0.5) * gAS(7), k(0.5) * gAS(8)},
      Z{p2(1), p2(1), gAS(7), gAS(8)},
      Z{p2(6), p2(6), gAS(7), gAS(8)}}},
    {M(Td), {Z{p2(1), p2(1), gAS(7), gAS(8)}, N, N}},
    alle(M(Eb), Z{1, 1, gAS(11), gAS(11)}),
    alle(M(So), Z{0, 0, gAS(11), gAS(11)}),
    {M(UIC), {N, N, Z{p2(1), p2(1), gAS(7), gAS(8)}}},
    {M(SW0), {N, N, Z{p2(2), p2(2), gAS(7), gAS(8)}}},
    {M(SW2), {N, N, Z{p2(3), p2(3), gAS(7), gAS(8)}}},
};
// Rule 5: check types 62, 353; 372 when option 1 is not 2
const Zeile R5[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, rPo2, rPu2}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p1(13), p2(13), 1, 0}),
    alle(M(W), Z{p1(12), p2(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{p1(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p1(2), p2(2), 0.5, 0}, Z{p1(1), p2(1), 1, 0}, Z{p1(6), p2(6), 1, 0}}},
    {M(Td), {Z{p1(1), p2(1), 1, 0}, N, N}},
    alle(M(Eb), Z{1, 1, 0, 0}),
    {M(UIC), {N, N, Z{p1(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p1(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p1(3), p2(3), 1, 0}}},
};
// Rule 6: check types 63, 343, 543 (option 4 = 0; see notes)
const Zeile R6[] = {
    alle(M(Sonst, Sm, Lw, W, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So, Eis, SW0, SW2), N),
    {M(G1, G2, G3, Erd, Sw, Ve), {Z{1, 1, 1, 1}, N, Z{1, 1, 1, 1}}},
    {M(Vs), {Z{1, 1, rPo1, rPo1}, N, Z{1, 1, rPo1, rPo1}}},
    {M(Vn), {Z{1, 1, rPo2, rPo2}, N, Z{1, 1, rPo2, rPo2}}},
    {M(Tg, Tu), {Z{p1(13), p1(13), 1, 1}, N, Z{p1(13), p1(13), 1, 1}}},
    {M(LM3, UIC), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(Vo), {Z{1, 1, rPo1, rPu1}, N, Z{1, 1, rPo1, rPu1}}},
};
// Rule 7: check types 64, 341, 361, 363, 541
const Zeile R7[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{pS(13), p1(13), 1, 0}),
    alle(M(W), Z{pS(12), p1(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{pS(2), p1(2), 1, 0}, N, N}},
    {M(Gw), {Z{pS(2), p1(2), 0.5, 0}, Z{pS(1), p1(1), 1, 0}, Z{pS(6), p1(6), 1, 0}}},
    {M(Td), {Z{pS(1), p1(1), 1, 0}, N, N}},
    alle(M(Eb), Z{1, 1, 0, 0}),
    {M(UIC), {N, N, Z{pS(1), p1(1), 1, 0}}},
    {M(SW0), {N, N, Z{pS(2), p1(2), 1, 0}}},
    {M(SW2), {N, N, Z{pS(3), p1(3), 1, 0}}},
};
// Rule 8 (prestress scatter of the concrete annex): check types 352; 371 when option 1 is not 2
const Zeile R8[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, rPo2, rPu2}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{pS(13), p1(13), 1, 0}),
    alle(M(W), Z{pS(12), p1(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{pS(2), p1(2), 1, 0}, N, N}},
    {M(Gw), {Z{pS(2), p1(2), 0.5, 0}, Z{pS(1), p1(1), 1, 0}, Z{pS(6), p1(6), 1, 0}}},
    {M(Td), {Z{pS(1), p1(1), 1, 0}, N, N}},
    alle(M(Eb), Z{1, 1, 0, 0}),
    {M(UIC), {N, N, Z{pS(1), p1(1), 1, 0}}},
    {M(SW0), {N, N, Z{pS(2), p1(2), 1, 0}}},
    {M(SW2), {N, N, Z{pS(3), p1(3), 1, 0}}},
};
// Rule 9: check types 355; 373 when option 1 is not 2
const Zeile R9[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, rPo2, rPu2}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p2(13), p2(13), 1, 0}),
    alle(M(W), Z{p2(12), p2(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{p2(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p2(2), p2(2), 0.5, 0}, Z{p2(1), p2(1), 1, 0}, Z{p2(6), p2(6), 1, 0}}},
    {M(Td), {Z{p2(1), p2(1), 1, 0}, N, N}},
    {M(UIC), {N, N, Z{p2(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p2(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p2(3), p2(3), 1, 0}}},
};
// Rule 10: check types 362
const Zeile R10[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p2(13), p2(13), 1, 0}),
    alle(M(W), Z{p2(12), p2(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{p2(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p2(2), p2(2), 0.5, 0}, Z{p2(1), p2(1), 1, 0}, Z{p2(6), p2(6), 1, 0}}},
    {M(Td), {Z{p2(1), p2(1), 1, 0}, N, N}},
    {M(UIC), {N, N, Z{p2(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p2(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p2(3), p2(3), 1, 0}}},
};
// Rule 11: check types 380
const Zeile R11[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, So, LM3, Eis), N),
    alle(M(Tg, Tu), Z{p1(13), p2(13), 1, 0}),
    alle(M(W), Z{p1(12), p2(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{p1(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p1(2), p2(2), 0.5, 0}, Z{p1(1), p2(1), 1, 0}, Z{p1(6), p2(6), 1, 0}}},
    {M(Td), {Z{p1(1), p2(1), 1, 0}, N, N}},
    alle(M(Eb), Z{1, 1, 0, 0}),
    {M(UIC), {N, N, Z{p1(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p1(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p1(3), p2(3), 1, 0}}},
};
// Rule 12: check types 360
const Zeile R12[] = {
    alle(M(Sonst, G2, G3, Sm, Lw, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(G1, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Tg, Tu), Z{pS(13), p1(13), 0, 0}),
    alle(M(W), Z{pS(12), p1(12), 1, 0}),
    alle(M(Rf, Gw, aSp, HSp, Ueb), Z{pS(2), p1(2), 0, 0}),
    alle(M(Td), Z{pS(1), p1(1), 0, 0}),
    alle(M(Eb), Z{1, 1, 0, 0}),
};
// Rule 13: check types 364
const Zeile R13[] = {
    alle(M(Sonst, G2, G3, Erd, Vs, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(G1, Sm, Lw, Eb, So, LM3, Eis), N),
    alle(M(Vn), Z{1, 1, 0, 0}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Tg, Tu), Z{p2(13), p2(13), 1, 0}),
    alle(M(W), Z{p2(12), p2(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{p2(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p2(2), p2(2), 0.5, 0}, Z{p2(1), p2(1), 1, 0}, Z{p2(6), p2(6), 1, 0}}},
    {M(Td), {Z{p2(1), p2(1), 1, 0}, N, N}},
    {M(UIC), {N, N, Z{p2(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p2(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p2(3), p2(3), 1, 0}}},
};
// Rule 14: check types 342
const Zeile R14[] = {
    {M(Sonst, G1, G2, G3, Erd, Sw, Ve), {Z{1, 1, 1, 1}, N, Z{1, 1, 1, 1}}},
    {M(Vs), {Z{1, 1, rPo1, rPo1}, N, Z{1, 1, rPo1, rPo1}}},
    {M(Vn), {Z{1, 1, rPo2, rPo2}, N, Z{1, 1, rPo2, rPo2}}},
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu), {Z{p1(13), p1(13), 1, 1}, N, Z{p1(13), p1(13), 1, 1}}},
    {M(W), {Z{p1(12), p2(12), 1, 0}, N, Z{p1(12), p2(12), 1, 0}}},
    {M(Rf, aSp, HSp, Ueb), {Z{p1(2), p2(2), 1, 0}, N, N}},
    {M(Gw), {Z{p1(2), p2(2), 0.5, 0}, N, N}},
    {M(Td), {Z{p1(1), p2(1), 1, 0}, N, N}},
    {M(UIC), {N, N, Z{p1(1), p2(1), 1, 0}}},
    {M(SW0), {N, N, Z{p1(2), p2(2), 1, 0}}},
    {M(SW2), {N, N, Z{p1(3), p2(3), 1, 0}}},
    {M(Vo), {Z{1, 1, rPo1, rPu1}, N, Z{1, 1, rPo1, rPu1}}},
};
// Rule 15: check types 350, 351
const Zeile R15[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, rPo2, rPu2}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Sm, So, LM3, Eis), N),
    alle(M(Lw, Eb), Z{1, 1, 0, 0}),
    alle(M(Tg, Tu), Z{1, pT2, 1, 0}),
    alle(M(W), Z{1, p0(12), 1, 0}),
    {M(Rf, aSp, HSp, Ueb), {Z{1, p0(2), 1, 0}, N, N}},
    {M(Gw), {Z{1, p0(2), 0.5, 0}, Z{1, p0(1), 1, 0}, Z{1, p0(6), 1, 0}}},
    {M(Td), {Z{1, p0(1), 1, 0}, N, N}},
    {M(UIC), {N, N, Z{1, p0(1), 1, 0}}},
    {M(SW0), {N, N, Z{1, p0(2), 1, 0}}},
    {M(SW2), {N, N, Z{1, p0(3), 1, 0}}},
};
// Rule 16: check types 301, 317
const Zeile R16[] = {
    alle(M(Sonst, LM3), N),
    alle(M(G1, G2, G3, Erd), Z{1, 1, 1.75, 1}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw, Sm), Z{1, 1, fS, 0}),
    alle(M(Lw), Z{1, 1, 0, 0}),
    alle(M(Tg, Tu), Z{1, 1, fT, 0}),
    alle(M(W, Gw, So), Z{1, 1, 1.75, 0}),
    {M(Rf), {Z{1, 1, 1.75, 0}, N, Z{1, 1, 1.75, 0}}},
    {M(aSp, HSp, Ueb, Td), {Z{1, 1, 1.75, 0}, N, N}},
    alle(M(Eb), Z{1, 1, 1, 0}),
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 1, 1.75, 0}}},
};
// Rule 17: check types 312
const Zeile R17[] = {
    alle(M(Sonst, Tg, Tu, aSp, HSp, Ueb, Td, Eb, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(G1, G2, G3, Erd, Sm, Lw, W, Gw), Z{1, 1, 0, 0}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    {M(Rf), {Z{1, 1, 0, 0}, N, Z{1, 1, 0, 0}}},
};
// Rule 18: check types 316
const Zeile R18[] = {
    alle(M(Sonst, Tg, Tu, Eb, LM3), N),
    alle(M(G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw, Gw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, W, So), Z{1, 1, 0, 0}),
    {M(Rf), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(aSp, HSp, Ueb, Td), {Z{1, 1, 1, 0}, N, N}},
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 1, 1, 0}}},
};
// Rule 19: check types 321
const Zeile R19[] = {
    alle(M(Sonst, Sw, Sm, Lw, aSp, HSp, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(G1, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(G2, G3, Erd, Tg, Tu, W, Gw, Eb, So), Z{1, 1, 0, 0}),
    {M(Rf, Ueb, Td), {Z{1, 1, 0, 0}, N, Z{1, 1, 0, 0}}},
};
// Rule 20: check types 322
const Zeile R20[] = {
    alle(M(Sonst, Sw, Sm, Lw, aSp, HSp, Ueb, Td, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(G1, G2, G3, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Erd, Tg, Tu, W, Gw, So), Z{1, 1, 0, 0}),
    {M(Rf), {Z{1, 1, 0, 0}, N, Z{1, 1, 0, 0}}},
    alle(M(Eb), Z{0, 1, 0, 0}),
};
// Rule 21: check types 323
const Zeile R21[] = {
    alle(M(Sonst, Lw, Tg, Tu, Eb, LM3), N),
    alle(M(G1, G2, G3, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Erd, W), Z{1, 1, 0, 0}),
    alle(M(Sw), Z{1, 0, 1, 0}),
    alle(M(Sm), Z{1, 0, 0.4, 0}),
    {M(Rf), {Z{1, 1, 0.5, 0}, N, Z{1, 1, 0.5, 0}}},
    alle(M(Gw), Z{1, 1, 0.5, 0}),
    {M(aSp, HSp, Ueb, Td), {Z{1, 0, 0.5, 0}, N, N}},
    alle(M(So), Z{1, 1, 1, 0}),
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 0, 0.5, 0}}},
};
// Rule 22: check types 324
const Zeile R22[] = {
    alle(M(Sonst, Lw, Eb, LM3), N),
    alle(M(G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw, Tu, W, Gw, So), Z{1, 1, 1, 0}),
    alle(M(Sm), Z{1, 1, 0.4, 0}),
    alle(M(Tg), Z{1, 1, 0, 0}),
    {M(Rf), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(aSp, HSp, Ueb, Td), {Z{1, 1, 1, 0}, N, N}},
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 1, 1, 0}}},
};
// Rule 23: check types 999
const Zeile R23[] = {
    alle(M(Sonst, Eb, LM3), N),
    alle(M(G1, G2, G3, Erd, Vs, Vn, Vo, Ve), Z{1, 1, 1, 1}),
    alle(M(Sw, Tg, Tu, W, Gw), Z{1, 1, 1, 0}),
    alle(M(Sm, Lw, So), Z{1, 1, 0, 0}),
    {M(Rf), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(aSp, HSp, Ueb, Td), {Z{1, 1, 1, 0}, N, N}},
    {M(Eis, UIC, SW0, SW2), {N, N, Z{1, 1, 1, 0}}},
};
// Rule 24: check types 91, 531, 536 (91 when the design situation is neither 1 nor 2)
const Zeile R24[] = {
    alle(M(Sonst), Z{0, 0, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gPT(rG, OBEN), gPT(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gPT(rQ, OBEN), gPT(rQ, UNTEN)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gPT(rV1, OBEN), gPT(rV1, UNTEN)}),
    alle(M(Sw, Sm), Z{1, 1, gPT(rS1, OBEN) * fS, gPT(rS1, UNTEN) * fS}),
    alle(M(Lw, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{1, pR(0, sTL), gPT(rT, OBEN) * fT, gPT(rT, UNTEN) * fT},
      Z{1, pF(0, fTk), gPT(rT, OBEN) * fT, gPT(rT, UNTEN) * fT},
      Z{1, pE(0, eTk), gPT(rT, OBEN) * fT, gPT(rT, UNTEN) * fT}}},
    {M(W),
     {Z{1, pR(0, sW), gPT(rQ, OBEN), gPT(rQ, UNTEN)},
      Z{1, pF(0, fFwk), gPT(rQ, OBEN), gPT(rQ, UNTEN)},
      Z{1, pE(0, eFwk), gPT(rQ, OBEN), gPT(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{1, pR(0, sUDL), gPT(rQS, OBEN), gPT(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{1, pR(0, sFW), gPT(rQF, OBEN), gPT(rQF, UNTEN)},
      Z{1, pF(0, fGr1), gPT(rQF, OBEN), gPT(rQF, UNTEN)},
      Z{1, pE(0, eDw), gPT(rQ, OBEN), gPT(rQ, UNTEN)}}},
    {M(Td), {Z{1, pR(0, sTS), gPT(rQS, OBEN), gPT(rQS, UNTEN)}, N, N}},
    alle(M(Eb), Z{0, 0, gPT(rAE, OBEN), gPT(rAE, UNTEN)}),
    alle(M(So), Z{0, 0, gPT(rAK, OBEN), gPT(rAK, UNTEN)}),
    {M(UIC), {N, N, Z{1, pE(0, eLM71), gPT(rQE1, OBEN), gPT(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{1, pE(0, eSW0), gPT(rQE1, OBEN), gPT(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{1, pE(0, eSW2), gPT(rQE1, OBEN), gPT(rQE1, UNTEN)}}},
};
// Rule 25: check types 532, 537; 91 in design situation 1
const Zeile R25[] = {
    alle(M(Sonst), Z{0, 0, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gA(rG, OBEN), gA(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gA(rQ, OBEN), gA(rQ, UNTEN)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gA(rV1, OBEN), gA(rV1, UNTEN)}),
    alle(M(Sw, Sm), Z{1, 1, gA(rS1, OBEN) * fS, gA(rS1, UNTEN) * fS}),
    alle(M(Lw, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(1, sTL), pR(2, sTL), gA(rT, OBEN) * fT, gA(rT, UNTEN) * fT},
      Z{pF(1, fTk), pF(2, fTk), gA(rT, OBEN) * fT, gA(rT, UNTEN) * fT},
      Z{pE(1, eTk), pE(2, eTk), gA(rT, OBEN) * fT, gA(rT, UNTEN) * fT}}},
    {M(W),
     {Z{pR(1, sW), pR(2, sW), gA(rQ, OBEN), gA(rQ, UNTEN)},
      Z{pF(1, fFwk), pF(2, fFwk), gA(rQ, OBEN), gA(rQ, UNTEN)},
      Z{pE(1, eFwk), pE(2, eFwk), gA(rQ, OBEN), gA(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{pR(1, sUDL), pR(2, sUDL), gA(rQS, OBEN), gA(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{pR(1, sFW), pR(2, sFW), gA(rQF, OBEN), gA(rQF, UNTEN)},
      Z{pF(1, fGr1), pF(2, fGr1), gA(rQF, OBEN), gA(rQF, UNTEN)},
      Z{pE(1, eDw), pE(2, eDw), gA(rQ, OBEN), gA(rQ, UNTEN)}}},
    {M(Td), {Z{pR(1, sTS), pR(2, sTS), gA(rQS, OBEN), gA(rQS, UNTEN)}, N, N}},
    alle(M(Eb), Z{1, 1, gA(rAE, OBEN), gA(rAE, UNTEN)}),
    alle(M(So), Z{1, 1, gA(rAK, OBEN), gA(rAK, UNTEN)}),
    {M(UIC), {N, N, Z{pE(1, eLM71), pE(2, eLM71), gA(rQE1, OBEN), gA(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{pE(1, eSW0), pE(2, eSW0), gA(rQE1, OBEN), gA(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{pE(1, eSW2), pE(2, eSW2), gA(rQE1, OBEN), gA(rQE1, UNTEN)}}},
};
// Rule 26: check types 533, 538; 91 in design situation 2
const Zeile R26[] = {
    alle(M(Sonst), Z{0, 0, 1.5, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gE(rG, OBEN), gE(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gE(rQ, OBEN), gE(rQ, UNTEN)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gE(rV1, OBEN), gE(rV1, UNTEN)}),
    alle(M(Sw, Sm), Z{1, 1, gE(rS1, OBEN) * fS, gE(rS1, UNTEN) * fS}),
    alle(M(Lw, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gE(rT, OBEN) * fT, gE(rT, UNTEN) * fT},
      Z{pF(2, fTk), pF(2, fTk), gE(rT, OBEN) * fT, gE(rT, UNTEN) * fT},
      Z{pE(2, eTk), pE(2, eTk), gE(rT, OBEN) * fT, gE(rT, UNTEN) * fT}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gE(rQ, OBEN), gE(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gE(rQ, OBEN), gE(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gE(rQ, OBEN), gE(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{pR(2, sUDL), pR(2, sUDL), gE(rQS, OBEN), gE(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{pR(2, sFW), pR(2, sFW), gE(rQF, OBEN), gE(rQF, UNTEN)},
      Z{pF(2, fGr1), pF(2, fGr1), gE(rQF, OBEN), gE(rQF, UNTEN)},
      Z{pE(2, eDw), pE(2, eDw), gE(rQ, OBEN), gE(rQ, UNTEN)}}},
    {M(Td), {Z{pR(2, sTS), pR(2, sTS), gE(rQS, OBEN), gE(rQS, UNTEN)}, N, N}},
    alle(M(Eb), Z{1, 1, gE(rAE, OBEN), gE(rAE, UNTEN)}),
    alle(M(So), Z{0, 0, gE(rAK, OBEN), gE(rAK, UNTEN)}),
    {M(UIC), {N, N, Z{pE(2, eLM71), pE(2, eLM71), gE(rQE1, OBEN), gE(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{pE(2, eSW0), pE(2, eSW0), gE(rQE1, OBEN), gE(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{pE(2, eSW2), pE(2, eSW2), gE(rQE1, OBEN), gE(rQE1, UNTEN)}}},
};
// Rule 27 (prestress scatter of the concrete annex): check types 92, 551
const Zeile R27[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(1, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(1, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(1, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(1, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(1, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(1, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{pR(1, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{pR(1, sFW), pR(2, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pF(1, fGr1), pF(2, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pE(1, eDw), pE(2, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Td), {Z{pR(1, sTS), pR(2, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{a3, pE(2, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{a3, pE(2, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{a3, pE(2, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 28: check types 93 (option 4 = 0; see notes)
const Zeile R28[] = {
    alle(M(Sonst, Sm, Lw, W, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So, Eis, SW0, SW2), N),
    {M(G1, G2, G3, Erd, Sw, Ve), {Z{1, 1, 1, 1}, N, Z{1, 1, 1, 1}}},
    {M(Vs), {Z{1, 1, rPo1, rPo1}, N, Z{1, 1, rPo1, rPo1}}},
    {M(Vn), {Z{1, 1, rPo2, rPo2}, N, Z{1, 1, rPo2, rPo2}}},
    {M(Tg, Tu), {Z{pR(1, sTL), pR(1, sTL), 1, 1}, N, Z{pE(1, eTk), pE(1, eTk), 1, 1}}},
    {M(LM3, UIC), {Z{1, 1, 1, 0}, N, Z{1, 1, 1, 0}}},
    {M(Vo), {Z{1, 1, rPo1, rPu1}, N, Z{1, 1, rPo1, rPu1}}},
};
// Rule 29 (prestress scatter of the concrete annex): check types 94, 550
const Zeile R29[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{1, pR(0, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{1, pF(0, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{1, pE(0, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{1, pR(0, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{1, pF(0, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{1, pE(0, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{1, pR(0, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{1, pR(0, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{1, pF(0, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{1, pE(0, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Td), {Z{1, pR(0, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{1, pE(0, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{1, pE(0, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{1, pE(0, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 30 (prestress scatter of the concrete annex): check types 561
const Zeile R30[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{1, pR(0, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{1, pF(0, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{1, pE(0, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{1, pR(0, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{1, pF(0, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{1, pE(0, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{1, pR(0, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{1, pR(0, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{1, pF(0, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{1, pE(0, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Td), {Z{1, pR(0, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{1, pE(0, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{1, pE(0, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{1, pE(0, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
};
// Rule 31 (prestress scatter of the concrete annex): check types 562
const Zeile R31[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vn, Vo, Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    alle(M(Rf), Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}),
    {M(Gw),
     {Z{pR(2, sFW), pR(2, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pF(2, fGr1), pF(2, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pE(2, eDw), pE(2, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb), {Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Td), {Z{pR(2, sTS), pR(2, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{pE(2, eLM71), pE(2, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{pE(2, eSW0), pE(2, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{pE(2, eSW2), pE(2, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
};
// Rule 32 (prestress scatter of the concrete annex): check types 564
const Zeile R32[] = {
    alle(M(Sonst, Ve), Z{1, 1, 1, 1}),
    alle(M(G1, Sm, Lw, Eb, So, LM3, Eis), N),
    alle(M(G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs), Z{1, 1, gS(rV1, OBEN), gS(rV1, OBEN)}),
    alle(M(Vn), Z{1, 1, 0, 0}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf, aSp, HSp, Ueb), {Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Gw),
     {Z{pR(2, sFW), pR(2, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pF(2, fGr1), pF(2, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pE(2, eDw), pE(2, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Td), {Z{pR(2, sTS), pR(2, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{pE(2, eLM71), pE(2, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{pE(2, eSW0), pE(2, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{pE(2, eSW2), pE(2, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Vo), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 33 (prestress scatter of the concrete annex): check types 542
const Zeile R33[] = {
    alle(M(Sonst, G1, G2, G3, Erd, Sw, Ve), Z{1, 1, 1, 1}),
    alle(M(Vs), Z{1, 1, rPo1, rPo1}),
    alle(M(Vn), Z{1, 1, rPo2, rPo2}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(1, sTL), pR(1, sTL), 1, 1},
      Z{pF(1, fTk), pF(1, fTk), 1, 1},
      Z{pE(1, eTk), pE(1, eTk), 1, 1}}},
    {M(W),
     {Z{pR(1, sW), pR(2, sW), 1, 0},
      Z{pF(1, fFwk), pF(2, fFwk), 1, 0},
      Z{pE(1, eFwk), pE(2, eFwk), 1, 0}}},
    {M(Rf, aSp, HSp, Ueb), {Z{pR(1, sUDL), pR(2, sUDL), 0.3, 0}, N, N}},
    {M(Gw),
     {Z{pR(1, sFW), pR(2, sFW), 0.15, 0},
      Z{pF(1, fGr1), pF(2, fGr1), 0.3, 0},
      Z{pE(1, eDw), pE(2, eDw), 0.3, 0}}},
    {M(Td), {Z{pR(1, sTS), pR(2, sTS), 0.7, 0}, N, N}},
    {M(UIC), {N, N, Z{pE(1, eLM71), pE(2, eLM71), 1, 0}}},
    {M(SW0), {N, N, Z{pE(1, eSW0), pE(2, eSW0), 1, 0}}},
    {M(SW2), {N, N, Z{pE(1, eSW2), pE(2, eSW2), 1, 0}}},
    alle(M(Vo), Z{1, 1, rPo1, rPu1}),
};
// Rule 34 (prestress scatter of the concrete annex): check type 371 when option 1 is 2
const Zeile R34[] = {
    alle(M(Sonst, G1, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(G2, G3, Sm, Lw, Rf, Gw, aSp, HSp, Ueb, Td, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, 1.1, 0.95}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Tg, Tu), Z{pS(13), p1(13), 1, 0}),
    alle(M(W), Z{pS(12), p1(12), 1, 0}),
    alle(M(Eb), Z{1, 1, 0, 0}),
};
// Rule 35: check types 372 when option 1 is 2
const Zeile R35[] = {
    alle(M(Sonst, G1, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(G2, G3, Sm, Lw, Rf, Gw, aSp, HSp, Ueb, Td, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, 1.1, 0.95}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Tg, Tu), Z{p1(13), p2(13), 1, 0}),
    alle(M(W), Z{p1(12), p2(12), 1, 0}),
    alle(M(Eb), Z{1, 1, 0, 0}),
};
// Rule 36: check types 373 when option 1 is 2
const Zeile R36[] = {
    alle(M(Sonst, G1, Erd, Ve), Z{1, 1, 1, 1}),
    alle(M(G2, G3, Sm, Lw, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(Vs, Vo), Z{1, 1, rPo1, rPu1}),
    alle(M(Vn), Z{1, 1, 1.1, 0.95}),
    alle(M(Sw), Z{1, 1, 1, 0}),
    alle(M(Tg, Tu), Z{p2(13), p2(13), 1, 0}),
    alle(M(W), Z{p2(12), p2(12), 1, 0}),
};
// Rule 37 (prestress scatter of the concrete annex): check types 571 option 1 = 1
const Zeile R37[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    {M(Sw), {N, N, Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}}},
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu), {N, N, Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    alle(M(Rf), Z{0.3, 0.3, gS(rQS, OBEN), gS(rQS, UNTEN)}),
    {M(Gw),
     {Z{0.3, 0.3, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.3, 0.3, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.3, 0.3, gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb, Td),
     {Z{0.3, 0.3, gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{0.3, 0.3, 0, 0},
      Z{0.3, 0.3, 0, 0}}},
    {M(UIC, SW0, SW2),
     {Z{0.2, 0.2, 0, 0},
      Z{0.2, 0.2, 0, 0},
      Z{0.2, 0.2, gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 38 (prestress scatter of the concrete annex): check types 571 option 1 = 2
const Zeile R38[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3, Sm, Lw, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 39 (prestress scatter of the concrete annex): check types 571 option 1 = 4
const Zeile R39[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{1, pR(0, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{1, pF(0, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{1, pR(0, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{1, pF(0, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf),
     {Z{1, pR(0, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)},
      N,
      Z{0.3, 0.3, gS(rQS, OBEN), gS(rQS, UNTEN)}}},
    {M(Gw),
     {Z{1, pR(0, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{1, pF(0, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.3, 0.3, gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb), {Z{1, pR(0, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, Z{0.3, 0.3, 0, 0}}},
    {M(Td), {Z{1, pR(0, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, Z{0.3, 0.3, 0, 0}}},
    {M(UIC, SW0, SW2), {N, N, Z{0.2, 0.2, gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 40 (prestress scatter of the concrete annex): check types 572 option 1 = 1
const Zeile R40[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(1, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(1, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf),
     {Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)},
      N}},
    {M(Gw),
     {Z{pR(2, sFW), pR(2, sFW), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pF(2, fGr1), pF(2, fGr1), gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pE(1, eDw), pE(2, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb), {Z{pR(2, sUDL), pR(2, sUDL), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(Td), {Z{pR(2, sTS), pR(2, sTS), gS(rQS, OBEN), gS(rQS, UNTEN)}, N, N}},
    {M(UIC), {N, N, Z{a3, pE(2, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{a3, pE(2, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{a3, pE(2, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 41 (prestress scatter of the concrete annex): check types 572 option 1 = 2
const Zeile R41[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(1, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(1, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf),
     {Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)},
      N}},
    {M(Gw),
     {Z{0.5, 0.5, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.5, 0.5, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{pE(1, eDw), pE(2, eDw), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb, Td), {Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)}, Z{0.5, 0.5, 0, 0}, N}},
    {M(UIC), {N, N, Z{a3, pE(2, eLM71), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW0), {N, N, Z{a3, pE(2, eSW0), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    {M(SW2), {N, N, Z{a3, pE(2, eSW2), gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 42 (prestress scatter of the concrete annex): check types 572 option 1 = 3
const Zeile R42[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3, Sm, Lw, Rf, Gw, aSp, HSp, Ueb, Td, Eb, So, LM3, Eis, UIC, SW0, SW2), N),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    {M(Vn),
     {Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2},
      Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2},
      Z{1, 1, 1.05, 0.95}}},
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(1, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(1, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// Rule 43 (prestress scatter of the concrete annex): check types 572 option 1 = 5
const Zeile R43[] = {
    alle(M(Sonst), Z{1, 1, 1, 1}),
    alle(M(G1, G2, G3), Z{1, 1, gS(rG, OBEN), gS(rG, UNTEN)}),
    alle(M(Erd), Z{1, 1, gS(rQ, OBEN), gS(rQ, UNTEN)}),
    alle(M(Vs, Vo), Z{1, 1, gS(rV1, OBEN) * rPo1, gS(rV1, UNTEN) * rPu1}),
    alle(M(Vn), Z{1, 1, gS(rV1, OBEN) * rPo2, gS(rV1, UNTEN) * rPu2}),
    alle(M(Sw), Z{1, 1, gS(rS1, OBEN), gS(rS1, UNTEN)}),
    alle(M(Sm, Lw, Eb, So, LM3, Eis), N),
    {M(Tg, Tu),
     {Z{pR(2, sTL), pR(2, sTL), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pF(2, fTk), pF(2, fTk), gS(rT, OBEN), gS(rT, UNTEN)},
      Z{pE(2, eTk), pE(2, eTk), gS(rT, OBEN), gS(rT, UNTEN)}}},
    {M(W),
     {Z{pR(2, sW), pR(2, sW), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pF(2, fFwk), pF(2, fFwk), gS(rQ, OBEN), gS(rQ, UNTEN)},
      Z{pE(2, eFwk), pE(2, eFwk), gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(Rf),
     {Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{0.3, 0.3, gS(rQS, OBEN), gS(rQS, UNTEN)}}},
    {M(Gw),
     {Z{0.5, 0.5, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.5, 0.5, gS(rQF, OBEN), gS(rQF, UNTEN)},
      Z{0.3, 0.3, gS(rQ, OBEN), gS(rQ, UNTEN)}}},
    {M(aSp, HSp, Ueb, Td),
     {Z{0.5, 0.5, gS(rQS, OBEN), gS(rQS, UNTEN)},
      Z{0.5, 0.5, 0, 0},
      Z{0.3, 0.3, 0, 0}}},
    {M(UIC, SW0, SW2), {N, N, Z{0.2, 0.2, gS(rQE1, OBEN), gS(rQE1, UNTEN)}}},
    alle(M(Ve), Z{1, 1, gS(rV1, OBEN), gS(rV1, UNTEN)}),
};
// The index is the rule number that Bruecken_Regel returns, so the entries must stay in order;
// entry 0 is empty and is kept from use by the range test in Bruecken_Regel_Faktoren. A further
// rule needs its entry here, the higher limit in that test, a case in Bruecken_Regel and a look at
// liestAnnex, which counts every number from 37 on as an annex rule.
const Regel REGELN[44] = {{nullptr, 0, false},
    {R1, std::size(R1), false},
    {R2, std::size(R2), false},
    {R3, std::size(R3), false},
    {R4, std::size(R4), false},
    {R5, std::size(R5), false},
    {R6, std::size(R6), false},
    {R7, std::size(R7), false},
    {R8, std::size(R8), true},
    {R9, std::size(R9), false},
    {R10, std::size(R10), false},
    {R11, std::size(R11), false},
    {R12, std::size(R12), false},
    {R13, std::size(R13), false},
    {R14, std::size(R14), false},
    {R15, std::size(R15), false},
    {R16, std::size(R16), false},
    {R17, std::size(R17), false},
    {R18, std::size(R18), false},
    {R19, std::size(R19), false},
    {R20, std::size(R20), false},
    {R21, std::size(R21), false},
    {R22, std::size(R22), false},
    {R23, std::size(R23), false},
    {R24, std::size(R24), false},
    {R25, std::size(R25), false},
    {R26, std::size(R26), false},
    {R27, std::size(R27), true},
    {R28, std::size(R28), false},
    {R29, std::size(R29), true},
    {R30, std::size(R30), true},
    {R31, std::size(R31), true},
    {R32, std::size(R32), true},
    {R33, std::size(R33), true},
    {R34, std::size(R34), true},
    {R35, std::size(R35), false},
    {R36, std::size(R36), false},
    {R37, std::size(R37), true},
    {R38, std::size(R38), true},
    {R39, std::size(R39), true},
    {R40, std::size(R40), true},
    {R41, std::size(R41), true},
    {R42, std::size(R42), true},
    {R43, std::size(R43), true}};

// ---- evaluation ------------------------------------------------------------------------------

NadEc0Params *(*ec0Quelle)(void) = nullptr;

// Filled by Bruecken_Vorbereitung and only read during evaluation. The number matters just as zero
// or not zero: it decides whether Sw still gets factors in the rules listed there.
int anzahlSm = 0;       // load cases of kind 108 (possible settlement)
// Also set by Bruecken_Vorbereitung; selects the alpha value for railway traffic both in the
// built-in set and in the annex rules 27, 40 and 41. The count is stale if load cases change
// without a new preparation.
int anzahlGleise = 0;   // load cases of kind 122 (loaded tracks)

// Everything a factor needs for its lookup, put together anew for each call of
// Bruecken_Regel_Faktoren. It holds pointers to the set and the annex record and owns neither.
struct Umgebung {
    const BrueckenFaktoren *satz;
    // Must be a valid index from the caller, as wert() uses it without a test.
    int art;                  // bridge kind
    const NadEc0Params *ec0;  // null: no annex
    // A copy of the four scatter factors, so that annex values can replace them for one evaluation
    // without altering the set in force.
    double rP[4];
};

// Looks up one factor. The indices come from the constant tables and are not tested, so a wrong
// number in a table reads beyond the arrays.
double wert(const Faktor &f, const Umgebung &u)
{
    const int bk = u.art;
    switch (f.term) {
    case T_EINS: return 1.0;
    case T_KONST: return f.wert;
    // The tables count the gammas from 1, the array from 0.
    case T_GST: return u.satz->gamma[bk].st[f.i - 1];
    case T_GAS: return u.satz->gamma[bk].as[f.i - 1];
    // Here only the column is shifted by one; the row is one of the BRUECKE_PSI constants and fits
    // as it is. p1(13) thus reads element 12 of the psi1 row.
    case T_PSI: return u.satz->psi[bk][f.i][f.j - 1];
    case T_PT0: return u.satz->psiT0[bk];
    case T_PT2: return u.satz->psiT2[bk];
    case T_FS: return u.satz->fS;
    case T_FT: return u.satz->fT;
    // Taken from the environment and not from the set, since it may hold the values of the
    // concrete annex.
    case T_RP: return u.rP[f.i];
    case T_V: {
        // A number without a value in the record counts as 0 and makes the product it belongs to
        // 0.
        const double *p = ec0Value(u.ec0, f.i);
        return p ? *p : 0.0;
    }
    }
    return 0.0;
}

// A single factor is multiplied by EINS_F and stays unchanged; k(0.5) with a gamma of 1.5 gives
// 0.75.
double wert(const Ausdruck &e, const Umgebung &u) { return wert(e.a, u) * wert(e.b, u); }

// Exactly the rules whose tables contain annex values: 24 to 33 and 37 to 43. Rules 34 to 36 use
// the built-in psi values and work without an EC0 record. A rule with annex terms that is missing
// here would be evaluated without a record.
bool liestAnnex(int regel) { return (regel >= 24 && regel <= 33) || regel >= 37; }

// Kinds outside 101 to 127 share the bit Sonst, which also keeps the later shift within 32 bits:
// 123 becomes 23 (UIC), while 100 and 128 become 0.
int artBit(int kind) { return kind >= 101 && kind <= 127 ? kind - 100 : Sonst; }

bool einerVon(int x, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), x) != liste.end();
}

// The place counts from 0, so "option 1" of the rule comments is o[0] and "option 4" is o[3].
// Without an option list each option counts as 0.
int optionen(const int *o, int i) { return o ? o[i] : 0; }

} // namespace

// Returns a fresh copy, independent of the set in force and of changes made by
// Bruecken_Vorbereitung.
BrueckenFaktoren Default_Brueckenfaktoren(void) { return defaults(); }

// Copies the caller's set, so the argument need not outlive the call; null leaves the present set
// in force. The copy also replaces the psi1 values that depend on the loaded tracks, so
// Bruecken_Vorbereitung is due again afterwards.
void Set_Brueckenfaktoren(const BrueckenFaktoren *s)
{
    if (s)
        satz = *s;
}

// Points at the live set: the contents change with later calls of Set_Brueckenfaktoren and
// Bruecken_Vorbereitung.
const BrueckenFaktoren *Get_Brueckenfaktoren(void) { return &satz; }

// Installs another supplier of the EC0 record; null goes back to getEc0Nad. The supplier is asked
// again at each evaluation of an annex rule, so it may return different records over time.
void Set_Bruecken_Ec0_Quelle(NadEc0Params *(*quelle)(void)) { ec0Quelle = quelle; }

// Maps a check type to its rule table. Two results mean that there is none: 0 for an unknown type
// and -1 for types 571 and 572 with an option 1 outside their range. Bruecken_Regel_Faktoren
// answers both with four zeros.
int Bruecken_Regel(int typ, const int *o)
{
    const int option1 = optionen(o, 0);
    // Matters for types 61 and 91 alone, which cover several design situations under one number;
    // the other types have their situation fixed by the type.
    const int situation = Get_Bemessungssituation();
    switch (typ) {
    case 1: case 2: case 3: case 311: return 1;
    // Situation 1 leads to rule 3, situation 2 to rule 4 and every other value to rule 2.
    case 61: return situation == 1 ? 3 : situation == 2 ? 4 : 2;
    case 331: case 336: return 2;
    case 332: case 337: return 3;
    case 333: case 338: return 4;
    case 62: case 353: return 5;
    case 63: case 343: case 543: return 6;
    case 64: case 341: case 361: case 363: case 541: return 7;
    // The counterpart of type 61 with annex values: rules 25, 26 and otherwise 24.
    case 91: return situation == 1 ? 25 : situation == 2 ? 26 : 24;
    case 531: case 536: return 24;
    case 532: case 537: return 25;
    case 533: case 538: return 26;
    case 92: case 551: return 27;
    case 93: return 28;
    case 94: case 550: return 29;
    case 301: case 317: return 16;
    case 312: return 17;
    case 316: return 18;
    case 321: return 19;
    case 322: return 20;
    case 323: return 21;
    case 324: return 22;
    case 342: return 14;
    case 350: case 351: return 15;
    case 352: return 8;
    case 355: return 9;
    case 360: return 12;
    case 362: return 10;
    case 364: return 13;
    // Types 371 to 373 use a table of their own when option 1 is 2, and otherwise share one with
    // types 352, 353 and 355. Without options the shared table applies, because option 1 is then
    // 0.
    case 371: return option1 == 2 ? 34 : 8;
    case 372: return option1 == 2 ? 35 : 5;
    case 373: return option1 == 2 ? 36 : 9;
    case 380: return 11;
    case 542: return 33;
    case 561: return 30;
    case 562: return 31;
    case 564: return 32;
    case 571: {
        // Indexed with option 1; place 0 is filler. Option 3 has no table of its own but uses rule
        // 29, the one of types 94 and 550.
        static const int regeln[5] = {0, 37, 38, 29, 39};
        // The range test must agree with the array above, since it guards the index.
        return option1 >= 1 && option1 <= 4 ? regeln[option1] : -1;
    }
    case 572: {
        // As for type 571, but with five choices; here option 4 is the one that uses rule 29.
        static const int regeln[6] = {0, 40, 41, 42, 29, 43};
        return option1 >= 1 && option1 <= 5 ? regeln[option1] : -1;
    }
    case 999: return 23;
    default: return 0;
    }
}

// To be called before factors are evaluated and again after load cases, bridge kind or factor set
// have changed, because the counts and the two psi values it stores are not refreshed anywhere
// else in this module.
void Bruecken_Vorbereitung(void)
{
    anzahlSm = Count_Nchw_Lastfaelle_Of_Typ(108);
    anzahlGleise = Count_Nchw_Lastfaelle_Of_Typ(122);
    // Without loaded tracks, or for another kind of bridge, the psi table is left as it stands.
    if (anzahlGleise > 0 && satz.brueckenArt == BRUECKE_EISENBAHN) {
        // One track gives alpha[0], two give alpha[1], and from three on the last value applies:
        // five tracks are cut to 3 and read alpha[2], with the built-in set 0.6.
        const double a = satz.alpha[std::min(anzahlGleise, 3) - 1];
        // Elements 0 and 6 are columns 1 and 7 in the counting of the rule tables. The UIC rows
        // read the first of them as p1(1), so all built-in rules with that factor follow the
        // number of tracks.
        satz.psi[BRUECKE_EISENBAHN][BRUECKE_PSI1][0] = a;
        satz.psi[BRUECKE_EISENBAHN][BRUECKE_PSI1][6] = a;
    }
}

// Evaluates one rule for one action kind and stores psiDom, psiSub, gammaSup and gammaInf in f.
// The rule number comes from Bruecken_Regel with the same type and options. The table cell is
// computed first; a few special cases then replace single values. Relies on the counts from
// Bruecken_Vorbereitung.
void Bruecken_Regel_Faktoren(int regel, int typ, int kind, const int *o, double f[4])
{
    // Cleared first, so that each early return below means "no factors" and the caller gets no
    // leftovers from an earlier call.
    std::fill(f, f + 4, 0.0);
    if (regel < 1 || regel > 43)
        return;
    // Limits an unusual bridge kind to the three that exist, as it is used as an index into the
    // set and into the cells of a row.
    const int bk = std::clamp<int>(satz.brueckenArt, BRUECKE_STRASSE, BRUECKE_EISENBAHN);
    Umgebung u{&satz, bk, nullptr, {satz.rP[0], satz.rP[1], satz.rP[2], satz.rP[3]}};
    if (liestAnnex(regel)) {
        // An annex rule without a record yields zeros; there is no fallback to the built-in
        // factors.
        u.ec0 = ec0Quelle ? ec0Quelle() : getEc0Nad();
        if (!u.ec0)
            return;
    }
    const Regel &r = REGELN[regel];
    // Unlike the EC0 record, a missing concrete annex is no obstacle: the scatter factors of the
    // set then stay in use.
    const NadEc2Params *ec2 = r.rpAnnex ? getEc2Nad() : nullptr;
    if (ec2) {
        // The annex has separate pairs for upper and lower values, while rP holds both upper
        // values first. Index 0 of a pair goes to rPo1 or rPu1, index 1 to rPo2 or rPu2.
        u.rP[0] = ec2->prestressRSup[0];
        u.rP[1] = ec2->prestressRSup[1];
        u.rP[2] = ec2->prestressRInf[0];
        u.rP[3] = ec2->prestressRInf[1];
    }
    // Footbridges carry no factors under the rules of the quasi-permanent crack checks.
    if ((regel == 6 || regel == 28) && bk == BRUECKE_FUSSGAENGER)
        return;
    // Probable settlement drops out once possible settlements are given.
    const int a = artBit(kind);
    // In these seven rules Sw and Sm stand in the same row and would get equal factors, so both
    // settlements would be counted. The other rules treat them in separate rows or cells and need
    // no such exception.
    if (a == Sw && anzahlSm > 0 && einerVon(regel, {2, 3, 4, 16, 24, 25, 26}))
        return;
    // The search stops at the first row that has the bit of the kind.
    const Zeile *zeile = nullptr;
    for (size_t i = 0; i < r.count && !zeile; ++i)
        if (r.zeilen[i].arten & (1u << a))
            zeile = &r.zeilen[i];
    if (!zeile)
        return;
    // A copy is avoided by the reference; the cell belongs to the constant table and the special
    // cases below change f, not the cell.
    const Zelle &z = zeile->z[bk];
    // The railway traffic cells of rules 27, 40 and 41 contain the alpha for three or more tracks.
    // The step after this loop replaces it by value 381 for one track and 382 for two; any other
    // count, 0 included, takes 383.
    for (int i = 0; i < 4; ++i)
        f[i] = wert(z.e[i], u);

    // psi1 of railway traffic by the number of loaded tracks.
    if (einerVon(regel, {27, 40, 41}) && bk == BRUECKE_EISENBAHN &&
        (a == UIC || a == SW0 || a == SW2))
        f[0] = wert(v(anzahlGleise == 1 ? 381 : anzahlGleise == 2 ? 382 : 383), u);
    // Vehicle LM3: gammaSup by option 4 for the concrete crack checks.
    if (regel == 6 && a == LM3 && typ != 63) {
        // Concerns types 343 and 543, as type 63 is excluded and keeps the 1 of the table. Option
        // 4 = 1 gives 1.4, 2 gives 1.75, and any other value or a missing option list gives 1.0.
        // The remaining three factors are untouched.
        const int option4 = optionen(o, 3);
        f[2] = option4 == 1 ? 1.4 : option4 == 2 ? 1.75 : 1.0;
    }
    // German rules: the traffic loads with their full characteristic value.
    if (regel == 33 && ec2 && ec2->nationalRules != 0 && (f[0] != 0 || f[1] != 0)) {
        // Replaces the reduced gammaSup of rule 33: 0.3 or 0.7 from the table becomes 1.0, and for
        // Gw 0.15 on a road bridge becomes 0.5. The condition on psi leaves out cells that are
        // zero for this bridge kind, so a load that does not act is not brought in.
        if (a == Rf || a == aSp || a == HSp || a == Ueb || a == Td)
            f[2] = 1.0;
        else if (a == Gw)
            f[2] = bk == BRUECKE_STRASSE ? 0.5 : 1.0;
    }
}

// ---- user factors ----------------------------------------------------------------------------

namespace {

// One place for each of the kinds 101 to 130, addressed with kind - 101.
enum { BENUTZER_MAX = 30 };
// The first user factor per kind; it becomes psi of the load cases of that kind.
double benutzerF1[BENUTZER_MAX];
// The second user factor per kind, the partial factor before it is divided among alternative
// positions.
double benutzerF2[BENUTZER_MAX];
// Opens Build_Faktor_Tabelle. It is set and cleared together with benutzerGeladen, which is the
// flag reported to callers.
int benutzerDa = 0;
int benutzerGeladen = 0;

} // namespace

// Takes over at most 30 values of each array and ignores the rest. Either array may be null and
// then keeps its previous values, as do the places beyond count.
void Set_Benutzerfaktoren(int count, const double *f1, const double *f2)
{
    const int n = std::min(count, static_cast<int>(BENUTZER_MAX));
    for (int i = 0; i < n; ++i) {
        if (f1)
            benutzerF1[i] = f1[i];
        if (f2)
            benutzerF2[i] = f2[i];
    }
    // Set even if no value was copied, for instance with count 0; the factors stored so far then
    // apply.
    benutzerDa = 1;
    benutzerGeladen = 1;
}

// Back to the initial state: Build_Faktor_Tabelle returns null again until new factors are set.
void Reset_Benutzerfaktoren(void)
{
    std::fill(benutzerF1, benutzerF1 + BENUTZER_MAX, 0.0);
    std::fill(benutzerF2, benutzerF2 + BENUTZER_MAX, 0.0);
    benutzerDa = benutzerGeladen = 0;
}

int Benutzerfaktoren_Geladen(void) { return benutzerGeladen; }

// Builds a factor list from the user factors: each load case gets the pair of its group's kind,
// and those with a positive product are selected. Returns null without user factors or if no list
// could be created.
Faktorliste *Build_Faktor_Tabelle(void)
{
    if (!benutzerDa)
        return nullptr;
    // The load case and factor tables must be set up before anything is counted or fetched by
    // index below.
    Build_Nchw_Tabellen(0);
    Init_Faktoren_Tabelle(nullptr);
    // The number of groups of kind 116, not of their load cases, serves as the number of
    // alternative lanes. At least 1, so that it can be used as a divisor.
    const int spuren = std::max(Count_Nchw_LastfallGruppen_Of_Typ(116), 1);
    // For kind 118 each load case counts as one alternative position.
    const int tandem = std::max(Count_Nchw_Lastfaelle_Of_Typ(118), 1);
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        FaktorEintrag *e = Get_Faktoren_Eintrag(i);
        // A load case without a group gets kind 0 and is skipped, like any kind without a place in
        // the user arrays. Its table entry and its selection stay as they were before the loop.
        const int c = lf->gruppe ? lf->gruppe->typ : 0;
        if (!e || c < 101 || c > 130)
            continue;
        // Alternative positions share the partial factor of their load.
        int teiler = 1;
        // Loads of kind 117 are divided by the number of kind 116 groups, not by their own number:
        // with three such groups a factor of 1.5 becomes 0.5.
        if (c == 117)
            teiler = spuren;
        else if (c == 118)
            teiler = tandem;
        else if (c >= 123 && c <= 125)
            teiler = Count_Nchw_Lastfaelle_Of_Typ(c);
        // The test on kinds 101 to 130 above keeps this index between 0 and 29.
        double g = benutzerF2[c - 101];
        if (teiler > 1)
            g /= teiler;
        e->nummer = lf->nummer;
        // psi is not divided; the division among positions affects the partial factor and, through
        // it, the product.
        e->psi = benutzerF1[c - 101];
        e->gammaF = g;
        e->faktor = e->psi * g;
        // The flag is written in both directions, so a load case selected earlier is dropped when
        // its product is 0 or negative.
        lf->selected = e->faktor > 0 ? 1 : 0;
    }
    // Comes after the loop, when entries and selection are complete.
    Faktorliste *liste = New_Faktorliste(nullptr);
    if (liste)
        liste->typ = FAKTORLISTE_STANDARD;
    return liste;
}

// ---- the note on main lanes ------------------------------------------------------------------

namespace {

// True as soon as at least one of the types has a check; an empty list of types gives false.
bool gibt(std::initializer_list<int> typen)
{
    for (int t : typen)
        if (Count_Nachweise_Of_Typ(t) > 0)
            return true;
    return false;
}

} // namespace

// Prints from y downwards and returns the y below the last line, so the caller can go on there.
// Two lines are printed in any case and three more for some checks: the result is y + 22 or y +
// 55.
int Print_Hauptspur_Hinweis(int area, int y)
{
    const int farbe = Nearest_Color_Index(100, 160, 180);
    // Captures y by reference: each call prints one line and moves the parameter on by 11.
    auto zeile = [&](const char *text) {
        Add_Label_to_View_Area(area, 15, y, text, 4098, farbe, 0);
        y += 11;
    };
    // Four groups of check types decide on the first note: with and without annex values, each for
    // the road or design checks and for the concrete checks.
    const bool annex = gibt({531, 532, 533, 536, 537, 538, 541});
    const bool strasse = gibt({331, 332, 333, 336, 337, 338, 341});
    const bool beton = gibt({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373,
                             380});
    const bool betonAnnex = gibt({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
    // Any check of the first annex group suppresses the note. Otherwise a check of the group
    // "strasse" is enough, while concrete checks count only if none of their annex counterparts is
    // defined.
    if (!annex && (strasse || (beton && !betonAnnex))) {
        zeile("Gem\x84\xE1 Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten");
        zeile("ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
        // The strings are split after the escape because a hexadecimal escape takes in every
        // following hex digit; the "c" would otherwise become part of the character code.
        zeile("zu ber\x81" "cksichtigen. D.h. es sind nur die Fl\x84" "chenlasten anzusetzen.");
    }
    // Printed without any condition. It describes the division that Build_Faktor_Tabelle makes for
    // kind 117.
    zeile("Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
    zeile("der Hauptspur\x81" "berlasten durch die Anzahl der alternativen Spuren dividiert.");
    return y;
}
