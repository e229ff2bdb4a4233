// Element operations of solvex: the glue between the analysis model and the element library.
//
// Every operation exists for the wall (SYSTEM 2, in-plane: freedoms u, v and the drilling
// rotation) and for the plate (any other system: w and the two slopes); the dispatchers pick the
// variant by the system kind. Matrices are packed upper triangles by columns in the element's
// node order (45 values for triangles, 21 for two-node line elements, 78 for line springs); they
// are written into the element's own arrays, results into the element's result arrays.
//
// Units are those of the input file throughout; nothing is converted.
#pragma once

struct FEM_TRIANGLE;
struct FEM_NODE;
struct FEM_LINESUPPORT_ELEMENT;
struct FEM_BEAM_ELEMENT;
struct FEM_CHAIN_ELEMENT;
struct FEM_SPRING_ELEMENT;
struct FEM_LINELOAD_EDGE;

// ---- triangles ----

// Material of a triangle: its element material, else the material of its area evaluated at the
// point (xs, ys) (the centroid), with the extra values of its kind.
struct FEM_TRIANGLE_MATERIAL {
    int kind;
    double E, nu, t;
    double E2, G, angle;    // kinds 1 and 3 (angle in radians)
    double shear1, shear2;  // kind 2: shear1; kind 3: shear1 and shear2
    bool element_material;  // from an ELEMENTMATERIAL record
};
void Get_Triangle_Material(const FEM_TRIANGLE *tri, double xs, double ys, FEM_TRIANGLE_MATERIAL *m);

// Centroid and area ((x2 - x1)(y3 - y1) - (x3 - x1)(y2 - y1)) / 2 of a triangle.
void Triangle_Centroid_Area(const FEM_TRIANGLE *tri, double *xs, double *ys, double *area);

// Writes the load vectors of all load cases of a triangle: its area's area load (AREALOADS), then
// its element loads (ELEMENTLOADS); their sums go to the summary. The element is the triangle's
// set-up membrane (wall) or plate element.
struct FE_MEMBRANE_TRI_ELEMENT;
struct FE_PLATE_TRI_ELEMENT;
void Membrane_Triangle_Loads(FEM_TRIANGLE *tri, const FE_MEMBRANE_TRI_ELEMENT *element);
void Plate_Triangle_Loads(FEM_TRIANGLE *tri, const FE_PLATE_TRI_ELEMENT *element);

// Matrix (45) and load vectors (nlc x 9) of a triangle; wall triangles run the crack update.
void Tri3_Stiffness(FEM_TRIANGLE *tri);
// Adds the triangle's results of every load case to the node results (mean over a node's
// triangles).
void Tri3_Results(FEM_TRIANGLE *tri);

void Plate_Tri3_Stiffness(FEM_TRIANGLE *tri);
void Plate_Tri3_Results(FEM_TRIANGLE *tri);
void Wall_Tri3_Stiffness(FEM_TRIANGLE *tri);
void Wall_Tri3_Results(FEM_TRIANGLE *tri);

// Checks the model before the solver runs: every triangle counter-clockwise with positive area,
// every material of a known kind, every element material of kind 0 or 1. Prints one console line
// naming the first offender and returns 0; 1 when the model can be solved.
int Check_Element_Model();

// ---- line elements ----

void Line_Support_Stiffness(FEM_LINESUPPORT_ELEMENT *e);
void Line_Support_Results(FEM_LINESUPPORT_ELEMENT *e);
void Beam_Stiffness(FEM_BEAM_ELEMENT *e);
void Beam_Results(FEM_BEAM_ELEMENT *e);
void Chain_Stiffness(FEM_CHAIN_ELEMENT *e);
void Chain_Forces(FEM_CHAIN_ELEMENT *e);
void Line_Spring_Stiffness(FEM_SPRING_ELEMENT *e);
void Line_Spring_Results(FEM_SPRING_ELEMENT *e);
// Six nodal load values of a line-load edge for its own load case (three at node a, three at b).
void Line_Load_Vector(FEM_LINELOAD_EDGE *e, double out[6]);

// End releases of a beam with a joint number (beam joints), applied to its packed matrix.
void Release_Beam_End(FEM_BEAM_ELEMENT *e);
// True when the beam has a joint number and a release applies at one of its ends.
bool Beam_Has_Release(const FEM_BEAM_ELEMENT *e);

// (a, b) along and across the line from node a to node b, turned into x, y.
void Line_To_Global(const FEM_NODE *a, const FEM_NODE *b, double *pa, double *pb);
void Global_To_Line(const FEM_NODE *a, const FEM_NODE *b, double *pa, double *pb);

// ---- node results ----

// Adds `count` values of one node (divided by its number of triangles) to its results of load
// case lc (from 1) at offset `first`.
void Add_Node_Results(FEM_NODE *node, int lc, const double *values, int first, int count);
// Node results by patch recovery (femelem.cpp): Begin_Element_Samples before the triangles'
// results keeps each triangle's own values (the wall's only in the last pass of the crack
// iteration, so that the crack update reads the plain means of the passes before);
// Node_Patch_Recovery after them replaces the nodes' plain means by the patch recovery: the plate
// node shears (values 4 and 5) from the triangles' shear forces with the material law, from the
// slopes of their moments with equilibrium; the wall node forces n_xx, n_yy, n_xy from the linear
// fit of the triangles' forces.
void Begin_Element_Samples(bool last_pass);
void Node_Patch_Recovery();
// Keeps a wall triangle's constant forces of load case lc for the recovery, with its material.
void Keep_Wall_Sample(const FEM_TRIANGLE *tri, const FEM_TRIANGLE_MATERIAL &m, int lc, const double *forces);

// ---- crack iteration (calculation mode 1) ----

void Reset_Crack_Counts();
// Prints the crack counts of the pass (from the second pass on in crack mode) and returns
// new + enlarged cracks.
int Report_Cracks();
int Crack_Count_New();
int Crack_Count_Enlarged();
