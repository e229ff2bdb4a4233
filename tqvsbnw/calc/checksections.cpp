// Section and fire values of a check run; see checksections.h.
#include "tqvsbnw/calc/checksections.h"
#include "tqvsbnw/calc/areaoutput.h"

#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/panelcheckparts.h"
#include "tqvsbnw/calc/resultsources.h"

#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltfire.h"
#include "Meba76qt/clt/cltsection.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"

#include <algorithm>
#include <cstdio>

namespace {

// The depths of the last run's residual layup, faces "+z" and "-z", and the depths computed for
// them (the same where the user entered none).
double fireDepths[2] = {0.0, 0.0};
double computedFireDepths[2] = {0.0, 0.0};

// The notice on a depth the user entered below the computed one, after the subject ("Bauteil
// "Wand"", "Stab "Riegel""); empty where the entered depth is not smaller.
std::string enteredDepthNotice(const std::string &subject, const char *side, double entered,
                               double computed)
{
    if (!enteredCharDepthBelowComputed(entered, computed))
        return std::string();
    char text[160];
    std::snprintf(text, sizeof text,
                  ", Seite %s: Nachweis mit benutzerdefinierter Abbrandtiefe d_ef = %.1f mm, "
                  "kleiner als berechnet (%.1f mm)",
                  side, entered, computed);
    return subject + text;
}

}  // namespace

double checkFireDepthTop()
{
    return fireDepths[0];
}

double checkFireDepthBottom()
{
    return fireDepths[1];
}

double checkFireComputedDepthTop()
{
    return computedFireDepths[0];
}

double checkFireComputedDepthBottom()
{
    return computedFireDepths[1];
}

std::vector<std::string> fireDepthNotices()
{
    const MEBA95_DATA &d = meba95_data;
    const KOLP_WAND &w = d.wall;
    std::vector<std::string> notices;
    const std::string wall = std::string("Bauteil \"") + w.name + "\"";
    if (w.brndNchw) {
        const struct {
            const char *side;
            int exposed, entered;
            double depth, computed;
        } faces[2] = {{"+z", w.brndSeiteV, w.brndAutoV, fireDepths[0], computedFireDepths[0]},
                      {"-z", w.brndSeiteH, w.brndAutoH, fireDepths[1], computedFireDepths[1]}};
        for (const auto &f : faces)
            if (f.exposed && f.entered)
                notices.push_back(enteredDepthNotice(wall, f.side, f.depth, f.computed));
    }
    for (const KOLP_BEAM *b : d.beams) {
        if (!b || isMetalPlate(b->materialType) || !b->checkSettings.fireCheck)
            continue;
        const KOLP_NW_SETTINGS &s = b->checkSettings;
        const std::string beam = std::string("Stab \"") + b->name + "\"";
        for (int k = 0; k < 4; ++k) {
            const KOLP_FIRE_SIDE &side = s.fireSides[k];
            if (side.exposed && side.depthEditable)
                notices.push_back(enteredDepthNotice(
                    beam, fireSideName(k), side.dEf,
                    fireSideComputedCharDepth(side, s.charringRate, w.brndTime)));
        }
    }
    notices.erase(std::remove(notices.begin(), notices.end(), std::string()), notices.end());
    return notices;
}

void prepareWallFireSection()
{
    KOLP_WAND &w = meba95_data.wall;
    // The user's charring rate, else the layers' own rates.
    const double beta = w.brndBetaBenutzer ? w.brndBetaNVorgabe : -1.0;
    // Faces "+z" (V) and "-z" (H); a face without a separate t_f has its protection fail at t_ch
    // (the depth functions take t_ch there themselves).
    const CltFireFace top{w.brndSeiteV, w.brndProtectedV, double(w.brndTchV),
                          double(w.brndTfV), w.brndTfFreeV,   w.brndK2V,
                          w.brndValueV,     w.brndAutoV,      w.brndTiefeV};
    const CltFireFace bottom{w.brndSeiteH, w.brndProtectedH, double(w.brndTchH),
                             double(w.brndTfH), w.brndTfFreeH,   w.brndK2H,
                             w.brndValueH,     w.brndAutoH,      w.brndTiefeH};
    // The wall's own layup gets its section values (the strengths of its layers' grades) before
    // the residual layup is copied from it, so that the fire check rates the same strengths as
    // the load-bearing check.
    cltSectionValues(&w.layup);
    // The depth of face "+z" is charred and removed at the face of layer 0, that of "-z" at the
    // face of the last layer: charring and removal concern the same face also for an asymmetric
    // layup.
    const KOLP_AUFBAU *layup = w.aufbau();
    if (layup) {
        // A depth the user entered is the one taken off, as the settings dialog shows it.
        const double d1 = cltFaceCharDepth(layup, CLT_FIRE_FACE_TOP, w.brndTime, top, beta);
        const double d2 = cltFaceCharDepth(layup, CLT_FIRE_FACE_BOTTOM, w.brndTime, bottom, beta);
        cltFireResidualLayup(&w.checkLayup, layup, w.outerLayerAxis, d1, d2);
        fireDepths[0] = d1;
        fireDepths[1] = d2;
        // The computed ones, named beside an entered depth below them.
        computedFireDepths[0] = cltFaceComputedCharDepth(layup, CLT_FIRE_FACE_TOP, w.brndTime, top, beta);
        computedFireDepths[1] =
            cltFaceComputedCharDepth(layup, CLT_FIRE_FACE_BOTTOM, w.brndTime, bottom, beta);
    } else {
        fireDepths[0] = fireDepths[1] = 0.0;
        computedFireDepths[0] = computedFireDepths[1] = 0.0;
    }
}

void prepareCheckSections()
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    // 1., 2. The component's maximum utilisation and k_fi of the panel.
    resetOverallUtilisation();
    resetMemberPartsNotMade();
    w.brndResult = panelcheck::panelKfi();
    // 3.-7. Faces "+z" (V) and "-z" (H); without a separate t_f the protection fails at t_ch.
    if (!w.brndTfFreeV)
        w.brndTfV = w.brndTchV;
    if (!w.brndTfFreeH)
        w.brndTfH = w.brndTchH;
    prepareWallFireSection();
    // 8. The beams: beta_n of the material unless given, d_ef of every exposed side (an
    // entered depth stays; a side without its own t_f has its board fail at t_ch).
    for (KOLP_BEAM *b : d.beams) {
        if (!b)
            continue;
        KOLP_NW_SETTINGS &s = b->checkSettings;
        if (!s.userCharringRate)
            s.charringRate = charringRateBetaN(b->materialType, b->grade);
        for (KOLP_FIRE_SIDE &side : s.fireSides)
            if (side.exposed)
                side.dEf = fireSideCharDepth(side, s.charringRate, w.brndTime);
    }
    // 9. The descriptor callbacks of the run, and the names of the detail points for the labels.
    installCheckTypeDescriptorHooks();
    checkDetailPointName = detailPointName;
}
