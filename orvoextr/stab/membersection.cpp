// Member sections: the record, its text form and the section at a position along the member.
#include "membersection.h"

#include <cmath>
#include <cstring>

#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "profil.h"

namespace {

// Record number of the default profile: the table's own number of IPE300 (311 when the table
// cannot tell).
int32_t defaultProfileNumber()
{
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    const int n = Lookup_Profile("IPE300", values, code);
    return n > 0 ? n : 311;
}

// Only a standard profile gets through here. The lookup result goes into profileNumber before the
// dimensions are fetched, because Get_Uniform_Dimensions reads the same record. Unlike
// defaultProfileNumber, there is no fallback number for a name the table does not find.
void fillStandardDimensions(MemberSection *rec)
{
    if (rec->mode != 0 || rec->type == MEMBER_SECTION_TYPE_IMPORTED)
        return;
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    rec->profileNumber = Lookup_Profile(rec->name, values, code);
    UniformDimensions first, second;
    Get_Uniform_Dimensions(rec, &first, &second);
    Apply_Uniform_Dimensions(rec, &first, &second);
}

// Linear between s (x = 0) and e (x = 1), and x is not clamped: 30 and 50 at x = 0.25 give 35.
// Each element depends only on its own index, so out may be the same array as s or e.
void interpolate(const double *s, const double *e, double x, double *out)
{
    for (int i = 0; i < 10; ++i)
        out[i] = (1.0 - x) * s[i] + x * e[i];
}

// Which start value feeds D0..D7 per parametric type: index, -1 not written, -2 zero, 10 + i
// twice value i.
const signed char kDimensionTable[13][8] = {
    {0, 1, 6, 5, -1, -1, -1, -1},    {0, 1, 6, 5, -1, -1, -1, -1},
    {0, 1, 6, 5, -1, -1, -1, -1},    {0, 1, 6, 5, -1, -1, -1, -1},
    {0, 1, 6, 5, -1, -1, -1, -1},    {0, 1, 6, 5, -1, -1, -1, -1},
    {0, -1, 5, -1, -1, -1, -1, -1},  {2, 0, 4, -2, 2, 0, 11, 3},
    {2, 5, 6, 7, 1, 4, 13, 0},       {1, 4, 5, 6, 1, 3, 12, 0},
    {0, 1, -1, -1, -1, -1, -1, -1},  {0, -2, -1, -1, -1, -1, -1, -1},
    {0, 5, 4, 6, 1, 2, -1, -1},
};
// Indexed by type. Types 1 and 3 cross over to kinds 4 and 2; for the others the kind is type + 1.
const int32_t kKindOfType[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

} // namespace

// Overwrites the record without looking at it, so it suits raw memory. A record that already holds
// an imported section must go through Release_Member_Section first, or its reference is lost.
int Init_Member_Section(MemberSection *rec)
{
    if (!rec)
        return 0;
    // Zero is meaningful here: standard profile, not tapered, not turned, dimensions 0 and no
    // imported section. Only fields that differ are set below.
    std::memset(rec, 0, sizeof *rec);
    rec->grade = 5;
    rec->setting = 110;
    rec->family = 5;
    rec->entry = 32;
    rec->profileNumber = defaultProfileNumber();
    rec->word9 = 7319;
    rec->aux_values[0] = 180.0;
    rec->aux_values[1] = 1.0;
    std::strcpy(rec->name, "IPE300");
    return 1;
}

// Releasing reads rec->imported, so rec must have been initialised before. name must not point
// into rec, since Init_Member_Section overwrites the record before the name is copied. With a null
// name the record stays IPE300 with its dimensions at zero.
int Set_Member_Section(MemberSection *rec, int grade, int setting, const char *name)
{
    if (!rec)
        return 0;
    Release_Member_Section(rec);
    Init_Member_Section(rec);
    rec->grade = grade;
    rec->setting = setting;
    if (name) {
        std::strncpy(rec->name, name, 35);
        rec->name[35] = '\0';
        fillStandardDimensions(rec);
    }
    return 1;
}

// The record takes its own reference to entry. The name remains the default IPE300; type 999
// decides, because Get_Member_Section_At tests it before mode and name.
int Set_Imported_Member_Section(MemberSection *rec, int grade, int setting, ImportedSection *entry)
{
    if (!rec)
        return 0;
    Release_Member_Section(rec);
    Init_Member_Section(rec);
    rec->type = MEMBER_SECTION_TYPE_IMPORTED;
    rec->grade = grade;
    rec->setting = setting;
    rec->imported = Ref_Imported_Section(entry, 1);
    return 1;
}

// Whatever dst held is overwritten without being released, so a dst that owns a reference has to
// be released by the caller beforehand.
int Copy_Member_Section(MemberSection *dst, const MemberSection *src)
{
    if (!dst || !src)
        return 0;
    if (dst == src)
        return 1;  // a record copied onto itself gains no reference
    std::memcpy(dst, src, sizeof *dst);
    // The byte copy duplicated the pointer, so the second holder must be counted too.
    Ref_Imported_Section(dst->imported, 1);
    return 1;
}

// Gives back the reference and clears the field, so a second call cannot give it back twice. The
// other fields stay as they are, and type may still say imported.
ImportedSection *Release_Member_Section(MemberSection *rec)
{
    if (!rec)
        return nullptr;
    ImportedSection *old = rec->imported;
    rec->imported = nullptr;
    return Ref_Imported_Section(old, -1);
}

// The order of the items is the file format and must match Read_Member_Section. Doubles are
// written with six decimals, so 0.1234567 comes back as 0.123457. After the first failed write
// nothing more is written.
int Write_Member_Section(FILE *fp, const MemberSection *rec)
{
    if (!fp || !rec)
        return 0;
    bool ok = std::fprintf(fp, "%d %d %d\n", rec->type, rec->grade, rec->setting) > 0;
    const int32_t words[10] = {rec->mode,          rec->family, rec->entry,  rec->tapered,
                               rec->entry2,        rec->profileNumber, rec->word6, rec->turned,
                               rec->word8,         rec->word9};
    for (int i = 0; i < 10 && ok; ++i)
        ok = std::fprintf(fp, " %d", words[i]) > 0;
    ok = ok && std::fputc('\n', fp) != EOF;
    const double *rows[3] = {rec->aux_values, rec->start, rec->end};
    for (const double *row : rows) {
        for (int i = 0; i < 10 && ok; ++i)
            ok = std::fprintf(fp, " %lf", row[i]) > 0;
        ok = ok && std::fputc('\n', fp) != EOF;
    }
    // Write_Bracketed_String reports success as 0, the reverse of the functions here.
    ok = ok && Write_Bracketed_String(fp, rec->name) == 0 && std::fputc('\n', fp) != EOF;
    // A pointer means nothing in a file, so the entry's position in the store is written. The
    // store must hold the same entries at the same positions when the record is read back.
    ok = ok && std::fprintf(fp, "%d\n", Imported_Section_Position(rec->imported)) > 0;
    return ok ? 1 : 0;
}

// Everything is read into a local record and assigned at the end, so a failure leaves rec
// unchanged. The old content of rec is not released.
int Read_Member_Section(FILE *fp, MemberSection *rec)
{
    if (!fp || !rec)
        return 0;
    MemberSection r;
    Init_Member_Section(&r);
    if (std::fscanf(fp, "%d %d %d", &r.type, &r.grade, &r.setting) != 3)
        return 0;
    int32_t *words[10] = {&r.mode,   &r.family,        &r.entry, &r.tapered, &r.entry2,
                          &r.profileNumber, &r.word6, &r.turned, &r.word8, &r.word9};
    for (int32_t *w : words)
        if (std::fscanf(fp, "%d", w) != 1)
            return 0;
    double *rows[3] = {r.aux_values, r.start, r.end};
    for (double *row : rows)
        for (int i = 0; i < 10; ++i)
            if (std::fscanf(fp, "%lf", &row[i]) != 1)
                return 0;
    char name[KVT_NAME_SIZE];
    if (Read_Bracketed_Name(fp, name) <= 0)
        return 0;
    std::strncpy(r.name, name, 35);
    r.name[35] = '\0';
    int position = 0;
    if (std::fscanf(fp, "%d", &position) != 1)
        return 0;
    r.imported = nullptr;
    // The position is read for every type but used only for an imported one. Position 0 means no
    // section; any other position without an entry makes the whole read fail.
    if (r.type == MEMBER_SECTION_TYPE_IMPORTED && position != 0) {
        r.imported = Imported_Section_At(position);
        if (!r.imported)
            return 0;
        // The reference is taken only when no later step can fail, so the early returns above have
        // none to give back.
        Ref_Imported_Section(r.imported, 1);
    }
    *rec = r;
    return 1;
}

// Tests imported, then parametric, then standard. Only the outputs of the chosen case are written:
// a parametric shape leaves paddedName alone, the others leave dims alone, so callers fill both
// beforehand.
int Get_Member_Section_At(const MemberSection *rec, double x, SectionDescription *descr,
                          ShapeDimensions *dims, char *paddedName)
{
    if (!rec || !descr || !dims || !paddedName)
        return 0;
    MemberSection r = *rec;
    if (r.tapered) {
        interpolate(rec->start, rec->end, x, r.start);
        std::memcpy(r.end, r.start, sizeof r.end);
    }
    descr->grade = r.grade;
    descr->profileNumber = 0;
    descr->kind = -1;
    descr->extra = 0;
    if (r.type == MEMBER_SECTION_TYPE_IMPORTED) {
        const int position = Imported_Section_Position(r.imported);
        if (position < 1)
            return 0;  // no longer in the store
        // Position 7 gives "    #Q000007".
        std::snprintf(paddedName, MEMBER_SECTION_PADDED_NAME, "    #Q%06d", position);
        descr->kind = 99;
        return 1;
    }
    if (r.mode != 0) {
        if (r.type < 0 || r.type > 12)
            return 0;
        descr->kind = kKindOfType[r.type];
        for (int k = 0; k < 8; ++k) {
            // For type 8, D0 is start[2] and D6, coded 13, is twice start[3]: 1.5 gives 3.0. Code
            // -1 matches no branch and keeps the caller's value.
            const int src = kDimensionTable[r.type][k];
            if (src == -2)
                dims->d[k] = 0.0f;
            else if (src >= 10)
                dims->d[k] = static_cast<float>(2.0 * r.start[src - 10]);
            else if (src >= 0)
                dims->d[k] = static_cast<float>(r.start[src]);
        }
        return 1;
    }
    // Four leading characters plus the 36 of the name fill the forty of
    // MEMBER_SECTION_PADDED_NAME. A turned profile has '-' in the first place, as in "-   IPE300".
    std::memcpy(paddedName, "    ", 4);
    if (r.turned)
        paddedName[0] = '-';
    Copy_String_Trim_Pad(r.name, paddedName + 4, 36, PAD_TO_SIZE);
    descr->kind = 0;
    descr->profileNumber = r.profileNumber;
    return 1;
}

// Reduces a tapered record to the part from a to b, which becomes the new 0 to 1. Dimensions 20 to
// 40 cut at 0.25 and 0.5 become 25 to 30. An untapered record needs no change.
int Cut_Member_Section(MemberSection *rec, double a, double b)
{
    if (!rec)
        return 0;
    // Ends within 1e-6 of the member's ends count as exact, so their stored dimensions are kept
    // without rounding.
    const bool fromStart = std::fabs(a) <= 1e-6, toEnd = std::fabs(b - 1.0) <= 1e-6;
    if (!rec->tapered || (fromStart && toEnd))
        return 1;
    // The first interpolation overwrites rec->start, which the second still needs, so both work
    // from copies.
    double S[10], E[10];
    std::memcpy(S, rec->start, sizeof S);
    std::memcpy(E, rec->end, sizeof E);
    if (!fromStart)
        interpolate(S, E, a, rec->start);
    if (!toEnd)
        interpolate(S, E, b, rec->end);
    return 1;
}

// Freezes the section at x: start and end become equal, so a set tapered flag no longer changes
// the shape. dst gains its own reference and is not released first.
int Copy_Member_Section_At(MemberSection *dst, const MemberSection *src, double x)
{
    if (!dst || !src)
        return 0;
    MemberSection r = *src;
    if (r.tapered)
        interpolate(src->start, src->end, x, r.start);
    std::memcpy(r.end, r.start, sizeof r.end);
    *dst = r;
    Ref_Imported_Section(dst->imported, 1);
    return 1;
}

int Make_Member_Section_DWQB(const MemberSection *rec, double x, const double *placement, int mode)
{
    SectionDescription descr{};
    ShapeDimensions dims{};
    // The initialiser zeroes the rest of the array, so four zero bytes follow the forty characters
    // that may be filled.
    char padded[MEMBER_SECTION_PADDED_NAME + 4] = "    ";
    if (!Get_Member_Section_At(rec, x, &descr, &dims, padded))
        return 0;
    return Make_Section_DWQB(placement, &descr, &dims, padded, mode);
}

int Make_Section_DWQB(const double *placement, const SectionDescription *descr,
                      const ShapeDimensions *dims, const char *paddedName, int mode)
{
    // Imported sections (kind 99) are read from the exchange file; without it the conversion
    // fails.
    FILE *exchange = descr && descr->kind == 99 ? Open_QELM_File("r") : nullptr;
    const int res = Make_Profile_DWQB(placement, descr, paddedName, dims, mode, exchange, nullptr);
    if (exchange)
        std::fclose(exchange);
    // Make_Profile_DWQB returns 0 for success, while callers here expect 1.
    return res == 0 ? 1 : 0;
}
