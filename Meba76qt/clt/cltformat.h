// Formatting helpers of the layup texts.
//
// The layup texts of the catalogue (cltcatalog.h) are assembled from formatted pieces. Each
// piece is formatted into one of two static scratch buffers, A and B, valid until the next call
// that formats into the same buffer; formatText formats into the caller's own buffer. All three
// are bounded: a piece that does not fit is cut at the buffer's end. The format is always the
// caller's own constant text, never outside input.
#pragma once

#include <cstddef>

enum { CLT_TEXT_PIECE_SIZE = 1024 };

// Formats into buffer (size bytes including the terminating zero); returns buffer.
char *formatText(char *buffer, size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Format into scratch buffer A or B and return it. The first argument is not read; callers pass
// the buffer the piece is meant for.
const char *formatToTextBufferA(const char *unused, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
const char *formatToTextBufferB(const char *unused, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
