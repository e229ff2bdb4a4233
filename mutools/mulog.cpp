// Console log, time measuring, text replacement and periodic callbacks (see mulog.h).
#include "mutools/mulog.h"

#include "mutools/mulines.h"
#include "mutools/mutra.h"
#include "platform/orvowin/propsheet.h"
#include "platform/os/osenv.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int consoleLogOn = 1;

int timeMeasuringOn = 0;
int firstStart = 1;
int64_t startTimes[TIME_MEASURE_TIMERS];
TIME_MEASURE_CLOCK measureClock = osMilliseconds;

// The stack grows by this many entries.
const int kStackStep = 10;
SOMETIMES_FUNC *stack = nullptr;
int stackCount = 0;
int stackCapacity = 0;
SOMETIMES_INSTALLER installer = Set_CallSometimesFunc_to_PS;

bool validTimer(int timer)
{
    return timer >= 0 && timer < TIME_MEASURE_TIMERS;
}

SOMETIMES_FUNC top()
{
    return stackCount > 0 ? stack[stackCount - 1] : nullptr;
}

} // namespace

// ---- Console log ----

void Set_Console_Log(int flag)
{
    consoleLogOn = flag != 0;
}

int Console_Log(const char *format, ...)
{
    if (!consoleLogOn || format == nullptr)
        return 0;
    va_list args;
    va_start(args, format);
    const int written = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return written < 0 ? 0 : written;
}

// ---- Time measuring ----

void Set_Time_Measuring(int on)
{
    if (on)
        Console_Log("\n>> Rechenzeitmessung aktiviert\n");
    else if (timeMeasuringOn)
        Console_Log("\n>> Rechenzeitmessung deaktiviert\n");
    timeMeasuringOn = on != 0;
}

void Start_Time_Measure(int timer)
{
    if (!timeMeasuringOn || !validTimer(timer))
        return;
    if (firstStart) {
        firstStart = 0;
        std::memset(startTimes, 0, sizeof startTimes);
    }
    startTimes[timer] = measureClock();
}

void Stop_Time_Measure(int timer, const char *text)
{
    if (!timeMeasuringOn || !validTimer(timer))
        return;
    const double seconds = static_cast<double>(measureClock() - startTimes[timer]) * 0.001;
    if (text != nullptr)
        Console_Log(">> Rechenzeit %2d: %10.2f sec (%s)\n", timer, seconds, text);
    else
        Console_Log(">> Rechenzeit %2d: %10.2f sec\n", timer, seconds);
}

void Set_Time_Measure_Clock(TIME_MEASURE_CLOCK clock)
{
    measureClock = clock != nullptr ? clock : osMilliseconds;
}

// ---- Text replacement ----

int Replace_In_File(const char *path, const char *pattern, const char *replacement)
{
    if (path == nullptr || pattern == nullptr || replacement == nullptr || pattern[0] == '\0')
        return -1;
    FILE *in = std::fopen(path, "rb");
    if (in == nullptr)
        return -1;
    const std::string temporary = std::string(path) + ".tmp";
    FILE *out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) {
        std::fclose(in);
        return -1;
    }
    // Whole lines, however long, so that no occurrence is split between two reads; the
    // replaced line grows as it needs.
    const size_t patternLength = std::strlen(pattern);
    int count = 0;
    bool written = true;
    std::string line, result;
    while (written && Read_Whole_Line(in, &line)) {
        result.clear();
        size_t from = 0;
        for (size_t at; (at = line.find(pattern, from)) != std::string::npos;
             from = at + patternLength) {
            result.append(line, from, at - from);
            result.append(replacement);
            ++count;
        }
        result.append(line, from, std::string::npos);
        written = std::fwrite(result.data(), 1, result.size(), out) == result.size();
    }
    const bool readFailed = std::ferror(in) != 0;
    std::fclose(in);
    if (std::fclose(out) != 0)
        written = false;
    if (readFailed || !written) {
        std::remove(temporary.c_str());
        return -1;
    }
    // The new file keeps the old one's permissions; the rename replaces the old file in one
    // step, so the path never stands empty.
    struct stat info;
    if (::stat(path, &info) == 0)
        ::chmod(temporary.c_str(), info.st_mode & 07777);
    if (std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    return count;
}

// ---- Periodic callbacks ----

void Push_Sometimes_Func(SOMETIMES_FUNC callback)
{
    if (stackCount == stackCapacity) {
        stackCapacity += kStackStep;
        stack = static_cast<SOMETIMES_FUNC *>(
            Safe_Realloc(stack, sizeof(SOMETIMES_FUNC) * static_cast<size_t>(stackCapacity), 0));
    }
    stack[stackCount++] = callback;
    installer(callback);
}

void Pop_Sometimes_Func(void)
{
    if (stackCount > 0)
        --stackCount;
    installer(top());
}

void Suspend_Sometimes_Func(void)
{
    installer(nullptr);
}

void Resume_Sometimes_Func(void)
{
    installer(top());
}

void Clear_Sometimes_Funcs(void)
{
    stackCount = 0;
    installer(nullptr);
}

int Count_Sometimes_Funcs(void)
{
    return stackCount;
}

void Set_Sometimes_Installer(SOMETIMES_INSTALLER newInstaller)
{
    installer = newInstaller != nullptr ? newInstaller : Set_CallSometimesFunc_to_PS;
}
