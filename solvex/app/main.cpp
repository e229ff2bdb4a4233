// Entry of the analysis program solvex. See solvex_main.h.
#include "solvex/app/solvex_main.h"

int main(int argc, char **argv)
{
    return Solvex_Main(argc, argv);
}
