// Writes the shipped profile files Steelcat.bin and PROFIL from the profile sources:
// write_profiles <source folder> <output folder>
#include "orvoextr/stab/profship.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: write_profiles <Quellordner> <Zielordner>\n");
        return 2;
    }
    std::vector<SHIPPED_PROFILE> profiles;
    std::string error;
    if (!Read_Profile_Sources(argv[1], profiles, error) ||
        !Write_Profile_Files(profiles, argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%zu Profile geschrieben.\n", profiles.size());
    return 0;
}
