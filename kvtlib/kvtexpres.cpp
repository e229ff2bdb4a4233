// Export file: result tables, block and object values, frames of result locations, the bar
// record of cut points and the labels of blocks and objects.
#include "kvtlib/kvtexpkind.h"
#include "kvtlib/kvtexport.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char kEmpty[] = "";
const char kUnknown[] = "????";
const int kSharedLabelSize = 100;

const KVTExportTableEntry kNodeTable[KVTEXPORT_QUANTITIES] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},     {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17}, {"APr", "kN", 18},    {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

const KVTExportTableEntry kMemberTable[KVTEXPORT_QUANTITIES] = {
    {"ul", "mm", 0},      {"um", "mm", 1},      {"un", "mm", 2},  {"vl", "\x89", 3},
    {"vm", "\x89", 4},    {"vn", "\x89", 5},    {"N", "kN", 6},   {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},   {"T", "kN/m", 9},     {"M\xC1", "kN/m", 10},
    {"M\xD3", "kN/m", 11}, {"kmod", "-", 24},
};

bool isExtended(const KVTExportBlock *block)
{
    return block != nullptr && (block->key[6] == 2 || block->key[6] == 3);
}

// The object's class data when it carries the library's class data, else null.
KVTExportClassData *classData(const KVTExportObject *object)
{
    if (object == nullptr || object->cls == nullptr || object->cls->kind != 1)
        return nullptr;
    return static_cast<KVTExportClassData *>(object->data);
}

bool hasClassDataOfType(const KVTExportObject *object, unsigned int type)
{
    return classData(object) != nullptr && object->head.type == type;
}

// The caller's buffer, or the shared one; size adjusted to the buffer used.
char *labelBuffer(char *buffer, int *size)
{
    static char shared[kSharedLabelSize];
    if (buffer == nullptr || *size <= 0) {
        *size = kSharedLabelSize;
        return shared;
    }
    return buffer;
}

const char *headName(const void *record)
{
    const char *name = record != nullptr ? static_cast<const KVTExportHead *>(record)->name
                                         : nullptr;
    return name != nullptr ? name : kEmpty;
}

int headNumber(const void *record)
{
    return static_cast<const KVTExportHead *>(record)->number;
}

// Writes the parts of a label, cut to the buffer.
const char *joinLabel(char *buffer, int size, const char *label, const char *number,
                      const char *extra, const char *name)
{
    char *out = labelBuffer(buffer, &size);
    std::snprintf(out, static_cast<size_t>(size), "%s%s%s%s", label, number, extra, name);
    return out;
}

void namePart(char *part, size_t size, const void *record, int flags)
{
    part[0] = '\0';
    const char *name = headName(record);
    if (!(flags & 2) && name[0] != '\0')
        std::snprintf(part, size, ": %.199s", name);
}

const char *placeText(const KVTExportBlock *block, char *buffer, int size, bool withName)
{
    const KVTExportObject *object = block != nullptr ? block->object : nullptr;
    if (object == nullptr
        || (object->head.type != KVTEXPORT_CUT && object->head.type != KVTEXPORT_NODE))
        return kUnknown;
    char *out = labelBuffer(buffer, &size);
    size_t n = static_cast<size_t>(size);
    const KVTParam *p = &object->param;
    if (withName && object->head.name != nullptr && object->head.name[0] != '\0')
        std::snprintf(out, n, "%s", object->head.name);
    else if (object->head.type == KVTEXPORT_CUT)
        std::snprintf(out, n, "Schnitt %d: Stab %d bei s = %.2f m", object->head.number,
                      Get_KVTParam_Int(p, 0), Get_KVTParam_Double(p, 0));
    else {
        int point = Get_KVTParam_Int(p, 0);
        double x = Get_KVTParam_Double(p, 0), y = Get_KVTParam_Double(p, 1),
               z = Get_KVTParam_Double(p, 2);
        switch (Get_KVTParam_Int(p, 1)) {
        case 1:
            std::snprintf(out, n, "Punkt %d bei x = %.2f m", point, x);
            break;
        case 2:
            std::snprintf(out, n, "Punkt %d bei x = %.2f m, y = %.2f m", point, x, y);
            break;
        case 3:
            std::snprintf(out, n, "Punkt %d bei x = %.2f m, y = %.2f m, z = %.2f m", point, x,
                          y, z);
            break;
        default:
            std::snprintf(out, n, "Punkt %d", point);
            break;
        }
    }
    return out;
}

} // namespace

// ---- Result tables and block values -----------------------------------------------------------

const KVTExportTableEntry *Get_KVTExport_Table(int selector)
{
    switch (selector) {
    case 0:
    case 2:
        return kNodeTable;
    case 1:
    case 3:
        return kMemberTable;
    default:
        return nullptr;
    }
}

const KVTExportTableEntry *Get_KVTExportBlock_Table(const KVTExportBlock *block)
{
    return block != nullptr ? Get_KVTExport_Table(block->key[6]) : nullptr;
}

int Find_KVTExport_Table_Index(const KVTExportTableEntry *table, int code)
{
    if (table == nullptr)
        return -1;
    for (int i = 0; i < KVTEXPORT_QUANTITIES; ++i)
        if (table[i].code == code)
            return i;
    return -1;
}

const KVTExportTableEntry *Find_KVTExport_Table_Entry(const KVTExportTableEntry *table, int code)
{
    int i = Find_KVTExport_Table_Index(table, code);
    return i >= 0 ? &table[i] : nullptr;
}

int Get_KVTExportBlock_Values(const KVTExportBlock *block, const int *codes, int n, double *out)
{
    if (out == nullptr || n <= 0)
        return block != nullptr;
    const KVTExportTableEntry *table = Get_KVTExportBlock_Table(block);
    if (block == nullptr || (codes != nullptr && table == nullptr)) {
        for (int i = 0; i < n; ++i)
            out[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        int position = codes != nullptr ? Find_KVTExport_Table_Index(table, codes[i]) : i;
        out[i] = position >= 0 ? Get_KVTParam_Double(&block->param, position) : 0.0;
    }
    return 1;
}

double Get_KVTExportBlock_Kmod(const KVTExportBlock *block)
{
    return isExtended(block) ? Get_KVTParam_Double(&block->param, 12) : 0.0;
}

int Get_KVTExportBlock_Ext_Int(const KVTExportBlock *block)
{
    return isExtended(block) ? Get_KVTParam_Int(&block->param, 0) : 0;
}

const char *Get_KVTExportBlock_Name(const KVTExportBlock *block)
{
    return isExtended(block) ? Get_KVTParam_String(&block->param, 0) : nullptr;
}

const char *Get_KVTExportBlock_Title(const KVTExportBlock *block)
{
    return isExtended(block) && block->key[4] >= 0 ? Get_KVTParam_String(&block->param, 1)
                                                   : nullptr;
}

// ---- Objects of section 3 ---------------------------------------------------------------------

int Get_KVTExportObject_Int(const KVTExportObject *object, unsigned int type, int i)
{
    return hasClassDataOfType(object, type) ? Get_KVTParam_Int(&object->param, i) : 0;
}

double Get_KVTExportObject_Double(const KVTExportObject *object, unsigned int type, int i)
{
    return hasClassDataOfType(object, type) ? Get_KVTParam_Double(&object->param, i) : 0.0;
}

const char *Get_KVTExportObject_String(const KVTExportObject *object, unsigned int type, int i)
{
    return hasClassDataOfType(object, type) ? Get_KVTParam_String(&object->param, i) : kEmpty;
}

int Get_KVTExportObject_Int2(const KVTExportObject *object)
{
    if (object == nullptr
        || (object->head.type != KVTEXPORT_CUT && object->head.type != KVTEXPORT_NODE))
        return 0;
    return Get_KVTParam_Int(&object->param, 2);
}

int Get_KVTExportObject_Frame(const KVTExportObject *object, double *frame, int mode,
                              int transpose)
{
    if (object == nullptr || frame == nullptr)
        return 0;
    static const double kStart[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(frame, kStart, sizeof kStart);
    double *axes = frame + 3;
    const KVTParam *p = &object->param;
    if (object->head.type == KVTEXPORT_CUT) {
        for (int i = 0; i < 3; ++i)
            frame[i] = Get_KVTParam_Double(p, 1 + i);
        double angle = Get_KVTParam_Double(p, 13);
        bool turned = std::fabs(angle) > 1e-10;
        double c = std::cos(angle), s = std::sin(angle);
        if (mode == 2) {
            if (turned) {
                const double rows[6] = {0, c, s, 0, -s, c};
                std::memcpy(axes + 3, rows, sizeof rows);
            }
        } else {
            for (int i = 0; i < 9; ++i)
                axes[i] = Get_KVTParam_Double(p, 4 + i);
            if (mode == 1 && turned)
                for (int row = 0; row < 3; ++row) {
                    double second = axes[3 * row + 1], third = axes[3 * row + 2];
                    axes[3 * row + 1] = c * second - s * third;
                    axes[3 * row + 2] = s * second + c * third;
                }
        }
    } else if (object->head.type == KVTEXPORT_NODE) {
        for (int i = 0; i < 12; ++i)
            frame[i] = Get_KVTParam_Double(p, i);
    }
    if (transpose == 1)
        for (int row = 0; row < 3; ++row)
            for (int col = row + 1; col < 3; ++col) {
                double t = axes[3 * row + col];
                axes[3 * row + col] = axes[3 * col + row];
                axes[3 * col + row] = t;
            }
    return 1;
}

int Get_KVTExportObject_BarData(const KVTExportObject *object, KVTExportBarData *bar)
{
    if (bar != nullptr)
        std::memset(bar, 0, sizeof *bar);
    KVTExportClassData *data = classData(object);
    if (data == nullptr)
        return 0;
    if (bar != nullptr && object->head.type == KVTEXPORT_CUT && (data->flags & 1)) {
        for (int i = 0; i < 5; ++i)
            bar->ints[i] = Get_KVTParam_Int(&data->param, i);
        for (int i = 0; i < 8; ++i)
            bar->doubles[i] = Get_KVTParam_Double(&data->param, i);
        const char *text = Get_KVTParam_String(&data->param, 0);
        std::snprintf(bar->text, sizeof bar->text, "%s", text != nullptr ? text : "");
    }
    return 1;
}

int Set_KVTExportObject_BarData(KVTExportObject *object, const KVTExportBarData *bar)
{
    KVTExportClassData *data = classData(object);
    if (data == nullptr || object->head.type != KVTEXPORT_CUT)
        return 0;
    if (!Resize_KVTParam(&data->param, 5, 8, 1))
        return 0;
    if (bar == nullptr) {
        data->flags &= ~1u;
        Clear_KVTParam(&data->param);
        return 1;
    }
    data->flags |= 1u;
    const char *text = bar->text;
    return Set_KVTParam_Arrays(&data->param, bar->ints, nullptr, 5, nullptr, bar->doubles,
                               nullptr, 8, nullptr, &text, nullptr, 1, nullptr);
}

// ---- Labels -----------------------------------------------------------------------------------

const char *Format_KVTExportObject_Label(const KVTExportBlock *block, char *buffer, int size)
{
    return placeText(block, buffer, size, true);
}

const char *Format_KVTExportObject_Place(const KVTExportBlock *block, char *buffer, int size)
{
    return placeText(block, buffer, size, false);
}

const char *Format_KVTExportBlock_Parent(const KVTExportBlock *block, char *buffer, int size,
                                         int flags)
{
    const KVTExportKind *kind = block != nullptr ? Get_KVTExport_Kind(block->key[3]) : nullptr;
    if (kind == nullptr || (block->key[3] != 0 && block->parent == nullptr))
        return kUnknown;
    flags |= kind->parentFlags;
    const void *parent = block->key[3] != 0 ? block->parent : nullptr;
    char number[16] = "";
    if (!(flags & 1) && parent != nullptr && headNumber(parent) > 0)
        std::snprintf(number, sizeof number, " %d", headNumber(parent));
    char name[210];
    namePart(name, sizeof name, parent, flags);
    return joinLabel(buffer, size, kind->parentLabel, number, "", name);
}

const char *Format_KVTExportBlock_Element(const KVTExportBlock *block, char *buffer, int size,
                                          int flags)
{
    if (block == nullptr)
        return kUnknown;
    int code = block->key[3];
    const KVTExportKind *kind = Get_KVTExport_Kind(code);
    if (code >= 1 && code <= 10 && block->element == nullptr)
        return kUnknown;
    const char *label = kind != nullptr ? kind->elementLabel : "";
    flags |= kind != nullptr ? kind->elementFlags : 3;
    const void *first = nullptr;
    const void *second = nullptr;
    if (code == 5 || code == 6) {
        first = Get_KVTExport_Collective_Group(block->element);
        if (first == nullptr)
            first = block->element;
        second = first;
    } else if (code == 10) {
        first = Find_KVTExport_Extremization_Of(block->parent, block->element);
        second = block->element;
    } else if (code >= 1 && code <= 9) {
        first = second = block->element;
    }
    char number[32] = "";
    if (!(flags & 1) && first != nullptr && headNumber(first) > 0) {
        if (second != nullptr && second != first)
            std::snprintf(number, sizeof number, " %d/%d", headNumber(first), headNumber(second));
        else
            std::snprintf(number, sizeof number, " %d", headNumber(first));
    }
    char title[20] = "";
    const char *blockTitle = Get_KVTExportBlock_Title(block);
    if ((flags & 4) && blockTitle != nullptr && blockTitle[0] != '\0')
        std::snprintf(title, sizeof title, " [%s]", blockTitle);
    char name[210];
    namePart(name, sizeof name, second, flags);
    return joinLabel(buffer, size, label, number, title, name);
}
