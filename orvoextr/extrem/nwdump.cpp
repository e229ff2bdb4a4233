// Dump rows, post-view heads and post-view file names of a check run.
#include "orvoextr/extrem/nwdump.h"

#include "orvoextr/extrem/appstore.h"

#include <cmath>
#include <cstring>

namespace {

// Writes result rows, post-view heads and post-view file names as text. The row writers share the
// settings in D: writeLeading puts out the optional integers, then the items follow, with a
// negative index printed as the empty text and other values clamped and formatted. The writers
// differ in how an item picks its source array and in how lines are broken. Heads take their
// number and titles from an installed callback or from the default function.
const char *const EMPTY_VALUE = " 0";
const char *const VALUE_FORMAT = " %.5le";

struct DumpSettings {
    int flags = DUMP_ROW_NUMBER | DUMP_FLAG_WORD;
    const char *empty = EMPTY_VALUE;
    const char *format = VALUE_FORMAT;
    PostView_Title_Callback head = nullptr;
} D;

// The format has to consume exactly one double, as nothing else is passed.
void writeValue(FILE *fp, double v) { fprintf(fp, D.format, Clamp_Result_Value(v)); }

void writeLeading(FILE *fp, int row, int flags, int count)
{
    if (D.flags & DUMP_VALUE_COUNT)
        fprintf(fp, " %d", count);
    if (D.flags & DUMP_ROW_NUMBER)
        fprintf(fp, " %d", row);
    if (D.flags & DUMP_FLAG_WORD)
        fprintf(fp, " %d", flags);
    // The line end follows only when at least one leading number was written and breaks are on.
    if ((D.flags & (DUMP_VALUE_COUNT | DUMP_ROW_NUMBER | DUMP_FLAG_WORD)) && !(D.flags & DUMP_NO_BREAKS))
        fputc('\n', fp);
}

// Writes the items of a row through a value picker, breaking lines after every 10th written
// value when breaks are on; a final line end when the last line holds values.
template <class Pick>
void writeItems(FILE *fp, const APP_DumpItem *items, int count, bool breaks, Pick pick)
{
    int onLine = 0;
    for (int k = 0; k < count; ++k) {
        // Empty items do not count towards the ten values of a line.
        if (items[k].index < 0) {
            fputs(D.empty, fp);
            continue;
        }
        writeValue(fp, pick(items[k]));
        if (++onLine == 10 && breaks) {
            fputc('\n', fp);
            onLine = 0;
        }
    }
    // Twelve values give a line of ten and a line of two. After exactly ten with breaks on, onLine
    // is 0 and no blank line is added.
    if (onLine > 0)
        fputc('\n', fp);
}

} // namespace

void Set_Dump_Flags(int flags) { D.flags = flags; }
int Get_Dump_Flags() { return D.flags; }
void Set_Dump_Texts(const char *emptyValue, const char *valueFormat)
{
    // Only the pointers are stored, so the caller's texts must live as long as these settings are
    // in use.
    D.empty = emptyValue ? emptyValue : EMPTY_VALUE;
    D.format = valueFormat ? valueFormat : VALUE_FORMAT;
}
void Reset_Dump_Settings() { D = DumpSettings(); }

void Write_Dump_Row(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                    const double *values)
{
    if (!fp)
        return;
    writeLeading(fp, row, flags, count);
    // The items stay on one line whatever their count, and the line end below is written even
    // without items. A null values array prints zeros.
    for (int k = 0; k < count && items; ++k) {
        if (items[k].index < 0)
            fputs(D.empty, fp);
        else
            writeValue(fp, values ? values[items[k].index] : 0.0);
    }
    fputc('\n', fp);
}

void Write_Dump_Row_Pair(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                         const double *a, const double *b)
{
    if (!fp)
        return;
    writeLeading(fp, row, flags, count);
    if (!items)
        return;
    writeItems(fp, items, count, !(D.flags & DUMP_NO_BREAKS), [&](const APP_DumpItem &it) {
        // Kind 0 reads from a and kind 1 from b; another kind or a null array gives 0.0.
        const double *src = it.kind == 0 ? a : it.kind == 1 ? b : nullptr;
        return src ? src[it.index] : 0.0;
    });
}

void Write_Dump_Row_Multi(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                          int stride1, const double *v1, int stride2, const double *v2,
                          int stride3, const double *v3, int stride4, const double *v4)
{
    if (!fp)
        return;
    writeLeading(fp, row, flags, count);
    if (!items)
        return;
    // The arrays and strides are paired by position, so both lists must keep the same order.
    const double *const arr[4] = {v1, v2, v3, v4};
    const int stride[4] = {stride1, stride2, stride3, stride4};
    writeItems(fp, items, count, !(D.flags & DUMP_NO_BREAKS),
               [&](const APP_DumpItem &it) { return Pick_Strided_Value(it, stride, arr, false); });
}

void Write_Dump_Values(FILE *fp, const APP_DumpItem *items, int count, int strideA,
                       const double *a, int strideB, const double *b)
{
    if (!fp || !items)
        return;
    // Breaks are fixed on here, regardless of DUMP_NO_BREAKS, and no leading numbers are written.
    writeItems(fp, items, count, true, [&](const APP_DumpItem &it) {
        if (it.kind == 2 && a)
            return a[(long)strideA * it.index];
        if (it.kind == 3 && b)
            return b[(long)strideB * it.index];
        return 0.0;
    });
}

void Set_PostView_Title_Callback(PostView_Title_Callback callback) { D.head = callback; }
PostView_Title_Callback Get_PostView_Title_Callback() { return D.head; }

int Get_PostView_Title_Default(const KVTExportHead *object, int kind, int *number,
                               const char **title, const char **subtitle)
{
    // The title of kind 5 points into this static buffer, so the next call with kind 5 overwrites
    // it.
    static char buffer[64];
    // Only kind 0 may come without an object; the kinds that read its number and name rely on this
    // test.
    if (kind < 0 || kind > 5 || (!object && kind != 0))
        return 0;
    int n = 0;
    const char *t = "";
    const char *sub = "";
    switch (kind) {
    case 0:
    case 3:
        t = "Zusammenfassung";
        break;
    case 5:
        n = object->number;
        snprintf(buffer, sizeof buffer, "Nachweis %d", n);
        t = buffer;
        sub = object->name ? object->name : "";
        break;
    // Kinds 1, 2 and 4 use the object's own number and name and get an empty subtitle.
    default:
        n = object->number;
        t = object->name ? object->name : "";
        break;
    }
    if (number)
        *number = n;
    if (title)
        *title = t;
    if (subtitle)
        *subtitle = sub;
    return 1;
}

void Write_Dump_Head(FILE *fp, const KVTExportHead *object, int kind)
{
    if (!fp)
        return;
    int number = 0;
    const char *title = nullptr;
    const char *subtitle = nullptr;
    // An installed callback replaces the default completely; if it returns 0, no head is written.
    int answered = D.head ? D.head(object, kind, &number, &title, &subtitle)
                          : Get_PostView_Title_Default(object, kind, &number, &title, &subtitle);
    if (!answered)
        return;
    fprintf(fp, "%s %d\n\256%d\257\n\256%s\257\n", "POSTVIEW", 200, number,
            title && *title ? title : " ");
    // A null subtitle leaves the line out, while an empty one is written as a single space.
    if (subtitle)
        fprintf(fp, "\256%s\257\n", *subtitle ? subtitle : " ");
}

char *Make_PVW_Name(char *buffer, size_t size, const char *prefix, int n)
{
    if (!buffer || size == 0)
        return buffer;
    if (!prefix)
        prefix = "";
    // Three base-36 digits cover 36 * 36 * 36 = 46656 numbers: 50 becomes "01E" and 1295 becomes
    // "0ZZ".
    if (n >= 0 && n < 46656) {
        static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        snprintf(buffer, size, "%s%c%c%c.PVW", prefix, digits[n / 1296], digits[n / 36 % 36],
                 digits[n % 36]);
    } else {
        // Numbers outside that range are written in decimal after an underscore, so -1 ends in
        // "_-1.PVW".
        snprintf(buffer, size, "%s_%d.PVW", prefix, n);
    }
    return buffer;
}
