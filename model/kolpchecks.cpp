// Input records of the design checks and the FE-line lookups; see kolpchecks.h.
#include "model/kolpchecks.h"


// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/resultindex.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltsection.h"
#include "fe/idgroup.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/text/dostext.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "tqvsbnw/nachweisinput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The limits as the settings' switch says: the recommended ones while it is on.
void copyLimits(DeflectionPointInput *input)
{
    meba95_data.wall.deflectionLimits(input->limits);
}

int deflectionCheckOf(int flags)
{
    if (flags & 0x1000)
        return 0;
    if (flags & 0x2000)
        return 1;
    if (flags & 0x4000)
        return 2;
    return -1;
}

// The lines of a group with pieces: all its ids without repeats.
QList<int> piecesLines(const IdGroup *group)
{
    return uniqueIds(group->allIds());
}

// The listed lines of the group in chain order, through the analysis model of the last build.
// A group without an id list (a line the model never split) stands for its own line.
QList<int> chainedLines(const IdGroup *group, QList<int> ids)
{
    if (ids.isEmpty())
        ids = {group->id};
    return meba95_data.feModel.orderedGroupLines(group, ids);
}

// Beams and line supports: without pieces, the group's id list.
QList<int> elementLines(const IdGroup *group)
{
    if (group == nullptr)
        return {};
    return chainedLines(group, group->count() != 0 ? piecesLines(group) : group->ids);
}

// Joints: without pieces, the group's own id.
QList<int> groupLines(const IdGroup *group)
{
    if (group == nullptr)
        return {};
    return chainedLines(group, group->count() != 0 ? piecesLines(group) : QList<int>{group->id});
}

}  // namespace

void fillWandNachweisInput(WandNachweisInput *in)
{
    KOLP_WAND &w = meba95_data.wall;
    in->shearMethod = w.schubZiziva;
    // The six ints from productLine to serviceClass, in the wall's order.
    in->productLine = w.productLine;
    in->layupType = w.productType;
    in->userLayup = w.userLayup;
    in->decklagenRichtung = w.outerLayerAxis;
    in->shape = w.shape;
    in->serviceClass = w.serviceClass;
    in->boardWidth = w.brettBreite;
    in->boardSpacing = w.brettAchs;
    in->fibreAngle = w.faserwinkel();
    in->layup = &w.layup;
    in->fireLayup = &w.checkLayup;
    in->shearCheck = w.nwSchub != 0;
    in->torsionCheck = w.nwTorsionSchub != 0;
    double tm = 0.0;
    in->tStar = cltEffectiveThickness(w.aufbau(), &tm);
    in->tM = tm;
}

void fillScheibePointInput(int flags, DeflectionPointInput *in,
                           const KOLP_WAND_NW_VERF_SCHEIBE_POINT *point)
{
    in->l = point ? point->l : -1.0;
    in->cantilever = point ? point->cantilever : 0;
    in->alpha = point ? point->alpha : 0.0;
    copyLimits(in);
    in->deflectionCheck = deflectionCheckOf(flags);
}

void fillPlattePointInput(int flags, DeflectionPointInput *in,
                          const KOLP_WAND_NW_VERF_PLATTE_POINT *point)
{
    in->l = point ? point->l : -1.0;
    in->cantilever = point ? point->cantilever : 0;
    copyLimits(in);
    in->deflectionCheck = deflectionCheckOf(flags);
}

bool deflectionPartInMode(int part)
{
    if (part == DEFLECTION_IN_PLANE)
        return calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    if (part == DEFLECTION_PLATE)
        return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    return false;
}

namespace {

template <class Points>
bool anySpan(const Points &points)
{
    for (const auto &p : points)
        if (p.l > 0.0)
            return true;
    return false;
}

}  // namespace

bool deflectionPartHasSpan(int part)
{
    const KOLP_WAND &w = meba95_data.wall;
    if (part == DEFLECTION_IN_PLANE)
        return anySpan(w.scheibePoints);
    if (part == DEFLECTION_PLATE)
        return anySpan(w.plattePoints);
    return false;
}

namespace {

// The combination kind of a parameter record (its first integer); 0 without one.
int combinationKind(const KVTParam *param)
{
    int kind = 0;
    const int none = 0;
    Loadcase_Get_KVTParam_Arrays(param, &kind, &none, 1, nullptr, nullptr, 0, nullptr, nullptr, 0);
    return kind;
}

// Whether the deflection check asks for any of the deflections the run offers.
bool asksForAnyDeflection(const Nachweis *check)
{
    const NachweisData *d = Get_Nachweis_Data(check);
    return hasInstDeflectionCheck(d) || hasFinDeflectionCheck(d) || hasNetFinDeflectionCheck(d);
}

// An extremization selects a kind of its own, through one of its parts, or, not yet split into
// parts (the check input of the run splits it into one part per deflection the check asks for),
// when the check asks for any.
bool extremizationHasKind(const Nachweis *check, const Extremierung *e)
{
    if (!e)
        return false;
    if (deflectionKindFlag(check, e) != 0)
        return true;
    const int parts = Count_Extremierung_Unterextremierungen(e);
    for (int i = 0; i < parts; ++i)
        if (extremizationHasKind(check, Get_Extremierung_Unterextremierung(e, i)))
            return true;
    return parts == 0 && combinationKind(&e->param) == 0 && asksForAnyDeflection(check);
}

// The extremization or the part of it that is the record; null when neither is.
const Extremierung *findExtremization(const Extremierung *e, const void *record)
{
    if (!e || e == record)
        return e;
    for (int i = 0; i < Count_Extremierung_Unterextremierungen(e); ++i)
        if (const Extremierung *found = findExtremization(Get_Extremierung_Unterextremierung(e, i), record))
            return found;
    return nullptr;
}

// A load collective of the check selects its own kind; one without (the check input of the run
// gives every collective of a deflection check the kind w_fin) when the check asks for w_fin.
bool collectiveHasKind(const Nachweis *check, const Lastkollektiv *lk)
{
    if (!lk)
        return false;
    if (combinationKind(&lk->param) == 0)
        return hasFinDeflectionCheck(Get_Nachweis_Data(check)) != 0;
    return deflectionKindFlag(check, lk) != 0;
}

}  // namespace

bool deflectionCombinationHasKind(const Nachweis *check, const void *combination)
{
    if (!check)
        return false;
    if (combination && combination != check) {
        for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i)
            if (Get_Nachweis_Lastkollektiv(check, i) == combination)
                return collectiveHasKind(check, static_cast<const Lastkollektiv *>(combination));
        for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i) {
            LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i);
            for (int k = 0; g && k < Count_LastkollektivGruppe_Lastkollektive(g); ++k)
                if (Get_LastkollektivGruppe_Lastkollektiv(g, k) == combination)
                    return deflectionKindFlag(check, combination) != 0;
            if (g && g->extremierung == combination)
                return deflectionKindFlag(check, combination) != 0;
        }
        for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i)
            if (const Extremierung *found = findExtremization(Get_Nachweis_Extremierung(check, i), combination))
                return extremizationHasKind(check, found);
        // A record the check does not list: its own kind alone.
        return deflectionKindFlag(check, combination) != 0;
    }
    for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i)
        if (extremizationHasKind(check, Get_Nachweis_Extremierung(check, i)))
            return true;
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i)
        if (collectiveHasKind(check, Get_Nachweis_Lastkollektiv(check, i)))
            return true;
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i);
        if (!g)
            continue;
        if (deflectionKindFlag(check, g->extremierung) != 0)
            return true;
        for (int k = 0; k < Count_LastkollektivGruppe_Lastkollektive(g); ++k)
            if (deflectionKindFlag(check, Get_LastkollektivGruppe_Lastkollektiv(g, k)) != 0)
                return true;
    }
    return false;
}

bool deflectionPartMade(const Nachweis *check, int part, const void *combination)
{
    return meba95_data.wall.verfNchw && deflectionPartInMode(part) && deflectionPartHasSpan(part) &&
           deflectionCombinationHasKind(check, combination);
}

// ---- FE lines of elements --------------------------------------------------------------------

QList<int> KOLP_BEAM::feLines() const
{
    return elementLines(feGroup);
}

QList<int> KOLP_LINESUPPORT::feLines() const
{
    return elementLines(feGroup);
}

QList<int> jointFeLines(const KOLP_FUGE *joint)
{
    return joint ? groupLines(joint->lineGroup) : QList<int>();
}

int jointResultPointCount(const KOLP_FUGE *joint)
{
    // The records themselves, without the placeholders of springResults (they hold no points).
    const QList<FeSpringResult> &records = meba95_data.kolp.springResultList;
    int count = 0;
    for (int line : jointFeLines(joint)) {
        for (const FeSpringResult &r : records) {
            if (r.lineNumber == line + 1) {
                if (r.valid)
                    count += r.positions.size();
                break;
            }
        }
    }
    return count;
}

int jointOrientation(const KOLP_FUGE *joint, const FeSpringResult &result)
{
    const FeNetNode *node = meba95_data.kolp.nodeAt(firstNodeIndex(result.nodeNumbers));
    if (joint == nullptr || node == nullptr)
        return 1;
    return std::fabs(joint->x1 - node->x) < 0.1 && std::fabs(joint->y1 - node->y) < 0.1 ? -1 : 1;
}

int beamIndexByFeLine(int line)
{
    const QVector<KOLP_BEAM *> &beams = meba95_data.beams;
    for (int i = 0; i < beams.size(); ++i)
        if (beams[i]->feLines().contains(line))
            return i;
    return -1;
}

int jointIndexByFeLine(int line)
{
    const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
    for (int i = 0; i < joints.size(); ++i)
        if (jointFeLines(joints[i]).contains(line))
            return i;
    return -1;
}

bool fillBeamNachweisInput(int entry, BeamNachweisInput *input, bool fireCase)
{
    const QList<FeBeamResult> &results = meba95_data.kolp.beamResultList;
    if (entry < 0 || entry >= results.size())
        return false;
    const int beam = beamIndexByFeLine(results.at(entry).lineNumber - 1);
    if (beam < 0)
        return false;
    meba95_data.beams[beam]->fillNachweisInput(input, fireCase);
    return true;
}

void fillFugeNachweisInput(int entry, int jointIndex, FugeNachweisInput *input)
{
    const QList<FeSpringResult> &results = meba95_data.kolp.springResultList;
    if (entry >= 0 && entry < results.size()) {
        const int line = results.at(entry).lineNumber - 1;
        const int found = jointIndexByFeLine(line);
        if (found != jointIndex)
            std::printf("Fault: iResFuge=%d, line=%d, iFu=%d, iFuge=%d\n", entry, line, found,
                        jointIndex);
    }
    if (jointIndex >= 0 && jointIndex < meba95_data.joints.size())
        meba95_data.joints[jointIndex]->fastenerInput(input);
}

// ---- Name of a print screen's element ----------------------------------------------------------

QString DRUCKSCREEN_DATA::objectName() const
{
    const int id = linePlot ? linePlot->elementId : -1;
    const MEBA95_DATA &d = meba95_data;
    switch (kind) {
    case 0:
    case 1:
        return fromDosText(d.wall.name);
    case 3:
        for (const KOLP_BEAM *b : d.beams)
            if (b->id == id)
                return fromDosText(b->name);
        break;
    case 4:
        for (const KOLP_LINESUPPORT *s : d.lineSupports)
            if (s->id == id)
                return fromDosText(s->name);
        break;
    case 5:
        for (const KOLP_CUTLINE *c : d.cutLines)
            if (c->id == id)
                return fromDosText(c->name);
        break;
    case 6:
        for (const KOLP_FUGE *j : d.joints)
            if (j->number == id)
                return fromDosText(j->name);
        break;
    default:
        break;
    }
    return QString();
}

// ---- Member-check input of a beam ---------------------------------------------------------------

namespace {

void copySettings(const KOLP_NW_SETTINGS &c, BeamCheckSettingsInput &out)
{
    const int checks[4] = {c.bucklingN, c.bucklingM, c.lateralTorsional, c.loadBearing};
    std::copy(checks, checks + 4, out.checks);
    out.userLengths[0] = c.userLengthN;
    out.userLengths[1] = c.userLengthM;
    out.userLengths[2] = c.userLengthLtb;
    out.lengths[0] = c.lengthN;
    out.lengths[1] = c.lengthM;
    out.lengths[2] = c.lengthLtb;
    out.group4[0] = c.setting1;
    out.group4[1] = c.setting2;
    const int fire[5] = {c.fireCheck, c.fireDuration, c.fireBucklingN, c.fireBucklingM,
                         c.fireBucklingLtb};
    std::copy(fire, fire + 5, out.fire);
    for (int k = 0; k < 4; ++k) {
        const KOLP_FIRE_SIDE &s = c.fireSides[k];
        const int ints[7] = {s.exposed,    s.boarded,       s.tCh,      s.tF,
                             s.separateTf, s.depthEditable, s.boardKind};
        std::copy(ints, ints + 7, out.sides[k].ints);
        out.sides[k].reals[0] = s.k2;
        out.sides[k].reals[1] = s.dEf;
        out.sides[k].reals[2] = s.boardThickness;
    }
    out.lastInt = c.userCharringRate;
    out.lastDouble = static_cast<int32_t>(std::trunc(c.charringRate));
    const int steel[5] = {c.plastic, c.elastic, c.classification, c.bucklingInPlane,
                          c.bucklingOutOfPlane};
    std::copy(steel, steel + 5, out.steelOptions);
}

}  // namespace

void KOLP_BEAM::fillNachweisInput(BeamNachweisInput *in, bool fireCase) const
{
    in->materialType = materialType;
    in->grade = grade;
    in->h = h;
    in->b = b;
    in->rotated = notRotated;
    in->profile = profile;
    std::snprintf(in->profileName, sizeof in->profileName, "%s", profileName);
    in->fyk = 0.0;
    in->f0k = 0.0;
    copySettings(checkSettings, in->checkSettings);
    in->fireCheck = checkSettings.fireCheck;
    in->length = std::hypot(x2 - x1, y2 - y1);

    if (materialType == 12)
        in->fyk = Get_StGuete_Data(activeEc5Nad ? grade + 0x10000 : grade)->fy;
    else if (materialType == 16)
        in->f0k = Get_AlGuete_Data(grade)->f0;

    if (isMetalPlate(materialType)) {
        const float *v = profile.values;
        const double wy = Steel_Profile_Elastic_Modulus(v, true);
        const double wz = Steel_Profile_Elastic_Modulus(v, false);
        in->rotated = notRotated == 0 ? 1 : 0;
        in->A = v[STEEL_PROFILE_A] * 100.0;
        if (notRotated == 0) {
            in->Wb = wy * 1000.0;
            in->Wh = wz * 1000.0;
            in->Aqz = 2.0 * v[STEEL_PROFILE_TF] * v[STEEL_PROFILE_B] * 100.0;
        } else {
            in->Wb = wz * 1000.0;
            in->Wh = wy * 1000.0;
            in->Aqz = v[STEEL_PROFILE_H] * v[STEEL_PROFILE_TW] * 100.0;
        }
        return;
    }

    in->serviceClass = meba95_data.wall.serviceClass;
    in->glueLinesInPlane = glueLinesInPlane;
    in->raiseByKh = raiseByKh;

    double bb = b, hh = h;
    if (fireCase) {
        fireResidualSection(checkSettings, b, h, &bb, &hh);
        in->b = bb;
        in->h = hh;
    }

    in->A = bb * hh;
    in->Wb = bb * bb * hh / 6.0;
    in->Wh = hh * hh * bb / 6.0;
    // k_shape by the rule of the annex in force at the check (the record's value stands from
    // when the section was last computed, perhaps under another annex).
    in->kShape = annexTorsionShapeFactor(b, h);
    in->It = It;
    in->Wt = Wt;
    // In fire the torsion values belong to the residual section, like A and W: those of the
    // full section would understate the torsion stress of the charred member.
    if (fireCase && bb > 0.0 && hh >= 0.0)
        torsionConstant(bb, hh, in->It, in->Wt);

    double fm = 0.0, ft = 0.0, fc = 0.0, fv = 0.0, fc90 = 0.0;
    materialValues2(materialType, grade, in->serviceClass, 6, bb, hh, &fm, &ft, &fc, &fv, &fc90,
                    nullptr);
    fm /= 1000.0;
    ft /= 1000.0;
    fc /= 1000.0;
    fv /= 1000.0;
    fc90 /= 1000.0;
    in->fmk = fm;
    in->ft0k = ft;
    in->fc0k = fc;
    in->fvk = fv;
    in->fc90k = fc90;
    double rho = 0.0;
    materialDensity(materialType, grade, bb, &rho, nullptr);
    in->rhok = rho;
    in->km = 0.7;
    in->kcr = crackFactorKcr(materialType, grade, hh, bb);
    in->ft90k = materialFt90k(materialType, grade);
    in->fmk2 = fm;
    in->fvk2 = fv;
    in->khy = in->khz = in->kht = 1.0;

    if (!raiseByKh)
        return;
    const double m = std::max(bb, hh);
    if ((materialType == 0 || materialType == 1) && rho < 701.0) {
        if (bb < 151.0)
            in->khz = std::min(std::pow(150.0 / bb, 0.2), 1.3);
        if (hh < 151.0)
            in->khy = std::min(std::pow(150.0 / hh, 0.2), 1.3);
        if (m < 151.0)
            in->kht = std::min(std::pow(150.0 / m, 0.2), 1.3);
    } else if (materialType == 2 || materialType == 3) {
        const double kb = bb < 601.0 ? std::min(std::pow(600.0 / bb, 0.1), 1.1) : 1.0;
        in->kht = m < 600.0 ? std::min(std::pow(600.0 / m, 0.1), 1.1) : 1.0;
        if (glueLinesInPlane) {
            in->khz = kb;
            in->khy = 1.2;
        } else {
            in->khz = 1.2;
            in->khy = kb;
        }
    } else {
        return;
    }
    in->fmk2 = fm * in->khz;
    in->fmk = fm * in->khy;
    in->ft0k = ft * in->kht;
}
