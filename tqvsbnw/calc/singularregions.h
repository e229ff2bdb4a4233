// The regions of the panel's checks around singular points (point supports, re-entrant corners
// of openings and of the outline, the ends of line supports, point loads, beams' ends and their
// crossings of joints, fe/fesingular.h). A node's own forces there grow as the net is refined,
// so the checks rate such a region by the field at the rating distance r from its centre (the
// panel's thickness), never by a node's own value. Places whose circles overlap form one region,
// read on the part of each circle outside the others (the part inside the panel; the field
// interpolated linearly in the net's triangles). Displacements stay the node's own. The regions
// are those of the singular points the calculation mode rates (singularInCalculationMode).
//
// Each load case's row at a region node holds, for each force component, the value of largest
// magnitude that the load case's field takes on the circle: the views and lists of the run's
// load-case results show the region so. The checks combine load cases, and so a region is rated
// per combination: the engine's combined row at a region node (an extremization's or a group's
// row of largest or smallest component, a load collective's row) is replaced by the same
// combination formed at every sample of the circle from the load cases' own field there, the
// largest of each sign taken over the samples (rateSingularRegionEnvelope,
// rateSingularRegionCollective). Load cases are never maxed on the circle apart and then added:
// two load cases that act together give the same verdict as one load case holding both.
//
// Coordinates and distances in mm; load cases by their place in the run.
#pragma once

#include "fe/fesingular.h"

#include <string>
#include <vector>

struct SingularRegion {
    FeSingularPoint centre;  // the first of its places
    // Every place of the region: places closer than 2 r to each other (their circles overlap)
    // form one region, rated on the part of each circle outside the others.
    std::vector<FeSingularPoint> centres;
    double radius = 0.0;       // the rating distance, mm
    std::vector<int> nodes;    // the net nodes (0-based) closer than radius to one of its places
    // The places on the circle where the field is read: a net triangle's three nodes (0-based)
    // and their weights.
    struct Sample {
        int nodes[3];
        double weights[3];
    };
    std::vector<Sample> samples;
};

// Finds the regions on the net of the last analysis (at the start of each check run) and
// forgets the rated values of the previous run.
void prepareSingularRegions();
// The regions of the run.
const std::vector<SingularRegion> &singularRegions();
// The region a net node (0-based) lies in (the one with the nearest centre), -1 when none.
int singularRegionOfNode(int point);
// The rated 18 components of region r in load case lc: 6..13 the values of largest magnitude
// on the circle (0 when no place of the circle lies in the net), the rest 0.
const double *singularRegionRow(int r, int lc);
// Gives a node's row (areaNodeRow) the rated forces of its region; rows of nodes outside every
// region are left as they are.
void rateSingularRegionNode(int lc, int point, double *row);
// Rates an extremization's (or a load-collective group's own extremization's) combined row of
// component `component` (side 1 largest, 0 smallest) at a net node of a region: for a force
// component (6..13), the row becomes that of the combination and sample of the circle where the
// component is largest (smallest) over all the combinations the extremization forms and all
// samples, with its accompanying forces; the displacements stay the node's own. Nothing for a
// node outside every region or a region without samples.
void rateSingularRegionEnvelope(int point, int component, int side, void *extremization, double *row);
// Rates a load collective's combined row at a net node of a region: each force component becomes
// the collective's value of largest magnitude (with its sign) over the samples of the circle.
void rateSingularRegionCollective(int point, void *collective, double *row);
// The field of load case lc at (x, y), interpolated in the net triangle holding it; false when
// no triangle holds the place.
bool areaFieldAt(int lc, double x, double y, double row[18]);

// How the checks rate the region around a singular point, in 8-bit text: "Punktlager "P" bei
// x = 0 mm, y = 2000 mm: bewertet im Abstand r = 150 mm (Dicke des Aufbaus) vom Mittelpunkt: die
// Knoten näher als r mit den betragsgrößten Schnittgrößen auf dem Kreis r, nicht mit ihren
// eigenen Werten" ("vom Eckpunkt" of an opening's or the outline's corner, "vom Endpunkt" of a
// support's or a beam's end, "vom Mittelpunkt" of a point support, a point load and a crossing).
std::string singularRegionNote(const FeSingularPoint &centre, double radius);
// What a governing place at a net node of a region adds to its text: " (Bereich um Punktlager
// "P": bewertet im Abstand r = 150 mm)", the places of a merged region joined by "," and "und";
// empty for a node outside every region.
std::string singularRegionPlace(int point);
// One note per singular point of the project in the calculation mode (singularRegionNote), from
// the project alone, so that a component reopened with its results names them as after the run;
// with a joint (its place in the joint list) only the beams' crossings of that joint, whose
// neighbourhood the joint's forces are rated on in the same way (rateJointCrossings).
std::vector<std::string> singularRegionNotes(int joint = -1);
