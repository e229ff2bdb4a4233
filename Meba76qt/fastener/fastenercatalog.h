// The fastener catalogue: the sizes of nails, staples, wood screws, special nails and the screws
// and connector nails of outside makers, and the dimensions of ring and disc connectors, read
// from plain-text catalogue files, one file per family, once per process.
//
// A catalogue file consists of comment lines (first character '#'), a line with the format
// number, a line with the entry count and one line per entry: the family's header values (the
// diameters and factors of the entry) followed by its lengths, as each reader's comment says.
// Numbers are written with a decimal point, whatever the locale of the process.
//
// File location: the file is taken from the private data folder of the current object
// (CurOb_Privat_Datapath) when it is there, so that a component can carry its own catalogue;
// otherwise from the shipped folder DATA/catalogues. A file in neither place is not loaded.
//
// Every reader returns 1 when its table is loaded (now or by an earlier call) and 0 when the
// file is missing or does not match its format. Only a complete read sets `loaded`; later calls
// then return 1 at once without touching the file. A damaged file leaves the table empty and
// writes one German line through PrintMessage naming the file, the line and the reason; a
// missing file stays silent and is tried again on the next call.
#pragma once

#include <cstdint>
#include <string>

enum {
    FASTENER_CATALOGUE_ENTRIES = 30,  // entries per table
    FASTENER_CATALOGUE_LENGTHS = 30   // lengths per entry
};

// One diameter of a fastener family with its lengths (all lengths and diameters in mm).
struct FastenerCatalogueEntry {
    double d;        // nominal diameter (wire diameter of nails and staples)
    double d1;       // core diameter of a screw thread
    double dk;       // head diameter; the crown width of staples
    double ds;       // shank diameter (kept, not computed with)
    double fak_lef;  // factor of the effective length: lef = fak_lef * l
    double k;        // a further value of the screw files (kept, not computed with)
    double xLE100;   // SPAX full thread: lef = l - xLE100 below 100 mm
    double xLE200;   // SPAX full thread: lef = l - xLE200 from 100 mm to below 200 mm
    double xGT200;   // SPAX full thread: lef = l - xGT200 from 200 mm
    int32_t n_l;     // number of lengths
    double l[FASTENER_CATALOGUE_LENGTHS];    // lengths in file order
    double lef[FASTENER_CATALOGUE_LENGTHS];  // effective (threaded) length of each length
};

// One catalogue table, zero before its first load.
struct FastenerCatalogue {
    int32_t format;  // first count of the file (the ASSY files choose their length layout by it)
    int32_t count;   // number of entries (a file count of zero or less gives 0)
    FastenerCatalogueEntry entries[FASTENER_CATALOGUE_ENTRIES];
    int32_t loaded;  // 1 once the file has been read completely
};

// The tables, one per catalogue file.
extern FastenerCatalogue nagelCatalogue;                 // "ec5_nagel.dat", type 0
extern FastenerCatalogue klammerCatalogue;               // "ec5_klammer.dat", type 1
extern FastenerCatalogue schraubeCatalogue;              // "ec5_schraube.dat", types 2..10
extern FastenerCatalogue spaxSTgCatalogue;               // "ec5_spax_s_tg.dat", type 11
extern FastenerCatalogue spaxTTgCatalogue;               // "ec5_spax_t_tg.dat", type 12
extern FastenerCatalogue spaxSVgCatalogue;               // "ec5_spax_s_vg.dat", type 13
extern FastenerCatalogue assyVgZCatalogue;               // "ec5_assy_plus_vg_z.dat", type 14
extern FastenerCatalogue assyVgSCatalogue;               // "ec5_assy_plus_vg_s.dat", type 15
extern FastenerCatalogue sondernagelCatalogue;           // "ec5_sondernagel.dat", 16..24, 34..42
extern FastenerCatalogue simpsonCnaCatalogue;            // "ec5_simpson_cna.dat", type 45
extern FastenerCatalogue simpsonCsaCatalogue;            // "ec5_simpson_csa.dat", type 46
extern FastenerCatalogue topixK6kVgCatalogue;            // "ec5_topix_k6k_vg.dat", type 47
extern FastenerCatalogue topixK6kTgCatalogue;            // "ec5_topix_k6k_tg.dat", type 48
extern FastenerCatalogue topixRundkVgCatalogue;          // "ec5_topix_rundk_vg.dat", type 49
extern FastenerCatalogue topixSenkkVgCatalogue;          // "ec5_topix_senkk_vg.dat", type 50
extern FastenerCatalogue topixTcsSenkkVarVgCatalogue;    // "ec5_topix_tcs_senkk_var_vg.dat", 51
extern FastenerCatalogue topixTcsSenkkTgCatalogue;       // "ec5_topix_tcs_senkk_tg.dat", 52
extern FastenerCatalogue topixFrtSenkkVarVgCatalogue;    // "ec5_topix_frt_senkk_var_vg.dat", 53
extern FastenerCatalogue topixFrtSenkkVgCatalogue;       // "ec5_topix_frt_senkk_vg.dat", 54
extern FastenerCatalogue topixFrtSenkkTgCatalogue;       // "ec5_topix_frt_senkk_tg.dat", 55
extern FastenerCatalogue topixTellerkVarVgCatalogue;     // "ec5_topix_tellerk_var_vg.dat", 56
extern FastenerCatalogue topixTellerkTgCatalogue;        // "ec5_topix_tellerk_tg.dat", 57
extern FastenerCatalogue topixTellerkVgCatalogue;        // "ec5_topix_tellerk_vg.dat", 58
extern FastenerCatalogue topixZylkVgCatalogue;           // "ec5_topix_zylk_vg.dat", 59
extern FastenerCatalogue topixZylsenkVgCatalogue;        // "ec5_topix_zylsenk_vg.dat", 60

// Readers. Entry lines (w = number of words of the line):
//   nails:            d dk, then w-2 lengths (no lef)
//   staples:          d dk(crown width), then w-2 lengths; the next line holds the lef of each
//                     length (further words ignored; fewer values than lengths fail the load)
//   wood screws:      d d1 dk fak_lef k, then w-5 lengths; lef = fak_lef * l
//   ASSY:             d d1 dk k fak_lef; format 1: w-5 lengths, lef = fak_lef * l; format 2:
//                     (w-5)/2 lengths followed by as many lef; other formats: no lengths
//   SPAX full thread: d d1 dk k xLE100 xLE200 xGT200, then w-7 lengths; lef = l - xLE100 below
//                     100 mm, l - xLE200 below 200 mm, l - xGT200 from 200 mm
//   SPAX partly threaded, TOPIX: d d1 ds dk k, then pairs "l lef"
//   special nails, Simpson CNA: d dk, then pairs "l lef"
//   Simpson CSA:      d d1 ds dk, then pairs "l lef"
// A word left over after the last pair is ignored. More than 30 entries or 30 lengths fail.
int loadFastenerCatalogue(void);    // nails
int loadKlammerCatalogue(void);
int loadSchraubeCatalogue(void);
int loadSpaxSTgCatalogue(void);
int loadSpaxTTgCatalogue(void);
int loadSpaxSVgCatalogue(void);
int loadAssyVgZCatalogue(void);
int loadAssyVgSCatalogue(void);
int loadSondernagelCatalogue(void);
int loadSimpsonCnaCatalogue(void);
int loadSimpsonCsaCatalogue(void);
int loadTopixK6kVgCatalogue(void);
int loadTopixK6kTgCatalogue(void);
int loadTopixRundkVgCatalogue(void);
int loadTopixSenkkVgCatalogue(void);
int loadTopixTcsSenkkVarVgCatalogue(void);
int loadTopixTcsSenkkTgCatalogue(void);
int loadTopixFrtSenkkVarVgCatalogue(void);
int loadTopixFrtSenkkVgCatalogue(void);
int loadTopixFrtSenkkTgCatalogue(void);
int loadTopixTellerkVarVgCatalogue(void);
int loadTopixTellerkTgCatalogue(void);
int loadTopixTellerkVgCatalogue(void);
int loadTopixZylkVgCatalogue(void);
int loadTopixZylsenkVgCatalogue(void);

// The table of a fastener type code: the one table of 2..10, the one table of 16..24 and
// 34..42, one table each for 0, 1, 11..15 and 45..60; null for the connectors, dowels and bolts
// (25..33), the user-defined screws (43, 44), every negative code and every code above 60. The
// table is returned whether or not its file has been read.
FastenerCatalogue *catalogueOfFastenerType(int type);
// The same look-up under the name of the layup module's service list.
FastenerCatalogue *fastenerCatalogueEntry(int type);
// The catalogue file of a fastener type code ("ec5_klammer.dat"); null where the code has no
// table.
const char *fastenerCatalogueFileName(int type);
// When the table of the type code is empty because its file is in neither folder: the German
// notice (8-bit text) that names the file and both folders searched, the user's data folder
// and DATA/catalogues. Empty for a loaded table, a file that is there (then a damaged file has
// told its own line) and a code without table.
std::string missingFastenerCatalogueText(int type);

// ---- Ring and disc connectors, dowels and bolts ------------------------------------------------

// One connector size; the field names are the keys of connectorValue. All dimensions in mm, F in
// mm2 (the area the connector takes out of the member's cross-section).
struct ConnectorCatalogueEntry {
    double dc, hc, he, t, r, t1, a1, a2;
    double d1, d2, d3, d4, d5;
    double h1, h2, h3;
    double db_min, db_max;  // range of bolt diameters that fit the connector
    double F;
    int32_t iB;  // second integer column of the C1, C5 and C2 files
    int32_t iA;  // first integer column of the C1, C5, C10, C2 and C11 files
};

struct ConnectorCatalogue {
    int32_t format;  // first count; the B1 file chooses its column layout by it
    int32_t count;   // number of entries (a file count of zero or less gives 0)
    ConnectorCatalogueEntry entries[FASTENER_CATALOGUE_ENTRIES];
    int32_t loaded;
};

extern ConnectorCatalogue ringduebelA1Catalogue;      // "ec5_ringduebel_a1.dat", type 25
extern ConnectorCatalogue scheibenduebelC1Catalogue;  // "ec5_schduebel_c1.dat", type 26
extern ConnectorCatalogue scheibenduebelC5Catalogue;  // "ec5_schduebel_c5.dat", type 27
extern ConnectorCatalogue scheibenduebelC10Catalogue; // "ec5_schduebel_c10.dat", type 28
extern ConnectorCatalogue scheibenduebelB1Catalogue;  // "ec5_schduebel_B1.dat", type 31
extern ConnectorCatalogue scheibenduebelC2Catalogue;  // "ec5_schduebel_c2.dat", type 32
extern ConnectorCatalogue scheibenduebelC11Catalogue; // "ec5_schduebel_c11.dat", type 33

// Connector readers. Columns of an entry line in file order (words after the last column are
// ignored; a file that ends before `count` entries loads, the missing entries stay zero):
//   A1:        dc hc he t r db_min db_max F
//   C1, C5:    dc hc he t d1 iA iB h2 db_min db_max F
//   C10:       dc hc he t d1 d2 d3 d4 iA db_min db_max F
//   B1:        format 2 and above: dc he hc t t1 d1 d2 d3 d4 r h1 a1 a2 db_min db_max F;
//              format 1 or less:   dc he hc t t1 d1 d2 db_min db_max F
//   C2:        dc hc he t d2 h3 iA iB db_min db_max F
//   C11:       dc hc he t d1 d2 d3 d4 d5 r h1 iA db_min db_max F
int loadRingduebelA1Catalogue(void);
int loadScheibenduebelC1Catalogue(void);
int loadScheibenduebelC5Catalogue(void);
int loadScheibenduebelC10Catalogue(void);
int loadScheibenduebelB1Catalogue(void);
int loadScheibenduebelC2Catalogue(void);
int loadScheibenduebelC11Catalogue(void);

// The connector table of a type code (25..28, 31..33), else null.
ConnectorCatalogue *connectorCatalogueOfType(int type);

// Built-in diameters of dowels (type 29) and bolts (type 30), mm.
enum { DIAMETER_LIST_CAPACITY = 8 };
struct DiameterList {
    int32_t count;
    double diameters[DIAMETER_LIST_CAPACITY];
};
extern DiameterList dowelDiameters;  // 6, 8, 10, 12, 16, 20, 24
extern DiameterList boltDiameters;   // 6, 8, 10, 12, 16, 20, 24, 30

// Writes both diameter lists (every call again) and returns 1.
int setDowelBoltDiameters(void);

// ---- Loading sequences ---------------------------------------------------------------------------

// The start-up loading of the main window, results ignored: nails, staples, wood screws, ASSY
// (cylinder head, countersunk), SPAX (full thread, countersunk and washer head partly threaded),
// special nails, the dowel and bolt diameters, the seven connector readers (A1, C1, C5, C10, B1,
// C2, C11), Simpson CNA and CSA.
void loadMainWindowCatalogues(void);
// The loading of the joint dialog: the same fastener readers in the same order with the dowel
// and bolt diameters after the special nails, without the connector readers.
void loadJointDialogCatalogues(void);

// Empties every table and both diameter lists and clears their `loaded` flags, so that the next
// reader call reads its file again. For tests; the program itself never reloads a catalogue.
void resetFastenerCatalogues(void);
// The same for the connector tables and the diameter lists alone.
void resetConnectorCatalogues(void);
