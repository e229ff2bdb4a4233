// Table interpolation, text copies, list texts, number words and version stamps (see
// mutext.h).
#include "mutools/mutext.h"

#include "mutools/mupoly.h"
#include "mutools/mutra.h"
#include "mutools/progversion.h"
#include "mutools/ttool.h"
#include "platform/orvowin/environment.h"
#include "platform/os/paths.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const double kInfinite = 1e100;
const char kError[] = "-Fehler-";

// ---- Installed test ----
int qelmToTest = 1;
int qelmInstalled = 0;

// ---- List text: one buffer kept between calls ----
char *listText = nullptr;
size_t listSize = 0;
char emptyText[1] = {'\0'};

// ---- Version number of the last call that read a line ----
int lastVersionNumber = 0;

// Copies a composed text into an operation's own result buffer and returns it.
const char *keep(std::string *buffer, const std::string &text)
{
    *buffer = text;
    return buffer->c_str();
}

const char *const kUnits[20] = {
    nullptr,        "ein",        "zwei",         "drei",           "vier",
    "f\x81nf",      "sechs",      "sieben",       "acht",           "neun",
    "zehn",         "elf",        "zw\x94lf",     "dreizehn",       "vierzehn",
    "f\x81nfzehn",  "sechszehn",  "siebzehn",     "achtzehn",       "neunzehn",
};

const char *const kTens[10] = {
    nullptr,    nullptr,   "zwanzig",  "dreissig",      "vierzig",
    "f\x81nfzig", "sechzig", "siebzig", "achtzig",      "neunzig",
};

std::string unitWord(int n, int final)
{
    if (n == 1)
        return final ? "eins" : "ein";
    if (n >= 2 && n <= 19)
        return kUnits[n];
    return kError;
}

std::string tensWord(int n)
{
    const int tens = n / 10;
    if (tens >= 2 && tens <= 9)
        return kTens[tens];
    return kError;
}

std::string words99(int n, int final)
{
    if (n < 20)
        return unitWord(n, final);
    const int unit = n % 10;
    if (unit == 0)
        return tensWord(n);
    return unitWord(unit, 0) + "und" + tensWord(n);
}

std::string words999(int n, int final)
{
    if (n < 100)
        return words99(n, final);
    std::string text = unitWord(n / 100, 0) + "hundert";
    if (n % 100 != 0)
        text += words99(n % 100, final);
    return text;
}

std::string wordsThousands(unsigned n)
{
    std::string text;
    if (n >= 1000)
        text = words999(static_cast<int>(n / 1000), 0) + "tausend";
    if (n % 1000 != 0)
        text += words999(static_cast<int>(n % 1000), 1);
    return text;
}

std::string wordsMillions(unsigned n)
{
    std::string text;
    if (n > 999999) {
        const unsigned millions = n / 1000000;
        text = millions == 1 ? std::string("einemillion")
                             : words999(static_cast<int>(millions), 0) + "millionen";
    }
    return text + wordsThousands(n % 1000000);
}

std::string wordsBillions(unsigned n)
{
    std::string text;
    if (n > 999999999) {
        const unsigned billions = n / 1000000000;
        text = billions == 1 ? std::string("einemilliarde")
                             : words99(static_cast<int>(billions), 0) + "milliarden";
    }
    return text + wordsMillions(n % 1000000000);
}

// Start of the stamp: behind the last blank, searched from the second-last character down to
// the second; null when there is none.
const char *stampStart(const char *text)
{
    const size_t length = std::strlen(text);
    if (length < 3)
        return nullptr;
    for (size_t i = length - 2; i >= 1; --i) {
        if (text[i] == ' ')
            return text + i + 1;
    }
    return nullptr;
}

} // namespace

// ---- Interpolation and installed programs ----

double Interpolate_Table(int n, const double *x, const double *y, double x0)
{
    if (n < 1 || x == nullptr || y == nullptr)
        return 0.0;
    if (n == 1)
        return y[0];
    int *index = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * static_cast<size_t>(n), 0));
    Sort_Index_Doubles(n, x, index, 1);
    // Points on one abscissa keep the order of their numbers.
    for (int k = 0; k + 1 < n; ++k) {
        if (Round_Decimals(x[index[k + 1]] - x[index[k]], 4) == 0.0 && index[k + 1] < index[k]) {
            const int t = index[k];
            index[k] = index[k + 1];
            index[k + 1] = t;
        }
    }
    int i = n - 2; // above all abscissae: the last segment
    if (x0 <= x[index[0]]) {
        i = 0;
    } else {
        for (int k = 0; k + 1 < n; ++k) {
            if (x[index[k]] <= x0 && x0 <= x[index[k + 1]]) {
                i = k;
                break;
            }
        }
    }
    const double xa = x[index[i]], ya = y[index[i]];
    const double xb = x[index[i + 1]], yb = y[index[i + 1]];
    Safe_Free(&index);
    if (std::fabs(xb - xa) >= 1e-5)
        return ya + (yb - ya) / (xb - xa) * (x0 - xa);
    if (std::fabs(yb - ya) < 1e-5)
        return ya;
    return x0 >= 0.0 ? kInfinite : -kInfinite;
}

int QELM_Installed(void)
{
    if (qelmToTest) {
        qelmToTest = 0;
        const char *exec = KVTGetEnv("EXEC");
        if (exec != nullptr) {
            const std::string program = std::string(exec) + "/7Q-QELM/Q";
            qelmInstalled = osAccess(program.c_str(), 0) == 0 ? 1 : 0;
        }
    }
    return qelmInstalled;
}

// ---- Text copies ----

int Trim_Trailing(char *text)
{
    if (text == nullptr)
        return -1;
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        const char c = text[i];
        if (c == ' ')
            text[i] = '\0';
        else if (c != '\n' && c != '\r' && c != '\0')
            return i;
    }
    return -1;
}

char *Copy_Bounded(char *destination, const char *source, size_t size)
{
    if (destination == nullptr || source == nullptr || size == 0)
        return destination;
    const size_t length = strnlen(source, size - 1);
    std::memcpy(destination, source, length);
    std::memset(destination + length, 0, size - length);
    return destination;
}

char *Copy_Padded(char *destination, const char *source, size_t length)
{
    if (destination == nullptr || length == 0)
        return destination;
    const size_t taken = source != nullptr ? strnlen(source, length) : 0;
    if (taken > 0)
        std::memcpy(destination, source, taken);
    std::memset(destination + taken, ' ', length - taken);
    destination[length] = '\0';
    return destination;
}

// ---- Lists and number words ----

const char *Int_List_Text(int count, const int *values)
{
    if (count <= 0 || values == nullptr)
        return emptyText;
    std::string text;
    int i = 0;
    while (i < count) {
        // A run of consecutive numbers, never taking in the last value of the list.
        int end = i;
        while (end + 1 < count - 1 && values[end + 1] == values[end] + 1)
            ++end;
        text += std::to_string(values[i]);
        if (end > i)
            text += " bis " + std::to_string(values[end]);
        text += ", ";
        i = end + 1;
    }
    text.resize(text.size() - 2);
    const size_t comma = text.rfind(',');
    if (comma != std::string::npos)
        text.replace(comma, 1, " und");
    if (listSize < text.size() + 1) {
        listText = static_cast<char *>(Safe_Realloc(listText, text.size() + 1, 0));
        listSize = text.size() + 1;
    }
    std::memcpy(listText, text.c_str(), text.size() + 1);
    return listText;
}

const char *Number_Word(int n, int final)
{
    static std::string result;
    return keep(&result, unitWord(n, final));
}

const char *Tens_Word(int n)
{
    static std::string result;
    return keep(&result, tensWord(n));
}

const char *Number_Word_99(int n, int final)
{
    static std::string result;
    return keep(&result, words99(n, final));
}

const char *Number_Word_999(int n, int final)
{
    static std::string result;
    return keep(&result, words999(n, final));
}

const char *Number_Word_Thousands(unsigned n)
{
    static std::string result;
    return keep(&result, wordsThousands(n));
}

const char *Number_Word_Millions(unsigned n)
{
    static std::string result;
    return keep(&result, wordsMillions(n));
}

const char *Number_Word_Billions(unsigned n)
{
    static std::string result;
    return keep(&result, wordsBillions(n));
}

const char *Number_To_Words(unsigned n)
{
    static std::string result;
    if (n == 0)
        return keep(&result, "Null");
    if (n >= 4294967286u)
        return keep(&result, "Zahl zu gross");
    std::string text = wordsBillions(n);
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return keep(&result, text);
}

const char *Number_Word_Case(int n)
{
    static std::string result;
    if (n == 0)
        return keep(&result, "keiner");
    if (n == 1)
        return keep(&result, "einer");
    if (n >= 2 && n <= 9)
        return keep(&result, kUnits[n]);
    return keep(&result, std::to_string(n));
}

// ---- Version stamps ----

void Parse_Version_Stamp(const char *text, int *first, int *second, char *code)
{
    int a = 0, b = 0;
    char c[4] = {'?', '?', '?', '\0'};
    const char *stamp = text != nullptr ? stampStart(text) : nullptr;
    if (stamp != nullptr) {
        char separator1 = 0, separator2 = 0;
        char read[4] = {0, 0, 0, 0};
        // At most 3 code characters: the field holds 4 bytes with its zero.
        const int fields = std::sscanf(stamp, "%d%c%d%c%3s", &a, &separator1, &b, &separator2,
                                       read);
        if (fields < 1)
            a = 0;
        if (fields < 3)
            b = 0;
        if (fields == 5)
            std::memcpy(c, read, sizeof c);
    }
    if (first != nullptr)
        *first = a;
    if (second != nullptr)
        *second = b;
    if (code != nullptr)
        std::memcpy(code, c, sizeof c);
}

int Compare_Version_Stamps(const char *text1, const char *text2)
{
    int first1, second1, first2, second2;
    char code1[4], code2[4];
    Parse_Version_Stamp(text1, &first1, &second1, code1);
    Parse_Version_Stamp(text2, &first2, &second2, code2);
    if (second1 != second2)
        return second1 > second2 ? 1 : -1;
    if (first1 != first2)
        return first1 > first2 ? 1 : -1;
    return std::strcmp(code1, code2);
}

int Program_Version_Number(const char *program)
{
    const char *line = readProgramVersion(program);
    if (line == nullptr)
        return lastVersionNumber;
    int second = 0;
    if (stampStart(line) != nullptr)
        Parse_Version_Stamp(line, nullptr, &second, nullptr);
    lastVersionNumber = second;
    return second;
}
