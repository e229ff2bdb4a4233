// Program version text (see progversion.h).
#include "mutools/progversion.h"

#include "platform/orvowin/environment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum { kVersionSize = 256 };

char versionText[kVersionSize];

// One whole line without its line end (LF or CRLF); false at the end of the file.
bool readLine(FILE *fp, std::string *line)
{
    line->clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line->push_back(static_cast<char>(c));
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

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
    if (readLine(fp, &line)) {
        std::memcpy(versionText, line.data(), std::min(line.size(), size_t(kVersionSize - 1)));
        const size_t length = std::strlen(versionText);
        // Service-release patches: the two characters after each "<" replace the version's
        // last two. A version shorter than two characters has nothing to replace.
        while (readLine(fp, &line)) {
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
