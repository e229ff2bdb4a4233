// Export file: heads, export objects and their class, the sections with their fixed objects,
// and the service table to the records of actions, load cases and checks (see kvtexport.h).
#include "kvtlib/kvtexport.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtowned.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "platform/orvowin/curob.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const char kSource[] = "kvtexport";
const unsigned int kObjectTextFlag = 0x10000000u;
const int kHeadNameSize = 200; // names of heads keep at most 199 characters

int writeOk(FILE *fp, int printed)
{
    return printed >= 0 && !std::ferror(fp);
}

const KVTExportClass kClass1 = {1, Create_KVTExportClassData, Free_KVTExportClassData,
                                Read_KVTExportClassData, Write_KVTExportClassData};

} // namespace

// ---- Heads ------------------------------------------------------------------------------------

int Init_KVTExportHead(KVTExportHead *head)
{
    if (head == nullptr)
        return 0;
    std::memset(head, 0, sizeof *head);
    return 1;
}

int Set_KVTExportHead(unsigned int type, int number, int ID, const char *name,
                      KVTExportHead *head)
{
    if (head == nullptr)
        return 0;
    head->type = type;
    head->number = number;
    head->ID = ID;
    Free_Owned_Text(kSource, head->name);
    if (name == nullptr)
        return 1;
    head->name = Copy_Owned_Text(kSource, name);
    return head->name != nullptr;
}

int Set_KVTExportHead_Text(char *text, KVTExportHead *head)
{
    if (head == nullptr)
        return 0;
    if (head->text != text)
        Free_Owned_Text(kSource, head->text);
    head->text = text;
    return 1;
}

void Free_KVTExportHead(KVTExportHead *head)
{
    if (head == nullptr)
        return;
    Free_Owned_Text(kSource, head->name);
    Free_Owned_Text(kSource, head->text);
}

int Write_KVTExportHead(FILE *fp, const KVTExportHead *head)
{
    if (fp == nullptr || head == nullptr)
        return 0;
    int hasText = head->text != nullptr;
    if (!writeOk(fp, std::fprintf(fp, "0x%x %d \256%s\257 %d %d\n", head->type, head->number,
                                  head->name != nullptr ? head->name : "", head->ID, hasText)))
        return 0;
    if (hasText) {
        Write_Text_Block(fp, head->text);
        if (!writeOk(fp, std::fputs("#EOC\n", fp)))
            return 0;
    }
    return 1;
}

namespace {

bool readNote(FILE *fp, KVTExportHead *head)
{
    char *text = nullptr;
    if (Read_Text_Block_Checked(fp, &text) != 1) {
        std::free(text);
        return false;
    }
    head->text = text;
    int c;
    do
        c = std::getc(fp);
    while (c != EOF && std::isspace(c));
    char mark[4] = {};
    if (c != '#' || std::fread(mark, 1, 3, fp) != 3 || std::memcmp(mark, "EOC", 3) != 0)
        return false;
    Skip_Line(fp);
    return true;
}

} // namespace

int Read_KVTExportHead(FILE *fp, KVTExportHead *head)
{
    if (head == nullptr)
        return 0;
    Init_KVTExportHead(head);
    if (fp == nullptr)
        return 0;
    int type = 0;
    if (std::fscanf(fp, " %i%d", &type, &head->number) != 2)
        return 0;
    head->type = static_cast<unsigned int>(type);
    // An empty name and a missing opening byte both read as length 0: look at the byte first.
    int c;
    do
        c = std::getc(fp);
    while (c != EOF && std::isspace(c));
    if (c != KVT_NAME_OPEN)
        return 0;
    std::ungetc(c, fp);
    char name[kHeadNameSize];
    if (Read_Delimited_String(fp, name, kHeadNameSize, KVT_NAME_OPEN, KVT_NAME_CLOSE) < 0)
        return 0;
    int rest[2] = {0, 0};
    Read_Line_Ints(fp, rest, 2);
    head->ID = rest[0];
    head->name = Copy_Owned_Text(kSource, name);
    if (head->name == nullptr)
        return 0;
    // The note is a whole text block closed by its "#EOC" line; a damaged one fails the head (a
    // search for the next "#EOC" would swallow the records behind it).
    if ((rest[1] & 1) && !readNote(fp, head)) {
        Free_KVTExportHead(head);
        Init_KVTExportHead(head);
        return 0;
    }
    return 1;
}

// ---- Export objects ---------------------------------------------------------------------------

void *Create_KVTExportClassData(KVTExportObject *)
{
    return KVTCalloc(kSource, __LINE__, "null", 1, sizeof(KVTExportClassData));
}

void Free_KVTExportClassData(void *data, const KVTExportClass *)
{
    if (data == nullptr)
        return;
    Free_KVTParam(&static_cast<KVTExportClassData *>(data)->param);
    KVTFree(kSource, __LINE__, "null", data);
}

void *Read_KVTExportClassData(FILE *fp, KVTExportObject *object)
{
    if (fp == nullptr)
        return nullptr;
    KVTExportClassData *data = static_cast<KVTExportClassData *>(Create_KVTExportClassData(object));
    if (data == nullptr)
        return nullptr;
    int flags = 0;
    if (std::fscanf(fp, " %d", &flags) != 1
        || ((flags & 1) && !Read_KVTParam(fp, 0, 0, 0, &data->param, KVTPARAM_STREAM_COUNTS))) {
        Free_KVTExportClassData(data, &kClass1);
        return nullptr;
    }
    data->flags = static_cast<unsigned int>(flags);
    return data;
}

int Write_KVTExportClassData(FILE *fp, const void *data, const KVTExportClass *)
{
    if (fp == nullptr || data == nullptr)
        return 0;
    const KVTExportClassData *d = static_cast<const KVTExportClassData *>(data);
    if (!writeOk(fp, std::fprintf(fp, "%d\n", static_cast<int>(d->flags))))
        return 0;
    return (d->flags & 1) ? Write_KVTParam(fp, &d->param) : 1;
}

namespace {

KVTExportObject *newObject()
{
    return static_cast<KVTExportObject *>(
        KVTCalloc(kSource, __LINE__, "null", 1, sizeof(KVTExportObject)));
}

} // namespace

KVTExportObject *Create_KVTExportObject(unsigned int type, int number, int ID, const char *name,
                                        int selector, void *data)
{
    KVTExportObject *object = newObject();
    if (object == nullptr)
        return nullptr;
    if (!Set_KVTExportHead(type, number, ID, name, &object->head)) {
        Free_KVTExportObject(object);
        return nullptr;
    }
    if (selector == 1) {
        object->cls = &kClass1;
        object->data = data != nullptr ? data : kClass1.create(object);
        if (object->data == nullptr) {
            Free_KVTExportObject(object);
            return nullptr;
        }
    } else {
        object->data = data;
    }
    return object;
}

void Free_KVTExportObject(KVTExportObject *object)
{
    if (object == nullptr)
        return;
    if (object->cls != nullptr && object->cls->free != nullptr && object->data != nullptr)
        object->cls->free(object->data, object->cls);
    Free_KVTExportHead(&object->head);
    Free_KVTParam(&object->param);
    Free_Owned_Text(kSource, object->text);
    KVTFree(kSource, __LINE__, "null", object);
}

int Write_KVTExportObject(FILE *fp, const KVTExportObject *object)
{
    if (fp == nullptr || object == nullptr)
        return 0;
    int kind = object->cls != nullptr ? object->cls->kind : 0;
    unsigned int kindLine = static_cast<unsigned int>(kind);
    if (object->text != nullptr)
        kindLine += kObjectTextFlag;
    if (!writeOk(fp, std::fputc('\n', fp)) || !Write_KVTExportHead(fp, &object->head)
        || !writeOk(fp, std::fprintf(fp, "%d\n", static_cast<int>(kindLine)))
        || !Write_KVTParam(fp, &object->param))
        return 0;
    if (object->text != nullptr) {
        Write_Text_Block(fp, object->text);
        if (!writeOk(fp, std::fputs("#KXP_OBJECT_EOC\n", fp)))
            return 0;
    }
    if (object->cls != nullptr && object->cls->write != nullptr
        && !object->cls->write(fp, object->data, object->cls))
        return 0;
    if (kind != 0 && !writeOk(fp, std::fputs("\n#KXP_OBJECT_EOD\n", fp)))
        return 0;
    return 1;
}

KVTExportObject *Read_KVTExportObject(FILE *fp)
{
    if (fp == nullptr)
        return nullptr;
    KVTExportObject *object = newObject();
    if (object == nullptr)
        return nullptr;
    int kind = 0;
    if (!Read_KVTExportHead(fp, &object->head) || std::fscanf(fp, " %d", &kind) != 1) {
        Free_KVTExportObject(object);
        return nullptr;
    }
    bool hasText = (static_cast<unsigned int>(kind) & kObjectTextFlag) != 0;
    kind = static_cast<int>(static_cast<unsigned int>(kind) & ~kObjectTextFlag);
    if (!Read_KVTParam(fp, 0, 0, 0, &object->param, KVTPARAM_STREAM_COUNTS)) {
        Free_KVTExportObject(object);
        return nullptr;
    }
    if (hasText) {
        object->text = Read_Text_Block(fp);
        Find_Keyword_Line(fp, "#KXP_OBJECT_EOC", 0);
    }
    if (kind == 1) {
        // A failed class-data read leaves the object without class data.
        object->data = kClass1.read(fp, object);
        object->cls = object->data != nullptr ? &kClass1 : nullptr;
    }
    if (kind != 0)
        Find_Keyword_Line(fp, "#KXP_OBJECT_EOD", 0);
    return object;
}

int Set_KVTExportObject_Text(KVTExportObject *object, const char *text)
{
    if (object == nullptr)
        return 0;
    Free_Owned_Text(kSource, object->text);
    if (text == nullptr || text[0] == '\0')
        return 1;
    object->text = Copy_Owned_Text(kSource, text);
    return object->text != nullptr;
}

const char *Get_KVTExportObject_Text(const KVTExportObject *object)
{
    return object != nullptr ? object->text : nullptr;
}

// ---- Sections ---------------------------------------------------------------------------------

const char *KVTExport_Tag_Name(int section)
{
    switch (section) {
    case 1:
        return "#KXP_HEADER";
    case 2:
        return "#KXP_EINWNCHW";
    case 3:
        return "#KXP_OBJECTS";
    case 4:
        return "#KXP_PARAM";
    default:
        return "#KXP_??????";
    }
}

int Write_KVTExport_Tag(FILE *fp, int section)
{
    if (fp == nullptr)
        return 0;
    return writeOk(fp, std::fprintf(fp, "\n%s\n", KVTExport_Tag_Name(section)));
}

int Find_KVTExport_Tag(FILE *fp, int section, int rewind_first)
{
    return Find_Keyword_Line(fp, KVTExport_Tag_Name(section), rewind_first);
}

int Write_KVTExport_End(FILE *fp, int section)
{
    // Made once and kept for the life of the process.
    static KVTExportObject *marker = nullptr;
    if (marker == nullptr)
        marker = Create_KVTExportObject(KVTEXPORT_END, section, -1, "End_Of_KVTExportBlock", 0,
                                        nullptr);
    if (marker == nullptr)
        return 0;
    marker->head.number = section;
    return Write_KVTExportObject(fp, marker);
}

KVTExportObject *Create_KVTExport_Header(void)
{
    KVTExportObject *header =
        Create_KVTExportObject(KVTEXPORT_HEADER, 1, 0, "KVTExportObject_Header", 0, nullptr);
    if (header == nullptr || !Resize_KVTParam(&header->param, 3, 0, 6)) {
        Free_KVTExportObject(header);
        return nullptr;
    }
    header->param.ints[0] = 1;
    header->param.ints[1] = CurOb_Application_Number();
    header->param.ints[2] = CurOb_Object_Id();
    const char *strings[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                              CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < 6; ++i) {
        if (strings[i] == nullptr)
            continue;
        header->param.strings[i] = Copy_Owned_Text(kSource, strings[i]);
        if (header->param.strings[i] == nullptr) {
            Free_KVTExportObject(header);
            return nullptr;
        }
    }
    return header;
}

int Write_KVTExport_Header(FILE *fp, const KVTExportObject *header)
{
    if (header != nullptr)
        return Write_KVTExportObject(fp, header);
    KVTExportObject *made = Create_KVTExport_Header();
    if (made == nullptr)
        return 0;
    int ok = Write_KVTExportObject(fp, made);
    Free_KVTExportObject(made);
    return ok;
}

KVTExportObject *Read_KVTExport_Header(FILE *fp)
{
    KVTExportObject *object = Read_KVTExportObject(fp);
    if (object == nullptr)
        return nullptr;
    if (object->head.type != KVTEXPORT_HEADER || !Resize_KVTParam(&object->param, 3, 0, 6)) {
        Free_KVTExportObject(object);
        return nullptr;
    }
    return object;
}

// ---- Services of actions, load cases and checks -----------------------------------------------

namespace {

Export_Ext17_Services g_services = {};
const int kMaxGenerationSlots = 32;
void *g_generationOps[kMaxGenerationSlots];
bool g_generationMade = false;

int writeGeneratedCollectives(FILE *fp, void *group, const void *)
{
    return g_services.Write_LkomListe != nullptr ? g_services.Write_LkomListe(fp, group) : 0;
}

} // namespace

void Install_Export_Ext17_Services(const Export_Ext17_Services *services)
{
    if (services != nullptr)
        g_services = *services;
    else
        g_services = Export_Ext17_Services{};
    g_generationMade = false;
}

const Export_Ext17_Services *Get_Export_Ext17_Services(void)
{
    return &g_services;
}

int Write_KVTExport_EinwNchw(FILE *fp, void *actions, void *checks)
{
    int result = 1;
    if (actions != nullptr)
        result = g_services.Write_EinwirkungsGruppe_Ops != nullptr
                     ? g_services.Write_EinwirkungsGruppe_Ops(fp, actions,
                                                               g_services.load_export_ops)
                     : 0;
    if (result && checks != nullptr)
        result = g_services.Write_NachweisGruppe_Ops != nullptr
                     ? g_services.Write_NachweisGruppe_Ops(fp, checks, g_services.check_export_ops)
                     : 0;
    return result;
}

int Read_KVTExport_EinwNchw(FILE *fp, void **actions, void **checks)
{
    if (actions != nullptr)
        *actions = nullptr;
    if (checks != nullptr)
        *checks = nullptr;
    if (fp == nullptr)
        return 0;
    void *readActions = nullptr;
    bool actionsFailed = false;
    if (actions != nullptr) {
        readActions = g_services.Read_EinwirkungsGruppe_Ops != nullptr
                          ? g_services.Read_EinwirkungsGruppe_Ops(fp, g_services.load_export_ops)
                          : nullptr;
        actionsFailed = readActions == nullptr;
    }
    void *readChecks = nullptr;
    if (checks != nullptr) {
        void *bound = actions != nullptr ? readActions
                      : g_services.Get_Global_EinwirkungsGruppe != nullptr
                          ? g_services.Get_Global_EinwirkungsGruppe()
                          : nullptr;
        readChecks = g_services.Read_NachweisGruppe_Ops != nullptr
                         ? g_services.Read_NachweisGruppe_Ops(fp, bound,
                                                              g_services.check_export_ops)
                         : nullptr;
        if (readChecks == nullptr || actionsFailed) {
            // Read past and dropped: nothing read is left allocated.
            Free_KVTExport_EinwNchw(readActions, readChecks);
            return 0;
        }
    }
    if (actionsFailed)
        return 0;
    if (actions != nullptr)
        *actions = readActions;
    if (checks != nullptr)
        *checks = readChecks;
    return 1;
}

void Free_KVTExport_EinwNchw(void *actions, void *checks)
{
    if (checks != nullptr && g_services.Free_NachweisGruppe != nullptr)
        g_services.Free_NachweisGruppe(checks);
    if (actions != nullptr && g_services.Free_EinwirkungsGruppe != nullptr)
        g_services.Free_EinwirkungsGruppe(actions);
}

void *const *Get_KVTExport_Generation_Ops(void)
{
    if (g_generationMade)
        return g_generationOps;
    int count = g_services.generation_ops_count;
    int slot = g_services.generation_write_slot;
    if (g_services.generation_ops == nullptr || count <= 0 || count > kMaxGenerationSlots
        || slot < 0 || slot >= count)
        return nullptr;
    for (int i = 0; i < count; ++i)
        g_generationOps[i] = g_services.generation_ops[i];
    g_generationOps[slot] = reinterpret_cast<void *>(&writeGeneratedCollectives);
    g_generationMade = true;
    return g_generationOps;
}
