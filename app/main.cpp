// kolpsapp: the interactive design program of a cross-laminated timber panel.
#include "app/startup.h"

int main(int argc, char **argv)
{
    return kolpsMain(argc, argv);
}
