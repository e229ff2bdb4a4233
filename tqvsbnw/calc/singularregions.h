// The regions of the panel's checks around singular points (point supports, re-entrant corners
// of openings and the ends of line supports, fe/fesingular.h). A node's own forces there grow as
// the net is refined, so the checks rate such a region by the field at the rating distance r
// from its centre (the panel's thickness): every net node closer than r to the centre carries,
// for each force component, the value of largest magnitude that the field takes on the circle of
// radius r around it (the part of the circle inside the panel; the field interpolated linearly in
// the net's triangles). Displacements stay the node's own. The regions are those of the singular
// points the calculation mode rates (singularInCalculationMode). The panel's load-case rows of
// the run, from which the checks combine, hold these rated forces, so the views and lists of
// the run's load-case results show the region as it is rated.
//
// Coordinates and distances in mm; load cases by their place in the run.
#pragma once

#include "fe/fesingular.h"

#include <string>
#include <vector>

struct SingularRegion {
    FeSingularPoint centre;
    double radius = 0.0;       // the rating distance, mm
    std::vector<int> nodes;    // the net nodes (0-based) closer than radius to the centre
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
// The field of load case lc at (x, y), interpolated in the net triangle holding it; false when
// no triangle holds the place.
bool areaFieldAt(int lc, double x, double y, double row[18]);

// How the checks rate the region around a singular point, in 8-bit text: "Punktlager "P" bei
// x = 0 mm, y = 2000 mm: bewertet im Abstand r = 150 mm (Dicke des Aufbaus) vom Mittelpunkt: die
// Knoten näher als r mit den betragsgrößten Schnittgrößen auf dem Kreis r, nicht mit ihren
// eigenen Werten" ("vom Eckpunkt" of an opening's corner, "vom Endpunkt" of a support's end).
std::string singularRegionNote(const FeSingularPoint &centre, double radius);
// What a governing place at a net node of a region adds to its text: " (Bereich um Punktlager
// "P": bewertet im Abstand r = 150 mm)"; empty for a node outside every region.
std::string singularRegionPlace(int point);
// One note per singular point of the project in the calculation mode (singularRegionNote), from
// the project alone, so that a component reopened with its results names them as after the run.
std::vector<std::string> singularRegionNotes();
