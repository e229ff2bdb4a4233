// meshex: generates the net of one component for kolpsapp.
//
//   meshex <base> 0
//
// Deletes <base>.net, reads the net keywords and UNITS of <base>.inp and writes <base>.net with
// the same net generator that solvex runs, so that the node numbers of solvex's results fit this
// net, and beside it the key of the sections it read (<base>.netkey): solvex takes the net over
// when its own input has the same net sections. The second argument is not read. meshex reads no environment variable, never touches
// <base>.fem and shows no window: the generator's progress goes nowhere. Exit code 0 without a
// base path or when the generator refuses the input (its console line says why, no net file),
// else the net driver's value 1 (kolpsapp judges the run by the net file it leaves).
#include "solvex/netgen/netgen.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) return 0;
    const std::string base = argv[1];
    const std::string net = base + ".net";
    const std::string inp = base + ".inp";
    remove(net.c_str());
    Set_Net_Progress(nullptr);
    return Make_Analyse(inp.c_str(), 0);
}
