// Code-page conversions and name checks (see mucodepage.h).
#include "mutools/mucodepage.h"

#include "platform/orvowin/message.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const size_t kTaken = CODEPAGE_BUFFER - 1;
// Dos_To_Html writes on while its output is at most this long; the longest entity (7
// characters) then ends at 510.
const size_t kHtmlLimit = 503;

struct Letter {
    unsigned char latin1;
    unsigned char dos;
    const char *entity;
};

const Letter kLetters[] = {
    {196, 142, "&Auml;"}, {214, 153, "&Ouml;"}, {220, 154, "&Uuml;"}, {223, 225, "&szlig;"},
    {228, 132, "&auml;"}, {246, 148, "&ouml;"}, {252, 129, "&uuml;"},
};

int hitTolerance = 3;

// Copies at most 511 characters of text into buffer, each byte through map.
template <typename Map>
const char *convert(char *buffer, const char *text, Map map)
{
    size_t n = 0;
    if (text != nullptr) {
        for (; n < kTaken && text[n] != '\0'; ++n)
            buffer[n] = static_cast<char>(map(static_cast<unsigned char>(text[n])));
    }
    buffer[n] = '\0';
    return buffer;
}

int replaceInPlace(char *text, char from, char to)
{
    if (text == nullptr)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n) {
        if (text[n] == from)
            text[n] = to;
    }
    return n;
}

void tell(const char *line)
{
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

} // namespace

const char *Latin1_To_Dos(const char *text)
{
    static char buffer[CODEPAGE_BUFFER];
    return convert(buffer, text, [](unsigned char c) {
        for (const Letter &l : kLetters) {
            if (l.latin1 == c)
                return l.dos;
        }
        return c;
    });
}

const char *Dos_To_Latin1(const char *text)
{
    static char buffer[CODEPAGE_BUFFER];
    return convert(buffer, text, [](unsigned char c) {
        for (const Letter &l : kLetters) {
            if (l.dos == c)
                return l.latin1;
        }
        return c;
    });
}

const char *Dos_To_Html(const char *text)
{
    static char buffer[CODEPAGE_BUFFER];
    size_t out = 0;
    for (size_t i = 0; text != nullptr && text[i] != '\0' && out <= kHtmlLimit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const char *entity = nullptr;
        for (const Letter &l : kLetters) {
            if (l.dos == c)
                entity = l.entity;
        }
        if (entity != nullptr) {
            const size_t length = std::strlen(entity);
            std::memcpy(buffer + out, entity, length);
            out += length;
        } else {
            buffer[out++] = static_cast<char>(c);
        }
    }
    buffer[out] = '\0';
    return buffer;
}

const char *Quote_To_Acute(const char *text)
{
    static char buffer[CODEPAGE_BUFFER];
    return convert(buffer, text, [](unsigned char c) {
        return c == '\'' ? static_cast<unsigned char>(180) : c;
    });
}

int Blanks_To_Question(char *text)
{
    return replaceInPlace(text, ' ', '?');
}

int Question_To_Blanks(char *text)
{
    return replaceInPlace(text, '?', ' ');
}

int Check_File_Name(const char *name, int tellUser)
{
    if (name == nullptr)
        return 0;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (tellUser)
            tell("Eine Datei darf weder '.' noch '..' hei\xE1"
                 "en!");
        return 0;
    }
    if (std::strpbrk(name, "\\/:*?<>|\"") != nullptr) {
        if (tellUser)
            tell("Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

int Sign_Of(double x)
{
    return x >= 0.0 ? 1 : -1;
}

void Set_Hit_Tolerance(int pixels)
{
    hitTolerance = pixels;
}

int Hit_Tolerance(void)
{
    return hitTolerance;
}

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    const double t = hitTolerance;
    // Both ends more than the tolerance to one side of the point: far away.
    auto beyond = [t](double a, double b, double p) {
        return (a < p - t && b < p - t) || (a > p + t && b > p + t);
    };
    if (beyond(x1, x2, px) || beyond(y1, y2, py))
        return 0;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return 0;
    const double distance =
        std::fabs(dx * (static_cast<double>(py) - y1) - dy * (static_cast<double>(px) - x1)) /
        std::sqrt(length2);
    return distance <= t ? 1 : 0;
}

void Out_Of_Memory_Exit(void)
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazit\x84t, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verf\x81gung gestellt");
    Fill_Message("wird. Die Sitzung mu\xE1 leider abgebrochen werden.");
    Draw_Message();
    std::exit(EXIT_FAILURE);
}
