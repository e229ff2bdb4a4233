// Steel and aluminium member check: the check flags of a member section, the elastic stress check
// with DIN 18800 elements 747, 749 and 750, the general-section check and the check of one member
// section for one combination of internal forces.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/profil.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/stab/stprofil.h"
#include "orvoextr/stab/tsv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 1/√3 turns a normal strength into the shear strength after von Mises: 218.2 MN/m² gives 218.2 ·
// 0.57735 = 126.0 MN/m².
const double INV_SQRT3 = 0.5773502691896258;

// The report line (format with the indent) that says why the partial internal forces method gave
// no complete result: by the first missing bit of its result flags; none for a complete result.
const char *tsvFailureReason(int ok, uint32_t flags, uint32_t kind)
{
    // The returned texts serve the caller as printf formats with the indent as sole argument, so a
    // new text needs exactly one %s and no other conversion.
    static const char *const failed =
        "%s" BOLD "Unbekannter Fehler" NORMAL " in Teilschnittgr\224\341enverfahren !!!\n";
    // Without a completed run the flags carry no meaning, so they are not looked at.
    if (ok != 1)
        return failed;
    if (!(flags & TSV_APPLIED))
        return "%s" BOLD "Der Querschnitt kann nicht nachgewiesen werden !!!" NORMAL "\n";
    if (!(flags & TSV_SHEAR_OK))
        return "%s" BOLD "Die Schubspannungen k\224nnen vom Querschnitt nicht aufgenommen werden !!!" NORMAL "\n";
    // A missing range bit for N is reported as a moment problem. The kind of method changes only
    // the wording: 1, 14 and 15 speak of bending moments, the rest of flange moments.
    if (!(flags & TSV_N_RANGE))
        return kind == 1 || kind == 14 || kind == 15
                   ? "%s" BOLD "Die Biegemomente k\224nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!" NORMAL "\n"
                   : "%s" BOLD "Die Gurtbiegemomente k\224nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!" NORMAL "\n";
    if (!(flags & TSV_M_RANGE))
        return "%s" BOLD "Die Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!" NORMAL "\n";
    if (!(flags & TSV_U_FOUND))
        return "%s" BOLD "Das y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!" NORMAL "\n";
    // The earlier tests found their bits set. A result still not marked valid has no nameable
    // cause and gets the general text; nullptr means nothing to report.
    return (flags & TSV_U_VALID) ? nullptr : failed;
}

// The elastic set of a standard: σ_v only for EN 1993, all elastic checks otherwise.
int elasticSet(int standard) { return standard == 1 ? CHK_SIGMA_V : CHK_ELASTIC_ALL; }

// Hands out a reference to the one static pointer, so that the setter can assign through the call.
// It is null until a service is set.
const MEMBER_SECTION_SERVICE *&service()
{
    static const MEMBER_SECTION_SERVICE *s = nullptr;
    return s;
}

bool catalogueProfile(const SectionDescription *head)
{
    // Both conditions count: an imported section may carry a profile number and is still treated
    // as having no catalogue family.
    return head->kind != MEMBER_SECTION_IMPORTED && head->profileNumber > 0;
}

// The catalogue name of a profile: after "-" (turned) and the three-character prefix.
const char *catalogueName(const char *name)
{
    if (!name)
        return "";
    // The result points into the passed name and lives no longer than it. A name of exactly four
    // characters gives its terminator, a shorter one the empty literal, so the offset does not run
    // past the end.
    return std::strlen(name) >= 4 ? name + 4 : "";
}

// The legs h, b and the thickness t (cm, P0 to P2 of its values) of a profile by its catalogue
// name; false when no profile has that name.
bool profileLegs(const char *name, double legs[3])
{
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = "";
    // On a miss the legs stay unset, so a caller may read them only after true.
    if (Lookup_Profile(name, values, code) <= 0)
        return false;
    for (int i = 0; i < 3; ++i)
        legs[i] = values[i];
    return true;
}

}  // namespace

// Stores the pointer, not a copy, so the service must outlive its use here. The previous one is
// returned so that a caller can put it back.
const MEMBER_SECTION_SERVICE *Set_Member_Section_Service(const MEMBER_SECTION_SERVICE *s)
{
    const MEMBER_SECTION_SERVICE *old = service();
    service() = s;
    return old;
}

const MEMBER_SECTION_SERVICE *Get_Member_Section_Service(void) { return service(); }

// Gives null both without a service and with a service that has no values function, so callers
// need one test.
const double *Member_Section_Values(void)
{
    return service() && service()->values ? service()->values() : nullptr;
}

double Make_Member_Option(int en, int din)
{
    // The EN option goes into the upper 16 bits and the DIN option into the lower 16. For en = 3
    // and din = 1 this is 3 · 65536 + 1 = 196609, stored as 196609.1. The added 0.1 keeps the
    // truncation on reading at the right integer even if the stored number has become slightly
    // smaller.
    return double((uint32_t(en) & 0xffff) << 16 | (uint32_t(din) & 0xffff)) + 0.1;
}

int Get_Member_Option(const MEMBER_SECTION_DATA *data, int i, int standard)
{
    // The negated comparison also rejects NaN, for which >= is false. The upper bound 2^32 keeps
    // the conversion to uint32_t defined. Anything rejected counts as no option set.
    if (!data || i < 0 || i > 3 || !(data->options[i] >= 0.0) || data->options[i] >= 4294967296.0)
        return 0;
    uint32_t w = (uint32_t)data->options[i];
    // Standards 1 and 2 share the upper half. The stored 196609.1 gives 3 for them and 1 for
    // standard 0.
    return (int)(standard == 1 || standard == 2 ? (w >> 16) & 0xffff : w & 0xffff);
}

int Member_Profile_Family(const char *name)
{
    // A family function of the service takes precedence over the built-in table, and its codes
    // must then agree with those below.
    if (service() && service()->profileFamily)
        return name ? service()->profileFamily(name) : 0;
    const STEEL_PROFILE *p = Find_Steel_Profile(name);
    // A profile that is not found is judged by the first letter of its name; without a name the
    // letter is 0 and the family 0.
    char letter = p ? (char)p->type : (name ? name[0] : 0);
    // Other code here depends on these numbers: family 1 is the condition for element 750, and 11
    // and 12 drop the width-to-thickness check.
    switch (letter) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    default: return 0;
    }
}

// Turns the four option words into check flags: A picks the plastic method, B the
// width-to-thickness check, C the elastic checks, D the DIN elements, fire and buckling. Requests
// that do not suit the section or lack prepared data are then replaced or withdrawn, so the result
// is what can be run, not what was asked for.
int Get_Member_Check_Flags(const int *kind, const SectionDescription *head, const char *name,
                           const MEMBER_SECTION_DATA *data, int biaxial)
{
    if (!head || !data)
        return 0;
    int k0 = kind ? kind[0] : 0, k1 = kind ? kind[1] : 0;
    int standard = Member_Standard(kind);
    int A = Get_Member_Option(data, 0, standard), B = Get_Member_Option(data, 1, standard);
    int C = Get_Member_Option(data, 2, standard), D = Get_Member_Option(data, 3, standard);
    bool catalogue = catalogueProfile(head);
    int E = elasticSet(standard);
    int flags = 0;
    bool sectionChecks = true;

    if (head->kind < 0) {
        // A general section has just its two edge stresses, so a request for the equivalent stress
        // also becomes the normal stress check.
        flags = ((C & 1) || (C & 4)) && !(k0 & 0x20000) ? CHK_SIGMA : 0;
        if (!biaxial)
            return flags;
        sectionChecks = false;
    } else if (k0 & 0x20000) {
        // This bit of the first kind word switches off the section checks; the buckling flags
        // further down are still decided.
        sectionChecks = false;
    }

    if (sectionChecks) {
        // A holds a single choice, so at most one plastic method is set. Other values leave the
        // elastic checks of C alone.
        if (A == 1)
            flags |= CHK_INTERACTION;
        else if (A == 3)
            flags |= CHK_TSV;
        else if (A == 4)
            flags |= CHK_PLO;
        else if (A == 5)
            flags |= CHK_LINES;
        if (B != 0)
            flags |= CHK_CLASS;
        if (C & 1) flags |= CHK_SIGMA;
        if (C & 2) flags |= CHK_TAU;
        if (C & 4) flags |= CHK_SIGMA_V;
        if (D & 1) flags |= CHK_EL747;
        if (D & 2) flags |= CHK_EL749;
        if (D & 4) flags |= CHK_EL750;
        // Fire needs both the mark of the combination and the option of the member.
        if ((k1 & 0x10000) && (D & 0x2000))
            flags |= CHK_FIRE;

        if (flags & CHK_INTERACTION) {
            // The parametric interaction exists for uniaxial bending and shapes 1 to 5. Where it
            // applies it replaces the elastic checks; otherwise the elastic set of the standard is
            // added to what C asked for.
            if (!biaxial && head->word2 >= 1 && head->word2 <= 5)
                flags &= ~(CHK_ELASTIC_ALL | CHK_TSV);
            else
                flags = (flags & ~CHK_INTERACTION) | E;
        }
        bool prepared = (data->method_word & MEMBER_METHOD_PREPARED) != 0;
        if (flags & CHK_TSV) {
            int m = data->method_word & 0xf;
            // The method can run only on a prepared data block of one of these five kinds. Without
            // it the elastic set steps in, so the section does not go unchecked.
            if (prepared && (m == 1 || m == 2 || m == 3 || m == 14 || m == 15)) {
                flags &= ~CHK_ELASTIC_ALL;
                if (D & 0x1000)
                    flags |= CHK_NO_EL755;
            } else {
                flags = (flags & ~CHK_TSV) | E;
            }
        }
        if (flags & (CHK_PLO | CHK_LINES)) {
            // The strain iteration and the line-section method need the prepared mark but no
            // particular kind.
            if (prepared) {
                flags &= ~CHK_ELASTIC_ALL;
                if (D & 0x1000)
                    flags |= CHK_NO_EL755;
            } else {
                flags = (flags & ~(CHK_PLO | CHK_LINES)) | E;
            }
        }
        if (flags & CHK_EL750) {
            // Element 750 is kept just for catalogue profiles of family 1, the same condition that
            // Member_Section_Factors applies again.
            if (!(catalogue && Member_Profile_Family(catalogueName(name)) == 1))
                flags &= ~CHK_EL750;
            flags |= 0x31c;
        } else if (flags & (CHK_EL747 | CHK_EL749)) {
            flags |= 0x31c;
        }
        if (flags & CHK_CLASS) {
            int family = catalogue ? Member_Profile_Family(catalogueName(name)) : 0;
            // Flat and round bars have no thin plate parts to compare with a width-to-thickness
            // limit, whether they come from the catalogue (families 11 and 12) or from dimensions.
            if ((catalogue && (family == 11 || family == 12)) ||
                (!catalogue && (head->kind == MEMBER_SECTION_FLAT_BAR ||
                                head->kind == MEMBER_SECTION_ROUND_BAR)))
                flags &= ~CHK_CLASS;
        }
    }

    // Buckling is decided outside the section checks, so a member whose section checks are
    // switched off can still get it. It belongs to standard 1 alone.
    if (standard == 1 && !(k0 & 0x40000)) {
        if (!(k0 & 0x10000)) {
            if (D & 0x100) flags |= CHK_BUCKLING_IN;
            if (D & 0x200) flags |= CHK_BUCKLING_OUT;
        } else if (!biaxial && (D & 0x200)) {
            // With bit 0x10000 set, the in-plane check is dropped, and the out-of-plane check
            // remains for uniaxial bending only.
            flags |= CHK_BUCKLING_OUT;
        }
        if (D & 0x400)
            flags |= CHK_D10;
    }
    return flags;
}

// Prepares the factors that turn forces into stresses for element 750, with plastic section
// moduli, and returns the flags without CHK_EL750 where these cannot be formed.
int Member_Section_Factors(int flags, int standard, int family, int biaxial, const double *v,
                           MEMBER_ELASTIC_INPUT *in)
{
    // The factor makes kN and cm² into kN/m²: N = 100 kN on 50 cm² gives 100 · 200 = 20000 kN/m²,
    // which the later factor 0.001 turns into 20 MN/m².
    in->inv_A = v[SV_A] > 0.0 ? 10000.0 / v[SV_A] : 0.0;
    in->inv_Wy = in->inv_Wz = in->f_omega = 0.0;
    // Relies on the four elastic moduli lying next to each other from SV_W1O on: first the two for
    // M_y, then the two for M_z.
    for (int i = 0; i < 4; ++i)
        in->W[i] = v[SV_W1O + i];
    if (family <= 0) {
        // No catalogue profile: element 750 has no plastic moduli to work with.
        return flags & ~CHK_EL750;
    }
    // For DIN 18800 the plastic modulus is capped at 1.25 times the smaller elastic one. With Wpl
    // = 100 cm³ and Wel = 60 cm³ the cap of 75 cm³ counts, and the factor becomes 1000000 / 75 =
    // 13333. The other standards take the full 100 cm³.
    auto factor = [&](double Wpl, double W1, double W2, double *out) {
        double Wel = std::min(std::fabs(W1), std::fabs(W2));
        double W = standard == 0 ? std::min(Wpl, 1.25 * Wel) : Wpl;
        if (W > 0.0) {
            *out = 1000000.0 / W;
        } else {
            *out = W * 1000000.0;
            // Without a positive modulus no plastic stress can be formed, so the element is
            // withdrawn.
            flags &= ~CHK_EL750;
        }
    };
    factor(v[SV_WPLY], v[SV_W1O], v[SV_W1U], &in->inv_Wy);
    // In uniaxial bending the factors for M_z and the bimoment stay zero.
    if (biaxial) {
        factor(v[SV_WPLZ], v[SV_W2O], v[SV_W2U], &in->inv_Wz);
        double omega = std::min(std::fabs(v[SV_OMEGA_MAX]), std::fabs(v[SV_OMEGA_MIN]));
        // The 10^8 consists of 10^4 from kNm² to kNcm² and 10^4 from kN/cm² to kN/m².
        if (v[SV_IOMEGA] > 0.0 && omega > 0.0)
            in->f_omega = omega / v[SV_IOMEGA] * 100000000.0;
    }
    if (family != 1)
        flags &= ~CHK_EL750;
    return flags;
}

// Compares the elastic stresses with their strengths and applies the reliefs of DIN 18800. On
// entry the flags of elements 747, 749 and 750 are permissions; after the σ_v check the returned
// flags tell which were used. The U passed in, from a plastic method or zero, is a lower bound of
// the result.
int Check_Member_Elastic(int flags, const MEMBER_ELASTIC_INPUT *in, double U, int *level,
                         MEMBER_ELASTIC_OUTPUT *out, FILE *report)
{
    MEMBER_ELASTIC_OUTPUT o = {};
    const double fyd = in->fyd;
    const double tauRd = fyd * INV_SQRT3;
    double sigvRd = fyd;
    // A strength of zero or less gives the ratio 0 instead of a division by zero.
    auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };

    double Usig = (flags & CHK_SIGMA) ? ratio(in->sigma, fyd) : 0.0;
    bool el750 = (flags & CHK_EL750) && (flags & CHK_SIGMA);
    double Usig_pl = 0.0, Uv_pl = 0.0;
    if (el750) {
        // Adds the absolute parts, as if they met in one point. N = 100 kN on 50 cm² gives 20
        // MN/m² and M_y = 30 kNm on 300 cm³ gives 100 MN/m², so s = 120 MN/m² and, with f_yd =
        // 218.2, the ratio is 0.55.
        double s = std::fabs(in->N * in->inv_A) + std::fabs(in->M_y * in->inv_Wy);
        if (in->biaxial)
            s += std::fabs(in->M_z * in->inv_Wz);
        s *= 0.001;
        if (in->B != 0.0)
            s += std::fabs(in->B * in->f_omega) * 0.001;
        // The permission is taken back here and set again only if the plastic stresses are really
        // used.
        flags &= ~CHK_EL750;
        Usig_pl = ratio(s, fyd);
        Uv_pl = ratio(std::sqrt(s * s + 3.0 * in->tau * in->tau), fyd);
    }
    double Utau = (flags & CHK_TAU) ? ratio(in->tau, tauRd) : 0.0;
    // The shear ratio goes in separately, so the substitution after element 750 cannot lower it.
    double U1 = std::max(U, Utau);
    double Uv = 0.0;
    if (flags & CHK_SIGMA_V) {
        // The equivalent stress may be skipped as long as σ or τ stays within half its strength.
        // With f_yd = 218.2 and τ_Rd = 126.0, σ = 200 and τ = 40 pass because 40 ≤ 63. The flag
        // stays set for the report, and element 749 has nothing left to raise.
        if ((flags & CHK_EL747) && !(in->sigma > 0.5 * fyd && in->tau > 0.5 * tauRd)) {
            flags &= ~CHK_EL749;
            Uv = 0.0;
        } else {
            sigvRd = fyd;
            if (flags & CHK_EL749) {
                flags &= ~CHK_EL749;
                bool raise;
                if (!in->biaxial) {
                    // Up to 0.8 · f_yd the limit of the equivalent stress may rise by a tenth: for
                    // 218.2 the condition is σ ≤ 174.6 and the raised limit 240.0 MN/m².
                    raise = in->sigma <= 0.8 * fyd;
                } else if (in->W[0] == 0.0 || in->W[1] == 0.0 || in->W[2] == 0.0 || in->W[3] == 0.0) {
                    raise = true;
                } else {
                    // In biaxial bending the 0.8 limit is tested for each moment on its own
                    // together with N, at both edges. One edge beyond it is enough to refuse the
                    // increase.
                    double sN = in->N * 0.001 * in->inv_A;
                    double e[4] = {sN + 1000.0 * in->M_y / in->W[0], sN + 1000.0 * in->M_y / in->W[1],
                                   sN - 1000.0 * in->M_z / in->W[2], sN - 1000.0 * in->M_z / in->W[3]};
                    raise = true;
                    for (double x : e)
                        if (std::fabs(x) > 0.8 * fyd)
                            raise = false;
                }
                if (raise) {
                    sigvRd = 1.1 * fyd;
                    flags |= CHK_EL749;
                }
            }
            // The aluminium yield criterion sets σ_v² against C · f², so a linear ratio needs the
            // root of C in the strength.
            if (in->standard == 2)
                sigvRd *= std::sqrt(Get_Alu_Yield_C());
            Uv = ratio(in->sigma_v, sigvRd);
            flags &= ~CHK_EL747;
        }
    }
    // The plastic moduli step in only where an elastic ratio exceeds 1 and they lower it. With
    // U_sig = 1.05 and 0.93 from element 750, the result is 0.93; an elastic ratio of 0.98 would
    // be kept even if the plastic one were smaller.
    if (el750 && ((Usig > 1.0 && Usig_pl < Usig) || (Uv > 1.0 && Uv_pl < Uv))) {
        Usig = Usig_pl;
        Uv = Uv_pl;
        // The plastic equivalent stress was compared with the plain f_yd, so a strength raised
        // before must not remain in the output.
        sigvRd = fyd;
        flags &= ~CHK_EL747;
        flags |= CHK_EL750;
        // Using plastic reserve asks more of the plate parts, so the width-to-thickness check
        // moves from the elastic limits to the next stricter ones.
        if (level && *level == 0)
            *level = 1;
    }
    o.U_sig = Usig;
    o.U_tau = Utau;
    o.U_v = Uv;
    // U1 contains the U passed in, so this check can raise an earlier utilisation but not lower
    // it.
    o.U_el = std::max({Usig, Uv, U1});
    o.U = o.U_el;
    o.fyd = fyd;
    o.tauRd = tauRd;
    o.sigvRd = sigvRd;
    if (out)
        *out = o;

    if (report) {
        const char *prefix = "";
        std::fputs(Get_Check_Line_Indent2(), report);
        if (flags & CHK_SIGMA) {
            // The stress is recomputed from ratio and strength, so after element 750 the line
            // shows the substituted stress that belongs to the printed ratio.
            std::fprintf(report, "%s%s/%s" SUB "R,d" NORMAL " = %.1f/%.1f = %.3f", prefix, SIGMA, SIGMA,
                         Usig * fyd, fyd, Usig);
            prefix = ",  ";
        }
        if (flags & CHK_TAU) {
            std::fprintf(report, "%s%s/%s" SUB "R,d" NORMAL " = %.1f/%.1f = %.3f", prefix, TAU, TAU,
                         Utau * tauRd, tauRd, Utau);
            prefix = ",  ";
        }
        if (flags & CHK_SIGMA_V) {
            if (flags & CHK_EL747)
                std::fputs("  (El. 747)", report);
            else
                std::fprintf(report, "%s%s" SUB "v" NORMAL "/%s" SUB "vR,d" NORMAL " = %.1f/%.1f = %.3f",
                             prefix, SIGMA, SIGMA, Uv * sigvRd, sigvRd, Uv);
            if (flags & CHK_EL749)
                std::fputs("  (El. 749)", report);
            if (flags & CHK_EL750)
                std::fputs("  (El. 750)", report);
        }
        std::fputs("\n", report);
    }
    return flags;
}

// Checks a section known only by its area and two moduli. It writes entries 0, 1, 4 and 8 of out
// and leaves the rest alone, so the caller has to clear the array first.
int Check_General_Section(const int *kind, int flags, double N, double M_y,
                          const SectionDescription *head, const MEMBER_SECTION_DATA *data,
                          double gammaM, double *out, FILE *report)
{
    double s1 = 0.0, s2 = 0.0;
    // A zero area or modulus means the value is not given, and its part is left out.
    if (data->A_gen != 0.0) {
        s1 += N / data->A_gen;
        s2 += N / data->A_gen;
    }
    // Positive M_y presses the upper edge and pulls the lower. The values are in m² and m³: N =
    // -100 kN on 0.01 m² gives -10 MN/m², M_y = 20 kNm on 0.001 m³ gives 20 MN/m², hence -30 above
    // and +10 below.
    if (data->W_o != 0.0)
        s1 -= M_y / std::fabs(data->W_o);
    if (data->W_u != 0.0)
        s2 += M_y / std::fabs(data->W_u);
    s1 *= 0.001;
    s2 *= 0.001;
    out[0] = s1;
    out[1] = s2;
    // The edge stresses are delivered even when no check is wanted; the result then has no done
    // bit.
    if (!(flags & CHK_SIGMA))
        return MEMBER_GENERAL;
    int standard = Member_Standard(kind);
    // Steel grades carry bit 0x10000 for standard 1, so that the lookup takes the grade of that
    // standard. No wall thickness is known here, so 0 is passed.
    int grade = standard == 1 ? (head->grade & 0xffff) | 0x10000 : head->grade & 0xffff;
    double fy = standard == 2 ? Get_AlGuete_f0(grade) : Get_StGuete_fy(grade, 0.0);
    if (flags & CHK_FIRE)
        fy *= data->k_y;
    double fyd = gammaM > 0.0 ? fy / gammaM : 0.0;
    double gov = std::max(std::fabs(s1), std::fabs(s2));
    double U = fyd > 0.0 ? gov / fyd : 0.0;
    out[4] = gov;
    out[8] = U;
    if (report)
        std::fprintf(report,
                     "%sSpannungen (elast.):  %s" SUB "o" NORMAL " = %.2f MN/m" SUP "2" NORMAL ",  %s" SUB
                     "u" NORMAL " = %.2f MN/m" SUP "2" NORMAL ",  %s/%s" SUB "R,d" NORMAL
                     " = %.1f/%.1f = %.3f\n",
                     Get_Check_Line_Indent2(), SIGMA, s1, SIGMA, s2, SIGMA, SIGMA, gov, fyd, U);
    return MEMBER_GENERAL | MEMBER_ELASTIC_DONE | MEMBER_ELASTIC_GOVERNS;
}

// Runs one section through a fixed order: flags, section model and elastic stresses, strengths,
// plastic method, elastic check, width-to-thickness, buckling. The order matters, since a failed
// plastic method switches on the elastic check and both set the level that the width-to-thickness
// check uses. The array out takes nine values: edge stresses, τ, σ_v, governing stress, limit
// moment, two width ratios and U.
int Check_Steel_Member_Core(const int *kind, const double *f, const SectionDescription *head,
                            const char *name, const MEMBER_SECTION_DATA *data, double gammaM,
                            double gammaMb, double *out, int options, int biaxial,
                            MEMBER_CHECK_RESULT *result, double *U_b, FILE *report)
{
    static const int NO_KIND[2] = {0, 0};
    const int *k = kind ? kind : NO_KIND;
    const int standard = Member_Standard(kind);
    const int E = elasticSet(standard);
    const MEMBER_SYMBOLS &sym = *Get_Member_Symbols(standard);
    const char *indent = Get_Check_Line_Indent2();
    double local[9];
    // With a local array as substitute the code below can write without testing out.
    if (!out)
        out = local;
    // Clearing comes before the first return, so a caller reusing its array does not read values
    // of an earlier section.
    std::fill(out, out + 9, 0.0);
    if (U_b)
        *U_b = 0.0;
    if (result) {
        std::memset(result, 0, sizeof *result);
        // -1 says that no width-to-thickness check ran, as 0 is a valid index.
        result->class_index = -1;
        result->kind0 = k[0];
        result->kind1 = k[1];
    }
    if (Get_Keep_Plastic_Results()) {
        // The kept line lists of the last check are released.
        void **kept = Get_Kept_Plastic_Results();
        Free_PLO_Line_Results(static_cast<PLO_Line_List *>(kept[0]));
        Free_TSV_Line_List(static_cast<TSV_Line_List *>(kept[1]));
        // The two slots own their lists. Emptying them prevents a second release, and a caller
        // must be done with the kept lists before the next check starts.
        kept[0] = kept[1] = nullptr;
    }
    if (!f || !head || !data)
        return 0;
    const double N = f[0], Vy = f[1], Vz = f[2], Tt = f[3], My = f[4], Mz = f[5], Tw = f[6], B = f[7];
    const int grade = standard == 2 ? head->grade & 0xffff
                                    : (head->grade & 0xffff) | (standard == 1 ? 0x10000 : 0);
    int flags = Get_Member_Check_Flags(k, head, name, data, biaxial);
    int res = 0;
    double U = 0.0, Ub = 0.0;
    // Each return below goes through this function, so that result and U_b agree with the returned
    // bits. It captures by reference and sees the state at the time of the call. U_max also covers
    // the width ratio and buckling, which U does not.
    auto finish = [&]() {
        if (result) {
            result->flags = flags;
            result->result = res;
            result->U = U;
            result->U_b = Ub;
            result->U_max = std::max({result->U_class, U, Ub, result->interaction.U});
        }
        if (U_b)
            *U_b = Ub;
        return res;
    };

    if (report) {
        if (k[1] & 0xffff)
            std::fprintf(report, "%sau\341ergew\224hnliche Kombination:  %s" SUB "M" NORMAL " = %.2f\n",
                         indent, GAMMA, gammaM);
        if (!biaxial) {
            std::fprintf(report, "%sSchnittgr\224\341en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n",
                         indent, N, sym.shear, Vz, My);
        } else {
            std::fprintf(report,
                         "%sSchnittkr\204fte:  N = %.2f kN,  %s" SUB ETA NORMAL " = %.2f kN,  %s" SUB ZETA
                         NORMAL " = %.2f kN\n%sMomente:  T = %.3f kNm,  M" SUB ETA NORMAL
                         " = %.2f kNm,  M" SUB ZETA NORMAL " = %.2f kNm\n",
                         indent, N, sym.shear, Vy, sym.shear, Vz, indent, Tt + Tw, My, Mz);
            // The line above prints T as the sum of both torsion parts; the split appears only
            // when warping takes a share.
            if (Tw != 0.0 || B != 0.0)
                std::fprintf(report,
                             "%sW\224lbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm" SUP
                             "2" NORMAL "\n",
                             indent, sym.tp, Tt, sym.ts, Tw, sym.bimoment, B);
        }
    }

    if (head->kind < 0) {
        // A general section has no section model: no buckling check.
        if (result)
            result->flags0 = flags;
        res = Check_General_Section(k, flags, N, My, head, data, gammaM, out, report);
        // U comes from out[8], which is still 0 if the normal stress check was not requested.
        U = out[8];
        return finish();
    }

    const MEMBER_SECTION_SERVICE *svc = service();
    int mode = Get_Section_Mode(head->kind, biaxial);
    // The service must have these three functions; classRows is optional and tested where it is
    // used. The build comes last in the condition, because values and stresses take no section
    // argument and refer to the one just built.
    if (!svc || !svc->build || !svc->values || !svc->stresses || svc->build(head, name, data, mode) != 1) {
        res = MEMBER_NOT_BUILDABLE;
        // No check has run, so the flags must not claim one.
        flags = 0;
        return finish();
    }
    const double *v = svc->values();
    // The section model works in kN and cm: 1 kNm = 100 kNcm and 1 kNm² = 10000 kNcm².
    double sf[8] = {N, Vy, Vz, Tt * 100.0, My * 100.0, Mz * 100.0, Tw * 100.0, B * 10000.0};
    MEMBER_ELASTIC_STRESSES st = {};
    if (!v || svc->stresses(sf, &st) != 1) {
        res = MEMBER_NOT_BUILDABLE;
        flags = 0;
        return finish();
    }
    // From kN/cm² to MN/m²: 21.82 becomes 218.2. The elastic check and the report use MN/m², the
    // plastic methods kN/cm².
    const double smax = st.sigma_max * 10.0, smin = st.sigma_min * 10.0, sabs = st.sigma_abs * 10.0;
    const double tau = st.tau_abs * 10.0, sigv = st.sigma_v * 10.0;
    if (result && st.n_values > 0)
        std::memcpy(result->points, st.points, sizeof st.points);
    if (report) {
        std::fprintf(report,
                     "%sNormalspannungen (elast.):  %s" SUB "max" NORMAL " = %.2f MN/m" SUP "2" NORMAL
                     ",  %s" SUB "min" NORMAL " = %.2f MN/m" SUP "2" NORMAL "\n",
                     indent, SIGMA, smax, SIGMA, smin);
        std::fprintf(report,
                     "%sextr. Spannungen (elast.):  %s = %.2f MN/m" SUP "2" NORMAL ",  %s = %.2f MN/m" SUP
                     "2" NORMAL ",  %s" SUB "v" NORMAL " = %.2f MN/m" SUP "2" NORMAL "\n",
                     indent, SIGMA, sabs, TAU, tau, SIGMA, sigv);
    }

    // Strengths.
    const bool catalogue = catalogueProfile(head);
    // Family 0 for a section outside the catalogue makes Member_Section_Factors withdraw element
    // 750.
    const int family = catalogue ? Member_Profile_Family(catalogueName(name)) : 0;
    double fy, Emod;
    if (standard == 2) {
        fy = Get_AlGuete_f0(grade);
        Emod = Get_AlGuete_E_G(grade, nullptr);
    } else {
        // The yield strength falls with the wall thickness, so the thickest wall decides; the
        // model gives cm, the lookup gets mm.
        fy = Get_StGuete_fy(grade, v[SV_TMAX] * 10.0);
        Emod = Get_StGuete_E_G(grade, nullptr);
    }
    double classFactor = 1.0;
    if (flags & CHK_FIRE) {
        fy *= data->k_y;
        // In fire the width limits shrink as well, through a factor of 0.85 on ε.
        classFactor = 0.85;
    }
    const double fyd = gammaM > 0.0 ? fy / gammaM : 0.0;
    if (result) {
        // Keeps the flags as planned, before a failed method or an unusable element changes them;
        // the flags field gets the final state.
        result->flags0 = flags;
        // The design strength every part of the check takes (a thick wall's lowered f_y), also
        // when no elastic check runs.
        result->fyd = 0.1 * fyd;
    }
    MEMBER_ELASTIC_INPUT in = {};
    in.standard = standard;
    in.biaxial = biaxial;
    in.sigma = sabs;
    in.tau = tau;
    in.sigma_v = sigv;
    in.fyd = fyd;
    in.N = N;
    in.M_y = My;
    in.M_z = Mz;
    in.B = B;
    flags = Member_Section_Factors(flags, standard, family, biaxial, v, &in);

    // Edge stresses.
    if (!biaxial && (smax - smin) * My < 0.0) {
        out[0] = smax;
        out[1] = smin;
    } else {
        out[0] = smin;
        out[1] = smax;
    }
    out[2] = tau;
    out[3] = sigv;

    // Plastic method: the parametric interaction, the line-section method, the partial internal
    // forces method or the strain iteration; a method that fails hands over to the elastic check.
    res = MEMBER_ROAD;
    // The level says how much plastic reserve is used: 0 for elastic, 1 and 2 for plastic. It
    // later selects class 3, 2 or 1 as 3 - level.
    int level = 0;
    // Option bit 4 demands the strictest width limits once the plastic capacity is exhausted.
    const int raised = (options & 4) ? 2 : 1;
    // A plastic utilisation found: it governs, with its limit moment M_pl (kNcm) in out[5] (kNm).
    auto acceptPlastic = [&](double Upl, double Mpl) {
        U = Upl;
        // A nearly full plastic utilisation takes the raised level. Below that, level 1 applies if
        // the elastic σ_v exceeds the yield strength: U = 0.80 with σ_v = 230 against 218.2 gives
        // 1, with σ_v = 200 it stays 0. The margins of 0.001 keep rounding from changing the
        // class.
        if (U > 0.999)
            level = std::max(level, raised);
        else if (sigv > 1.001 * fyd)
            level = std::max(level, 1);
        out[5] = std::fabs(Mpl) * 0.01;
        res |= MEMBER_ELASTIC_DONE | MEMBER_PLASTIC_DONE;
        if (U > 990000.0)
            Trace_Plastic_Overflow();
    };
    // A plastic method without a result: the elastic checks of the standard take its place.
    auto plasticFailed = [&](int method) {
        res |= MEMBER_PLASTIC_FAILED;
        // Swapping the flags is what starts the elastic block further down, and without a plastic
        // flag that block's result also governs. Element 750 is left out of the replacement.
        flags = (flags & ~method) | (E & ~CHK_EL750);
    };
    if (flags & CHK_INTERACTION) {
        double S[6];
        for (int i = 0; i < 6; ++i)
            S[i] = data->p[i];
        // The parameters are copied because the fifth is turned into a design value; the data
        // record stays unchanged for the next combination.
        S[4] = gammaM > 0.0 ? S[4] / gammaM : 0.0;
        double Mgr = 0.0, pair[2] = {0.0, 0.0};
        int exceeded = 0;
        int code = Calc_Plastic_Interaction(nullptr, N, My, Vz, S, head->word2, &Mgr, &exceeded, &U, pair);
        if (code == 0) {
            level = U > 0.999 ? raised : (sigv > 1.001 * fyd ? 1 : 0);
            // This method delivers its limit moment in kNm already, so it does not go through
            // acceptPlastic, which converts from kNcm.
            out[5] = Mgr;
            res = MEMBER_ROAD | MEMBER_ELASTIC_DONE | MEMBER_PLASTIC_DONE;
            if (report)
                std::fprintf(report,
                             "%sAusnutzung aus Interaktion:  M" SUB "gr" NORMAL " = %.2f kNm  %s  U" SUB "%s"
                             NORMAL " = %.3f\n",
                             indent, Mgr, ARROW, SIGMA, U);
        } else {
            if (report) {
                std::fprintf(report, "%s" BOLD "Fehler" NORMAL " in Interaktion:  ", indent);
                if (code == 1)
                    std::fprintf(report, "N / N" SUB "pl" NORMAL " = %.2f > %.2f", pair[0], pair[1]);
                else if (code == 2)
                    std::fprintf(report, "%s / %s" SUB "pl" NORMAL " = %.2f > %.2f", sym.shear, sym.shear,
                                 pair[0], pair[1]);
                else if (code == 3)
                    std::fprintf(report, "N" SUB "0" NORMAL " / N" SUB "pl" NORMAL " = %.2f > %.2f", pair[0],
                                 pair[1]);
                else if (code == 4)
                    std::fprintf(report, "M / M" SUB "pl" NORMAL " = %.2f > %.2f", pair[0], pair[1]);
                else
                    std::fputs("unbekannter Fehler !!!", report);
                std::fputs("\n", report);
            }
            res = MEMBER_PLASTIC_FAILED | MEMBER_ROAD;
            // The call may have written U. It must be cleared, since the elastic check takes U as
            // its lower bound.
            U = 0.0;
            level = 0;
            flags = (flags & ~CHK_INTERACTION) | (E & ~CHK_EL750);
        }
    } else if (flags & CHK_LINES) {
        // Line-section method of the section library.
        const double fyr[2] = {0.1 * fy, 0.1 * fyd};
        LINE_SECTION_RESULT lr;
        TSV_Line_List *list = nullptr;
        // The line list is built only if it will be printed or kept.
        const bool wantList = report || Get_Keep_Plastic_Results();
        int ok = Calc_Line_Section_Utilisation_Ex(sf, fyr, head, data, &lr, wantList ? &list : nullptr);
        // Success of the call is not enough; the result must also be marked valid, otherwise the
        // elastic check takes over.
        if (ok && (lr.flags & LINE_RESULT_VALID)) {
            acceptPlastic(lr.U_pl, lr.My);
            if (result)
                result->lines = lr;
            Print_Line_Section_Result(report, 0, indent, sf, &lr, list);
        } else {
            if (report)
                std::fprintf(report, "%s" BOLD "Unbekannter Fehler" NORMAL
                             " im Teilschnittgr\224\341en-Verfahren !!!\n", indent);
            plasticFailed(CHK_LINES);
        }
        // Either the slot takes over the list or it is released here, also after a failure. The
        // slot was emptied at the start, so nothing is overwritten.
        if (list && Get_Keep_Plastic_Results())
            Get_Kept_Plastic_Results()[1] = list;
        else
            Free_TSV_Line_List(list);
    } else if (flags & CHK_TSV) {
        // Partial internal forces method on the plate model prepared in the data record; without
        // the limitation after element 755 switched off, the moments are raised where the plastic
        // shape factor exceeds 1.25 (M_pl limited to 1.25·M_el).
        double tf[8];
        // Works on a copy, so the raised moments affect this method alone.
        std::memcpy(tf, sf, sizeof tf);
        if (!(flags & CHK_NO_EL755)) {
            const double ay = data->method_params[14], az = data->method_params[15];
            // A shape factor of 1.5 raises the moment by 0.8 · 1.5 = 1.2, which equals lowering
            // M_pl from 1.5 to 1.25 · M_el. At 1.25 the factor is exactly 1, so there is no jump.
            // The bimoment follows the factor of M_z.
            if (ay > 1.25)
                tf[4] *= 0.8 * ay;
            if (az > 1.25)
                tf[5] *= 0.8 * az, tf[7] *= 0.8 * az;
        }
        const double fyr[2] = {0.1 * fy, 0.1 * fyd};
        TSV_RESULT tr;
        const int ok = Calc_TSV_Utilisation(tf, fyr, head, data, name, &tr);
        const bool valid = ok == 1 && (tr.flags & TSV_U_VALID);
        // An incomplete result is printed too, so the report shows how far the method got before
        // the reason follows.
        if (ok == 1)
            Print_TSV_Result(report, 0, indent, &tr);
        if (report) {
            const char *reason = tsvFailureReason(ok, tr.flags, data->method_word & 0xf);
            if (reason)
                std::fprintf(report, reason, indent);
            if (!valid)
                std::fprintf(report, "%s" BOLD "Der Nachweis wird elastisch gef\201hrt !!!\n", indent);
        }
        if (valid) {
            // The limit moments differ by direction, so the sign of M_y picks the one that belongs
            // to the loading.
            acceptPlastic(tr.U, tf[4] < 0.0 ? tr.M_min_s : tr.M_max_s);
            if (result)
                result->tsv = tr;
        } else {
            plasticFailed(CHK_TSV);
        }
    } else if (flags & CHK_PLO) {
        // Strain iteration: the plastic limit state of the built section with the settings of the
        // prepared method block (tolerance, limit strain, hardening, mask value), forces in the
        // force mode of the section model (a model without stress table has none: the forces
        // stay as they are rather than being cleared).
        double pf[8];
        std::memcpy(pf, sf, sizeof pf);
        const DWQB_Stress_Table &S = DWQB_Current_Stress_Table;
        if (S.kind >= 2 && S.kind <= 7)
            Transform_Section_Forces(&pf[0], &pf[1], &pf[2], &pf[3], &pf[4], &pf[5], &pf[6], &pf[7],
                                     std::atan2(S.sin_alpha, S.cos_alpha), S.kind);
        const float *plo = data->method_params;
        // The template supplies the remaining fields. Strengths and modulus change to kN/cm², so E
        // = 210000 MN/m² becomes 21000.
        PLO_Material pm = PLO_MATERIAL_TEMPLATE;
        pm.fy_k = 0.1 * fy, pm.fy = 0.1 * fyd, pm.E = 0.1 * Emod;
        pm.eps_u = plo[3], pm.hardening = plo[4], pm.mask_value = plo[5];
        // The values are assigned by position, so their order has to follow the field order of
        // PLO_Options.
        const PLO_Options po{static_cast<int32_t>(data->method_word), v[SV_ALPHA], v[SV_YS], v[SV_ZS],
                             v[SV_YM], v[SV_ZM], plo[2], 100.0, 0.0};
        const bool wantList = report || Get_Keep_Plastic_Results();
        PLO_Line_List *list = nullptr;
        PLO_Result pr;
        const int ok = Calc_DWQB_PLO_Result(pf, &pm, &po, &pr, wantList ? &list : nullptr);
        if (ok && (pr.flags & 0x1000000)) {
            Print_DWQB_PLO_Result(report, 0, indent, pf, &pr, list);
            acceptPlastic(pr.U, pr.My_pl);
            if (result)
                result->plo = pr;
        } else {
            if (report)
                std::fprintf(report, "%s" BOLD "Unbekannter Fehler" NORMAL
                             " im Verfahren der Dehnungsiteration !!!\n", indent);
            plasticFailed(CHK_PLO);
        }
        // Same handover as for the line sections, but slot 0 holds this type of list; the release
        // at the next start casts by slot.
        if (list && Get_Keep_Plastic_Results())
            Get_Kept_Plastic_Results()[0] = list;
        else
            Free_PLO_Line_Results(list);
    }

    // Elastic check.
    if (flags & CHK_ELASTIC_ALL) {
        MEMBER_ELASTIC_OUTPUT eo;
        flags = Check_Member_Elastic(flags, &in, U, &level, &eo, report);
        U = eo.U;
        res |= MEMBER_ELASTIC_DONE;
        if (result) {
            // The result record holds strengths in kN/cm², while the elastic check works in MN/m².
            result->fyd = 0.1 * eo.fyd;
            result->tauRd = 0.1 * eo.tauRd;
            result->sigvRd = 0.1 * eo.sigvRd;
            result->U_sig = eo.U_sig;
            result->U_tau = eo.U_tau;
            result->U_v = eo.U_v;
            result->U_el = eo.U_el;
        }
    }
    // Only without a plastic method can U be read as a stress: U = 0.9 with f_yd = 218.2 gives
    // 196.4 MN/m². Otherwise out[4] stays 0.
    if (!(flags & CHK_PLASTIC)) {
        res |= MEMBER_ELASTIC_GOVERNS;
        out[4] = U * fyd;
    }
    // This is the section utilisation alone; the width ratios have their own entries, and buckling
    // is returned through U_b and result.
    out[8] = U;

    // Width-to-thickness check.
    if (flags & CHK_CLASS) {
        SECTION_CLASS_SETTINGS cs = {};
        cs.standard = k[0];
        cs.flags = 1;
        if (classFactor != 1.0)
            cs.flags |= 4;
        if (standard == 2) {
            if (Is_AlGuete_Class_B(grade))
                cs.flags |= 0x1000;
            if (!catalogue)
                cs.flags |= 0x2000;
        }
        cs.fy = fy;
        cs.E = Emod;
        cs.fyd = fyd;
        cs.eps_factor = classFactor;
        if (svc->classRows)
            cs.n_rows = svc->classRows(&cs.rows);
        double ratio[15];
        // The ratios come in groups of three, one per class, with the strictest first. Level 0
        // gives i = 2 and reads entries 5, 2 and 14 for class 3; level 2 gives i = 0 and reads 3,
        // 0 and 12 for class 1.
        int i = 2 - level;
        double Uoo = 0.0, Uo = 0.0, eps = 0.0;
        // If the ratios cannot be calculated, the three values stay 0 and are reported as such.
        if (Calc_Section_Class_Ratios(&cs, ratio) == 1) {
            Uoo = ratio[3 + i];
            Uo = ratio[i];
            eps = ratio[12 + i];
        }
        out[6] = Uoo;
        out[7] = Uo;
        if (result) {
            result->U_oo = Uoo;
            result->U_o = Uo;
            result->U_class = std::max(Uoo, Uo);
            result->class_index = 2 - level;
        }
        if (report) {
            if (standard != 0)
                std::fprintf(report,
                             "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s" SUB "o-o" NORMAL " = %.3f,  %s" SUB
                             "--o" NORMAL " = %.3f\n",
                             indent, sym.ratio, standard == 2 ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
                             3 - level, EPSILON, eps, sym.ratio, Uoo, sym.ratio, Uo);
            else
                std::fprintf(report,
                             "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s" SUB "o-o" NORMAL
                             " = %.3f,  %s" SUB "--o" NORMAL " = %.3f\n",
                             indent, sym.ratio, level == 0 ? "12-14" : level == 1 ? "15" : "18", EPSILON, eps,
                             sym.ratio, Uoo, sym.ratio, Uo);
        }
        res |= MEMBER_CLASS_DONE;
    }

    // Flexural buckling; a compressed steel member that is also bent, its interaction.
    if (flags & (CHK_BUCKLING_IN | CHK_BUCKLING_OUT | CHK_D10)) {
        MEMBER_BUCKLING_AXIS axes[2];
        // Buckling uses its own partial factor gammaMb and the values of the section built above.
        // Its utilisation goes to Ub and does not change U.
        res |= Check_Member_Buckling(k, N, head, name, data, gammaMb, flags, biaxial, v, family, &Ub,
                                     report, axes);
        if (result)
            std::memcpy(result->buckling, axes, sizeof axes);
        // The interaction has its output in result and is therefore skipped without one, including
        // its report lines.
        if (standard == 1 && result && (My != 0.0 || Mz != 0.0)) {
            const SECTION_CLASS_ROW *rows = nullptr;
            // The plate rows are fetched anew, since the width-to-thickness check may not have
            // run.
            const int nRows = svc->classRows ? svc->classRows(&rows) : 0;
            // A catalogue angle is classed by its legs as well.
            double legs[3];
            // The legs are looked up only for a catalogue angle. If the lookup fails, angle is
            // false and nullptr is passed, so unset legs are not read.
            const bool angle = catalogue && family == SHAPE_ANGLE && profileLegs(catalogueName(name), legs);
            Check_Member_Interaction(N, My * 100.0, Mz * 100.0, v, catalogue ? family : head->kind,
                                     axes, gammaMb, rows, nRows, angle ? legs : nullptr,
                                     &result->interaction, report);
        }
    }
    return finish();
}

// The plain entry point: it takes the same partial factor for section and buckling, reports to the
// current print stream and gives the buckling utilisation only through result.
int Check_Steel_Member(const int *kind, const double *forces, const SectionDescription *head,
                       const char *name, const MEMBER_SECTION_DATA *data, double gammaM, double *out,
                       int options, int biaxial, MEMBER_CHECK_RESULT *result)
{
    return Check_Steel_Member_Core(kind, forces, head, name, data, gammaM, gammaM, out, options, biaxial,
                                   result, nullptr, Get_Point_Print_Stream());
}
