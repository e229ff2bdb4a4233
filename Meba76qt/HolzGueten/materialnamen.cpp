// Material names, texts, choice lists and compact connection codes.
#include "Meba76qt/HolzGueten/materialnamen.h"

#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/steicoprodukte.h"
#include "kvtlib/kvtmem.h"
#include "mutools/ttool.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>

// Turns material type and grade codes into display names, print texts and dialog choice lists, and
// packs composite connection choices into one integer. materialNamesInit fills static lists from
// the grade records, the literal name arrays and the Steico product tables; ensureMaterialTables
// runs it once, after the tables it copies from. The text and list functions call
// ensureMaterialTables first and hand out pointers into shared static storage, so a later call can
// change what an earlier one returned. The connection encoder and decoder are plain integer
// arithmetic and need no tables.
PS_LIST_ITEM materialNameTable[25];

namespace {

const char kSource[] = "Meba76qt/HolzGueten/materialnamen";
const char kUndefinedMaterial[] = "nicht definiertes Material";

// The index is the material type code 0..21, so the order is fixed by the enum. Negative codes
// have no entry; test the sign before indexing.
const char *const kFamilyNames[22] = {
    "Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB", "Gipskarton",
    "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Kerto-S", "Kerto-Q", "Stahlblech",
    "Furnierschichtholz", "Frei", "Ohne", "Aluminiumblech", "Baubuche GL75", "Baubuche Platte",
    "Steico LVL", "Pollm. Fichte LVL S", "Pollm. Fichte GLVL",
};

// Grade names of the boards (the indexes are the grade indexes).
const char *const kOsb[3] = {"OSB 2", "OSB 3", "OSB 4"};
const char *const kGypsum[3] = {"GKB", "GKF", "GKBi"};
const char *const kPlywood[6] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
const char *const kParticle[4] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
const char *const kFibre[2] = {"Hart", "Mittelhart"};
const char *const kFermacell[5] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
const char *const kKertoS[1] = {"21-75 mm"};
const char *const kKertoQ[2] = {"21-24 mm", "27-69 mm"};
const char *const kBaubuchePlatte[3] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
// "R" heads the one-entry list of -11; the three entries from the second "R" on are those of 19.
const char *const kSteicoLvl[4] = {"R", "R", "X t\xF3" "24", "X t\xF2" "27"};
const char *const kPollmeierS[1] = {"21-81 mm"};
const char *const kPollmeierGlvl[2] = {"Sorte 1", "Sorte 2"};
// The order matches the action codes 0..3, so the list position can stand for the action code.
const char *const kDirections[4] = {"Platte parallel", "Platte senkrecht", "Scheibe parallel",
                                    "Scheibe senkrecht"};
const char *const kNumbers[3] = {" 1", " 2", " 3"};
const char kNone[] = "-----";

struct NameList {
    const char *const *names;
    int count;
};

// Board grade names by material type; count 0 for types without such a list.
NameList boardNames(int type)
{
    switch (type) {
    case MAT_OSB: return {kOsb, 3};
    case MAT_GIPSKARTON: return {kGypsum, 3};
    case MAT_SPERRHOLZ: return {kPlywood, 6};
    case MAT_SPANPLATTE: return {kParticle, 4};
    case MAT_FASERPLATTE: return {kFibre, 2};
    case MAT_FERMACELL: return {kFermacell, 5};
    case MAT_KERTO_S: return {kKertoS, 1};
    case MAT_KERTO_Q: return {kKertoQ, 2};
    case MAT_BAUBUCHE_PLATTE: return {kBaubuchePlatte, 3};
    case MAT_STEICO_LVL:
    // Skipping the first entry makes grade 0 "R" and grades 1 and 2 the two X entries. Type -11
    // uses the same three names here, while its choice list holds one.
    case MAT_STEICO_GLVL: return {kSteicoLvl + 1, 3};
    case MAT_POLLMEIER_LVL_S: return {kPollmeierS, 1};
    // A count of 0 makes the range check in listedGradeName fail for every grade, so the null
    // array is not read.
    default: return {nullptr, 0};
    }
}

// Copies of the Steico product names, in table order.
enum { kProductNameSize = sizeof(IJoistProduct::name) };
// The row counts 8 and 23 recur as bounds in listedGradeName and as loop limits in
// materialNamesInit; change them together. The rows are empty strings until materialNamesInit has
// run.
char g_wallNames[8][kProductNameSize];
char g_joistNames[23][kProductNameSize];

// Name of any listed grade of a material (grade records, board lists, product lists); null for
// a grade outside the list or a type without one.
const char *listedGradeName(int type, int grade)
{
    // The lookup follows the rule set in force, so the same grade index can have a name under one
    // rule set and none under the other. Type 13 shares the softwood records; null keeps softwood
    // names from being shown for it.
    if (const HolzGuete *g = timberGradeRecord(type, grade))
        return type == MAT_FURNIERSCHICHTHOLZ ? nullptr : g->name;
    if (type == MAT_STEICO_WALL)
        return (grade >= 0 && grade < 8) ? g_wallNames[grade] : nullptr;
    if (type == MAT_STEICO_JOIST)
        return (grade >= 0 && grade < 23) ? g_joistNames[grade] : nullptr;
    const NameList list = boardNames(type);
    return (grade >= 0 && grade < list.count) ? list.names[grade] : nullptr;
}

// ---- Choice lists ----------------------------------------------------------------------------

struct ChoiceList {
    // Capacity of every list. The fill loops do not compare against it, so a source with more than
    // 97 entries needs a larger array.
    PS_LIST_ITEM items[97];
    int count = 0;
};

enum ListId {
    L_SOFT_EC, L_SOFT_DIN, L_HARD_EC, L_HARD_DIN, L_GLULAM_EC, L_GLULAM_DIN, L_BAUBUCHE_GL75,
    L_OSB, L_GYPSUM, L_PLYWOOD, L_PARTICLE, L_FIBRE, L_FERMACELL, L_KERTO_S, L_KERTO_Q,
    L_BAUBUCHE_PLATTE, L_STEICO_LVL, L_STEICO_GLVL, L_POLLMEIER_S, L_POLLMEIER_GLVL, L_WALL,
    L_JOIST, L_DIRECTIONS, L_NONE, L_STEEL, L_ALUMINIUM, L_COUNT
};

// One shared instance per list: materialGradeList returns pointers into these items and rewrites
// their colours on each call.
ChoiceList g_lists[L_COUNT];
bool g_built = false;

// Stores the name pointers without copying the text, so the names must live as long as the
// program. The colour 0 is provisional, since materialGradeList sets it before handing a list out.
void fillList(ListId id, const char *const *names, int count)
{
    for (int i = 0; i < count; ++i)
        g_lists[id].items[i] = {0, names[i]};
    g_lists[id].count = count;
}

void fillRecordList(ListId id, int type, int eurocode)
{
    int n = 0;
    // Walks the grades from 0 until the lookup returns null, so the count needs no separate
    // constant and the list position equals the grade index.
    while (const HolzGuete *g = timberGradeRecordOf(type, n, eurocode))
        g_lists[id].items[n++] = {0, g->name};
    g_lists[id].count = n;
}

// Composite connections: the 20 kinds' fastener codes and texts, and the list buffers.
enum { kConnectionKinds = 20 };
// Master texts, indexed by connection kind and written only by materialNamesInit.
char g_connectionText[kConnectionKinds][MATERIAL_TEXT_BUFFER_SIZE];
// Working copies, indexed by list position. The entries of g_connectionList point here
// permanently, and compositeConnectionList changes only the contents.
char g_connectionBuffers[kConnectionKinds][MATERIAL_TEXT_BUFFER_SIZE];
PS_LIST_ITEM g_connectionList[kConnectionKinds];

char g_catalogueBuffers[3][50][MATERIAL_TEXT_BUFFER_SIZE];

// Fastener code that names a connection kind (with the first sub-choices).
int connectionFastener(int kind)
{
    // The results match the compact codes of encodeConnectionCode, so keep both in step: kinds
    // 0..3 give -2..1, kinds 5..9 give 11..15 and kinds 11..19 give 25..33. Kinds 4 and 10 have
    // sub-choices and are named by their first one.
    if (kind <= 3)
        return kind - 2;
    if (kind == 4)
        return VM_SCHRAUBE_1A;
    if (kind <= 9)
        return kind + 6;
    if (kind == 10)
        return VM_SONDERNAGEL_1A;
    return kind + 14;
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------

void materialNamesInit(void)
{
    for (int i = 0; i < 22; ++i)
        materialNameTable[i] = {0, kFamilyNames[i]};
    // Entries 22..24 follow the families directly; selector -2 of materialGradeList reaches them
    // as materialNameTable + 22.
    for (int i = 0; i < 3; ++i)
        materialNameTable[22 + i] = {0, kNumbers[i]};

    for (int k = 0; k < kConnectionKinds; ++k) {
        snprintf(g_connectionText[k], sizeof g_connectionText[k], "%s",
                 fastenerTypeName(connectionFastener(k), k <= 3 ? 0 : 1));
        g_connectionList[k] = {0, g_connectionBuffers[k]};
    }

    // The solid timber lists point at the names of the grade records of both rule sets.
    fillRecordList(L_SOFT_EC, MAT_NADELHOLZ, 1);
    fillRecordList(L_HARD_EC, MAT_LAUBHOLZ, 1);
    fillRecordList(L_SOFT_DIN, MAT_NADELHOLZ, 0);
    fillRecordList(L_HARD_DIN, MAT_LAUBHOLZ, 0);
    // Glulam and Baubuche GL75 get a single list each, taken from the Eurocode records and offered
    // with or without an active annex. Only softwood and hardwood have one list per rule set.
    fillRecordList(L_GLULAM_EC, MAT_BSH_EC, 1);
    fillRecordList(L_GLULAM_DIN, MAT_BSH_DIN, 1);
    fillRecordList(L_BAUBUCHE_GL75, MAT_BAUBUCHE_GL75, 1);

    fillList(L_OSB, kOsb, 3);
    fillList(L_GYPSUM, kGypsum, 3);
    fillList(L_PLYWOOD, kPlywood, 6);
    fillList(L_PARTICLE, kParticle, 4);
    fillList(L_FIBRE, kFibre, 2);
    fillList(L_FERMACELL, kFermacell, 5);
    fillList(L_KERTO_S, kKertoS, 1);
    fillList(L_KERTO_Q, kKertoQ, 2);
    fillList(L_BAUBUCHE_PLATTE, kBaubuchePlatte, 3);
    fillList(L_STEICO_GLVL, kSteicoLvl, 1);
    fillList(L_STEICO_LVL, kSteicoLvl + 1, 3);
    fillList(L_POLLMEIER_S, kPollmeierS, 1);
    fillList(L_POLLMEIER_GLVL, kPollmeierGlvl, 2);
    fillList(L_DIRECTIONS, kDirections, 4);

    for (int i = 0; i < 8; ++i) {
        const IJoistProduct *p = familyProduct(&steicoWallFamily, i);
        // A missing product leaves an empty name but keeps its place, so the list position remains
        // the grade index.
        snprintf(g_wallNames[i], kProductNameSize, "%s", p ? p->name : "");
        g_lists[L_WALL].items[i] = {0, g_wallNames[i]};
    }
    g_lists[L_WALL].count = 8;
    for (int i = 0; i < 23; ++i) {
        const IJoistProduct *p = familyProduct(&steicoJoistFamily, i);
        snprintf(g_joistNames[i], kProductNameSize, "%s", p ? p->name : "");
        g_lists[L_JOIST].items[i] = {0, g_joistNames[i]};
    }
    g_lists[L_JOIST].count = 23;

    // List positions 0 and 1 stand for the steel indexes 5 and 7. materialGradeText translates the
    // positions back, so a change here needs one there.
    g_lists[L_STEEL].items[0] = {0, Get_StGuete_Name(5)};
    g_lists[L_STEEL].items[1] = {0, Get_StGuete_Name(7)};
    g_lists[L_STEEL].count = 2;
    // Every aluminium grade of the table has a name; the list offers all of them.
    for (int i = 0; i < ALGUETE_ROWS; ++i)
        g_lists[L_ALUMINIUM].items[i] = {0, Get_AlGuete_Name(i)};
    g_lists[L_ALUMINIUM].count = ALGUETE_ROWS;
    g_lists[L_NONE].items[0] = {0, kNone};
    g_lists[L_NONE].count = 1;

    // Set last, once every list is filled. Calling materialNamesInit again refills the same
    // storage in place.
    g_built = true;
}

void ensureMaterialTables(void)
{
    if (!assyChoiceListsBuilt())
        buildAssyChoiceLists();
    if (!spaxChoiceListsBuilt())
        buildSpaxChoiceLists();
    // Both product tables must exist before materialNamesInit, which copies the wall and joist
    // names out of them.
    ensureWallProductTable(1000);
    ensureJoistProductTable(1000);
    if (!g_built)
        materialNamesInit();
}

char *materialCatalogueTextBuffer(int set, int index)
{
    // The caller fills the buffer itself and may write at most MATERIAL_TEXT_BUFFER_SIZE bytes,
    // terminator included.
    if (set < 0 || set > 2 || index < 0 || index >= 50)
        return nullptr;
    return g_catalogueBuffers[set][index];
}

// ---- Names and texts ------------------------------------------------------------------------

const char *materialGradeName(int type, int grade)
{
    // Two calls within one expression would both show the later name, because they share this
    // buffer. materialGradeText has its own, so one call of each can be combined.
    static char buffer[256];
    ensureMaterialTables();
    const char *name = nullptr;
    switch (type) {
    case MAT_STAHLBLECH:
        // The grade is taken as the steel table index itself, without the translation of 0..3 that
        // materialGradeText applies.
        name = Get_StGuete_Name(grade);
        break;
    case MAT_FREI:
        name = "frei ";
        break;
    case MAT_OHNE:
        name = "--- ";
        break;
    case MAT_FURNIERSCHICHTHOLZ:
    case MAT_ALUBLECH:
    case MAT_POLLMEIER_GLVL:
        return kUndefinedMaterial;
    default:
        // Lets through 0..11, 17..20 and -13..-11. The non-negative ones all lie inside
        // kFamilyNames, which the fallback below relies on: type 0 with a grade outside the list
        // gives "Nadelholz", while type -12 with grade 8 gives the undefined text.
        if ((type >= MAT_NADELHOLZ && type <= MAT_KERTO_Q) ||
            (type >= MAT_BAUBUCHE_GL75 && type <= MAT_POLLMEIER_LVL_S) ||
            (type >= MAT_STEICO_JOIST && type <= MAT_STEICO_GLVL)) {
            name = listedGradeName(type, grade);
            // A grade outside the list names the family (Steico products: no family name).
            if (!name)
                name = type >= 0 ? kFamilyNames[type] : kUndefinedMaterial;
        } else {
            return kUndefinedMaterial;
        }
    }
    snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

const char *materialGradeText(int type, int grade)
{
    static char buffer[256];
    ensureMaterialTables();

    // Family part and whether a blank separates it from the grade name.
    const char *family = nullptr;
    // Null means no usable grade name; the family part then stands alone.
    const char *gradeName = grade >= 0 ? listedGradeName(type, grade) : nullptr;
    switch (type) {
    case MAT_NADELHOLZ: family = "Nadelvollholz"; break;
    case MAT_LAUBHOLZ: family = "Laubholz"; break;
    case MAT_BSH_EC: family = "Brettschichtholz EC"; break;
    case MAT_BSH_DIN: family = "Brettschichtholz DIN"; break;
    case MAT_BAUBUCHE_GL75: family = "Baubuche GL75"; break;
    case MAT_OSB:
        // The OSB grade names already contain the family word, so it is not put in front: grade 1
        // gives "OSB 3".
        snprintf(buffer, sizeof buffer, "%s", gradeName ? gradeName : "OSB");
        return buffer;
    case MAT_GIPSKARTON: family = "Gipskarton "; break;
    case MAT_SPERRHOLZ: family = "Sperrholz "; break;
    case MAT_SPANPLATTE: family = "Spanplatte "; break;
    case MAT_FASERPLATTE: family = "Faserplatte "; break;
    case MAT_FERMACELL: family = "Fermacell "; break;
    case MAT_KERTO_S: family = "Kerto-S "; break;
    case MAT_KERTO_Q: family = "Kerto-Q "; break;
    case MAT_BAUBUCHE_PLATTE: family = "Baubuche "; break;
    case MAT_STEICO_LVL: family = "Steico LVL "; break;
    case MAT_POLLMEIER_LVL_S: family = "Pollm. Fichte LVL S "; break;
    case MAT_STEICO_JOIST: family = "Steico Joist "; break;
    case MAT_STEICO_WALL: family = "Steico Wall "; break;
    case MAT_STEICO_GLVL: family = "Steico GLVL "; break;
    case MAT_STAHLBLECH:
        // Grades 0..3 are the old choice list: S235 (steel index 5) and S355 (steel index 7).
        if (grade < 0)
            gradeName = "";
        else if (grade == 0)
            gradeName = Get_StGuete_Name(5);
        else if (grade <= 3)
            gradeName = Get_StGuete_Name(7);
        else
            gradeName = Get_StGuete_Name(grade);
        snprintf(buffer, sizeof buffer, "Stahlblech %s", gradeName);
        return buffer;
    case MAT_ALUBLECH:
        // The aluminium list runs in table order, so the grade is the table index and needs no
        // translation as for steel.
        snprintf(buffer, sizeof buffer, "Aluminiumblech %s", grade >= 0 ? Get_AlGuete_Name(grade) : "");
        return buffer;
    case MAT_FURNIERSCHICHTHOLZ: return kUndefinedMaterial;
    case MAT_FREI: return "frei ";
    case MAT_OHNE: return "ohne";
    default: return kUndefinedMaterial;
    }

    const size_t n = strlen(family);
    // Solid timber, glulam and GL75 words end without a blank and get one here ("Nadelvollholz"
    // and "C24"); board words bring their own. Without a grade name the board text therefore keeps
    // its trailing blank, as in "Gipskarton ".
    const bool blankInFamily = n > 0 && family[n - 1] == ' ';
    if (gradeName)
        snprintf(buffer, sizeof buffer, blankInFamily ? "%s%s" : "%s %s", family, gradeName);
    else
        snprintf(buffer, sizeof buffer, "%s", family);
    return buffer;
}

const char *materialUserText(int type, int grade, const char *recordName)
{
    static char buffer[256];
    static const char kSuffix[] = " (benutzerdefiniert)";
    // Catalogue materials ignore recordName. Their text lies in the buffer of materialGradeText,
    // so the next call of that function overwrites it.
    if (type != MAT_UNDEFINED && type != MAT_FREI && grade != MAT_UNDEFINED)
        return materialGradeText(type, grade);
    if (!recordName)
        return nullptr;
    // The name is cut where needed so that the suffix always fits into the buffer.
    char name[sizeof buffer - sizeof kSuffix + 1];
    // The suffix has 20 characters, so name holds 256 - 21 + 1 = 236 bytes: 235 characters plus 20
    // plus the terminator fill the buffer exactly.
    snprintf(name, sizeof name, "%s", recordName);
    // Trimming after the cut also removes blanks that the shortening has left at the end.
    Trim_Right_Blanks(name);
    snprintf(buffer, sizeof buffer, "%s%s", name, kSuffix);
    Trim_Right_Blanks(buffer);
    return buffer;
}

// ---- Choice lists ---------------------------------------------------------------------------

PS_LIST_ITEM *materialGradeList(int selector, int *width, int *count, int colour)
{
    const int grey = Nearest_RGB_Color(190, 190, 190);
    ensureMaterialTables();
    // Recolours every list, not just the requested one, so lists returned earlier take on the new
    // colour too.
    for (ChoiceList &list : g_lists)
        for (int i = 0; i < list.count; ++i)
            list.items[i].color = colour;
    // Also clears the grey that selector -5 may have left in the shared family table.
    for (PS_LIST_ITEM &item : materialNameTable)
        item.color = colour;

    // Read on each call, so a change of annex takes effect the next time a list is requested.
    const bool annex = activeEc5Nad != nullptr;
    PS_LIST_ITEM *result = nullptr;
    int w = 0, n = 0;
    auto pick = [&](ListId id, int listWidth) {
        result = g_lists[id].items;
        w = listWidth;
        n = g_lists[id].count;
    };
    switch (selector) {
    case 0: pick(annex ? L_SOFT_EC : L_SOFT_DIN, 7); break;
    case 1: pick(annex ? L_HARD_EC : L_HARD_DIN, 3); break;
    case 2: pick(L_GLULAM_EC, 10); break;
    case 3: pick(L_GLULAM_DIN, 10); break;
    case 4: pick(L_OSB, 6); break;
    case 5: pick(L_GYPSUM, 6); break;
    case 6: pick(L_PLYWOOD, 6); break;
    case 7: pick(L_PARTICLE, 7); break;
    case 8: pick(L_FIBRE, 7); break;
    case 9: pick(L_FERMACELL, 5); break;
    case 10: pick(L_KERTO_S, 7); break;
    case 11: pick(L_KERTO_Q, 7); break;
    case 12: pick(L_STEEL, 9); break;
    case 14:
    case 15: pick(L_NONE, 4); break;
    case 16: pick(L_ALUMINIUM, 15); break;
    case 17: pick(L_BAUBUCHE_GL75, 8); break;
    case 18: pick(L_BAUBUCHE_PLATTE, 11); break;
    case 19: pick(L_STEICO_LVL, 7); break;
    case 20: pick(L_POLLMEIER_S, 7); break;
    case 21: pick(L_POLLMEIER_GLVL, 8); break;
    case -13: pick(L_JOIST, 17); break;
    case -12: pick(L_WALL, 16); break;
    case -11: pick(L_STEICO_GLVL, 7); break;
    // Selectors -1, -3 and -5 are views of the same table: the first four families, or the first
    // nine (types 0..8).
    case -1: result = materialNameTable; w = 14; n = 4; break;
    case -2: result = materialNameTable + 22; w = 2; n = 3; break;
    case -3: result = materialNameTable; w = 14; n = 9; break;
    case -4: pick(L_DIRECTIONS, 14); break;
    case -5:
        // Must come after the colour reset above. The entry is greyed in the shared table and
        // stays so until the next call.
        materialNameTable[MAT_BSH_EC].color = grey;
        result = materialNameTable; w = 14; n = 4;
        break;
    case MAT_UNDEFINED:
        // The result stays null here, yet width and count are set to 4 and 1.
        w = 4; n = 1;
        break;
    default:
        // An unknown selector returns before the outputs are written, so width and count keep the
        // caller's values.
        return nullptr;
    }
    if (width)
        *width = w;
    if (count)
        *count = n;
    return result;
}

MATERIAL_LIST_RECORD *boardFamilyList(int *width, int *count, int colour)
{
    static MATERIAL_LIST_RECORD records[7];
    // The codes are not consecutive: position 6 holds type 21. Take the material from the record's
    // code, not from its position.
    static const int kCodes[7] = {MAT_OSB, MAT_GIPSKARTON, MAT_SPERRHOLZ, MAT_SPANPLATTE,
                                  MAT_FASERPLATTE, MAT_FERMACELL, MAT_POLLMEIER_GLVL};
    ensureMaterialTables();
    for (int i = 0; i < 7; ++i)
        records[i] = {colour, kFamilyNames[kCodes[i]], kCodes[i]};
    if (width)
        *width = 11;
    if (count)
        *count = 7;
    return records;
}

MATERIAL_LIST_RECORD *plateMaterialList(int *width, int *count, int colour)
{
    static MATERIAL_LIST_RECORD records[10];
    // Marks the names that are heap copies from an earlier call. Only those may be freed; a
    // literal used as fallback may not.
    static bool owned[10];
    static const int kCodes[10] = {4, 5, 6, 7, 8, 9, 10, 11, MAT_ALUBLECH, MAT_BAUBUCHE_GL75};
    ensureMaterialTables();
    for (int i = 0; i < 10; ++i) {
        // Names from the previous call become invalid here, so callers must not keep them across
        // calls.
        if (owned[i])
            KVTFree(kSource, __LINE__, "null", const_cast<char *>(records[i].name));
        const char *family = kFamilyNames[kCodes[i]];
        char *copy = KVTStrdup(kSource, __LINE__, "null", family);
        owned[i] = copy != nullptr;
        // If the copy fails, the literal stands in, and the cleared owned flag keeps the next call
        // from freeing it.
        records[i] = {colour, copy ? copy : family, kCodes[i]};
    }
    if (width)
        *width = 11;
    if (count)
        *count = 10;
    return records;
}

// ---- Composite connections ------------------------------------------------------------------

PS_LIST_ITEM *compositeConnectionList(int flags, int colour, int *count, int *codes)
{
    ensureMaterialTables();
    for (PS_LIST_ITEM &item : g_connectionList)
        item.color = colour;

    struct Group { int flag, first, last; };
    // The groups are disjoint and together cover the 20 kinds, so no flag combination can overrun
    // the buffers. The order is that of the list, not of the kinds: flags 0x12 give the kinds 1,
    // 15, 16 at positions 0..2.
    static const Group kGroups[6] = {
        {0x20, 0, 0}, {0x10, 1, 1}, {0x01, 2, 10}, {0x02, 15, 16}, {0x04, 11, 14}, {0x08, 17, 19},
    };
    int n = 0;
    for (const Group &g : kGroups) {
        if (!(flags & g.flag))
            continue;
        for (int kind = g.first; kind <= g.last; ++kind) {
            if (codes)
                codes[n] = kind;
            // Source by kind, target by list position. Positions from the final count on keep text
            // from earlier calls and must not be read.
            snprintf(g_connectionBuffers[n], MATERIAL_TEXT_BUFFER_SIZE, "%s",
                     g_connectionText[kind]);
            ++n;
        }
    }
    if (count)
        *count = n;
    return g_connectionList;
}

int encodeConnectionCode(int listIndex, int a, int b, const int *codes)
{
    // codes is the array filled by compositeConnectionList; listIndex must also lie below the
    // count returned there, which cannot be checked here.
    if (!codes || listIndex < 0 || listIndex >= kConnectionKinds)
        return -1;
    const int kind = codes[listIndex];
    const bool ab = a >= 0 && a <= 2 && b >= 0 && b <= 2;
    switch (kind) {
    case 0: return -2;
    // -1 is the regular code of kind 1 and also the answer for an invalid combination; the kind
    // tells them apart.
    case 1: return -1;
    case 2: return 0;
    case 3: return 1;
    // Nine codes 2..10, with a as the row and b as the column: a = 1, b = 2 gives 2 + 3 + 2 = 7.
    case 4: return ab ? 2 + 3 * a + b : -1;
    case 10:
        if (ab)
            return 16 + 3 * a + b;
        // The second block of kind 10 covers the codes 34..42, with a counted from 1 and b from 3:
        // a = 2, b = 4 gives 34 + 3 + 1 = 38. The ranges of b do not overlap, so b decides the
        // block.
        if (a >= 1 && a <= 3 && b >= 3 && b <= 5)
            return 34 + 3 * (a - 1) + (b - 3);
        return -1;
    default:
        if (kind >= 5 && kind <= 9)
            return kind + 6;
        if (kind >= 11 && kind <= 19)
            return kind + 14;
        return -1;
    }
}

int decodeConnectionCode(int code, int *a, int *b)
{
    // Runs only for kinds with sub-choices; for other codes *a and *b keep the caller's values.
    auto store = [&](int sa, int sb) {
        if (a)
            *a = sa;
        if (b)
            *b = sb;
    };
    if (code >= -2 && code <= 1)
        return code + 2;
    if (code >= 2 && code <= 10) {
        // Inverse of the encoding: code 7 gives 5 / 3 = 1 and 5 % 3 = 2.
        store((code - 2) / 3, (code - 2) % 3);
        return 4;
    }
    if (code >= 11 && code <= 15)
        return code - 6;
    if (code >= 16 && code <= 24) {
        store((code - 16) / 3, (code - 16) % 3);
        return 10;
    }
    if (code >= 25 && code <= 33)
        return code - 14;
    if (code >= 34 && code <= 42) {
        // Adds back the offsets of the second block: code 38 gives 4 / 3 + 1 = 2 and 4 % 3 + 3 =
        // 4.
        store((code - 34) / 3 + 1, (code - 34) % 3 + 3);
        return 10;
    }
    // Kinds are never negative, so -1 is unambiguous here, unlike in encodeConnectionCode.
    return -1;
}
