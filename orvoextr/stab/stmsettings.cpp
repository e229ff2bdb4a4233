// Member check settings, grade accessors by check kind, check kind words of a check definition,
// the plastic-method word of a member section and small services.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/querschnitt/stguete.h"

#include <cstdio>

namespace {

// The process-wide switches of the member checks in one record.
struct MemberCheckState {
    // While this holds SECTION_MODE_UNSET, Get_Section_Mode picks a mode per section; any other
    // value overrides that choice for every section.
    int sectionMode = SECTION_MODE_UNSET;
    int symbolSet = 0;
    double aluYieldC = 1.2;
    int keep = 0;
    void *kept[2] = {nullptr, nullptr};
};

// Built on the first call, so code that runs during static initialisation also finds the defaults
// in place.
MemberCheckState &state()
{
    static MemberCheckState s;
    return s;
}

}  // namespace

void Reset_Member_Check_Settings(void)
{
    // Must precede the assignment, which nulls both slots and would lose the list.
    Free_TSV_Line_List(static_cast<TSV_Line_List *>(state().kept[1]));
    state() = MemberCheckState();
}

int Member_Standard(const int *kind)
{
    if (!kind)
        return 0;
    // The upper half of the word carries flags, so only the low 16 bits are compared: 0x50002
    // gives 2, and an unknown value such as 3 gives 0.
    int s = kind[0] & 0xffff;
    return (s == 1 || s == 2) ? s : 0;
}

// Bit 0x10000 marks a grade of family 1. A null kind counts as family 1 here, although
// Member_Standard reports 0 for it: grade 5 becomes 0x10005 for null or kind 1, and stays 5 for
// kind 2.
int Get_Member_Grade_Code(const int *kind, int grade)
{
    int code = grade & 0xffff;
    if (!kind || (kind[0] & 0xffff) == 1)
        code |= 0x10000;
    return code;
}

int Make_Grade_Code(int family, int grade)
{
    int code = grade & 0xffff;
    if ((family & 0xffff) == 1)
        code |= 0x10000;
    return code;
}

double Get_Member_fy(const int *kind, int code, double t)
{
    if (!kind)
        return 235.0;
    // Standard 0 also ends in the StGuete table; t has no effect for standard 2.
    return Member_Standard(kind) == 2 ? Get_AlGuete_f0(code) : Get_StGuete_fy(code, t);
}

double Get_Member_E_G(const int *kind, int code, double *G)
{
    // Written before the null test, so a caller without a kind still receives a usable pair.
    if (G)
        *G = 81000.0;
    if (!kind)
        return 210000.0;
    return Member_Standard(kind) == 2 ? Get_AlGuete_E_G(code, G) : Get_StGuete_E_G(code, G);
}

const char *Get_Member_Grade_Name(const int *kind, int code)
{
    if (!kind)
        return "?????";
    return Member_Standard(kind) == 2 ? Get_AlGuete_Name(code) : Get_StGuete_Name(code);
}

// The stored setting wins, then the bending case, and the section type matters last: a round bar
// that is not biaxial gets 4, not 7.
int Get_Section_Mode(int sectionType, int biaxial)
{
    if (state().sectionMode != SECTION_MODE_UNSET)
        return state().sectionMode;
    if (!biaxial)
        return 4;
    return sectionType == MEMBER_SECTION_ROUND_BAR ? 7 : 1;
}

int Set_Section_Mode(int mode)
{
    int old = state().sectionMode;
    state().sectionMode = mode;
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    // Runs after the new mode is stored, so a reset that asks for the setting sees the new one.
    // Setting the same mode again keeps the cache.
    if (mode != old && svc && svc->resetProfileCache)
        svc->resetProfileCache();
    return old;
}

int Get_Section_Mode_Setting(void) { return state().sectionMode; }

int Set_Symbol_Set(int value)
{
    int old = state().symbolSet;
    state().symbolSet = value;
    return old;
}

int Get_Symbol_Set(void) { return state().symbolSet; }

double Set_Alu_Yield_C(double C)
{
    double old = state().aluYieldC;
    // Zero, negative and NaN all fail the comparison and restore 1.2.
    state().aluYieldC = C > 0.0 ? C : 1.2;
    return old;
}

double Get_Alu_Yield_C(void) { return state().aluYieldC; }

int Set_Keep_Plastic_Results(int flag)
{
    int old = state().keep;
    state().keep = flag ? 1 : 0;
    return old;
}

int Get_Keep_Plastic_Results(void) { return state().keep; }

// Hands out the state's own two slots. Whatever is put in the second must be a TSV_Line_List,
// since the reset frees it as one; clearing the flag hides the slots but leaves their contents.
void **Get_Kept_Plastic_Results(void) { return state().keep ? state().kept : nullptr; }

int Get_Check_Material_Kind(const NachweisData *check)
{
    if (!check)
        return 0;
    int n = check->nInts;
    const int *o = check->ints;
    int kind = 0;
    switch (check->typ) {
    case 211:
    case 261: {
        int base = check->typ == 211 ? 1 : 2;
        // The type fixes the low word, and the first integer may add a flag. Type 261 with
        // integers {1, 0, 5} gives 0x10002 here and 0x50002 at the end.
        kind = (!o || n <= 0) ? base : (o[0] != 0 ? 0x10000 | base : base);
        break;
    }
    case 212:
    case 213:
    case 214:
        kind = 0x10001;
        break;
    case 262:
    case 264:
        kind = 0x10002;
        break;
    default:
        return 0;
    }
    // These two flags apply to each accepted type. Their bits are still clear at this point, so
    // adding equals setting them.
    if (o && n > 1) {
        if (o[1] != 0)
            kind += 0x20000;
        if (n > 2 && o[2] != 0)
            kind += 0x40000;
    }
    return kind;
}

void Get_Check_Material_Kind_Ex(const NachweisData *check, int kind[2])
{
    kind[0] = Get_Check_Material_Kind(check);
    // Types 212, 213 and 214 share the same first word; this second word is what tells 214 apart.
    kind[1] = (check && check->typ == 214) ? 0x10000 : 0;
}

int Get_Nachweis_Material_Kind(const Nachweis *n)
{
    return n ? Get_Check_Material_Kind(Get_Nachweis_Data(n)) : 0;
}

void Get_Nachweis_Material_Kind_Ex(const Nachweis *n, int kind[2])
{
    Get_Check_Material_Kind_Ex(n ? Get_Nachweis_Data(n) : nullptr, kind);
}

void Set_Section_Method(SectionDescription *, MEMBER_SECTION_DATA *data, uint32_t word)
{
    if (data)
        data->method_word = word;
}

uint32_t Get_Section_Method(const SectionDescription *, const MEMBER_SECTION_DATA *data)
{
    return data ? data->method_word : 0;
}

float *Get_Section_Method_Params(SectionDescription *, MEMBER_SECTION_DATA *data)
{
    return data ? data->method_params : nullptr;
}

double *Scale_Internal_Forces(double *forces, double factor)
{
    // The array must hold at least eight values, all scaled in place.
    if (forces)
        for (int i = 0; i < 8; ++i)
            forces[i] *= factor;
    return forces;
}

void Trace_Plastic_Overflow(void) { std::fputs("  pl: U > 0.99e6\n", stdout); }

const MEMBER_SYMBOLS *Get_Member_Symbols(int standard)
{
    static const MEMBER_SYMBOLS EN = {"c/t", "V", "T" SUB "t" NORMAL, "T" SUB "w" NORMAL, "B"};
    static const MEMBER_SYMBOLS DIN = {"b/t", "Q", "T" SUB "p" NORMAL, "T" SUB "s" NORMAL, "M" SUB OMEGA NORMAL};
    // Any non-zero standard takes EN. For standard 0 only bit 0 of the symbol set counts, so a set
    // of 2 still gives DIN.
    return (standard != 0 || (Get_Symbol_Set() & 1)) ? &EN : &DIN;
}
