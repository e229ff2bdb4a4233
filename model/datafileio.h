// Line I/O of the project data file shared by its writer and reader and by the view and
// connection blocks: counted printf lines whose every write is checked, counted reads of a fixed
// number of values, and the single-token names and texts.
//
// Names and texts are one token each: blank, line feed and carriage return are masked as the
// bytes 254, 253 and 252 (Mask_Blanks). Those three bytes are also letters of the 8-bit code
// page (the superscripts three and two and a black square); the writer replaces them by "3", "2"
// and "?" first, so that a name never comes back with a line break in it, and tabs by blanks,
// which would split the token. An empty name is
// written as the single mask byte 254, which reads back as an empty name.
//
// Every read is bounded: names to their field, texts to a stated number of bytes; the rest of
// an overlong token is read and dropped so that the file stays in step.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/os/readrule.h"

#include <cstdio>
#include <string>

// Test seam: when positive, the write of that line (counted from 1 in the order of writing)
// fails as if the disk were full.
extern int dataFileFailWriteAtLine;

// Writes one printf line and advances *line. Returns 1, or 0 when the write failed.
int dataFilePrintf(FILE *file, int *line, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// While one lives on a thread, dataFilePrintf writes every real number of that thread's lines
// with all its digits ("%.17g") instead of the format's precision: the text a dialog's OK
// compares, in which a change the file's precision would not show (0.0004 to 0.0002 written
// "0.000") is still a change.
class DataFileFullPrecision {
public:
    DataFileFullPrecision();
    ~DataFileFullPrecision();
    DataFileFullPrecision(const DataFileFullPrecision &) = delete;
    DataFileFullPrecision &operator=(const DataFileFullPrecision &) = delete;

private:
    bool outer_;
};

// Writes the 8-bit text as one token behind lead (" " for names, "U1" ... for texts), then a
// line end. An empty text behind " " is written as the mask byte 254.
int dataFileWriteToken(FILE *file, int *line, const char *lead, const char *text);
// The same for a Qt string, converted to 8-bit text first.
int dataFileWriteText(FILE *file, int *line, const char *lead, const QString &text);

// The file being read, for the lines of refused numbers, and the refusals so far. consequence
// ends those lines: the element readers skip a record with a refused number, the other records
// keep 0 in its place. The reader of a project file sets dataFileSource while it reads, so that
// the view and connection blocks within its records count their refusals there too.
struct DataFileSource {
    std::string name = "Eingabedatei";
    const char *consequence = nullptr;  // null: "es gilt 0"
    int refused = 0;
};
extern DataFileSource *dataFileSource;

// Reads count numbers into values (integers are read as reals, exactly); advances *line and
// returns 1 when all count were read, else 0 after a line saying why (the end of the file, or a
// token that is no whole number such as "1,5e3"). A number that is not finite or beyond
// readValueLimit is refused: reported with the file, the line and its place in the line,
// counted in dataFileSource, and replaced by 0.
int dataFileReadValues(FILE *file, int *line, double *values, int count);
// Reads one token of at most maxBytes bytes (the rest of a longer token is dropped), unmasks it;
// advances *line and returns 1, or 0 at the end of the file.
int dataFileReadToken(FILE *file, int *line, QByteArray &token, int maxBytes);
// Reads a name into an 8-bit field of the given size; a single blank reads as empty.
int dataFileReadName(FILE *file, int *line, char *field, int size);
// Reads a prefixed text ("U1..."): unmasks, converts, drops the two prefix characters.
int dataFileReadText(FILE *file, int *line, QString &text, int maxBytes = 65536);
// Reads a detail-point name (no prefix): unmasks and converts; a single blank is empty.
int dataFileReadPlainText(FILE *file, int *line, QString &text, int maxBytes = 4096);

// Integer of a value read by dataFileReadValues.
inline int toInt(double v)
{
    return readToInt(v);
}
