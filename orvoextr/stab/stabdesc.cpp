// Check descriptions of the timber member checks against design strengths, in fire and for the
// deflections (description file).
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/stabintern.h"

namespace {

const char *const kc = "k\316\\c,%s\316r = %.3f";

// " Beiwerte für Stabilität:" with k_c per buckling axis and k_m (DIN) or k_crit (DIN EN 1995).
void stabilityLine(bool bEta, bool bZeta, bool ltb, bool en, const double k[4])
{
    // k holds k_c for eta and zeta, then k_m or k_crit for eta and zeta. The two callers fill it
    // from four consecutive items in that order.
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    Stab_Desc(" %sBeiwerte f\201r Stabilit\204t: ", Stab_Description_Prefix());
    // The separator stays empty until a factor has been printed, so a line that starts with the
    // zeta axis or with the lateral-torsional factors gets no leading comma.
    const char *sep = "";
    if (bEta) {
        Stab_Desc("%s k\316\\c,%s\316r = %.3f", sep, ax.eta, k[0]);
        sep = ",";
    }
    if (bZeta) {
        Stab_Desc("%s k\316\\c,%s\316r = %.3f", sep, ax.zeta, k[1]);
        sep = ",";
    }
    if (ltb) {
        // Both formats take the same three arguments (separator, axis, value), so one call serves
        // either standard. The eta factor is always printed first here, which is why the zeta call
        // can pass a fixed comma.
        const char *f = en ? "%s k\316\\crit,%s\316r = %.3f" : "%s k\316\\m,%s\316r = %.3f";
        Stab_Desc(f, sep, ax.eta, k[2]);
        Stab_Desc(f, ",", ax.zeta, k[3]);
    }
    Stab_Desc("\n");
}

// The strength line with the subscript ("k" characteristic, "d" design).
void strengthLine(const char *sub, double fmEta, double fmZeta, double ft, double fc)
{
    Stab_Desc(" %sFestigkeitskennwerte in MN/m\316/2\316r:  %s", Stab_Description_Prefix(),
              Stab_Strength_Text(sub, fmEta, fmZeta, ft, fc).c_str());
}

// "k_<name>,eta = a, k_<name>,zeta = b", or "k_<name> = a" when both are equal.
void factorPair(const char *name, double a, double b)
{
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    // The comparison is exact, not to the three printed decimals: 1.0 and 1.0 give one entry,
    // while 1.0 and 1.0001 give two entries that both read 1.000.
    if (a != b)
        Stab_Desc("k\316\\%s,%s\316r = %.3f, k\316\\%s,%s\316r = %.3f", name, ax.eta, a, name, ax.zeta, b);
    else
        Stab_Desc("k\316\\%s\316r = %.3f", name, a);
}

// Prints k_m and the k_h factors without ending the line, so that the caller decides what follows.
// Both callers must write the line break themselves.
void khLine(const StabCheckData *data)
{
    Stab_Desc(" %sReduktionsfaktoren f\201r Normalspannungsnachweis:  k\316\\m\316r = %.3f,  ",
              Stab_Description_Prefix(), Stab_Item(data, 54));
    factorPair("h", Stab_Item(data, 60), Stab_Item(data, 61));
    Stab_Desc(",  k\316\\h,t\316r = %.3f", Stab_Item(data, 62));
}

}  // namespace

// Translates a check kind into the flag word for Print_Stab_Check_Description. 0 is a valid result
// (plain check), so an unknown kind is reported as -1 and callers must test for a negative value,
// not for zero. Kind 224 with fireMethod 2 gives 0x210000 | 0x20000 = 0x230000.
int Get_Stab_Check_Kind_Flags(int kind, int flag, int fireMethod)
{
    // The method bit is merged for the kinds 124 and 224 alone; the other kinds ignore fireMethod,
    // just as flag matters for 125 and 225 alone.
    const int method2 = fireMethod == 2 ? 0x20000 : 0;
    switch (kind) {
    case 121: case 122: case 123: return 0;
    case 124: return 0x10000 | method2;
    case 125: return flag ? 0x28 : 0x08;
    case 221: case 222: return 0x200000;
    case 224: return 0x210000 | method2;
    case 225: return flag ? 0x200028 : 0x200008;
    default: return -1;
    }
}

// Sends the kinds 21 to 25 to the description of the other check family and the rest through the
// flag table. A null check or an unknown kind prints nothing.
void Print_Stab_Check_Kind(int point, const StabCheck *check, int flag)
{
    if (!check)
        return;
    if (check->kind >= 21 && check->kind <= 23)
        Print_Zul_Check_Description(point, check, flag, 0);
    else if (check->kind == 24 || check->kind == 25)
        Print_Zul_Check_Description(point, check, flag, 8);
    else {
        const int flags = Get_Stab_Check_Kind_Flags(check->kind, flag, check->fireMethod);
        // flag is used twice: it has already shaped the flag word for the kinds 125 and 225, and
        // it is passed on here as the biaxial argument.
        if (flags >= 0)
            Print_Stab_Check_Description(point, check, flag, flags);
    }
}

// Describes the fire check from values stored with the node instead of working them out again from
// charring and exposure. Check_Stab_Node reads the same items when it uses stored fire values, so
// an item number changed here must change there too.
void Print_Fire_Section_Data(int flags, int type, int method, int biaxial, int notchPosition,
                             double notchDepth, const StabCheckData *data)
{
    if ((method != 1 && method != 2) || !data)
        return;
    const char *P = Stab_Description_Prefix();
    // The two methods have separate item blocks. Method 1 has the stability factors in 81 to 84
    // and the section in 86 to 93, method 2 in 94 to 97 and 98 to 105. Item 85 lies between them
    // and tells whether stored values are to be used.
    const int kBase = method == 1 ? 81 : 94, base = method == 1 ? 86 : 98;
    // This is the condition under which Check_Stab_Node takes over a notch, so the remark appears
    // just for a notch that would otherwise count.
    if (notchPosition >= 1 && notchPosition <= 4 && notchDepth > 0)
        Stab_Desc(" %sKerben werden beim Brandnachweis nicht ber\201cksichtigt.\n", P);
    // The block stores d before b, the reverse of the order a rectangle needs in dims.
    const double d = Stab_Item(data, base), b = Stab_Item(data, base + 1);
    float dims[12] = {0};
    if (type == 1) {
        Stab_Desc(" %sRechteck:  b = %.1f cm,  d = %.1f cm\n", P, b, d);
        dims[0] = static_cast<float>(b);
        dims[1] = static_cast<float>(d);
    } else if (type == 4) {
        // For a circle the diameter goes first, unlike the rectangle, which has b in dims[0].
        // Check_Stab_Node maps the stored pair the same way.
        Stab_Desc(" %sKreis:  d = %.1f cm\n", P, d);
        dims[0] = static_cast<float>(d);
        dims[1] = static_cast<float>(b);
    } else {
        Stab_Desc(" %sUnzul\204ssiger Querschnittstyp %d !!!\n", P, type);
    }
    const double eEta = Stab_Item(data, base + 2), eZeta = Stab_Item(data, base + 3);
    if (eEta != 0 || eZeta != 0) {
        Stab_Desc(" %sExzentrizit\204t der Normalkraft:", P);
        Print_Stab_Eccentricity_Values(eEta, eZeta);
        Stab_Desc("\n");
    }
    Print_Stab_Section_Values(type, dims, biaxial);
    // Buckling about an axis is described when the stored switch is on and the flag word does not
    // suppress that axis.
    const bool bEta = Stab_Switch(data, 47) && !(flags & STAB_NO_BUCKLING_ETA);
    const bool bZeta = Stab_Switch(data, 48) && !(flags & STAB_NO_BUCKLING_ZETA);
    const bool ltb = Stab_Switch(data, 49) != 0;
    if (bEta || bZeta || ltb) {
        const double k[4] = {Stab_Item(data, kBase), Stab_Item(data, kBase + 1),
                             Stab_Item(data, kBase + 2), Stab_Item(data, kBase + 3)};
        stabilityLine(bEta, bZeta, ltb, true, k);
    }
    khLine(data);
    Stab_Desc("\n");
    // These are printed as design values because Check_Stab_Design takes the stored fire strengths
    // as they are, without k_mod / gamma_M.
    strengthLine("d", Stab_Item(data, base + 4), Stab_Item(data, base + 5), Stab_Item(data, base + 6),
                 Stab_Item(data, base + 7));
    Stab_Desc("\n %sEine Schubbeanspruchung darf vernachl\204ssigt werden. ", P);
    Stab_Desc("\n");
}

namespace {

// The limit 1000 L_v / ratio (mm) with the ratio the check uses (300 for the first part, 200 for
// the others when the stored ratio is not positive).
double usedRatio(double stored, int part) { return stored > 0 ? stored : part == 0 ? 300.0 : 200.0; }

// Prints the partial factor for the modulus and the reference lengths that the limit lines after
// it are based on.
void gammaAndLengths(const StabCheckData *data, int gammaItem, int lvM, int lvN)
{
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const char *P = Stab_Description_Prefix();
    Stab_Desc("  %s\316\\M,EMod\316r = %.2f\n", "\300", Stab_Item(data, gammaItem));
    // A missing or non-positive length counts as 1 m. limitLine and limitLineTwice use the same
    // fallback, so the printed length agrees with the printed limits.
    const double m = Stab_Item(data, lvM) > 0 ? Stab_Item(data, lvM) : 1.0;
    const double n = Stab_Item(data, lvN) > 0 ? Stab_Item(data, lvN) : 1.0;
    Stab_Desc(" %sVergleichsl\204ngen:", P);
    if (m == n)
        Stab_Desc("  L\316\\v,%s\316r = L\316\\v,%s\316r = %.3f m\n", ax.m, ax.n, m);
    else
        Stab_Desc("  L\316\\v,%s\316r = %.3f m,  L\316\\v,%s\316r = %.3f m\n", ax.m, m, ax.n, n);
}

// One limit line of a direction: format with (gamma, dir, implies, dir, dir, ratio, limit).
void limitLine(const char *caption, const char *format, const StabCheckData *data, int lvItem,
               int ratioItem, int part, const char *dir, const char *udir)
{
    const char *P = Stab_Description_Prefix();
    const double lv = Stab_Item(data, lvItem) > 0 ? Stab_Item(data, lvItem) : 1.0;
    const double ratio = usedRatio(Stab_Item(data, ratioItem), part);
    Stab_Desc(caption, P, dir);
    // The factor 1000 turns metres into millimetres: L_v = 4.5 m with ratio 300 gives 15.0 mm. The
    // eight arguments must match the placeholders of every format passed in, which the compiler
    // cannot check because the format is a variable.
    Stab_Desc(format, udir, "\300", dir, "\210", dir, dir, ratio, 1000.0 * lv / ratio);
}

// The same for formats that name the direction twice before the implies sign.
void limitLineTwice(const char *caption, const char *format, const StabCheckData *data, int lvItem,
                    int ratioItem, int part, const char *dir, const char *udir)
{
    const double lv = Stab_Item(data, lvItem) > 0 ? Stab_Item(data, lvItem) : 1.0;
    const double ratio = usedRatio(Stab_Item(data, ratioItem), part);
    Stab_Desc(caption, Stab_Description_Prefix(), dir);
    Stab_Desc(format, udir, "\300", dir, dir, "\210", dir, dir, ratio, 1000.0 * lv / ratio);
}

// Has one branch for kind 122, one for 123 and a last one for the remaining kind, 222. Each prints
// its heading first and stops with a remark when its own switch (9, 10 or 45) is off.
void deflectionDescription(const StabCheck *check, const StabCheckData *data)
{
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const char *P = Stab_Description_Prefix();
    if (check->kind == 122) {
        Stab_Desc(" %sNachweis der Verformungen (seltene BS):", P);
        if (!Stab_Switch(data, 9)) {
            Stab_Desc("  wird nicht gef\201hrt\n");
            return;
        }
        // Item 29 is the partial factor; 30 and 34 are the lengths for the m and n directions. The
        // ratios follow their length: 31 to 33 for m, 35 to 37 for n.
        gammaAndLengths(data, 29, 30, 34);
        const char *a = "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\Q,inst,%s\316r %s "
                        "w\316\\A,%s,req\316r = L\316\\v,%s\316r/%.0f = %.1f mm\n";
        limitLine(" %sGrenzwert Teil A in %s-Richtung:", a, data, 30, 31, 0, ax.m, "m");
        limitLine(" %sGrenzwert Teil A in %s-Richtung:", a, data, 34, 35, 0, ax.n, "n");
        const char *b = "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\fin,%s\316r-w\316\\G,inst,%s\316r "
                        "%s w\316\\B,%s,req\316r = L\316\\v,%s\316r/%.0f = %.1f mm\n";
        // Part B shows a difference of two deflections in its format, so the direction appears
        // once more and the other helper is needed. Part index 1 selects 200 as the fallback
        // ratio.
        limitLineTwice(" %sGrenzwert Teil B in %s-Richtung:", b, data, 30, 32, 1, ax.m, "m");
        limitLineTwice(" %sGrenzwert Teil B in %s-Richtung:", b, data, 34, 36, 1, ax.n, "n");
    } else if (check->kind == 123) {
        Stab_Desc(" %sNachweis der Verformungen (quasist\204ndige BS):", P);
        if (!Stab_Switch(data, 10)) {
            Stab_Desc(" wird nicht gef\201hrt\n");
            return;
        }
        gammaAndLengths(data, 29, 30, 34);
        double w0m, w0n;
        Stab_Precamber(data, false, &w0m, &w0n);
        // The factor 10 converts the precamber to millimetres, so 0.5 is printed as 5.00. Adding
        // 0.0 turns a negative zero into a positive one, which would otherwise appear as -0.00.
        Stab_Desc(" %s\232berh\224hungen:  w\316\\0,%s\316r = %.2f mm,  w\316\\0,%s\316r = %.2f mm\n", P,
                  ax.m, 10.0 * w0m + 0.0, ax.n, 10.0 * w0n + 0.0);
        const char *q = "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\fin,%s\316r-w\316\\0,%s\316r %s "
                        "w\316\\%s,req\316r = L\316\\v,%s\316r/%.0f = %.1f mm\n";
        // The ratios 33 and 37 are the third ones of their groups. Index 2 merely has to differ
        // from 0, so that an empty ratio falls back to 200 and not to 300.
        limitLineTwice(" %sGrenzwert in %s-Richtung:", q, data, 30, 33, 2, ax.m, "m");
        limitLineTwice(" %sGrenzwert in %s-Richtung:", q, data, 34, 37, 2, ax.n, "n");
    } else {
        Stab_Desc(" %sNachweis der Verformungen:", P);
        if (!Stab_Switch(data, 45)) {
            Stab_Desc("  wird nicht gef\201hrt\n");
            return;
        }
        gammaAndLengths(data, 70, 71, 75);
        static const char *const captions[3] = {" %sGrenzwert Teil A in %s-Richtung:",
                                                " %sGrenzwert Teil B in %s-Richtung:",
                                                " %sGrenzwert Teil C in %s-Richtung:"};
        // Each format takes the direction once before the implies sign, as limitLine expects. The
        // array index is the part number and must stay in step with captions.
        static const char *const formats[3] = {
            "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\%s,inst\316r %s w\316\\%s,inst,req\316r = "
            "L\316\\v,%s\316r/%.0f = %.1f mm\n",
            "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\%s,fin\316r %s w\316\\%s,fin,req\316r = "
            "L\316\\v,%s\316r/%.0f = %.1f mm\n",
            "  u\316\\%s\316r/%s\316\\M,EMod\316r = w\316\\%s,net,fin\316r %s w\316\\%s,net,fin,req\316r "
            "= L\316\\v,%s\316r/%.0f = %.1f mm\n"};
        // Part 0 reads the ratios 72 and 76, part 1 reads 73 and 77, part 2 reads 74 and 78. The
        // lengths 71 and 75 are shared by all three.
        for (int part = 0; part < 3; ++part) {
            limitLine(captions[part], formats[part], data, 71, 72 + part, part, ax.m, "m");
            limitLine(captions[part], formats[part], data, 75, 76 + part, part, ax.n, "n");
        }
        double w0m, w0n;
        Stab_Precamber(data, true, &w0m, &w0n);
        Stab_Desc(" %s\232berh\224hungen:  w\316\\%s,0\316r = %.2f mm,  w\316\\%s,0\316r = %.2f mm\n", P,
                  ax.m, 10.0 * w0m + 0.0, ax.n, 10.0 * w0n + 0.0);
    }
}

}  // namespace

// Prints nothing without a check, an open description stream or the node records. Otherwise flags
// selects the standard and the fire case, and the node data supply the switches and values.
void Print_Stab_Check_Description(int point, const StabCheck *check, int biaxial, int flags)
{
    StabNodeHead *head;
    StabCheckData *data;
    if (!check || !Check_Description_Stream || !Get_Stab_Node_Records(point, &head, &data))
        return;
    Set_Stab_Axis_Names();
    // The deflection kinds need none of the strength, section or stability data below, so they are
    // finished here.
    if (check->kind == 122 || check->kind == 123 || check->kind == 222) {
        deflectionDescription(check, data);
        Set_Stab_Axis_Names();
        return;
    }
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const char *P = Stab_Description_Prefix();
    const bool en = (flags & STAB_EN_SET) != 0;
    const bool fire = (flags & STAB_FIRE) != 0;
    // Each standard has its own switch numbers. They have to agree with dinItems and enItems of
    // the check, or the text would describe a different check from the one carried out.
    const bool bEta = Stab_Switch(data, en ? 47 : 12) && !(flags & STAB_NO_BUCKLING_ETA);
    const bool bZeta = Stab_Switch(data, en ? 48 : 13) && !(flags & STAB_NO_BUCKLING_ZETA);
    const bool ltb = Stab_Switch(data, en ? 49 : 14) != 0;
    Stab_Desc(" %sNachweis der Tragf\204higkeit", P);
    if (fire)
        Stab_Desc(" (Brandschutz)");
    // The fire check needs two switches: the one for the load-bearing check and its own.
    // Check_Stab_Node applies the same condition and then returns 0.
    if (!Stab_Switch(data, en ? 44 : 8) || (fire && !Stab_Switch(data, en ? 46 : 11))) {
        Stab_Desc(" wird nicht gef\201hrt\n");
        return;
    }
    // First of four consecutive items with the stability factors: 81 or 40 in fire, 66 or 25
    // otherwise, the first of each pair for DIN EN 1995.
    const int kItem = fire ? (en ? 81 : 40) : (en ? 66 : 25);
    const double k[4] = {Stab_Item(data, kItem), Stab_Item(data, kItem + 1),
                         Stab_Item(data, kItem + 2), Stab_Item(data, kItem + 3)};
    if (bEta || bZeta) {
        Stab_Desc(": ");
        Stab_Desc(" mit Knicken um ");
        // With both axes active the text reads "eta/zeta", with one active it names that axis.
        // Lateral-torsional buckling is appended with "und" here, but starts the phrase with "mit"
        // when there is no buckling.
        if (bEta && bZeta)
            Stab_Desc("%s/%s", ax.eta, ax.zeta);
        else
            Stab_Desc("%s", bEta ? ax.eta : ax.zeta);
        if (ltb)
            Stab_Desc(" %s Kippen", "und");
    } else if (ltb) {
        Stab_Desc(": ");
        Stab_Desc(" %s Kippen", "mit");
    }
    Stab_Desc("\n");
    const int method = (flags & STAB_FIRE_REDUCED_SECTION) ? 2 : 1;
    if (fire) {
        Stab_Desc(" %sBrandschutznachweis:  Methode mit %s\n", P,
                  method == 2 ? "reduziertem Querschnitt" : "reduzierten Eigenschaften");
        // The stored number is a floating point value. Adding 0.1 before truncation lets 0.99999
        // count as 1.
        if (en && static_cast<int>(Stab_Item(data, 85) + 0.1) == 1) {
            // The stored fire section brings its own dimensions, factors and strengths, so it
            // replaces the remaining description and the function ends here.
            Print_Fire_Section_Data(flags, head->sectionType, method, biaxial, Stab_Switch(data, 7),
                                    Stab_Item(data, 24), data);
            Set_Stab_Axis_Names();
            return;
        }
        Print_Stab_Section(head->sectionType, Stab_Dimensions(data), biaxial, Stab_Switch(data, 7),
                           Stab_Item(data, 24), Stab_Switch(data, en ? 53 : 17), method,
                           Stab_Item(data, en ? 80 : 39));
    }
    if (bEta || bZeta || ltb)
        stabilityLine(bEta, bZeta, ltb, en, k);
    if (en) {
        khLine(data);
        Stab_Desc("\n %sReduktionsfaktoren f\201r Schubspannungsnachweis:  ", P);
        factorPair("cr", Stab_Item(data, 63), Stab_Item(data, 64));
        Stab_Desc(",  k\316\\shape\316r = %.3f\n", Stab_Item(data, 65));
    } else {
        Stab_Desc(" %sReduktionsfaktor f\201r Normalspannungsnachweis:  k\316\\red\316r = %.3f\n", P,
                  Stab_Item(data, 18));
    }
    // First of five consecutive strengths: bending eta, bending zeta, tension, compression and
    // shear. Check_Stab_Node starts one item earlier because it also reads the factor in front of
    // them.
    const int s = en ? 55 : 19;
    strengthLine("k", Stab_Item(data, s), Stab_Item(data, s + 1), Stab_Item(data, s + 2),
                 Stab_Item(data, s + 3));
    // strengthLine leaves its line open, so the shear strength can be added to it here.
    Stab_Desc(", f\316\\v,k\316r = %.2f\n", Stab_Item(data, s + 4));
    Set_Stab_Axis_Names();
}
