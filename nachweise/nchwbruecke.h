// Partial safety and combination factors of the load cases of bridge load-case folders: the
// built-in bridge factor set, the rule tables by check type, the user factor table of the
// combination factor editor and the note on main lanes.
//
// A load case's kind is the type code of its folder: 0 additive, 1 alternative, 101 + n for a
// bridge folder of bridge type n (101 "Eigengewicht G1" ... 127 "externe Vorspannung"). For a
// check type and a kind the rules answer four factors: psi when the load case leads (psiDom),
// psi when it accompanies (psiSub), gamma when it acts unfavourably (gammaSup) and favourably
// (gammaInf). They come from the built-in set below or, for the Eurocode check types, from the
// bridge tables of the active national annex (EC0 record, with the prestress scatter factors
// of the EC2 record). Get_Kombinationsfaktoren (nchwauswahl.h) is the entry point.
#pragma once

#include <cstdint>

struct Faktorliste;
struct NadEc0Params;

enum { BRUECKE_STRASSE = 0, BRUECKE_FUSSGAENGER = 1, BRUECKE_EISENBAHN = 2 };
enum { BRUECKE_PSI0 = 0, BRUECKE_PSI1 = 1, BRUECKE_PSI2 = 2, BRUECKE_PSI_SELTEN = 3 };

// The built-in bridge factor set, one record in its stored field order. Of the unnamed words
// nothing here reads anything; they are kept so a whole record is copied.
struct BrueckenFaktoren {
    int32_t brueckenArt;          // BRUECKE_*
    int32_t reserveInt[22];
    double reserveReal[8];
    // Per bridge kind: gamma of the persistent/transient situation 1..12, then of the
    // accidental one. 1/2 permanent sup/inf, 3/4 earth pressure, 5 prestress, 6 settlement,
    // 7/8 traffic and seismic, 9/10 temperature, 11/12 wind and accidental actions.
    struct Gammas {
        double st[12];
        double as[12];
    } gamma[3];
    // Per bridge kind the psi rows BRUECKE_PSI* of 13 columns: road 1 tandem, 2 distributed
    // traffic; footbridge 1 footway load; railway 1 UIC71, 2 SW/0, 3 SW/2, 6 walkways,
    // 7 further traffic; every kind 12 wind, 13 temperature.
    double psi[3][4][13];
    double psiT0[3];              // temperature psi0 of the persistent rules, by bridge kind
    double psiT2[3];              // temperature psiSub of the serviceability rule with psi0
    int32_t reserveInt2;
    double alpha[3];              // psi1 of one, two, three or more loaded tracks
    double rP[4];                 // prestress scatter: upper pre-/post-tensioned, lower ditto
    int32_t reserveInt3;
    double fS;                    // settlement factor
    double fT;                    // temperature factor
    double reserveReal2;
    int32_t reserveInt4[2];
    double reserveReal3;
};

// The defaults of the built-in set (road bridge).
BrueckenFaktoren Default_Brueckenfaktoren(void);
// Replaces the built-in set by a copy of the record (null: nothing).
void Set_Brueckenfaktoren(const BrueckenFaktoren *set);
// The built-in set in use.
const BrueckenFaktoren *Get_Brueckenfaktoren(void);

// The rule a check type selects with its options (option 1 = options[0], option 4 =
// options[3]; null: all 0) in the current design situation: 1..43; 0 when the check type has
// no bridge rules (every kind gets 1, 1, 1, 0); -1 when check type 571/572 names no rule with
// its option 1 (no factors are defined: the caller's values stay).
int Bruecken_Regel(int nachweistyp, const int *options);
// Counts the load cases of the kinds 108 and 122 in the actions editor and, on a railway
// bridge with loaded tracks, writes the matching track factor into psi1 columns 1 and 7 of the
// built-in railway rows (for good: the value stays when the tracks are removed again).
void Bruecken_Vorbereitung(void);
// The four factors of the kind under the rule (1..43) for the check type and its options.
// Kinds outside 101..127 take the rule's row for other actions; a kind the rule does not list
// gets 0, 0, 0, 0, as does every annex rule when there is no annex record.
void Bruecken_Regel_Faktoren(int regel, int nachweistyp, int kind, const int *options,
                             double f[4]);
// Tests: the source of the EC0 record the annex rules read (null: getEc0Nad).
void Set_Bruecken_Ec0_Quelle(NadEc0Params *(*quelle)(void));

// Copies min(count, 30) values of each array into the user factors F1 and F2 (index kind
// - 101) and marks user factors present and loaded (also for count <= 0, which copies nothing).
void Set_Benutzerfaktoren(int count, const double *f1, const double *f2);
// Tests: no user factors, both arrays 0.
void Reset_Benutzerfaktoren(void);
int Benutzerfaktoren_Geladen(void);
// Rebuilds the check editor's tables and fills the editor's working table from the user
// factors: per load case of a bridge folder psi = F1, gamma = F2 (divided by the number of
// main lanes for the main-lane surcharge, of load cases for tandem, UIC71, SW/0 and SW/2
// positions), active when psi * gamma > 0. A new standard-type list of the active entries, or
// null without user factors.
Faktorliste *Build_Faktor_Tabelle(void);

// The note on main lanes in the view area from y (labels at x 15, 11 pixels apart); returns
// the new y. The three lines on traffic loads come only for the check combinations that use
// the built-in road factors.
int Print_Hauptspur_Hinweis(int area, int y);
