// The member check's access to member sections: builds the section of a check point through the
// profile conversion, hands out its section values, its elastic stresses and its plate elements.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "membersection.h"
#include "profil.h"
#include "stmember.h"

namespace {

// The check passes the padded name ("    IPE300", "-   L100X10"); a bare name gets four blanks.
void paddedName(const char *name, char *out)
{
    // Already padded means a blank or '-' followed by three blanks. "-   L100X10" is passed
    // through, "L100X10" gets the blanks, and a null name becomes four blanks.
    const bool padded = name && std::strlen(name) >= 4 && (name[0] == ' ' || name[0] == '-') &&
                        std::strncmp(name + 1, "   ", 3) == 0;
    if (padded)
        std::snprintf(out, MEMBER_SECTION_PADDED_NAME + 4, "%s", name);
    else
        std::snprintf(out, MEMBER_SECTION_PADDED_NAME + 4, "    %s", name ? name : "");
}

// Without data the dimensions are all zero, and no placement is passed. The other service
// functions work on the global section and tables, so this call has to come before them.
int build(const SectionDescription *head, const char *name, const MEMBER_SECTION_DATA *data,
          int mode)
{
    if (!head)
        return 0;
    const ShapeDimensions none{};
    char padded[MEMBER_SECTION_PADDED_NAME + 4];
    paddedName(name, padded);
    return Make_Section_DWQB(nullptr, head, data ? &data->dims : &none, padded, mode);
}

// Points into the global current section, so the numbers change when another section becomes
// current; copy what must last.
const double *values(void) { return DWQB_Current_Section.values; }

// f holds eight values in the order N, V1, V2, T, M1, M2, Tw, B. The evaluation also leaves the
// point stresses that classRows reads.
int stresses(const double *f, MEMBER_ELASTIC_STRESSES *out)
{
    if (!f || !out)
        return 0;
    Evaluate_Member_Stresses(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    const DWQB_Stress_Results &R = DWQB_Current_Stress_Results;
    const DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    *out = {};
    out->sigma_max = R.sigma_max, out->sigma_min = R.sigma_min, out->sigma_abs = R.sigma_abs;
    out->tau_min = R.tau_min, out->tau_max = R.tau_max, out->tau_abs = R.tau_abs;
    out->sigma_v = R.sv_max;
    out->n_values = T.n_values;
    // With an empty table the indexes are all 0 but name no point, so out->points stays zero.
    if (T.n_values > 0) {
        // This order fixes the rows of out->points: sigma max, min, abs, then tau min, max, abs,
        // then the largest sigma_v.
        const int at[7] = {R.i_sigma_max, R.i_sigma_min, R.i_sigma_abs, R.i_tau_min,
                           R.i_tau_max,   R.i_tau_abs,   R.i_sv_max};
        for (int k = 0; k < 7; ++k) {
            const int i = at[k];
            // Coordinates are given relative to ys and zs of the table.
            out->points[k][0] = T.py[i] - T.ys;
            out->points[k][1] = T.pz[i] - T.zs;
            out->points[k][2] = R.sigma[i];
            out->points[k][3] = R.tau[i];
            out->points[k][4] = R.sigma_v[i];
        }
    }
    return 1;
}

// One buffer serves all calls: the next classRows call overwrites the rows handed out before.
SECTION_CLASS_ROW classRowBuffer[DWQB_TABLE_ROWS];

// Call stresses first, since the end stresses come from the last evaluation. Rows of kind -2 are
// left out and the rest move up: if row 1 of three is skipped, table row 2 lands at index 1.
int classRows(const SECTION_CLASS_ROW **rows)
{
    int n = 0;
    const int count = std::min<int>(DWQB_Current_Stress_Table.n_rows, DWQB_TABLE_ROWS);
    for (int r = 0; r < count; ++r) {
        SECTION_CLASS_ROW row{};
        row.kind = Get_Plate_Row_Stresses(r, &row.ct, &row.sigma_a, &row.sigma_b);
        if (row.kind != -2)
            classRowBuffer[n++] = row;
    }
    if (rows)
        *rows = classRowBuffer;
    return n;
}

const MEMBER_SECTION_SERVICE kService = [] {
    MEMBER_SECTION_SERVICE s{};
    s.build = build;
    s.values = values;
    s.stresses = stresses;
    s.classRows = classRows;
    s.profileFamily = Profile_Family;
    s.resetProfileCache = Reset_Profile_Section_Cache;
    return s;
}();

} // namespace

const MEMBER_SECTION_SERVICE *Install_Member_Section_Service(void)
{
    // kService has static storage, so the installed pointer stays valid while the program runs.
    return Set_Member_Section_Service(&kService);
}
