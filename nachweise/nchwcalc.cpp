// The check editor's "#NACHWEISE" block; see nchwcalc.h.
#include "nachweise/nchwcalc.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwlkomdruck.h"

#include "nad/nadec0.h"

#include <algorithm>

namespace {

// Upper bound of the option ids that writeParameter accepts. Its arrays have one element more, so
// that an id from 1 to 99 serves directly as index.
enum { MAX_OPTION_ID = 99 };

NchwObjektQuelle objektQuelle = nullptr;

const NchwCalcInputWriters defaultWriters = {Write_Extremierung_Eintrag, Write_Lkom_Eintrag,
                                             Write_Regel_Kopf};

template <typename T> int countList(const T *first)
{
    int n = 0;
    for (const T *p = first; p; p = p->next)
        ++n;
    return n;
}

int klassenOf(const NchwTypDef *typ)
{
    // The header count and the object lines both loop over this number, so a negative or larger
    // count in the type gives the same 0 to 3 classes in both places.
    return std::clamp(typ->auswahlCount, 0, 3);
}

// Number of objects the check names in class k under its selection mode.
int objektCount(const NchwTreeNachweis *c, int k)
{
    const int *numbers = nullptr;
    // Mode 0 takes the objects of the class from the installed source, mode 2 the check's own
    // list, any other mode none. writeObjekte must choose the same way, since the header announces
    // this count before the lines follow.
    switch (c->auswahl[k]) {
    case 0:
        return Get_Nchw_Objekte(c->typ->auswahlKind[k], &numbers);
    case 2:
        return c->objekte[k] ? std::max(c->objekte[k][0], 0) : 0;
    default:
        return 0;
    }
}

void writeObjekte(FILE *file, const NchwTreeNachweis *c, int k)
{
    const int id = c->typ->auswahlKind[k];
    const int *numbers = nullptr;
    int n = 0;
    if (c->auswahl[k] == 0) {
        n = Get_Nchw_Objekte(id, &numbers);
    } else if (c->auswahl[k] == 2 && c->objekte[k]) {
        n = std::max(c->objekte[k][0], 0);
        // Element 0 of the check's own list is the count, so the object numbers start at element
        // 1.
        numbers = c->objekte[k] + 1;
    }
    for (int i = 0; i < n; ++i)
        std::fprintf(file, "    %d %d /\n", numbers[i], id);
}

// The integer parameters by option id: check boxes put their value (a later one of the same id
// wins), radio buttons only the first option of an id.
void writeParameter(FILE *file, const NchwTreeNachweis *c)
{
    // Ids that no option uses stay 0 and are still written, which keeps each value at the position
    // of its id: options with ids 1 and 3 and values 5 and 7 give " 5 0 7 /".
    int werte[MAX_OPTION_ID + 1] = {};
    bool radioSet[MAX_OPTION_ID + 1] = {};
    int highest = 0;
    const int n = std::clamp(c->typ->optionCount, 0, int(NCHW_MAX_OPTIONEN));
    for (int j = 0; j < n; ++j) {
        const NchwOption &o = c->typ->options[j];
        if (o.id < 1 || o.id > MAX_OPTION_ID)
            continue;
        if (o.kind == NCHW_OPTION_CHECKBOX) {
            werte[o.id] = c->werte[j];
        } else if (o.kind == NCHW_OPTION_RADIO) {
            if (radioSet[o.id])
                continue;
            // The mark concerns radio buttons alone. A check box of the same id further down the
            // list still replaces the value.
            radioSet[o.id] = true;
            werte[o.id] = c->werte[j];
        } else {
            continue;
        }
        // Reached only by check boxes and radio buttons, so options of other kinds do not lengthen
        // the row.
        highest = std::max(highest, o.id);
    }
    for (int id = 1; id <= highest; ++id)
        std::fprintf(file, " %d", werte[id]);
    std::fputs(" /\n", file);
}

} // namespace

const NchwCalcInputWriters *Default_Nchw_Calc_Input_Writers(void)
{
    return &defaultWriters;
}

void Set_Nchw_Objekt_Quelle(NchwObjektQuelle source)
{
    objektQuelle = source;
}

int Get_Nchw_Objekte(int klasse, const int **numbers)
{
    *numbers = nullptr;
    const int n = objektQuelle ? objektQuelle(klasse, numbers) : 0;
    // A null array or a negative count becomes 0, so callers may index the numbers up to the
    // result without a further test.
    return *numbers ? std::max(n, 0) : 0;
}

int Get_Extremierung_Flags(const NchwTreeExtremierung *e)
{
    if (!e)
        return 0;
    // The four bits are independent and add up: an entry with basis 0 and an earthquake row gives
    // 1 + 512 = 513.
    return (e->basis == 0 ? 1 : 0) + (e->regel == 4 ? 16 : 0)
           + (Find_Extr_Sonderlast(e) ? 256 : 0) + (Find_Extr_Erdbeben(e) ? 512 : 0);
}

int Write_Nchw_Calc_Input(FILE *file, int linear, int nonlinear,
                          const NchwCalcInputWriters *writers)
{
    if (!file)
        return 0;
    if (!writers)
        writers = &defaultWriters;
    Apply_NAD_Factors();
    std::fputs("\n#NACHWEISE\n", file);
    for (NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next) {
        if (!(c->flags & 1) || !c->typ)
            continue;
        // Types with a mode other than 1 or 2 are written whatever the two switches say.
        if ((c->typ->rechenmodus == 1 && !linear) || (c->typ->rechenmodus == 2 && !nonlinear))
            continue;
        // With the extremization mode off the entries count as 0, and the loop below is skipped
        // too, so the header and the rows agree.
        const int x = Get_Nachweis_Extremierung_Mode() ? countList(c->firstExtr) : 0;
        const int l = countList(c->firstLkom);
        const int r = countList(c->firstRegel);
        // Objects alone are not enough: a check without any entry is left out before its objects
        // are counted.
        if (x == 0 && l <= 0 && r <= 0)
            continue;
        int o = 0;
        for (int k = 0; k < klassenOf(c->typ); ++k)
            o += objektCount(c, k);
        // The name is cut or padded to exactly 50 characters, which keeps the quoted field at a
        // fixed width.
        std::fprintf(file, " %d %d %d %d %d '%-50.50s' %d /\n /\n", c->nummer,
                     c->typ->nachweistyp, x, l, o, c->name, r);
        writeParameter(file, c);
        if (x > 0)
            for (NchwTreeExtremierung *e = c->firstExtr; e; e = e->next)
                if (writers->extremierung)
                    writers->extremierung(file, c, e, Get_Extremierung_Flags(e));
        for (NchwTreeLastkollektiv *k = c->firstLkom; k; k = k->next)
            if (writers->lkom)
                writers->lkom(file, c, k, Get_Lkom_Flags(k));
        for (NchwTreeLkomRegel *g = c->firstRegel; g; g = g->next)
            if (writers->regel)
                writers->regel(file, c, g, 0);
        // The object lines come last and in class order, the same classes that were summed for the
        // header.
        for (int k = 0; k < klassenOf(c->typ); ++k)
            writeObjekte(file, c, k);
    }
    // The 0 stands where the number of a further check would be and closes the block, even when no
    // check was written.
    std::fputs(" 0 /\n", file);
    // The error mark of a stream stays set, so this one test covers all earlier writes; the
    // results of the entry writers are not looked at.
    return std::ferror(file) == 0;
}

int Write_Nchw_Calc_Input_Default(FILE *file, int linear, int nonlinear)
{
    return Write_Nchw_Calc_Input(file, linear, nonlinear, nullptr);
}
