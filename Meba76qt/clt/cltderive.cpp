// Store and derivation of the catalogue types.
#include "Meba76qt/clt/cltderive.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/clt/cltsection.h"

#include <cstdio>
#include <cstring>

namespace {

// Fills a product line's record from its description and completes its types. cltWriteLine runs in
// two passes: it stores the header, parsed layers and line constants of the types, then calls
// cltDeriveLayup on each of them. Derivation works in place and in a fixed order, since the
// material look-ups need grade and thickness and the later steps build on the layer values and
// sums; the line's optional rules run between these steps and may replace what was just computed.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads an unsigned decimal number at *p without the C library's locale: the digits form an
// exact integer, which one correctly rounded division scales to the nearest double ("23.3").
bool readNumber(const char **p, double *value)
{
    const char *s = *p;
    long long mantissa = 0;
    int decimals = 0;
    bool digits = false, point = false;
    for (;; ++s) {
        // The limit keeps the mantissa below 10^15, which a double holds exactly; "23.3" becomes
        // 233 with one decimal. A digit past the limit ends the number and stays unread.
        if (isDigit(*s) && mantissa < 100000000000000LL) {
            mantissa = mantissa * 10 + (*s - '0');
            decimals += point ? 1 : 0;
            digits = true;
        } else if (*s == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone point has no digits and fails; *p and *value then stay as they were.
    if (!digits)
        return false;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    *value = static_cast<double>(mantissa) / scale;
    *p = s;
    return true;
}

bool readInt(const char **p, int *value)
{
    const char *s = *p;
    int v = 0;
    if (!isDigit(*s))
        return false;
    // The bound stops at six digits, so v cannot overflow.
    while (isDigit(*s) && v < 100000)
        v = v * 10 + (*s++ - '0');
    *value = v;
    *p = s;
    return true;
}

}  // namespace

int cltParseLayers(KOLP_AUFBAU *a, const char *text)
{
    int n = 0;
    const char *p = text;
    // Null or empty text gives zero layers.
    while (p && *p && n < KOLP_MAX_SCHICHTEN) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        double d;
        if (!readNumber(&p, &d))
            break;
        if (*p == '/') {
            ++p;
            double divisor;
            // A missing or zero divisor ends the parse before this layer is counted; "100/3" gives
            // 33.33 mm.
            if (!readNumber(&p, &divisor) || divisor == 0.0)
                break;
            d /= divisor;
        }
        if (*p != 'x' && *p != 'y')
            break;
        KOLP_SCHICHT &s = a->schicht[n];
        s.material = MAT_NADELHOLZ;
        s.guete = 5;
        s.richtung = *p == 'x' ? KOLP_RICHTUNG_X : KOLP_RICHTUNG_Y;
        s.d = d;
        s.faktor = 1.0;
        ++p;
        bool ok = true;
        while (ok && *p == ':') {
            // If the text ends at the colon, p moves past the terminator, but ok then turns false
            // and both loops end before p is read again.
            const char key = p[1];
            p += 2;
            int v;
            if (key == 'm' && readInt(&p, &v))
                s.material = v;
            else if (key == 'g' && readInt(&p, &v))
                s.guete = v;
            else if (key == 'f')
                ok = readNumber(&p, &s.faktor);
            else
                ok = false;
        }
        // A layer with a bad suffix still counts, with the values set so far, but nothing after it
        // is read.
        ++n;
        if (!ok)
            break;
    }
    a->anz_schichten = n;
    return n;
}

void cltDeriveLayup(KOLP_AUFBAU *a, const CLT_LINE_DEF *def)
{
    const int n = a->anz_schichten;
    for (int i = 0; i < n; ++i) {
        KOLP_SCHICHT &s = a->schicht[i];
        materialValues(s.material, s.guete, 0, s.d, &s.E, &s.G, nullptr, nullptr);
        materialValues2(s.material, s.guete, 2, MAT_ACTION_FLATWISE, s.d, s.d, &s.f_m, &s.f_t0,
                        &s.f_c0, &s.f_v, &s.f_c90, nullptr);
        // Runs after the look-ups so that the rule can overwrite their values, and before the sums
        // so that these see its changes.
        if (def->layerRule)
            def->layerRule(a, &s);
    }
    a->klebstoff_temp = def->klebstoff_temp;
    a->beta_n = def->beta_n;
    a->G_R = 50000.0;

    cltThicknessSums(a);
    if (def->derived)
        def->derived(a);

    cltLayerPositions(a);
    cltLayerStaticMoments(a, 0);
    cltStaticMomentsY(a);
    a->kappa_x = cltDerivedShearCorrection(a, KOLP_RICHTUNG_X);
    a->kappa_y = cltDerivedShearCorrection(a, KOLP_RICHTUNG_Y);
    // Comes last, so its values for kappa_x and kappa_y stand.
    if (def->final)
        def->final(a);
}

KOLP_HERSTELLER *cltWriteLine(const CLT_LINE_DEF *def, const CLT_TYPE_DEF *types, int count)
{
    KOLP_HERSTELLER *h = cltProductTable[def->index];
    // Types beyond the record's capacity are dropped, and anz_typen stores the reduced count.
    if (count > KOLP_MAX_TYPEN)
        count = KOLP_MAX_TYPEN;
    std::snprintf(h->name, sizeof h->name, "%s", def->name);
    h->index = def->index;
    h->anz_typen = count;
    h->faktor = def->faktor;
    h->dicke_min = def->dicke_min;
    h->dicke_max = def->dicke_max;
    for (int j = 0; j < count; ++j) {
        KOLP_AUFBAU &a = h->typen[j];
        std::snprintf(a.name, sizeof a.name, "%s", types[j].name);
        a.hersteller = def->index;
        a.typ = j;
        cltParseLayers(&a, types[j].layers);
        a.schmal_verleimt = 0;
        a.reserve = 0;
        a.b_x = a.b_y = a.e_x = a.e_y = def->board;
        a.f_v = types[j].f_v > 0.0 ? types[j].f_v : def->f_v;
        a.f_r = def->f_r;
        a.f_tor = types[j].f_tor > 0.0 ? types[j].f_tor : def->f_tor;
        // Must precede the derivation, which looks up strengths by grade. It also overrides a ":g"
        // suffix on the first and last layer.
        if (def->outerGrade >= 0 && a.anz_schichten > 0) {
            a.schicht[0].guete = def->outerGrade;
            a.schicht[a.anz_schichten - 1].guete = def->outerGrade;
        }
    }
    for (int j = 0; j < count; ++j)
        cltDeriveLayup(&h->typen[j], def);
    return h;
}
