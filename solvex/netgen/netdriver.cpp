// Driver of the net generator: the attempts of Make_Analyse, the node copies along split lines and
// DUPLINES lines, and the net file.
//
// An attempt reads the input, builds the size field, makes the boundary nodes and meshes every
// area (start polygon, advancing front, check, smoothing). A failed attempt is repeated with a
// higher density; the third failure ends without a net file. After a successful attempt the
// nodes and elements are numbered in list order, the split-line and DUPLINES copies are appended
// and the net file is written.
#include "solvex/netgen/netgen.h"
#include "solvex/netgen/netmodel.h"
#include "solvex/runtime/keyword.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static NET_PROGRESS progress_sink = {nullptr, nullptr, nullptr};

void Set_Net_Progress(const NET_PROGRESS *sink)
{
    if (sink) progress_sink = *sink;
    else progress_sink = NET_PROGRESS{nullptr, nullptr, nullptr};
}

namespace netgen {

static ATTEMPT_HOOK attempt_hook = nullptr;

void Set_Attempt_Hook(ATTEMPT_HOOK hook)
{
    attempt_hook = hook;
}

void Show_Field(int field, int value)
{
    if (progress_sink.show_field) progress_sink.show_field(field, value);
}

void Report_Progress(double fraction)
{
    if (progress_sink.set_progress) progress_sink.set_progress(fraction);
}

static void Set_Stage(int stage)
{
    if (progress_sink.set_stage) progress_sink.set_stage(stage);
}

// Use counts: every line of the outer edge and of every hole adds 1 to the line and to both its
// points; every inner line likewise; every inner point adds 1 to itself.
static void Count_Area_Objects(AREA *area)
{
    auto count_line = [](LINE *l) {
        l->use_count++;
        l->start->use_count++;
        l->end->use_count++;
    };
    for (int i = 0; i < area->outer->line_count; i++) count_line(area->outer->line[i]);
    for (int h = 0; h < area->hole_count; h++)
        for (int i = 0; i < area->holes[h].line_count; i++) count_line(area->holes[h].line[i]);
    for (int i = 0; i < area->inner_line_count; i++) count_line(area->in_line[i]);
    for (int i = 0; i < area->inner_point_count; i++) area->in_point[i]->use_count++;
}

// Reads one number from the line after a keyword line into value (kept when absent); true when
// read.
static bool read_keyword_number(const char *keyword, FILE *fp, double *value)
{
    if (!solvexrt::Find_Keyword_Value(keyword, fp, nullptr)) return false;
    double v;
    if (fscanf(fp, "%lf", &v) != 1 || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

void Read_Input(const char *input_file_name)
{
    FILE *fp = fopen(input_file_name, "r");
    if (!fp) {
        printf("Dateier\xC3\xB6" "ffnungsfehler: %s\n", input_file_name);
        fflush(stdout);
        return;
    }
    Read_Units(fp);
    read_keyword_number("DENSITY", fp, &NG.density);
    // MAXELE caps the raw sizes: a length.
    if (read_keyword_number("MAXELE", fp, &NG.maxele) && NG.maxele > 0.0)
        NG.maxele = Input_Length(NG.maxele);
    // GRADING: how fast the raw sizes grow away from a line, on a matrix as fine as the lines.
    if (!read_keyword_number("GRADING", fp, &NG.grading) || !(NG.grading > 0.0)) NG.grading = 0.0;
    if (NG.density < 1.2) NG.density = 1.2;
    if (NG.density > 8.0) NG.density = 8.0;
    Read_Points(fp);
    Read_Lines(fp);
    Read_Areas(fp);
    Read_Cluster(fp);
    Read_SplitLines(fp);
    Read_DupLines(fp);
    Read_SizePlaces(fp);
    fclose(fp);
}

// Meshes one area: start polygon, front, check, smoothing. Sets the failure flag on failure.
static void Make_Net(AREA *area)
{
    Prepare_Generation(area);
    Create_StartPolygon(area);
    Make_Free_Node_Patches(area);
    Generate_Front();
    if (NG.failure) return;
    Check_Net(area);
    if (NG.failure) return;
    Smooth_Net(area);
}

void Begin_Attempt()
{
    NG.failure = NET_OK;
    NG.millimetres = 0;
    NG.open_edge = 0;
    NG.refinement = 0;
    NG.next_node_number = 1;
    NG.next_element_number = 1;
    NG.generated_area = 0.0;
    NG.total_area = 0.0;
    NG.node_budget = NET_NODE_BUDGET;
}

void Prepare_Size_Field()
{
    for (int i = 0; i < NG.area_count; i++) {
        AREA *area = &NG.areas[i];
        Make_Edge_Polygon(area->outer);
        area->net_area = area->outer->area;
        for (int h = 0; h < area->hole_count; h++) {
            Make_Edge_Polygon(&area->holes[h]);
            area->net_area += area->holes[h].area;
        }
        Create_DMat(area);
        Count_Area_Objects(area);
        NG.total_area += area->net_area;
    }
    for (int i = 0; i < NG.line_count; i++) Create_DVector(&NG.lines[i]);
    for (int i = 0; i < NG.area_count; i++) {
        AREA *area = &NG.areas[i];
        Check_DMat_of_Area(area);
        Check_AreaLines_Normals(area);
        Check_AreaPoints_Lots(area);
        Check_AreaPoints_Distance(area);
        Check_UserDefined_PointCluster(area);
        Apply_Size_Places(area);
        if (NG.maxele > 0.0) {
            const float cap = (float)NG.maxele;
            DMATRIX *m = area->dmat;
            for (int k = 0; k < m->nx * m->ny; k++)
                if (m->matrix[k] > cap) m->matrix[k] = cap;
        }
        Limit_DMat_Gradient(area);
        Update_Area_DVectors(area);
        if (NG.refinement) {
            Apply_Cluster_Factors(area);
            Limit_DMat_Gradient(area);
            Update_Area_DVectors(area);
        }
    }
    if (NG.area_count >= 2) {
        for (int i = 0; i < NG.area_count; i++) {
            AREA *area = &NG.areas[i];
            Exchange_Area_DVectors(area);
            Limit_DMat_Gradient(area);
            Update_Area_DVectors(area);
        }
    }
}

void Make_Boundary_Nodes()
{
    for (int i = 0; i < NG.point_count; i++) {
        POINT *p = &NG.points[i];
        if (p->use_count == 0) continue;
        NODE *n = New_Node();
        n->number = NG.next_node_number++;
        n->x = p->x;
        n->y = p->y;
        n->point = p;
        p->node = n;
        p->node_number = n->number;
    }
    for (int i = 0; i < NG.line_count; i++)
        if (NG.lines[i].use_count > 0) Make_Line_FixNodes(&NG.lines[i]);
}

// One attempt; returns 1 with the net in memory, 0 after a failure (memory released).
static int Run_Attempt(const char *input_file_name, int attempt)
{
    Begin_Attempt();
    Read_Input(input_file_name);
    if (attempt > 1) NG.density = (1.05 * NG.density) * (attempt - 1);

    Set_Stage(1);
    // An edge whose lines do not close cannot be meshed: the attempt fails.
    if (NG.open_edge) NG.failure = NET_OPEN_EDGE;

    // Inputs that no attempt can mesh are refused before any node is made.
    if (!NG.failure) Check_Net_Coordinates();
    if (!NG.failure) Check_Net_Outlines();
    if (!NG.failure) {
        Prepare_Size_Field();
        Set_Net_Node_Budget();
    }
    if (!NG.failure) {
        Make_Boundary_Nodes();
        for (int i = 0; i < NG.area_count && !NG.failure; i++) Make_Net(&NG.areas[i]);
    }
    Free_DMat_DVectors();
    NG.attempt_density[attempt] = NG.density;
    if (!NG.failure && attempt_hook && attempt_hook(attempt, NG.density)) NG.failure = NET_FORCED;
    NG.attempt_failure[attempt] = NG.failure;
    if (NG.failure) {
        Free_Allocated_Memory();
        return 0;
    }

    int number = 0;
    for (NODE *n = NG.node_head; n; n = n->next) n->number = ++number;
    NG.next_node_number = number + 1;
    number = 0;
    for (ELEMENT *e = NG.elem_head; e; e = e->next) e->number = ++number;
    NG.next_element_number = number + 1;
    Split_Nodes_along_SplitLines();
    Dup_Nodes_along_DupLines();
    return 1;
}

int Generate_Net(const char *input_file_name)
{
    for (int i = 0; i < 4; i++) {
        NG.attempt_density[i] = 0.0;
        NG.attempt_failure[i] = NET_OK;
    }
    for (int attempt = 1; attempt <= 3; attempt++) {
        if (Run_Attempt(input_file_name, attempt)) return 1;
        if (Net_Refused(NG.attempt_failure[attempt])) return -1;
        if (attempt < 3) {
            printf("RETRY ??? try=%d\n", attempt);
            fflush(stdout);
        }
    }
    return 0;
}

// ---- split lines ----

// The interior nodes of a line in node-list order, from the head up to the first area node.
static std::vector<NODE *> line_nodes(const LINE *line)
{
    std::vector<NODE *> out;
    for (NODE *n = NG.node_head; n && !n->area; n = n->next)
        if (n->line == line) out.push_back(n);
    return out;
}

static NODE *first_split_copy_of(const NODE *source)
{
    for (NODE *n = NG.node_head; n; n = n->next)
        if (n->split_source == source) return n;
    return nullptr;
}

// The instance of a point's node that carries the triangles at the line's neighbour node:
// the node itself or the latest of its split copies that does.
static NODE *point_instance(NODE *node, const NODE *neighbour)
{
    NODE *cur = node;
    while (cur) {
        for (int i = 0; i < cur->patch_count; i++)
            for (int k = 0; k < 3; k++)
                if (neighbour && cur->patch[i]->node[k] == neighbour) return cur;
        NODE *found = first_split_copy_of(cur);
        while (found && found->patch_count == 0) found = first_split_copy_of(found);
        cur = found;
    }
    return nullptr;
}

static NODE *new_copy(NODE *source)
{
    NODE *d = New_Node();
    d->number = NG.next_node_number++;
    d->x = source->x;
    d->y = source->y;
    return d;
}

static ELEMENT *element_from(const NODE *x, const NODE *a_wanted, bool by_first)
{
    for (int i = 0; i < x->patch_count; i++) {
        NODE *a, *b;
        Corners_Seen_From(x->patch[i], x, &a, &b);
        if ((by_first ? a : b) == a_wanted) return x->patch[i];
    }
    return nullptr;
}

// Moves the elements of X between from and to (walking the fan counter-clockwise, an element
// (X, a, b) leading from a to b) into the patch of its copy D. A missing from starts at the fan's
// boundary reached by walking backwards from to; a missing to ends at the fan's boundary.
static void move_fan(NODE *X, NODE *D, NODE *from, NODE *to)
{
    NODE *cur = from;
    if (!cur) {
        cur = to;
        for (int guard = 0; guard <= X->patch_count; guard++) {
            ELEMENT *e = element_from(X, cur, false);
            if (!e) break;
            NODE *a, *b;
            Corners_Seen_From(e, X, &a, &b);
            cur = a;
            if (cur == to) break;
        }
    }
    while (cur) {
        ELEMENT *e = element_from(X, cur, true);
        if (!e) break;
        NODE *a, *b;
        Corners_Seen_From(e, X, &a, &b);
        Add_Element_to_NodePatch(D, e);
        Erase_Element_from_NodePatch(X, e);
        cur = b;
        if (to && cur == to) break;
    }
}

void Split_Nodes_along_SplitLines()
{
    for (int s = 0; s < NG.split_count; s++) {
        const SPLITLINE *entry = &NG.splits[s];
        const LINE *L = entry->line;
        if (!L) continue;
        const std::vector<NODE *> inner = line_nodes(L);
        NODE *N1 = nullptr, *NL = nullptr;
        for (NODE *n : inner) {
            if (!N1 || n->line_param < N1->line_param) N1 = n;
            if (!NL || n->line_param > NL->line_param) NL = n;
        }
        NODE *start = point_instance(L->start->node, N1);
        NODE *end = point_instance(L->end->node, NL);
        if (!start || !end) continue;

        const bool side1 = entry->side == 1;
        std::vector<NODE *> copies;
        auto split = [&](NODE *X, NODE *prev, NODE *next) {
            NODE *D = new_copy(X);
            D->split_source = X;
            if (side1) move_fan(X, D, next, prev);
            else move_fan(X, D, prev, next);
            copies.push_back(D);
        };
        NODE *first_next = inner.empty() ? end : inner.front();
        if (!Closed_Fan(start)) split(start, nullptr, first_next);
        for (size_t i = 0; i < inner.size(); i++) {
            NODE *prev = i == 0 ? start : inner[i - 1];
            NODE *next = i + 1 < inner.size() ? inner[i + 1] : end;
            split(inner[i], prev, next);
        }
        if (!Closed_Fan(end)) split(end, inner.empty() ? start : inner.back(), nullptr);

        for (NODE *D : copies)
            for (int i = 0; i < D->patch_count; i++)
                for (int k = 0; k < 3; k++)
                    if (D->patch[i]->node[k] == D->split_source) D->patch[i]->node[k] = D;
    }
}

void Dup_Nodes_along_DupLines()
{
    for (int d = 0; d < NG.dup_count; d++) {
        const LINE *L = NG.dups[d];
        if (!L) continue;
        std::vector<NODE *> targets;
        targets.push_back(L->start->node);
        targets.push_back(L->end->node);
        for (NODE *n = NG.node_head; n && !n->area; n = n->next)
            if (n->line == L) targets.push_back(n);
        for (NODE *n : targets) {
            if (!n || n->dup_copy) continue;
            NODE *c = new_copy(n);
            c->dup_source = n;
            n->dup_copy = c;
        }
    }
}

// ---- net file ----

int Write_Net_File(const char *net_file_name)
{
    FILE *fp = fopen(net_file_name, "w");
    if (!fp) return 0;
    fprintf(fp, "NODES %d\n", NG.node_count);
    for (NODE *n = NG.node_head; n; n = n->next) {
        fprintf(fp, "%d %f %f  ", n->number, Output_Length(n->x), Output_Length(n->y));
        if (n->point) fprintf(fp, "1 %d\n", n->point->id);
        else if (n->line) fprintf(fp, "2 %d %f\n", n->line->id, n->line_param);
        else if (n->area) fprintf(fp, "3 %d\n", n->area->id);
        else if (n->split_source) fprintf(fp, "4 %d\n", n->split_source->number);
        else if (n->dup_source) fprintf(fp, "5 %d\n", n->dup_source->number);
        else fprintf(fp, "0 0\n");
    }
    fprintf(fp, "\nELEMENTS %d\n", NG.element_count);
    for (ELEMENT *e = NG.elem_head; e; e = e->next)
        fprintf(fp, "%d   %d %d %d   %d\n", e->number, e->node[0]->number, e->node[1]->number,
                e->node[2]->number, e->area ? e->area->id : 0);
    const bool written = !ferror(fp);
    return fclose(fp) == 0 && written ? 1 : 0;
}

// ---- the key of a net's input ----

namespace {

// The sections the generator reads (Read_Input and the size field), each found as the generator
// finds it: the first line that begins with the keyword as a whole word.
const char *const net_input_keywords[] = {"DENSITY", "MAXELE",     "GRADING",  "UNITS",
                                          "POINTS",  "LINES",      "AREAS",    "CLUSTER",
                                          "SPLITLINES", "DUPLINES", "SIZEPLACES"};

// FNV-1a over the bytes.
void mix(uint64_t &hash, const void *data, size_t size)
{
    const unsigned char *b = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= b[i];
        hash *= 0x100000001b3ULL;
    }
}

}  // namespace

std::string Net_Input_Key(const char *input_file_name)
{
    FILE *fp = input_file_name ? fopen(input_file_name, "r") : nullptr;
    if (!fp) return std::string();
    std::vector<std::string> lines;
    std::string line;
    for (int c; (c = getc_unlocked(fp)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    const bool read = !ferror(fp);
    fclose(fp);
    if (!read) return std::string();
    lines.push_back(line);
    // Per keyword its section: the keyword line and every line up to the next keyword line (a
    // line that begins with a capital letter), as words line by line; a word that is a number
    // counts by its value, so that "2.000000" and "2.000000e+00" give the same key.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char *keyword : net_input_keywords) {
        mix(hash, keyword, strlen(keyword) + 1);
        size_t at = 0;
        while (at < lines.size() && !solvexrt::Starts_With_Keyword(lines[at].c_str(), keyword)) ++at;
        for (size_t k = at; k < lines.size(); ++k) {
            if (k > at && !lines[k].empty() && lines[k][0] >= 'A' && lines[k][0] <= 'Z') break;
            const char *p = lines[k].c_str() + (k == at ? strlen(keyword) : 0);
            bool words = false;
            for (;;) {
                while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
                if (!*p) break;
                const char *end = p;
                while (*end && *end != ' ' && *end != '\t' && *end != '\r') ++end;
                const std::string word(p, end);
                // A decimal number, as the generator's scanf reads it alike in either spelling;
                // any other word (hexadecimal, "nan") by its letters.
                const bool decimal = !word.empty() && word.find_first_not_of("0123456789+-.eE") == std::string::npos;
                char *stop = nullptr;
                const double value = decimal ? strtod(word.c_str(), &stop) : 0.0;
                if (decimal && stop && *stop == '\0') {
                    const char tag = 'n';
                    mix(hash, &tag, 1);
                    mix(hash, &value, sizeof value);
                } else {
                    mix(hash, word.c_str(), word.size() + 1);
                }
                p = end;
                words = true;
            }
            // Blank lines do not count.
            if (words) {
                const char eol = '\n';
                mix(hash, &eol, 1);
            }
        }
    }
    char text[40];
    snprintf(text, sizeof text, "netgen-1 %016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string Net_Key_File_Name(const std::string &input_file_name)
{
    return Net_File_Name(input_file_name) + "key";
}

bool Net_File_Matches_Input(const char *input_file_name)
{
    if (!input_file_name) return false;
    const std::string key = Net_Input_Key(input_file_name);
    FILE *fp = fopen(Net_Key_File_Name(input_file_name).c_str(), "r");
    if (key.empty() || !fp) {
        if (fp) fclose(fp);
        return false;
    }
    char stored[64] = "";
    const bool read = fgets(stored, sizeof stored, fp) != nullptr;
    fclose(fp);
    if (!read) return false;
    stored[strcspn(stored, "\r\n")] = '\0';
    FILE *net = fopen(Net_File_Name(input_file_name).c_str(), "r");
    if (!net) return false;
    int nodes = 0;
    const bool counted = fscanf(net, "NODES %d", &nodes) == 1;
    fclose(net);
    return counted && nodes > 0 && key == stored;
}

const char *Net_Failure_Text(int failure)
{
    switch (failure) {
    case NET_OPEN_EDGE: return "ein Rand einer Fl\xC3\xA4" "che ist nicht geschlossen";
    case NET_OVERFLOW: return "die Elemente \xC3\xBC" "berlappen sich an einer engen Stelle";
    case NET_STANDSTILL: return "die Vernetzung kommt an einer engen Stelle nicht weiter";
    case NET_OPEN_FAN: return "das Netz hat L\xC3\xBC" "cken";
    case NET_FOLDED: return "ein Element \xC3\xBC" "berschl\xC3\xA4gt sich an einer engen Stelle";
    case NET_FORCED: return "der Versuch wurde abgebrochen";
    default: return "unbekannter Fehler";
    }
}

std::string Net_File_Name(const std::string &input_file_name)
{
    if (input_file_name.size() < 4) return input_file_name + ".net";
    return input_file_name.substr(0, input_file_name.size() - 4) + ".net";
}

}  // namespace netgen

int Make_Analyse(const char *input_file_name, int)
{
    using namespace netgen;
    if (!input_file_name) return 1;
    NG.density = 2.0;
    NG.maxele = -1.0;
    NG.grading = 0.0;
    // The key names the input of a net file that is complete: none while the net is made.
    const std::string key_file = Net_Key_File_Name(input_file_name);
    remove(key_file.c_str());
    const int generated = Generate_Net(input_file_name);
    if (generated > 0) {
        if (Write_Net_File(Net_File_Name(input_file_name).c_str())) {
            const std::string key = Net_Input_Key(input_file_name);
            FILE *fp = key.empty() ? nullptr : fopen(key_file.c_str(), "w");
            if (fp) {
                const bool written = fprintf(fp, "%s\n", key.c_str()) > 0;
                if (fclose(fp) != 0 || !written) remove(key_file.c_str());
            }
        }
        Free_Allocated_Memory();
    } else if (generated == 0) {
        // The last line says what failed, in the user's words: the program that started the
        // generator shows it.
        printf("Kein Netz nach 3 Versuchen mit feinerer Netzdichte: %s. Meist ber\xC3\xBC" "hren "
               "sich dort Kanten oder liegen sehr nah beieinander (z. B. eine \xC3\x96" "ffnung "
               "am Wandrand oder eine Linie l\xC3\xA4" "ngs einer \xC3\x96" "ffnungskante).\n",
               Net_Failure_Text(NG.attempt_failure[3]));
        fflush(stdout);
    }
    return generated < 0 ? 0 : 1;
}
