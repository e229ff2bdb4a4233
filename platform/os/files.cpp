// File copy, removal, temporary names and folder creation (see files.h).
#include "platform/os/files.h"

#include "platform/os/osenv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool writeAll(int fd, const char *data, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= size_t(w);
    }
    return true;
}

} // namespace

int osOpenRegularFile(const char *path, int followLink)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return -1;
    struct stat st;
    const int error = fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int KVTCopyFile(const char *source, const char *destination, int failIfExists)
{
    if (!source || !destination || !*source || !*destination)
        return 0;
    int in = osOpenRegularFile(source, 1);
    if (in < 0)
        return 0;
    struct stat sst;
    if (fstat(in, &sst) != 0) {
        close(in);
        return 0;
    }
    struct stat dst;
    if (stat(destination, &dst) == 0 &&
        (failIfExists || !S_ISREG(dst.st_mode) ||
         (dst.st_dev == sst.st_dev && dst.st_ino == sst.st_ino))) {
        close(in);
        return 0;
    }
    // Write a scratch copy beside the destination and put it in place at the end, so that a
    // failed copy leaves an existing destination as it was.
    std::string scratch = std::string(destination) + ".kvtcopy-XXXXXX";
    std::vector<char> name(scratch.begin(), scratch.end());
    name.push_back('\0');
    int out = mkostemp(name.data(), O_CLOEXEC);
    if (out < 0) {
        close(in);
        return 0;
    }
    std::vector<char> buf(1 << 16);
    bool ok = true;
    for (;;) {
        ssize_t r = read(in, buf.data(), buf.size());
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            ok = r == 0;
            break;
        }
        if (!writeAll(out, buf.data(), size_t(r))) {
            ok = false;
            break;
        }
    }
    close(in);
    if (fchmod(out, sst.st_mode & 07777) != 0)
        ok = false;
    if (close(out) != 0)
        ok = false;
    if (ok) {
        if (failIfExists) {
            // Never replace a destination that appeared meanwhile.
            int rc = renameat2(AT_FDCWD, name.data(), AT_FDCWD, destination, RENAME_NOREPLACE);
            if (rc != 0 && (errno == EINVAL || errno == ENOSYS))
                rc = stat(destination, &dst) == 0 ? -1 : rename(name.data(), destination);
            ok = rc == 0;
        } else {
            ok = rename(name.data(), destination) == 0;
        }
    }
    if (!ok)
        unlink(name.data());
    return ok ? 1 : 0;
}

int osLinkOrCopyFile(const char *source, const char *destination)
{
    if (!source || !destination || !*source || !*destination)
        return 0;
    struct stat sst;
    if (stat(source, &sst) != 0 || !S_ISREG(sst.st_mode))
        return 0;
    struct stat dst;
    if (stat(destination, &dst) == 0) {
        if (!S_ISREG(dst.st_mode))
            return 0;
        if (dst.st_dev == sst.st_dev && dst.st_ino == sst.st_ino)
            return 1;
    }
    // A free name beside the destination takes the link, then goes over the destination.
    std::string scratch = std::string(destination) + ".kvtlink-XXXXXX";
    std::vector<char> name(scratch.begin(), scratch.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return 0;
    close(fd);
    unlink(name.data());
    if (link(source, name.data()) != 0)
        return KVTCopyFile(source, destination, 0);
    const bool placed = rename(name.data(), destination) == 0;
    // Left over when the rename failed (or found both names one file already).
    unlink(name.data());
    return placed ? 1 : 0;
}

int osFilesEqual(const char *path_a, const char *path_b)
{
    if (!path_a || !path_b)
        return 0;
    FILE *a = std::fopen(path_a, "rb");
    FILE *b = std::fopen(path_b, "rb");
    int equal = 0;
    if (a != nullptr && b != nullptr) {
        // Byte by byte in step: equal only when both end at the same read.
        for (;;) {
            const int ca = std::getc(a);
            const int cb = std::getc(b);
            if (ca != cb)
                break;
            if (ca == EOF) {
                equal = 1;
                break;
            }
        }
    }
    if (a != nullptr)
        std::fclose(a);
    if (b != nullptr)
        std::fclose(b);
    return equal;
}

int KVTRemoveFile(const char *path, int flags)
{
    (void)flags;
    if (!path || !*path)
        return 0;
    struct stat st;
    if (lstat(path, &st) != 0 || S_ISDIR(st.st_mode))
        return 0;
    return unlink(path) == 0 ? 1 : 0;
}

char *osTempFileName(char *buffer, size_t size, const char *folder, const char *prefix)
{
    std::string dir;
    if (folder && *folder)
        dir = folder;
    else if (const char *t = osGetEnv("TEMP"))
        dir = t;
    else if (const char *t2 = osGetEnv("TMPDIR"))
        dir = t2;
    else
        dir = "/tmp";
    if (dir.back() != '/')
        dir += '/';
    std::string name = dir + (prefix ? prefix : "") + "XXXXXX";
    if (!buffer || name.size() + 1 > size)
        return nullptr;
    std::vector<char> tmpl(name.begin(), name.end());
    tmpl.push_back('\0');
    int fd = mkstemp(tmpl.data());
    if (fd < 0)
        return nullptr;
    close(fd);
    std::memcpy(buffer, tmpl.data(), tmpl.size());
    return buffer;
}

int osMakeDirectories(const char *path)
{
    if (!path || !*path)
        return 0;
    std::string p = path;
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string part = p.substr(0, i);
            if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                return 0;
        }
    }
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

unsigned osReplacementMode(const char *path)
{
    struct stat old;
    if (path && stat(path, &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int osReplaceFile(const char *path, int (*write)(FILE *fp, void *context), void *context)
{
    if (!path || !*path || !write) {
        errno = EINVAL;
        return 0;
    }
    const mode_t mode = osReplacementMode(path);
    std::string scratch = std::string(path) + ".kvtsave-XXXXXX";
    std::vector<char> name(scratch.begin(), scratch.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return 0;
    FILE *fp = fdopen(fd, "w");
    if (!fp) {
        const int cause = errno;
        close(fd);
        unlink(name.data());
        errno = cause;
        return 0;
    }
    errno = 0;
    bool ok = write(fp, context) != 0 && std::fflush(fp) == 0 && !std::ferror(fp);
    int cause = errno;
    if (ok && (fchmod(fd, mode) != 0 || fsync(fd) != 0)) {
        ok = false;
        cause = errno;
    }
    if (std::fclose(fp) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && rename(name.data(), path) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        unlink(name.data());
        errno = cause != 0 ? cause : EIO;
    }
    return ok ? 1 : 0;
}

std::string osWrittenText(const std::function<bool(FILE *fp)> &write, bool *ok)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&buffer, &size);
    bool written = memory != nullptr && write && write(memory);
    if (memory != nullptr)
        written = std::fclose(memory) == 0 && written;
    std::string text = written && buffer != nullptr ? std::string(buffer, size) : std::string();
    std::free(buffer);
    if (ok != nullptr)
        *ok = written;
    return text;
}
