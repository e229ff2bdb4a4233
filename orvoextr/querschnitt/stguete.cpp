// Steel grade tables and the user grade list.
#include "orvoextr/querschnitt/stguete.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/gradelist.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstring>

namespace {

// Resolves an integer steel grade code to a grade record and derives names, yield strengths,
// elastic constants and design strengths from it. The upper 16 bits of a code choose the standard,
// the lower 16 a table row or a user grade. The queries that take a grade code go through
// findRecord, which falls back to a default record, so they get usable values for an unknown code
// too. User grades live in one list shared by the whole program; adding, deleting or clearing them
// changes what later queries return and can make record pointers handed out earlier stale.
const char kSource[] = "orvoextr/stguete";
// Serves as a marker as well as a text: freeName recognises it by address, so a record may point
// to it without owning heap memory.
const char kUnknown[] = "?????";

// Elastic constants common to every grade.
constexpr double E_ = 210000.0;
// Set on its own, not derived: E_ / (2 * (1 + NU_)) would give about 80769.
constexpr double G_ = 81000.0;
constexpr double NU_ = 0.3;
constexpr double AT_ = 1.2e-5;

// EN 1993 table.
const StGuete kEnTable[STGUETE_ROWS] = {
    {0, "S235JR (St37-2)", E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", E_, G_, NU_, AT_, 355, 335, 40, 80, 490, 0.8},
    {5, "S235", E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95},
    {6, "S275", E_, G_, NU_, AT_, 275, 255, 40, 80, 410, 0.95},
    {7, "S355", E_, G_, NU_, AT_, 355, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", E_, G_, NU_, AT_, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", E_, G_, NU_, AT_, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", E_, G_, NU_, AT_, 355, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", E_, G_, NU_, AT_, 355, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", E_, G_, NU_, AT_, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", E_, G_, NU_, AT_, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", E_, G_, NU_, AT_, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", E_, G_, NU_, AT_, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", E_, G_, NU_, AT_, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", E_, G_, NU_, AT_, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", E_, G_, NU_, AT_, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", E_, G_, NU_, AT_, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", E_, G_, NU_, AT_, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", E_, G_, NU_, AT_, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", E_, G_, NU_, AT_, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", E_, G_, NU_, AT_, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", E_, G_, NU_, AT_, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", E_, G_, NU_, AT_, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", E_, G_, NU_, AT_, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", E_, G_, NU_, AT_, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", E_, G_, NU_, AT_, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", E_, G_, NU_, AT_, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", E_, G_, NU_, AT_, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", E_, G_, NU_, AT_, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", E_, G_, NU_, AT_, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", E_, G_, NU_, AT_, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", E_, G_, NU_, AT_, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", E_, G_, NU_, AT_, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", E_, G_, NU_, AT_, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", E_, G_, NU_, AT_, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", E_, G_, NU_, AT_, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", E_, G_, NU_, AT_, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", E_, G_, NU_, AT_, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", E_, G_, NU_, AT_, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", E_, G_, NU_, AT_, 550, 550, 40, 100, 560, 0.6},
};

// DIN 18800 table: yield strengths of rows 0..5, 7, 10, 11 and the names of rows 5..7 differ.
const StGuete kDinTable[STGUETE_ROWS] = {
    {0, "S235JR (St37-2)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", E_, G_, NU_, AT_, 360, 335, 40, 80, 490, 0.8},
    {5, "S235 (St37)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {6, "S275 (St44)", E_, G_, NU_, AT_, 275, 255, 40, 80, 410, 0.95},
    {7, "S355 (St52)", E_, G_, NU_, AT_, 360, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", E_, G_, NU_, AT_, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", E_, G_, NU_, AT_, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", E_, G_, NU_, AT_, 360, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", E_, G_, NU_, AT_, 360, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", E_, G_, NU_, AT_, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", E_, G_, NU_, AT_, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", E_, G_, NU_, AT_, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", E_, G_, NU_, AT_, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", E_, G_, NU_, AT_, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", E_, G_, NU_, AT_, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", E_, G_, NU_, AT_, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", E_, G_, NU_, AT_, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", E_, G_, NU_, AT_, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", E_, G_, NU_, AT_, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", E_, G_, NU_, AT_, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", E_, G_, NU_, AT_, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", E_, G_, NU_, AT_, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", E_, G_, NU_, AT_, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", E_, G_, NU_, AT_, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", E_, G_, NU_, AT_, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", E_, G_, NU_, AT_, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", E_, G_, NU_, AT_, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", E_, G_, NU_, AT_, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", E_, G_, NU_, AT_, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", E_, G_, NU_, AT_, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", E_, G_, NU_, AT_, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", E_, G_, NU_, AT_, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", E_, G_, NU_, AT_, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", E_, G_, NU_, AT_, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", E_, G_, NU_, AT_, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", E_, G_, NU_, AT_, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", E_, G_, NU_, AT_, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", E_, G_, NU_, AT_, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", E_, G_, NU_, AT_, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", E_, G_, NU_, AT_, 550, 550, 40, 100, 560, 0.6},
};

// The defaults carry the strengths of row 5 in their own table, under code 44, one past the last
// listed row.
const StGuete kEnDefault = {44, kUnknown, E_, G_, NU_, AT_, 235, 215, 40, 100, 360, 0.95};
const StGuete kDinDefault = {44, kUnknown, E_, G_, NU_, AT_, 240, 215, 40, 100, 360, 0.95};

// Releases the name a user record owns and nulls the pointer, so a second call on the same record
// does nothing.
void freeName(StGuete *grade)
{
    if (grade->name && grade->name != kUnknown)
        KVTFree(kSource, __LINE__, "null", const_cast<char *>(grade->name));
    grade->name = nullptr;
}

// The user grades.
UserGradeList<StGuete> g_user(kSource, freeName);

// Exactly 1 in the upper half selects EN: 0x10007 is EN row 7 (355), while plain 7 is DIN row 7
// (360). Other upper halves, negative ones included, count as DIN.
bool isEnCode(int code)
{
    return (code >> 16) == 1;
}

const StGuete *defaultFor(int code)
{
    return isEnCode(code) ? &kEnDefault : &kDinDefault;
}

// Never returns null. A user code that isn't stored and a row past the table both end at the
// default of the code's standard.
const StGuete *findRecord(int code)
{
    if (code & STGUETE_USER_BIT) {
        // find compares only the low 15 bits, so the standard in the upper half doesn't separate
        // user grades. Its -1 for a miss turns into null in at().
        if (const StGuete *user = g_user.at(g_user.find(code)))
            return user;
    } else {
        // The mask leaves a value of 0 to 65535, so the upper bound is the only check the row
        // needs.
        const int row = code & 0xffff;
        if (row < STGUETE_ROWS)
            return isEnCode(code) ? &kEnTable[row] : &kDinTable[row];
    }
    return defaultFor(code);
}

}  // namespace

const StGuete *Get_StGuete_Data(int code)
{
    return findRecord(code);
}

double Get_StGuete_fy(int code, double t)
{
    const StGuete *g = findRecord(code);
    // The limit itself still belongs to the higher strength: EN S355 gives 355 at t = 40 and 335
    // just above.
    return t > g->t_limit ? g->fy_t : g->fy;
}

double Get_StGuete_E_G(int code, double *G)
{
    const StGuete *g = findRecord(code);
    // G is optional; callers that need only E pass null.
    if (G)
        *G = g->G;
    return g->E;
}

const char *Get_StGuete_Name(int code)
{
    const StGuete *g = findRecord(code);
    return g->name ? g->name : kUnknown;
}

// Fills four strengths from the thickness-dependent yield strength. The return value reports only
// whether the code has the user bit or a table row; out is filled either way, from the default
// record if need be.
int Get_StGuete_Design_Strength(int code, double t, double gamma, double *out)
{
    if (!out)
        return 0;
    const double f = Get_StGuete_fy(code, t);
    // No division here: the four results take gamma's own value, 0 or NaN.
    if (gamma == 0.0 || std::isnan(gamma)) {
        out[0] = out[1] = out[2] = out[3] = gamma;
    } else {
        out[0] = f / gamma;
        out[1] = f / gamma;
        // The factor is 1 / sqrt(3), the von Mises shear strength: 235 with gamma 1.0 gives about
        // 135.7.
        out[2] = f / gamma * 0.5773502691896258;
        out[3] = f / gamma;
    }
    return ((code & STGUETE_USER_BIT) || (code & 0xffff) < STGUETE_ROWS) ? 1 : 0;
}

// Stores a copy of the grade with its own name text, replacing a grade of the same user code.
// Returns the stored code, for example 0x8007 for 7, or 0 on failure.
int Add_User_StGuete(const StGuete *grade)
{
    if (!grade)
        return 0;
    // Work on a copy: the caller's record may be one of the list's own, which growing or
    // replacing would move or change.
    StGuete record = *grade;
    const int code = userGradeCode(record.code);
    StGuete *slot = g_user.slotFor(code);
    if (!slot)
        return 0;
    // The new name is duplicated before the old one is freed, because record.name may be the very
    // text the slot holds.
    char *name = KVTStrdup(kSource, __LINE__, "null", record.name ? record.name : kUnknown);
    freeName(slot);
    *slot = record;
    // The struct copy above brought in the caller's name pointer; it must be replaced, or the list
    // would later free memory it doesn't own.
    slot->name = name ? name : kUnknown;
    slot->code = code;
    return code;
}

int Delete_User_StGuete(int code)
{
    return g_user.remove(code);
}

void Clear_User_StGuete(void)
{
    g_user.clear();
}

int Count_User_StGuete(void)
{
    return g_user.count();
}

// The pointer leads into the list, so it holds only until the next change there. An index out of
// range gives the EN default instead of null.
const StGuete *Get_User_StGuete(int i)
{
    const StGuete *grade = g_user.at(i);
    return grade ? grade : &kEnDefault;
}

// Takes the same number that stands in the upper half of a code: 1 for EN, anything else DIN.
const StGuete *Get_StGuete_Default(int standard)
{
    return standard == 1 ? &kEnDefault : &kDinDefault;
}

int Fill_Grade_Stringlist(PS_STRINGLIST *sheet, const int *codes, int n, int selected,
                          const char *(*name)(int code))
{
    if (!codes || n <= 0)
        return 0;
    int position = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(sheet, BLACK_CI, name(codes[i]));
        // No break, as every name must be appended; with codes {5, 7, 5} and 5 selected the result
        // is 2. The position counts within codes, not entries the sheet held before.
        if (codes[i] == selected)
            position = i;
    }
    return position;
}

int Fill_StGuete_Stringlist(PS_STRINGLIST *sheet, const int *codes, int n, int selected)
{
    return Fill_Grade_Stringlist(sheet, codes, n, selected, Get_StGuete_Name);
}

// Turns a list position back into its code. Without a valid position the result is 5, S235 in the
// DIN table because its upper half is 0.
int Get_StGuete_Code_At(int pos, const int *codes, int n)
{
    if (!codes || pos < 0 || pos >= n)
        return 5;
    return codes[pos];
}
