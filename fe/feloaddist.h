// Distribution of a partial area load onto the triangles of the analysis net as element loads.
#pragma once

#include "model/kolpgeometry.h"

#include <QList>

struct KOLP_PARTLOAD;
class MEBA95_DATA;
class MEBA95_KOLP;

// One loaded triangle: a whole net triangle or a piece of one.
struct FeElementLoad {
    int elementIndex = -1;   // 1-based position in MEBA95_KOLP::netElements
    int type = -1;           // 1 whole constant, 2 whole varying, 3 piece constant, 4 piece varying
    double values[9] = {};   // per corner x, y and normal component; only normals are filled
    double corners[6] = {};  // x1, y1, x2, y2, x3, y3 [mm]
    double extra[9] = {};    // always 0 here
    double centroid[2] = {};
    double area = 0.0;       // [mm2]
};

// The element loads of the partial load on the net of kolp (or of the project), in element order;
// adds the normal resultant of every record to load.resultant[2]. A triangle inside the load
// outline is loaded whole; of another one the part covered by the outline, cut into triangles
// (a fan about the mean of its corners when convex, ear clipping when concave). Elements with a
// missing corner node are skipped.
QList<FeElementLoad> distributePartialLoad(KOLP_PARTLOAD &load, const MEBA95_KOLP &kolp);
QList<FeElementLoad> distributePartialLoad(KOLP_PARTLOAD &load);

// What of a partial load the panel carries, before any net exists: the load's outline against the
// wall outline less the openings. Areas in mm2, normal resultants in kN (load in kN/m2 times
// area in mm2 times 1e-6), the resultant of a varying load from the value at each piece's
// centroid (exact for its plane).
struct PartialLoadOnPanel {
    double area = 0.0;             // of the whole outline
    double areaOnPanel = 0.0;      // of the part on the wall and not over an opening
    double resultant = 0.0;        // of the whole outline, as entered
    double resultantOnPanel = 0.0; // of the part on the panel, what the net can take
    OutlineFault fault;            // the outline cannot be taken as drawn: all values 0
    bool clipFailed = false;       // the outlines could not be clipped: the share is unknown
};
PartialLoadOnPanel partialLoadOnPanel(const KOLP_PARTLOAD &load, MEBA95_DATA &data);
