// The fastener catalogue readers, the table of each fastener type and the loading sequences.
//
// All 25 readers run one routine over a description of their file: the header values of an
// entry line and the layout of the lengths that follow them.
#include "Meba76qt/fastener/fastenercatalog.h"

#include "Meba76qt/fastener/catalogfile.h"
#include "mutools/ttool.h"

#include <cstdlib>
#include <cstring>

FastenerCatalogue nagelCatalogue;
FastenerCatalogue klammerCatalogue;
FastenerCatalogue schraubeCatalogue;
FastenerCatalogue spaxSTgCatalogue;
FastenerCatalogue spaxTTgCatalogue;
FastenerCatalogue spaxSVgCatalogue;
FastenerCatalogue assyVgZCatalogue;
FastenerCatalogue assyVgSCatalogue;
FastenerCatalogue sondernagelCatalogue;
FastenerCatalogue simpsonCnaCatalogue;
FastenerCatalogue simpsonCsaCatalogue;
FastenerCatalogue topixK6kVgCatalogue;
FastenerCatalogue topixK6kTgCatalogue;
FastenerCatalogue topixRundkVgCatalogue;
FastenerCatalogue topixSenkkVgCatalogue;
FastenerCatalogue topixTcsSenkkVarVgCatalogue;
FastenerCatalogue topixTcsSenkkTgCatalogue;
FastenerCatalogue topixFrtSenkkVarVgCatalogue;
FastenerCatalogue topixFrtSenkkVgCatalogue;
FastenerCatalogue topixFrtSenkkTgCatalogue;
FastenerCatalogue topixTellerkVarVgCatalogue;
FastenerCatalogue topixTellerkTgCatalogue;
FastenerCatalogue topixTellerkVgCatalogue;
FastenerCatalogue topixZylkVgCatalogue;
FastenerCatalogue topixZylsenkVgCatalogue;

namespace {

using Field = double FastenerCatalogueEntry::*;
typedef FastenerCatalogueEntry E;

// How the words after the header values of an entry line are laid out.
enum LengthLayout {
    LENGTHS,          // lengths only, no lef
    STAPLE_LENGTHS,   // lengths; the next line holds the lef of each length
    FACTOR_LENGTHS,   // lengths; lef = fak_lef * l
    ASSY_LENGTHS,     // format 1 like FACTOR_LENGTHS, format 2 lengths then lefs, else none
    SPAX_VG_LENGTHS,  // lengths; lef = l minus the allowance of the length's range
    PAIRS             // pairs "l lef"
};

struct FileLayout {
    const char *fileName;
    FastenerCatalogue *table;
    int headerCount;
    Field header[7];
    LengthLayout lengths;
};

const FileLayout kNagel = {"ec5_nagel.dat", &nagelCatalogue, 2, {&E::d, &E::dk}, LENGTHS};
const FileLayout kKlammer = {"ec5_klammer.dat", &klammerCatalogue, 2, {&E::d, &E::dk},
                             STAPLE_LENGTHS};
const FileLayout kSchraube = {"ec5_schraube.dat", &schraubeCatalogue, 5,
                              {&E::d, &E::d1, &E::dk, &E::fak_lef, &E::k}, FACTOR_LENGTHS};

#define ASSY_LAYOUT(file, table) \
    {file, &table, 5, {&E::d, &E::d1, &E::dk, &E::k, &E::fak_lef}, ASSY_LENGTHS}
#define SCREW_PAIRS_LAYOUT(file, table) \
    {file, &table, 5, {&E::d, &E::d1, &E::ds, &E::dk, &E::k}, PAIRS}
#define NAIL_PAIRS_LAYOUT(file, table) {file, &table, 2, {&E::d, &E::dk}, PAIRS}

const FileLayout kAssyVgZ = ASSY_LAYOUT("ec5_assy_plus_vg_z.dat", assyVgZCatalogue);
const FileLayout kAssyVgS = ASSY_LAYOUT("ec5_assy_plus_vg_s.dat", assyVgSCatalogue);
const FileLayout kSpaxSVg = {"ec5_spax_s_vg.dat", &spaxSVgCatalogue, 7,
                             {&E::d, &E::d1, &E::dk, &E::k, &E::xLE100, &E::xLE200, &E::xGT200},
                             SPAX_VG_LENGTHS};
const FileLayout kSpaxSTg = SCREW_PAIRS_LAYOUT("ec5_spax_s_tg.dat", spaxSTgCatalogue);
const FileLayout kSpaxTTg = SCREW_PAIRS_LAYOUT("ec5_spax_t_tg.dat", spaxTTgCatalogue);
const FileLayout kSondernagel = NAIL_PAIRS_LAYOUT("ec5_sondernagel.dat", sondernagelCatalogue);
const FileLayout kSimpsonCna = NAIL_PAIRS_LAYOUT("ec5_simpson_cna.dat", simpsonCnaCatalogue);
const FileLayout kSimpsonCsa = {"ec5_simpson_csa.dat", &simpsonCsaCatalogue, 4,
                                {&E::d, &E::d1, &E::ds, &E::dk}, PAIRS};

// The 14 TOPIX files in type-code order 47..60.
const FileLayout kTopix[14] = {
    SCREW_PAIRS_LAYOUT("ec5_topix_k6k_vg.dat", topixK6kVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_k6k_tg.dat", topixK6kTgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_rundk_vg.dat", topixRundkVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_senkk_vg.dat", topixSenkkVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_tcs_senkk_var_vg.dat", topixTcsSenkkVarVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_tcs_senkk_tg.dat", topixTcsSenkkTgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_frt_senkk_var_vg.dat", topixFrtSenkkVarVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_frt_senkk_vg.dat", topixFrtSenkkVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_frt_senkk_tg.dat", topixFrtSenkkTgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_tellerk_var_vg.dat", topixTellerkVarVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_tellerk_tg.dat", topixTellerkTgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_tellerk_vg.dat", topixTellerkVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_zylk_vg.dat", topixZylkVgCatalogue),
    SCREW_PAIRS_LAYOUT("ec5_topix_zylsenk_vg.dat", topixZylsenkVgCatalogue),
};

#undef ASSY_LAYOUT
#undef SCREW_PAIRS_LAYOUT
#undef NAIL_PAIRS_LAYOUT

const char kTooManyLengths[] = "mehr als 30 L\x84ngen";

// The words of one line, freed with the object.
class Words {
public:
    explicit Words(const char *text)
    {
        if (!Split_Words(text, &count_, &words_)) {
            count_ = 0;
            words_ = nullptr;
        }
    }
    ~Words()
    {
        for (int i = 0; i < count_; ++i)
            std::free(words_[i]);
        std::free(words_);
    }
    Words(const Words &) = delete;
    Words &operator=(const Words &) = delete;

    int count() const { return count_; }
    // Converts word i as "%lf" (a word that begins with a number gives its value).
    bool number(int i, double *value) const
    {
        const char *p = words_[i];
        return catalogfile::scanDouble(&p, value);
    }

private:
    int count_ = 0;
    char **words_ = nullptr;
};

// Converts `count` words from word `first` on into values[0..count-1].
bool convertWords(const Words &words, int first, int count, double *values)
{
    for (int j = 0; j < count; ++j)
        if (!words.number(first + j, &values[j]))
            return false;
    return true;
}

double spaxEffectiveLength(const FastenerCatalogueEntry &e, double l)
{
    if (l < 100.0)
        return l - e.xLE100;
    if (l < 200.0)
        return l - e.xLE200;
    return l - e.xGT200;
}

// Reads one entry line (the current line of the file) into e; a staple entry also reads its
// effective-length line. Returns false after reporting the reason.
bool readEntry(catalogfile::File &file, const FileLayout &layout, int32_t format,
               FastenerCatalogueEntry &e)
{
    const char *p = file.line();
    for (int h = 0; h < layout.headerCount; ++h) {
        if (!catalogfile::scanDouble(&p, &(e.*layout.header[h]))) {
            file.report(catalogfile::numberReason());
            return false;
        }
    }
    const Words words(file.line());
    const int rest = words.count() - layout.headerCount;
    const int first = layout.headerCount;

    int n = 0;
    switch (layout.lengths) {
    case LENGTHS:
    case STAPLE_LENGTHS:
    case FACTOR_LENGTHS:
    case SPAX_VG_LENGTHS:
        n = rest;
        break;
    case ASSY_LENGTHS:
        n = format == 1 ? rest : format == 2 ? rest / 2 : 0;
        break;
    case PAIRS:
        n = rest / 2;
        break;
    }
    if (n > FASTENER_CATALOGUE_LENGTHS) {
        file.report(kTooManyLengths);
        return false;
    }

    bool ok = true;
    switch (layout.lengths) {
    case LENGTHS:
    case STAPLE_LENGTHS:
        ok = convertWords(words, first, n, e.l);
        break;
    case FACTOR_LENGTHS:
        ok = convertWords(words, first, n, e.l);
        for (int j = 0; ok && j < n; ++j)
            e.lef[j] = e.fak_lef * e.l[j];
        break;
    case ASSY_LENGTHS:
        if (format == 1) {
            ok = convertWords(words, first, n, e.l);
            for (int j = 0; ok && j < n; ++j)
                e.lef[j] = e.fak_lef * e.l[j];
        } else if (format == 2) {
            ok = convertWords(words, first, n, e.l) && convertWords(words, first + n, n, e.lef);
        }
        break;
    case SPAX_VG_LENGTHS:
        ok = convertWords(words, first, n, e.l);
        for (int j = 0; ok && j < n; ++j)
            e.lef[j] = spaxEffectiveLength(e, e.l[j]);
        break;
    case PAIRS:
        for (int j = 0; ok && j < n; ++j)
            ok = words.number(first + 2 * j, &e.l[j]) && words.number(first + 2 * j + 1, &e.lef[j]);
        break;
    }
    if (!ok) {
        file.report(catalogfile::numberReason());
        return false;
    }
    // Other formats of the ASSY files carry no lengths.
    if (layout.lengths != ASSY_LENGTHS || format == 1 || format == 2)
        e.n_l = n;

    if (layout.lengths == STAPLE_LENGTHS) {
        if (!file.nextLine()) {
            file.report("Dateiende statt der Zeile der wirksamen L\x84ngen", true);
            return false;
        }
        const Words lefWords(file.line());
        if (lefWords.count() < n) {
            file.report("weniger wirksame L\x84ngen als L\x84ngen");
            return false;
        }
        if (!convertWords(lefWords, 0, n, e.lef)) {
            file.report(catalogfile::numberReason());
            return false;
        }
    }
    return true;
}

int readCatalogue(const FileLayout &layout)
{
    FastenerCatalogue &table = *layout.table;
    if (table.loaded)
        return 1;
    catalogfile::File file(layout.fileName);
    if (!file.isOpen())
        return 0;

    // A table is only ever read when it is empty: a failed read leaves it empty again.
    std::memset(&table, 0, sizeof table);
    bool ok = file.readCounts(&table.format, &table.count);
    for (int i = 0; ok && i < table.count; ++i) {
        if (!file.nextLine()) {
            char reason[64];
            std::snprintf(reason, sizeof reason, "Dateiende statt Eintrag %d", i + 1);
            file.report(reason, true);
            ok = false;
        } else {
            ok = readEntry(file, layout, table.format, table.entries[i]);
        }
    }
    if (!ok) {
        std::memset(&table, 0, sizeof table);
        return 0;
    }
    table.loaded = 1;
    return 1;
}

// Table of each type code 0..60 (null where the code has none).
FastenerCatalogue *const kTableOfType[61] = {
    &nagelCatalogue, &klammerCatalogue,
    &schraubeCatalogue, &schraubeCatalogue, &schraubeCatalogue, &schraubeCatalogue,
    &schraubeCatalogue, &schraubeCatalogue, &schraubeCatalogue, &schraubeCatalogue,
    &schraubeCatalogue,
    &spaxSTgCatalogue, &spaxTTgCatalogue, &spaxSVgCatalogue, &assyVgZCatalogue, &assyVgSCatalogue,
    &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue,
    &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue,
    &sondernagelCatalogue,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 25..33
    &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue,
    &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue, &sondernagelCatalogue,
    &sondernagelCatalogue,
    nullptr, nullptr,  // 43, 44
    &simpsonCnaCatalogue, &simpsonCsaCatalogue,
    &topixK6kVgCatalogue, &topixK6kTgCatalogue, &topixRundkVgCatalogue, &topixSenkkVgCatalogue,
    &topixTcsSenkkVarVgCatalogue, &topixTcsSenkkTgCatalogue, &topixFrtSenkkVarVgCatalogue,
    &topixFrtSenkkVgCatalogue, &topixFrtSenkkTgCatalogue, &topixTellerkVarVgCatalogue,
    &topixTellerkTgCatalogue, &topixTellerkVgCatalogue, &topixZylkVgCatalogue,
    &topixZylsenkVgCatalogue,
};

} // namespace

int loadFastenerCatalogue(void) { return readCatalogue(kNagel); }
int loadKlammerCatalogue(void) { return readCatalogue(kKlammer); }
int loadSchraubeCatalogue(void) { return readCatalogue(kSchraube); }
int loadSpaxSTgCatalogue(void) { return readCatalogue(kSpaxSTg); }
int loadSpaxTTgCatalogue(void) { return readCatalogue(kSpaxTTg); }
int loadSpaxSVgCatalogue(void) { return readCatalogue(kSpaxSVg); }
int loadAssyVgZCatalogue(void) { return readCatalogue(kAssyVgZ); }
int loadAssyVgSCatalogue(void) { return readCatalogue(kAssyVgS); }
int loadSondernagelCatalogue(void) { return readCatalogue(kSondernagel); }
int loadSimpsonCnaCatalogue(void) { return readCatalogue(kSimpsonCna); }
int loadSimpsonCsaCatalogue(void) { return readCatalogue(kSimpsonCsa); }
int loadTopixK6kVgCatalogue(void) { return readCatalogue(kTopix[0]); }
int loadTopixK6kTgCatalogue(void) { return readCatalogue(kTopix[1]); }
int loadTopixRundkVgCatalogue(void) { return readCatalogue(kTopix[2]); }
int loadTopixSenkkVgCatalogue(void) { return readCatalogue(kTopix[3]); }
int loadTopixTcsSenkkVarVgCatalogue(void) { return readCatalogue(kTopix[4]); }
int loadTopixTcsSenkkTgCatalogue(void) { return readCatalogue(kTopix[5]); }
int loadTopixFrtSenkkVarVgCatalogue(void) { return readCatalogue(kTopix[6]); }
int loadTopixFrtSenkkVgCatalogue(void) { return readCatalogue(kTopix[7]); }
int loadTopixFrtSenkkTgCatalogue(void) { return readCatalogue(kTopix[8]); }
int loadTopixTellerkVarVgCatalogue(void) { return readCatalogue(kTopix[9]); }
int loadTopixTellerkTgCatalogue(void) { return readCatalogue(kTopix[10]); }
int loadTopixTellerkVgCatalogue(void) { return readCatalogue(kTopix[11]); }
int loadTopixZylkVgCatalogue(void) { return readCatalogue(kTopix[12]); }
int loadTopixZylsenkVgCatalogue(void) { return readCatalogue(kTopix[13]); }

FastenerCatalogue *catalogueOfFastenerType(int type)
{
    if ((unsigned)type > 60u)
        return nullptr;
    return kTableOfType[type];
}

FastenerCatalogue *fastenerCatalogueEntry(int type)
{
    return catalogueOfFastenerType(type);
}

const char *fastenerCatalogueFileName(int type)
{
    const FastenerCatalogue *table = catalogueOfFastenerType(type);
    if (table == nullptr)
        return nullptr;
    for (const FileLayout *layout : {&kNagel, &kKlammer, &kSchraube, &kAssyVgZ, &kAssyVgS,
                                     &kSpaxSVg, &kSpaxSTg, &kSpaxTTg, &kSondernagel,
                                     &kSimpsonCna, &kSimpsonCsa})
        if (layout->table == table)
            return layout->fileName;
    for (const FileLayout &layout : kTopix)
        if (layout.table == table)
            return layout.fileName;
    return nullptr;
}

std::string missingFastenerCatalogueText(int type)
{
    const FastenerCatalogue *table = catalogueOfFastenerType(type);
    const char *file = fastenerCatalogueFileName(type);
    if (table == nullptr || file == nullptr || (table->loaded && table->count > 0)
        || !catalogfile::locate(file).empty())
        return std::string();
    return catalogfile::missingFileText(file);
}

namespace {

// The fastener readers of both sequences up to the special nails.
void loadFastenerFamilies(void)
{
    loadFastenerCatalogue();
    loadKlammerCatalogue();
    loadSchraubeCatalogue();
    loadAssyVgZCatalogue();
    loadAssyVgSCatalogue();
    loadSpaxSVgCatalogue();
    loadSpaxSTgCatalogue();
    loadSpaxTTgCatalogue();
    loadSondernagelCatalogue();
    setDowelBoltDiameters();
}

} // namespace

void loadMainWindowCatalogues(void)
{
    loadFastenerFamilies();
    loadRingduebelA1Catalogue();
    loadScheibenduebelC1Catalogue();
    loadScheibenduebelC5Catalogue();
    loadScheibenduebelC10Catalogue();
    loadScheibenduebelB1Catalogue();
    loadScheibenduebelC2Catalogue();
    loadScheibenduebelC11Catalogue();
    loadSimpsonCnaCatalogue();
    loadSimpsonCsaCatalogue();
}

void loadJointDialogCatalogues(void)
{
    loadFastenerFamilies();
    loadSimpsonCnaCatalogue();
    loadSimpsonCsaCatalogue();
}

void resetFastenerCatalogues(void)
{
    for (const FileLayout *layout : {&kNagel, &kKlammer, &kSchraube, &kAssyVgZ, &kAssyVgS,
                                     &kSpaxSVg, &kSpaxSTg, &kSpaxTTg, &kSondernagel, &kSimpsonCna,
                                     &kSimpsonCsa})
        std::memset(layout->table, 0, sizeof *layout->table);
    for (const FileLayout &layout : kTopix)
        std::memset(layout.table, 0, sizeof *layout.table);
    resetConnectorCatalogues();
}
