// Common dimensions of member sections (carried over when a section changes its shape), the
// rectangle test and the list of round tubes with their names in the profile table.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "membersection.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/stringlist.h"
#include "profil.h"

namespace {

// Handed out for imported sections, for profile names the lookup does not find and for types
// outside 0 to 12, so that a caller has usable numbers in these cases too.
const UniformDimensions kDefaults = {{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};

struct TubeDiameter {
    double d;
    int first, last;
};
const TubeDiameter kDiameters[TUBE_DIAMETERS] = {
    {10.2, 0, 7},    {13.5, 0, 10},   {16.0, 0, 11},   {17.2, 0, 12},   {19.0, 0, 13},
    {20.0, 0, 13},   {21.3, 0, 13},   {25.0, 0, 15},   {26.9, 0, 16},   {30.0, 0, 16},
    {31.8, 0, 17},   {33.7, 0, 17},   {38.0, 0, 18},   {42.4, 1, 19},   {44.5, 1, 20},
    {48.3, 1, 21},   {51.0, 1, 22},   {54.0, 1, 22},   {57.0, 1, 23},   {60.3, 1, 23},
    {63.5, 2, 23},   {70.0, 3, 24},   {73.0, 3, 24},   {76.1, 3, 25},   {82.5, 3, 26},
    {88.9, 3, 27},   {101.6, 5, 28},  {108.0, 5, 29},  {114.3, 5, 30},  {127.0, 5, 31},
    {133.0, 5, 31},  {139.7, 5, 32},  {152.4, 5, 33},  {159.0, 5, 33},  {168.3, 8, 34},
    {177.8, 8, 35},  {193.7, 8, 36},  {219.1, 9, 37},  {244.5, 9, 37},  {273.0, 9, 37},
    {298.5, 9, 37},  {323.9, 9, 37},  {355.6, 9, 37},  {406.4, 10, 37}, {457.0, 10, 37},
    {508.0, 10, 37}, {559.0, 12, 37}, {610.0, 12, 37}, {660.0, 12, 37}, {711.0, 12, 30},
    {762.0, 12, 31}, {813.0, 12, 32}, {864.0, 12, 32}, {914.0, 12, 32}, {1016.0, 12, 32},
};
const double kThicknesses[TUBE_THICKNESSES] = {
    1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.3, 2.6, 2.9, 3.2, 3.6, 4.0, 4.5, 5.0, 5.6, 6.3, 7.1, 8.0, 8.8,
    10.0, 11.0, 12.5, 14.2, 16.0, 17.5, 20.0, 22.2, 25.0, 28.0, 30.0, 32.0, 36.0, 40.0, 45.0, 50.0,
    55.0, 60.0, 65.0};

// Spreads a type's own values over the ten common places; a dimension the shape lacks is filled
// with a related one or a fraction. toValues reads the same places back, so both switches have to
// be changed together.
void fromValues(int type, const double *S, double *U)
{
    switch (type) {
    case 7: {
        const double u[10] = {S[3], S[2], S[1], S[0], S[2], 2 * S[4], S[4], S[4], S[0], S[0]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    case 8: {
        const double u[10] = {S[0], S[1], S[3], S[4], S[1], S[2], S[6], S[7], S[4], S[5]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    case 9: {
        const double u[10] = {S[0], S[1], S[2], S[3], S[1], 2 * S[6], S[5], S[6], S[3], S[4]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    case 10: {
        // Values 30 and 20 become 30, 30, 20, 20, 30, 12, 6, 6, 20, 20; a change to type 7 then
        // takes 20, 20, 30, 30, 6 from them.
        const double u[10] = {S[0], S[0], S[1], S[1], S[0], 0.4 * S[0], 0.2 * S[0], 0.2 * S[0], S[1], S[1]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    case 11: {
        const double a = S[0];
        const double u[10] = {10 * a, 10 * a, a, a, 10 * a, 4 * a, 2 * a, 2 * a, a, a};
        std::memcpy(U, u, sizeof u);
        return;
    }
    case 12: {
        const double u[10] = {S[0], S[1], S[6], S[5], S[1], S[2], 0.2 * S[1], 0.2 * S[1], S[5], S[4]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    default: {
        const double u[10] = {S[0], S[1], S[6], S[5], S[1], 0.4 * S[1], 0.2 * S[1], 0.2 * S[1], S[5], S[5]};
        std::memcpy(U, u, sizeof u);
        return;
    }
    }
}

// Writes just the places that the type takes over; the others keep their content, for example S[3]
// for type 12.
void toValues(int type, const double *U, double *S)
{
    switch (type) {
    case 7: S[0] = U[3], S[1] = U[2], S[2] = U[1], S[3] = U[0], S[4] = U[6]; return;
    case 8:
        S[0] = U[0], S[1] = U[4], S[2] = U[5], S[3] = U[2], S[4] = U[8], S[5] = U[9];
        S[6] = U[6], S[7] = U[7];
        return;
    case 9:
        S[0] = U[0], S[1] = U[4], S[2] = U[2], S[3] = U[8], S[4] = U[9], S[5] = U[6], S[6] = U[7];
        return;
    case 10: S[0] = U[0], S[1] = U[2]; return;
    case 11: S[0] = U[2]; return;
    case 12:
        S[0] = U[0], S[1] = U[4], S[2] = U[5], S[4] = U[9], S[5] = U[8], S[6] = U[2];
        return;
    default: S[0] = U[0], S[1] = U[1], S[5] = U[3], S[6] = U[2]; return;
    }
}

bool standardDimensions(const MemberSection *rec, double *U)
{
    float P[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    if (Lookup_Profile(rec->name, P, code) <= 0)
        return false;
    double b = P[1], f = 2.0 * P[2];
    U[0] = P[0], U[1] = P[1], U[2] = P[2], U[3] = P[3];
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rec->name[0])));
    if (c == 'Z')
        U[1] = b = (P[1] + P[2]) / 2.0;
    else if (c == 'F') {
        // P[1] goes to the thickness place 2 here. Turning exchanges P[0] and P[1]: with 10 and 1,
        // U[0] is 10, U[2] is 1 and f is 2 unturned, but 1, 10 and 20 turned.
        U[1] = P[2], U[2] = P[1], b = P[2], f = 2.0 * P[1];
        if (rec->turned)
            U[0] = P[1], U[2] = P[0], b = P[2], f = 2.0 * P[0];
    }
    U[4] = U[5] = b;
    U[6] = U[7] = f;
    U[8] = U[9] = P[3];
    return true;
}

// Table values are in mm and differ by at least 0.2, so 0.01 absorbs the rounding of a parsed
// float without matching two neighbours.
bool near(double a, double b) { return std::fabs(a - b) <= 0.01; }

} // namespace

// Returns 0 only for a null pointer; the result 1 does not tell whether the dimensions are real or
// the defaults.
int Get_Uniform_Dimensions(const MemberSection *rec, UniformDimensions *first,
                           UniformDimensions *second)
{
    if (!rec || !first || !second)
        return 0;
    *first = *second = kDefaults;
    if (rec->type == MEMBER_SECTION_TYPE_IMPORTED)
        return 1;
    if (rec->mode == 0) {
        if (standardDimensions(rec, first->u))
            *second = *first;
        else
            *first = kDefaults;
        return 1;
    }
    if (rec->type < 0 || rec->type > 12)
        return 1;
    fromValues(rec->type, rec->start, first->u);
    if (rec->tapered)
        fromValues(rec->type, rec->end, second->u);
    else
        *second = *first;
    return 1;
}

int Apply_Uniform_Dimensions(MemberSection *rec, const UniformDimensions *first,
                             const UniformDimensions *second)
{
    if (!rec || !first)
        return 0;
    const bool parametric = rec->mode != 0 && rec->type != MEMBER_SECTION_TYPE_IMPORTED;
    const int type = parametric ? rec->type : 0;
    toValues(type, first->u, rec->start);
    // Type 6 takes no taper here: its end repeats the start even if tapered is set.
    if (parametric && rec->tapered && second && type != 6)
        toValues(type, second->u, rec->end);
    else
        std::memcpy(rec->end, rec->start, sizeof rec->end);
    return 1;
}

// Starts again from an initialised record. Dimensions to be carried over must have been read with
// Get_Uniform_Dimensions beforehand, as the old content is released here.
int Set_Parametric_Member_Section(MemberSection *rec, int grade, int setting, int type,
                                  int tapered, const UniformDimensions *dimsStart,
                                  const UniformDimensions *dimsEnd)
{
    if (!rec)
        return 0;
    Release_Member_Section(rec);
    Init_Member_Section(rec);
    rec->type = type, rec->grade = grade, rec->setting = setting;
    rec->mode = 1;
    rec->tapered = tapered != 0;
    // Comes after mode, type and tapered are set because Apply_Uniform_Dimensions picks the value
    // layout by them.
    if (dimsStart && dimsEnd)
        Apply_Uniform_Dimensions(rec, dimsStart, dimsEnd);
    return 1;
}

int Profile_Member_Type(const char *name)
{
    // The index is the family number: families 2 and 4 are crossed and the others move down by
    // one, so family 11 gives type 10. Codes outside 1 to 13 give -1.
    static const int kType[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int code = name ? Profile_Family(name) : 0;
    return code >= 1 && code <= 13 ? kType[code] : -1;
}

int Get_Rectangle_Dimensions(const MemberSection *rec, double x, double *depth, double *width)
{
    double d = 0.0, w = 0.0;
    int res = 0;
    if (rec && rec->mode == 0 && rec->type != MEMBER_SECTION_TYPE_IMPORTED &&
        Profile_Member_Type(rec->name) == 10) {
        float P[PROFILE_VALUE_COUNT] = {};
        char code[8] = {};
        // The number found now must be the one stored in the section, so a name that meanwhile
        // leads to a different record is not taken as a rectangle.
        if (Lookup_Profile(rec->name, P, code) == rec->profileNumber && rec->profileNumber != 0) {
            d = rec->turned ? P[1] : P[0];
            w = rec->turned ? P[0] : P[1];
            res = 1;
        }
    } else if (rec && rec->mode != 0 && rec->type == 10) {
        // A start depth of 40 and an end depth of 20 give 35 at x = 0.25. Without taper t is 0, so
        // the end values do not count.
        const double t = rec->tapered ? x : 0.0;
        d = (1 - t) * rec->start[0] + t * rec->end[0];
        w = (1 - t) * rec->start[1] + t * rec->end[1];
        res = 1;
    }
    if (depth)
        *depth = d;
    if (width)
        *width = w;
    return res;
}

// Looks the name up in the tube records of PROFIL. name must hold 16 bytes; it keeps the
// placeholder whenever 0 is returned.
int Find_Tube_Profile_Name(int d, int t, char *name)
{
    if (!name)
        return 0;
    std::strcpy(name, " ??? ");
    if (d < 0 || d >= TUBE_DIAMETERS || t < kDiameters[d].first || t > kDiameters[d].last)
        return 0;
    const double D = kDiameters[d].d, s = kThicknesses[t];
    int first = 0, last = 0;
    const char *data = KVTGetEnv("DATA");
    if (!data || !Round_Tube_Record_Range(&first, &last))
        return 0;
    FILE *fp = std::fopen((std::string(data) + "/PROFIL").c_str(), "rb");
    if (!fp)
        return 0;
    int found = 0;
    for (int n = first; n <= last && !found; ++n) {
        char rec[16];
        if (std::fseek(fp, long(n - 1) * PROFILE_RECORD_SIZE, SEEK_SET) != 0 ||
            std::fread(rec, 1, sizeof rec, fp) != sizeof rec)
            break;
        char text[16];
        std::memcpy(text, rec, 15);
        text[15] = '\0';
        float a = 0, b = 0;
        if (std::sscanf(text, "R%fX%f", &a, &b) != 2)
            break;
        if (near(a, D) && near(b, s)) {
            std::memcpy(name, text, 16);
            found = 1;
        }
    }
    std::fclose(fp);
    return found;
}

// R42.4X2.6 gives diameter index 13, thickness index 7 and position 6, the place counted from that
// diameter's first thickness. With an unknown thickness the diameter index is still set, while the
// others are -1 and the result is 0.
int Parse_Tube_Profile_Name(const char *name, int *d, int *position, int *t)
{
    int di = -1, pi = -1, ti = -1;
    int res = 0;
    if (name && name[0] == 'R') {
        std::string text(name + 1);
        for (char &c : text)
            if (c == 'X')
                c = ' ';
        double D = 0, s = 0;
        if (std::sscanf(text.c_str(), "%lf %lf", &D, &s) == 2) {
            for (int k = 0; k < TUBE_DIAMETERS && di < 0; ++k)
                if (near(kDiameters[k].d, D))
                    di = k;
            if (di >= 0)
                for (int k = kDiameters[di].first; k <= kDiameters[di].last && ti < 0; ++k)
                    if (near(kThicknesses[k], s))
                        ti = k, pi = k - kDiameters[di].first, res = 1;
        }
    }
    if (d)
        *d = di;
    if (position)
        *position = pi;
    if (t)
        *t = ti;
    return res;
}

int Clamp_Tube_Indexes(int *d, int *t, int *position)
{
    if (!d || !t)
        return 0;
    *d = std::max(0, std::min(*d, TUBE_DIAMETERS - 1));
    // The diameter is limited first because the thickness range depends on it: index 13 with
    // thickness index 25 gives 19 and position 18.
    const TubeDiameter &r = kDiameters[*d];
    *t = std::max(r.first, std::min(*t, r.last));
    if (position)
        *position = *t - r.first;
    return 1;
}

int Fill_Tube_Diameter_List(PS_STRINGLIST *list)
{
    if (!list)
        return 0;
    int n = 0;
    // Entries follow the table order, so a list place equals the diameter index as long as each
    // entry is taken.
    for (const TubeDiameter &d : kDiameters) {
        char text[16];
        std::snprintf(text, sizeof text, "%6.1f", d.d);
        n += Fill_Stringlist_of_PS(list, 0, text) > 0;
    }
    return n;
}

int Fill_Tube_Thickness_List(int d, PS_STRINGLIST *list)
{
    if (!list || d < 0 || d >= TUBE_DIAMETERS)
        return 0;
    int n = 0;
    // Place 0 of the list is the diameter's first thickness, so first has to be added to get the
    // index used by the other functions; the place is the position of Clamp_Tube_Indexes.
    for (int t = kDiameters[d].first; t <= kDiameters[d].last; ++t) {
        char text[16];
        std::snprintf(text, sizeof text, "%4.1f", kThicknesses[t]);
        n += Fill_Stringlist_of_PS(list, 0, text) > 0;
    }
    return n;
}
