// Writes the shipped annexes Standard.NAD and Deutschland.NAD from the sets of nadshipped.cpp into
// the folder given as the only argument (build target nad_write_shipped: data/NAD of the source
// tree). Run after a change of those sets; the annex tests check that the files are up to date.
#include "nad/nadfile.h"
#include "nad/nadshipped.h"
#include "platform/os/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const struct { int german; const char *file; } annexes[] = {{0, "Standard.NAD"},
                                                              {1, "Deutschland.NAD"}};
  auto write = [](FILE *fp, void *set) {
    return writeNadFile(fp, static_cast<const NadParameterSet *>(set));
  };
  for (const auto &annex : annexes) {
    static NadParameterSet set;
    buildShippedNadSet(annex.german, &set);
    const std::string path = std::string(argv[1]) + "/" + annex.file;
    if (osReplaceFile(path.c_str(), write, &set) != 1) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
