// Report channels, key list and closing writers of a check run.
#include "orvoextr/extrem/nwchannel.h"

#include "kvtlib/kvtexport.h"
#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Collects the report sections of a run in two temporary files and turns them into the final
// outputs. Opening a channel requires points or nodes with output numbers, makes sure the
// temporary file is open and builds the rank maps. Closing flushes that file, copies its sections
// through OutputFile in rank order and then closes it. For the export, an active key list replaces
// the rank order. Names, keys and ready flags are shared in C, and the application's shutdown runs
// the same closing writers.
struct Key {
    int point, check, line;
};

// An empty printName or exportName means that OutputFile::open falls back to the default file.
struct ChannelState {
    int nwepFlags = 0;
    bool keysActive = false;
    std::vector<Key> keys;
    std::string printName, exportName;
    int append = 0;
    bool printReady = false, exportReady = false;
} C;

// The closing writers are connected once to the application's shutdown.
void connectShutdown()
{
    static bool connected = false;
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object connected stays false, so a later channel opening tries again.
    if (connected || !app)
        return;
    connected = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
        Close_NWDP_Channel();
        Close_NWEP_Channel();
    });
}

// Output file of a closing writer: a caller-set name or an appended default is written in place;
// a replaced default goes to a temporary file that is renamed when complete.
struct OutputFile {
    FILE *fp = nullptr;
    std::string path, temp;

    bool open(const std::string &callerName, const char *suffix)
    {
        if (!callerName.empty()) {
            path = callerName;
            fp = std::fopen(path.c_str(), "a");
            return fp != nullptr;
        }
        const char *name = KVTComponentFile(suffix);
        if (!name)
            return false;
        path = name;
        if (C.append) {
            fp = std::fopen(path.c_str(), "a");
        } else {
            // A non-empty temp also tells close() that a rename is due; files written in place
            // leave it empty.
            temp = path + ".NEU";
            fp = std::fopen(temp.c_str(), "w");
        }
        return fp != nullptr;
    }
    void close()
    {
        // The error state has to be read before fclose, after which fp is invalid. fclose stands
        // first in the next condition so that it runs even after a write error, and its own result
        // catches a failed last flush.
        bool ok = !std::ferror(fp);
        ok = std::fclose(fp) == 0 && ok;
        fp = nullptr;
        if (temp.empty())
            return;
        // After a write or close error the rename is skipped and the earlier target file stays as
        // it was.
        if (!ok || std::rename(temp.c_str(), path.c_str()) != 0)
            std::remove(temp.c_str());
    }
};

void copySections(FILE *out, int (*copy)(FILE *, int, int, int), int exportChannel, int node)
{
    int n = 0;
    const int *map = Get_Output_Rank_Map(exportChannel, node, &n);
    // The last argument selects the section line: 101 for nodes, 100 for members.
    for (int k = 0; k < n; ++k)
        copy(out, map[k], 0, node ? 101 : 100);
}

} // namespace

void Set_NWEP_Flags(int flags) { C.nwepFlags = flags; }
int Get_NWEP_Flags() { return C.nwepFlags; }

void Begin_Key_List(int flag)
{
    C.keys.clear();
    C.keysActive = (flag & 1) != 0;
}

int Reserve_Key_List(int n)
{
    if (n <= 0)
        return 1;
    try {
        C.keys.reserve(C.keys.size() + (size_t)n);
    } catch (const std::exception &) {
        return 0;
    }
    return 1;
}

int Add_Key(int point, int check, int line, int unique)
{
    if (!C.keysActive)
        return 0;
    // The search is linear, so unique insertion gets slower as the list grows.
    if (unique)
        for (const Key &k : C.keys)
            if (k.point == point && k.check == check && k.line == line)
                return 1;
    try {
        // Capacity is requested in steps of 10: a full list of 20 keys asks for room for 30.
        if (C.keys.size() == C.keys.capacity())
            C.keys.reserve(C.keys.size() + 10);
        C.keys.push_back({point, check, line});
    } catch (const std::exception &) {
        return 0;
    }
    return 1;
}

int Get_Key_Count() { return (int)C.keys.size(); }
int Get_Key(int k, int *point, int *check, int *line)
{
    if (k < 0 || k >= (int)C.keys.size())
        return 0;
    if (point)
        *point = C.keys[k].point;
    if (check)
        *check = C.keys[k].check;
    if (line)
        *line = C.keys[k].line;
    return 1;
}

void Set_Print_List_Name(const char *name) { C.printName = name ? name : ""; }
void Set_Export_File_Name(const char *name) { C.exportName = name ? name : ""; }
void Set_Output_Append(int append) { C.append = append; }

int Open_Print_Channel()
{
    if (Count_Printed_Points() <= 0 && Count_Printed_Knoten() <= 0)
        return 0;
    // A file that is already open is kept with its sections, so repeated calls just rebuild the
    // ranks.
    if (!Get_NWDP_File() && !Open_NWDP_File(nullptr)) {
        C.printReady = false;
        return 0;
    }
    Build_Print_Ranks();
    C.printReady = true;
    connectShutdown();
    return 1;
}

int Open_Export_Channel()
{
    if (Count_Exported_Points() <= 0 && Count_Exported_Knoten() <= 0)
        return 0;
    if (!Get_NWEP_File() && !Open_NWEP_File("w+")) {
        C.exportReady = false;
        return 0;
    }
    Build_Export_Ranks();
    C.exportReady = true;
    connectShutdown();
    return 1;
}

int Is_Print_Channel_Ready() { return C.printReady; }
int Is_Export_Channel_Ready() { return C.exportReady; }

int Close_Print_Channel()
{
    // The open temporary file is the guard that makes a second call, for example at shutdown, do
    // nothing.
    if (!Get_NWDP_File())
        return 0;
    if (Count_Printed_Points() > 0 || Count_Printed_Knoten() > 0) {
        Flush_NWDP_File();
        OutputFile out;
        if (out.open(C.printName, "NWLB.PVL")) {
            copySections(out.fp, Copy_NWDP_Section, 0, 0);
            copySections(out.fp, Copy_NWDP_Section, 0, 1);
            out.close();
        }
    }
    // The temporary file is closed even when the print list could not be opened, so the result
    // says nothing about whether the list was written.
    int result = Close_NWDP_File();
    C.printReady = false;
    return result;
}

int Close_Export_Channel()
{
    if (!Get_NWEP_File())
        return 0;
    Flush_NWEP_File();
    bool members = Count_Exported_Points() > 0, nodes = Count_Exported_Knoten() > 0;
    OutputFile out;
    // The counts are tested first, so no export file is created or touched when nothing has an
    // export number.
    if ((members || nodes) && out.open(C.exportName, ".EX2")) {
        FILE *fp = out.fp;
        Write_KVTExport_Tag(fp, 1);
        if (KVTExportObject *header = Create_KVTExport_Header()) {
            Write_KVTExport_Header(fp, header);
            Free_KVTExportObject(header);
        }
        Write_KVTExport_End(fp, 1);
        Write_KVTExport_Tag(fp, 2);
        Write_KVTExport_EinwNchw(fp, Global_EinwirkungsGruppe, Global_NachweisGruppe);
        Write_KVTExport_End(fp, 2);
        Write_KVTExport_Tag(fp, 3);
        // Keys with point -3 go into block 3 and the others into block 4, both in list order. An
        // active but empty list leaves both blocks without sections.
        if (C.keysActive) {
            for (const Key &k : C.keys)
                if (k.point == -3)
                    Copy_NWEP_Section(fp, k.point, k.check, k.line);
        } else {
            if (members)
                Copy_NWEP_Section(fp, -3, 0, 100);
            if (nodes)
                Copy_NWEP_Section(fp, -3, 0, 101);
        }
        Write_KVTExport_End(fp, 3);
        Write_KVTExport_Tag(fp, 4);
        if (C.keysActive) {
            for (const Key &k : C.keys)
                if (k.point != -3)
                    Copy_NWEP_Section(fp, k.point, k.check, k.line);
        } else {
            copySections(fp, Copy_NWEP_Section, 1, 0);
            copySections(fp, Copy_NWEP_Section, 1, 1);
        }
        Write_KVTExport_End(fp, 4);
        out.close();
    }
    int result = Close_NWEP_File();
    C.exportReady = false;
    return result;
}

int Close_NWDP_Channel()
{
    // The section still being written has to be ended before the closing writer copies it.
    End_NWDP_Section();
    Close_Print_Channel();
    return 1;
}

int Close_NWEP_Channel()
{
    Close_Export_Channel();
    return 1;
}

// The static flag in connectShutdown is not part of C, so a reset does not lead to a second
// connection.
void Reset_Channel_State() { C = ChannelState(); }
