// The rule for numbers read from outside files (see readrule.h).
#include "platform/os/readrule.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

const char readKeepsDefault[] = "der Vorgabewert bleibt";
const char readSkipsRecord[] = "der Satz wird übergangen";
const char readStops[] = "das Lesen endet hier";

namespace {

std::mutex storeMutex;
std::vector<std::string> store;
long refusals = 0;

// At most this many lines are kept for showing; a damaged file must not fill the memory.
constexpr size_t kKeptLines = 200;

bool report(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    std::lock_guard<std::mutex> lock(storeMutex);
    ++refusals;
    if (store.size() < kKeptLines)
        store.push_back(line);
    return false;
}

std::string place(const std::string &file, int line, const std::string &field)
{
    std::string s = "Datei " + file;
    if (line > 0)
        s += ", Zeile " + std::to_string(line);
    if (!field.empty())
        s += ", " + field;
    return s;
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

std::vector<std::string> readRefusalsTake()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    std::vector<std::string> lines;
    lines.swap(store);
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
    if (here < 0 || std::fseek(fp, 0, SEEK_SET) != 0)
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
