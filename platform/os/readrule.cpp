// The rule for numbers read from outside files (see readrule.h).
#include "platform/os/readrule.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <atomic>

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

const char readKeepsDefault[] = "der Vorgabewert bleibt";
const char readSkipsRecord[] = "der Satz wird übergangen";
const char readStops[] = "das Lesen endet hier";

// Hands a line to the collector of this thread; false when none is active.
bool readCollect(const std::string &line);

namespace {

std::mutex storeMutex;
std::vector<std::string> store;
long storeReported = 0;  // lines that went to the store since its last take
long refusals = 0;
std::atomic<void (*)()> storeHook{nullptr};
std::atomic<std::string (*)(const std::string &)> fileNameHook{nullptr};

// The innermost collector of this thread, or null.
thread_local ReadReportCollector *collector = nullptr;

bool report(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (readCollect(line))
        return false;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        ++refusals;
        ++storeReported;
        if (store.size() < kReadKeptLines)
            store.push_back(line);
    }
    if (void (*hook)() = storeHook.load())
        hook();
    return false;
}

std::string place(const std::string &file, int line, const std::string &field)
{
    std::string (*name)(const std::string &) = fileNameHook.load();
    std::string s = "Datei " + (name ? name(file) : file);
    if (line > 0)
        s += ", Zeile " + std::to_string(line);
    if (!field.empty())
        s += ", " + field;
    return s;
}

// What readLineAt last answered for a file: the line at a byte position, the bytes just before
// that position and what tells the file's contents apart (device, inode, size, modification
// time). A duplicate of the stream's descriptor keeps the file open, so that its inode number
// cannot pass to another file (a new scratch file) while it is remembered.
struct LineMemo {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec modified = {0, 0};
    long at = 0;
    int line = 1;
    std::string before;  // the bytes up to at, at most kMemoTail of them

    ~LineMemo() { forget(); }
    void forget()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    bool isOf(const struct stat &st) const
    {
        return fd >= 0 && dev == st.st_dev && ino == st.st_ino;
    }
    bool holds(const struct stat &st) const
    {
        return isOf(st) && size == st.st_size && modified.tv_sec == st.st_mtim.tv_sec &&
               modified.tv_nsec == st.st_mtim.tv_nsec;
    }
};

thread_local LineMemo lineMemo;
constexpr long kMemoTail = 64;
// The longest step forward counted with one read.
constexpr long kOneRead = 1 << 16;
// The longest token readToken keeps whole; any number a file holds is far shorter.
constexpr size_t kTokenBytes = 256;

// The bytes of the file of descriptor fd in [from, from + count), read without moving any
// stream on it; fewer at the end of the file.
std::string bytesAt(int fd, long from, long count)
{
    std::string bytes(size_t(std::max(0L, count)), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = pread(fd, &bytes[got], bytes.size() - got, off_t(from) + off_t(got));
        if (n <= 0)
            break;
        got += size_t(n);
    }
    bytes.resize(got);
    return bytes;
}

// The line breaks of the file of descriptor fd in [from, to).
int breaksBetween(int fd, long from, long to)
{
    int breaks = 0;
    constexpr long kChunk = 1 << 16;
    for (long at = from; at < to; at += kChunk) {
        const std::string chunk = bytesAt(fd, at, std::min(kChunk, to - at));
        breaks += int(std::count(chunk.begin(), chunk.end(), '\n'));
        if (long(chunk.size()) < std::min(kChunk, to - at))
            break;
    }
    return breaks;
}

} // namespace

bool readAccepts(double v, ReadRange r)
{
    return std::isfinite(v) && v >= r.lo && v <= r.hi;
}

bool readRefuse(const std::string &file, int line, const std::string &field, double value,
                const char *consequence)
{
    char number[40];
    std::snprintf(number, sizeof number, "%g", value);
    return report(place(file, line, field) + ": " + number + " ungültig, " + consequence);
}

bool readRefuseText(const std::string &file, int line, const std::string &field,
                    const std::string &what, const char *consequence)
{
    return report(place(file, line, field) + ": " + what + ", " + consequence);
}

bool readCollect(const std::string &line)
{
    ReadReportCollector *c = collector;
    if (c == nullptr)
        return false;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        ++refusals;
    }
    ++c->reported_;
    if (c->lines_.size() < kReadKeptLines)
        c->lines_.push_back(line);
    return true;
}

ReadReportCollector::ReadReportCollector() : outer_(collector)
{
    collector = this;
}

ReadReportCollector::~ReadReportCollector()
{
    collector = outer_;
}

std::vector<std::string> ReadReportCollector::take()
{
    std::vector<std::string> lines;
    lines.swap(lines_);
    reported_ = 0;
    return lines;
}

void setReadReportHook(void (*hook)())
{
    storeHook.store(hook);
}

void setReadFileNameHook(std::string (*name)(const std::string &file))
{
    fileNameHook.store(name);
}

bool readReport(const std::string &line)
{
    return report(line);
}

std::vector<std::string> readRefusalsTake(long *reported)
{
    std::lock_guard<std::mutex> lock(storeMutex);
    std::vector<std::string> lines;
    lines.swap(store);
    if (reported)
        *reported = storeReported;
    storeReported = 0;
    return lines;
}

long readRefusalCount()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    return refusals;
}

bool readCheck(double v, ReadRange r, const std::string &file, int line, const std::string &field,
               const char *consequence)
{
    if (readAccepts(v, r))
        return true;
    return readRefuse(file, line, field, v, consequence);
}

int readLineAt(FILE *fp)
{
    if (fp == nullptr)
        return 0;
    const long here = std::ftell(fp);
    if (here < 0)
        return 0;
    // A regular file that the stream only reads is counted in the file itself, from the line
    // remembered for it; the stream's position and buffer stay as they are.
    const int fd = fileno(fp);
    struct stat st;
    if (fd >= 0 && !__fwriting(fp) && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        LineMemo &m = lineMemo;
        const long tail = long(m.before.size());
        // A short step forward, the common case of a reader naming record after record, is one
        // read: the remembered bytes before the step and the step itself.
        // Only the memo of this very file counts: at its remembered place past the end of its
        // file (nothing remembered before it) any other stream would match an empty step.
        const bool same = m.holds(st);
        std::string step;
        if (same && here >= m.at && here - m.at <= kOneRead)
            step = bytesAt(fd, m.at - tail, here - m.at + tail);
        const bool stepped = same && long(step.size()) == here - m.at + tail &&
                             step.compare(0, size_t(tail), m.before) == 0;
        const bool known =
            stepped || (same && step.empty() && bytesAt(fd, m.at - tail, tail) == m.before);
        int line = 1;
        if (stepped)
            line = m.line + int(std::count(step.begin() + tail, step.end(), '\n'));
        else if (known && here >= m.at)
            line = m.line + breaksBetween(fd, m.at, here);
        else if (known && m.at - here < here)
            line = m.line - breaksBetween(fd, here, m.at);
        else
            line = 1 + breaksBetween(fd, 0, here);
        if (!known) {
            m.forget();
            m.fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
            m.dev = st.st_dev;
            m.ino = st.st_ino;
            m.size = st.st_size;
            m.modified = st.st_mtim;
        }
        const long keep = std::min(here, kMemoTail);
        m.before = stepped && long(step.size()) >= keep ? step.substr(step.size() - size_t(keep))
                                                        : bytesAt(fd, here - keep, keep);
        m.at = here;
        m.line = line;
        return line;
    }
    // Any other stream (in memory, being written) is counted through the stream from its start.
    if (std::fseek(fp, 0, SEEK_SET) != 0)
        return 0;
    int line = 1;
    for (long i = 0; i < here; ++i) {
        const int c = std::getc(fp);
        if (c == EOF)
            break;
        if (c == '\n')
            ++line;
    }
    std::fseek(fp, here, SEEK_SET);
    return line;
}

int readClose(FILE *fp)
{
    if (fp == nullptr)
        return EOF;
    struct stat st;
    const int fd = fileno(fp);
    if (fd >= 0 && fstat(fd, &st) == 0 && lineMemo.isOf(st))
        lineMemo.forget();
    return std::fclose(fp);
}

bool readToken(FILE *fp, std::string *token)
{
    token->clear();
    if (fp == nullptr)
        return false;
    int c = std::getc(fp);
    while (c != EOF && std::isspace(c))
        c = std::getc(fp);
    // A token longer than any number is kept only so far: it reads as no number.
    while (c != EOF && !std::isspace(c)) {
        if (token->size() <= kTokenBytes)
            token->push_back(char(c));
        c = std::getc(fp);
    }
    if (c != EOF)
        std::ungetc(c, fp);
    return !token->empty();
}

bool readTokenOnLine(FILE *fp, std::string *token)
{
    token->clear();
    if (fp == nullptr)
        return false;
    int c = std::getc(fp);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f')
        c = std::getc(fp);
    if (c == EOF)
        return false;
    std::ungetc(c, fp);
    return c != '\n' && readToken(fp, token);
}

void readSkipLine(FILE *fp)
{
    int c = fp != nullptr ? std::getc(fp) : EOF;
    while (c != EOF && c != '\n')
        c = std::getc(fp);
}

bool readNumberText(const std::string &token, double *value)
{
    if (token.empty() || token.size() > kTokenBytes ||
        std::isspace(static_cast<unsigned char>(token[0])))
        return false;
    char *end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size())
        return false;
    *value = v;
    return true;
}

std::string readTokenShown(const std::string &token)
{
    constexpr size_t kShown = 40;
    std::string shown;
    for (size_t i = 0; i < token.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        shown.push_back(c > 32 && c < 127 ? char(c) : '?');
    }
    if (token.size() > kShown)
        shown += "\u2026";
    return shown;
}

std::string readStreamName(FILE *fp)
{
    const int fd = fp != nullptr ? fileno(fp) : -1;
    if (fd < 0)
        return std::string();
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    // Only a file of the file system names itself with a path; pipes and sockets do not, and a
    // scratch file without a name (tmpfile) is marked as deleted.
    if (n <= 0 || target[0] != '/')
        return std::string();
    const std::string name(target, size_t(n));
    const std::string deleted = " (deleted)";
    if (name.size() > deleted.size() &&
        name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
        return std::string();
    return name;
}

long readRemainingBytes(FILE *fp)
{
    if (fp == nullptr)
        return -1;
    const long here = std::ftell(fp);
    if (here < 0 || std::fseek(fp, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(fp);
    std::fseek(fp, here, SEEK_SET);
    return end < here ? -1 : end - here;
}

bool readCountFits(FILE *fp, long long count, long long minBytes)
{
    if (count < 0)
        return false;
    const long rest = readRemainingBytes(fp);
    if (rest < 0)
        return true;
    if (minBytes < 1)
        minBytes = 1;
    return count <= rest / minBytes;
}

bool readScanInt(FILE *fp, int *value)
{
    char text[32];
    if (fp == nullptr || std::fscanf(fp, " %31[-+0-9]", text) != 1)
        return false;
    return readWholeNumber(text, value);
}

bool readWholeNumber(const char *text, int *value)
{
    if (text == nullptr)
        return false;
    // strtoll alone would pass leading blanks and stop at the first letter that is no digit.
    const char *digits = text + (text[0] == '+' || text[0] == '-' ? 1 : 0);
    if (*digits < '0' || *digits > '9')
        return false;
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (*end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

int readToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(INT_MIN))
        return INT_MIN;
    if (v >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

unsigned readToBits(double v)
{
    if (!(v > -9.2e18 && v < 9.2e18))
        return 0u;
    return static_cast<unsigned>(static_cast<long long>(v));
}
