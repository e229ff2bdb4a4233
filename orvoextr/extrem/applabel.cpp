// Short and long labels of result objects and the factor table _BOP.EIN.
#include "orvoextr/extrem/appresult.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// A missing action counts as no imperfection, so a load case without an owner takes the plain "L"
// or "Lastfall" form.
bool imperfectionAction(const Einwirkung *a) { return a && (a->flags & EINWIRKUNG_IMPERFEKTION); }

// f must hold exactly one int conversion such as %d; a result longer than 63 characters is cut.
std::string format(const char *f, int n)
{
    char buf[64];
    snprintf(buf, sizeof buf, f, n);
    return buf;
}

// The check an object of the family range belongs to (null when none).
const Nachweis *checkOf(int family, const void *object)
{
    if (!object)
        return nullptr;
    // The family alone decides the cast, so code and object must belong together: a code of family
    // 7 passed with a load collective would read the wrong record type.
    if (family >= 6 && family <= 9)
        return static_cast<const Extremierung *>(object)->owner;
    if (family >= 10 && family <= 13) {
        const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(object);
        // The collective's own check wins; without one the check of its group is taken, and with
        // neither the label gets no check prefix.
        return lk->owner ? lk->owner : lk->gruppe ? lk->gruppe->owner : nullptr;
    }
    if (family >= 14 && family <= 17)
        return static_cast<const Nachweis *>(object);
    if (family >= 20 && family <= 23)
        return static_cast<const LastkollektivGruppe *>(object)->owner;
    return nullptr;
}

int put(char *text, int size, const std::string &s)
{
    if (!text || size <= 0)
        return 0;
    snprintf(text, size_t(size), "%s", s.c_str());
    // The answer is 0 for an empty text, and also for size 1, where just the terminator fits.
    return *text ? 1 : 0;
}

// ": name" with trailing blanks removed; empty when nothing remains.
std::string namePart(const char *name)
{
    std::string s = name ? name : "";
    // For a name of blanks only, the search gives npos and everything from 0 on is erased. For
    // "Schub" with two trailing blanks the last other character is at 4, so erasing starts at 5
    // and ": Schub" is returned.
    s.erase(s.find_last_not_of(' ') == std::string::npos ? 0 : s.find_last_not_of(' ') + 1);
    return s.empty() ? s : ": " + s;
}

} // namespace

int Format_Result_Short_Label(char *text, int size, int code, const void *object)
{
    const int family = code % 100;
    std::string s;
    if (family == 2 && object) {
        const Lastfall *lc = static_cast<const Lastfall *>(object);
        if (imperfectionAction(lc->owner))
            s = format("I%d", Get_Imperfektion_Nummer(lc));
        else
            s = (lc->owner ? format("E%d/", lc->owner->head.number) : "") + format("L%d", lc->head.number);
    } else if (family == 5) {
        s = "Zusammenfassung";
    } else if (family == 60 && object) {
        const Einwirkung *a = static_cast<const Einwirkung *>(object);
        s = imperfectionAction(a) ? "Imperf." : format("Einw. %d", a->head.number);
    } else if (object && family >= 6 && family <= 23 && !(family >= 18 && family <= 19)) {
        // The outer condition admits 6..17 and 20..23, so testing the upper bounds is enough here
        // and the last branch gets 20..23. Widening that condition would send the new families
        // into one of these casts.
        if (family <= 9) {
            s = format("EX%d", static_cast<const Extremierung *>(object)->head.number);
        } else if (family <= 13) {
            const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(object);
            s = (lk->gruppe ? format("LG%d/", lk->gruppe->head.number) : "") + format("LK%d", lk->head.number);
        } else if (family <= 17) {
            s = format("Nachw. %d", static_cast<const Nachweis *>(object)->head.number);
        } else {
            s = format("LG%d", static_cast<const LastkollektivGruppe *>(object)->head.number);
        }
        const Nachweis *check = checkOf(family, object);
        // The label grows from the back: collective 4 of group 2 in check 3 goes from "LK4" to
        // "LG2/LK4" to "NW3/LG2/LK4". Families 14 to 17 are the check itself and already show its
        // number.
        if (check && !(family >= 14 && family <= 17))
            s = format("NW%d/", check->head.number) + s;
    } else {
        // The text is emptied even though nothing is reported as written, so an old label does not
        // stay in the caller's buffer.
        return put(text, size, "") * 0;
    }
    return put(text, size, s);
}

int Format_Result_Long_Label(char *text, int size, int options, int code, const void *object)
{
    const int family = code % 100;
    const bool texts = options & LABEL_OBJECT_TEXT, names = options & LABEL_OBJECT_NAME;
    auto named = [&](const KVTExportHead &h) { return names ? namePart(h.name) : std::string(); };
    std::string s;
    if (family == 2 && object) {
        const Lastfall *lc = static_cast<const Lastfall *>(object);
        if (imperfectionAction(lc->owner)) {
            s = (texts ? format("Imperfektion %d", Get_Imperfektion_Nummer(lc)) : "") + named(lc->head);
        } else if (texts || names) {
            // The action prefix comes only together with a text or a name; with neither option s
            // stays empty instead of ending up as a bare "Einwirkung 2: ".
            s = (lc->owner ? format("Einwirkung %d: ", lc->owner->head.number) : "") +
                (texts ? format("Lastfall %d", lc->head.number) : "") + named(lc->head);
        }
    } else if (family == 5) {
        s = names ? "Zusammenfassung aller Nachweise" : "";
    } else if (family == 60 && object) {
        const Einwirkung *a = static_cast<const Einwirkung *>(object);
        if (imperfectionAction(a))
            s = texts || names ? "Imperfektionen" : "";
        else
            s = (texts ? format("Einwirkung %d", a->head.number) : "") + named(a->head);
    } else if (object && family >= 6 && family <= 23 && !(family >= 18 && family <= 19)) {
        if (family <= 9) {
            const Extremierung *e = static_cast<const Extremierung *>(object);
            if (e->parent && (texts || names)) {
                // A sub-extremization (a k_mod group) by its outermost extremization and its name.
                char name[160];
                s = Get_Extremierung_Name(name, sizeof name, e);
            } else {
                if (texts)
                    s = format("Extremierung %d", e->head.number);
                s += named(e->head);
            }
        } else if (family <= 13) {
            const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(object);
            s = (texts ? format("Lastkollektiv %d", lk->head.number) : "") + named(lk->head);
        } else if (family <= 17) {
            // The object is the check itself, whose number and name come from the prefix built
            // below.
            s = names ? "Zusammenfassung" : "";
        } else {
            const LastkollektivGruppe *g = static_cast<const LastkollektivGruppe *>(object);
            s = (texts ? format("Lastkollektiv-Generierung %d", g->head.number) : "") + named(g->head);
        }
        // With all four options, check 3 named "Schub" gives the prefix "Nachweis 3: Schub"; the
        // object part "Extremierung 8: Extr" then follows after ": ". When the object part is
        // empty, the prefix stands alone without a trailing colon.
        if (const Nachweis *check = checkOf(family, object)) {
            std::string prefix = (options & LABEL_CHECK_NUMBER) ? format("Nachweis %d", check->head.number) : "";
            if (options & LABEL_CHECK_NAME)
                prefix += namePart(check->head.name);
            s = prefix + (s.empty() ? "" : ": " + s);
        }
    }
    return put(text, size, s);
}

// ---- _BOP.EIN -------------------------------------------------------------------------------------

namespace {

struct BopTable {
    bool read = false;
    // Pair k of the file goes to elements 2k and 2k + 1; pairs that are not read keep these
    // defaults.
    double stored[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};  // factors 3..10
} B;

void readBop()
{
    if (B.read)
        return;
    // Set before the file is opened, so a missing file is tried once and the defaults then hold
    // until Reset_BOP_Factors.
    B.read = true;
    FILE *fp = KVTOpenComponentFile("_BOP.EIN", "r");
    if (!fp)
        return;
    int version = 0;
    if (fscanf(fp, "V%d\n", &version) == 1) {
        // Up to version 1 the file has three pairs, so elements 6 and 7 keep 1.5 and 1.15.
        const int lines = version > 1 ? 4 : 3;
        for (int k = 0; k < lines; ++k) {
            double a, b;
            // A pair is taken over only when both numbers were read; the first incomplete one ends
            // the reading, and the pairs before it stay in force.
            if (fscanf(fp, " %lf%lf", &a, &b) != 2)
                break;
            B.stored[2 * k] = a;
            B.stored[2 * k + 1] = b;
        }
    }
    fclose(fp);
}

void fromStored(int type, const double stored[8], double f[10])
{
    // The eight stored values land in f[2] to f[9], behind the two fixed ones; the other types do
    // not use stored at all.
    if (type > 30) {
        f[0] = f[1] = 1.0;
        std::copy(stored, stored + 8, f + 2);
    } else if (type == 1 || type == 9) {
        f[0] = 0.0;
        f[1] = 1.75;
        std::fill(f + 2, f + 10, 1.0);
    } else {
        std::fill(f, f + 10, 1.0);
    }
}

} // namespace

void Get_BOP_Factors(int type, double factors[10])
{
    if (!factors)
        return;
    readBop();
    fromStored(type, B.stored, factors);
}

void Get_BOP_Factors_From_Record(const double *const *holder, int type, double factors[10])
{
    if (!factors)
        return;
    if (!holder || !*holder) {
        readBop();
        fromStored(type, B.stored, factors);
        return;
    }
    const double *r = *holder;  // f1..f8
    // The record keeps its last two pairs in the opposite order to the table: f7 and f8 go to
    // elements 4 and 5, f5 and f6 to 6 and 7.
    const double stored[8] = {r[0], r[1], r[2], r[3], r[6], r[7], r[4], r[5]};
    fromStored(type, stored, factors);
}

// Assigning a fresh table restores the defaults along with the read flag, so values of an earlier
// file do not survive when the next one is shorter or missing.
void Reset_BOP_Factors() { B = BopTable(); }
