// Line-section method: a thin-walled section made of lines is analysed by the section library's
// line-section analysis (partial internal forces per line, the section's plastic load factor);
// this module prepares the inputs, owns the line list it hands back and prints the results.
#include "orvoextr/stab/stmember.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <cstring>

namespace {

// Tag passed with the line number and type name to every KVT memory call of this module.
const char TAG[] = "orvoextr/tsv_ex";

// Geometry from the section values of the section built last.
LINE_SECTION_GEOMETRY geometryOfSection(uint32_t options)
{
    // Zeroed first, so without a built section alpha and the coordinates are 0 and only the
    // options and the default length of 100 are set.
    LINE_SECTION_GEOMETRY g = {};
    g.options = options;
    g.L = 100.0;
    if (const double *v = Member_Section_Values()) {
        g.alpha = v[SV_ALPHA];
        g.ys = v[SV_YS];
        g.zs = v[SV_ZS];
        g.yM = v[SV_YM];
        g.zM = v[SV_ZM];
    }
    return g;
}

void clearResult(LINE_SECTION_RESULT *r)
{
    // The U_pl of -1 marks a result that was never computed, which a plain 0 could not be told
    // from an unused section.
    std::memset(r, 0, sizeof *r);
    r->U_pl = -1.0;
}

// " %s%3d%c:  " with the letter of the sub-index, or " %s%3d:   ".
void printLabel(FILE *fp, const char *lead, const char *prefix, const TSV_LINE &l)
{
    if (l.sub >= 0)
        std::fprintf(fp, "%s%s%3d%c:  ", lead, prefix, l.nummer, 'a' + l.sub);
    else
        std::fprintf(fp, "%s%s%3d:   ", lead, prefix, l.nummer);
}

}  // namespace

// Lowest entry to the analysis. It neither clears the result nor tests forces, so callers go
// through Calc_Line_Section_Utilisation or clear the result themselves, as Print_Section_Lines
// does. A return of 0 covers a missing service function, missing fy or result, and a handle that
// could not be made.
int Calc_Line_Section(const double *forces, const double *fy, const LINE_SECTION_GEOMETRY *geometry,
                      LINE_SECTION_RESULT *result, void *extra)
{
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    if (!svc || !svc->lineHandle || !svc->lineUtilisation || !fy || !result)
        return 0;
    // The handle is made from the second value of fy while the analysis gets the whole array, so
    // fy must hold at least two values.
    void *handle = svc->lineHandle(fy + 1);
    if (!handle)
        return 0;
    // Set before the analysis runs, so it says only that the analysis was reached.
    // LINE_RESULT_VALID is what the printing code tests for a usable load factor.
    result->flags |= LINE_RESULT_CALLED;
    // Works on a copy, because the options may be changed below and the caller's geometry is
    // const.
    LINE_SECTION_GEOMETRY g = geometry ? *geometry : geometryOfSection(0);
    // Option bit 1 is derived only when the caller set neither bit 1 nor bit 4. With L = 100 the
    // factor is 10000/2400000 = 1/240, so an IT of 24 sets the bit for an Iomega of up to 0.1.
    if ((g.options & 5) == 0) {
        const double *v = Member_Section_Values();
        if (v && v[SV_IT] * g.L * g.L / 2400000.0 >= v[SV_IOMEGA])
            g.options |= 1;
    }
    return svc->lineUtilisation(handle, &g, forces, fy, result, extra);
}

int Calc_Line_Section_Utilisation(const double *forces, const double *fy,
                                  const LINE_SECTION_GEOMETRY *geometry, LINE_SECTION_RESULT *result,
                                  void *extra)
{
    if (!result)
        return 0;
    // Cleared before the inputs are tested, so a caller passing null forces or fy still gets U_pl
    // = -1 and no flags from an earlier run.
    clearResult(result);
    if (!forces || !fy)
        return 0;
    return Calc_Line_Section(forces, fy, geometry, result, extra);
}

int Calc_Line_Section_Utilisation_Ex(const double *forces, const double *fy,
                                     const SectionDescription *head, const MEMBER_SECTION_DATA *data,
                                     LINE_SECTION_RESULT *result, void *extra)
{
    // head and data supply only the options. Coordinates and alpha come from the section built
    // last, so the section in question must have been built before this call.
    LINE_SECTION_GEOMETRY g = geometryOfSection(Get_Section_Method(head, data));
    return Calc_Line_Section_Utilisation(forces, fy, &g, result, extra);
}

int Is_Line_Section_Applicable(const SectionDescription *head, int, const char *name)
{
    // Without an external section the method is refused for all kinds, imported ones included.
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    if (!head || !svc || !svc->externalSection || !svc->externalSection())
        return 0;
    if (head->kind == MEMBER_SECTION_IMPORTED)
        return 1;
    if (head->profileNumber > 0) {
        // The family is read from the text after the first four characters of the name; a null or
        // shorter name is looked up as an empty string. Families 11 and 12 are refused.
        int family = Member_Profile_Family(name && std::strlen(name) >= 4 ? name + 4 : "");
        return family != 11 && family != 12 ? 1 : 0;
    }
    return head->kind != MEMBER_SECTION_FLAT_BAR && head->kind != MEMBER_SECTION_ROUND_BAR ? 1 : 0;
}

// Returns 5 when the method was stored and 2 when not. The family rule follows
// Is_Line_Section_Applicable: a numbered profile is judged by its name, an imported section by its
// kind.
int Set_Line_Section_Method(const int *index, SectionDescription *head, MEMBER_SECTION_DATA *data,
                            const char *name)
{
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    if (!head || !data || !svc || !svc->externalSection || !svc->externalSection())
        return 2;
    float *params = Get_Section_Method_Params(head, data);
    // Reset before the bar test, so a flat or round bar ends with both parameters 0 while its
    // stored method stays as it was.
    params[0] = params[1] = 0.0f;
    int type = head->kind;
    if (head->kind != MEMBER_SECTION_IMPORTED && head->profileNumber > 0)
        type = Member_Profile_Family(name && std::strlen(name) >= 4 ? name + 4 : "");
    if (type == MEMBER_SECTION_FLAT_BAR || type == MEMBER_SECTION_ROUND_BAR)
        return 2;
    params[0] = params[1] = 1.0f;
    // Only the low 20 bits of the index are kept, so an index of 0x100003 is stored as 3, and a
    // null index as 0, each joined with the prepared bit.
    Set_Section_Method(head, data, ((index ? *index : 0) & 0xfffff) | MEMBER_METHOD_PREPARED);
    return 5;
}

// Creates a list when given none and otherwise grows the given one; it never shrinks it and leaves
// count alone. Growing may move the items, so pointers from Find_TSV_Line must not be kept across
// this call.
TSV_Line_List *Alloc_TSV_Line_List(TSV_Line_List *list, int capacity)
{
    bool created = false;
    if (!list) {
        list = static_cast<TSV_Line_List *>(KVTMalloc(TAG, __LINE__, "TSV_Line_List", sizeof(TSV_Line_List)));
        if (!list)
            return nullptr;
        // Zeroing gives null items and capacity 0, so the growth step below also serves as the
        // first allocation.
        std::memset(list, 0, sizeof *list);
        created = true;
    }
    if (capacity > list->capacity) {
        void *items = KVTRealloc(TAG, __LINE__, "TSV_LINE", list->items, (size_t)capacity * sizeof(TSV_LINE));
        if (!items) {
            // Only a list created in this call is released. A caller's list keeps its items
            // pointer and capacity, as both are assigned only after success.
            if (created)
                KVTFree(TAG, __LINE__, "TSV_Line_List", list);
            return nullptr;
        }
        list->items = static_cast<TSV_LINE *>(items);
        // Clears just the new tail: growing from 4 to 10 zeroes six entries and keeps the first
        // four.
        std::memset(list->items + list->capacity, 0, (size_t)(capacity - list->capacity) * sizeof(TSV_LINE));
        list->capacity = capacity;
    }
    return list;
}

void Free_TSV_Line_List(TSV_Line_List *list)
{
    if (!list)
        return;
    // The items go first, since their pointer is stored in the list itself.
    if (list->items)
        KVTFree(TAG, __LINE__, "TSV_LINE", list->items);
    KVTFree(TAG, __LINE__, "TSV_Line_List", list);
}

TSV_LINE *Find_TSV_Line(TSV_Line_List *list, int nummer, int *position)
{
    if (!list)
        return nullptr;
    // Returns the first entry with this number; entries differing only in their sub-index are not
    // told apart. If none matches, position is left unchanged.
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].nummer == nummer) {
            if (position)
                *position = i;
            return &list->items[i];
        }
    return nullptr;
}

int Print_Section_Lines(FILE *fp, int, const char *prefix)
{
    // The analysis is run here only to obtain the list of lines; only geometry is printed, so
    // these force and strength values never show up in the output.
    const double forces[8] = {100.0, 0, 0, 0, 0, 0, 0, 0};
    const double fy[2] = {23.5, 23.5};
    LINE_SECTION_RESULT result;
    clearResult(&result);
    TSV_Line_List *list = nullptr;
    // The address of list goes in as the extra argument, and the analysis hands its list back
    // through it. From then on this function owns the list.
    int ok = Calc_Line_Section(forces, fy, nullptr, &result, &list);
    if (!prefix)
        prefix = "";
    int answer = ok;
    if (ok && list) {
        // Without a stream nothing is printed, but the answer is still 1 when a list came back.
        if (fp) {
            std::fprintf(fp, " %sLinien des Querschnitts:\n", prefix);
            for (int i = 0; i < list->count; ++i) {
                const TSV_LINE &l = list->items[i];
                printLabel(fp, " ", prefix, l);
                std::fprintf(fp,
                             "y\316\\s\316r = %.2f cm,  z\316\\s\316r = %.2f cm,  w\316\\s\316r = %.2f cm\316/2\316r,  "
                             "t = %.2f cm,  b = %.2f cm,  %s = %.2f \370\n",
                             l.ys, l.zs, l.ws, l.t, l.b, "\272", l.angle * 57.29577951308232);
            }
        }
        answer = 1;
    }
    // Runs on the failing path too, as a list may have been handed back even then; a null list is
    // accepted.
    Free_TSV_Line_List(list);
    return answer;
}

int Print_Line_Section_Result(FILE *fp, int, const char *prefix, const double *forces,
                              const LINE_SECTION_RESULT *r, const TSV_Line_List *list)
{
    if (!fp || !r)
        return 0;
    if (!prefix)
        prefix = "";
    if ((r->flags & LINE_RESULT_CALLED) && list) {
        std::fprintf(fp,
                     "%sSchnittgr\224\341en bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  "
                     "Vz = %.2f\n",
                     prefix, r->My, r->Mz, r->Vy, r->Vz);
        std::fprintf(fp, "%sTeilschnittgr\224\341en der Linien des Querschnitts in kN, m:\n", prefix);
        if (list->count <= 0) {
            std::fprintf(fp, "%sAusnutzungen der Linien des Querschnitts\n", prefix);
        } else {
            for (int i = 0; i < list->count; ++i) {
                const TSV_LINE &l = list->items[i];
                printLabel(fp, "", prefix, l);
                // Type 1 is a weld: it shows only Vy, Vz and T here and a single shear utilisation
                // in the second loop.
                if (l.type == 1)
                    std::fputs("Schweissnaht:", fp);
                else
                    std::fprintf(fp, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, l.My, l.Mz);
                std::fprintf(fp, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.Vy, l.Vz, l.T);
            }
            std::fprintf(fp, "%sAusnutzungen der Linien des Querschnitts\n", prefix);
            for (int i = 0; i < list->count; ++i) {
                const TSV_LINE &l = list->items[i];
                printLabel(fp, "", prefix, l);
                if (l.type == 1)
                    std::fprintf(fp, "Schweissnaht:  U\316\\%s\316r = U = %.3f\n", "\326", l.U);
                else
                    std::fprintf(fp, "U\316\\%s\316r = %.3f,  U\316\\%s\316r = %.3f,  U = %.3f\n", "\314", l.U_sigma,
                                 "\326", l.U_tau, l.U);
            }
        }
    }
    // Without a valid result the load factor is left out, yet 1 is returned, because the parts
    // above may have been printed.
    if (!(r->flags & LINE_RESULT_VALID))
        return 1;
    std::fprintf(fp, "%smax. Lastfaktor (plast.): f\316\\pl\316r = %.3f\n", prefix, r->f_pl);
    if (r->flags & LINE_RESULT_WARPING) {
        // Imbalance between the applied warping moment at the limit load and the one the section
        // carries, scaled from kNcm² to kNm². With forces[7] = 20000, f_pl = 1.5 and B = 10000 it
        // prints 20000·0.0001 = 2.000.
        double Momega = forces ? forces[7] : 0.0;
        std::fprintf(fp, "%sVerw\224lbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm\316/2\316r\n", prefix,
                     "\243", (Momega * r->f_pl - r->B) * 0.0001);
        std::fprintf(fp, "%sAusnutzung (ohne Verw\224lbungsgleichgewicht)", prefix);
    } else {
        std::fprintf(fp, "%sAusnutzung", prefix);
    }
    std::fprintf(fp, ":  U\316\\pl\316r = %.3f\n", r->U_pl);
    return 1;
}
