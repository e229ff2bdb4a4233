// Component path, component files, temporary files and start-up glue (see kvtfile.h).
#include "kvtlib/kvtfile.h"

#include "platform/orvowin/environment.h"
#include "platform/os/files.h"
#include "platform/os/find.h"
#include "platform/os/paths.h"
#include "platform/os/stdiotable.h"

#include <cstring>

namespace {

const size_t kNameSize = KVT_PATH_MAX + 1;

char componentPath[kNameSize];
char componentDir[kNameSize];
// Last name built by KVTComponentFile, KVTComponentFileExists and KVTRemoveComponentFile.
char componentFileName[kNameSize];

struct TEMP_SLOT {
    FILE *fp;
    char name[kNameSize];
};
TEMP_SLOT tempSlots[KVT_TEMP_SLOTS];

// path + suffix into out (kNameSize bytes); false when longer than 260 characters.
bool buildName(char *out, const char *suffix)
{
    if (suffix == nullptr)
        suffix = "";
    const size_t pathLength = std::strlen(componentPath);
    const size_t suffixLength = std::strlen(suffix);
    if (pathLength + suffixLength > KVT_PATH_MAX)
        return false;
    std::memcpy(out, componentPath, pathLength);
    std::memcpy(out + pathLength, suffix, suffixLength + 1);
    return true;
}

void deriveFolder()
{
    componentDir[0] = '\0';
    const char *slash = std::strrchr(componentPath, '/');
    if (slash != nullptr) {
        size_t length = static_cast<size_t>(slash - componentPath);
        if (length == 0)
            length = 1; // a file directly below the root
        std::memcpy(componentDir, componentPath, length);
        componentDir[length] = '\0';
        return;
    }
    const char *colon = std::strrchr(componentPath, ':');
    if (colon != nullptr) {
        const size_t length = static_cast<size_t>(colon - componentPath) + 1;
        std::memcpy(componentDir, componentPath, length);
        componentDir[length] = '\0';
        return;
    }
    if (osGetCwd(componentDir, sizeof componentDir) == nullptr)
        componentDir[0] = '\0';
}

// A unique name in the TEMP folder with the file created empty (so the name is taken); the
// system's temporary folder when no file can be made in TEMP.
char *makeTempFile(char *buffer)
{
    if (osTempFileName(buffer, KVT_PATH_MAX, KVTGetEnv("TEMP"), "KVT") != nullptr)
        return buffer;
    const char *fallback = KVTGetEnv("TMPDIR");
    return osTempFileName(buffer, KVT_PATH_MAX, fallback != nullptr ? fallback : "/tmp", "KVT_");
}

} // namespace

// ---- Component path ----

const char *KVTSetComponentPath(const char *identifier)
{
    componentPath[0] = '\0';
    if (identifier != nullptr) {
        const size_t length = strnlen(identifier, KVT_PATH_MAX);
        std::memcpy(componentPath, identifier, length);
        componentPath[length] = '\0';
    }
    deriveFolder();
    return componentPath;
}

const char *KVTComponentPath(void)
{
    return componentPath;
}

const char *KVTComponentDir(void)
{
    return componentDir;
}

// ---- Component files ----

char *KVTComponentFileName(char *buffer, const char *suffix, int size)
{
    if (buffer == nullptr || size < 1)
        return nullptr;
    const int written = std::snprintf(buffer, static_cast<size_t>(size), "%s%s", componentPath,
                                      suffix != nullptr ? suffix : "");
    return written >= 0 && written < size ? buffer : nullptr;
}

const char *KVTComponentFile(const char *suffix)
{
    if (!buildName(componentFileName, suffix))
        return nullptr;
    return componentFileName;
}

FILE *KVTOpenComponentFile(const char *suffix, const char *mode)
{
    char name[kNameSize];
    if (mode == nullptr || !buildName(name, suffix))
        return nullptr;
    return std::fopen(name, mode);
}

int KVTComponentFileExists(const char *suffix)
{
    if (!buildName(componentFileName, suffix))
        return 0;
    return osAccess(componentFileName, 0) == 0 ? 1 : 0;
}

int KVTRemoveComponentFile(const char *suffix)
{
    if (!buildName(componentFileName, suffix))
        return 1;
    return std::remove(componentFileName) == 0 ? 0 : 1;
}

int KVTCopyComponentFile(const char *first, const char *second, int failIfExists)
{
    char from[kNameSize];
    char to[kNameSize];
    if (!buildName(from, first) || !buildName(to, second))
        return 0;
    return KVTCopyFile(from, to, failIfExists) != 0 ? 1 : 0;
}

int KVTRenameComponentFile(const char *first, const char *second)
{
    char from[kNameSize];
    char to[kNameSize];
    if (!buildName(from, first) || !buildName(to, second))
        return 0;
    return std::rename(from, to) == 0 ? 1 : 0;
}

int KVTRemoveComponentFiles(const char *wildcard)
{
    char pattern[kNameSize];
    if (!buildName(pattern, wildcard))
        return -1;
    // The found names replace the file-name part of the pattern; the folder part stays.
    const size_t folderLength = static_cast<size_t>(osFileNamePart(pattern) - pattern);
    int removed = 0;
    DOS_FIND_DATA found;
    for (int rc = DOSFindFirstFile(pattern, &found); rc == 0; rc = DOSFindNext(&found)) {
        char candidate[kNameSize];
        char full[kNameSize];
        const size_t nameLength = std::strlen(found.name);
        if (folderLength + nameLength > KVT_PATH_MAX)
            continue;
        std::memcpy(candidate, pattern, folderLength);
        std::memcpy(candidate + folderLength, found.name, nameLength + 1);
        if (osFullPath(full, sizeof full, candidate) != nullptr && std::remove(full) == 0)
            ++removed;
    }
    DOSFindClose(&found);
    return removed;
}

// ---- Temporary files ----

char *KVTTempFileName(char *buffer)
{
    if (buffer == nullptr || makeTempFile(buffer) == nullptr)
        return nullptr;
    // Only the name is wanted: the file that reserved it goes again.
    std::remove(buffer);
    return buffer;
}

FILE *KVTOpenTempFile(const char *mode)
{
    if (mode == nullptr)
        return nullptr;
    for (TEMP_SLOT &slot : tempSlots) {
        if (slot.fp != nullptr)
            continue;
        // The file made with the name is opened at once, so no other process can take the name
        // in between.
        if (makeTempFile(slot.name) == nullptr)
            return nullptr;
        slot.fp = std::fopen(slot.name, mode);
        if (slot.fp == nullptr)
            std::remove(slot.name);
        return slot.fp;
    }
    return nullptr;
}

int KVTCloseTempFile(FILE *fp)
{
    if (fp == nullptr)
        return 0;
    for (TEMP_SLOT &slot : tempSlots) {
        if (slot.fp != fp)
            continue;
        const int closed = std::fclose(fp);
        slot.fp = nullptr;
        std::remove(slot.name);
        slot.name[0] = '\0';
        return closed == 0 ? 1 : 0;
    }
    return 0;
}

// ---- Start-up ----

void initPlatformGlue(void)
{
    SetKVTDllDirectory(nullptr);
    KVTCheckCWD();
    KVTSetStdioFctPtr(osStdioTable());
}

void KVTCheckCWD(void)
{
    const char *folder = KVTGetEnv("_KVT_CWD_");
    if (folder == nullptr)
        return;
    if (!osSetCwd(folder)) {
        std::printf("KVTCheckCWD: Fehler beim Setzen des CWD=%s\n", folder);
        std::fflush(stdout);
    }
}
