// The factor tables of the check editor and the reader of NACHWEIS.VAL; see nchwwerte.h.
#include "nachweise/nchwwerte.h"

#include "nachweise/nchwzustand.h"
#include "platform/os/readrule.h"

#include <cstdio>
#include <cstring>
#include <string>

// Tables with their built-in values.
double gamma_sup_gebrauch_allways[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 0};
// These rows are plain writable globals, and the table list below points at them, so a value read
// from the file is seen at once by code that uses the array by name. A row written with fewer than
// six values would still compile and get 0 in the missing places.
double gamma_inf_gebrauch_allways[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 0};
double gamma_altenorm_allways_inf[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 0, 0};
double gamma_altenorm_allways_sup[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double gamma_altenorm_NCHW001_sup[NCHW_GAMMA_WERTE] = {1, 1, 1, 0.5714, 1, 1};
double gamma_altenorm_NCHW002_sup[NCHW_GAMMA_WERTE] = {1, 0.8, 0.8, 1, 1, 0.8};
double DIN1045_gamma_inf1_linear_norm[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 0};
double DIN1045_gamma_sup1_linear_norm[NCHW_GAMMA_WERTE] = {1.35, 1.5, 1.35, 1, 1, 0};
// Differs from the linear row above only at position 3, restraint: 1.5 instead of 1.
double DIN1045_gamma_sup1_nonlin_norm[NCHW_GAMMA_WERTE] = {1.35, 1.5, 1.35, 1.5, 1, 0};
// Unlike the norm rows, the two spec rows carry 1 at position 5, so accidental and seismic actions
// are not multiplied by zero.
double DIN1045_gamma_inf1_linear_spec[NCHW_GAMMA_WERTE] = {1, 0, 1, 0, 1, 1};
double DIN1045_gamma_sup1_linear_spec[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double DIN1045_gamma_inf1_linear_nor1[NCHW_GAMMA_WERTE] = {0.9, 0, 0, 0, 1, 0};
double DIN1045_gamma_sup1_linear_nor1[NCHW_GAMMA_WERTE] = {1.1, 1.5, 1.35, 1, 1, 0};
double DIN1045_gamma_sup1_nonlin_nor1[NCHW_GAMMA_WERTE] = {1.1, 1.5, 1.35, 1.5, 1, 0};
double DIN1045_gamma_inf1_linear_spe1[NCHW_GAMMA_WERTE] = {1, 0, 1, 0, 1, 1};
double DIN1045_gamma_sup1_linear_spe1[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double DIN1045_gamma_inf1_linear_nor2[NCHW_GAMMA_WERTE] = {0.95, 0, 0, 0, 1, 0};
double DIN1045_gamma_sup1_linear_nor2[NCHW_GAMMA_WERTE] = {1.05, 1.5, 1.35, 1, 1, 0};
double DIN1045_gamma_sup1_nonlin_nor2[NCHW_GAMMA_WERTE] = {1.05, 1.5, 1.35, 1.5, 1, 0};
double DIN1045_gamma_inf1_linear_spe2[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 1};
double DIN1045_gamma_sup1_linear_spe2[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double DIN1045_gamma_sup1_linear_mued[NCHW_GAMMA_WERTE] = {1, 1, 0, 1, 1, 0};
double DIN1045_gamma_inf1_linear_mued[NCHW_GAMMA_WERTE] = {1, 0, 0, 1, 1, 0};
double Eurocode_gamma_inf1_norm[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 0};
double Eurocode_gamma_sup1_norm[NCHW_GAMMA_WERTE] = {1.35, 1.5, 1.35, 1, 1, 0};
double Eurocode_gamma_inf1_spec[NCHW_GAMMA_WERTE] = {1, 0, 1, 0, 1, 1};
double Eurocode_gamma_sup1_spec[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double DIN18800_gamma_inf1_norm[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 0};
double DIN18800_gamma_sup1_norm[NCHW_GAMMA_WERTE] = {1.35, 1.5, 1.5, 1.5, 1.2, 0};
double DIN18800_gamma_inf1_spec[NCHW_GAMMA_WERTE] = {1, 0, 0, 0, 1, 0};
double DIN18800_gamma_sup1_spec[NCHW_GAMMA_WERTE] = {1, 1, 1, 1, 1, 1};
double DIN1045_psi_X[NCHW_PSI_WERTE] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
double DIN1045_psi_0[NCHW_PSI_WERTE] = {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8};
double DIN1045_psi_1[NCHW_PSI_WERTE] = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7};
double DIN1045_psi_2[NCHW_PSI_WERTE] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5};
double DIN1045_psi_0snow[NCHW_PSI_WERTE] = {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8};
double DIN1045_psi_1snow[NCHW_PSI_WERTE] = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7};
double DIN1045_psi_2snow[NCHW_PSI_WERTE] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5};
double DIN1045_psi_mued[NCHW_PSI_WERTE] = {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0};
double Eurocode_psi_X[NCHW_PSI_WERTE] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
double Eurocode_psi_0[NCHW_PSI_WERTE] = {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8};
// Differs from DIN1045_psi_1 only at index 7, category 8, with 0.2 instead of 0.5. The rows for
// psi_0 and psi_2 hold the same values in both sets.
double Eurocode_psi_1[NCHW_PSI_WERTE] = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7};
double Eurocode_psi_2[NCHW_PSI_WERTE] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5};
double DIN18800_psi_N[NCHW_PSI_WERTE] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
double DIN18800_psi_H[NCHW_PSI_WERTE] = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};

namespace {

// Builds the keyword from the variable's name, so renaming an array also changes the keyword the
// file must use. The colon keeps names apart that begin alike: without it, DIN1045_psi_0 would
// also match a line for DIN1045_psi_0snow and take its values. The name must be a real array,
// because sizeof on a pointer would give a wrong count.
#define NCHW_TABELLE(name) {#name ":", name, static_cast<int>(sizeof(name) / sizeof(name[0]))}

// In the order in which the keywords are tried.
const NchwWerteTabelle tabellen[] = {
    NCHW_TABELLE(gamma_sup_gebrauch_allways),
    NCHW_TABELLE(gamma_inf_gebrauch_allways),
    NCHW_TABELLE(gamma_altenorm_allways_inf),
    NCHW_TABELLE(gamma_altenorm_allways_sup),
    NCHW_TABELLE(gamma_altenorm_NCHW001_sup),
    NCHW_TABELLE(gamma_altenorm_NCHW002_sup),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_norm),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_norm),
    NCHW_TABELLE(DIN1045_gamma_sup1_nonlin_norm),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_spec),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_spec),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_nor1),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_nor1),
    NCHW_TABELLE(DIN1045_gamma_sup1_nonlin_nor1),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_spe1),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_spe1),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_nor2),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_nor2),
    NCHW_TABELLE(DIN1045_gamma_sup1_nonlin_nor2),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_spe2),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_spe2),
    NCHW_TABELLE(DIN1045_gamma_sup1_linear_mued),
    NCHW_TABELLE(DIN1045_gamma_inf1_linear_mued),
    NCHW_TABELLE(Eurocode_gamma_inf1_norm),
    NCHW_TABELLE(Eurocode_gamma_sup1_norm),
    NCHW_TABELLE(Eurocode_gamma_inf1_spec),
    NCHW_TABELLE(Eurocode_gamma_sup1_spec),
    NCHW_TABELLE(DIN18800_gamma_inf1_norm),
    NCHW_TABELLE(DIN18800_gamma_sup1_norm),
    NCHW_TABELLE(DIN18800_gamma_inf1_spec),
    NCHW_TABELLE(DIN18800_gamma_sup1_spec),
    NCHW_TABELLE(DIN1045_psi_X),
    NCHW_TABELLE(DIN1045_psi_0),
    NCHW_TABELLE(DIN1045_psi_1),
    NCHW_TABELLE(DIN1045_psi_2),
    NCHW_TABELLE(DIN1045_psi_0snow),
    NCHW_TABELLE(DIN1045_psi_1snow),
    NCHW_TABELLE(DIN1045_psi_2snow),
    NCHW_TABELLE(DIN1045_psi_mued),
    NCHW_TABELLE(Eurocode_psi_X),
    NCHW_TABELLE(Eurocode_psi_0),
    NCHW_TABELLE(Eurocode_psi_1),
    NCHW_TABELLE(Eurocode_psi_2),
    NCHW_TABELLE(DIN18800_psi_N),
    NCHW_TABELLE(DIN18800_psi_H),
};
#undef NCHW_TABELLE

// Follows the list above, so a table added there is also saved, reset and read without further
// changes.
const int ANZAHL = static_cast<int>(sizeof(tabellen) / sizeof(tabellen[0]));

// The built-in values: the tables are constant-initialised, so this copy, made during the
// dynamic initialisation of this file, sees them before anything can change them.
struct Eingebaut {
    // Every row has the width of the longer psi tables. A gamma table fills the first 6 of the 11
    // places, and since both copies go by the table's own count, the rest is never used.
    double values[ANZAHL][NCHW_PSI_WERTE];
    Eingebaut()
    {
        for (int t = 0; t < ANZAHL; ++t)
            std::memcpy(values[t], tabellen[t].values, sizeof(double) * tabellen[t].count);
    }
};
// Reset_Check_Values copies from this object, so it must not be called from another file's static
// initialisation, which may run earlier and would find only zeros.
const Eingebaut eingebaut;

// Reads count numbers behind the keyword; 1 when all were read. A factor that is not finite or
// lies outside the range of a factor is refused with its line: the row keeps its values.
int lesen(const char *text, double *row, int count, const std::string &file = std::string(),
          int line = 0, const char *keyword = "")
{
    int read = 0;
    int used = 0;
    // The count is tested first, so nothing is written behind the row and surplus numbers on the
    // line are ignored. %n gives the characters consumed but does not add to the result of sscanf:
    // for "1.35 1.5" the text advances by 4, then by 4 again with the blank. Only white space
    // separates numbers; a comma ends the reading.
    while (read < count && std::sscanf(text, "%lf%n", &row[read], &used) == 1) {
        text += used;
        ++read;
    }
    if (read != count)
        return 0;
    // Runs only on a complete row, and the first refused factor ends it. The position is reported
    // counting from 1.
    for (int i = 0; i < count; ++i)
        if (!readCheck(row[i], readFactor, file, line,
                       std::string(keyword) + " Wert " + std::to_string(i + 1), readKeepsDefault))
            return 0;
    return 1;
}

} // namespace

const NchwWerteTabelle *Nchw_Werte_Tabellen(int *count)
{
    if (count)
        *count = ANZAHL;
    return tabellen;
}

// Copies into the existing arrays, so pointers to them stay valid. Call it before readCheckValues,
// not after, as it also discards the values read from the file.
void Reset_Check_Values(void)
{
    for (int t = 0; t < ANZAHL; ++t)
        std::memcpy(tabellen[t].values, eingebaut.values[t], sizeof(double) * tabellen[t].count);
}

void readCheckValues(void)
{
    const std::string path = Nchw_Datenpfad(Get_Nachweis_Val_File());
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return;
    char line[300];
    int lineNumber = 1;
    // fgets with 299 characters: the rest of a longer line is read as a line of its own.
    for (; std::fgets(line, 299, file); lineNumber += std::strchr(line, '\n') ? 1 : 0) {
        for (const NchwWerteTabelle &t : tabellen) {
            const size_t length = std::strlen(t.keyword);
            // The keyword must start in the first column; a line with a leading blank matches no
            // table and is skipped silently.
            if (std::strncmp(line, t.keyword, length) != 0)
                continue;
            // The numbers go into a local row first, because lesen may have stored some before it
            // fails. The table is overwritten only after success, and if a keyword occurs twice,
            // the later valid line wins.
            double row[NCHW_PSI_WERTE];
            // lesen returns 0 both for too few numbers and for a refused factor. An unchanged
            // refusal count identifies the first case, so the format message is not printed on top
            // of a refusal.
            const long refused = readRefusalCount();
            if (lesen(line + length, row, t.count, path, lineNumber, t.keyword))
                std::memcpy(t.values, row, sizeof(double) * t.count);
            else if (readRefusalCount() == refused)
                std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", t.keyword);
            break;
        }
    }
    readClose(file);
}
