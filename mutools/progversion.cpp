// Program version text (see progversion.h).
#include "mutools/progversion.h"

#include "mutools/mulines.h"
#include "platform/orvowin/environment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum { kVersionSize = 256 };

char versionText[kVersionSize];

} // namespace

const char *readProgramVersion(const char *folder)
{
    const char *exec = KVTGetEnv("EXEC");
    if (exec == nullptr || folder == nullptr)
        return nullptr;
    const std::string path = std::string(exec) + "/" + folder + "/VERSION";
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (fp == nullptr)
        return nullptr;
    std::memset(versionText, 0, sizeof versionText);
    std::string line;
    if (Read_Whole_Line(fp, &line)) {
        Strip_Line_End(&line);
        std::memcpy(versionText, line.data(), std::min(line.size(), size_t(kVersionSize - 1)));
        const size_t length = std::strlen(versionText);
        // Service-release patches: the two characters after each "<" replace the version's
        // last two. A version shorter than two characters has nothing to replace.
        while (Read_Whole_Line(fp, &line)) {
            Strip_Line_End(&line);
            for (size_t i = 0; i + 2 < line.size(); ++i) {
                if (line[i] == '<' && length >= 2) {
                    versionText[length - 2] = line[i + 1];
                    versionText[length - 1] = line[i + 2];
                }
            }
        }
    }
    std::fclose(fp);
    return versionText;
}
