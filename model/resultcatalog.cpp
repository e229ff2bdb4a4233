// The catalogue of result quantities.
#include "model/resultcatalog.h"

#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "tqvsbnw/resultindex.h"

#include <QComboBox>
#include <QIcon>

#include <initializer_list>

namespace {

// Marks an entry as a separator line. It has to stay outside the result codes, which start at 0.
constexpr int SEP = -1000;

// One row of the result box. A row with a max stands for a pair of codes, such as {"min/max N", 6,
// 18}.
struct Entry {
    const char *text;  // UTF-8
    int code;
    int max;           // code of the maximum, -1 for a single entry
};

using List = std::initializer_list<Entry>;

// Where the shown values come from, which picks the base block: extrema have minimum and maximum
// codes, load cases and collectives one code per quantity. NoSource leaves the list empty.
enum Source { NoSource, LoadCase, Extremum, Collective };

// The selection read from the two combo boxes. For a load case only source is set; checkType stays
// 0 and the pointers null. The pointers are not owned.
struct Choice {
    Source source = NoSource;
    int checkType = 0;
    const NachweisData *data = nullptr;
    const Nachweis *check = nullptr;
    const void *record = nullptr;  // the extremization, load collective or check shown
};

void append(QComboBox *box, const Entry &e)
{
    if (e.code == SEP) {
        box->insertSeparator(box->count());
        return;
    }
    // The code is stored under Qt::UserRole, where fillList looks rows up. A maximum goes one role
    // higher; rows without one have no data there.
    box->insertItem(box->count(), QIcon(), QString::fromUtf8(e.text), e.code);
    if (e.max >= 0)
        box->setItemData(box->count() - 1, e.max, Qt::UserRole + 1);
}

void append(QComboBox *box, List list)
{
    for (const Entry &e : list)
        append(box, e);
}

// Turns the current rows into a Choice. Apart from the load case, each early return leaves source
// at NoSource, which makes fillList offer nothing.
Choice readChoice(QComboBox *resultTypeCombo, QComboBox *loadCaseCombo)
{
    Choice c;
    if (resultTypeCombo == nullptr)
        return c;
    const int type = resultTypeCombo->currentData(Qt::UserRole).toInt();
    if (type == LastfallType) {
        c.source = LoadCase;
        return c;
    }
    if (type != NachweisType || loadCaseCombo == nullptr)
        return c;
    const QVariant record = loadCaseCombo->currentData(ModelRecordRole);
    if (!record.isValid())
        return c;
    const int sub = loadCaseCombo->currentData(TypeRole).toInt();
    // A summary counts as an extremum; checkCaption likewise reads the codes of both as minima and
    // maxima.
    if (sub == ExtremierungType || sub == ZusammenfassungType)
        c.source = Extremum;
    else if (sub == Lastfallkollektiv)
        c.source = Collective;
    else
        return c;  // no check: the list stays empty
    // sub must belong to the same row as the record, since it decides the cast. The owner of an
    // extremization or collective is read here, so the record must still exist.
    const Nachweis *n = resultRecordCheck(variantPointer(record), sub);
    c.checkType = Get_Nachweis_Typ(n);
    c.data = Get_Nachweis_Data(n);
    c.check = n;
    c.record = variantPointer(record);
    return c;
}

// Base blocks: [family][calc mode][column] with columns load case, load collective, extremum.
void areaBase(QComboBox *box, int calc, Source s)
{
    // Collectives use the load case entries; only extrema are split. In the area lists a maximum
    // is its minimum plus 16: min nxx is 6, max nxx 22.
    const bool ext = s == Extremum;
    // Not exclusive with the next test: CALC_FALTWERK passes both and gets the in-plane forces
    // followed by the moments and shear forces.
    if (calc == CALC_SCHEIBE || calc == CALC_FALTWERK) {
        if (ext)
            append(box, {{"min nxx", 6, -1}, {"min nyy", 7, -1}, {"min nxy", 8, -1},
                         {"max nxx", 22, -1}, {"max nyy", 23, -1}, {"max nxy", 24, -1}});
        else
            append(box, {{"nxx", 6, -1}, {"nyy", 7, -1}, {"nxy", 8, -1}});
    }
    if (calc == CALC_PLATTE || calc == CALC_FALTWERK) {
        if (ext)
            append(box, {{"min mxx", 9, -1}, {"min myy", 10, -1}, {"min mxy", 11, -1},
                         {"max mxx", 25, -1}, {"max myy", 26, -1}, {"max mxy", 27, -1},
                         {"min qx", 12, -1}, {"min qy", 13, -1}, {"max qx", 28, -1},
                         {"max qy", 29, -1}});
        else
            append(box, {{"mxx", 9, -1}, {"myy", 10, -1}, {"mxy", 11, -1}, {"qx", 12, -1},
                         {"qy", 13, -1}});
    }
    // Displacements come last, in an exclusive chain. List is spelled out because bare braces
    // cannot be operands of the conditional operator.
    if (calc == CALC_SCHEIBE)
        append(box, ext ? List{{"min ux", 0, -1}, {"min uy", 1, -1}, {"max ux", 16, -1},
                               {"max uy", 17, -1}}
                        : List{{"ux", 0, -1}, {"uy", 1, -1}});
    else if (calc == CALC_PLATTE)
        append(box, ext ? List{{"min uz", 2, -1}, {"max uz", 18, -1}} : List{{"uz", 2, -1}});
    else
        append(box, ext ? List{{"min ux", 0, -1}, {"min uy", 1, -1}, {"min uz", 2, -1},
                               {"max ux", 16, -1}, {"max uy", 17, -1}, {"max uz", 18, -1}}
                        : List{{"ux", 0, -1}, {"uy", 1, -1}, {"uz", 2, -1}});
}

void areaChecks(QComboBox *box, int calc, const Choice &c, const KOLP_WAND *wall)
{
    // The outer braces are the list, the inner ones its single entry: a separator between the base
    // block and the check quantities.
    append(box, {{"", SEP, -1}});
    // CALC_FALTWERK counts as in-plane and also passes the plate test further down, so it can get
    // both deflection groups.
    const bool inPlane = calc != CALC_PLATTE;
    if (c.checkType == 221 || c.checkType == 224) {
        if (inPlane) {
            append(box, {{"σxx,min", 38, -1}, {"σyy,min", 39, -1}, {"σxx,max", 40, -1},
                         {"σyy,max", 41, -1}, {"τxy", 47, -1}, {"τyx", 48, -1},
                         {"τtor,nxy", 49, -1}});
            // The wall may be null; Mφ,tor is then left out, as for a schubZiziva other than 1.
            if (wall && wall->schubZiziva == 1)
                append(box, {{"Mφ,tor", 50, -1}});
            append(box, {{"τtor", 43, -1}, {"Uσxx", 51, -1}, {"Uσyy", 52, -1},
                         {"Uτxy", 53, -1}, {"Uτyx", 54, -1}, {"Uτtor", 55, -1}, {"U", 36, -1}});
        } else {
            append(box, {{"σxx,min", 38, -1}, {"σyy,min", 39, -1}, {"σxx,max", 40, -1},
                         {"σyy,max", 41, -1}, {"τxy", 47, -1}, {"τyx", 48, -1},
                         {"Uσxx", 51, -1}, {"Uσyy", 52, -1}, {"Uτxy", 53, -1},
                         {"Uτyx", 54, -1}, {"U", 36, -1}});
        }
    } else if (c.checkType == 222) {
        // Each flag releases a pair, a deflection and its "req" counterpart. The codes do not
        // shift when a pair is left out: with inst alone and both parts made, CALC_FALTWERK lists
        // 37, 38, 51 and then 39, 40, 52, matching the table in checkCaption.
        const bool inst = hasInstDeflectionCheck(c.data) != 0;
        const bool fin = hasFinDeflectionCheck(c.data) != 0;
        const bool net = hasNetFinDeflectionCheck(c.data) != 0;
        // A part that is not made for the source (no span, no deflection kind) has no values:
        // none of its entries is offered, so that no picture of zeros shows.
        if (inPlane && deflectionPartMade(c.check, DEFLECTION_IN_PLANE, c.record)) {
            if (inst)
                append(box, {{"wxy,inst", 37, -1}, {"wxy,inst,req", 38, -1}});
            if (fin)
                append(box, {{"wxy,fin", 41, -1}, {"wxy,fin,req", 42, -1}});
            if (net)
                append(box, {{"wxy,net,fin", 45, -1}, {"wxy,net,fin,req", 46, -1}});
            append(box, {{"Uxy", 51, -1}});
        }
        if (calc != CALC_SCHEIBE && deflectionPartMade(c.check, DEFLECTION_PLATE, c.record)) {
            if (inst)
                append(box, {{"wz,inst", 39, -1}, {"wz,inst,req", 40, -1}});
            if (fin)
                append(box, {{"wz,fin", 43, -1}, {"wz,fin,req", 44, -1}});
            if (net)
                append(box, {{"wz,net,fin", 47, -1}, {"wz,net,fin,req", 48, -1}});
            append(box, {{"Uz", 52, -1}});
        }
    }
}

void lineBase(QComboBox *box, int calc, Source s)
{
    // In the line lists a maximum is its minimum plus 12, not 16 as for areas: pl has 6 and 18.
    if (s == Extremum) {
        if (calc == CALC_SCHEIBE)
            append(box, {{"min/max pl", 6, 18}, {"min/max pm", 7, 19}, {"min/max mn", 11, 23}});
        else if (calc == CALC_PLATTE)
            append(box, {{"min/max pn", 8, 20}, {"min/max ml", 9, 21}, {"min/max mm", 10, 22}});
        else
            append(box, {{"min/max pl", 6, 18}, {"min/max pm", 7, 19}, {"min/max pn", 8, 20},
                         {"min/max ml", 9, 21}, {"min/max mm", 10, 22}, {"min/max mn", 11, 23}});
        return;
    }
    // Code 11 is labelled mn or mz depending on source and mode, so the code and not the text
    // identifies the quantity. Deformations appear only for a load case under CALC_PLATTE.
    if (calc == CALC_SCHEIBE)
        append(box, {{"pl", 6, -1}, {"pm", 7, -1}, {s == LoadCase ? "mn" : "mz", 11, -1}});
    else if (calc == CALC_PLATTE)
        append(box, s == LoadCase ? List{{"pn", 8, -1}, {"ml", 9, -1}, {"mm", 10, -1},
                                         {"uz", 2, -1}, {"φ x", 3, -1}, {"φ y", 4, -1}}
                                  : List{{"pn", 8, -1}, {"ml", 9, -1}, {"mm", 10, -1}});
    else
        append(box, {{"pl", 6, -1}, {"pm", 7, -1}, {"pn", 8, -1}, {"ml", 9, -1}, {"mm", 10, -1},
                     {"mn", 11, -1}});
}

void beamBase(QComboBox *box, int calc, Source s)
{
    // The offset of 12 holds for displacements too: ux has 0 and 12 here, while the area lists put
    // max ux at 16.
    if (s == Extremum) {
        if (calc == CALC_SCHEIBE)
            append(box, {{"min/max N", 6, 18}, {"min/max Vy", 7, 19}, {"min/max Mz", 11, 23},
                         {"min/max ux", 0, 12}, {"min/max uy", 1, 13}});
        else if (calc == CALC_PLATTE)
            append(box, {{"min/max Vz", 8, 20}, {"min/max My", 10, 22}, {"min/max Mt", 9, 21},
                         {"min/max uz", 2, 14}});
        else
            append(box, {{"min/max N", 6, 18}, {"min/max Vy", 7, 19}, {"min/max Vz", 8, 20},
                         {"min/max My", 10, 22}, {"min/max Mz", 11, 23}, {"min/max Mt", 9, 21}});
        return;
    }
    // A load case offers displacements in all three modes; the collective entries further down
    // have uz alone, and not for CALC_SCHEIBE.
    if (s == LoadCase) {
        if (calc == CALC_SCHEIBE)
            append(box, {{"N", 6, -1}, {"Vy", 7, -1}, {"Mz", 11, -1}, {"ux", 0, -1}, {"uy", 1, -1}});
        else if (calc == CALC_PLATTE)
            append(box, {{"Vz", 8, -1}, {"My", 10, -1}, {"Mt", 9, -1}, {"uz", 2, -1}});
        else
            append(box, {{"N", 6, -1}, {"Vy", 7, -1}, {"Vz", 8, -1}, {"My", 10, -1},
                         {"Mz", 11, -1}, {"Mt", 9, -1}, {"ux", 0, -1}, {"uy", 1, -1},
                         {"uz", 2, -1}, {"vz", 4, -1}});
        return;
    }
    if (calc == CALC_SCHEIBE)
        append(box, {{"N", 6, -1}, {"Vy", 7, -1}, {"Mz", 11, -1}});
    else if (calc == CALC_PLATTE)
        append(box, {{"Vz", 8, -1}, {"Mt", 9, -1}, {"My", 10, -1}, {"uz", 2, -1}});
    else
        append(box, {{"N", 6, -1}, {"Vy", 7, -1}, {"Vz", 8, -1}, {"Mt", 9, -1}, {"My", 10, -1},
                     {"Mz", 11, -1}, {"uz", 2, -1}});
}

void beamChecks(QComboBox *box, int calc, int checkType)
{
    append(box, {{"", SEP, -1}});
    // Check quantities do not follow the offset of 12: σ min/max is the neighbouring pair 24 and
    // 25.
    if (checkType == 211) {
        append(box, {{"σ min/max", 24, 25}, {"τd", 26, -1}, {"σ sv", 29, -1}});
        // U_c/t only where the run rates c/t; else its zero curve would read as a check met.
        if (calc != CALC_FALTWERK && steelClassCheckRuns())
            append(box, {{"Uc/t", 31, -1}});
        // U has code 27 here but 24 for 221 and 224, so a code can be read only together with its
        // check type.
        append(box, {{"U", 27, -1}});
    } else if (checkType == 221 || checkType == 224) {
        if (calc == CALC_PLATTE)
            append(box, {{"σ c0/t0", 26, 27}, {"τz", 28, -1}, {"τt", 29, -1}, {"Uσ", 31, -1},
                         {"Uτ", 32, -1}, {"U", 24, -1}});
        else
            append(box, {{"σ c0/t0", 26, 27}, {"τz", 28, -1}, {"Uσ", 30, -1}, {"Uτ", 32, -1},
                         {"U", 24, -1}});
    }
}

void jointBase(QComboBox *box, int calc, Source s)
{
    // Only CALC_SCHEIBE needs its own list, which labels code 11 mz where lineBase writes mn; the
    // other modes share the line entries.
    if (s == Extremum) {
        if (calc == CALC_SCHEIBE)
            append(box, {{"min/max pl", 6, 18}, {"min/max pm", 7, 19}, {"min/max mz", 11, 23}});
        else
            lineBase(box, calc, s);
        return;
    }
    if (s == Collective) {
        lineBase(box, calc, s);
        return;
    }
    // Load cases add the Δ quantities under codes 0..5, limited to those of the mode: 0, 1 and 5
    // for CALC_SCHEIBE, 2, 3 and 4 for CALC_PLATTE, all six for CALC_FALTWERK.
    if (calc == CALC_SCHEIBE)
        append(box, {{"pl", 6, -1}, {"pm", 7, -1}, {"mn", 11, -1}, {"Δ ux", 0, -1},
                     {"Δ uy", 1, -1}, {"Δ φ n", 5, -1}});
    else if (calc == CALC_PLATTE)
        append(box, {{"pn", 8, -1}, {"ml", 9, -1}, {"mm", 10, -1}, {"Δ uz", 2, -1},
                     {"Δ φ x", 3, -1}, {"Δ φ y", 4, -1}});
    else
        append(box, {{"pl", 6, -1}, {"pm", 7, -1}, {"pn", 8, -1}, {"ml", 9, -1}, {"mm", 10, -1},
                     {"mn", 11, -1}, {"Δ ux", 0, -1}, {"Δ uy", 1, -1}, {"Δ uz", 2, -1},
                     {"Δ φ x", 3, -1}, {"Δ φ y", 4, -1}, {"Δ φ z", 5, -1}});
}

// The key picks the block between the separator and the closing U; a key outside 0..6 gets just
// those two.
void jointChecks(QComboBox *box, int calc, int key)
{
    append(box, {{"", SEP, -1}});
    if (key == 6) {
        if (calc == CALC_SCHEIBE)
            append(box, {{"U Fv", 36, -1}, {"U Fax", 37, -1}, {"U kom", 38, -1}});
        else if (calc == CALC_PLATTE)
            append(box, {{"U Fax", 37, -1}, {"U m", 39, -1}});
        else
            append(box, {{"U Fv", 36, -1}, {"U Fax", 37, -1}, {"U kom", 38, -1}, {"U m", 39, -1}});
    } else if (static_cast<unsigned>(key) <= 2u) {
        // Keys 0..2. The unsigned cast in the condition turns a negative key into a huge number,
        // so -1 does not land here. CALC_FALTWERK lists both shear stresses: τ sc under the
        // in-plane code 31 and τ pl under the plate code 30.
        if (calc == CALC_SCHEIBE)
            append(box, {{"min/max σ", 28, 29}, {"τ", 31, -1}, {"Uσ", 42, -1}, {"Uτ", 44, -1},
                         {"", SEP, -1}, {"U Fv", 36, -1}, {"U Fax", 37, -1}, {"U kom", 38, -1},
                         {"U VM", 35, -1}, {"U Deck", 48, -1}});
        else if (calc == CALC_PLATTE)
            append(box, {{"min/max σ", 28, 29}, {"τ", 30, -1}, {"", SEP, -1}, {"Uσ", 42, -1},
                         {"Uτ", 43, -1}, {"", SEP, -1}, {"U Fv", 36, -1}, {"U Fax", 37, -1},
                         {"U kom", 38, -1}, {"U VM", 35, -1}, {"U Deck", 48, -1}});
        else
            append(box, {{"min/max σ", 28, 29}, {"τ sc", 31, -1}, {"τ pl", 30, -1},
                         {"", SEP, -1}, {"Uσ", 42, -1}, {"Uτ sc", 44, -1}, {"Uτ pl", 43, -1},
                         {"", SEP, -1}, {"U Fv", 36, -1}, {"U Fax", 37, -1}, {"U kom", 38, -1},
                         {"", SEP, -1}, {"U VM", 35, -1}, {"U Deck", 48, -1}});
    } else if (key == 3) {
        append(box, {{"Fx,d", 51, -1}});
    } else if (key == 4 || key == 5) {
        append(box, {{"Fx,d", 51, -1}, {"Fy,d", 52, -1}, {"U x", 53, -1}, {"U y", 54, -1},
                     {"U xy", 55, -1}});
    }
    append(box, {{"U", 24, -1}});
}

bool oneOf(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x)
            return true;
    return false;
}

// Shared body of the three mode-specific functions. It only appends rows, so the box must be empty
// beforehand, and it moves the current index, so the caller should have blocked the signals.
void fillList(int calc, QComboBox *box, int mode, QComboBox *resultTypeCombo,
              QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key)
{
    if (box == nullptr)
        return;
    // The cast sends negative modes above 8, so one comparison rejects both ends; 1, 2 and 5..8
    // remain. On this return neither the rows nor the current index change.
    const unsigned m = static_cast<unsigned>(mode);
    if (m > 8u || m == 0u || m == 3u || m == 4u)
        return;
    const Choice c = readChoice(resultTypeCombo, loadCaseCombo);
    const bool check = c.source == Extremum || c.source == Collective;
    const bool beams = mode == 6;
    // A load case is accepted in each remaining mode, a check by its type: 211 for beams alone,
    // while 999 passes but gets base quantities without check quantities.
    const bool accepted =
        c.source == LoadCase
        || (check && (oneOf(c.checkType, {221, 222, 224, 999})
                      || (beams && c.checkType == 211)));
    if (accepted) {
        switch (mode) {
        case 1:
        case 2:
            areaBase(box, calc, c.source);
            if (check)
                areaChecks(box, calc, c, wall);
            break;
        case 5:
        case 7:
            lineBase(box, calc, c.source);
            break;
        case 6:
            beamBase(box, calc, c.source);
            if (check)
                beamChecks(box, calc, c.checkType);
            break;
        case 8:
            jointBase(box, calc, c.source);
            // Joint check quantities belong to 221; the other accepted types keep the base block
            // alone. The key has no effect elsewhere.
            if (check && c.checkType == 221)
                jointChecks(box, calc, key);
            break;
        default:
            break;
        }
    }
    // Mode 6 starts on the row with code 6, wherever it stands. findData gives -1 when no row has
    // it, as in the CALC_PLATTE lists, and the box then has no current row.
    if (mode == 6)
        box->setCurrentIndex(box->findData(QVariant(6), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        box->setCurrentIndex(0);
}

}  // namespace

// Neither clears the box nor blocks its signals; a direct caller does both first, as
// fillResultCombo does.
void fillResultComboScheibe(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                            QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key)
{
    fillList(CALC_SCHEIBE, box, mode, resultTypeCombo, loadCaseCombo, wall, key);
}

// Takes no wall: areaChecks reads it only for the in-plane modes.
void fillResultComboPlatte(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                           QComboBox *loadCaseCombo, int key)
{
    fillList(CALC_PLATTE, box, mode, resultTypeCombo, loadCaseCombo, nullptr, key);
}

void fillResultComboFaltwerk(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                             QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key)
{
    fillList(CALC_FALTWERK, box, mode, resultTypeCombo, loadCaseCombo, wall, key);
}

// Picks the list by the global calc_mode; an unknown mode leaves the box empty. The current index
// is set while signals are blocked, so the caller has to react to the new selection itself.
void fillResultCombo(QComboBox *box, int mode, QComboBox *resultTypeCombo,
                     QComboBox *loadCaseCombo, const KOLP_WAND *wall, int key)
{
    if (box == nullptr)
        return;
    // Blocking comes before clear() and the refill, which would otherwise report index changes
    // while the list is half built.
    if (loadCaseCombo)
        loadCaseCombo->blockSignals(true);
    box->blockSignals(true);
    box->clear();
    switch (calc_mode) {
    case CALC_SCHEIBE:
        fillResultComboScheibe(box, mode, resultTypeCombo, loadCaseCombo, wall, key);
        break;
    case CALC_PLATTE:
        fillResultComboPlatte(box, mode, resultTypeCombo, loadCaseCombo, key);
        break;
    case CALC_FALTWERK:
        fillResultComboFaltwerk(box, mode, resultTypeCombo, loadCaseCombo, wall, key);
        break;
    default:
        break;
    }
    // Signals are switched on outright, not put back to their earlier state, so a caller's own
    // block on either box ends here.
    if (loadCaseCombo)
        loadCaseCombo->blockSignals(false);
    box->blockSignals(false);
}
