// The net generator of solvex and meshex: public entry.
//
// Make_Analyse reads the net keywords of the analysis input <base>.inp (DENSITY, MAXELE, GRADING,
// POINTS, LINES, AREAS, CLUSTER, SPLITLINES, DUPLINES, SIZEPLACES), meshes every area with an advancing front, checks
// and smooths the net, duplicates the nodes along split lines and DUPLINES lines, and writes
// <base>.net. A failed attempt is repeated with a higher density, at most three attempts in all.
//
// The generator is deterministic: for the same input it writes the same bytes, node numbering
// included. solvex (which numbers its results by its own net) and meshex (whose net kolpsapp
// reads) link this one library and therefore write identical nets.
//
// The generator reports its progress (counts of points, lines and areas, the stage switch and the
// fraction of the area meshed) through a small sink of function pointers. solvex connects the sink
// to its progress window; meshex leaves it empty, which draws nothing.
#pragma once

#include <string>

// Progress sink of the net generator. Each pointer may be null (nothing is reported then).
struct NET_PROGRESS {
    // Count fields of the progress window: 5 points, 4 lines, 2 areas.
    void (*show_field)(int field, int value);
    // Stage switch: the generator announces stage 1 at the start of every attempt.
    void (*set_stage)(int stage);
    // Fraction generated area / total area after every new triangle.
    void (*set_progress)(double fraction);
};

// Installs the progress sink (copied); null removes it. Without a sink nothing is reported.
void Set_Net_Progress(const NET_PROGRESS *sink);

// Generates the net of the input file and writes it beside it: the net file's name is the input
// file's name with its last four characters replaced by ".net" (".net" is appended to a name of
// fewer than four characters). The second argument has no effect. Returns 1, and no net file is
// written when all three attempts fail (the last console line then says in German what failed,
// "Kein Netz nach 3 Versuchen ..."). An input that no attempt could mesh is refused before
// meshing with one console line and 0 is returned (no net file): coordinates beyond what the
// generator's floats hold, a net of more nodes than the memory of the program allows (very small
// sizes, arcs far beyond their chord), an outer edge or hole that crosses or touches itself. An
// input file that cannot be opened prints "Dateieröffnungsfehler: <name>" and gives a net file
// without nodes and elements.
int Make_Analyse(const char *input_file_name, int unused);
namespace netgen {
// True when the net file beside the input file was written whole by Make_Analyse from an input
// whose net sections are those of this one (the key file beside it says so): the net is the one
// Make_Analyse would make again.
bool Net_File_Matches_Input(const char *input_file_name);
// The key file's name: the net file's name and "key".
std::string Net_Key_File_Name(const std::string &input_file_name);
}  // namespace netgen
