// Catalogue file access shared by the fastener and connector readers.
#include "Meba76qt/fastener/catalogfile.h"

#include "Meba76qt/fastener/fastenercatalog.h"

#include "platform/orvowin/curob.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"
#include "platform/text/dostext.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace catalogfile {

const char kNumberExpected[] = "Zahl erwartet";
const char kValidNumberExpected[] = "endliche, nicht negative Zahl bis 16777216 erwartet";
const char kIntegerExpected[] = "ganze Zahl erwartet";

namespace {

// The range of every catalogue number: sizes and spacings in mm, strengths and capacities in N
// and N/mm², none of them negative or beyond the lengths the program can place (2^24).
constexpr ReadRange kCatalogueValue{0.0, readCoordinateLimit};
// Whether the last failed scanDouble met a number outside that range.
bool lastNumberRefused = false;

const char kTooManyEntries[] = "mehr als 30 Eintr\x84ge";

bool readable(const std::string &path)
{
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (!fp)
        return false;
    std::fclose(fp);
    return true;
}

// The "C" locale for number conversion, made once per process.
locale_t cLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return locale;
}

} // namespace

std::string locate(const char *fileName)
{
    const char *privateFolder = CurOb_Privat_Datapath();
    if (privateFolder && *privateFolder) {
        std::string path = std::string(privateFolder) + "/" + fileName;
        if (readable(path))
            return path;
    }
    const char *data = KVTGetEnv("DATA");
    if (data) {
        std::string path = std::string(data) + "/catalogues/" + fileName;
        if (readable(path))
            return path;
    }
    return std::string();
}

std::string missingFileText(const char *fileName)
{
    const char *privateFolder = CurOb_Privat_Datapath();
    const char *data = KVTGetEnv("DATA");
    std::string text = std::string("Die Katalogdatei \"") + (fileName ? fileName : "") +
                       "\" ist nicht vorhanden; die Liste bleibt leer.\nGesucht in:";
    text += std::string("\n  Benutzerordner: ") +
            (privateFolder && *privateFolder ? privateFolder : "(nicht gesetzt)");
    text += std::string("\n  Katalogordner: ") +
            (data ? std::string(data) + "/catalogues" : std::string("DATA/catalogues (DATA nicht gesetzt)"));
    return text;
}

bool scanDouble(const char **text, double *value)
{
    char *end = nullptr;
    const double v = strtod_l(*text, &end, cLocale());
    // Every catalogue number is a size, a spacing or a strength: one that is not finite, is
    // negative or lies beyond any real size is no number of the catalogue, and its entry fails.
    lastNumberRefused = end != *text && !readAccepts(v, kCatalogueValue);
    if (end == *text || lastNumberRefused)
        return false;
    *value = v;
    *text = end;
    return true;
}

const char *numberReason()
{
    return lastNumberRefused ? kValidNumberExpected : kNumberExpected;
}

bool scanInt(const char **text, int32_t *value)
{
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(*text, &end, 10);
    if (end == *text)
        return false;
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    *value = (int32_t)v;
    *text = end;
    return true;
}

File::File(const char *fileName) : name_(fileName)
{
    const std::string path = locate(fileName);
    if (!path.empty())
        fp_ = std::fopen(path.c_str(), "rb");
}

File::~File()
{
    if (fp_)
        readClose(fp_);
}

bool File::nextLine()
{
    if (!fp_)
        return false;
    for (;;) {
        line_.clear();
        int c = std::fgetc(fp_);
        if (c == EOF)
            return false;
        while (c != EOF && c != '\n') {
            line_.push_back((char)c);
            c = std::fgetc(fp_);
        }
        ++lineNumber_;
        if (!line_.empty() && line_.back() == '\r')
            line_.pop_back();
        if (line_.empty() || line_[0] != '#')
            return true;
    }
}

bool File::readCount(int32_t *value)
{
    if (!nextLine())
        return true;
    const char *p = line();
    int32_t v = 0;
    if (!scanInt(&p, &v)) {
        report(kIntegerExpected);
        return false;
    }
    *value = v;
    return true;
}

bool File::readCounts(int32_t *format, int32_t *count)
{
    if (!readCount(format) || !readCount(count))
        return false;
    if (*count > FASTENER_CATALOGUE_ENTRIES) {
        report(kTooManyEntries);
        return false;
    }
    if (*count < 0)
        *count = 0;
    return true;
}

void File::report(const char *reason, bool atEnd) const
{
    const std::string line = "Katalogdatei " + std::string(name_) + ", Zeile " +
                             std::to_string(lineNumber_ + (atEnd ? 1 : 0)) + ": " + reason;
    PrintMessage("%s", line.c_str());
    // The user hears of the catalogue left empty in the window's message as well, not only on
    // the message line.
    readReport(fromDosText(line.c_str()).toStdString() + ", die Liste bleibt leer");
}

} // namespace catalogfile
