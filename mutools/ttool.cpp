// String, number and bit tools (see ttool.h).
#include "mutools/ttool.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool isWhite(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

unsigned bitMask(int bit)
{
    return 1u << (static_cast<unsigned>(bit) & 31u);
}

// ---- Substring ring ----
const int kRingSlots = 8;

struct RingSlot {
    char *buffer = nullptr;
    size_t capacity = 0;
    int grown = 0; // -1 when the last call that used the slot allocated or grew its buffer
};

RingSlot ring[kRingSlots];
int ringIndex = 0;

// Copies k characters of source into the next ring slot and returns the slot's buffer.
const char *ringCopy(const char *source, size_t k)
{
    const int i = ringIndex;
    ringIndex = (ringIndex + 1) % kRingSlots;
    RingSlot &slot = ring[i];
    if (slot.buffer != nullptr && slot.capacity >= k + 1) {
        slot.grown = 0;
    } else {
        char *grownBuffer = static_cast<char *>(std::realloc(slot.buffer, k + 1));
        if (grownBuffer == nullptr) {
            std::fprintf(stderr, "Assertion failed: NULL != strings[i], file ttool, line %d\n",
                         __LINE__);
            std::abort();
        }
        slot.buffer = grownBuffer;
        slot.capacity = k + 1;
        slot.grown = -1;
    }
    std::memcpy(slot.buffer, source, k);
    slot.buffer[k] = '\0';
    return slot.buffer;
}

// Exact powers of ten for the rounding; only 10^0 .. 10^13 are used.
const long double kPowersOfTen[19] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L,
};
// Beyond this many decimals a double has no further digits to round.
const int kMaxDecimals = 340;

const double kTiny = 1e-5;

} // namespace

// ---- Bits ----

int Test_Bit(int flags, int bit)
{
    return (static_cast<unsigned>(flags) & bitMask(bit)) ? 1 : 0;
}

int Set_Bit(int *flags, int bit)
{
    if (flags != nullptr)
        *flags = static_cast<int>(static_cast<unsigned>(*flags) | bitMask(bit));
    return 1;
}

int Clear_Bit(int *flags, int bit)
{
    if (flags != nullptr)
        *flags = static_cast<int>(static_cast<unsigned>(*flags) & ~bitMask(bit));
    return 1;
}

int Put_Bit(int on, int *flags, int bit)
{
    if (flags == nullptr)
        return 0;
    if (on)
        Set_Bit(flags, bit);
    else
        Clear_Bit(flags, bit);
    return *flags;
}

// ---- Angles ----

double Normalize_Angle360(double a)
{
    double r = std::fmod(a, 360.0);
    if (r < 0.0)
        r += 360.0;
    return r;
}

double Normalize_Angle180(double a)
{
    double r = std::fmod(a + 180.0, 360.0);
    if (r < 0.0)
        r += 360.0;
    return r - 180.0;
}

// ---- Texts ----

int Trim_Right_Blanks(char *text)
{
    if (text == nullptr)
        return 0;
    size_t length = std::strlen(text);
    size_t end = length;
    while (end > 0 && text[end - 1] == ' ')
        --end;
    text[end] = '\0';
    return static_cast<int>(length - end);
}

int Mask_Blanks(char *text)
{
    if (text == nullptr)
        return 0;
    size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        if (text[i] == ' ')
            text[i] = static_cast<char>(254);
        else if (text[i] == '\n')
            text[i] = static_cast<char>(253);
        else if (text[i] == '\r')
            text[i] = static_cast<char>(252);
    }
    return static_cast<int>(i);
}

int Unmask_Blanks(char *text)
{
    if (text == nullptr)
        return 0;
    size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 254)
            text[i] = ' ';
        else if (c == 253)
            text[i] = '\n';
        else if (c == 252)
            text[i] = '\r';
    }
    return static_cast<int>(i);
}

char *Compress_Blanks(char *text)
{
    if (text == nullptr)
        return nullptr;
    char *out = text;
    for (const char *in = text; *in != '\0';) {
        if (isWhite(*in)) {
            *out++ = ' ';
            while (isWhite(*in))
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    return out;
}

char *Compress_Blanks_Copy(const char *text)
{
    if (text == nullptr)
        return nullptr;
    char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
    if (copy == nullptr)
        return nullptr;
    std::strcpy(copy, text);
    Compress_Blanks(copy);
    return copy;
}

char *Replace_Char_By_Text(char *text, const char *character, const char *replacement,
                           int *count)
{
    int found = 0;
    if (text != nullptr && character != nullptr && *character != '\0') {
        for (const char *p = text; *p != '\0'; ++p)
            found += *p == *character;
    }
    if (count != nullptr)
        *count = found;
    if (text == nullptr || found == 0)
        return text;
    if (replacement == nullptr)
        replacement = "";
    const size_t replacementLength = std::strlen(replacement);
    const size_t length = std::strlen(text);
    char *result = static_cast<char *>(
        std::malloc(length - static_cast<size_t>(found) +
                    static_cast<size_t>(found) * replacementLength + 1));
    if (result == nullptr)
        return nullptr;
    char *out = result;
    for (const char *p = text; *p != '\0'; ++p) {
        if (*p == *character) {
            std::memcpy(out, replacement, replacementLength);
            out += replacementLength;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
    return result;
}

void Pad_To_Width(char *text, int width)
{
    if (text == nullptr)
        return;
    if (width < 0)
        width = 0;
    size_t length = strnlen(text, static_cast<size_t>(width));
    std::memset(text + length, ' ', static_cast<size_t>(width) - length);
    text[width] = '\0';
}

int Find_From(int start, const char *text, const char *pattern)
{
    if (text == nullptr || pattern == nullptr)
        return -1;
    if (start < 0)
        start = 0;
    if (static_cast<size_t>(start) > std::strlen(text))
        return 0;
    const char *hit = std::strstr(text + start, pattern);
    return hit != nullptr ? static_cast<int>(hit - text) : -1;
}

int Count_Words(const char *text)
{
    if (text == nullptr)
        return 0;
    int words = 0;
    bool inWord = false;
    for (const char *p = text; *p != '\0'; ++p) {
        bool white = isWhite(*p);
        if (!white && !inWord)
            ++words;
        inWord = !white;
    }
    return words;
}

int Split_Words(const char *text, int *count, char ***words)
{
    const int n = Count_Words(text);
    if (n == 0 || count == nullptr || words == nullptr)
        return 0;
    char **list = static_cast<char **>(std::malloc(sizeof(char *) * static_cast<size_t>(n)));
    if (list == nullptr)
        return 0;
    int made = 0;
    const char *p = text;
    while (made < n) {
        while (isWhite(*p))
            ++p;
        const char *start = p;
        while (*p != '\0' && !isWhite(*p))
            ++p;
        const size_t length = static_cast<size_t>(p - start);
        char *word = static_cast<char *>(std::malloc(length + 1));
        if (word == nullptr) {
            // Nothing half-made reaches the caller.
            for (int i = 0; i < made; ++i)
                std::free(list[i]);
            std::free(list);
            return 0;
        }
        std::memcpy(word, start, length);
        word[length] = '\0';
        list[made++] = word;
    }
    *count = n;
    *words = list;
    return 1;
}

// ---- Substring ring ----

const char *Str_Left(const char *text, int n)
{
    if (text == nullptr)
        return nullptr;
    size_t length = std::strlen(text);
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    return ringCopy(text, k < length ? k : length);
}

const char *Str_Right(const char *text, int n)
{
    if (text == nullptr)
        return nullptr;
    size_t length = std::strlen(text);
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    if (k > length)
        k = length;
    return ringCopy(text + length - k, k);
}

const char *Str_Mid(const char *text, int start, int n)
{
    if (text == nullptr || start < 0)
        return nullptr;
    size_t length = std::strlen(text);
    if (length < static_cast<size_t>(start) + 1)
        return nullptr;
    size_t available = length - static_cast<size_t>(start) - 1;
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    return ringCopy(text + start, k < available ? k : available);
}

void Str_Release(const char *substring)
{
    if (substring == nullptr)
        return;
    for (RingSlot &slot : ring) {
        if (slot.buffer == substring) {
            if (slot.grown == -1) {
                std::free(slot.buffer);
                slot.buffer = nullptr;
                slot.capacity = 0;
                slot.grown = 0;
            }
            return;
        }
    }
}

// ---- Numbers ----

double Round_Decimals(double x, int n)
{
    if (n < 0)
        n = 0;
    if (n <= 13) {
        const long double p = kPowersOfTen[n];
        return static_cast<double>(floorl(static_cast<long double>(x) * p + 0.5L) / p);
    }
    // More decimals than the exact powers cover: let the formatter round, after a nudge that
    // moves a binary value just below a half over it. The text is sized to the number.
    if (n > kMaxDecimals)
        n = kMaxDecimals;
    const double nudged = x + std::pow(10.0, static_cast<double>(-n - 6));
    const int needed = std::snprintf(nullptr, 0, "%.*f", n, nudged);
    if (needed < 0)
        return x;
    std::vector<char> text(static_cast<size_t>(needed) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", n, nudged);
    return std::atof(text.data());
}

double Power_Pos(double x, double e)
{
    if (x <= 0.0)
        return 0.0;
    if (e == 2.0)
        return x * x;
    return std::pow(x, e);
}

int Digit_Count(int n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

void Exchange_Doubles(double *a, double *b)
{
    if (a == nullptr || b == nullptr)
        return;
    double t = *a;
    *a = *b;
    *b = t;
}

void Min_Max_Index(int count, const double *values, int *min_index, int *max_index)
{
    if (count <= 0 || values == nullptr)
        return;
    double lowest = 1e200;
    double highest = -1e200;
    if (min_index != nullptr)
        *min_index = 0;
    if (max_index != nullptr)
        *max_index = 0;
    for (int i = 0; i < count; ++i) {
        if (min_index != nullptr && values[i] < lowest) {
            lowest = values[i];
            *min_index = i;
        }
        if (max_index != nullptr && values[i] > highest) {
            highest = values[i];
            *max_index = i;
        }
    }
}

double Min_With_Index(const double *values, int count, int *index)
{
    int at = 0;
    double lowest = 1e31;
    if (values != nullptr && count > 0) {
        lowest = values[0];
        for (int i = 1; i < count; ++i) {
            if (values[i] < lowest) {
                lowest = values[i];
                at = i;
            }
        }
    }
    if (index != nullptr)
        *index = at;
    return lowest;
}

double Max_With_Index(const double *values, int count, int *index)
{
    int at = 0;
    double highest = -1e31;
    if (values != nullptr && count > 0) {
        highest = values[0];
        for (int i = 1; i < count; ++i) {
            if (values[i] > highest) {
                highest = values[i];
                at = i;
            }
        }
    }
    if (index != nullptr)
        *index = at;
    return highest;
}

int Array_Max_Index(int count, const double *values)
{
    if (count <= 0 || values == nullptr)
        return -1;
    int at = 0;
    for (int i = 1; i < count; ++i)
        if (values[i] > values[at])
            at = i;
    return at;
}

int Array_Min_Index(int count, const double *values)
{
    if (count <= 0 || values == nullptr)
        return -1;
    int at = 0;
    for (int i = 1; i < count; ++i)
        if (values[i] < values[at])
            at = i;
    return at;
}

double Array_Max(int count, const double *values)
{
    int at = Array_Max_Index(count, values);
    return at < 0 ? -1e100 : values[at];
}

double Array_Min(int count, const double *values)
{
    int at = Array_Min_Index(count, values);
    return at < 0 ? 1e100 : values[at];
}

double *Trapezoid_From_Resultant(double *start_value, double *end_value, double resultant,
                                 double position, double length)
{
    double start = 0.0;
    double end = 0.0;
    if (std::fabs(length) >= kTiny) {
        end = (2.0 * resultant / length) * (3.0 * position / length - 1.0);
        start = 2.0 * resultant / length - end;
    }
    if (start_value != nullptr)
        *start_value = start;
    if (end_value != nullptr)
        *end_value = end;
    return start_value;
}

double Interpolate_Column(const double *table, int rows, int stride, double x, int x_column,
                          int y_column, int extrapolate)
{
    if (table == nullptr || rows < 1 || stride < 1 || x_column < 0 || y_column < 0 ||
        x_column >= stride || y_column >= stride)
        return 0.0;
    auto X = [&](int r) { return table[r * stride + x_column]; };
    auto Y = [&](int r) { return table[r * stride + y_column]; };
    const int last = rows - 1;
    if (last == 0)
        return Y(0);
    const bool rising = X(last) >= X(0);

    // The interval: the first row from 1 on whose abscissa is not below (rising) or not above
    // (falling) x, and the row before; beyond the table the last two rows.
    int r = 1;
    while (r < last && (rising ? X(r) < x : X(r) > x))
        ++r;
    int i1 = r - 1;
    int i2 = r;
    if (!extrapolate) {
        if (rising ? x > X(last) + kTiny : x < X(last) - kTiny)
            i1 = i2 = last;
        else if (rising ? x < X(0) - kTiny : x > X(0) + kTiny)
            i1 = i2 = 0;
    }
    const double x1 = X(i1), x2 = X(i2), y1 = Y(i1), y2 = Y(i2);
    if (std::fabs(y2 - y1) < kTiny)
        return y1;
    if (x2 != x1)
        return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    return x >= 0.0 ? 1e100 : -1e100;
}

double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double z,
                            int extrapolate)
{
    if (table == nullptr || rows < 1 || columns < 1)
        return 0.0;
    const int stride = columns + 1;
    auto Z = [&](int j) { return table[j]; }; // j = 1..columns
    const bool rising = Z(columns) >= Z(1);

    int j = 1;
    if (columns > 2 && (rising ? z > Z(2) : z < Z(2))) {
        j = columns - 1;
        for (int k = 1; k < columns; ++k) {
            if (rising ? z <= Z(k + 1) : z >= Z(k + 1)) {
                j = k;
                break;
            }
        }
    }
    int j1 = j;
    int j2 = columns > 1 ? j + 1 : j;
    if (!extrapolate) {
        if (rising ? z > Z(columns) + kTiny : z < Z(columns) - kTiny)
            j1 = j2 = columns;
        else if (rising ? z < Z(1) - kTiny : z > Z(1) + kTiny)
            j1 = j2 = 1;
    }
    const double *data = table + stride;
    const double r1 = Interpolate_Column(data, rows, stride, x, 0, j1, extrapolate);
    const double r2 = Interpolate_Column(data, rows, stride, x, 0, j2, extrapolate);
    if (std::fabs(r2 - r1) < kTiny)
        return r1;
    const double z1 = Z(j1), z2 = Z(j2);
    if (z1 != z2)
        return r1 + (r2 - r1) / (z2 - z1) * (z - z1);
    return z >= 0.0 ? 1e100 : -1e100;
}

double Bisect_Root(double (*f)(double), double a, double b, double tolerance)
{
    if (f == nullptr)
        return -1e100;
    double fa = f(a);
    double fb = f(b);
    if (fa * fb >= 0.0)
        return -1e100;
    for (int halvings = 0; b - a > tolerance && halvings < 100; ++halvings) {
        const double m = 0.5 * (a + b);
        const double fm = f(m);
        if (fm == 0.0)
            return m;
        if (fm * fa < 0.0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
    }
    return 0.5 * (a + b);
}
