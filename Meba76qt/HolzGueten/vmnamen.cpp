// Fastener names, screw vocabulary and sketches.
#include "Meba76qt/HolzGueten/vmnamen.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>

namespace {

const char kUndefined[] = "nicht definiert";

// Individual names of the codes -2..60 in code page 850.
const char *const kNames[63] = {
    "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer",
    "Schraube 1A", "Schraube 1B", "Schraube 1C", "Schraube 2A", "Schraube 2B", "Schraube 2C",
    "Schraube 3A", "Schraube 3B", "Schraube 3C",
    "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
    "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfr\x84st.kopf",
    "Sondernagel 1A", "Sondernagel 1B", "Sondernagel 1C", "Sondernagel 2A", "Sondernagel 2B",
    "Sondernagel 2C", "Sondernagel 3A", "Sondernagel 3B", "Sondernagel 3C",
    "Ringd\x81" "bel A1", "Scheibend\x81" "bel C1", "Scheibend\x81" "bel C5",
    "Scheibend\x81" "bel C10", "Stabd\x81" "bel", "Bolzen", "Scheibend\x81" "bel B1",
    "Scheibend\x81" "bel C2", "Scheibend\x81" "bel C11",
    "Sondernagel 1D", "Sondernagel 1E", "Sondernagel 1F", "Sondernagel 2D", "Sondernagel 2E",
    "Sondernagel 2F", "Sondernagel 3D", "Sondernagel 3E", "Sondernagel 3F",
    "ASSY benutzerdefiniert", "SPAX benutzerdefiniert", "Simpson CNA", "Simpson CSA",
    "Kombisechskantkopf Vollgewinde", "Kombisechskantkopf Teilgewinde",
    "Rundkopf Var. Vollgewinde", "Senkkopf Vollgewinde", "TCS Senkkopf Var. Vollgewinde",
    "TCS Senkkopf Teilgewinde", "Senkkopf Fr\x84st. Var. Vollgew.", "Senkkopf Fr\x84st. Vollgewinde",
    "Senkkopf Fr\x84st. Teilgewinde", "Tellerkopf Var. Vollgewinde", "Tellerkopf Teilgewinde",
    "Tellerkopf Vollgewinde", "Zylinderkopf Vollgewinde", "Zylindersenkkopf Vollgewinde",
};

// Partner type appended to the family name of a connector, or null.
const char *connectorPartner(int type)
{
    switch (type) {
    case VM_RINGDUEBEL_A1: return "/B1";
    case VM_SCHEIBENDUEBEL_C1: return "/C2";
    case VM_SCHEIBENDUEBEL_C10: return "/C11";
    case VM_SCHEIBENDUEBEL_B1: return "/A1";
    case VM_SCHEIBENDUEBEL_C2: return "/C1";
    case VM_SCHEIBENDUEBEL_C11: return "/C10";
    default: return nullptr;
    }
}

// Buffer slot of a code: one per code, except the groups that share one.
int bufferSlot(int type)
{
    switch (type) {
    case VM_ASSY_USER:
    case VM_SPAX_USER:
        return VM_ASSY_VG_ZYL + 2;
    case VM_SONDERNAGEL_1D: case VM_SONDERNAGEL_2D: case VM_SONDERNAGEL_3D:
        return VM_SONDERNAGEL_2A + 2;
    case VM_SONDERNAGEL_1E: case VM_SONDERNAGEL_2E: case VM_SONDERNAGEL_3E:
        return VM_SONDERNAGEL_2B + 2;
    case VM_SONDERNAGEL_1F: case VM_SONDERNAGEL_2F: case VM_SONDERNAGEL_3F:
        return VM_SONDERNAGEL_2C + 2;
    default:
        return type + 2;
    }
}

enum { kNameSize = 64 };

// Writes the name of a code (0 < type + 2 < 63 checked by the caller) into buffer.
void formatName(char *buffer, int type, int familyFlag)
{
    const char *name = kNames[type + 2];
    if (familyFlag != 0) {
        if (isWoodScrew(type)) {
            name = "Holzschraube";
        } else if ((type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) ||
                   (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F)) {
            name = "Sondernagel";
        } else if (const char *partner = connectorPartner(type)) {
            snprintf(buffer, kNameSize, "%s%s", name, partner);
            return;
        }
    }
    snprintf(buffer, kNameSize, "%s", name);
}

// Code page 850 letters of the names as Latin-1.
void toLatin1(char *text)
{
    for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p) {
        if (*p == 0x84)
            *p = 0xE4;  // ä
        else if (*p == 0x81)
            *p = 0xFC;  // ü
    }
}

}  // namespace

const char *fastenerTypeName(int type, int familyFlag)
{
    static char buffers[63][kNameSize];
    if (type < VM_OHNE_VERBUND || type > VM_TOPIX_ZYLSENK_VG)
        return kUndefined;
    char *buffer = buffers[bufferSlot(type)];
    formatName(buffer, type, familyFlag);
    return buffer;
}

const char *fastenerTypeNameBase(int type, int familyFlag)
{
    static char buffers[63][kNameSize];
    if (type < VM_OHNE_VERBUND || type > VM_SIMPSON_CSA)
        return kUndefined;
    char *buffer = buffers[bufferSlot(type)];
    formatName(buffer, type, familyFlag);
    toLatin1(buffer);
    return buffer;
}

// ---- Vocabulary of the user-defined screws --------------------------------------------------

namespace {

const char *const kAssyHeads[11] = {
    "Senkkopf", "Senkfr\x84staschenkopf", "Senkfr\x84srippenkopf", "Linsenkopf", "Scheibenkopf",
    "Scheibenkopf II", "Zylinderkopf", "Panhead Kopf", "Kombi-/Sechskantkopf",
    "Balkenschuhschraubenkopf", "Top Head Kopf",
};
const char *const kAssyThreads[4] = {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde",
                                     "Doppelgewinde"};
const char *const kAssyTips[4] = {"Spitzengewinde", "Ring- / Gegengewinde",
                                  "Plus Bohrspitze Pyramidenform", "Plus Bohrspitze Spitzenform"};
const char *const kAssyDiameters[10] = {"3.0", "3.5", "4.0", "4.5", "5.0",
                                        "6.0", "7.0", "8.0", "10.0", "12.0"};
const char *const kSpaxHeads[7] = {"Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf",
                                   "Linsenkopf", "R\x81" "ckwandkopf", "Zierkopf"};
const char *const kSpaxThreads[3] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
const char *const kSpaxTips[3] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};
const char *const kSpaxDiameters[12] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                        "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

template <int N>
const char *pick(const char *const (&table)[N], int kind)
{
    return (kind >= 0 && kind < N) ? table[kind] : nullptr;
}

template <int N>
void fillList(PS_LIST_ITEM (&list)[N], const char *const (&texts)[N], int color)
{
    for (int i = 0; i < N; ++i)
        list[i] = {color, texts[i]};
}

struct AssyLists {
    bool built = false;
    PS_LIST_ITEM heads[11], threads[4], tips[4], diameters[10];
} g_assy;

struct SpaxLists {
    bool built = false;
    PS_LIST_ITEM heads[7], threads[3], tips[3], diameters[12];
} g_spax;

template <int N>
PS_LIST_ITEM *hand(PS_LIST_ITEM (&list)[N], int *count)
{
    if (count)
        *count = N;
    return list;
}

}  // namespace

const char *assyHeadName(int kind) { return pick(kAssyHeads, kind); }
const char *assyThreadName(int kind) { return pick(kAssyThreads, kind); }
const char *assyTipName(int kind) { return pick(kAssyTips, kind); }
const char *spaxHeadName(int kind) { return pick(kSpaxHeads, kind); }
const char *spaxThreadName(int kind) { return pick(kSpaxThreads, kind); }
const char *spaxTipName(int kind) { return pick(kSpaxTips, kind); }

void buildAssyChoiceLists(void)
{
    fillList(g_assy.heads, kAssyHeads, 0);
    fillList(g_assy.threads, kAssyThreads, 0);
    fillList(g_assy.tips, kAssyTips, 0);
    fillList(g_assy.diameters, kAssyDiameters, BLACK_CI);
    g_assy.built = true;
}

void buildSpaxChoiceLists(void)
{
    fillList(g_spax.heads, kSpaxHeads, 0);
    fillList(g_spax.threads, kSpaxThreads, 0);
    fillList(g_spax.tips, kSpaxTips, 0);
    fillList(g_spax.diameters, kSpaxDiameters, BLACK_CI);
    g_spax.built = true;
}

int assyChoiceListsBuilt(void) { return g_assy.built ? 1 : 0; }
int spaxChoiceListsBuilt(void) { return g_spax.built ? 1 : 0; }

static void ensureAssy()
{
    if (!g_assy.built)
        buildAssyChoiceLists();
}

static void ensureSpax()
{
    if (!g_spax.built)
        buildSpaxChoiceLists();
}

PS_LIST_ITEM *assyHeadList(int *count) { ensureAssy(); return hand(g_assy.heads, count); }
PS_LIST_ITEM *assyThreadList(int *count) { ensureAssy(); return hand(g_assy.threads, count); }
PS_LIST_ITEM *assyTipList(int *count) { ensureAssy(); return hand(g_assy.tips, count); }
PS_LIST_ITEM *assyDiameterList(int *count) { ensureAssy(); return hand(g_assy.diameters, count); }
PS_LIST_ITEM *spaxHeadList(int *count) { ensureSpax(); return hand(g_spax.heads, count); }
PS_LIST_ITEM *spaxThreadList(int *count) { ensureSpax(); return hand(g_spax.threads, count); }
PS_LIST_ITEM *spaxTipList(int *count) { ensureSpax(); return hand(g_spax.tips, count); }
PS_LIST_ITEM *spaxDiameterList(int *count) { ensureSpax(); return hand(g_spax.diameters, count); }

double assySmallHeadDiameter(int headKind, double d)
{
    static const double kHead[11] = {5.9, 5.9, 5.9, 4.9, 7.8, -1.0, -1.0, 5.8, -1.0, -1.0, 5.25};
    // Within 0.1 of 3.0 or 3.5, the bounds taken as written (2.9 counts).
    if (!((d >= 2.9 && d <= 3.1) || (d >= 3.4 && d <= 3.6)))
        return -20.0;
    if (static_cast<unsigned>(headKind) > 10u)
        return -10.0;
    return kHead[headKind];
}

// ---- Sketches and value lists ---------------------------------------------------------------

const char *fastenerBitmapFile(int type)
{
    if (type == VM_NAGEL)
        return "Nagel.bmp";
    if (isWoodScrew(type))
        return "Schraube.bmp";
    if (isSpecialNail(type))
        return "SonderNagel.bmp";
    switch (type) {
    case VM_SPAX_SENK_TG: return "SPAX_Teil_Senk.bmp";
    case VM_SPAX_TELLER_TG: return "SPAX_Teil_Teller.bmp";
    case VM_SPAX_SENK_VG:
    case VM_ASSY_VG_ZYL:
    case VM_ASSY_VG_SENKFR: return "SPAX_Voll.bmp";
    case VM_RINGDUEBEL_A1: return "Ringduebel_A1.bmp";
    case VM_SCHEIBENDUEBEL_C1: return "Scheibenduebel_C1.bmp";
    case VM_SCHEIBENDUEBEL_C5: return "Scheibenduebel_C5.bmp";
    case VM_SCHEIBENDUEBEL_C10: return "Scheibenduebel_C10.bmp";
    case VM_STABDUEBEL: return "Stabduebel_G10.bmp";
    case VM_BOLZEN: return "Bolzen.bmp";
    case VM_SCHEIBENDUEBEL_B1: return "Scheibenduebel_B1.bmp";
    case VM_SCHEIBENDUEBEL_C2: return "Scheibenduebel_C2.bmp";
    case VM_SCHEIBENDUEBEL_C11: return "Scheibenduebel_C11.bmp";
    default: return nullptr;
    }
}

void fastenerBitmap(int type, int area, int x, int y, int flags)
{
    if (const char *file = fastenerBitmapFile(type))
        Add_Picture_to_View_Area(area, file, x, y, x + 153, y + 100, flags);
}

int addValueListField(int area, int x, int y, const VALUE_LIST_RECORD *records,
                      PS_LIST_ITEM *listBuffer, int flags, int width, int count, int *selected,
                      VIEW_AREA_LIST_CALLBACK changed)
{
    if (count > 99 || count < 1 || !records || !listBuffer || !selected || *selected < 0 ||
        *selected >= count)
        return -1;
    for (int i = 0; i < count; ++i)
        listBuffer[i].text = records[i].text;
    static int alwaysActive = 1;
    const Scrollable_View_Area *slot = View_Area_Slot(area);
    const View_Area_Item *before = slot ? slot->last : nullptr;
    Add_Stringlist_to_View_Area(area, x, y, listBuffer, flags, width, count, selected,
                                &alwaysActive);
    if (changed && slot && slot->last != before)  // only on the list just added
        Set_View_Area_Item_Callback(area, changed);
    return records[*selected].value;
}
