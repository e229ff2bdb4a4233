// The point check of the beams; see membercheck.h.
#include "tqvsbnw/calc/membercheck.h"

#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/resulthooks.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/chkinput.h"
#include "orvoextr/lastmodell.h"
#include "orvoextr/nwsection.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "tqvsbnw/nachweisinput.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Indent of the detail lines; the lines that begin with a blank of their own take two blanks.
const char *const INDENT = "   ";
const char *const SHORT_INDENT = "  ";

bool accidental(int loadDurationClass)
{
    return loadDurationClass == LDC_AUSSERGEWOEHNLICH || loadDurationClass == LDC_ERDBEBEN;
}

// The largest of the values; not a number when one of them is not (a quotient by zero must not
// vanish in a comparison).
double worst(std::initializer_list<double> values)
{
    double m = -HUGE_VAL;
    for (double v : values) {
        if (std::isnan(v))
            return v;
        m = std::max(m, v);
    }
    return m;
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A quotient of an action: 0 without the action (whatever the divisor), else infinite or not a
// number when the divisor is 0.
double quotient(double action, double divisor)
{
    return action == 0.0 ? 0.0 : action / divisor;
}

// The check of timber on the given section with the factors already in the result: stresses,
// interaction of axial force and bending, shear and torsion. The quotients are formed as they
// come; what is infinite or not a number (an action on a zero section value or strength) is
// replaced at the end (utilisations 99.9, stresses 0).
void timberCheck(const BeamNachweisInput &in, const MemberForces &f, double strengthFactor,
                 MemberDesignResult *r)
{
    r->ft0d = strengthFactor * in.ft0k;
    r->ft90d = strengthFactor * in.ft90k;
    r->fc90d = strengthFactor * in.fc90k;
    r->fc0d = strengthFactor * in.fc0k;
    // The analysis bends a beam in the panel's plane with the depth h as lever arm (stiffness
    // b h^3 / 12) and across the panel with the width b (h b^3 / 12). So the in-plane moment M_z
    // is rated with b h^2 / 6 (Wh) against the bending strength of the depth h (fmk, size factor
    // of h), the moment M_y across the panel with h b^2 / 6 (Wb) against that of the width b
    // (fmk2, size factor of b).
    r->fmzd = strengthFactor * in.fmk;
    r->fmyd = strengthFactor * in.fmk2;
    r->fvdy = strengthFactor * in.fvk;
    r->fvdz = strengthFactor * in.fvk2;

    const double sigmaMy = quotient(std::fabs(f.My * 1e6), in.Wb);
    const double sigmaMz = quotient(std::fabs(f.Mz * 1e6), in.Wh);
    const double sigmaN = quotient(f.N * 1000.0, in.A);
    const double shearArea = in.kcr * in.b * in.h;
    const double tauY = quotient(1.5 * std::fabs(f.Vy * 1000.0), shearArea);
    const double tauZ = quotient(1.5 * std::fabs(f.Vz * 1000.0), shearArea);
    const double tauTor = quotient(std::fabs(f.Mt) * 1e6, in.Wt);

    const double km = in.km;
    const double bendY = quotient(sigmaMy, r->fmyd);
    const double bendZ = quotient(sigmaMz, r->fmzd);
    double Uc = 0.0, Ut = 0.0, sigmaMin = 0.0, sigmaMax = 0.0;
    if (f.N < 0.0) {
        const double rc = quotient(std::fabs(sigmaN), r->fc0d);
        if (sigmaMy + sigmaMz < 0.01) {
            // Pure compression: the linear ratio, no edge stress on the tension side.
            Uc = rc;
            sigmaMin = sigmaN;
        } else {
            Uc = worst({rc * rc + bendY + km * bendZ, rc * rc + km * bendY + bendZ});
            sigmaMin = sigmaN - sigmaMy - sigmaMz;
            sigmaMax = sigmaN + sigmaMy + sigmaMz;
        }
    } else {
        const double rt = quotient(sigmaN, r->ft0d);
        Ut = worst({rt + bendY + km * bendZ, rt + km * bendY + bendZ});
        sigmaMin = sigmaN - sigmaMy - sigmaMz;
        sigmaMax = sigmaN + sigmaMy + sigmaMz;
    }
    const double ry = quotient(tauY, r->fvdy);
    const double rz = quotient(tauZ, r->fvdz);
    const double rtor = quotient(tauTor, in.kShape * std::min(r->fvdy, r->fvdz));
    const double Utau = worst({ry, rz, rtor, ry * ry + rz * rz + rtor * rtor});
    const double Usigma = worst({Uc, Ut});
    const double U = worst({Usigma, Utau});

    r->sigmaMy = finiteOr(sigmaMy, 0.0);
    r->sigmaMz = finiteOr(sigmaMz, 0.0);
    (f.N < 0.0 ? r->sigmaC0 : r->sigmaT0) = finiteOr(sigmaN, 0.0);
    r->tauY = finiteOr(tauY, 0.0);
    r->tauZ = finiteOr(tauZ, 0.0);
    r->tauTor = finiteOr(tauTor, 0.0);
    r->tauMax = std::max(r->tauY, r->tauZ);
    r->sigmaMin = finiteOr(sigmaMin, 0.0);
    r->sigmaMax = finiteOr(sigmaMax, 0.0);
    r->Uc = f.N < 0.0 ? finiteOr(Uc, MEMBER_U_UNDEFINED) : 0.0;
    r->Ut = f.N < 0.0 ? 0.0 : finiteOr(Ut, MEMBER_U_UNDEFINED);
    r->Usigma = finiteOr(Usigma, MEMBER_U_UNDEFINED);
    r->ry = finiteOr(ry, MEMBER_U_UNDEFINED);
    r->rz = finiteOr(rz, MEMBER_U_UNDEFINED);
    r->rtor = finiteOr(rtor, MEMBER_U_UNDEFINED);
    r->Utau = finiteOr(Utau, MEMBER_U_UNDEFINED);
    r->U = finiteOr(U, MEMBER_U_UNDEFINED);
    for (double *v : {&r->ft0d, &r->ft90d, &r->fc90d, &r->fc0d, &r->fmyd, &r->fmzd, &r->fvdy,
                      &r->fvdz})
        *v = finiteOr(*v, 0.0);
}

// ---- Detail lines ------------------------------------------------------------------------------

void writeInternalForces(FILE *file, int mode, const MemberForces &f, const double *kmod)
{
    if (kmod) {
        if (mode == 0)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  N = %.3f kN,  V\316\\y,d\316r = %.3f kN,  "
                         "M\316\\z,d\316r = %.3f kNm,  k\316\\mod\316r = %.2lf\n",
                         INDENT, f.N, f.Vy, f.Mz, *kmod);
        else if (mode == 1)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  V\316\\z,d\316r = %.3f kN,  M\316\\t,d\316r = "
                         "%.3f kNm,  M\316\\y,d\316r = %.3f kNm,  k\316\\mod\316r = %.2lf\n",
                         INDENT, f.Vz, f.Mt, f.My, *kmod);
        else if (mode == 2)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  N = %.3f kN, V\316\\y,d\316r = %.3f kN, "
                         "V\316\\z,d\316r = %.3f kN, M\316\\t,d\316r = %.3f kNm, M\316\\y,d\316r "
                         "= %.3f kNm, M\316\\z,d\316r = %.3f kNm, k\316\\mod\316r = %.2lf\n",
                         INDENT, f.N, f.Vy, f.Vz, f.Mt, f.My, f.Mz, *kmod);
        return;
    }
    if (mode == 0)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  N = %.3f kN,  V\316\\y,d\316r = %.3f kN,  "
                     "M\316\\z,d\316r = %.3f kNm\n",
                     INDENT, f.N, f.Vy, f.Mz);
    else if (mode == 1)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  V\316\\z,d\316r = %.3f kN,  M\316\\t,d\316r = %.3f "
                     "kNm,  M\316\\y,d\316r = %.3f kNm\n",
                     INDENT, f.Vz, f.Mt, f.My);
    else if (mode == 2)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  N = %.3f kN, V\316\\y,d\316r = %.3f kN, "
                     "V\316\\z,d\316r = %.3f kN, M\316\\y,d\316r = %.3f kNm, M\316\\z,d\316r = "
                     "%.3f kNm\n",
                     INDENT, f.N, f.Vy, f.Vz, f.My, f.Mz);
}

void writeUtilisationLine(FILE *file, const MemberDesignResult &r)
{
    std::fprintf(file,
                 "%sU\316\\\314c0\316r = %.3lf, U\316\\\314t0\316r = %.3lf, U\316\\\326\316r = "
                 "%.3lf \210 \316bU \316b= %.3lf\316r\n",
                 INDENT, r.Uc, r.Ut, r.Utau, r.U);
}

// The lines of the timber and fire checks by the point's detail level (0, 1, 2). The bending
// strength of level 2 is the one of the mode's moment: M_y across the panel in Platte, else M_z.
void writeTimberLines(FILE *file, int mode, int level, const MemberDesignResult &r)
{
    if (level == 2)
        std::fprintf(file,
                     " %s\300 = %.2lf, f\316\\c0,d\316r= %.2lf N/mm\375, f\316\\c90,d\316r= %.2lf "
                     "N/mm\375, f\316\\t0,d\316r= %.2lf N/mm\375, f\316\\v,d\316r= %.2lf "
                     "N/mm\375, f\316\\m,d\316r= %.2lf N/mm\375\n",
                     SHORT_INDENT, r.gammaM, r.fc0d, r.fc90d, r.ft0d, r.fvdz,
                     mode == 1 ? r.fmyd : r.fmzd);
    const bool stresses = level == 1 || level == 2;
    if (mode == 1 || mode == 2) {
        if (stresses)
            std::fprintf(file,
                         "%s\314\316\\c0,d\316r = %.3lf N/mm\375, \314\316\\t0,d\316r= %.3lf "
                         "N/mm\375, \314\316\\my,d\316r= %.3lf N/mm\375, \326\316\\z,d\316r= %.3lf "
                         "N/mm\375, \326\316\\t,d\316r= %.3lf N/mm\375\n",
                         INDENT, r.sigmaC0, r.sigmaT0, r.sigmaMy, r.tauZ, r.tauTor);
        writeUtilisationLine(file, r);
    }
    if (mode == 0 || mode == 2) {
        if (stresses)
            std::fprintf(file,
                         "%s\314\316\\c0,d\316r = %.3lf N/mm\375, \314\316\\t0,d\316r= %.3lf "
                         "N/mm\375, \314\316\\mz,d\316r= %.3lf N/mm\375, \326\316\\y,d\316r= %.3lf "
                         "N/mm\375\n",
                         INDENT, r.sigmaC0, r.sigmaT0, r.sigmaMz, r.tauY);
        writeUtilisationLine(file, r);
    }
}

// ---- Lookups and run state -----------------------------------------------------------------------

// The detail point of a beam whose run index is the point: beams in list order, each beam's
// points in order; null when none is.
const DetailPunkt *beamDetailPoint(int point)
{
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam)
            continue;
        for (const DetailPunkt *p : beam->detailPoints)
            if (p && p->linkId == point)
                return p;
    }
    return nullptr;
}


void fillRow(MemberCheckRow *row, const MemberDesignResult &r)
{
    double *v = row->value;
    v[MEMBER_U] = r.U;
    v[MEMBER_KMOD] = r.kmod;
    v[MEMBER_SIGMA_MIN] = r.sigmaMin;
    v[MEMBER_SIGMA_MAX] = r.sigmaMax;
    v[MEMBER_TAU_MAX] = r.tauMax;
    v[MEMBER_TAU_TOR] = r.tauTor;
    v[MEMBER_U_SIGMA] = r.Usigma;
    v[MEMBER_U_SIGMA2] = r.Usigma;
    v[MEMBER_U_TAU] = r.Utau;
}

// The engine's row of check values as the member check's record of them.
MemberCheckRow *rowOf(double *out)
{
    static_assert(sizeof(MemberCheckRow) == 9 * sizeof(double), "a row of 9 doubles");
    return reinterpret_cast<MemberCheckRow *>(out);
}

}  // namespace

// ---- Point routines ------------------------------------------------------------------------------

bool memberComponentChecked(int calculationMode, int component)
{
    switch (calculationMode) {
    case 0: return component == 6 || component == 7 || component == 11;
    case 1: return component >= 0 && component <= 10;
    case 2: return component >= 6 && component <= 11;
    default: return false;
    }
}

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources)
{
    memberTableExtremization(check, point, component, side, row, out, extremization, sources);
    if (!checkAppliesToPoint(point, 2, check))
        return 0;
    if (!memberComponentChecked(designRunCalculationMode(), component))
        return 0;
    Extremierung *e = static_cast<Extremierung *>(extremization);
    Print_Extremierung_Header(point, component, side, e);
    const int loadClass = e ? Get_Extremierung_KLED(e, mergedLoadDurationClasses()) : 0;
    return checkMemberPoint(check->typ, point, row, rowOf(out), loadClass);
}

int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources)
{
    Lastkollektiv *lk = static_cast<Lastkollektiv *>(collective);
    if (lk)
        memberTableCollective(check, point, row, out, collective, sources);
    if (!checkAppliesToPoint(point, 2, check))
        return 0;
    int loadClass = 0;
    if (lk) {
        Print_Lastkollektiv_Header(point, lk);
        loadClass = Get_Lastkollektiv_KLED(lk, mergedLoadDurationClasses());
    }
    return checkMemberPoint(check->typ, point, row, rowOf(out), loadClass);
}

// ---- The check ---------------------------------------------------------------------------------

std::vector<std::string> uncheckedMemberNotes(const NachweisGruppe *checks)
{
    std::vector<std::string> notes;
    bool metalCheck = false;
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n && !metalCheck; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        metalCheck = check && check->typ == MEMBER_CHECK_STEEL;
    }
    if (!metalCheck)
        return notes;
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam || !isMetalPlate(beam->materialType))
            continue;
        std::string note = std::string("Stab \"") + beam->name + "\": nicht nachgewiesen (";
        if (beam->profileUnknown())
            note += std::string("Profil \"") + beam->profileName +
                    "\" nicht im Profilkatalog, bitte ein Profil w\204hlen)";
        else
            note += "der Nachweis von Stahl- und Aluminiumst\204ben ist nicht verf\201gbar)";
        notes.push_back(note);
    }
    return notes;
}

int checkMemberPoint(int checkType, int point, const double *values, MemberCheckRow *row,
                     int loadDurationClass)
{
    int record = -1;
    if (!beamPointLocation(point, &record, nullptr, nullptr))
        return 0;
    // Steel and aluminium need the member-check library: no check, nothing written or stored.
    if (checkType == MEMBER_CHECK_STEEL)
        return 0;
    BeamNachweisInput in;
    if (!fillBeamNachweisInput(record, &in, false))
        return 0;
    const DetailPunkt *detail = beamDetailPoint(point);

    MemberForces forces;
    forces.N = values[6];
    forces.Vy = values[7];
    forces.Vz = values[8];
    forces.Mt = values[9];
    forces.My = values[10];
    forces.Mz = values[11];
    forces.loadDurationClass = loadDurationClass;

    const bool timber = checkType == MEMBER_CHECK_ULS || checkType == MEMBER_CHECK_FIRE;
    const int mode = designRunCalculationMode();
    FILE *detailFile = Get_Point_Print_Stream();
    if (detailFile != nullptr) {
        if (timber || checkType == MEMBER_CHECK_DEFLECTION) {
            double kmod = 0.0;
            materialKmod(in.materialType, in.grade, in.serviceClass, loadDurationClass, &kmod,
                         nullptr);
            writeInternalForces(detailFile, mode, forces, &kmod);
        } else {
            writeInternalForces(detailFile, mode, forces, nullptr);
        }
    }
    if (!timber)
        return 0;

    MemberDesignResult r;
    if (checkType == MEMBER_CHECK_FIRE) {
        fillBeamNachweisInput(record, &in, true);
        if (!in.fireCheck)
            return 0;
        timberMemberFireDesignValues(&in, &forces, &r);
    } else {
        timberMemberDesignValues(&in, &forces, &r);
    }
    meba95_data.checkValue = std::max(meba95_data.checkValue, r.U);
    // A point whose detail point is in no beam list writes the lines of level 0.
    const int level = detail ? detail->level : 0;
    if (detailFile != nullptr && checkType == MEMBER_CHECK_FIRE && level >= 1)
        std::fprintf(detailFile, "%sBrandquerschnitt \210 b/h = %.1lf/%.1lf mm\n", INDENT, in.b,
                     in.h);
    if (detailFile != nullptr)
        writeTimberLines(detailFile, mode, level, r);
    fillRow(row, r);
    showElementProgress("Stab", record, point);
    return MEMBER_RESULT_TIMBER;
}

int timberMemberDesignValues(const BeamNachweisInput *in, const MemberForces *f,
                             MemberDesignResult *r)
{
    *r = MemberDesignResult();
    if (isMetalPlate(in->materialType))
        return 0;
    const int ldc = f->loadDurationClass;
    r->gammaM = gammaM(in->materialType, in->grade, accidental(ldc) ? 1 : 0);
    materialKmod(in->materialType, in->grade, in->serviceClass, ldc, &r->kmod, nullptr);
    timberCheck(*in, *f, r->kmod / r->gammaM, r);
    return 0;
}

int timberMemberFireDesignValues(const BeamNachweisInput *in, const MemberForces *f,
                                 MemberDesignResult *r)
{
    *r = MemberDesignResult();
    if (isMetalPlate(in->materialType))
        return 0;
    r->kmodFi = 1.0;
    r->kmod = 1.0;
    r->kfi = materialKfi(in->materialType);
    r->gammaM = activeEc5Nad != nullptr ? activeEc5Nad->gammaMFire : 1.0;
    timberCheck(*in, *f, r->kmodFi * r->kfi / r->gammaM, r);
    return 0;
}

MetalMemberFactors metalMemberFactors(const BeamNachweisInput *in, int loadDurationClass)
{
    MetalMemberFactors m;
    const bool acc = accidental(loadDurationClass);
    m.gammaSteel = activeEc3Nad != nullptr
                       ? (acc ? activeEc3Nad->part1.gammaM0Acc : activeEc3Nad->part1.gammaM0)
                       : 1.25;
    if (activeEc9Nad != nullptr)
        m.gammaAluminium = acc ? gammaM(in->materialType, in->grade, 1) : activeEc9Nad->gammaM0;
    else
        m.gammaAluminium = 1.1;
    m.fyd = in->materialType == MAT_ALUBLECH ? in->f0k / m.gammaAluminium
                                             : in->fyk / m.gammaSteel;
    m.tauYd = m.fyd / std::sqrt(3.0);
    return m;
}

void showElementProgress(const char *element, int record, int point)
{
    if (meba95_data.statusLabel == nullptr)
        return;
    meba95_data.statusLabel->setText(QStringLiteral("Nachweis Holz Tragfähigkeit ") +
                                     QString::fromUtf8(element) + QLatin1Char(' ') +
                                     QString::number(record + 1) + QStringLiteral(" Knoten ") +
                                     QString::number(point + 1) + QLatin1Char(' '));
}

void writeMemberForceLine(FILE *file, int mode, const MemberForces &forces, const double *kmod)
{
    writeInternalForces(file, mode, forces, kmod);
}
