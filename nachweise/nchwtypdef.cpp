// The catalogue of check types read from nachweis.def; see nchwtree.h.
//
// File part read here (numbers in free format, texts between the bytes 0xAE and 0xAF):
//   the help file name;
//   per check type: eleven numbers (NACHWEISTYP, material, extremization mask, load-collective
//   mask, limit-state mask and default, combination-type mask and default, rule mask and
//   default, RECHENMODUS; all but the first also as 0x hexadecimal), name, second text, help
//   topic, the colour, the options up to a negative id, the object-selection entries and the
//   characteristic scale.
// The list ends at the first type that cannot be read completely (the line "#COLORS").
#include "nachweise/nchwtree.h"

#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const char SRC[] = "nchwtypdef";
const int TEXT_FONT = 4096;

NchwTypDef *firstTyp = nullptr;
NchwTypDef *lastTyp = nullptr;
int loaded = 0;
int definitionsRead = 0;

// Copies at most max characters of the text into the field (max + 1 bytes).
void copyText(char *field, int max, const char *text)
{
    std::snprintf(field, max + 1, "%.*s", max, text);
}

// Reads a bracketed text; false when its opening byte is missing.
bool readText(FILE *file, char *field, int max)
{
    char buffer[KVT_TEXT_SIZE];
    if (Read_Bracketed_Text(file, buffer) < 0)
        return false;
    copyText(field, max, buffer);
    return true;
}

std::string trimmed(const char *text)
{
    std::string s = text;
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The dependency of a check box or radio button: "#" or "(" id number ")".
bool readDependency(FILE *file, NchwOption &o)
{
    char c = 0;
    if (std::fscanf(file, " %c", &c) != 1)
        return false;
    if (c == '#')
        return true;
    if (c != '(' || std::fscanf(file, "%d%d", &o.dependency, &o.dependency2) != 2)
        return false;
    return std::fscanf(file, " %c", &c) == 1 && c == ')';
}

// Reads one option after its id; false when it cannot be read.
bool readOption(FILE *file, NchwOption &o)
{
    char letter = 0;
    if (std::fscanf(file, " %c", &letter) != 1)
        return false;
    if (letter == 'Y') {
        if (std::fscanf(file, "%d", &o.yStep) != 1 || std::fscanf(file, " %c", &letter) != 1)
            return false;
    }
    switch (letter) {
    case 'A':
        o.kind = NCHW_OPTION_RADIO;
        if (std::fscanf(file, "%d%d%d", &o.defaultValue, &o.group, &o.value) != 3 ||
            !readDependency(file, o))
            return false;
        break;
    case 'L':
        o.kind = NCHW_OPTION_CHECKBOX;
        if (std::fscanf(file, "%d", &o.defaultValue) != 1 || !readDependency(file, o))
            return false;
        break;
    case 'T':
        o.kind = NCHW_OPTION_TEXT;
        if (std::fscanf(file, "%d%d", &o.yStep, &o.value) != 2)
            return false;
        break;
    default:
        return false;
    }
    return std::fscanf(file, "%d", &o.xIndent) == 1 && readText(file, o.text, NCHW_OPTION_TEXT_LEN);
}

// Reads the options up to the negative id; false when the type is incomplete.
bool readOptions(FILE *file, NchwTypDef *t)
{
    int filled = 0;
    for (;;) {
        int id = 0;
        if (std::fscanf(file, "%d", &id) != 1)
            return false;
        if (id < 0)
            break;
        if (filled >= NCHW_MAX_OPTIONEN)
            std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
        NchwOption &o = t->options[std::min(filled, NCHW_MAX_OPTIONEN - 1)];
        std::memset(&o, 0, sizeof o);
        o.id = id;
        const bool ok = readOption(file, o);
        if (filled < NCHW_MAX_OPTIONEN)
            t->optionCount = ++filled;
        if (!ok)
            return false;
    }
    return true;
}

// Size of the option dialog in the text font.
void computeSheetSize(NchwTypDef *t)
{
    int width = 170;
    int height = 90;
    for (int i = 0; i < t->optionCount; ++i) {
        const NchwOption &o = t->options[i];
        const int box = o.kind == NCHW_OPTION_TEXT ? 30 : 50;
        width = std::max(width, o.xIndent + box +
                                    Text_Width_Font(trimmed(o.text).c_str(), TEXT_FONT) + 20);
        height += o.yStep + 19;
    }
    t->sheetWidth = width;
    t->sheetHeight = height;
}

// Reads the rest of a type after its eleven numbers; false when it is incomplete.
bool readTypeRest(FILE *file, NchwTypDef *t, const std::string &path)
{
    char name[KVT_TEXT_SIZE];
    if (Read_Bracketed_Text(file, name) < 0)
        return false;
    std::snprintf(t->name, sizeof t->name, "%-*.*s", NCHW_NAME_LEN, NCHW_NAME_LEN, name);
    if (!readText(file, t->text, NCHW_TEXT_LEN) || !readText(file, t->help, NCHW_HELP_LEN))
        return false;
    if (std::fscanf(file, "%d%d%d", &t->color[0], &t->color[1], &t->color[2]) != 3)
        return false;
    if (!readOptions(file, t))
        return false;
    if (t->optionCount > 0)
        computeSheetSize(t);
    if (std::fscanf(file, "%d", &t->auswahlCount) != 1 || t->auswahlCount < 0 ||
        t->auswahlCount > 3)
        return false;
    for (int k = 0; k < t->auswahlCount; ++k)
        if (std::fscanf(file, "%d%d", &t->auswahlKind[k], &t->auswahlWert[k]) != 2 ||
            !readText(file, t->auswahlTitel[k], NCHW_AUSWAHL_TITEL_LEN))
            return false;
    double scale = 0;
    if (std::fscanf(file, "%lf", &scale) != 1)
        return false;
    // A scale that is no factor leaves the characteristic values unscaled.
    t->charScale = scale;
    if (!readAccepts(scale, readFactor)) {
        readRefuse(path, readLineAt(file),
                   "Nachweistyp " + std::to_string(t->nachweistyp) + " Faktor charakteristisch",
                   scale, readKeepsDefault);
        t->charScale = 1.0;
    }
    return true;
}

NchwTypDef *appendType()
{
    auto *t = static_cast<NchwTypDef *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(NchwTypDef)));
    if (!t)
        return nullptr;
    t->prev = lastTyp;
    if (lastTyp)
        lastTyp->next = t;
    else
        firstTyp = t;
    lastTyp = t;
    return t;
}

void readTypes(FILE *file, const std::string &path)
{
    int v[11];
    while (std::fscanf(file, "%d%i%i%i%i%i%i%i%i%i%i", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                       &v[6], &v[7], &v[8], &v[9], &v[10]) == 11) {
        NchwTypDef *t = appendType();
        if (!t)
            return;
        t->nachweistyp = v[0];
        t->material = v[1];
        t->extrMask = v[2];
        t->lkomMask = v[3];
        t->grenzMask = v[4];
        t->grenzDefault = v[5];
        t->kombiMask = v[6];
        t->kombiDefault = v[7];
        t->regelMask = v[8];
        t->regelDefault = v[9];
        t->rechenmodus = v[10];
        if (!readTypeRest(file, t, path))
            return;  // the type stays in the list; reading ends here
    }
}

void freeTypes()
{
    for (NchwTypDef *t = firstTyp; t;) {
        NchwTypDef *next = t->next;
        KVTFree(SRC, __LINE__, "null", t);
        t = next;
    }
    firstTyp = lastTyp = nullptr;
}

} // namespace

int Load_Nachweis_Def(void)
{
    if (loaded)
        return 1;
    const std::string path = Nchw_Datenpfad(Get_Nachweis_Def_File());
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) {
        Init_Message();
        Fill_Message("Dateier\x94" "ffungsfehler:");
        Fill_Message(path.c_str());
        Draw_Message();
        return 0;
    }
    char help[KVT_TEXT_SIZE];
    if (Read_Bracketed_Text(file, help) > 0)
        Append_Helpfile(Nchw_Datenpfad(help).c_str());
    freeTypes();
    readTypes(file, path);
    definitionsRead = readCheckDefinitions(file);
    readClose(file);
    loaded = 1;
    readCheckValues();
    return 1;
}

NchwTypDef *First_Nchw_Typ(void)
{
    return firstTyp;
}

NchwTypDef *Find_Nchw_Typ(int nachweistyp)
{
    for (NchwTypDef *t = firstTyp; t; t = t->next)
        if (t->nachweistyp == nachweistyp)
            return t;
    return nullptr;
}

int Nchw_Definitions_Read(void)
{
    return definitionsRead;
}

void Free_Nchw_Tree(void)
{
    Free_Extr();
    freeTypes();
    loaded = 0;
    definitionsRead = 0;
}

const char *Nchw_Material_Text(int material)
{
    switch (material) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Br\x81" "ckenbau)";
    case 32: return "Aluminium";
    default: return "alle Materialien";
    }
}

const char *Nchw_Rechenmodus_Text(int rechenmodus)
{
    switch (rechenmodus) {
    case 1: return "lineare Schnittgr\x94\xE1" "enberechnung";
    case 2: return "nichtlineare Schnittgr\x94\xE1" "enberechnung";
    default: return "keine Angaben";
    }
}
