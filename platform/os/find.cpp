// Folder search with wildcards (see find.h). A search reads the folder once when it starts,
// keeps the matching entries sorted, and hands them out one by one.
#include "platform/os/find.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;
    int kind;
    long long size;
};

struct Search {
    std::vector<Entry> entries;
    size_t next = 0;
};

unsigned char lower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// '*' and '?' against the name, ASCII letters without case; iterative with one back-track
// point, so long names cannot blow the stack.
bool match(const char *p, const char *n)
{
    const char *star = nullptr;
    const char *resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && lower((unsigned char)*p) == lower((unsigned char)*n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*')
        ++p;
    return *p == '\0';
}

bool matchName(const std::string &pattern, const char *name)
{
    if (match(pattern.c_str(), name))
        return true;
    // "x.*" also takes names without a dot, as on Windows.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        !std::strchr(name, '.'))
        return match(pattern.substr(0, pattern.size() - 2).c_str(), name);
    return false;
}

void deliver(DOS_FIND_DATA *data, const Entry &e)
{
    std::memcpy(data->name, e.name.c_str(), e.name.size() + 1);
    data->kind = e.kind;
    data->size = e.size;
}

int findFirst(const char *pattern, DOS_FIND_DATA *data, int kind)
{
    if (!pattern || !data)
        return -1;
    data->search = nullptr;
    data->name[0] = '\0';
    data->kind = 0;
    data->size = 0;

    const char *slash = std::strrchr(pattern, '/');
    std::string folder = slash ? std::string(pattern, size_t(slash - pattern) + 1) : "./";
    std::string namePattern = slash ? slash + 1 : pattern;
    if (folder.empty())
        folder = "/";

    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 1;
    auto *search = new (std::nothrow) Search;
    if (!search) {
        closedir(dir);
        return 1;
    }
    while (dirent *de = readdir(dir)) {
        const char *name = de->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (std::strlen(name) >= DOS_FIND_NAME_SIZE || !matchName(namePattern, name))
            continue;
        struct stat st;
        if (stat((folder + name).c_str(), &st) != 0)
            continue;
        int k = S_ISDIR(st.st_mode) ? DOS_FIND_DIRECTORY : S_ISREG(st.st_mode) ? DOS_FIND_FILE : 0;
        if (k != kind)
            continue;
        search->entries.push_back({name, k, k == DOS_FIND_FILE ? (long long)st.st_size : 0});
    }
    closedir(dir);
    if (search->entries.empty()) {
        delete search;
        return 1;
    }
    std::sort(search->entries.begin(), search->entries.end(),
              [](const Entry &a, const Entry &b) { return a.name < b.name; });
    data->search = search;
    deliver(data, search->entries[0]);
    search->next = 1;
    return 0;
}

} // namespace

int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *data)
{
    return findFirst(pattern, data, DOS_FIND_FILE);
}

int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *data)
{
    return findFirst(pattern, data, DOS_FIND_DIRECTORY);
}

int DOSFindFirst(const char *pattern, DOS_FIND_DATA *data)
{
    return findFirst(pattern, data, DOS_FIND_FILE);
}

int DOSFindNext(DOS_FIND_DATA *data)
{
    if (!data || !data->search)
        return -1;
    auto *search = static_cast<Search *>(data->search);
    if (search->next >= search->entries.size())
        return 1;
    deliver(data, search->entries[search->next++]);
    return 0;
}

void DOSFindClose(DOS_FIND_DATA *data)
{
    if (!data)
        return;
    delete static_cast<Search *>(data->search);
    data->search = nullptr;
}

int DOSWildcardMatch(const char *pattern, const char *name)
{
    if (!pattern || !name)
        return 0;
    return matchName(pattern, name) ? 1 : 0;
}
