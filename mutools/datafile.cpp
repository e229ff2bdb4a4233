// Versioned data files: the reader with its version stack and the writer (see datafile.h).

#include "mutools/datafile.h"

#include "mutools/mumessage.h"
#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "mutools/ttool.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// Reads and writes versioned text data through two file-wide states: the reader, with its stream,
// level and version stack, and the writer's output stream. Begin_Data_Read starts at level 0,
// Begin_Struct_Read and Enter_Data_Level go one level deeper, and End_Struct_Read comes back up,
// so these calls have to balance. The value readers compare their since-version with the version
// of the current level and then take either the file's value or the default. Values carry no names
// in the file, so they must be read in the order in which they were written.
const char EMPTY_MARKER[] = "!\xA7$%&/()=?";
// White space ends a token, so a blank inside a text is stored as this byte. It is unsigned
// because plain char may be signed, and the comparison with 140 would then fail.
const unsigned char BLANK_CODE = 140;

struct Reader {
    FILE *in = nullptr;
    double versions[DATA_VERSION_LEVELS] = {};
    int level = 0;  // may pass 19 when callers nest too deep; versions[19] stands for those
};
Reader reader;
FILE *out = nullptr;

// Gives a reference, so Set_Data_Version writes through it. Levels past the stack share the last
// entry: level 23 reads and sets versions[19].
double &currentVersion()
{
    const int i = reader.level < DATA_VERSION_LEVELS ? reader.level : DATA_VERSION_LEVELS - 1;
    return reader.versions[i];
}

int roundHalfAway(double v)
{
    // The cast truncates towards zero, so the half is added with the sign of the value: 2.5
    // becomes 3, -2.5 becomes -3, and 2.4 becomes 2.
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

int refuseNewer(double program, double stored)
{
    // Equal versions pass; only a stored version above the program's is refused. The callers have
    // already put the stored version on the stack by then.
    if (program < stored) {
        Put_Message_Mode(MESSAGE_LINE, "%s", "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

// One white-space free token, at most size - 1 characters kept, the rest of it skipped.
// 1 when a token was read.
int readToken(char *destination, size_t size)
{
    if (!reader.in)
        return 0;
    int c;
    do
        c = std::getc(reader.in);
    while (c != EOF && std::isspace(c));
    if (c == EOF)
        return 0;
    size_t n = 0;
    while (c != EOF && !std::isspace(c)) {
        // One byte stays reserved for the terminator, so size 255 keeps 254 characters. The loop
        // still consumes the rest of a longer token; otherwise that rest would be read as the next
        // value.
        if (n + 1 < size)
            destination[n++] = static_cast<char>(c);
        c = std::getc(reader.in);
    }
    if (c != EOF)
        std::ungetc(c, reader.in);
    destination[n] = 0;
    return 1;
}

void decodeToken(char *text)
{
    // The marker is compared before any byte is converted, because it stands for the empty text as
    // a whole.
    if (std::strcmp(text, EMPTY_MARKER) == 0)
        text[0] = 0;
    else
        Decode_Data_Text(text);
}

// The text and block test: the value is in the file when the version difference, rounded to 2
// decimals, is not below 0. A difference of exactly half a unit (1.20 against 1.205) rounds up to
// 0; binary doubles cannot hold such a half exactly, so 1e-9 is added before the rounding.
bool inFileAtTwoDecimals(double since)
{
    // With version 1.20, a since of 1.21 gives -0.01 and the default is taken. Read_Data_Value
    // compares without rounding, so there even 1.205 counts as newer than 1.20.
    return Round_Decimals(currentVersion() - since + 1e-9, 2) >= 0;
}

int checked(int printResult)
{
    return printResult < 0 ? 1 : 0;
}

} // namespace

// ---- reading -----------------------------------------------------------------------------------

int Begin_Data_Read(FILE *stream, double programVersion)
{
    reader.in = stream;
    reader.level = 0;
    // Version 0 holds until a version has been read, so after a failed start values with a since
    // above 0 take their defaults.
    reader.versions[0] = 0;
    if (!stream)
        return 1;
    Skip_Data_Comments();
    double v;
    if (std::fscanf(stream, "%lf", &v) != 1)
        return 1;
    reader.versions[0] = v;
    // This is tested before the comparison with the program version. The -1 stays on the stack, so
    // a since of 0 or more counts as newer than the file.
    if (v == -1.0)
        return -1;
    return refuseNewer(programVersion, v);
}

int Begin_Struct_Read(double programVersion)
{
    ++reader.level;
    // Too deep a level consumes nothing from the file and leaves versions[19] as it was.
    if (reader.level >= DATA_VERSION_LEVELS || !reader.in)
        return 1;
    reader.versions[reader.level] = 0;
    Skip_Data_Comments();
    double v;
    if (std::fscanf(reader.in, "%lf", &v) != 1)
        return 1;
    reader.versions[reader.level] = v;
    return refuseNewer(programVersion, v);
}

void End_Struct_Read(void)
{
    // An extra call at level 0 has no effect. The enclosing structure's version was never
    // overwritten, so it applies again at once.
    if (reader.level > 0)
        --reader.level;
}

double Get_Data_Version(void)
{
    return currentVersion();
}

void Set_Data_Version(double version)
{
    currentVersion() = version;
}

int Data_Read_Level(void)
{
    return reader.level;
}

void Enter_Data_Level(double version)
{
    ++reader.level;
    if (reader.level < DATA_VERSION_LEVELS)
        reader.versions[reader.level] = version;
}

void Skip_Data_Comments(void)
{
    if (!reader.in)
        return;
    for (;;) {
        int c = std::getc(reader.in);
        if (c == EOF)
            return;
        // Bytes arrive as 0 to 255, so codes above 127 are not mistaken for white space.
        if (c < 33)
            continue;
        if (c == '#') {
            // the whole line, however long the writer made it
            while (c != EOF && c != '\n')
                c = std::getc(reader.in);
            continue;
        }
        // The first character of the next value goes back, so the following read starts exactly on
        // it.
        std::ungetc(c, reader.in);
        return;
    }
}

int Read_Data_Value(void *destination, int type, double since, double defaultValue)
{
    if (!destination)
        return 1;
    // Comments are skipped even when the default is taken, so the stream then already stands at
    // the next stored value.
    Skip_Data_Comments();
    // The comparison is strict: at version 1.3 a value since 1.3 is read, while one since 1.4
    // takes its default.
    if (since > currentVersion()) {
        switch (type) {
        case 'c':
        case 's':
        case 't':
            static_cast<char *>(destination)[0] = 0;
            return 0;
        case 'd':
            *static_cast<double *>(destination) = defaultValue;
            return 0;
        case 'i':
            *static_cast<int *>(destination) = roundHalfAway(defaultValue);
            return 0;
        default:
            return 1;
        }
    }
    // Tested only after the defaults, which therefore work without a stream.
    if (!reader.in)
        return 1;
    switch (type) {
    case 'c': {
        // Kept as an int so that the byte 0xFF can be told from EOF.
        const int c = std::getc(reader.in);
        if (c == EOF)
            return 1;
        *static_cast<char *>(destination) = static_cast<char>(c);
        return 0;
    }
    case 'd':
        return std::fscanf(reader.in, "%lf", static_cast<double *>(destination)) == 1 ? 0 : 1;
    case 'i':
        return std::fscanf(reader.in, "%d", static_cast<int *>(destination)) == 1 ? 0 : 1;
    case 's':
        return readToken(static_cast<char *>(destination), DATA_TEXT_SIZE) ? 0 : 1;
    case 't': {
        char *text = static_cast<char *>(destination);
        if (!readToken(text, DATA_TEXT_SIZE))
            return 1;
        decodeToken(text);
        return 0;
    }
    default:
        return 1;
    }
}

int Skip_Data_Value(int type, double since)
{
    // The union is aligned for every type and large enough for a whole text token.
    union {
        char text[DATA_TEXT_SIZE + 1];
        double d;
        int i;
    } scratch;
    return Read_Data_Value(&scratch, type, since, 0);
}

int Skip_Data_Value_Current(int type)
{
    // A since equal to the current version is never newer, so the value is always consumed from
    // the file.
    return Skip_Data_Value(type, currentVersion());
}

int Read_Data_Text(char *destination, double since, const char *defaultText)
{
    if (!destination)
        return 1;
    if (inFileAtTwoDecimals(since)) {
        Skip_Data_Comments();
        if (!readToken(destination, DATA_TEXT_SIZE))
            return 1;
        decodeToken(destination);
        return 0;
    }
    // The default is copied as plain text; neither the marker nor byte 140 is decoded in it.
    if (defaultText)
        Copy_Bounded(destination, defaultText, DATA_TEXT_SIZE);
    else
        destination[0] = 0;
    return 0;
}

int Read_Data_Block(char **text, double since, const char *defaultText)
{
    if (!text)
        return 1;
    // Comes before every check on the stream, so each later failure leaves no old text behind. The
    // pointer must be null or a block that Safe_Free accepts.
    Safe_Free(text);
    if (inFileAtTwoDecimals(since)) {
        if (!reader.in)
            return 1;
        Skip_Data_Comments();
        int length;
        if (std::fscanf(reader.in, "%d", &length) != 1 || length < 0 || length > DATA_BLOCK_MAX)
            return 1;
        if (length == 0)
            return 0;
        char *block = static_cast<char *>(Safe_Realloc(nullptr, static_cast<size_t>(length) + 1, 0));
        // Exactly one separator is dropped, since the block may itself begin with blanks: after "
        // 5  abcd" the text is " abcd".
        if (std::getc(reader.in) == EOF ||
            std::fread(block, 1, static_cast<size_t>(length), reader.in) !=
                static_cast<size_t>(length)) {
            Safe_Free(&block);
            return 1;
        }
        block[length] = 0;
        *text = block;
        return 0;
    }
    if (defaultText && std::strlen(defaultText) <= DATA_BLOCK_MAX) {
        const size_t n = std::strlen(defaultText);
        char *copy = static_cast<char *>(Safe_Realloc(nullptr, n + 1, 0));
        std::memcpy(copy, defaultText, n + 1);
        *text = copy;
    }
    return 0;
}

int Read_Data_Int(void)
{
    Skip_Data_Comments();
    int value;
    if (!reader.in || std::fscanf(reader.in, "%d", &value) != 1)
        return 1;
    // The result 1 can be the number 1 as well as a failed read.
    return value;
}

int Read_Data_Int_Since(double since, double defaultValue)
{
    Skip_Data_Comments();
    if (since > currentVersion())
        return roundHalfAway(defaultValue);
    int value;
    if (!reader.in || std::fscanf(reader.in, "%d", &value) != 1)
        return 1;
    return value;
}

long Tell_Data_Read(void)
{
    return reader.in ? std::ftell(reader.in) : -1;
}

void Seek_Data_Read(long position)
{
    // Level and versions do not move with the position; a caller jumping into another structure
    // has to set them itself.
    if (reader.in)
        std::fseek(reader.in, position, SEEK_SET);
}

FILE *Get_Data_Read_File(void)
{
    return reader.in;
}

int Decode_Data_Text(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (static_cast<unsigned char>(text[n]) == BLANK_CODE)
            text[n] = ' ';
    // Undoes Encode_Data_Text for an empty text, which is stored as a single byte 140. n keeps the
    // value 1.
    if (n == 1 && text[0] == ' ')
        text[0] = 0;
    return n;
}

// ---- writing -----------------------------------------------------------------------------------

int Begin_Data_Write(FILE *stream, double version)
{
    // A null stream is stored too, and the writers that need a stream then return 1.
    out = stream;
    if (!out)
        return 1;
    return checked(std::fprintf(out, " %lf  # Datenversionsnummer\n", version));
}

int Begin_Struct_Write(double version)
{
    if (!out)
        return 1;
    return checked(std::fprintf(out, " %lf # Strukturversionsnummer\n", version));
}

int End_Struct_Write(void)
{
    // The file has no mark for the end of a structure; the reader just drops its level.
    return 0;
}

int Write_Data_Comment(const char *text)
{
    if (!out)
        return 1;
    // The text must stay on one line, because the reader drops a comment only up to the first line
    // end.
    return checked(std::fprintf(out, "# %s\n", text ? text : ""));
}

int Write_Data_Value(const void *value, int type)
{
    if (!out || !value)
        return 1;
    switch (type) {
    case 'c':
        return checked(std::fprintf(out, " %c ", *static_cast<const char *>(value)));
    case 'd':
        // Six decimals of the mantissa are kept: 1234.56789 is stored as 1.234568e+03.
        return checked(std::fprintf(out, " %e ", *static_cast<const double *>(value)));
    case 'i':
        return checked(std::fprintf(out, " %d ", *static_cast<const int *>(value)));
    case 's':
        // Written without encoding, so to be read back as one token the text must not be empty,
        // contain white space or start with "#".
        return checked(std::fprintf(out, " %s ", static_cast<const char *>(value)));
    case 't': {
        char token[DATA_TEXT_SIZE];
        // Encoding works in place, so it is done on a copy and the caller's text keeps its blanks.
        Copy_Bounded(token, static_cast<const char *>(value), sizeof token);
        if (!token[0])
            return checked(std::fprintf(out, " %s ", EMPTY_MARKER));
        Encode_Data_Text(token);
        return checked(std::fprintf(out, " %s ", token));
    }
    default:
        return 1;
    }
}

int Write_Data_Dummy(int type)
{
    const char star = '*';
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c':
        return Write_Data_Value(&star, 'c');
    case 'd':
        return Write_Data_Value(&d, 'd');
    case 'i':
        return Write_Data_Value(&i, 'i');
    case 's':
    case 't':
        // Both text types go out as 's', as "***" has no blanks to encode.
        return Write_Data_Value("***", 's');
    default:
        return 1;
    }
}

int Write_Data_Newline(void)
{
    if (!out)
        return 1;
    return checked(std::fprintf(out, "\n"));
}

int Write_Data_Block(char *const *text)
{
    if (!out || !text)
        return 1;
    const size_t length = *text ? std::strlen(*text) : 0;
    // The blank behind the number is the one separator that Read_Data_Block drops before the
    // bytes.
    if (std::fprintf(out, " %d ", static_cast<int>(length)) < 0)
        return 1;
    if (length && std::fwrite(*text, 1, length, out) != length)
        return 1;
    return checked(std::fprintf(out, "\n"));
}

FILE *Get_Data_Write_File(void)
{
    return out;
}

int Encode_Data_Text(char *text)
{
    if (!text)
        return 0;
    // Needs room for two bytes even though the text is empty.
    if (!text[0]) {
        text[0] = ' ';
        text[1] = 0;
    }
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ')
            text[n] = static_cast<char>(BLANK_CODE);
    return n;
}
