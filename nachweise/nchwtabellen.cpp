// The check editor's tables of the load structure; see nchwtabellen.h.
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Keeps four fixed-size tables of plain records that refer to each other by pointer, together with
// the label widths and counts derived while they are filled. A build runs through three stages:
// the Init functions allocate, the Add functions append and resolve references to tables filled
// earlier, and Link_Nchw_Tabellen resolves folder parents and set numbers. Actions must therefore
// be added before folders, and folders before load cases. Failed allocations and full tables show
// up only as entries that are not added.
const char SRC[] = "nchwtabellen";
const int TEXT_FONT = 4096;

// One table: its array, count and capacity.
template <typename T> struct Tabelle {
    // The array is never enlarged, because other tables hold pointers to its entries and moving it
    // would break them.
    T *entries = nullptr;
    int count = 0;
    int capacity = 0;

    // If the allocation fails the capacity stays 0, so later appends return null instead of
    // writing.
    void init(int n)
    {
        KVTFree(SRC, __LINE__, "null", entries);
        entries = nullptr;
        count = 0;
        capacity = 0;
        if (n <= 0)
            return;
        entries = static_cast<T *>(KVTCalloc(SRC, __LINE__, "null", n, sizeof(T)));
        if (entries)
            capacity = n;
    }
    // The next free entry, zeroed, or NULL when the table has no room.
    T *append()
    {
        if (!entries || count >= capacity)
            return nullptr;
        // The entry counts from this moment, before the caller has filled it. Callers therefore do
        // the checks that may reject an entry first. The zeroing requires T to be a plain struct.
        T *e = &entries[count++];
        std::memset(static_cast<void *>(e), 0, sizeof(T));
        return e;
    }
    T *at(int i) const { return entries && i >= 0 && i < count ? &entries[i] : nullptr; }
};

Tabelle<NchwEinwirkung> einwirkungen;
Tabelle<NchwLastfallGruppe> gruppen;
Tabelle<NchwLastfall> lastfaelle;
Tabelle<NchwImperfektion> imperfektionen;

int einwBreite = 0;
int gruppeBreite = 0;
// Shared by load cases and imperfections, so it holds the widest label of both.
int lastfallBreite = 0;
int veraenderliche = 0;
int maxSet = 10;

// The name without leading and trailing blanks.
std::string trimmed(const char *name)
{
    // A null name is treated as an empty one. Only spaces are trimmed, not tabs: "  Wind " has its
    // first letter at 2 and its last at 5, which gives a length of 4.
    std::string s = name ? name : "";
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void setLabel(char *label, size_t size, int nummer, const char *name)
{
    // Gives "7: Wind" for number 7. A label that is too long is cut to fit the array, terminator
    // included.
    std::snprintf(label, size, "%d: %s", nummer, trimmed(name).c_str());
}

void widen(int &width, const char *label)
{
    // Callers pass the stored label, so a shortened label is measured as it will appear.
    const int w = Text_Width_Font(label, TEXT_FONT);
    if (w > width)
        width = w;
}

template <typename T> T *findByNumber(const Tabelle<T> &t, int nummer)
{
    // Numbers are not checked for duplicates when added; the entry added first wins.
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].nummer == nummer)
            return &t.entries[i];
    return nullptr;
}

} // namespace

void Init_Nchw_Lastfaelle(int n)
{
    lastfaelle.init(n);
    // This also discards the width of the imperfections, so their table has to be set up after
    // this one.
    lastfallBreite = 0;
}

// Folders and load cases point into the Einwirkung table and load cases into the folder table:
// a rebuilt table empties the tables that point into it, so that no entry is left pointing into
// a freed array (their owner rebuilds them next).
void Init_Nchw_LastfallGruppen(int n)
{
    gruppen.init(n);
    gruppeBreite = 0;
    Init_Nchw_Lastfaelle(0);
}

void Init_Nchw_Einwirkungen(int n)
{
    einwirkungen.init(n);
    einwBreite = 0;
    veraenderliche = 0;
    // Clears the folders and, through them, the load cases. Both need their own Init call with a
    // size afterwards, or every add to them does nothing.
    Init_Nchw_LastfallGruppen(0);
}

void Init_Nchw_Imperfektionen(int n)
{
    imperfektionen.init(n);
    // Raises the shared width without resetting it, since load case labels may already have been
    // measured.
    if (n > 0)
        widen(lastfallBreite, "Imperfektionen");
}

void Add_Nchw_Einwirkung(int nummer, void *node, const char *name, int kind, int kategorie,
                         int schwingung, int kled, int kledAuto)
{
    // Taken before append raises the count, so the first entry gets index 0.
    const int index = einwirkungen.count;
    NchwEinwirkung *e = einwirkungen.append();
    if (!e)
        return;
    e->index = index;
    e->nummer = nummer;
    setLabel(e->label, sizeof e->label, nummer, name);
    e->kind = kind;
    e->kategorie = kategorie;
    e->schwingung = schwingung;
    e->kled = kled;
    e->kledAuto = kledAuto;
    e->node = node;
    // Counts the special codes 99 and 100 as well, not only kinds 2 to 5.
    if (kind > 1)
        ++veraenderliche;
    widen(einwBreite, e->label);
}

void Add_Nchw_LastfallGruppe(void *node, const char *name, int einwIndex, int parentIndex,
                             int typ, int ownIndex)
{
    NchwEinwirkung *einw = einwirkungen.at(einwIndex);
    if (!einw)
        return;
    NchwLastfallGruppe *g = gruppen.append();
    if (!g)
        return;
    g->typ = typ;
    g->ownIndex = ownIndex;
    // Stored as a bare number for now, because the parent folder may be added later;
    // Link_Nchw_Tabellen turns it into a pointer.
    g->parentIndex = parentIndex;
    std::snprintf(g->label, sizeof g->label, "%s", trimmed(name).c_str());
    g->einwirkung = einw;
    g->node = node;
    widen(gruppeBreite, g->label);
}

void Add_Nchw_Lastfall(int nummer, void *node, const char *name, int einwIndex, int set)
{
    NchwEinwirkung *einw = einwirkungen.at(einwIndex);
    if (!einw)
        return;
    NchwLastfall *lf = lastfaelle.append();
    if (!lf)
        return;
    lf->nummer = nummer;
    lf->unguenstig = 1;
    setLabel(lf->label, sizeof lf->label, nummer, name);
    lf->einwirkung = einw;
    lf->node = node;
    if (set >= 0) {
        lf->altSet = set;
    } else {
        // A negative set names a folder row counted from 1: -3 looks for ownIndex 2. The folder
        // must already be in its table; without a match gruppe stays null and altSet 0.
        for (int i = 0; i < gruppen.count; ++i)
            if (gruppen.entries[i].ownIndex == -set - 1) {
                lf->gruppe = &gruppen.entries[i];
                break;
            }
    }
    widen(lastfallBreite, lf->label);
}

void Add_Nchw_Imperfektion(int nummer, void *node, const char *name)
{
    NchwImperfektion *imp = imperfektionen.append();
    if (!imp)
        return;
    imp->nummer = nummer;
    // The number is negated for the label only, so imperfection 3 reads "-3: ..." while searches
    // still use 3.
    setLabel(imp->label, sizeof imp->label, -nummer, name);
    imp->node = node;
    widen(lastfallBreite, imp->label);
}

NchwEinwirkung *Find_Nchw_Einwirkung(int nummer)
{
    return findByNumber(einwirkungen, nummer);
}

NchwLastfall *Find_Nchw_Lastfall(int nummer)
{
    return findByNumber(lastfaelle, nummer);
}

NchwImperfektion *Find_Nchw_Imperfektion(int nummer)
{
    return findByNumber(imperfektionen, nummer);
}

// Suits one run per build: the last step replaces parentIndex with a set number, which a second
// run would take for a folder row. Example: folder A of type 1 gets set 11, folder B of type 110
// inside it gets 12. A load case in B takes 12; then B itself ends with 11, the set it competes in
// within A, and A with 0.
void Link_Nchw_Tabellen(void)
{
    // 1. Parents.
    for (int i = 0; i < gruppen.count; ++i) {
        NchwLastfallGruppe &g = gruppen.entries[i];
        g.parent = nullptr;
        if (g.parentIndex < 0)
            continue;
        // A folder is never taken as its own parent, and an index that matches no folder leaves
        // the parent null.
        for (int k = 0; k < gruppen.count; ++k)
            if (k != i && gruppen.entries[k].ownIndex == g.parentIndex) {
                g.parent = &gruppen.entries[k];
                break;
            }
    }
    // 2. Own alternative sets of the folders, from 11 upwards.
    int set = 10;
    for (int i = 0; i < gruppen.count; ++i) {
        NchwLastfallGruppe &g = gruppen.entries[i];
        // The plain type 1 is tested separately because Is_Alternative_Folder_Type knows only the
        // bridge codes. Types 1, 0 and 110 in this order give 11, 0 and 12.
        g.altSet = (g.typ == 1 || Is_Alternative_Folder_Type(g.typ)) ? ++set : 0;
    }
    maxSet = set;
    // 3. Lastfälle in a folder take the folder's own set.
    for (int i = 0; i < lastfaelle.count; ++i)
        if (lastfaelle.entries[i].gruppe)
            lastfaelle.entries[i].altSet = lastfaelle.entries[i].gruppe->altSet;
    // 4. A folder carries the set in which it competes inside its parent. The parent's own set
    // is read before any folder is overwritten.
    for (int i = 0; i < gruppen.count; ++i) {
        NchwLastfallGruppe &g = gruppen.entries[i];
        // parentIndex serves as a buffer here. Writing altSet directly would let a child that
        // comes after its parent read the parent's already replaced set.
        g.parentIndex = g.parent ? g.parent->altSet : 0;
    }
    for (int i = 0; i < gruppen.count; ++i)
        gruppen.entries[i].altSet = gruppen.entries[i].parentIndex;
}

int Count_Nchw_Einwirkungen(void) { return einwirkungen.count; }
int Count_Nchw_LastfallGruppen(void) { return gruppen.count; }
int Count_Nchw_Lastfaelle(void) { return lastfaelle.count; }
int Count_Nchw_Imperfektionen(void) { return imperfektionen.count; }
// This pointer and those of the next three getters stay usable until the table is initialised
// again, which for folders and load cases also happens through the tables they refer to.
NchwEinwirkung *Get_Nchw_Einwirkung(int i) { return einwirkungen.at(i); }
NchwLastfallGruppe *Get_Nchw_LastfallGruppe(int i) { return gruppen.at(i); }
NchwLastfall *Get_Nchw_Lastfall(int i) { return lastfaelle.at(i); }
NchwImperfektion *Get_Nchw_Imperfektion(int i) { return imperfektionen.at(i); }
int Nchw_Einwirkung_Label_Width(void) { return einwBreite; }
int Nchw_LastfallGruppe_Label_Width(void) { return gruppeBreite; }
int Nchw_Lastfall_Label_Width(void) { return lastfallBreite; }
int Count_Nchw_Veraenderliche(void) { return veraenderliche; }
// Set only by Link_Nchw_Tabellen, so it describes the current tables only after linking; with no
// alternative folder it is 10.
int Nchw_Max_Alternativ_Set(void) { return maxSet; }

int Get_Bemessungssituation_Of_Typ(int typ)
{
    if (typ == 119)
        return 2;
    return typ == 120 ? 1 : 0;
}

int Is_Alternative_Folder_Type(int typ)
{
    switch (typ) {
    case 110: case 111: case 115: case 118: case 119: case 120: case 121:
        return 1;
    default:
        return 0;
    }
}
