// Helpers of the net generator tests: temporary folders, input files, generation into memory,
// hand-built nets, and the invariants every generated net must satisfy.
#pragma once

#include "solvex/netgen/netgen.h"
#include "solvex/netgen/netmodel.h"
#include "testdata/support/tempdir.h"

#include <string>
#include <vector>

namespace nettest {

// The temporary folder of every test binary.
using ::TempDir;

std::string Fixture(const std::string &name);  // testdata/netgen/<name>
// Runs program with the arguments (no shell) in folder dir, with the environment of the tests
// plus the variables in set (name=value entries); standard output goes to out_file. Returns the
// exit code, -1 when the program could not be started.
int Run_Program(const std::string &program, const std::vector<std::string> &args,
                const std::string &dir, const std::string &out_file,
                const std::vector<std::string> &set = {});
std::string Read_File(const std::string &path);

// Make_Analyse's start values (DENSITY 2.0, MAXELE off) and the attempts on the file. The net
// stays in memory (NG); Release() frees it. Returns Generate_Net's result.
int Generate(const std::string &input_file);
void Release();

// Reads and prepares the input of a file as the first attempt does, up to and including the
// size field of every area and the boundary nodes (no area meshed). For tests of the size field
// and start polygon.
void Prepare(const std::string &input_file);

// Hand-built nets for the smoothing and front tests (NG must be empty).
// An area record over -100..100 with a 3 x 3 matrix of evaluated size h (raw h x density), a
// single Planquadrate cell, and the generator state ready for hand-built nodes and elements.
netgen::AREA *Test_Area(double h = 1.0);
netgen::NODE *Free_Node(netgen::AREA *area, double x, double y);
netgen::NODE *Owned_Node(double x, double y);  // a node with a point owner: not free
netgen::ELEMENT *Triangle(netgen::NODE *a, netgen::NODE *b, netgen::NODE *c, netgen::AREA *area);
void Release_Test_Area();

double Signed_Area(const netgen::ELEMENT *e);
// Area of the polygons through the boundary nodes of every area (fix nodes of the outer edge
// minus those of the holes, walked in chain order), from the nodes' in-memory coordinates.
double Boundary_Polygon_Area();
int Hole_Count();

// Checks the net in NG: every triangle counter-clockwise with positive area; areas summing to the
// boundary polygons (1e-9 relative); closed fans around every free node; with no split lines,
// V - E + F = 1 - holes over the nodes used by elements; the node order of the net file.
void Expect_Net_Invariants(const std::string &what, bool split_lines);

}  // namespace nettest
