// Result captions.
#include "model/resultcaptions.h"

#include "model/kolptreeitem.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "kvtlib/ptrarr.h"

namespace {

const QChar sigma(0x03C3);
const QChar tau(0x03C4);

// Component name and unit of the result types 0..13 (3..5 have none).
bool component(int t, QString &name, QString &unit)
{
    // Indexed directly by result type; the null entries keep the later names in step with the
    // numbering.
    static const char *const names[14] = {"ux", "uy", "uz", nullptr, nullptr, nullptr, "nxx",
                                          "nyy", "nxy", "mxx", "myy", "mxy", "qx", "qy"};
    // The bounds are tested before the table is read. On failure name and unit stay as they were.
    if (t < 0 || t > 13 || names[t] == nullptr)
        return false;
    name = QString::fromLatin1(names[t]);
    // Forces per length in kN/m beside the moments in kNm/m, as the print list writes them.
    unit = t <= 2 ? QStringLiteral("[mm]")
                  : (t >= 9 && t <= 11) ? QStringLiteral("[kNm/m]") : QStringLiteral("[kN/m]");
    return true;
}

// The three forms of a name with its unit; lineBreak is what stands between them in the caption.
void writeForms(QString &out, const QString *value, bool unitOnly, const QString &valueName,
                const QString &caption, const QString &unit)
{
    // A value takes precedence over unitOnly: "1.5" for nxx gives "nxx = 1.5 [kN/m]" even when
    // unitOnly is set.
    if (value)
        out = valueName + QStringLiteral(" = ") + *value + QLatin1Char(' ') + unit;
    else if (unitOnly)
        out = unit;
    else
        out = caption;
}

// Three explicit forms.
void writeTexts(QString &out, const QString *value, bool unitOnly, const QString &valueForm,
                const QString &caption, const QString &unit)
{
    // Same precedence as writeForms. Callers build all three texts beforehand; a valueForm made
    // without a value is dropped here.
    out = value ? valueForm : unitOnly ? unit : caption;
}

// Tries extremizations first, then load collectives, then the tables of the check type. A key that
// matches nothing leaves out as it was, and the result is true in every case, so it does not tell
// whether a caption was written.
bool checkCaption(QString &out, const QString *v, int checkType, int subType, int t,
                  bool unitOnly)
{
    QString name, unit;
    // Minimum and maximum of an extremization.
    if ((subType == ExtremierungType || subType == ZusammenfassungType) && t >= 0 && t <= 29
        && component(t < 16 ? t : t - 16, name, unit)) {
        // Maxima sit 16 above their minima: t = 22 gives base 6 and "max nxx", t = 6 gives "min
        // nxx". Types without a component, such as 14 or 19 (base 3), fail the condition above and
        // run on into the check tables.
        const QString full = (t < 16 ? QStringLiteral("min ") : QStringLiteral("max ")) + name;
        const int base = t < 16 ? t : t - 16;
        writeForms(out, v, unitOnly, full, full + (base <= 2 ? " \n" : "\n") + unit, unit);
        return true;
    }
    // Here the component number is used unshifted and gets no "min" or "max"; types above 13 run
    // on into the check tables.
    if (subType == Lastfallkollektiv && component(t, name, unit)) {
        writeForms(out, v, unitOnly, name, name + (t <= 2 ? " \n" : "\n") + unit, unit);
        return true;
    }
    // Empty without a value: the value forms below are put together in any case, and writeTexts
    // uses them only when v is set.
    const QString value = v ? *v : QString();
    if (checkType == 222) {
        // Indexed by t - 37, so t = 45 reads entry 8, "wxy,net,fin", and t = 46 its "req"
        // counterpart.
        static const char *const names[14] = {
            "wxy,inst", "wxy,inst,req", "wz,inst", "wz,inst,req", "wxy,fin", "wxy,fin,req",
            "wz,fin", "wz,fin,req", "wxy,net,fin", "wxy,net,fin,req", "wz,net,fin",
            "wz,net,fin,req", "wxy,0", "wz,0"};
        if (t >= 37 && t <= 50) {
            const QString n = QString::fromLatin1(names[t - 37]);
            writeForms(out, v, unitOnly, n, n + QStringLiteral(" \n[mm]"), QStringLiteral("[mm]"));
        } else if (t == 51) {
            writeTexts(out, v, unitOnly, "Uxy = " + value + " [-]", QStringLiteral("Uxy,0\n[-]"),
                       QStringLiteral("[-]"));
        } else if (t == 52) {
            writeTexts(out, v, unitOnly, "Uz = " + value + " [-]", QStringLiteral("Uz\n[-]"),
                       QStringLiteral("[-]"));
        }
        return true;
    }
    // Stress checks 221 and 224.
    const QString dash = QStringLiteral("[-]");
    // The codes overlap with those of 222: 51 is Uxy there and Uσxx here, 38 is wxy,inst,req there
    // and σxx,min here. The 222 branch must therefore return before this switch.
    switch (t) {
    case 36:
    case 46:
        writeTexts(out, v, unitOnly, "U =" + value + " [-]", QStringLiteral("U [-]"), dash);
        break;
    case 37:
        writeTexts(out, v, unitOnly, "kmod = " + value + " [-]", QStringLiteral("kmod [-]"), dash);
        break;
    case 38:
    case 39:
    case 40:
    case 41: {
        static const char *const n[4] = {"xx,min", "yy,min", "xx,max", "yy,max"};
        const QString name38 = QString::fromLatin1(n[t - 38]);
        // The caption passes the line break as the end of the name, because sigmaCaption appends
        // the unit straight after the name.
        writeTexts(out, v, unitOnly, sigmaCaption(name38, v, true),
                   sigmaCaption(name38 + '\n', nullptr, true), stressUnitText());
        break;
    }
    case 43:
    case 47:
    case 48: {
        const QString n = t == 43 ? QStringLiteral("tor") : t == 47 ? QStringLiteral("xy")
                                                                    : QStringLiteral("yx");
        writeTexts(out, v, unitOnly, tauCaption(n, v, true), tauCaption(n + '\n', nullptr, true),
                   stressUnitText());
        break;
    }
    case 44:
        // The ratio borrows the σ helper with an empty name and no stress unit, then adds its own:
        // 0.8 becomes "Uσ = 0.8 [-]". The blank before the bracket comes from the helper.
        writeTexts(out, v, unitOnly, "U" + sigmaCaption(QString(), v, false) + dash,
                   QStringLiteral("U") + sigma, dash);
        break;
    case 45:
        writeTexts(out, v, unitOnly, "U" + tauCaption(QString(), v, false) + dash,
                   QStringLiteral("U") + tau, dash);
        break;
    case 49:
        // withUnit stays false because this quantity is in N/mm, not in the stress unit; its unit
        // is appended by hand.
        writeTexts(out, v, unitOnly, tauCaption(QStringLiteral("tor,nxy"), v, false) + "[N/mm]",
                   tau + QStringLiteral("tor,nxy\n[N/mm]"), QStringLiteral("[N/mm]"));
        break;
    case 50:
        writeTexts(out, v, unitOnly, tauCaption(QStringLiteral("Mphi,tor"), v, false) + "[Nmm]",
                   tau + QStringLiteral("Mphi,tor\n[Nmm]"), QStringLiteral("[Nmm]"));
        break;
    case 51:
    case 52: {
        const QString n = t == 51 ? QStringLiteral("xx") : QStringLiteral("yy");
        writeTexts(out, v, unitOnly, "U" + sigmaCaption(n, v, false) + dash,
                   QStringLiteral("U") + sigma + n + "\n[-]", dash);
        break;
    }
    case 53:
    case 54:
    case 55: {
        const QString n = t == 53 ? QStringLiteral("xy") : t == 54 ? QStringLiteral("yx")
                                                                   : QStringLiteral("tor");
        writeTexts(out, v, unitOnly, "U" + tauCaption(n, v, false) + dash,
                   QStringLiteral("U") + tau + n + "\n[-]", dash);
        break;
    }
    default:
        break;
    }
    return true;
}

// Common body of the σ and τ helpers. Without value and unit it returns just letter and name, so
// callers can use it as a building block behind a "U".
QString greekCaption(QChar letter, const QString &name, const QString *value, bool withUnit)
{
    QString s = letter + name;
    if (value)
        s += QStringLiteral(" = ") + *value + QLatin1Char(' ');
    if (withUnit)
        s += stressUnitText();
    return s;
}

}  // namespace

QString stressUnitText()
{
    // 0x00B2 is the superscript two. The leading blank separates the unit from a name before it
    // and is also there when the unit stands alone.
    return QStringLiteral(" [N/mm") + QChar(0x00B2) + QLatin1Char(']');
}

QString resultUnitCaption(bool withUnit)
{
    // 0x2080 is the subscript zero. Wrapping sigma in a QString makes the sum start as a string
    // and not as two single characters.
    return QString(sigma) + QChar(0x2080) + (withUnit ? stressUnitText() : QString());
}

QString sigma90Caption(bool withUnit)
{
    return QString(sigma) + QChar(0x2089) + QChar(0x2080) + (withUnit ? stressUnitText() : QString());
}

QString tauXyCaption(bool withUnit)
{
    return tau + QStringLiteral("xy") + (withUnit ? stressUnitText() : QString());
}

QString sigmaCaption(const QString &name, const QString *value, bool withUnit)
{
    return greekCaption(sigma, name, value, withUnit);
}

QString tauCaption(const QString &name, const QString *value, bool withUnit)
{
    return greekCaption(tau, name, value, withUnit);
}

// Dispatches on the tree type, then on the check type. The result type alone is ambiguous: 6 is
// nxx for a load case or collective and min nxx for an extremization.
bool resultCaption(QString &out, const QString *value, int treeType, int checkType, int subType,
                   int resultType, bool unitOnly)
{
    if (treeType == LastfallType) {
        QString name, unit;
        if (!component(resultType, name, unit))
            return false;
        writeForms(out, value, unitOnly, name, name + QStringLiteral(" \n") + unit, unit);
        return true;
    }
    if (treeType == NachweisType && (checkType == 221 || checkType == 222 || checkType == 224))
        return checkCaption(out, value, checkType, subType, resultType, unitOnly);
    // Other trees and check types, 211 among them, end here with out unchanged; a caller that must
    // tell the difference presets out with a known text.
    return true;
}

bool resultCaptionUnits(QString &out, int treeType, int checkType, int t)
{
    // The integral of a value over the stations in mm carries the value's unit times mm:
    // displacements mm x mm = mm², forces per length kN/m = N/mm times mm = N, stresses N/mm²
    // times mm = N/mm, ratios [-] times mm = mm; moments per length kNm/m come out in kNm (the
    // cut line scales the sum over mm by 0.001).
    const QString mm2 = QStringLiteral("[mm") + QChar(0x00B2) + QLatin1Char(']');
    // Emptied before the first return, so true with an empty out means that the key has no such
    // unit.
    out.clear();
    if (treeType == LastfallType) {
        if (t >= 0 && t <= 2)
            out = mm2;
        else if ((t >= 6 && t <= 8) || t == 12 || t == 13)
            out = QStringLiteral("[N]");
        else if (t >= 9 && t <= 11)
            out = QStringLiteral("[kNm]");
        else
            return false;
        return true;
    }
    if (treeType != NachweisType || (checkType != 221 && checkType != 222 && checkType != 224))
        return true;
    // No sub-type is passed, so one set of ranges serves the plain and minimum codes 0..13 and the
    // maxima 16 above them: 6..8 recurs as 22..24, 9..11 as 25..27, 12 and 13 as 28 and 29.
    if ((t >= 0 && t <= 2) || (t >= 16 && t <= 18))
        out = mm2;
    else if ((t >= 6 && t <= 8) || t == 12 || t == 13 || (t >= 22 && t <= 24) || t == 28 || t == 29)
        out = QStringLiteral("[N]");
    else if ((t >= 9 && t <= 11) || (t >= 25 && t <= 27))
        out = QStringLiteral("[kNm]");
    else if (checkType == 222 && t >= 37 && t <= 50)
        out = mm2;
    else if (checkType == 222 && (t == 51 || t == 52))
        out = QStringLiteral("[mm]");
    else if (checkType != 222 && (t == 36 || t == 37 || (t >= 44 && t <= 46) || (t >= 51 && t <= 55)))
        out = QStringLiteral("[mm]");
    else if (checkType != 222 && ((t >= 38 && t <= 41) || t == 43 || t == 47 || t == 48))
        out = QStringLiteral("[N/mm]");
    else if (checkType != 222 && t == 49)
        out = QStringLiteral("[N]");
    else if (checkType != 222 && t == 50)
        out = QStringLiteral("[Nmm") + QChar(0x00B2) + QLatin1Char(']');
    // An unlisted code of a check, for example 42 under 221, returns true with out empty, unlike
    // the load case above.
    return true;
}

bool supportResultCaption(QString &out, int t)
{
    static const char *const texts[12] = {"ux [mm]", "uy [mm]", "uz [mm]", "phix [mm]",
                                          "phiy [mm]", "phiz [mm]", "pl[kN/m]", "pn [kN/m]",
                                          "pm [kN/m]", "mt [kNm/m]", "mz [kNm/m]", "my [kNm/m]"};
    if (t < 0 || t > 11)
        return false;
    out = QString::fromLatin1(texts[t]);
    return true;
}

bool beamResultCaption(QString &out, int treeType, int checkType, int t)
{
    // Shifted by 6: type 6 is N and type 11 is Mz.
    static const char *const forces[6] = {"N [kN]", "Vy [kN]", "Vz [kN]",
                                          "Mt [kNm]", "My [kNm]", "Mz [kNm]"};
    if (treeType == LastfallType) {
        if (t < 6 || t > 11)
            return false;
        out = QString::fromLatin1(forces[t - 6]);
        return true;
    }
    if (treeType != NachweisType)
        return true;
    if (checkType != 211 && checkType != 221 && checkType != 222 && checkType != 224)
        return true;
    // The internal forces are handled before the check types part, so all four share them: type 7
    // gives "min/max Vy [kN]".
    if (t >= 6 && t <= 11) {
        out = QStringLiteral("min/max ") + QString::fromLatin1(forces[t - 6]);
        return true;
    }
    const QString y = QStringLiteral("y");
    // From here on a code depends on the check type: 28 is max |σ| for 211 and τy for the others.
    if (checkType == 211) {
        switch (t) {
        case 24: out = "min/max " + sigmaCaption(QString(), nullptr, true); return true;
        case 26: out = tauCaption(y, nullptr, true); return true;
        case 27: out = QStringLiteral("U"); return true;
        // The closing bar is passed as the name so that it lands between σ and the unit: "max |σ|
        // [N/mm²]".
        case 28: out = "max |" + sigmaCaption(QStringLiteral("|"), nullptr, true); return true;
        case 29: out = sigmaCaption(QStringLiteral("v"), nullptr, true); return true;
        default: return false;
        }
    }
    switch (t) {
    case 28: out = tauCaption(y, nullptr, true); return true;
    case 30: out = "U" + sigmaCaption(QString(), nullptr, true); return true;
    case 31: out = "U" + tauCaption(y, nullptr, true); return true;
    case 42: out = QStringLiteral("kmod [-]"); return true;
    case 43: out = sigmaCaption(QStringLiteral("c0"), nullptr, true); return true;
    case 44: out = sigmaCaption(QStringLiteral("t0"), nullptr, true); return true;
    case 46: out = sigmaCaption(QStringLiteral("mz"), nullptr, true); return true;
    default: return false;
    }
}

// The pointer carries no type, so subType decides the cast and must come from the same row. For
// extremizations and collectives the record is dereferenced and must still exist; where that is
// uncertain, currentResultRecordCheck works without following it.
const Nachweis *resultRecordCheck(const void *record, int subType)
{
    if (record == nullptr)
        return nullptr;
    if (subType == ExtremierungType)
        return static_cast<const Extremierung *>(record)->owner;
    if (subType == Lastfallkollektiv)
        return static_cast<const Lastkollektiv *>(record)->owner;
    return static_cast<const Nachweis *>(record);
}

namespace {

// Depth-first search through the nested lists in unter. The record is compared only as an address;
// what gets dereferenced are the entries of the lists themselves.
bool holdsExtremization(const PTRARR *list, const void *record)
{
    for (int i = 0; i < Get_PtrArr_Count(list); ++i) {
        const auto *e = static_cast<const Extremierung *>(Get_PtrArr_Item(list, i));
        // The null test comes first because the recursion reads e->unter.
        if (e && (e == record || holdsExtremization(e->unter, record)))
            return true;
    }
    return false;
}

} // namespace

// Needs no sub-type, since it looks in all the places a record can come from: the checks, their
// extremizations and their collectives. The returned pointer is taken from the group's list, not
// from the record.
const Nachweis *currentResultRecordCheck(const void *record)
{
    const NachweisGruppe *group = Global_NachweisGruppe;
    if (!record || !group)
        return nullptr;
    for (int i = 0; i < Get_PtrArr_Count(group->nachweise); ++i) {
        const auto *n = static_cast<const Nachweis *>(Get_PtrArr_Item(group->nachweise, i));
        if (!n)
            continue;
        if (n == record || holdsExtremization(n->extremierungen, record))
            return n;
        // The items stay untyped because only their addresses are compared.
        for (int k = 0; k < Get_PtrArr_Count(n->lastkollektive); ++k)
            if (Get_PtrArr_Item(n->lastkollektive, k) == record)
                return n;
    }
    return nullptr;
}
