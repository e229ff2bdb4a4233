// Labels and component sets of the line diagrams.
#include "views/resultlabels.h"

// Turns a result component and a check type into the value-axis text of a line diagram, and sorts
// components by sign and axis direction. Each label function chooses a table by check type and
// component range, then reads it through pick, which answers "---" for whatever has no name.
// Components from 24 up have tables of their own that start again at index 0, so an offset is
// subtracted first. The only changeable state is the inversion flag, which no function here reads.
int invertValueAxis = 1;

namespace {

const QString none = QStringLiteral("---");

// A label from a table of components 0 .. n-1; "---" outside it or for an empty entry.
QString pick(const char *const *table, int n, int component)
{
    // The table arrives as a bare pointer, so n must not exceed its real length. The range is
    // tested before the entry is read.
    if (component < 0 || component >= n || !table[component])
        return none;
    // The labels contain characters outside ASCII, such as σ and ², so the bytes are decoded as
    // UTF-8.
    return QString::fromUtf8(table[component]);
}

// Check components 24-31 of the check types 221 and 224 along a joint, and check components
// from 24 of a timber beam (221, 224) and of a steel or aluminium beam (211), named as the
// quantity list and the print list name them.
const char *const check221[] = {"U [-]", "k mod [-]", "σ c0/t0 [N/mm²]", "σ t0 [N/mm²]",
                                "τ y [N/mm²]", "σ mz [N/mm²]", "U σ [-]", "U τ [-]"};
const char *const timberBeamCheck[] = {"U [-]",          "kmod [-]",       "σ c0/t0 [N/mm²]",
                                       "σ c0/t0 [N/mm²]", "τz [N/mm²]",    "τt [N/mm²]",
                                       "Uσ [-]",          "Uσ [-]",         "Uτ [-]"};
const char *const check211[] = {"σ min/max [N/mm²]", "σ max [N/mm²]", "τd [N/mm²]", "U [-]",
                                "max|σ| [N/mm²]",    "σ sv [N/mm²]",  "Uc/t [-]",   "Uc/t [-]"};

// Component 27 with check211 reads index 3, "U [-]". A component below 24 gives a negative index
// and so "---".
QString checkComponent(const char *const *table, int n, int component)
{
    return pick(table, n, component - 24);
}

} // namespace

// Component 6 is "pl [kN/m]" for a load case and "min/max pl [kN/m]" for every other check type.
// From 12 up the answer is "---", also for 18 to 23, which joints and beams do name.
QString lineSupportResultLabel(int component, int checkType)
{
    // The null entries hold the places of components 3 to 5, so that the index stays equal to the
    // component number.
    static const char *const loadCase[] = {"ux [mm]",    "uy [mm]",    "uz [mm]",    nullptr,
                                           nullptr,      nullptr,      "pl [kN/m]",  "pm [kN/m]",
                                           "pn [kN/m]",  "mt [kNm/m]", "my [kNm/m]", "mz [kNm/m]"};
    static const char *const check[] = {
        nullptr,           nullptr,           nullptr,           nullptr,
        nullptr,           nullptr,           "min/max pl [kN/m]", "min/max pm [kN/m]",
        "min/max pn [kN/m]", "min/max mt [kNm/m]", "min/max my [kNm/m]", "min/max mz [kNm/m]"};
    return checkType == -1 ? pick(loadCase, 12, component) : pick(check, 12, component);
}

// The component range picks the table: up to 23 the general one, 24 to 31 check221, from 32
// jointDesign. With check type 221, component 35 reads index 3 of jointDesign, "U VM [-]", and 51
// reads index 19, "F x,d [N]".
QString jointResultLabel(int component, int checkType)
{
    static const char *const loadCase[] = {
        "Δux [mm]", "Δuy [mm]",  "Δuz [mm]",   "Δφx [-]",    "Δφy [-]",    "Δφz [-]",
        "pl [kN/m]", "pm [kN/m]", "pn [kN/m]", "mt [kNm/m]", "mm [kNm/m]", "mn [kNm/m]"};
    static const char *const check[] = {
        "min/max ux [mm]",    "min/max uy [mm]",    "min/max uz [mm]",    nullptr,
        nullptr,              nullptr,              "min/max pl [kN/m]",  "min/max pm [kN/m]",
        "min/max pn [kN/m]",  "min/max mt [kNm/m]", "min/max Mm [kNm/m]", "min/max Mn [kNm/m]",
        nullptr,              nullptr,              nullptr,              nullptr,
        nullptr,              nullptr,              "max pl [kN/m]",      "max pm [kN/m]",
        "max pn [kN/m]",      "max mt [kNm/m]",     "max Mm [kNm/m]",     "max Mn [kNm/m]"};
    // The joint check's utilisations and fastener forces past the first eight check components,
    // named as the print list's joint diagrams name them, so that no diagram of the window stands
    // without the name of its value axis.
    static const char *const jointDesign[] = {
        nullptr,       nullptr,      nullptr,     "U VM [-]",   "U Fv [-]",    "U Fax [-]",
        "U kom [-]",   "U m [-]",    nullptr,     nullptr,      "U σ [-]",     "U τ pl [-]",
        "U τ sc [-]",  nullptr,      nullptr,     nullptr,      "U Deckbr [-]", nullptr,
        nullptr,       "F x,d [N]",  "F y,d [N]", "U x [-]",    "U y [-]",     "U xy [-]"};
    if (checkType == -1)
        return pick(loadCase, 12, component);
    // Must stand before the test for 24, which these components would pass too; check221 ends at
    // 31 and would answer "---" for them.
    if (component >= 32)
        return checkType == 221 ? pick(jointDesign, 24, component - 32) : none;
    if (component >= 24)
        return checkType == 221 ? checkComponent(check221, 8, component) : none;
    return pick(check, 24, component);
}

// Load cases end at component 11 and the general check table at 23. Above that the check type
// decides: 32 is "Uτ [-]" for 221 and 224, but "---" for 211, whose table has one entry fewer.
QString beamResultLabel(int component, int checkType)
{
    static const char *const loadCase[] = {"ux [mm]", "uy [mm]",  "uz [mm]",  nullptr,
                                           nullptr,   nullptr,    "N [kN]",   "Vy [kN]",
                                           "Vz [kN]", "Mt [kNm]", "My [kNm]", "Mz [kNm]"};
    static const char *const check[] = {
        "min/max ux [mm]", "min/max uy [mm]",  "min/max uz [mm]",  nullptr,
        nullptr,           nullptr,            "min/max N [kN]",   "min/max Vy [kN]",
        "min/max Vz [kN]", "min/max Mt [kNm]", "min/max My [kNm]", "min/max Mz [kNm]",
        nullptr,           nullptr,            nullptr,            nullptr,
        nullptr,           nullptr,            "max N [kN]",       "max Vy [kN]",
        "max Vz [kN]",     "max Mt [kNm]",     "max My [kNm]",     "max Mz [kNm]"};
    if (checkType == -1)
        return pick(loadCase, 12, component);
    if (component >= 24) {
        if (checkType == 221 || checkType == 224)
            return checkComponent(timberBeamCheck, 9, component);
        if (checkType == 211)
            return checkComponent(check211, 8, component);
        return none;
    }
    return pick(check, 24, component);
}

// Integrating along the line takes the "per metre" out of the unit: kN/m becomes kN and kNm/m
// becomes kNm.
QString integralUnitLabel(int component)
{
    if (component >= 6 && component <= 8)
        return QStringLiteral("[kN]");
    if (component >= 9 && component <= 11)
        return QStringLiteral("[kNm]");
    return none;
}

bool isDirectionDependentComponent(unsigned component)
{
    // 18, 19, 21 and 22 are the maxima of 6, 7, 9 and 10, twelve places higher, and must follow
    // the same rule. The third force and the third moment, 8 and 11, keep their sign.
    switch (component) {
    case 6: case 7: case 9: case 10: case 18: case 19: case 21: case 22:
        return true;
    default:
        return false;
    }
}

bool isUninvertedLineComponent(unsigned component)
{
    // A component below 24 wraps round to a huge unsigned number and fails the upper bound, so no
    // lower bound is needed.
    const unsigned k = component - 24u;
    return k <= 8u && (k == 0 || k == 3 || k == 6 || k == 7 || k == 8);
}

bool isUninvertedCutLineComponent(int code)
{
    return code == 36 || (code >= 51 && code <= 55);
}
