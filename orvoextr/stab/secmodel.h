// Centre-line models of thin-walled sections: nodes in the section plane and walls between them,
// each wall with its thickness at both ends, the inclination of its end faces, its fillet radii
// and an optional arc rise. The model of a catalogue profile is built by its type letter.
//
// Coordinates: y across the section (to the right), z down the section, z = 0 at the top face;
// a catalogue model lies in 0 <= y <= b, 0 <= z <= h (catalogue unit, cm). Side 1 of a wall is
// the face on the right going from its start to its end node (y right, z down), side 2 the face
// on the left. A positive rise puts the arc's middle on the side of n = (z1 − z2, y2 − y1)/c.
#pragma once

struct STEEL_PROFILE;

struct SECTION_NODE {
    int line_count;  // walls that start or end here; 0: not used
    double y, z;
};

struct SECTION_LINE {
    int start, end;     // node indices
    int outline_count;  // outline points (set by the outline builder)
    double t_start, t_end;
    double angle_start, angle_end;  // end faces from the perpendicular to the centre line [°]
    double fillet_1_start, fillet_1_end, fillet_2_start, fillet_2_end;
    double rise;  // arc rise; 0 = straight
    double *outline_y, *outline_z;  // owned outline polygon or null
};

struct SECTION_MODEL {
    int node_count, line_count;
    double y_min, y_max, z_min, z_max;  // extent of the wall outlines (outline builder)
    SECTION_NODE **nodes;
    SECTION_LINE **lines;
    SECTION_NODE *node_block;  // the blocks the references point into
    SECTION_LINE *line_block;
};

// A model of n nodes and m lines, all zero; null when memory is short (nothing kept).
SECTION_MODEL *New_Section_Model(int n, int m);
// 1 and the node placed; 0 for a missing model or an index outside 0..n-1.
int Set_Section_Model_Node(SECTION_MODEL *model, int i, double y, double z);
// 1, the line set and counted once at each of its nodes; 0 (nothing changed) for a missing model,
// j outside 0..m-1 or a node index outside 0..n-1.
int Set_Section_Model_Line(SECTION_MODEL *model, int j, int start, int end, double rise,
                           double tStart, double tEnd, double angleStart, double angleEnd,
                           double fillet1Start, double fillet1End, double fillet2Start,
                           double fillet2End);
// Frees the outlines, the blocks and the model; null is ignored.
void Free_Section_Model(SECTION_MODEL *model);
// The model of a catalogue profile by its type letter (D E F K L R T U Z); null for a missing
// record, the round bar O and any other letter, or when memory is short.
SECTION_MODEL *Make_Profile_Section_Model(const STEEL_PROFILE *profile);
// Two circular arcs in place of the ellipse y²/a_y² + z²/a_z² = 1, through its vertices and
// meeting tangentially at (c, o) on it: c, o and the rises a_y − c and a_z − o.
void Solve_Ellipse_Arcs(double az, double ay, double *c, double *o, double *riseY, double *riseZ);

// Elliptical tube of outside height h and width b, wall t: the four-arc ellipse about
// (b/2, h/2) (catalogue type E).
SECTION_MODEL *Make_Ellipse_Tube_Model(double h, double b, double t);

// Sections given by their dimensions (walls without fillets, end angles 0, y across from 0,
// z down from 0 at the top face); null only when memory is short.
SECTION_MODEL *Make_Unequal_I_Model(double h, double b1, double b2, double t1, double t2, double tw);
SECTION_MODEL *Make_Box_Model(double h, double b, double tf, double tw);
SECTION_MODEL *Make_Channel_Model(double h, double b, double tf, double tw);
SECTION_MODEL *Make_Tee_Model(double h, double b, double tf, double tw);
SECTION_MODEL *Make_Angle_Model(double h, double b, double t1, double t2);
SECTION_MODEL *Make_Z_Model(double h, double b, double tf, double tw);
SECTION_MODEL *Make_Flat_Model(double h, double t);
// Circular tube when h = b (two half-circle walls), else elliptical.
SECTION_MODEL *Make_Tube_Model(double h, double b, double t);
// Two webs at e from the flange edges; a closed box when e <= tw/2.
SECTION_MODEL *Make_Twin_Web_Model(double h, double b, double tf, double tw, double e);
// Box girder: webs at f from the top plate's edges (overhangs when f > tw/2), bottom plate raised
// to h − g between the webs when g > t2/2.
SECTION_MODEL *Make_Box_Girder_Model(double h, double b, double t1, double t2, double tw, double f,
                                     double g);
// Open twin-web girder with a bottom plate under each web: g outward of the web, p the plate
// length from its outer tip (or, without outer part, from the web or the top plate's edge).
SECTION_MODEL *Make_Twin_Web_Plate_Model(double h, double b, double t1, double t2, double tw,
                                         double f, double g, double p);
