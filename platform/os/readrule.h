// The one rule for the numbers every reader of outside files takes over (project data files,
// check tables, catalogues, export, net and result files, print lists).
//
// A number is taken over only when it is finite and lies in the range its field can have: a
// coordinate or length within the range the net generator accepts (2^24, where floats stop
// holding every whole length unit), an element id within the ids new elements can take, any
// other real number within readValueLimit. A refused number fails its record: the reader keeps
// the default or skips the record, and says so in one German line naming the file, the line and
// the field (readRefuse). Counts are checked against what the rest of the file can hold before
// anything is sized from them (readCountFits).
//
// Plain C++17, no Qt: every layer and program uses it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Largest coordinate magnitude of any geometry that is meshed, drawn or clipped.
constexpr double readCoordinateLimit = 16777216.0;
// Largest magnitude of any other real number in a file (results, factors, loads): far beyond
// any physical value, and small enough that products and squares of two stay finite.
constexpr double readValueLimit = 1e20;
// Largest element id in a file; new ids count on from the largest id read.
constexpr int readIdLimit = 1 << 30;

// The range a field can have.
struct ReadRange {
    double lo, hi;
};
constexpr ReadRange readAnyValue{-readValueLimit, readValueLimit};
constexpr ReadRange readCoordinate{-readCoordinateLimit, readCoordinateLimit};
constexpr ReadRange readLength{0.0, readCoordinateLimit};
// A factor of a check, a load combination or a scale: never negative, and far below 1000.
constexpr ReadRange readFactor{0.0, 1000.0};
constexpr ReadRange readElementId{-99.0, double(readIdLimit)};

// True when v is finite and within r.
bool readAccepts(double v, ReadRange r = readAnyValue);

// What a reader does with the record of a refused number (the end of the message line).
extern const char readKeepsDefault[];   // "der Vorgabewert bleibt"
extern const char readSkipsRecord[];    // "der Satz wird übergangen"
extern const char readStops[];          // "das Lesen endet hier"

// Reports a refused number: one line "Datei <file>, Zeile <line>, <field>: <value> ungültig,
// <consequence>" (UTF-8, as the annex reader's lines) on standard
// output, counted and kept for the caller that shows them. Returns false, so that a reader can
// write `return readRefuse(...)`.
bool readRefuse(const std::string &file, int line, const std::string &field, double value,
                const char *consequence);
// Reports a refused record without a single number (a count, a shape): "Datei <file>, Zeile
// <line>, <field>: <what>, <consequence>".
bool readRefuseText(const std::string &file, int line, const std::string &field,
                    const std::string &what, const char *consequence);

// Reports a line of a reader's own wording (a reader that names neither file nor field): on
// standard output, counted and kept as the lines above. Returns false.
bool readReport(const std::string &line);

// The message lines since the last readRefusalsTake(), taken out of the store; reported, when
// given, gets how many lines went to the store since then (kept or not: it keeps at most
// kReadKeptLines).
std::vector<std::string> readRefusalsTake(long *reported = nullptr);
// Refusals so far in this process.
long readRefusalCount();

// Called after a line went to the store (not to a collector): the program that shows the lines
// to its user installs it, so that a file read on the user's behalf never skips rows in
// silence. It may be called on any thread; null removes it.
void setReadReportHook(void (*hook)());
// The name the lines above give a file: the hook's answer (the program installs one that names
// the saved file a working file stands for); without a hook (the default) the name as it stands.
void setReadFileNameHook(std::string (*name)(const std::string &file));

// Collects the lines reported on its thread while it lives, for the one message that shows them
// once the file they came from is read: while a collector is active on a thread, that thread's
// lines go to the innermost collector instead of the store (they still go to standard output
// and are counted). At most kReadKeptLines lines are kept; the rest are only counted.
class ReadReportCollector {
public:
    ReadReportCollector();
    ~ReadReportCollector();
    ReadReportCollector(const ReadReportCollector &) = delete;
    ReadReportCollector &operator=(const ReadReportCollector &) = delete;

    // The lines kept so far, taken out of the collector.
    std::vector<std::string> take();
    // The lines reported to this collector (kept or not) since it began or was last taken.
    long reported() const { return reported_; }

private:
    friend bool readCollect(const std::string &line);
    ReadReportCollector *outer_;
    std::vector<std::string> lines_;
    long reported_ = 0;
};

// The most lines a store or a collector keeps for showing: a damaged file must not fill the
// memory (or a message box).
constexpr size_t kReadKeptLines = 200;

// Checks v for field and reports it when refused; true when v is taken over.
bool readCheck(double v, ReadRange r, const std::string &file, int line, const std::string &field,
               const char *consequence);

// The line (from 1) at the current position of a seekable stream: the line breaks before it
// counted from the start. 0 when the stream cannot tell. The answer for a file is remembered, so
// that asking again further on counts only the bytes read since: naming each of many refused
// records costs what reading them costs, not a pass over the file each. The memo keeps the file
// open until the reader closes its stream with readClose (or another file is named).
int readLineAt(FILE *fp);
// Closes a stream a reader is done with, as fclose does (its result), and lets go of the file
// readLineAt remembered for it: a file deleted afterwards gives its space back at once.
int readClose(FILE *fp);

// Reads the next token (the characters up to the next white space) as " %s" would; of a token
// longer than any number only its start is kept, and it reads as no number. False at the end of
// the stream.
bool readToken(FILE *fp, std::string *token);
// Reads the next token of the current line: blanks, tabs and a carriage return are skipped, a
// line break is not. False, with nothing read, at the end of the line or of the stream.
bool readTokenOnLine(FILE *fp, std::string *token);
// Reads past the end of the current line (its line break included).
void readSkipLine(FILE *fp);
// The number a whole token spells (as " %lf" reads it); false when the token is empty or any of
// its characters is left over ("1,5e3", "2x"): then it is no number, not the number of its start.
bool readNumberText(const std::string &token, double *value);
// A token for a message line: at most 40 characters (then "…"), bytes that are no printable
// ASCII as '?'.
std::string readTokenShown(const std::string &token);

// The path of the file a stream reads, for the message lines; empty when the system cannot tell
// (a stream in memory, a pipe).
std::string readStreamName(FILE *fp);

// Bytes from the current position to the end of a seekable stream; -1 when unknown.
long readRemainingBytes(FILE *fp);
// Whether count records of at least minBytes bytes each can follow in the rest of fp (true when
// the stream cannot tell its size: then the records fail one by one as they are read).
bool readCountFits(FILE *fp, long long count, long long minBytes);

// Reads one integer as " %d" would, but a value outside the int range fails instead of being
// wrapped or cut. False at the end or when no integer follows.
bool readScanInt(FILE *fp, int *value);

// The integer that a whole text spells: an optional sign and decimal digits, nothing else, within
// the int range. False for any other text ("52.5", "0x34", "5;", "1e3", "nan", an empty text),
// and value is then left as it was.
bool readWholeNumber(const char *text, int *value);

// The integer of a finite number, clamped to the int range (nan gives 0): the one safe cast of a
// number read from a file to int.
int readToInt(double v);
// The bits of a flag word read as a number: its integer in the range of long long, taken modulo
// 2^32 as unsigned (nan and numbers beyond that range give 0).
unsigned readToBits(double v);
