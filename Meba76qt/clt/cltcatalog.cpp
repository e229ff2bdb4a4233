// The CLT product catalogue: the one-time fill, the name lists, the lookups with their
// fallbacks, the layup texts and the choice lists.
#include "Meba76qt/clt/cltcatalog.h"

#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/clt/cltderive.h"
#include "Meba76qt/clt/cltformat.h"
#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int32_t cltCatalogueFilled = 0;
int32_t cltNameListsBuilt = 0;
PS_LIST_ITEM cltLineNameList[KOLP_HERSTELLER_ANZAHL];
PS_LIST_ITEM cltTypeNameLists[KOLP_HERSTELLER_ANZAHL][KOLP_MAX_TYPEN];

namespace {

const char kUnknownLine[] = "nicht definierter Hersteller";
const char kUnknownType[] = "nicht definierter Typ";

enum { LINE_LIST_WIDTH = 18, TYPE_LIST_WIDTH = 13 };

// Display names of the product lines in the choice lists (code page 850).
const char *const kDisplayNames[KOLP_HERSTELLER_ANZAHL] = {
    "Leno",
    "Derix X-LAM",
    "Merkle X-LAM",
    "Decker BSP",
    "Binderholz BBS 125",
    "Binderholz BBS XL",
    "KLH DL",
    "KLH DQ",
    "Schneider best wood",
    "Leno 2",
    "Stora Enso TYP C",
    "Stora Enso TYP L",
    "Mayr",
    "Hasslacher CL26 Gro\xe1" "f.",
    "Hasslacher CL26 Standardf.",
    "Hasslacher CL36 Gro\xe1" "f.",
    "Hasslacher CL36 Standardf.",
    "Pfeifer CLT",
    "Ziegler CLT",
    "Theurl CLTPlus Wand",
    "Theurl CLTPlus Decke",
    "Derix L-LAM",
    "Binderholz BBS 2 125",
    "Binderholz BBS 2 XL",
};

// A layup text: 20 thickness fields with markup and 20 material texts fit many times over.
char gLayupText[8192];
char gLayerText[1024];
char gProductName[KOLP_NAME_LEN];
char gTypeName[KOLP_NAME_LEN];
CLT_LINE_CHOICE gLineChoices[KOLP_HERSTELLER_ANZAHL];

// Indices count as unsigned: a negative one is out of range.
bool lineInRange(int line)
{
    return static_cast<unsigned>(line) < KOLP_HERSTELLER_ANZAHL;
}

const KOLP_HERSTELLER *line(int index)
{
    ensureCltProductCatalogue();
    return lineInRange(index) ? cltProductTable[index] : nullptr;
}

const char *copyText(char *buffer, size_t size, const char *text)
{
    std::snprintf(buffer, size, "%s", text);
    return buffer;
}

// Appends text to the layup text, cut at the buffer's end.
void append(const char *text)
{
    const size_t used = std::strlen(gLayupText);
    std::snprintf(gLayupText + used, sizeof gLayupText - used, "%s", text);
}

int layerCount(const KOLP_AUFBAU *a)
{
    if (a->anz_schichten < 0)
        return 0;
    return a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
}

const char *layupText(const KOLP_AUFBAU *a, int key, int materialFlag, bool markup)
{
    if (!a)
        return copyText(gLayupText, sizeof gLayupText, kUnknownType);
    gLayupText[0] = '\0';
    const int n = layerCount(a);
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const bool bold = markup && s.richtung == key;
        append(formatToTextBufferA(gLayupText, "%s%s%.1lf%s", i > 0 ? "-" : "",
                                   bold ? CLT_BOLD_ON : "", s.d, bold ? CLT_BOLD_OFF : ""));
    }
    if (materialFlag != 1 || n == 0)
        return gLayupText;
    const KOLP_SCHICHT &first = a->schicht[0];
    if (n < 2 || cltLayersUniformGrade(a)) {
        append(formatToTextBufferB(gLayupText, " %s",
                                   materialGradeText(first.material, first.guete)));
        return gLayupText;
    }
    append(formatToTextBufferB(gLayupText, "\n%s", materialGradeText(first.material, first.guete)));
    const bool oneMaterial = cltLayersUniformMaterial(a) != 0;
    for (int i = 1; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        append(formatToTextBufferB(gLayupText, "-%s",
                                   oneMaterial ? materialGradeName(s.material, s.guete)
                                               : materialGradeText(s.material, s.guete)));
    }
    return gLayupText;
}

}  // namespace

// ---- Fill ------------------------------------------------------------------------------------

void fillCltProductCatalogue(void)
{
    cltFillLineLeno();
    fillCltLineDerixXLam();
    fillCltLineMerkleXLam();
    fillCltLineDeckerBsp();
    fillCltLineBinderholzBbs125();
    fillCltLineBinderholzBbsXl();
    fillCltLineKlhDl();
    fillCltLineKlhDq();
    fillCltLineBestWood();
    fillCltLineLeno2();
    fillCltLineStoraEnsoTypC();
    fillCltLineStoraEnsoTypL();
    fillCltLineMmCrosslam();
    fillCltLineHasslacherCl26Gross();
    fillCltLineHasslacherCl26Std();
    fillCltLineHasslacherCl36Gross();
    fillCltLineHasslacherCl36Std();
    fillCltLinePfeifer();
    fillCltLineZiegler();
    fillCltLineTheurlWand();
    fillCltLineTheurlDecke();
    fillCltLineDerixXLamL();
    fillCltLineBinderholzBbs2_125();
    fillCltLineBinderholzBbs2Xl();
    cltCatalogueFilled = 1;
}

void ensureCltProductCatalogue(void)
{
    if (!cltCatalogueFilled)
        fillCltProductCatalogue();
}

void cltProductLineNames(void)
{
    ensureCltProductCatalogue();
    for (int i = 0; i < KOLP_HERSTELLER_ANZAHL; ++i) {
        // Built once per process; a second build replaces the copies instead of leaking them.
        KVTFree(__FILE__, __LINE__, "null", const_cast<char *>(cltLineNameList[i].text));
        cltLineNameList[i].text = KVTStrdup(__FILE__, __LINE__, "null", kDisplayNames[i]);
        const KOLP_HERSTELLER *h = cltProductTable[i];
        for (int j = 0; j < h->anz_typen; ++j) {
            PS_LIST_ITEM &item = cltTypeNameLists[i][j];
            KVTFree(__FILE__, __LINE__, "null", const_cast<char *>(item.text));
            item.text = KVTStrdup(__FILE__, __LINE__, "null", h->typen[j].name);
        }
    }
    cltNameListsBuilt = 1;
}

// ---- Lookups ---------------------------------------------------------------------------------

const char *cltProductName(int index)
{
    const KOLP_HERSTELLER *h = line(index);
    return copyText(gProductName, sizeof gProductName, h ? h->name : kUnknownLine);
}

const char *cltTypeName(int index, int type)
{
    const KOLP_AUFBAU *a = cltTypeRecord(index, type);
    return copyText(gTypeName, sizeof gTypeName, a ? a->name : kUnknownType);
}

const KOLP_AUFBAU *cltTypeRecord(int index, int type)
{
    const KOLP_HERSTELLER *h = line(index);
    if (!h || type < 0 || type >= h->anz_typen)
        return nullptr;
    return &h->typen[type];
}

const KOLP_HERSTELLER *cltProductLineRecord(int index)
{
    return line(index);
}

int cltProductLineTypeCount(int index)
{
    const KOLP_HERSTELLER *h = line(index);
    return h ? h->anz_typen : 0;
}

double cltProductLineRangeLower(int index)
{
    const KOLP_HERSTELLER *h = line(index);
    return h ? h->dicke_min : -1.0;
}

double cltProductLineRangeUpper(int index)
{
    const KOLP_HERSTELLER *h = line(index);
    return h ? h->dicke_max : -1.0;
}

int cltLongestProductNameLength(void)
{
    ensureCltProductCatalogue();
    size_t longest = 0;
    for (const KOLP_HERSTELLER *h : cltProductTable)
        longest = std::max(longest, std::strlen(h->name));
    return static_cast<int>(longest);
}

int cltLayersUniformGrade(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0;
    for (int i = 1; i < layerCount(a); ++i)
        if (a->schicht[i].material != a->schicht[0].material ||
            a->schicht[i].guete != a->schicht[0].guete)
            return 0;
    return 1;
}

int cltLayersUniformMaterial(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0;
    for (int i = 1; i < layerCount(a); ++i)
        if (a->schicht[i].material != a->schicht[0].material)
            return 0;
    return 1;
}

// ---- Layup texts -----------------------------------------------------------------------------

const char *cltLayupText(const KOLP_AUFBAU *a, int key, int materialFlag)
{
    return layupText(a, key, materialFlag, true);
}

const char *cltLayupTextPlain(const KOLP_AUFBAU *a, int ignored, int materialFlag)
{
    return layupText(a, ignored, materialFlag, false);
}

const char *cltLayerText(const KOLP_AUFBAU *a, int key, int layer)
{
    if (!a || layer < 0 || layer >= layerCount(a))
        return copyText(gLayerText, sizeof gLayerText, kUnknownType);
    const KOLP_SCHICHT &s = a->schicht[layer];
    const char *material = materialGradeText(s.material, s.guete);
    if (s.richtung == key)
        return formatText(gLayerText, sizeof gLayerText,
                          CLT_BOLD_ON "%s, %.1lf mm, x-Richtung" CLT_BOLD_OFF, material, s.d);
    return formatText(gLayerText, sizeof gLayerText, "%s, %.1lf mm, y-Richtung", material, s.d);
}

// ---- Choice lists ----------------------------------------------------------------------------

CLT_LINE_CHOICE *cltProductLineChoiceList(int *width, int *count, int state)
{
    if (!cltNameListsBuilt)
        cltProductLineNames();
    for (int i = 0; i < KOLP_HERSTELLER_ANZAHL; ++i)
        gLineChoices[i] = {state, cltLineNameList[i].text, i};
    if (width)
        *width = LINE_LIST_WIDTH;
    if (count)
        *count = KOLP_HERSTELLER_ANZAHL;
    return gLineChoices;
}

PS_LIST_ITEM *cltProductLineNameList(int *width, int *count, int state)
{
    if (!cltNameListsBuilt)
        cltProductLineNames();
    for (PS_LIST_ITEM &item : cltLineNameList)
        item.color = state;
    if (width)
        *width = LINE_LIST_WIDTH;
    if (count)
        *count = KOLP_HERSTELLER_ANZAHL;
    return cltLineNameList;
}

PS_LIST_ITEM *cltTypeChoiceList(int index, int *width, int *count, int state)
{
    if (!cltNameListsBuilt)
        cltProductLineNames();
    if (width)
        *width = TYPE_LIST_WIDTH;
    if (!lineInRange(index)) {
        if (count)
            *count = 0;
        return nullptr;
    }
    const int n = cltProductTable[index]->anz_typen;
    for (int j = 0; j < n; ++j)
        cltTypeNameLists[index][j].color = state;
    if (count)
        *count = n;
    return cltTypeNameLists[index];
}
