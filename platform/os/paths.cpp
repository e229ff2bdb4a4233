// Paths, access tests and the working directory (see paths.h).
#include "platform/os/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies text into buffer when it fits; null otherwise.
char *copyOut(char *buffer, size_t size, const std::string &text)
{
    if (!buffer || size == 0 || text.size() + 1 > size)
        return nullptr;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

bool readCwd(std::string &out)
{
    std::vector<char> buf(4096);
    for (;;) {
        if (getcwd(buf.data(), buf.size())) {
            out = buf.data();
            return true;
        }
        if (errno != ERANGE || buf.size() > (1u << 20))
            return false;
        buf.resize(buf.size() * 2);
    }
}

} // namespace

char *osJoinPath(char *buffer, size_t size, const char *folder, const char *name)
{
    if (!name)
        return nullptr;
    std::string path;
    if (folder && *folder) {
        path = folder;
        if (path.back() != '/')
            path += '/';
    }
    path += name;
    return copyOut(buffer, size, path);
}

const char *osFileNamePart(const char *path)
{
    if (!path)
        return nullptr;
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

char *osFullPath(char *buffer, size_t size, const char *path)
{
    if (!path || !*path)
        return nullptr;
    std::string whole;
    if (path[0] == '/') {
        whole = path;
    } else {
        if (!readCwd(whole))
            return nullptr;
        whole += '/';
        whole += path;
    }
    // Resolve the steps by the text alone.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= whole.size()) {
        size_t next = whole.find('/', pos);
        if (next == std::string::npos)
            next = whole.size();
        std::string step = whole.substr(pos, next - pos);
        if (step == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!step.empty() && step != ".") {
            parts.push_back(step);
        }
        pos = next + 1;
    }
    std::string result;
    for (const std::string &p : parts)
        result += "/" + p;
    if (result.empty())
        result = "/";
    return copyOut(buffer, size, result);
}

int osAccess(const char *path, int mode)
{
    if (!path)
        return -1;
    int how;
    switch (mode) {
    case 0: how = F_OK; break;
    case 1: how = X_OK; break;
    case 2: how = W_OK; break;
    case 4: how = R_OK; break;
    case 6: how = R_OK | W_OK; break;
    default: return -1;
    }
    return access(path, how) == 0 ? 0 : -1;
}

int osIsFile(const char *path)
{
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int osIsDirectory(const char *path)
{
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

char *osGetCwd(char *buffer, size_t size)
{
    std::string cwd;
    if (!readCwd(cwd))
        return nullptr;
    return copyOut(buffer, size, cwd);
}

int osSetCwd(const char *path)
{
    return path && *path && chdir(path) == 0 ? 1 : 0;
}
