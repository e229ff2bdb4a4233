// Exchange of imported sections with the cross-section program 7Q-QELM: the program's start and
// its export file, export files written from node and line data, the exchange file QELM.EIN that
// the section converter reads, and the conversion file that keeps the store between sessions.
//
// All files are named by the whole component path prefix followed by their suffix, and all are
// written to a temporary name beside them and renamed, so that a failed write keeps the old file.
#include "qimport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "membersection.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/os/files.h"
#include "platform/os/find.h"
#include "platform/os/numlocale.h"
#include "platform/os/paths.h"

namespace {

// The setting arrays below repeat these literals as start values, and
// Reset_Qelm_Exchange_For_Tests copies them back, so a new default has to be entered in both
// places.
const char kExportDefault[] = "XPRT.TMP";
const char kCallerDefault[] = "7Q-TRAV";
const char kEndingDefault[] = ".GRQ";
const char kConversionHeader[] = "ZEMRA-QELM-ConversionFile V.1\n";
enum { SETTING_SIZE = 101 };
// Nodes and walls the section reader of the exchange file takes.
const int kMaxItems = 100;

char exportName[SETTING_SIZE] = "XPRT.TMP";
char callerName[SETTING_SIZE] = "7Q-TRAV";
char conversionEnding[SETTING_SIZE] = ".GRQ";

void showBox(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

void qelmFileError()
{
    showBox({"Dateier\224ffnungsfehler:", "", "Die Querschnittsdatei kann", "nicht erzeugt werden!"});
}

// A suffix becomes part of a path behind the component prefix, so an empty one or one with a '/'
// is refused and the old setting stays. Other text may be empty. Text beyond 100 characters is
// cut.
int setSetting(char *setting, const char *text, bool suffix)
{
    if (!text || (suffix && (!*text || std::strchr(text, '/'))))
        return 0;
    std::snprintf(setting, SETTING_SIZE, "%s", text);
    return 1;
}

// Component path prefix + suffix; empty when the name is too long.
std::string componentFile(const std::string &suffix)
{
    char buffer[KVT_PATH_MAX + 1];
    return KVTComponentFileName(buffer, suffix.c_str(), sizeof buffer) ? std::string(buffer)
                                                                       : std::string();
}

// Variant 3 gives "3.GRQ" with the default ending; a negative variant gives ".GRQ", the file
// without a number.
std::string conversionSuffix(int variant)
{
    return (variant >= 0 ? std::to_string(variant) : std::string()) + conversionEnding;
}

bool put(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
bool put(FILE *fp, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(fp, format, args);
    va_end(args);
    return n >= 0;
}

// An empty path, which componentFile returns for a name that is too long, counts as not existing;
// callers that must tell the two apart test the path first.
bool exists(const std::string &path) { return !path.empty() && osAccess(path.c_str(), 0) == 0; }

// The entry's text without its terminating zero.
int writeText(FILE *fp, void *context)
{
    // length counts the terminating zero, so 121 means 120 bytes to write. An entry without text
    // writes nothing and still succeeds.
    const auto *e = static_cast<const ImportedSection *>(context);
    const size_t n = e->text && e->length > 0 ? size_t(e->length - 1) : 0;
    return std::fwrite(e->text, 1, n, fp) == n;
}

void emptyEntry(ImportedSection *e)
{
    std::free(e->text);
    e->text = nullptr;
    e->length = 0;
    e->type = 0;
    Format_Imported_Name(e->name, "");
}

// ---- QELM.EIN ----------------------------------------------------------------------------------

struct Node {
    int nr;
    double y, z;
};
struct Wall {
    int nr, a, b;
    double t;
};
struct NewWall {
    int r, a, b, kind;
    double x[3], y[4], z[2];
};
struct Point {
    int nr;
    double y, z, f;
};

// The block after a keyword: count lines parsed by parse; false when the keyword, a line or a
// value is missing, so that a damaged block is written as a missing one.
// The next line of the text searched last; none at the end and for a line that may have been
// cut, so that a number is never read from part of one.
const char *nextLine()
{
    const char *line = Next_Imported_Line();
    return line && std::strlen(line) < size_t(IMPORTED_LINE_MAX) ? line : nullptr;
}

// The keyword search sets the position from which nextLine goes on, so no other search may come
// between finding the keyword and reading the last line. Lines read before a bad one stay in
// items; the callers then drop them. A count of 0 is a valid, empty block.
template <typename T, typename Parse>
bool readBlock(const ImportedSection *e, const char *keyword, std::vector<T> &items, Parse parse)
{
    int count = 0;
    if (!Find_Imported_Keyword(e, keyword, &count) || count < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        const char *line = nextLine();
        T item{};
        if (!line || !parse(line, item))
            return false;
        items.push_back(item);
    }
    return true;
}

// Writes nodes, walls and, with full, the extended walls and the section values, in this fixed
// order. A missing node or wall block is replaced by -1 and ends the entry there; this is still a
// success, since false is returned only when writing fails.
bool writeThinWalled(FILE *fp, const ImportedSection *e, bool full)
{
    std::vector<Node> nodes;
    if (!readBlock(e, "NODES", nodes, [](const char *l, Node &n) {
            return std::sscanf(l, "%d%lf%lf", &n.nr, &n.y, &n.z) == 3;
        }))
        return put(fp, " -1\n");
    if (!put(fp, " %d /\n", int(nodes.size())))
        return false;
    for (const Node &n : nodes)
        if (!put(fp, " %d %f %f /\n", n.nr, n.y, n.z))
            return false;
    std::vector<Wall> walls;
    if (!readBlock(e, "LINES", walls, [](const char *l, Wall &w) {
            return std::sscanf(l, "%d%d%d%lf", &w.nr, &w.a, &w.b, &w.t) == 4;
        }))
        return put(fp, " -1\n");
    if (!put(fp, " %d /\n", int(walls.size())))
        return false;
    for (const Wall &w : walls)
        if (!put(fp, " %d %d %d %f /\n", w.nr, w.a, w.b, w.t))
            return false;
    if (!full)
        return true;

    // The extended wall values: as many NEWLINES lines as there are walls, up to the end line.
    std::vector<NewWall> extended;
    // NEWLINES carries no count, so the number of walls limits the loop and a line that does not
    // fit ends it.
    bool haveNew = Find_Imported_Keyword(e, "NEWLINES", nullptr) != 0;
    while (haveNew && extended.size() < walls.size()) {
        const char *l = nextLine();
        NewWall w{};
        // The starred fields skip the constant columns that writeExport puts in and do not count,
        // hence 13. An end line of -1 yields a single number and stops the loop.
        if (!l || std::sscanf(l, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &w.r, &w.a, &w.b,
                              &w.x[0], &w.x[1], &w.x[2], &w.kind, &w.y[0], &w.y[1], &w.y[2],
                              &w.y[3], &w.z[0], &w.z[1]) != 13 ||
            w.r < 0)
            break;
        extended.push_back(w);
    }
    if (!haveNew) {
        if (!put(fp, " -1\n"))
            return false;
    } else {
        if (!put(fp, " %d /\n", int(extended.size())))
            return false;
        const double toRadians = M_PI / 180.0;
        // The kind moves to the front here, before the number and the two nodes. An angle of 90
        // degrees is written as 1.570796.
        for (const NewWall &w : extended)
            if (!put(fp, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", w.kind, w.r, w.a, w.b,
                     w.x[0], w.x[1], w.x[2], w.y[0], w.y[1], w.y[2], w.y[3],
                     w.z[0] * toRadians, w.z[1] * toRadians))
                return false;
    }

    // Given section values: code 44 (I_t, I_omega and the shear-centre values), 12 (I_t,
    // I_omega), 4 (I_t) or 0, by how many values the FEMVALUES line holds.
    int code = 0;
    double out[8] = {};
    const char *l = Find_Imported_Keyword(e, "FEMVALUES", nullptr) ? nextLine() : nullptr;
    if (l) {
        // Both the announced count c and the numbers really read must suffice. "2 15.5 300" reads
        // three items and gives code 12 with 15.5 and 300; a count of 10 followed by only four
        // numbers also ends at 12.
        int c = 0;
        double p[10] = {};
        const int got = std::sscanf(l, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &c, &p[0], &p[1],
                                    &p[2], &p[3], &p[4], &p[5], &p[6], &p[7], &p[8], &p[9]);
        if (got == 11 && c > 9) {
            code = 44;
            const double v[8] = {p[0], p[1], p[4], p[5], p[6], p[7], p[8], p[9]};
            std::copy(v, v + 8, out);
        } else if (got >= 3 && c > 1) {
            code = 12;
            out[0] = p[0], out[1] = p[1];
        } else if (got >= 2 && c > 0) {
            code = 4;
            out[0] = p[0];
        }
    }
    return put(fp, " %d %f %f %f %f %f %f %f %f /\n", code, out[0], out[1], out[2], out[3], out[4],
               out[5], out[6], out[7]);
}

// Everything is read before the first output, so a damaged block gives a single -1 and not a list
// broken off in the middle.
bool writePolygons(FILE *fp, const ImportedSection *e)
{
    int n = 0;
    std::vector<std::vector<Point>> polygons;
    bool ok = Find_Imported_Keyword(e, "POLYS", &n) && n >= 0 && n < INT_MAX;
    // The number after POLYS is one less than the polygons that follow: with 2, three are read and
    // written.
    for (long long i = 0; ok && i <= n; ++i) {
        const char *l = nextLine();
        int k = 0;
        ok = l && std::sscanf(l, "%d", &k) == 1 && k >= 0;
        std::vector<Point> points;
        for (int j = 0; ok && j < k; ++j) {
            Point p{};
            l = nextLine();
            ok = l && std::sscanf(l, "%d%lf%lf%lf", &p.nr, &p.y, &p.z, &p.f) == 4;
            points.push_back(p);
        }
        polygons.push_back(std::move(points));
    }
    if (!ok)
        return put(fp, " -1\n");
    if (!put(fp, " %d /\n", n))
        return false;
    for (const auto &polygon : polygons) {
        if (!put(fp, " %d /\n", int(polygon.size())))
            return false;
        for (const Point &p : polygon)
            if (!put(fp, " %d %f %f %f /\n", p.nr, p.y, p.z, p.f))
                return false;
    }
    return true;
}

int writeQelm(FILE *fp, void *)
{
    // Asked once for the whole file, because each entry's head line states the flag and
    // writeThinWalled must write the blocks that match it.
    const bool full = Qelm_Full_Available() != 0;
    int k = 1;
    // Sections are numbered from 1 in store order, the first as #Q000001. Types other than 1 and 2
    // get the head lines only.
    for (const ImportedSection *e = Imported_Section_At(1); e; e = e->next, ++k) {
        if (!put(fp, "\n#Q%06d\n", k) || !put(fp, " %d %d /\n", e->type, full ? 1 : 0) ||
            !put(fp, " '%s' /\n", e->name))
            return 0;
        if (e->type == 1 && !writeThinWalled(fp, e, full))
            return 0;
        if (e->type == 2 && !writePolygons(fp, e))
            return 0;
    }
    return 1;
}

// ---- Conversion file ---------------------------------------------------------------------------

int writeConversion(FILE *fp, void *)
{
    if (!put(fp, "%s", kConversionHeader))
        return 0;
    int k = 1;
    for (const ImportedSection *e = Imported_Section_At(1); e; e = e->next, ++k) {
        // The stored length includes the terminating zero, which is not written: length 121 is
        // followed by 120 bytes. The text starts right after the closing bracket of the name,
        // where Read_Conversion_File goes on reading.
        const int length = e->text ? e->length : 0;
        if (!put(fp, "\n@SYNC%d@\n", k) ||
            !put(fp, "%d %d \256%s\257", e->type, length, e->name) || !writeText(fp, const_cast<ImportedSection *>(e)) ||
            !put(fp, "\n"))
            return 0;
    }
    return 1;
}

// ---- Export files ------------------------------------------------------------------------------

struct ExportJob {
    const QELM_EXPORT_REQUEST *request;
    bool extended;  // NEWLINES and section values
};

int writeExport(FILE *fp, void *context)
{
    const ExportJob &job = *static_cast<const ExportJob *>(context);
    const QELM_EXPORT_REQUEST &r = *job.request;
    // A number below 1 falls back to 1001, which makes the OBJECT line "1 1000 1001"; the leading
    // 1 is the type that writeQelm treats as thin-walled.
    const int number = r.number < 1 ? 1001 : r.number;
    const char *basic = CurOb_Basicname();
    const char *source = r.name && *r.name ? r.name : basic && *basic ? basic : "QImport";
    char name[IMPORTED_NAME_LENGTH + 1];
    Format_Imported_Name(name, source);
    if (!put(fp, "\nOBJECT\n%d %d %d\n", 1, number - 1, number) ||
        Write_Bracketed_String(fp, name) != 0 || !put(fp, "\n"))
        return 0;
    if (!put(fp, "\nNODES %d\n", r.n_nodes))
        return 0;
    for (int i = 0; i < r.n_nodes; ++i) {
        QELM_EXPORT_NODE n{};
        if (!r.node(i, &n, r.data) || !put(fp, "%d %.6lg %.6lg\n", n.number, n.y, n.z))
            return 0;
    }
    // The lines are kept because NEWLINES needs them a second time; the callback is asked once for
    // each.
    std::vector<QELM_EXPORT_LINE> lines(size_t(r.n_lines));
    if (!put(fp, "\nLINES %d\n", r.n_lines))
        return 0;
    for (int i = 0; i < r.n_lines; ++i) {
        QELM_EXPORT_LINE &w = lines[size_t(i)];
        // LINES has room for one thickness, so the mean is written: ends of 8 and 12 give 10.
        // NEWLINES carries both.
        if (!r.line(i, &w, r.data) ||
            !put(fp, "%d %d %d %.6lg\n", w.number, w.a, w.b, (w.t_a + w.t_b) / 2.0))
            return 0;
    }
    if (!job.extended)
        return 1;
    if (!put(fp, "\nNEWLINES\n"))
        return 0;
    // The column order must match the sscanf in writeThinWalled, which skips the constants 0 0 and
    // 1.
    for (const QELM_EXPORT_LINE &w : lines)
        if (!put(fp, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                 w.number, w.a, w.b, w.t_a, w.t_b, w.r3, w.kind, w.q[0], w.q[1], w.q[2], w.q[3],
                 w.g1, w.g2))
            return 0;
    if (!put(fp, " -1\n"))
        return 0;
    if (r.values) {
        QELM_EXPORT_VALUES v{};
        if (!r.values(&v, r.data) || !put(fp, "\nFEMVALUES\n%d", v.count))
            return 0;
        for (int i = 0; i < std::min(v.count, 10); ++i)
            if (!put(fp, " %.6lg", v.v[i]))
                return 0;
        if (!put(fp, "\n"))
            return 0;
    }
    return 1;
}

// Common path of the three Write_Export_File functions: check the request, write the export file,
// read it back into a new entry. Null is returned on any failure.
ImportedSection *exportAndRead(const QELM_EXPORT_REQUEST &r, bool extended)
{
    if (r.n_nodes < 1 || r.n_lines < 1 || !r.node || !r.line)
        return nullptr;
    if (r.n_nodes > kMaxItems || r.n_lines > kMaxItems) {
        showBox({r.n_nodes > kMaxItems ? "Es sind zuviele Knoten im 7Q-QELM-Profil vorhanden."
                                       : "Es sind zuviele Kanten im 7Q-QELM-Profil vorhanden."});
        return nullptr;
    }
    const std::string path = componentFile(exportName);
    ExportJob job{&r, extended};
    // c is not used by name but lives until the return and so spans both writing and reading back.
    // printf and scanf take the decimal sign from the current locale, and the file needs the
    // point.
    CNumericLocale c;
    if (path.empty() || osReplaceFile(path.c_str(), writeExport, &job) != 1) {
        qelmFileError();
        return nullptr;
    }
    // Reading back can fail after the entry exists; it is deleted then, so that no empty entry
    // remains.
    ImportedSection *e = New_Imported_Section();
    if (e && !Read_Export_File(e)) {
        Delete_Imported_Section(e);
        return nullptr;
    }
    return e;
}

// The short form's callbacks through the full form.
int linesNode(int index, QELM_EXPORT_NODE *out, void *data)
{
    const auto *r = static_cast<const QELM_EXPORT_LINES_REQUEST *>(data);
    return r->node(index, &out->number, &out->y, &out->z, r->data);
}

int linesLine(int index, QELM_EXPORT_LINE *out, void *data)
{
    const auto *r = static_cast<const QELM_EXPORT_LINES_REQUEST *>(data);
    double t = 0;
    if (!r->line(index, &out->number, &out->a, &out->b, &t, r->data))
        return 0;
    // The short form knows one thickness; set at both ends, it survives the averaging in
    // writeExport unchanged.
    out->t_a = out->t_b = t;
    return 1;
}

int arrayNode(int index, QELM_EXPORT_NODE *out, void *data)
{
    *out = static_cast<const QELM_EXPORT_ARRAYS *>(data)->nodes[index];
    return 1;
}

int arrayLine(int index, QELM_EXPORT_LINE *out, void *data)
{
    *out = static_cast<const QELM_EXPORT_ARRAYS *>(data)->lines[index];
    return 1;
}

int arrayValues(QELM_EXPORT_VALUES *out, void *data)
{
    *out = *static_cast<const QELM_EXPORT_ARRAYS *>(data)->values;
    return 1;
}

} // namespace

int Set_Qelm_Export_File_Name(const char *name) { return setSetting(exportName, name, true); }
int Set_Caller_Name(const char *name) { return setSetting(callerName, name, false); }
int Set_Conversion_Ending(const char *ending) { return setSetting(conversionEnding, ending, true); }

void Reset_Qelm_Exchange_For_Tests(void)
{
    std::strcpy(exportName, kExportDefault);
    std::strcpy(callerName, kCallerDefault);
    std::strcpy(conversionEnding, kEndingDefault);
}

// Hands the entry to the program as an export file, waits for it to end and reads the file back.
// Null comes back when the program is not installed; on later failures the given entry is
// returned, which is null if none was given.
ImportedSection *Run_Qelm(int types, ImportedSection *entry)
{
    const std::string program = Qelm_Program_File("Q");
    if (program.empty() || !osIsFile(program.c_str()) || osAccess(program.c_str(), 1) != 0) {
        const std::string rule(21, '\xDF');
        showBox({"INSTALLATIONSFEHLER ?", rule.c_str(), "Das Programm 7Q-QELM",
                 "ist nicht verf\201gbar."});
        return nullptr;
    }
    // The export file of an earlier run must not be taken for this run's result.
    const std::string path = componentFile(exportName);
    if (!path.empty())
        KVTRemoveFile(path.c_str(), 0);
    // An old file that could not be removed stops the run; the empty path needs its own test
    // because exists is false for it.
    if (path.empty() || exists(path)) {
        qelmFileError();
        return entry;
    }
    // types is a bit mask: 3 admits sections of type 1 and type 2. With an entry of another type
    // or without text the program starts without a file.
    if (entry && (entry->type & types) && entry->text &&
        osReplaceFile(path.c_str(), writeText, entry) != 1) {
        qelmFileError();
        return entry;
    }
    char full[KVT_PATH_MAX + 1];
    const std::string exportPath = osFullPath(full, sizeof full, path.c_str()) ? full : path;
    const std::string typeText = std::to_string(types);
    // argv only points into program, typeText and exportPath, which therefore have to live until
    // the program has ended. The null pointer marks the end.
    const char *argv[] = {program.c_str(), typeText.c_str(), exportPath.c_str(), callerName,
                          Qelm_Full_Available() ? "1" : "0", nullptr};

    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7Q-QELM");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    const int rc = KVTSpawnvTold(0, program.c_str(), argv);
    Quit_Message();

    // A program that could not start or was killed leaves no result worth reading.
    if (rc == -1 || !exists(path))
        return entry;
    ImportedSection *target = entry ? entry : New_Imported_Section();
    if (target)
        Read_Export_File(target);
    return target;
}

// The entry is emptied first, so after a result of 0 it has type 0 and no text.
int Read_Export_File(ImportedSection *e)
{
    if (!e)
        return 0;
    emptyEntry(e);
    const std::string path = componentFile(exportName);
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!fp)
        return 0;
    int type = 0, a = 0, b = 0;
    char name[KVT_NAME_SIZE];
    long size = -1;
    // The OBJECT head must be complete before the file is accepted. The size limit lets length,
    // the size plus the terminating zero, fit into 32 bits.
    const bool ok = Find_Keyword_Line(fp, "OBJECT", 1) &&
                    std::fscanf(fp, "%d%d%d", &type, &a, &b) == 3 &&
                    Read_Bracketed_Name(fp, name) == IMPORTED_NAME_LENGTH &&
                    std::fseek(fp, 0, SEEK_END) == 0 && (size = std::ftell(fp)) >= 0 &&
                    size < INT32_MAX;
    char *text = ok ? static_cast<char *>(std::malloc(size_t(size) + 1)) : nullptr;
    if (!text) {
        std::fclose(fp);
        return 0;
    }
    // The whole file becomes the text, head included, so reading starts again at the beginning.
    std::rewind(fp);
    const size_t n = std::fread(text, 1, size_t(size), fp);
    const bool readError = std::ferror(fp) != 0;
    std::fclose(fp);
    if (readError) {
        std::free(text);
        return 0;
    }
    text[n] = '\0';
    e->type = type;
    Format_Imported_Name(e->name, name);
    e->text = text;
    e->length = int32_t(n + 1);
    return 1;
}

ImportedSection *Write_Export_File(const QELM_EXPORT_REQUEST *request)
{
    return request ? exportAndRead(*request, true) : nullptr;
}

ImportedSection *Write_Export_File_Lines(const QELM_EXPORT_LINES_REQUEST *request)
{
    // The callbacks are tested here because exportAndRead sees linesNode and linesLine, which are
    // never null.
    if (!request || !request->node || !request->line)
        return nullptr;
    QELM_EXPORT_REQUEST full{request->name, request->number, request->n_nodes, request->n_lines,
                             linesNode, linesLine, nullptr, const_cast<QELM_EXPORT_LINES_REQUEST *>(request)};
    return exportAndRead(full, false);
}

ImportedSection *Write_Export_File_From_Arrays(const QELM_EXPORT_ARRAYS *data)
{
    if (!data || !data->nodes || !data->lines)
        return nullptr;
    QELM_EXPORT_REQUEST r{data->name, data->number, data->n_nodes, data->n_lines, arrayNode,
                          arrayLine, data->values ? arrayValues : nullptr,
                          const_cast<QELM_EXPORT_ARRAYS *>(data)};
    return exportAndRead(r, true);
}

int Write_QELM_File(void)
{
    const std::string path = componentFile(QELM_File_Name());
    CNumericLocale c;
    if (path.empty() || osReplaceFile(path.c_str(), writeQelm, nullptr) != 1) {
        qelmFileError();
        return 0;
    }
    return 1;
}

int Write_Conversion_File(int variant)
{
    const std::string path = componentFile(conversionSuffix(variant));
    // An empty store is kept as no file at all: the old one is removed, and the result is 1 if
    // none is left, even if there never was one.
    if (!path.empty() && Count_Imported_Sections() == 0) {
        KVTRemoveFile(path.c_str(), 0);
        return !exists(path);
    }
    CNumericLocale c;
    if (path.empty() || osReplaceFile(path.c_str(), writeConversion, nullptr) != 1) {
        showBox({"Dateier\224ffnungsfehler:", "Die aus 7Q-QELM importierten",
                 "Querschnitte k\224nnen nicht", "gesichert werden!"});
        return 0;
    }
    return 1;
}

int Read_Conversion_File(int variant)
{
    // Entries still referenced by member sections leave the store but live on for them.
    Clear_Imported_Sections();
    const std::string path = componentFile(conversionSuffix(variant));
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!fp)
        return 0;
    long size = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0)
        size = std::ftell(fp);
    std::rewind(fp);
    // Counts the sections loaded. Loading stops at the first missing key or damaged record; the
    // sections before it stay in the store.
    int loaded = 0;
    for (int k = 1; size >= 0; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "@SYNC%d@", k);
        int type = 0, length = 0;
        char name[KVT_NAME_SIZE];
        if (!Find_Keyword_Line(fp, key, 0) || std::fscanf(fp, "%d%d", &type, &length) != 2 ||
            Read_Bracketed_Name(fp, name) != IMPORTED_NAME_LENGTH)
            break;
        // A stored length must fit into the rest of the file.
        const long at = std::ftell(fp);
        if (length < 0 || at < 0 || long(length) - 1 > size - at)
            break;
        char *text = nullptr;
        // Length 0 belongs to a section without text and leaves the pointer null; length 1 is an
        // empty text holding just the zero.
        if (length > 0) {
            text = static_cast<char *>(std::malloc(size_t(length)));
            if (!text || std::fread(text, 1, size_t(length - 1), fp) != size_t(length - 1)) {
                std::free(text);
                break;
            }
            text[length - 1] = '\0';
        }
        ImportedSection *e = New_Imported_Section();
        if (!e) {
            std::free(text);
            break;
        }
        e->type = type;
        Format_Imported_Name(e->name, name);
        // From here the entry owns the text, and emptyEntry releases it with free, so it has to
        // come from malloc.
        e->text = text;
        e->length = length;
        ++loaded;
    }
    std::fclose(fp);
    return loaded;
}

int Delete_Other_Conversion_Files(void)
{
    // Numbered variants are removed without exception, so one that is to be kept must first be
    // made the unnumbered file with Promote_Conversion_File.
    const std::string pattern = componentFile(std::string("*") + conversionEnding);
    if (pattern.empty())
        return 0;
    // Both pointers lie in pattern: the range runs from its start up to the file name and so keeps
    // the folder part alone.
    const std::string folder(pattern.c_str(), osFileNamePart(pattern.c_str()));
    const std::string base = osFileNamePart(KVTComponentPath());
    const std::string ending = conversionEnding;
    // Only the numbered variants: the prefix taken literally (it may hold '*' or '?'), then
    // digits, then the ending; no other file of the component can match.
    std::vector<std::string> names;
    DOS_FIND_DATA f{};
    for (int rc = DOSFindFirstFile(pattern.c_str(), &f); rc == 0; rc = DOSFindNext(&f)) {
        const std::string name = f.name;
        // Being longer than prefix plus ending guarantees at least one character between them, so
        // the unnumbered file is never removed. For a component HALL, HALL12.GRQ goes, while
        // HALL.GRQ and HALLE2.GRQ stay.
        if (name.size() <= base.size() + ending.size() || name.compare(0, base.size(), base) != 0 ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        const std::string middle =
            name.substr(base.size(), name.size() - base.size() - ending.size());
        if (middle.find_first_not_of("0123456789") == std::string::npos)
            names.push_back(name);
    }
    DOSFindClose(&f);
    int removed = 0;
    for (const std::string &name : names)
        removed += KVTRemoveFile((folder + name).c_str(), 0);
    return removed;
}

int Promote_Conversion_File(int variant)
{
    // A negative variant already is the unnumbered file. With the default ending, variant 3
    // renames the file ending in 3.GRQ to the one without the number; if it does not exist, the
    // result is 0.
    if (variant < 0 || !exists(componentFile(conversionSuffix(variant))))
        return 0;
    // The rename replaces the old file in one step; a failed rename keeps it.
    return KVTRenameComponentFile(conversionSuffix(variant).c_str(), conversionEnding);
}
