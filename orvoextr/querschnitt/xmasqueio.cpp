// Text format of the cross-section masks and their readable German dumps.
//
// The format is a sequence of whitespace-separated tokens: reals written with "%.6g" and read with
// "%lf", integers with "%d", a line's name between the bytes 0xAE and 0xAF. Cross references are
// internal element numbers of records that stand earlier in the stream. Everything is written and
// read in the "C" numeric locale; the caller opens and closes the stream.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "platform/os/numlocale.h"
#include "platform/os/readrule.h"

// Converts a cross-section mask to and from token text, and also prints it in readable form.
// Write_Masque and Read_Masque go through four counted lists in the same order: nodes, edges,
// lines, groups. Each record starts with a common header, and later records name earlier ones by
// element number, which the readers turn back into pointers by searching the mask built so far. A
// record that cannot be read, checked or resolved gives a diagnostic or a plain NULL, and
// Read_Masque then frees the whole mask. The dumps share the header layout but are more lenient
// about gaps and have no reader here.
#define XM_FREE(p) KVTFree(__FILE__, __LINE__, "null", (p))

// These are ints because fgetc gives bytes as 0 to 255. Stored in a signed char, 0xAE would become
// negative and no longer equal the byte read.
static const int name_open = 0xAE;
static const int name_close = 0xAF;
static const int name_max = 99;

// Diagnostic of a reader: a German text naming the step, on standard output. The reader then
// gives NULL; nothing stops the program.
static void read_fault(const char *format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    // Flushed at once so that the message keeps its place and is not held in the buffer if the
    // program ends abnormally later.
    fflush(stdout);
}

// A number of the text under the readers' rule: finite and within its range, else a diagnostic
// naming the step, the value and its record (and the line of the text where the stream can tell)
// and 0; the reader then takes nothing of the record.
static int number_ok(FILE *fp, double value, ReadRange range, const char *step, const char *what) {
    // The check is needed because "%lf" also accepts the words "inf" and "nan", so a successful
    // fscanf does not yet prove a usable number.
    if (readAccepts(value, range)) return 1;
    const int line = readLineAt(fp);
    char where[32] = "";
    // Without a positive line number the buffer stays empty and the message simply omits the
    // position.
    if (line > 0) snprintf(where, sizeof where, " (Zeile %d)", line);
    // Two messages, because an upper limit explains a finite value that is too large but says
    // nothing useful about an infinity or NaN.
    if (std::isfinite(value))
        read_fault("%s: %s = %g%s liegt nicht im Wertebereich bis %g.\n", step, what, value, where,
                   range.hi);
    else
        read_fault("%s: %s = %g%s ist keine endliche Zahl.\n", step, what, value, where);
    return 0;
}

// A count of records that the rest of the stream must be able to hold, each at least minBytes
// long; else a diagnostic and 0.
static int count_fits(FILE *fp, int count, int minBytes, const char *step, const char *what) {
    // Tested before the loops that trust the count, so a damaged number such as 2000000000 in a
    // short file is refused at once instead of being discovered record by record.
    if (readCountFits(fp, count, minBytes)) return 1;
    read_fault("%s: Anzahl %d der %s passt nicht in den Rest der Datei.\n", step, count, what);
    return 0;
}

// ---------------------------------------------------------------- headers

int Write_Masque_Header(FILE *fp, const void *record) {
    // The record arrives as an untyped pointer and is viewed as a header, so each record type
    // passed here must have its XMasque_Header as its very first member.
    if (!fp || !record) return 0;
    const XMasque_Header *h = static_cast<const XMasque_Header *>(record);
    if (!h->kind) return 0;
    CNumericLocale c;
    // fprintf gives the number of characters or a negative value on failure, hence the test
    // against 0 used by the writers.
    return fprintf(fp, "%s %d %d\n", h->kind->keyword, h->nummer, h->element) > 0;
}

int Read_Masque_Header(FILE *fp, const XMasque_Kind *kind, XMasque_Header *out) {
    if (!fp || !kind || !out) return 0;
    CNumericLocale c;
    // Fifteen characters plus the terminator; the width in "%15s" must follow any change of this
    // size.
    char keyword[16];
    int nummer = 0, element = 0;
    if (fscanf(fp, " %15s %d %d", keyword, &nummer, &element) != 3) {
        read_fault("Read_Masque_Header: Kopfzeile \"%s\" (%s) nicht lesbar.\n", kind->keyword,
                   kind->name);
        return 0;
    }
    // The keyword tells whether the stream is still in step: if an earlier record had one token
    // too many or too few, this comparison usually catches it before wrong values are taken.
    if (strcmp(keyword, kind->keyword) != 0) {
        read_fault("Read_Masque_Header: Kennbuchstabe \"%s\" gelesen, \"%s\" (%s) erwartet.\n",
                   keyword, kind->keyword, kind->name);
        return 0;
    }
    // The output is filled only after both tests, so on failure the caller's header keeps its
    // former content. The reference count is not part of the text and starts at 0.
    out->kind = kind;
    out->nummer = nummer;
    out->element = element;
    out->refs = 0;
    return 1;
}

int Dump_Masque_Header(FILE *fp, const void *record) {
    // A null record gives 0 and prints nothing, which lets Dump_Masque_Group pass pointers without
    // testing them first.
    if (!fp || !record) return 0;
    const XMasque_Header *h = static_cast<const XMasque_Header *>(record);
    return fprintf(fp, " %s %d (%d, R%d)\n", h->kind ? h->kind->name : "???", h->nummer,
                   h->element, h->refs) > 0;
}

// ---------------------------------------------------------------- writing

int Write_Masque_Node(FILE *fp, const XMasque_Node *node) {
    if (!fp || !node || !Write_Masque_Header(fp, node)) return 0;
    CNumericLocale c;
    // Six significant digits are kept, so 12.3456789 is written as 12.3457 and a reread coordinate
    // can differ slightly from the one in memory.
    return fprintf(fp, "%.6g %.6g\n", node->y, node->z) > 0;
}

int Write_Masque_Edge(FILE *fp, const XMasque_Edge *edge) {
    // Both end nodes must exist, because the text holds their element numbers instead of
    // coordinates. The test comes before the header is written, so an incomplete edge leaves no
    // half record.
    if (!fp || !edge || !edge->anf || !edge->end || !Write_Masque_Header(fp, edge)) return 0;
    CNumericLocale c;
    return fprintf(fp, "%d %d %d %.6g\n", edge->type, edge->anf->hdr.element,
                   edge->end->hdr.element, edge->stich) > 0;
}

int Write_Masque_Line(FILE *fp, const XMasque_Line *line) {
    if (!fp || !line || !Write_Masque_Header(fp, line)) return 0;
    CNumericLocale c;
    // The count bit belongs to the text and is set here on a copy; the record's own flags stay
    // unchanged. It is also set for extern lines, which have no count, and this agrees with the
    // reader, which tests the extern bit first.
    uint32_t flags = line->flags | XMASQUE_LINE_FILE_COUNT;
    if (line->ref) flags |= XMASQUE_LINE_FILE_REF;
    // The octal escapes are the bytes 0xAE and 0xAF that read_line_name looks for. The brackets
    // let a name contain blanks, which would otherwise split it into several tokens.
    if (fprintf(fp, "%d \256%s\257\n", (int)flags, line->name ? line->name : "???") <= 0)
        return 0;
    // An extern line is stored by name alone; the reader fetches its parameters from the
    // predefined table, so changed values in such a record do not reach the text.
    if (!(flags & XMASQUE_LINE_EXTERN)) {
        double v[XMASQUE_PARAM_COUNT];
        // The parameter block is treated as a plain run of doubles. The order of its members is
        // therefore the order in the text, and reordering them would change the meaning of
        // existing files.
        memcpy(v, &line->params, sizeof v);
        if (fprintf(fp, " %d", XMASQUE_PARAM_COUNT) <= 0) return 0;
        for (double x : v)
            if (fprintf(fp, " %.6g", x) <= 0) return 0;
        if (fprintf(fp, "\n") <= 0) return 0;
    }
    // The reference tail comes last, after any parameters, and the reader expects it in the same
    // place. "%lf" writes six decimals, so a factor of 1.5 appears as 1.500000.
    if (flags & XMASQUE_LINE_FILE_REF)
        if (fprintf(fp, " %lf %d\n", line->ref_factor, line->ref_element) <= 0) return 0;
    return 1;
}

int Write_Masque_Group(FILE *fp, const XMasque_Group *group) {
    if (!fp || !group || !Write_Masque_Header(fp, group)) return 0;
    CNumericLocale c;
    if (fprintf(fp, "%d %d\n", group->gtype, group->line ? group->line->hdr.element : 0) <= 0)
        return 0;
    int n = Get_PtrArr_Count(group->items);
    switch (group->gtype) {
    case XMASQUE_POINTS:
        // The count is written even when it is 0, since the reader expects one for each group type
        // except the circle.
        if (fprintf(fp, "%d\n", n) <= 0) return 0;
        for (int i = 0; i < n; i++) {
            const XMasque_Point *p = Get_Masque_Group_Point(group, i);
            // A gap in the list ends the writing with 0. The count is already in the stream by
            // then, so the text written so far is incomplete and the caller must discard it.
            if (!p || !p->node) return 0;
            if (fprintf(fp, "%d %.6g\n", p->node->hdr.element, p->area) <= 0) return 0;
        }
        return 1;
    case XMASQUE_AREA:
        if (fprintf(fp, "%d\n", n) <= 0) return 0;
        for (int i = 0; i < n; i++) {
            const XMasque_Edge *e = Get_Masque_Area_Edge(group, i);
            if (!e || fprintf(fp, "%d\n", e->hdr.element) <= 0) return 0;
        }
        return 1;
    case XMASQUE_CIRCLE:
        // A circle has no item list: its centre and radius take the place of the count and items.
        if (!group->centre) return 0;
        return fprintf(fp, "%d %.6g\n", group->centre->hdr.element, group->radius) > 0;
    case XMASQUE_LINES:
        if (fprintf(fp, "%d\n", n) <= 0) return 0;
        for (int i = 0; i < n; i++) {
            const XMasque_Strip *s = Get_Masque_Strip(group, i);
            if (!s || !s->edge) return 0;
            if (fprintf(fp, "%d %.6g\n", s->edge->hdr.element, s->thickness) <= 0) return 0;
        }
        return 1;
    default:
        return 0;
    }
}

// Writes a count line and every record of a list; 0 at a missing record or failed write.
template <typename T>
static int write_list(FILE *fp, PTRARR *list, int (*write)(FILE *, const T *)) {
    // The record type is given explicitly at each call because the list stores untyped pointers;
    // type and list must match, as the cast below cannot check it.
    int n = Get_PtrArr_Count(list);
    if (fprintf(fp, "%d\n", n) <= 0) return 0;
    for (int i = 0; i < n; i++) {
        const T *r = static_cast<const T *>(Get_PtrArr_Item(list, i));
        if (!r || !write(fp, r)) return 0;
    }
    return 1;
}

int Write_Masque(FILE *fp, const XMasque *mask) {
    if (!fp || !mask || !Write_Masque_Header(fp, mask)) return 0;
    CNumericLocale c;
    // The order is part of the format: edges refer to nodes, and groups refer to lines, nodes and
    // edges. The && chain stops at the first list that fails.
    return write_list<XMasque_Node>(fp, mask->nodes, Write_Masque_Node) &&
           write_list<XMasque_Edge>(fp, mask->edges, Write_Masque_Edge) &&
           write_list<XMasque_Line>(fp, mask->lines, Write_Masque_Line) &&
           write_list<XMasque_Group>(fp, mask->groups, Write_Masque_Group);
}

// ---------------------------------------------------------------- reading

XMasque_Node *Read_Masque_Node(FILE *fp, XMasque *mask) {
    if (!fp) return nullptr;
    CNumericLocale c;
    XMasque_Header h;
    double y, z;
    if (!Read_Masque_Header(fp, &XMasque_Kind_Node, &h)) return nullptr;
    if (fscanf(fp, " %lf %lf", &y, &z) != 2) {
        read_fault("Read_Masque_Node: Koordinaten des Knotens %d nicht lesbar.\n", h.nummer);
        return nullptr;
    }
    char what[48];
    snprintf(what, sizeof what, "Koordinate y des Knotens %d", h.nummer);
    // Both coordinates are checked before the node is created, so these early exits have nothing
    // to free.
    if (!number_ok(fp, y, readCoordinate, "Read_Masque_Node", what)) return nullptr;
    snprintf(what, sizeof what, "Koordinate z des Knotens %d", h.nummer);
    if (!number_ok(fp, z, readCoordinate, "Read_Masque_Node", what)) return nullptr;
    XMasque_Node *n = Create_Masque_Node(h.nummer, y, z);
    if (!n) return nullptr;
    Copy_Masque_Header(n, &h);
    // The mask may be NULL here, and the node then belongs to the caller. With a mask, ownership
    // passes only when the add succeeds; otherwise the node is freed here.
    if (mask && !Add_Masque_Node(mask, n)) {
        Free_Masque_Node(n);
        return nullptr;
    }
    return n;
}

XMasque_Edge *Read_Masque_Edge(FILE *fp, XMasque *mask) {
    if (!fp || !mask) return nullptr;
    CNumericLocale c;
    XMasque_Header h;
    int type, anf, end;
    double stich;
    if (!Read_Masque_Header(fp, &XMasque_Kind_Edge, &h)) return nullptr;
    if (fscanf(fp, " %d %d %d %lf", &type, &anf, &end, &stich) != 4) {
        read_fault("Read_Masque_Edge: Werte der Kante %d nicht lesbar.\n", h.nummer);
        return nullptr;
    }
    char what[40];
    snprintf(what, sizeof what, "Stich der Kante %d", h.nummer);
    if (!number_ok(fp, stich, readCoordinate, "Read_Masque_Edge", what)) return nullptr;
    // The numbers are looked up among the nodes already in the mask, so a node that stands later
    // in the stream is not found.
    XMasque_Node *a = Find_Masque_Node_By_Element(mask, anf);
    XMasque_Node *b = Find_Masque_Node_By_Element(mask, end);
    if (!a || !b) {
        // Names the first node that is missing: with anf 3 and end 7, the message shows 7 if node
        // 3 was found, and 3 if neither was.
        read_fault("Read_Masque_Edge: Knoten %d der Kante %d ist nicht vorher definiert.\n",
                   a ? end : anf, h.nummer);
        return nullptr;
    }
    XMasque_Edge *e = Create_Masque_Edge(h.nummer, a, b, stich); // type follows stich
    if (!e) return nullptr;
    Copy_Masque_Header(e, &h);
    if (!Add_Masque_Edge(mask, e)) {
        Free_Masque_Edge(e);
        return nullptr;
    }
    return e;
}

// Reads " <blank> 0xAE name 0xAF"; the name has at most 99 characters.
static int read_line_name(FILE *fp, char *name) {
    int ch;
    // The preceding fscanf stops right after the flags and leaves the blank in the stream. EOF is
    // not whitespace, so it ends the loop and fails the bracket test.
    do ch = fgetc(fp);
    while (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n');
    if (ch != name_open) return 0;
    for (int i = 0;; i++) {
        ch = fgetc(fp);
        if (ch == EOF) return 0;
        if (ch == name_close) {
            name[i] = '\0';
            return 1;
        }
        // Tested after the closing byte, so a name of exactly 99 characters passes: its bracket
        // arrives at i = 99 and the terminator goes into the last place of the buffer. A hundredth
        // character is refused before it is stored.
        if (i == name_max) return 0;
        name[i] = (char)ch;
    }
}

XMasque_Line *Read_Masque_Line(FILE *fp, XMasque *mask) {
    if (!fp) return nullptr;
    CNumericLocale c;
    XMasque_Header h;
    int file_flags;
    char name[name_max + 1];
    if (!Read_Masque_Header(fp, &XMasque_Kind_Line, &h)) return nullptr;
    // "%i" also takes prefixed numbers: 0x10 is read as 16 and 010 as 8. The writer uses plain
    // decimal, which reads back unchanged.
    if (fscanf(fp, " %i", &file_flags) != 1) {
        read_fault("Read_Masque_Line: Kennwort der Linie %d nicht lesbar.\n", h.nummer);
        return nullptr;
    }
    if (!read_line_name(fp, name)) {
        read_fault("Read_Masque_Line: Name der Linie %d nicht lesbar (Klammern fehlen oder "
                   "mehr als %d Zeichen).\n", h.nummer, name_max);
        return nullptr;
    }
    // Converted back to unsigned for the bit tests; a flag word with its top bit set is written as
    // a negative integer and regains its bits here.
    uint32_t flags = (uint32_t)file_flags;

    XMasque_Params params;
    memset(&params, 0, sizeof params);
    if (flags & XMASQUE_LINE_EXTERN) {
        const XMasque_Line *row = Find_Predefined_Line(name);
        if (!row) {
            read_fault("Read_Masque_Line: Spannungsdehnungslinie \"%s\" ist nicht vordefiniert.\n",
                       name);
            return nullptr;
        }
        // The values come from the predefined row and no parameter tokens are read, because the
        // writer puts none in the text for an extern line.
        params = row->params;
    } else {
        // Without the count bit the text has no count, and ten values are expected. With the bit,
        // the stored count decides.
        int count = 10;
        if ((flags & XMASQUE_LINE_FILE_COUNT) && fscanf(fp, " %d", &count) != 1) {
            read_fault("Read_Masque_Line: Anzahl der Parameter der Linie %d nicht lesbar.\n",
                       h.nummer);
            return nullptr;
        }
        if ((flags & XMASQUE_LINE_FILE_COUNT) &&
            !count_fits(fp, count, 2, "Read_Masque_Line", "Parameter"))
            return nullptr;
        // Starts at zero so that parameters absent from a shorter list are 0 and not leftover
        // stack content.
        double v[XMASQUE_PARAM_COUNT] = {0};
        for (int i = 0; i < count; i++) {
            double x;
            if (fscanf(fp, " %lf", &x) != 1) {
                read_fault("Read_Masque_Line: Parameter %d der Linie %d nicht lesbar.\n", i + 1,
                           h.nummer);
                return nullptr;
            }
            char what[48];
            snprintf(what, sizeof what, "Parameter %d der Linie %d", i + 1, h.nummer);
            if (!number_ok(fp, x, readAnyValue, "Read_Masque_Line", what)) return nullptr;
            // Surplus values must still be read, and must be finite, but are dropped: skipping the
            // read would leave them in the stream, where the next record's header is expected.
            if (i < XMASQUE_PARAM_COUNT) v[i] = x;
        }
        memcpy(&params, v, sizeof v);
    }

    // Both text-only bits are removed before the flags reach the record. Write_Masque_Line sets
    // them anew, the reference bit according to the pointer. From here on, each failing exit has
    // to free the line.
    XMasque_Line *line = Create_Masque_Line(
        h.nummer, flags & ~(uint32_t)(XMASQUE_LINE_FILE_COUNT | XMASQUE_LINE_FILE_REF), name,
        &params);
    if (!line) return nullptr;
    if (flags & XMASQUE_LINE_FILE_REF) {
        double factor;
        int ref_element;
        if (fscanf(fp, " %lf %d", &factor, &ref_element) != 2) {
            read_fault("Read_Masque_Line: Bezug der Linie %d nicht lesbar.\n", h.nummer);
            Free_Masque_Line(line);
            return nullptr;
        }
        char what[48];
        snprintf(what, sizeof what, "Bezugsfaktor der Linie %d", h.nummer);
        if (!number_ok(fp, factor, readAnyValue, "Read_Masque_Line", what)) {
            Free_Masque_Line(line);
            return nullptr;
        }
        line->ref_factor = factor;
        line->ref_element = ref_element;
        // With a number of 0 or less, the factor and number are kept but no pointer is set, and a
        // missing line is not an error.
        if (ref_element > 0) {
            XMasque_Line *ref = Find_Masque_Line_By_Element(mask, ref_element);
            if (!ref) {
                read_fault("Read_Masque_Line: Bezugslinie %d der Linie %d ist nicht vorher "
                           "definiert.\n", ref_element, h.nummer);
                Free_Masque_Line(line);
                return nullptr;
            }
            // The pointer and the reference count on the target are set together; a change that
            // does one must do the other.
            line->ref = ref;
            Add_Masque_Ref(ref);
        }
    }
    Copy_Masque_Header(line, &h);
    if (mask && !Add_Masque_Line(mask, line)) {
        Free_Masque_Line(line);
        return nullptr;
    }
    return line;
}

// Reads the item part of a group by its gtype; 0 on a bad token or a missing record.
static int read_group_items(FILE *fp, XMasque *mask, XMasque_Group *g) {
    int count;
    if (fscanf(fp, " %d", &count) != 1 || count < 0) {
        read_fault("Read_Masque_Group: Anzahl der Elemente der Gruppe %d nicht lesbar.\n",
                   g->hdr.nummer);
        return 0;
    }
    // Two bytes is the smallest possible item, one digit and one separator. It is a lower bound
    // for all item types, so it rejects impossible counts but does not prove that the items are
    // complete.
    if (!count_fits(fp, count, 2, "Read_Masque_Group", "Elemente")) return 0;
    for (int i = 0; i < count; i++) {
        int element;
        double value = 0.0;
        // An area item is a bare edge number, while points and strips carry an area or a thickness
        // too. For an area, value therefore stays 0.0 through the check below.
        int ok = g->gtype == XMASQUE_AREA ? fscanf(fp, " %d", &element) == 1
                                          : fscanf(fp, " %d %lf", &element, &value) == 2;
        if (!ok) {
            read_fault("Read_Masque_Group: Element %d der Gruppe %d nicht lesbar.\n", i + 1,
                       g->hdr.nummer);
            return 0;
        }
        char what[64];
        snprintf(what, sizeof what, "%s %d der Gruppe %d",
                 g->gtype == XMASQUE_POINTS ? "Punktflaeche" : "Streifendicke", i + 1,
                 g->hdr.nummer);
        if (!number_ok(fp, value, readAnyValue, "Read_Masque_Group", what)) return 0;
        if (g->gtype == XMASQUE_POINTS) {
            XMasque_Node *n = Find_Masque_Node_By_Element(mask, element);
            // A successful add goes on to the next item; a failed search and a failed add both
            // fall through to the same diagnostic.
            if (n && Add_Masque_Group_Point(g, n, value)) continue;
            read_fault("Read_Masque_Group: Knoten %d der Gruppe %d ist nicht vorher definiert.\n",
                       element, g->hdr.nummer);
            return 0;
        }
        XMasque_Edge *e = Find_Masque_Edge_By_Element(mask, element);
        if (e && (g->gtype == XMASQUE_AREA ? Add_Masque_Area_Edge(g, e) != 0
                                           : Add_Masque_Strip(g, e, value) != nullptr))
            continue;
        read_fault("Read_Masque_Group: Kante %d der Gruppe %d ist nicht vorher definiert.\n",
                   element, g->hdr.nummer);
        return 0;
    }
    return 1;
}

XMasque_Group *Read_Masque_Group(FILE *fp, XMasque *mask) {
    if (!fp || !mask) return nullptr;
    CNumericLocale c;
    XMasque_Header h;
    int gtype, line_element;
    if (!Read_Masque_Header(fp, &XMasque_Kind_Group, &h)) return nullptr;
    if (fscanf(fp, " %d %d", &gtype, &line_element) != 2) {
        read_fault("Read_Masque_Group: Typ der Gruppe %d nicht lesbar.\n", h.nummer);
        return nullptr;
    }
    // The line is resolved before the type is examined, since all four kinds of group are created
    // with it.
    XMasque_Line *line = Find_Masque_Line_By_Element(mask, line_element);
    if (!line) {
        read_fault("Read_Masque_Group: Spannungsdehnungslinie %d der Gruppe %d ist nicht vorher "
                   "definiert.\n", line_element, h.nummer);
        return nullptr;
    }
    XMasque_Group *g = nullptr;
    switch (gtype) {
    case XMASQUE_POINTS:
        g = Create_Masque_Point_Group(h.nummer, line);
        break;
    case XMASQUE_AREA:
        g = Create_Masque_Area(h.nummer, line);
        break;
    case XMASQUE_LINES:
        g = Create_Masque_Line_Group(h.nummer, line);
        break;
    // The braces limit the scope of the circle's variables; without them the jump to default would
    // pass the initialisation of n, which C++ forbids.
    case XMASQUE_CIRCLE: {
        int centre;
        double radius;
        if (fscanf(fp, " %d %lf", &centre, &radius) != 2) {
            read_fault("Read_Masque_Group: Mittelpunkt und Radius des Kreises %d nicht lesbar.\n",
                       h.nummer);
            return nullptr;
        }
        char what[40];
        snprintf(what, sizeof what, "Radius des Kreises %d", h.nummer);
        // Radius and centre are settled before creation because Create_Masque_Circle takes both,
        // so these exits have no group to free.
        if (!number_ok(fp, radius, readLength, "Read_Masque_Group", what)) return nullptr;
        XMasque_Node *n = Find_Masque_Node_By_Element(mask, centre);
        if (!n) {
            read_fault("Read_Masque_Group: Knoten %d des Kreises %d ist nicht vorher definiert.\n",
                       centre, h.nummer);
            return nullptr;
        }
        g = Create_Masque_Circle(h.nummer, line, n, radius);
        break;
    }
    default:
        read_fault("Read_Masque_Group: unbekannter Gruppentyp %d der Gruppe %d.\n", gtype,
                   h.nummer);
        return nullptr;
    }
    if (!g) {
        read_fault("Read_Masque_Group: Speicher fuer die Gruppe %d reicht nicht.\n", h.nummer);
        return nullptr;
    }
    // A circle's data has already been consumed above, and looking for an item count would eat
    // into the next record. The other types are filled while still outside the mask, so a bad item
    // only requires freeing the group.
    if (gtype != XMASQUE_CIRCLE && !read_group_items(fp, mask, g)) {
        Free_Masque_Group(g);
        return nullptr;
    }
    Copy_Masque_Header(g, &h);
    if (!Add_Masque_Group(mask, g)) {
        Free_Masque_Group(g);
        return nullptr;
    }
    return g;
}

// Reads a count and that many records of one kind into the mask; 0 on the first failure.
template <typename T>
static int read_list(FILE *fp, XMasque *mask, const char *title, T *(*read)(FILE *, XMasque *)) {
    int count;
    if (fscanf(fp, " %d", &count) != 1 || count < 0) {
        read_fault("Read_Masque: Anzahl der %s nicht lesbar.\n", title);
        return 0;
    }
    // Every record holds at least its header of three tokens.
    if (!count_fits(fp, count, 6, "Read_Masque", title)) return 0;
    for (int i = 0; i < count; i++)
        if (!read(fp, mask)) return 0;
    return 1;
}

XMasque *Read_Masque(FILE *fp) {
    if (!fp) return nullptr;
    CNumericLocale c;
    XMasque_Header h;
    if (!Read_Masque_Header(fp, &XMasque_Kind_Mask, &h)) return nullptr;
    XMasque *mask = Create_Masque(h.nummer, 0);
    if (!mask) return nullptr;
    Copy_Masque_Header(mask, &h);
    // Each list depends on those before it, so the order must match Write_Masque. Records already
    // read belong to the mask, and freeing it is the only cleanup needed when a later list fails.
    if (!read_list<XMasque_Node>(fp, mask, "Querschnittsknoten", Read_Masque_Node) ||
        !read_list<XMasque_Edge>(fp, mask, "Querschnittskanten", Read_Masque_Edge) ||
        !read_list<XMasque_Line>(fp, mask, "Spannungsdehnungslinien", Read_Masque_Line) ||
        !read_list<XMasque_Group>(fp, mask, "Querschnittsgruppen", Read_Masque_Group)) {
        Free_Masque(mask);
        return nullptr;
    }
    return mask;
}

// ---------------------------------------------------------------- dumps

int Dump_Masque_Node(FILE *fp, const XMasque_Node *node) {
    if (!fp || !node || !Dump_Masque_Header(fp, node)) return 0;
    CNumericLocale c;
    return fprintf(fp, "     y = %.6g, z = %.6g\n", node->y, node->z) > 0;
}

int Dump_Masque_Edge(FILE *fp, const XMasque_Edge *edge) {
    if (!fp || !edge || !Dump_Masque_Header(fp, edge)) return 0;
    CNumericLocale c;
    // Shows the nodes' nummer, whereas Write_Masque_Edge stores their element; the figures in a
    // dump and in the text need not agree. A missing node appears as 0.
    return fprintf(fp, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
                   edge->anf ? edge->anf->hdr.nummer : 0, edge->end ? edge->end->hdr.nummer : 0,
                   edge->stich) > 0;
}

int Dump_Masque_Line(FILE *fp, const XMasque_Line *line) {
    if (!fp || !line || !Dump_Masque_Header(fp, line)) return 0;
    CNumericLocale c;
    const XMasque_Params &p = line->params;
    // The flag word is split into its parts for the reader of the dump, while the text format
    // keeps it as one number.
    fprintf(fp, "     typ = %d, fkt = %d (%s)\n", (int)(line->flags & XMASQUE_LINE_TYP_MASK),
            XMASQUE_LINE_FKT(line->flags),
            (line->flags & XMASQUE_LINE_EXTERN) ? "extern" : "intern");
    fprintf(fp, "     name = %s\n", line->name ? line->name : "???");
    fprintf(fp, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
    fprintf(fp, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
    fprintf(fp, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", p.epsD);
    fprintf(fp, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.epsZ);
    fprintf(fp, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
    fprintf(fp, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
    fprintf(fp, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
            p.exponent);
    return fprintf(fp, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung) > 0;
}

int Dump_Masque_Group(FILE *fp, const XMasque_Group *group) {
    if (!fp || !group || !Dump_Masque_Header(fp, group)) return 0;
    CNumericLocale c;
    // The result is ignored on purpose of leniency: a group without a line is still dumped, just
    // without that entry.
    Dump_Masque_Header(fp, group->line);
    int n = Get_PtrArr_Count(group->items);
    switch (group->gtype) {
    case XMASQUE_POINTS:
        fprintf(fp, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; i++) {
            const XMasque_Point *p = Get_Masque_Group_Point(group, i);
            if (!p) continue;
            // The text has no newline because the header dump that follows completes the entry on
            // the same line.
            fprintf(fp, " Flaeche %.6g bei ", p->area);
            Dump_Masque_Header(fp, p->node);
        }
        break;
    case XMASQUE_AREA:
        fprintf(fp, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; i++) Dump_Masque_Header(fp, Get_Masque_Area_Edge(group, i));
        break;
    case XMASQUE_CIRCLE:
        fprintf(fp, " Querschnittskreis mit Radius %.6g und ", group->radius);
        Dump_Masque_Header(fp, group->centre);
        break;
    case XMASQUE_LINES:
        fprintf(fp, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; i++) {
            const XMasque_Strip *s = Get_Masque_Strip(group, i);
            if (!s) continue;
            fprintf(fp, " Dicke %.6g bei ", s->thickness);
            Dump_Masque_Header(fp, s->edge);
        }
        break;
    default:
        break;
    }
    return 1;
}

template <typename T>
static void dump_list(FILE *fp, PTRARR *list, const char *title,
                      int (*dump)(FILE *, const T *)) {
    int n = Get_PtrArr_Count(list);
    fprintf(fp, " *** %d %s ***\n", n, title);
    for (int i = 0; i < n; i++) {
        const T *r = static_cast<const T *>(Get_PtrArr_Item(list, i));
        // Missing records are skipped, so fewer entries than the printed count can follow. Results
        // of the single dumps are not passed on, and Dump_Masque gives 1 once its own header is
        // out.
        if (r) dump(fp, r);
    }
}

int Dump_Masque(FILE *fp, const XMasque *mask) {
    if (!fp || !mask || !Dump_Masque_Header(fp, mask)) return 0;
    CNumericLocale c;
    fprintf(fp, " Groesste interne Elementnummer: %d\n", mask->max_element);
    dump_list<XMasque_Node>(fp, mask->nodes, "Querschnittsknoten", Dump_Masque_Node);
    dump_list<XMasque_Edge>(fp, mask->edges, "Querschnittskanten", Dump_Masque_Edge);
    dump_list<XMasque_Line>(fp, mask->lines, "Spannungsdehnungslinien", Dump_Masque_Line);
    dump_list<XMasque_Group>(fp, mask->groups, "Querschnittsgruppen", Dump_Masque_Group);
    return 1;
}
