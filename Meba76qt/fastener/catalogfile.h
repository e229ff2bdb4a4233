// The file side shared by the fastener and connector catalogue readers: where a catalogue file
// is found, reading its lines whole (LF or CR LF, any length) with the comment lines skipped,
// converting numbers in the "C" locale with the meaning of scanf's "%lf" and "%d", and the one
// German log line of a damaged file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace catalogfile {

// The path of a catalogue file: the private data folder of the current object when the file is
// there, else DATA/catalogues; empty when neither folder holds a readable file.
std::string locate(const char *fileName);
// The German notice (8-bit text) on a catalogue file that locate does not find: it names the
// file and both folders searched, in the order locate searches them.
std::string missingFileText(const char *fileName);

// Reads one number as "%lf" does (leading white space skipped, the longest number prefix taken)
// in the "C" locale, whatever LC_NUMERIC says. Advances *text behind the number and returns
// true, or returns false and leaves *text when no number starts there or the number is not
// finite or negative (no catalogue value can be).
bool scanDouble(const char **text, double *value);
// The reason of the log line after a failed scanDouble: kNumberExpected, or
// kValidNumberExpected when a number stood there that no catalogue value can be.
const char *numberReason();
// The same for an integer as "%d" reads it (a value outside the int range is clamped).
bool scanInt(const char **text, int32_t *value);

// One opened catalogue file, read line by line.
class File {
public:
    // Opens the located file; isOpen() tells whether that worked.
    explicit File(const char *fileName);
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool isOpen() const { return fp_ != nullptr; }
    // Moves to the next line that is not a comment (first character '#'); false at the end of
    // the file. A blank line is returned like any other.
    bool nextLine();
    const char *line() const { return line_.c_str(); }
    // Number of the current line (1 for the first line of the file).
    int lineNumber() const { return lineNumber_; }

    // One of the two count lines: the next non-comment line converted as "%d" into *value.
    // At the end of the file *value keeps its content and the read goes on (returns true); a
    // line that does not start with an integer fails (returns false).
    bool readCount(int32_t *value);
    // Both count lines: the format and the number of entries. A count above 30 fails; a count
    // of zero or less gives 0.
    bool readCounts(int32_t *format, int32_t *count);

    // Writes the one log line of a damaged file: "Katalogdatei <name>, Zeile <n>: <reason>".
    // The reason is 8-bit text in the program's code page. atEnd names the line after the last.
    void report(const char *reason, bool atEnd = false) const;

private:
    const char *name_;
    FILE *fp_ = nullptr;
    std::string line_;
    int lineNumber_ = 0;
};

// Reasons of the log line.
extern const char kNumberExpected[];   // "Zahl erwartet"
extern const char kValidNumberExpected[];  // "endliche, nicht negative Zahl bis 16777216 erwartet"
extern const char kIntegerExpected[];  // "ganze Zahl erwartet"

} // namespace catalogfile
