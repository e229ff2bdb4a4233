// Plate model of a member section for the partial internal forces method: the plates of a
// catalogue profile or of a section given by plate dimensions, stored in the section's method
// word and block, and the two plastic shape factors computed with the method itself.
#include "orvoextr/stab/tsv.h"

#include "orvoextr/stab/profil.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/stab/stmember.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Reduces a member section to a few plates and stores them for the partial internal forces method.
// Build_TSV_Section clears the old method data, lets profileModel or plateModel write the plates
// through a PlateBlock, and then stores the method word. Only after that can it run the
// load-factor search on the stored model to get the two shape factors, so this order must stay.
// The Is_ functions answer from the family or kind alone, without building, and their case lists
// have to match the refusals in the two model functions.
enum { P_H = 0, P_B = 1, P_S = 2, P_T = 3, P_A = 4, P_WPLY = 17, P_WPLZ = 22, P_R = 25 };

// The block being filled, by plate.
struct PlateBlock {
    // Points into the caller's 16-float block and does not own it. Plates that a model does not
    // set keep the zeros written beforehand.
    float *p;
    void upper(double y, double z, double b, double t) { set(2, 8, y, z, b, t); }
    void web(double y, double z, double h, double t) { set(4, 10, y, z, h, t); }
    void lower(double y, double z, double b, double t) { set(6, 12, y, z, b, t); }
    // at is the index of the centre pair and dim that of the size pair; the values are narrowed to
    // float.
    void set(int at, int dim, double y, double z, double b, double t)
    {
        p[at] = float(y), p[at + 1] = float(z), p[dim] = float(b), p[dim + 1] = float(t);
    }
};

bool turnedName(const char *name) { return name[0] == '-'; }

// The profile name from the fifth character, without blanks around it.
void profileName(const char *name, char *out, size_t size)
{
    // A name of four characters or fewer gives an empty profile name instead of a read past its
    // end.
    const char *s = std::strlen(name) > 4 ? name + 4 : "";
    while (*s == ' ')
        ++s;
    std::snprintf(out, size, "%s", s);
    size_t n = std::strlen(out);
    while (n > 0 && out[n - 1] == ' ')
        out[--n] = '\0';
}

// Plain three-plate I (flanges at ∓(h - t)/2, web between them).
void plainI(PlateBlock &B, double h, double b, double s, double t, double web)
{
    // z points downwards, so the upper flange is negative. The web length is passed in because
    // callers differ: with h = 20 and t = 1 the flanges lie at -9.5 and 9.5, and the web is 19 for
    // h - t or 18 for h - 2t.
    B.upper(0, -(h - t) / 2, b, t);
    B.lower(0, (h - t) / 2, b, t);
    B.web(0, 0, web, s);
}

// Angle (not with option bit 0): the leg of width b as the lower flange, the other as the web.
int angleModel(PlateBlock &B, double h, double b, double s, double t, bool P)
{
    if (P)
        return 0;
    // With h = 10, b = 8 and s = t = 1 the flange lies at z = 4.5 and the web at y = 3.5, z = -0.5
    // with length 9, so it ends at z = 4, where the flange begins.
    B.lower(0, (h - t) / 2, b, t);
    B.web((b - s) / 2, -t / 2, h - t, s);
    return 2;
}

// M section (only with option bit 0): an I whose web is doubled.
int mModel(PlateBlock &B, double h, double b, double s, double t, bool P)
{
    if (!P)
        return 0;
    plainI(B, h, b, 2 * s, t, h - 2 * t);
    return 3;
}

// Rolled I calibrated to its catalogue area and plastic moduli; false when the values do not fit.
bool calibratedI(PlateBlock &B, const float *v)
{
    const double h = v[P_H], b = v[P_B], s = v[P_S], t = v[P_T], A = v[P_A];
    const double Wy = v[P_WPLY], Wz = v[P_WPLZ], r = v[P_R];
    if (!(A > 0 && Wy > 0 && Wz > 0 && r >= 0))
        return false;
    // root is the strip of width s + 2r through the flange thickness. Half of it at each flange is
    // counted with the web: Av gains the area root, and Ww gains root/2 times the lever arm h -
    // 1.5t between the two inner halves.
    const double Af = b * t, root = (s + 2 * r) * t;
    const double Av = A - 2 * Af + root;
    const double Ww = Wy - Af * (h - t) + (h - 1.5 * t) * root / 2;
    // These bounds keep the divisions below valid: Av < A makes AF positive, and Ww < Wy puts the
    // flanges at a positive distance. Nothing has been written yet, so the caller can fall back to
    // the plain model.
    if (!(Av > 0 && Av < A && Ww > 0 && Ww < Wy))
        return false;
    // A rectangle of area Av and length L has the plastic modulus Av·L/4, which gives L. For h = b
    // = 20, s = 0.9, t = 1.5, r = 1.8, A = 78.1 and Wy = 642.5, Av is 24.85 and Ww about 147.4, so
    // the web is about 23.7 long and 1.05 thick.
    const double L = 4 * Ww / Av;
    B.web(0, 0, L, Av / L);
    // AF + Av equals A, so the total area is kept. The flange width follows from giving Wz to the
    // flanges alone, and z from the part of Wy that the web does not carry.
    const double AF = 2 * Af - root;
    const double w = 4 * Wz / AF, z = (Wy - Ww) / AF;
    B.upper(0, -z, w, AF / 2 / w);
    B.lower(0, z, w, AF / 2 / w);
    return true;
}

// Catalogue profile of type `type`: the model kind, or 0 when the method does not apply.
int profileModel(PlateBlock &B, int type, const float *v, bool turned, bool P, bool calibrate)
{
    double h = v[P_H], b = v[P_B], s = v[P_S], t = v[P_T];
    switch (type) {
    case 1:
        if (turned && P) {
            B.lower(0, 0, h - t, s);
            B.web(0, 0, b, 2 * t);
            return 2;
        }
        if (calibrate && calibratedI(B, v))
            return 3;
        plainI(B, h, b, s, t, h - t);
        return 3;
    case 2:
        if (turned && P)
            return 0;
        B.upper(0, (t - h) / 2, b, t);
        B.web(0, t / 2, h - t, s);
        return 2;
    case 3:
        if (P && !turned)
            return 0;
        // The turned channel has its web at the bottom as the lower flange, and its two legs are
        // joined into one web of thickness 2t.
        if (P) {
            B.lower(0, (b - s) / 2, h - 2 * t, s);
            B.web(0, 0, b, 2 * t);
            return 2;
        }
        B.upper(0, -(h - t) / 2, b, t);
        B.lower(0, (h - t) / 2, b, t);
        B.web((b - s) / 2, 0, h - 2 * t, s);
        return 3;
    case 4:
        // Turning exchanges the sides and their thicknesses before the usual M model is applied.
        if (turned)
            std::swap(h, b), std::swap(s, t);
        return mModel(B, h, b, s, t, P);
    case 5:
        return angleModel(B, h, b, s, t, P);
    case 6:
        if (P)
            return 0;
        B.upper((b - s / 2) / 2, -(h - t) / 2, (b + s) / 2, t);
        B.lower(-(b - s / 2) / 2, (h - t) / 2, (b + s) / 2, t);
        B.web(0, 0, h - 2 * t, s);
        return 3;
    case 7:
        B.web(0, 0, h, s);
        return 1;
    case 11:
        if (turned)
            B.web(0, 0, b, h);
        else
            B.web(0, 0, h, b);
        return 15;
    case 12:
        // A wall of half the diameter makes the round bar solid: diameter 4 gives wall 2.
        B.web(0, 0, h, h / 2);
        return 14;
    default:
        return 0;
    }
}

// Section given by plate dimensions d1..d8: the model kind, or 0.
int plateModel(PlateBlock &B, int kind, const float *d, bool P)
{
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    switch (kind) {
    case 1:
        plainI(B, h, b, s, t, h - 2 * t);
        return 3;
    case 2:
        B.upper(0, (t - h) / 2, b, t);
        B.web(0, t / 2, h - t, s);
        return 2;
    case 3:
        B.upper(0, -(h - t) / 2, b, t);
        B.lower(0, (h - t) / 2, b, t);
        B.web((b - s) / 2, 0, h - 2 * t, s);
        return 3;
    case 4:
        return mModel(B, h, b, s, t, P);
    case 5:
        return angleModel(B, h, b, s, t, P);
    case 6:
        if (P)
            return 0;
        B.upper((2 * b - t) / 4, -(h - t) / 2, (2 * b - t) / 2, t);
        B.lower(-(2 * b - t) / 4, (h - t) / 2, (2 * b - t) / 2, t);
        B.web(0, 0, h - 2 * t, s);
        return 3;
    case 7:
        B.web(0, 0, d[0], d[2]);
        return 1;
    case 8:
    case 9:
        if (!P)
            return 0;
        // d[7] is the overall height. With d[7] = 30, d[5] = 2 and d[1] = 1 the flanges lie at -14
        // and 14.5, and the web is 27 long at 0.5, filling the gap between them.
        B.upper(0, (d[5] - d[7]) / 2, d[4], d[5]);
        B.lower(0, (d[7] - d[1]) / 2, kind == 9 ? 2 * d[0] : d[0], d[1]);
        B.web(0, (d[5] - d[1]) / 2, d[7] - d[1] - d[5], d[6]);
        return 3;
    case 10:
        if (!P)
            return 0;
        B.upper(0, (d[5] - d[7]) / 2, d[4], d[5]);
        // The lower flange is centred d[3] above the bottom edge, while the web runs on down to
        // that edge.
        B.lower(0, d[7] / 2 - d[3], d[4] - (d[6] / 2 + 2 * d[2]), d[1]);
        B.web(0, d[5] / 2, d[7] - d[5], d[6]);
        return 3;
    case 11:
        B.web(0, 0, d[0], d[1]);
        return 15;
    case 12:
        // The wall is half the difference of the two diameters: 10 and 8 give 1.
        B.web(0, 0, d[0], (d[0] - d[2]) / 2);
        return 14;
    case 13:
        // Flanges may differ in width and thickness, which moves the web centre off mid-height:
        // d[1] = 2 and d[2] = 1 put it at z = 0.5.
        B.upper(0, (d[1] - d[0]) / 2, d[4], d[1]);
        B.lower(0, (d[0] - d[2]) / 2, d[5], d[2]);
        B.web(0, (d[1] - d[2]) / 2, d[0] - d[2] - d[1], d[3]);
        return 3;
    case 14:
        if (!P)
            return 0;
        B.lower(0, 0, d[0] - 2 * d[3], d[2]);
        B.web(0, 0, d[1], 2 * d[3]);
        return 2;
    default:
        return 0;
    }
}

// Shape factor about one principal axis: the plastic limit moment over M = f_y·W_el (0 when the
// analysis gives none).
float shapeFactor(SectionDescription *head, MEMBER_SECTION_DATA *data, const char *name,
                  double fy, int at, double W)
{
    double forces[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // The load is the elastic limit moment, so U is that moment over the plastic one and 1/U is
    // the shape factor; U = 0.8 gives 1.25.
    forces[at] = fy * W;
    const double fyr[2] = {fy, fy};
    TSV_RESULT r;
    // r is not initialised, so its fields may be read only after the return value 1. The test U >
    // 0 also prevents a division by zero.
    if (Calc_TSV_Utilisation(forces, fyr, head, data, name, &r) == 1 && (r.flags & TSV_APPLIED) &&
        r.U > 0.0)
        return float(1.0 / r.U);
    return 0.0f;
}

} // namespace

int Build_TSV_Section(int index, const SectionDescription *head, MEMBER_SECTION_DATA *data,
                      const char *name, int options)
{
    if (!head || !data || !name)
        return 2;
    // head is const, so the method calls get a local copy to work with.
    SectionDescription h = *head;
    // Word and block are cleared before the first refusal, so a section that is turned down does
    // not keep an earlier model.
    Set_Section_Method(&h, data, 0);
    float *p = Get_Section_Method_Params(&h, data);
    std::memset(p, 0, 16 * sizeof(float));
    if (head->kind == MEMBER_SECTION_IMPORTED)
        return 2;
    PlateBlock B{p};
    const bool P = (options & 1) != 0;
    int kind = 0;
    if (head->profileNumber > 0) {
        char prof[64];
        profileName(name, prof, sizeof prof);
        const int type = Profile_Family(prof);
        if (type > 12)
            return 2;
        // Families not listed leave kind at 0 and end in the common refusal below.
        const bool listed = (type >= 1 && type <= 7) || type == 11 || type == 12;
        if (listed) {
            float v[PROFILE_VALUE_COUNT] = {};
            char code[8] = {};
            // The name must lead to the same catalogue number as the one stored in the section,
            // otherwise the values could belong to another profile.
            if (Lookup_Profile(prof, v, code) != head->profileNumber)
                return 2;
            kind = profileModel(B, type, v, turnedName(name), P, (options & 2) != 0);
        }
    } else {
        kind = plateModel(B, head->kind, data->dims.d, P);
    }
    if (kind == 0) {
        std::memset(p, 0, 16 * sizeof(float));
        return 2;
    }
    // Every model sets a web, so its centre can serve as the reference point.
    p[0] = p[4], p[1] = p[5];
    // Kind 3 with index 5 gives 0x53 plus the prepared bit. Only the low 20 bits of the index are
    // kept, so a larger one cannot spill into that bit.
    Set_Section_Method(&h, data, uint32_t(kind) | (uint32_t(index) & 0xfffff) << 4 | MEMBER_METHOD_PREPARED);

    // Shape factors on the section model of the member section.
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    // The section values must be built before they are read here and by the utilisation search. If
    // that fails, both factors stay 0 and the model still counts as built.
    if (svc && svc->build && svc->values &&
        svc->build(head, name, data, Get_Section_Mode(head->kind, 1)) == 1) {
        const double *v = svc->values();
        // The thickness goes in as mm, and the factor 0.1 turns N/mm2 into kN/cm2: 235 becomes
        // 23.5.
        const double fy =
            Get_StGuete_fy(Get_Member_Grade_Code(nullptr, head->grade), v[SV_TMAX] * 10.0) * 0.1;
        // The smaller modulus belongs to the edge that yields first; the sign only tells the side.
        const double W1 = std::min(std::fabs(v[SV_W1O]), std::fabs(v[SV_W1U]));
        const double W2 = std::min(std::fabs(v[SV_W2O]), std::fabs(v[SV_W2U]));
        p[14] = shapeFactor(&h, data, name, fy, 4, W1);
        p[15] = shapeFactor(&h, data, name, fy, 5, W2);
    }
    return 3;
}

int Calc_TSV_Section(int index, const SectionDescription *head, MEMBER_SECTION_DATA *data,
                     const char *name)
{
    return Build_TSV_Section(index, head, data, name, 0);
}

// Gives the same answer as the model functions for the same option bit 0, but does not look up the
// catalogue, so a build can still return 2 after a 1 here.
int Is_TSV_Section(const SectionDescription *head, int flag, const char *name, int options)
{
    if (!head || !flag || !name || head->kind == MEMBER_SECTION_IMPORTED)
        return 0;
    const bool a = (options & 1) != 0;
    if (head->profileNumber > 0) {
        char prof[64];
        profileName(name, prof, sizeof prof);
        const bool turned = turnedName(name);
        switch (Profile_Family(prof)) {
        case 1: case 7: case 11: case 12: return 1;
        case 2: return !(turned && a);
        case 3: return !(!turned && a);
        case 4: return a;
        case 5: case 6: return !a;
        default: return 0;
        }
    }
    switch (head->kind) {
    case 1: case 2: case 3: case 7: case 11: case 12: case 13: return 1;
    case 4: case 8: case 9: case 10: case 14: return a;
    case 5: case 6: return !a;
    default: return 0;
    }
}

// Takes no options and ignores turning; its answers equal those of Is_TSV_Section with options 0.
int Is_TSV_Section_Kind(const SectionDescription *head, int flag, const char *name)
{
    if (!head || !flag || !name || head->kind == MEMBER_SECTION_IMPORTED)
        return 0;
    int k = head->kind;
    if (head->profileNumber > 0) {
        char prof[64];
        profileName(name, prof, sizeof prof);
        k = Profile_Family(prof);
        // 13 is accepted as a plate kind but refused as a catalogue family, as in the build.
        if (k == 13)
            return 0;
    }
    switch (k) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 11: case 12: case 13: return 1;
    default: return 0;
    }
}
