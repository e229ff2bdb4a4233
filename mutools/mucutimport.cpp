// Cut-force import through Partpick and Forcepik into the process-wide result store (see
// mucutimport.h).
#include "mutools/mucutimport.h"

#include "kvtlib/kvtexport.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/os/paths.h"
#include "platform/os/readrule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kMaxObjects = 10;
const int kPathSize = 1024;

struct CutResult {
    int number = 0;
    float value = 0.0f;
    std::vector<float> values;
    char *texts[7] = {};
};

struct Store {
    KVTExportObject *objects[kMaxObjects] = {};
    int objectCount = 0;
    int perObject[kMaxObjects] = {};
    bool hasComponent = false;
    Picked_Component component{};
    std::vector<CutResult> results;
    bool loaded = false;
    int valuesPer = 0;
};

Store &store()
{
    static Store s;
    return s;
}

bool valid(int i)
{
    return store().loaded && i >= 0 && i < static_cast<int>(store().results.size());
}

const char *text(int i, int k)
{
    return valid(i) ? store().results[static_cast<size_t>(i)].texts[k] : nullptr;
}

// A bracketed text: null for length 0; false when the opening byte is missing.
bool readText(FILE *fp, char **text)
{
    char buffer[KVT_TEXT_SIZE];
    int n = Read_Bracketed_Text(fp, buffer);
    if (n < 0)
        return false;
    *text = n > 0 ? strdup(buffer) : nullptr;
    return n == 0 || *text != nullptr;
}

// One result: its values, number and value, texts 1 and 2.
bool readResult(FILE *fp, int valuesPer)
{
    CutResult result;
    for (int v = 0; v < valuesPer; ++v) {
        float value;
        if (std::fscanf(fp, "%f", &value) != 1)
            return false;
        result.values.push_back(value);
    }
    store().results.push_back(std::move(result));
    CutResult &r = store().results.back();
    return std::fscanf(fp, "%d%f", &r.number, &r.value) == 2 && readText(fp, &r.texts[0])
           && readText(fp, &r.texts[1]);
}

// Multi-object format; the store is loaded when everything was read.
void readMulti(FILE *fp, int n)
{
    Store &s = store();
    int ignored = 0;
    int objects = 0;
    if (!Find_Keyword_Value("MULTICUT", fp, &ignored) || std::fscanf(fp, "%d", &objects) != 1
        || objects != n)
        return;
    for (int k = 0; k < objects; ++k) {
        s.objects[k] = Read_KVTExportObject(fp);
        if (s.objects[k] == nullptr)
            return;
        s.objectCount = k + 1;
    }
    if (!Find_Keyword_Value("RESULTS", fp, &ignored))
        return;
    long total = 0;
    for (int k = 0; k < objects; ++k) {
        if (std::fscanf(fp, "%d", &s.perObject[k]) != 1 || s.perObject[k] < 0)
            return;
        total += s.perObject[k];
    }
    s.valuesPer = 6 * objects;
    for (long r = 0; r < total; ++r)
        if (!readResult(fp, s.valuesPer))
            return;
    s.loaded = true;
}

// Single format with the optional info section.
void readSingle(FILE *fp)
{
    Store &s = store();
    int version = 0;
    int count = 0;
    int valuesPer = 0;
    if (std::fscanf(fp, " V:%d", &version) != 1 || std::fscanf(fp, "%d%d", &count, &valuesPer) != 2
        || count <= 0 || valuesPer <= 0)
        return;
    s.valuesPer = valuesPer;
    for (int r = 0; r < count; ++r)
        if (!readResult(fp, valuesPer))
            return;
    s.loaded = true;
    int infoCount = 0;
    char word[8] = "";
    if (std::fscanf(fp, "%d %7s", &infoCount, word) != 2 || std::strcmp(word, "Info") != 0
        || infoCount != count)
        return;
    for (CutResult &result : s.results)
        for (int k = 2; k < 7; ++k)
            if (!readText(fp, &result.texts[k]))
                return;
}

void freeResults()
{
    Store &s = store();
    for (CutResult &result : s.results)
        for (char *&t : result.texts) {
            std::free(t);
            t = nullptr;
        }
    s.results.clear();
    s.valuesPer = 0;
    s.loaded = false;
}

// Export objects of an earlier multi-object import are freed too: a later import must not hand
// them out again.
void freeObjects()
{
    Store &s = store();
    for (int k = 0; k < s.objectCount; ++k) {
        Free_KVTExportObject(s.objects[k]);
        s.objects[k] = nullptr;
        s.perObject[k] = 0;
    }
    s.objectCount = 0;
}

// Asks whether to take the component of the last import again, else runs Partpick. False when
// no component was picked.
bool chooseComponent(const Picked_Component *given)
{
    Store &s = store();
    if (given != nullptr) {
        if (given != &s.component)
            s.component = *given;
        s.hasComponent = true;
        return true;
    }
    if (s.hasComponent) {
        std::string line = "(" + std::string(s.component.name) + ")";
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line.c_str());
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return true;
    }
    Picked_Component *picked = runPartpick(3);
    if (picked == nullptr)
        return false;
    s.component = *picked;
    s.hasComponent = true;
    return true;
}

int runImport(const Picked_Component *component, int number1, int number2, int number3,
              int number4, int n, const char *const *texts, bool multi)
{
    Free_Cut_Import();
    if (multi && n > kMaxObjects) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    const char *temp = KVTGetEnv("TEMP");
    if (temp == nullptr || !chooseComponent(component))
        return 0;
    Store &s = store();
    char exportFile[kPathSize];
    bool extracted = s.component.archived != 0;
    if (extracted) {
        if (extractFromArchive(s.component.archive, "AAAA.EX2", temp) != 0
            || osJoinPath(exportFile, sizeof exportFile, temp, "AAAA.EX2") == nullptr)
            return 0;
    } else {
        std::snprintf(exportFile, sizeof exportFile, "%s.EX2", s.component.path);
    }
    int ran = runForcepik(exportFile, number1, number2, number3, number4, multi ? n : 0,
                          multi ? texts : nullptr);
    if (extracted)
        std::remove(exportFile);
    char resultFile[kPathSize];
    if (!ran || osJoinPath(resultFile, sizeof resultFile, temp, "Forcepik.res") == nullptr)
        return 0;
    FILE *fp = std::fopen(resultFile, "rb");
    if (fp == nullptr)
        return 0;
    if (multi)
        readMulti(fp, n);
    else
        readSingle(fp);
    readClose(fp);
    return s.loaded ? static_cast<int>(s.results.size()) : 0;
}

} // namespace

int Import_BeamCutMultiResults0(const Picked_Component *component, int number1, int number2,
                                int number3, int number4, int n, const char *const *texts)
{
    return runImport(component, number1, number2, number3, number4, n, texts, true);
}

int Import_BeamCutMultiResults(int number1, int number2, int number3, int number4, int n,
                               const char *const *texts)
{
    return runImport(nullptr, number1, number2, number3, number4, n, texts, true);
}

int Import_BeamCutResults0(const Picked_Component *component, int number1, int number2,
                           int number3, int number4)
{
    return runImport(component, number1, number2, number3, number4, 0, nullptr, false);
}

int Import_BeamCutResults(int number1, int number2, int number3, int number4)
{
    return runImport(nullptr, number1, number2, number3, number4, 0, nullptr, false);
}

int Cut_Result_Values(int i, float *out)
{
    if (!valid(i) || out == nullptr)
        return 0;
    const std::vector<float> &values = store().results[static_cast<size_t>(i)].values;
    for (size_t k = 0; k < values.size(); ++k)
        out[k] = values[k];
    return 1;
}

int Cut_Result_Number(int i)
{
    return valid(i) ? store().results[static_cast<size_t>(i)].number : 0;
}

double Cut_Result_Value(int i)
{
    return valid(i) ? store().results[static_cast<size_t>(i)].value : 0.0;
}

const char *Cut_Result_Text1(int i) { return text(i, 0); }
const char *Cut_Result_Text2(int i) { return text(i, 1); }
const char *Cut_Result_Text3(int i) { return text(i, 2); }
const char *Cut_Result_Text4(int i) { return text(i, 3); }
const char *Cut_Result_Text5(int i) { return text(i, 4); }
const char *Cut_Result_Text6(int i) { return text(i, 5); }
const char *Cut_Result_Text7(int i) { return text(i, 6); }

KVTExportObject *Cut_Export_Object(int i)
{
    const Store &s = store();
    return s.loaded && i >= 0 && i < s.objectCount ? s.objects[i] : nullptr;
}

int Cut_Object_Result_Count(int i)
{
    const Store &s = store();
    return s.loaded && i >= 0 && i < s.objectCount ? s.perObject[i] : 0;
}

const char *Cut_Component_Path(void)
{
    return store().hasComponent ? store().component.path : nullptr;
}

void Free_Cut_Import(void)
{
    freeResults();
    freeObjects();
}
