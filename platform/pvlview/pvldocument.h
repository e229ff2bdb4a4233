// The reader of the print-list viewer: a PVL print-list file read into a flat list of blocks.
//
// A print list is a line-oriented 8-bit file of text blocks ("#SHOWPARA", "#SHOWTABLE",
// "#SHOWTEXT"), graphics blocks ("#SHOWGRAFIC", "#STRIPEGRAFIC") and layout records
// ("#SETYPOS", "#SETMARGINSCM", "#BOOKMARK", ...). The reader never trusts the file: lines end
// with LF or CRLF and are cut at 64 KiB, a line that starts with "#" and an upper-case word is a
// keyword line wherever it stands (inside a text block the record is taken and the text goes
// on), numbers are read token by token and a non-finite number makes its item invalid, and
// "#INCLUDE" puts the blocks of another file in place (at most 8 deep, never a file already open
// on the include chain, at most MaxIncludedFiles files and MaxIncludedBytes bytes in all; a
// missing file and the end of the budget give a visible note). What cannot be understood is
// skipped with one log line per kind.
#pragma once

#include <QString>

#include <array>
#include <set>
#include <string>
#include <vector>

// The attributes of a paragraph body ("#SHOWPARA" and the chained bodies of its end records).
struct PvlParaBody {
    unsigned flags = 0;
    int style = 4;
    double offset = 0;                   // flag 0x10: moved before the block, cm
    double leftIndent = 0, rightIndent = 0;  // flag 0x20, cm
    std::vector<std::pair<int, double>> tabs;  // flag 0x40: (code, position)
    double factor = 1;                   // flag 0x400: line-height factor
    double spaceAfter = 0;               // flag 0x800, cm
};

// One caption line of a table or graphics block with its kind (1 title, 2 heading, 3 remark).
struct PvlCaption {
    int kind = 3;
    std::string text;
};

struct PvlBlock {
    enum Kind {
        Paragraph,  // body + lines; endOffset after the block
        Text,       // "#SHOWTEXT" lines (first blank kept)
        Table,      // captions + table
        Graphic,    // captions, frame and code lines of "#SHOWGRAFIC"
        Stripe,     // one stripe of a stripe graphic: its frame (or height) and code lines
        Record,     // a layout record: keyword, numbers and text
        Note,       // a visible line of the viewer itself ("Datei nicht gefunden: ...")
    };
    Kind kind = Note;
    std::string file;  // where the block was read (for log lines and the pictures of its drawings)
    int line = 0;

    // Paragraph
    PvlParaBody body;
    bool continued = false;  // the rest of a paragraph after a record line inside it
    double endOffset = 0;    // end record 0x1000
    std::vector<std::string> lines;  // text lines (paragraph: first blank removed)

    // Table (lines are rows with their first blank, headings without)
    std::vector<PvlCaption> captions, captionsBelow;
    int headingLines = 0, unitLines = 0;
    bool framed = false;     // tab positions given (n >= 0) and heading lines
    int widthFlag = 0;
    std::vector<double> tabs;  // right edges of the columns, characters
    std::vector<std::string> headings;

    // Graphic and Stripe
    int graphicKind = -1;     // above 3: the picture's size number (see PVL_PICTURE_FACTOR)
    std::array<double, 4> frame{{0, 17, 0, 5}};  // x1 x2 y1 y2, cm (stripe: in stripe units; a
                                                 // sized graphic: in drawing units)
    double value = 0;         // kind 3's value line
    double stripeHeight = 0;  // a stripe given by its height (units)
    bool stripeFrame = false; // a stripe given by a frame (sets the unit)
    bool valid = true;        // false: a non-finite number in its head
    std::vector<std::string> codes;  // drawing-code lines as read

    // Record
    std::string keyword;
    std::vector<double> numbers;
    std::string text;
};

// The log of the reader and the layout: each kind of problem once, as a warning line.
class PvlLog {
public:
    void once(const std::string &kind, const std::string &detail = std::string());
    const std::vector<std::string> &lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    std::set<std::string> m_kinds;
};

class PvlDocument {
public:
    // Reads the main file; projectPath replaces "%PROJ%" in included names. False (and no blocks)
    // when the main file cannot be read.
    bool read(const QString &fileName, const QString &projectPath = QString());
    // Reads a print list from memory (file names of includes relative to baseDir).
    void readText(const std::string &bytes, const QString &baseDir = QString(),
                  const QString &projectPath = QString());

    const std::vector<PvlBlock> &blocks() const { return m_blocks; }
    // The first "#CONTENTS" line of the main file before any content, or empty.
    const std::string &title() const { return m_title; }
    // The log lines written while reading (each kind of problem once).
    const std::vector<std::string> &log() const { return m_log.lines(); }

    enum { MaxIncludeDepth = 8, MaxLineLength = 65535 };
    // The budget of all included files of one read: lists that include each other many times
    // per level would otherwise grow without end within the depth limit.
    enum { MaxIncludedFiles = 256 };
    static constexpr long long MaxIncludedBytes = 32LL << 20;

private:
    // The lines taken into blocks are moved there (lines is left partly empty).
    void parse(std::vector<std::string> &lines, const QString &dir, int depth,
               const std::string &file);
    void include(const std::string &name, const QString &dir, int depth, const std::string &file,
                 int line);
    void reset(const QString &projectPath);

    std::vector<PvlBlock> m_blocks;
    PvlLog m_log;
    std::vector<QString> m_chain;  // files open on the include chain (canonical)
    int m_includedFiles = 0;        // files included in this read
    long long m_includedBytes = 0;  // and their bytes
    bool m_budgetNoted = false;     // the note where the budget ended is written
    QString m_project;
    std::string m_title;
    bool m_content = false;  // a content block was read (the title is only taken before)
};

// Splits file bytes into lines: LF or CRLF, lines cut at PvlDocument::MaxLineLength.
std::vector<std::string> pvlSplitLines(const std::string &bytes);
std::vector<std::string> pvlSplitLines(const char *bytes, size_t size);
// True for a keyword line: "#" followed by an upper-case letter; word receives the keyword.
bool pvlKeywordLine(const std::string &line, std::string *word = nullptr);
// The numbers of a line ("0x" hexadecimal as well); reading stops at the first token that is not
// a number. finite is set false when one of them is "nan" or "inf"; stop receives the position
// where reading stopped (the start of the rest of the line, after blanks).
std::vector<double> pvlNumbers(const std::string &line, bool *finite = nullptr, size_t *stop = nullptr);
// The 8-bit print-list text with the minus sign of every number that reads as zero ("-0",
// "-0.000") taken away, so that a value rounded to zero prints as 0.000: replaced by a blank
// with keepWidth (the columns of a line stay where the writer padded them), else left out.
std::string pvlWithoutNegativeZero(const std::string &text, bool keepWidth);
// The 8-bit print-list text as the glyphs of the print font.
QString pvlGlyphs(const std::string &text);
// The same without the markup: the byte 0xCE with its letter, or with an embedded command
// "{...}", is left out (texts of drawings and of the contents).
QString pvlPlainGlyphs(const std::string &text);
