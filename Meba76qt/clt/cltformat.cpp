// Bounded formatting into the caller's buffer and into the two scratch buffers of the layup
// texts.
#include "Meba76qt/clt/cltformat.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Two buffers let one statement combine a piece from A with a piece from B; two pieces from the
// same buffer would both show the later text.
char gPieceA[CLT_TEXT_PIECE_SIZE];
char gPieceB[CLT_TEXT_PIECE_SIZE];

}  // namespace

char *formatText(char *buffer, size_t size, const char *format, ...)
{
    // With size 0 vsnprintf could not even place the terminating zero, so the pointer goes back
    // untouched.
    if (!buffer || size == 0)
        return buffer;
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, size, format, args);
    va_end(args);
    return buffer;
}

const char *formatToTextBufferA(const char *unused, const char *format, ...)
{
    (void)unused;
    va_list args;
    va_start(args, format);
    // sizeof sees the whole array, so a piece keeps at most 1023 characters plus the terminating
    // zero.
    vsnprintf(gPieceA, sizeof gPieceA, format, args);
    va_end(args);
    return gPieceA;
}

const char *formatToTextBufferB(const char *unused, const char *format, ...)
{
    (void)unused;
    va_list args;
    va_start(args, format);
    vsnprintf(gPieceB, sizeof gPieceB, format, args);
    va_end(args);
    return gPieceB;
}
