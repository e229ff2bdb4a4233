// Steel profiles by name: the catalogue Steelcat.bin with its cache, the older table PROFIL, the
// switch between them, the presence tests of the outside programs and the shear areas.
#include "orvoextr/stab/stprofil.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/profil.h"
#include "platform/orvowin/environment.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Indexed by the high four bits of a record's first byte, so the order of the letters belongs to
// the file format.
const char typeLetters[] = "DUTLRKZEFO";
const int nameArea = 39;

// Singly linked in order of loading. Lookups hand out pointers into this list, which stay valid
// until Reset_Steel_Profile_State.
STEEL_PROFILE *cacheFirst = nullptr;
STEEL_PROFILE *cacheLast = nullptr;
int manager2Switch = 0;
int tarvexPresent = -1;     // -1: not decided yet
int shapeviewPresent = -1;
char *managerDefault = nullptr;
char *managerFilter = nullptr;
// One shared result buffer: each successful Find_Profile_Value_Record overwrites what the previous
// one returned.
PROFILE_VALUE_RECORD valueRecord;
long catalogueOpens = 0;
long recordReads = 0;
// Names whose records a lookup refused as damaged, as "<file>|<NAME>" (reported once each).
std::set<std::string> damagedProfiles;
std::string profileMessage;

// Upper-casing makes the key match however the caller spells the name, as the lookups ignore case
// too. The file prefix keeps equal names in the two tables apart.
std::string damagedKey(const char *fileKey, const char *name)
{
    std::string key = std::string(fileKey) + "|";
    for (const char *c = name ? name : ""; *c; ++c)
        key += char(std::toupper(static_cast<unsigned char>(*c)));
    return key;
}

std::string dataFile(const char *file)
{
    const char *data = KVTGetEnv("DATA");
    return data ? std::string(data) + "/" + file : std::string();
}

FILE *openCatalogue()
{
    const std::string path = dataFile("Steelcat.bin");
    if (path.empty())
        return nullptr;
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (fp)
        ++catalogueOpens;
    return fp;
}

bool sameName(const char *a, const char *b)
{
    return a && b && strcasecmp(a, b) == 0;
}

// strcasecmp as the catalogue orders: both names lower-cased character by character.
int compareNames(const char *a, const char *b)
{
    return strcasecmp(a ? a : "", b ? b : "");
}

void releaseNames(STEEL_PROFILE *p)
{
    // Both pointers are cleared after freeing, so the same record can be read into again or
    // released again without a double free.
    KVTFree(__FILE__, __LINE__, "null", const_cast<char *>(p->name));
    KVTFree(__FILE__, __LINE__, "null", const_cast<char *>(p->alt_name));
    p->name = nullptr;
    p->alt_name = nullptr;
}

char *copyName(const unsigned char *bytes, int length)
{
    // Names in the file carry no terminator, hence the extra byte.
    char *text = static_cast<char *>(KVTMalloc(__FILE__, __LINE__, "null", size_t(length) + 1));
    if (text) {
        std::memcpy(text, bytes, size_t(length));
        text[length] = '\0';
    }
    return text;
}

// The index counts from 0. The same p may be reused for one record after another, because reading
// releases the names of the previous one.
bool readRecordAt(FILE *fp, long index, STEEL_PROFILE *p)
{
    return std::fseek(fp, index * STEEL_PROFILE_RECORD_SIZE, SEEK_SET) == 0 &&
           Read_Steel_Profile_Record(fp, p) == 1;
}

bool executableFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

int programPresent(const char *relativePath)
{
    const char *exec = KVTGetEnv("EXEC");
    // A missing EXEC counts as "not present". The result is 0 or 1, so the caller's -1 for
    // "undecided" is replaced for good.
    return exec && executableFile(std::string(exec) + "/" + relativePath) ? 1 : 0;
}

void storeSetting(char *&slot, const char *text)
{
    // The old copy goes first, so text must not point into the slot's own string.
    KVTFree(__FILE__, __LINE__, "null", slot);
    slot = text ? KVTStrdup(__FILE__, __LINE__, "null", text) : nullptr;
}

// The older table: the first record whose upper-cased name begins with the key.
PROFILE_VALUE_RECORD *findInProfileTable(const char *name)
{
    char key[16];
    const char *trimmed = Trim_Blanks(name);
    int length = int(std::strlen(trimmed));
    if (length == 0)
        return nullptr;
    // Stored names are 15 bytes wide, so longer input is cut to that. The comparison below uses
    // only the key's length: "HEA 1" would accept "HEA 100" if that record comes first.
    length = std::min(length, 15);
    for (int i = 0; i < length; ++i)
        key[i] = char(std::toupper(static_cast<unsigned char>(trimmed[i])));
    key[length] = '\0';
    const std::string path = dataFile("PROFIL");
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!fp)
        return nullptr;
    unsigned char record[160];
    PROFILE_VALUE_RECORD *found = nullptr;
    // A record has 160 bytes: the name at 0, 27 floats from 16 to 123 and the type letter at 159.
    // The number n starts at 1 because it is shown in the refusal message; a short record at the
    // end stops the loop.
    for (long n = 1; std::fread(record, 1, sizeof record, fp) == sizeof record; ++n) {
        char stored[15];
        for (int i = 0; i < 15; ++i)
            stored[i] = char(std::toupper(record[i]));
        if (std::memcmp(stored, key, size_t(length)) != 0)
            continue;
        float values[27];
        for (int k = 0; k < 27; ++k)
            values[k] = Profile_File_Float(record + 16 + 4 * k);
        // The first record of the name decides: a damaged one is refused, not passed over for
        // a later record that merely begins with the same letters.
        if (Refuse_Damaged_Profile("PROFIL", path, n, Profile_Table_Record_Name(record).c_str(),
                                   values, 27, PROFILE_TABLE_IY, PROFILE_TABLE_IZ,
                                   PROFILE_TABLE_IW))
            break;
        // The shared buffer is touched only once the record is accepted, so a refused lookup
        // leaves the previous result intact. The name filled in is the caller's key, not the
        // longer name that may stand in the file.
        valueRecord.type = char(record[159]);
        std::snprintf(valueRecord.name, sizeof valueRecord.name, "%s", Pad_Blanks(key, 15));
        std::copy(values, values + 27, valueRecord.values);
        found = &valueRecord;
        break;
    }
    readClose(fp);
    return found;
}

} // namespace

// Expects the file at the start of a record, and p either zeroed or filled by an earlier read,
// because its names are freed first. A return of 0 can still leave new names in p when only the
// values were cut short, so the caller has to release them in that case too.
int Read_Steel_Profile_Record(FILE *fp, STEEL_PROFILE *p)
{
    if (!fp || !p)
        return 0;
    releaseNames(p);
    unsigned char head[5];
    unsigned char names[nameArea];
    unsigned char values[4 * STEEL_PROFILE_VALUES];
    if (std::fread(head, 1, sizeof head, fp) != sizeof head ||
        std::fread(names, 1, sizeof names, fp) != sizeof names)
        return 0;
    ++recordReads;
    // The first byte holds two things: 0x35 has high part 3, which is 'L', and low part 5, the
    // rotation used below. Ten letters cover high parts 0 to 9, so bytes from 160 up would index
    // past them and give type 0.
    p->type = head[0] < 160 ? typeLetters[head[0] >> 4] : 0;
    p->series = head[3];
    // Four fields share this byte: bit 7, bit 6, bits 5 to 3 and bits 2 to 0. For example 0xAB
    // gives flag_a 1, flag_b 0, code_1 5 and code_2 3.
    p->flag_a = head[4] >> 7 & 1;
    p->flag_b = head[4] >> 6 & 1;
    p->code_1 = head[4] >> 3 & 7;
    p->code_2 = head[4] & 7;
    // Within a byte a rotation repeats every 8 bits; names are kept inside the 39-byte area.
    const int n = (head[0] & 15) % 8;
    // The lengths come from the file and are cut so that both names together fit the area: 30 and
    // 20 become 30 and 9.
    const int c = std::min<int>(head[1], nameArea);
    const int d = std::min<int>(head[2], nameArea - c);
    // Rotates each used byte right by n: 0x81 with n = 1 becomes 0xC0. With n = 0 the left shift
    // by 8 falls outside the mask and the byte stays as it is.
    for (int i = 0; i < c + d; ++i)
        names[i] = static_cast<unsigned char>((names[i] >> n | names[i] << (8 - n)) & 0xff);
    // The alternative name follows the primary one without a gap. A length of 0 gives a null
    // pointer, so users of either name must allow for null.
    p->alt_name = d > 0 ? copyName(names + c, d) : nullptr;
    p->name = c > 0 ? copyName(names, c) : nullptr;
    if (std::fread(values, 1, sizeof values, fp) != sizeof values)
        return 0;
    for (int k = 0; k < STEEL_PROFILE_VALUES; ++k)
        p->values[k] = Profile_File_Float(values + 4 * k);
    // Applied once on reading; everything that takes values from a STEEL_PROFILE gets the scaled
    // numbers and must not scale again.
    p->values[12] *= 0.1f;
    p->values[13] *= 0.1f;
    // Twice the stored width less one web thickness: a stored 60 with tw = 8 becomes 112. Later
    // users of the width, such as the shear areas, work with this changed value.
    if (p->type == 'Z')
        p->values[STEEL_PROFILE_B] = 2.0f * p->values[STEEL_PROFILE_B] - p->values[STEEL_PROFILE_TW];
    return 1;
}

void Free_Steel_Profile(STEEL_PROFILE *profile)
{
    if (!profile)
        return;
    releaseNames(profile);
    KVTFree(__FILE__, __LINE__, "null", profile);
}

// Reads from the file on every call and returns a record the caller owns and gives back through
// Free_Steel_Profile; Find_Steel_Profile keeps it in the cache instead. Null covers a missing
// file, an unknown name and a refused record alike.
STEEL_PROFILE *Load_Steel_Profile(const char *name)
{
    if (!name)
        return nullptr;
    FILE *fp = openCatalogue();
    if (!fp)
        return nullptr;
    auto *p = static_cast<STEEL_PROFILE *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(STEEL_PROFILE)));
    if (!p) {
        readClose(fp);
        return nullptr;
    }
    // Whole records only: a partial record at the end of a damaged file is ignored.
    long size = 0;
    if (std::fseek(fp, 0, SEEK_END) == 0)
        size = std::ftell(fp);
    // The division drops an incomplete tail. An empty or unmeasurable file gives -1, which skips
    // the searches below.
    const long last = size / STEEL_PROFILE_RECORD_SIZE - 1;
    long at = 0;  // the record last read
    // The first and last records are tried separately because the bisection reads neither: it
    // stops when mid reaches 0, and rounding down keeps mid below hi.
    bool found = last >= 0 && readRecordAt(fp, 0, p) && sameName(p->name, name);
    if (!found && last >= 0) {
        at = last;
        found = readRecordAt(fp, last, p) && sameName(p->name, name);
        // Bisection over the primary names; files of one or two records go straight to the scan.
        long lo = 0, hi = last, mid = last / 2;
        // Relies on the file being sorted by primary name without regard to case. With last = 9, a
        // name near the front probes 4, 2, 1 and then stops at 0; one near the end probes 4, 6, 7,
        // 8.
        while (!found && mid != 0) {
            at = mid;
            if (!readRecordAt(fp, mid, p))
                break;
            // The stored name comes first, so a positive result means the wanted name lies nearer
            // the front.
            const int cmp = compareNames(p->name, name);
            if (cmp == 0) {
                found = true;
            } else if (cmp > 0) {
                const long next = (lo + mid) / 2;
                if (next == mid)
                    break;
                hi = mid;
                mid = next;
            } else {
                const long next = (hi + mid) / 2;
                // Reached when mid and hi are neighbours: with 8 and 9 the next probe would be 8
                // again, and without this test the loop would not end.
                if (next == mid)
                    break;
                lo = mid;
                mid = next;
            }
        }
    }
    if (!found) {
        // Alternative names are only found by a pass over the whole file.
        std::rewind(fp);
        // Sequential reading keeps i equal to the record's index, which the refusal message needs.
        // Primary names are not compared here, so a primary name out of sort order is not picked
        // up by this pass.
        for (long i = 0; i <= last && Read_Steel_Profile_Record(fp, p) == 1; ++i) {
            if (p->alt_name && sameName(p->alt_name, name)) {
                at = i;
                found = true;
                break;
            }
        }
    }
    readClose(fp);
    // A damaged record is never handed on: its values would reach sections and checks.
    if (found && Refuse_Damaged_Profile("Steelcat.bin", dataFile("Steelcat.bin"), at + 1,
                                        p->name ? p->name : name, p->values,
                                        STEEL_PROFILE_VALUES, STEEL_PROFILE_IY,
                                        STEEL_PROFILE_IZ, STEEL_PROFILE_IW)) {
        // The refusal recorded the primary name. Adding the caller's spelling lets
        // Steel_Profile_Damaged answer for the name actually asked for.
        damagedProfiles.insert(damagedKey("Steelcat.bin", name));  // also as an alternative name
        found = false;
    }
    if (!found) {
        Free_Steel_Profile(p);
        return nullptr;
    }
    p->next = nullptr;
    return p;
}

// The result belongs to the cache and must not be freed by the caller. Only successes are kept, so
// asking again for an unknown name opens and searches the file again.
const STEEL_PROFILE *Find_Steel_Profile(const char *name)
{
    if (!name)
        return nullptr;
    // A record cached under one of its names also serves requests for the other, without a second
    // copy.
    for (const STEEL_PROFILE *p = cacheFirst; p; p = p->next)
        if (sameName(p->name, name) || (p->alt_name && sameName(p->alt_name, name)))
            return p;
    STEEL_PROFILE *p = Load_Steel_Profile(name);
    if (!p)
        return nullptr;
    // Appending at the end leaves existing nodes in place, so pointers handed out earlier remain
    // usable.
    if (cacheLast)
        cacheLast->next = p;
    else
        cacheFirst = p;
    cacheLast = p;
    return p;
}

int Get_Steel_Profile_Values(const char *name, PROFILE_VALUE_RECORD *record)
{
    const STEEL_PROFILE *p = Find_Steel_Profile(name);
    if (!p || !record)
        return 0;
    record->type = char(p->type);
    for (int k = 0; k <= 8; ++k)
        record->values[k] = p->values[k];
    // The 27-value layout has no place for catalogue value 9, so from here each value moves down
    // by one: catalogue 10 lands in 9, and 27 lands in 26.
    for (int k = 9; k <= 25; ++k)
        record->values[k] = p->values[k + 1];
    record->values[26] = p->values[27];
    // The record gets the alternative name, not the one searched for. The substitute text is
    // padded to 15 characters, the name width of the older table.
    std::snprintf(record->name, sizeof record->name, "%s",
                  p->alt_name ? p->alt_name : "neues Profil   ");
    return 1;
}

PROFILE_VALUE_RECORD *Find_Profile_Value_Record(const char *name)
{
    if (!name)
        return nullptr;
    // The two sources exclude each other: with the manager active, a name missing from the
    // catalogue is not looked up in PROFIL. Both ways return the same shared buffer, so copy the
    // result before the next search.
    if (Profile_Manager2_Installed())
        return Get_Steel_Profile_Values(name, &valueRecord) ? &valueRecord : nullptr;
    return findInProfileTable(name);
}

// Returns 1 when the series has a rule and 0 for a null profile or an unlisted series, with all
// areas 0 in that case. Each output pointer may be null.
int Calc_Profile_Shear_Areas(const STEEL_PROFILE *profile, double *webArea, double *shearY,
                             double *shearZ)
{
    double web = 0.0, y = 0.0, z = 0.0;
    int rule = 0;
    if (profile) {
        const float *v = profile->values;
        const double h = v[STEEL_PROFILE_H], b = v[STEEL_PROFILE_B], tw = v[STEEL_PROFILE_TW],
                     tf = v[STEEL_PROFILE_TF], a = v[STEEL_PROFILE_A], r = v[STEEL_PROFILE_R1];
        const int s = profile->series;
        auto in = [s](std::initializer_list<int> list) {
            return std::find(list.begin(), list.end(), s) != list.end();
        };
        rule = 1;
        if ((s >= 1 && s <= 14) || (s >= 35 && s <= 40) || in({45, 46, 47, 53, 58})) {
            // Two flanges, with a fillet on both sides of the web. With h = 200, b = 100, tw = 6,
            // tf = 10, r = 12 and a = 3320, web is 6 * 180 = 1080, y is 2000 and z is 3320 - 2000
            // + 30 * 10 = 1620.
            web = tw * (h - 2.0 * tf);
            y = 2.0 * b * tf;
            z = a - 2.0 * b * tf + (tw + 2.0 * r) * tf;
        } else if ((s >= 15 && s <= 18) || in({34, 54, 55, 59})) {
            // Differs from the case above only in z, where the radius counts once instead of
            // twice.
            web = tw * (h - 2.0 * tf);
            y = 2.0 * b * tf;
            z = a - 2.0 * b * tf + (tw + r) * tf;
        } else if ((s >= 19 && s <= 23) || in({48, 49, 50})) {
            // Here a single flange is deducted, so the depth loses tf once and the strip beside
            // the web counts with half the flange thickness.
            web = tw * (h - tf);
            y = b * tf;
            z = a - b * tf + (tw + 2.0 * r) * tf / 2.0;
        } else if (in({24, 25, 41, 44})) {
            y = z = a * 0.6366197723677421;
        } else if ((s >= 26 && s <= 29) || in({31, 42, 43})) {
            // Splits the whole area in the ratio b to h: a = 30, b = 100 and h = 200 give 10 and
            // 20. The test avoids dividing by zero when both dimensions are 0.
            y = b + h != 0.0 ? a * b / (b + h) : 0.0;
            z = b + h != 0.0 ? a * h / (b + h) : 0.0;
        } else if (in({32, 33, 51, 52, 60})) {
            y = tf * b;
            z = tf * h;
        } else if (!in({30, 56, 57})) {
            // Only series outside all the lists arrive here. Series 30, 56 and 57 keep rule 1
            // although their areas stay 0, so a return of 1 does not promise non-zero areas.
            rule = 0;
        }
    }
    if (webArea)
        *webArea = web;
    if (shearY)
        *shearY = y;
    if (shearZ)
        *shearZ = z;
    return rule;
}

void Enable_Profile_Manager2(void)
{
    manager2Switch = 1;
    profileManagerSwitch = 1;
}

// The program is looked for once, on the first call after the switch is on, and the answer is kept
// until the state is reset. A program added or removed meanwhile goes unnoticed.
int Profile_Manager2_Installed(void)
{
    if (!manager2Switch)
        return 0;
    if (tarvexPresent < 0)
        tarvexPresent = programPresent("Tarvex");
    return tarvexPresent;
}

// Independent of the manager switch, but remembered in the same way.
int Shapeview_Installed(void)
{
    if (shapeviewPresent < 0)
        shapeviewPresent = programPresent("7Q-QELM/Shapeview");
    return shapeviewPresent;
}

void Set_Profile_Manager_Default(const char *name)
{
    // The blanks are replaced in the stored copy, so the caller's text stays unchanged and "HEA
    // 200" is later returned as "HEA~200". The filter below is stored as given.
    storeSetting(managerDefault, name);
    for (char *c = managerDefault; c && *c; ++c)
        if (*c == ' ')
            *c = '~';
}

void Set_Profile_Manager_Filter(const char *filter)
{
    storeSetting(managerFilter, filter);
}

const char *Get_Profile_Manager_Default(void)
{
    return managerDefault;
}

const char *Get_Profile_Manager_Filter(void)
{
    return managerFilter;
}

double Steel_Profile_Elastic_Modulus(const float *values, bool strongAxis)
{
    const double w1 = values[strongAxis ? STEEL_PROFILE_WY : STEEL_PROFILE_WZ];
    const double w2 = values[strongAxis ? STEEL_PROFILE_WY2 : STEEL_PROFILE_WZ2];
    // With two positive moduli the smaller one governs. With just one, the maximum picks it, so a
    // zero on the other side does not turn the result into 0.
    if (w1 > 0.0 || w2 > 0.0)
        return w1 > 0.0 && w2 > 0.0 ? std::min(w1, w2) : std::max(w1, w2);
    const double depth = values[strongAxis ? STEEL_PROFILE_H : STEEL_PROFILE_B];
    const double centroid = values[strongAxis ? STEEL_PROFILE_ZS : STEEL_PROFILE_YS];
    // Distance to the farther edge, used when neither modulus is positive. For a depth of 200, a
    // centroid at 60 gives 140, and an unset centroid gives the half depth of 100.
    const double outer = centroid > 0.0 ? std::max(centroid, depth - centroid) : depth / 2.0;
    return outer > 0.0 ? values[strongAxis ? STEEL_PROFILE_IY : STEEL_PROFILE_IZ] / outer : 0.0;
}

// Takes alpha in radians and keeps the sum Iy + Iz equal to I1 + I2. For I1 = 100, I2 = 20 and
// alpha = pi/4 the results are 60, 60 and -40. All three outputs must be non-null.
void Principal_To_Profile_Axes(double I1, double I2, double alpha, double *Iy, double *Iz,
                               double *Iyz)
{
    const double c = std::cos(alpha), s = std::sin(alpha);
    *Iy = I1 * c * c + I2 * s * s;
    *Iz = I1 * s * s + I2 * c * c;
    *Iyz = (I2 - I1) * s * c;
}

STEEL_PROFILE_AXES Steel_Profile_Axes(const STEEL_PROFILE *profile)
{
    STEEL_PROFILE_AXES a{};
    if (!profile)
        return a;
    const float *v = profile->values;
    a.alpha = std::atan(double(v[STEEL_PROFILE_TAN_ALPHA]));
    // Only a flag for the caller: the transformation below runs either way, and for alpha 0 it
    // returns the two principal values and a zero Iyz.
    a.turned = std::fabs(a.alpha) > 1e-9 ? 1 : 0;
    a.Iu = v[STEEL_PROFILE_IY];
    a.Iv = v[STEEL_PROFILE_IZ];
    Principal_To_Profile_Axes(a.Iu, a.Iv, a.alpha, &a.Iy, &a.Iz, &a.Iyz);
    // The stored distances are turned into distances from the heel: b = 100 with a stored 28 gives
    // 72. For other types ey and ez stay 0.
    if (profile->type == 'L') {
        // The catalogue places an angle's heel at y = b, z = h (the leg backs).
        a.ey = v[STEEL_PROFILE_B] - v[STEEL_PROFILE_YS];
        a.ez = v[STEEL_PROFILE_H] - v[STEEL_PROFILE_ZS];
    }
    return a;
}

// Null means that no problem was found. The tests run from the folder to the file to its size, so
// the message names the first obstacle. The escape \204 is the a-umlaut of code pages 437 and 850.
const char *Steel_Catalogue_Problem(void)
{
    if (!KVTGetEnv("DATA"))
        return "Der Profilkatalog Steelcat.bin ist nicht zu finden: der Datenordner (DATA) ist "
               "nicht angegeben.";
    FILE *fp = openCatalogue();
    if (!fp)
        return "Der Profilkatalog Steelcat.bin fehlt im Datenordner oder kann nicht gelesen "
               "werden.";
    long size = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0)
        size = std::ftell(fp);
    readClose(fp);
    // Stricter than the lookup, which still uses the whole records of a truncated file. A failed
    // seek leaves -1 and is reported here as well.
    if (size <= 0 || size % STEEL_PROFILE_RECORD_SIZE != 0)
        return "Der Profilkatalog Steelcat.bin ist besch\204digt (leer oder unvollst\204ndig).";
    return nullptr;
}

const char *Steel_Profile_Problem(const char *name)
{
    if (const char *problem = Steel_Catalogue_Problem())
        return problem;
    // The order matters: the search itself is what records a name as damaged, so asking for the
    // damage before it could miss one. A name that simply does not exist gives null, the same as a
    // good one.
    if (!name || Find_Steel_Profile(name) || !Steel_Profile_Damaged(name))
        return nullptr;
    // Kept in one shared string, so the returned pointer holds only until the next such message.
    profileMessage = std::string("Das Profil ") + name + " ist im Profilkatalog besch\204digt.";
    return profileMessage.c_str();
}

// Knows only what earlier lookups have recorded since the last reset; it does not read the file.
int Steel_Profile_Damaged(const char *name)
{
    return damagedProfiles.count(damagedKey("Steelcat.bin", name)) ? 1 : 0;
}

// Returns the index of the first value out of range, or -1. The places of the moments are passed
// in because the catalogue and the older table number them differently, while the values up to the
// area share their places.
int Profile_Value_Fault(const float *values, int count, int iy, int iz, int iw)
{
    if (!values)
        return -1;  // no record, nothing taken over
    for (int k = 0; k < count; ++k) {
        const double v = values[k];
        ReadRange range{-1e9, 1e9};
        // The fourth value may go down to 0, the first three only to 1e-6. Places not named here
        // keep the wide default range.
        if (k <= 3)
            range = {k == 3 ? 0.0 : 1e-6, 1000.0};
        else if (k == STEEL_PROFILE_A)
            range = {1e-6, 1e6};
        else if (k == iy || k == iz)
            range = {1e-12, 1e9};
        else if (k == iw)
            range = {0.0, 1e13};
        if (!readAccepts(v, range))
            return k;
    }
    return -1;
}

int Refuse_Damaged_Profile(const char *fileKey, const std::string &path, long record,
                           const char *name, const float *values, int count, int iy, int iz,
                           int iw)
{
    const int place = Profile_Value_Fault(values, count, iy, iz, iw);
    if (place < 0)
        return 0;
    // The insertion succeeds only the first time, so the message appears once per name and file,
    // while the return value refuses the record every time.
    if (damagedProfiles.insert(damagedKey(fileKey, name)).second) {
        static const char *const names[5] = {"h", "b", "s", "t", "A"};
        std::string field = "Satz " + std::to_string(record) + ", " + (name ? name : "") + ", ";
        // Places 0 to 4 use the short labels, the three moments their own, and the rest appear by
        // number, such as "Wert 12".
        if (place <= 4)
            field += names[place];
        else if (place == iy || place == iz || place == iw)
            field += place == iy ? "I_y" : place == iz ? "I_z" : "I_w";
        else
            field += "Wert " + std::to_string(place);
        readRefuse(path.empty() ? fileKey : path, 0, field, values[place], readSkipsRecord);
    }
    return 1;
}

int Steel_Profile_Count(void)
{
    FILE *fp = openCatalogue();
    if (!fp)
        return 0;
    long size = 0;
    if (std::fseek(fp, 0, SEEK_END) == 0)
        size = std::ftell(fp);
    readClose(fp);
    return size > 0 ? int(size / STEEL_PROFILE_RECORD_SIZE) : 0;
}

// Reads the record only to learn its name, then asks the cache, so the caller gets a lasting
// pointer. Null also covers an index past the end, a record without a name and one refused as
// damaged.
const STEEL_PROFILE *Steel_Profile_At(int index)
{
    if (index < 0)
        return nullptr;
    FILE *fp = openCatalogue();
    if (!fp)
        return nullptr;
    // Must start zeroed, because reading first frees the names it finds in the record.
    STEEL_PROFILE record{};
    const bool read = readRecordAt(fp, index, &record);
    readClose(fp);
    const STEEL_PROFILE *p = read && record.name ? Find_Steel_Profile(record.name) : nullptr;
    // Needed after a failed read too, as the names may already have been allocated when the values
    // ran short.
    releaseNames(&record);
    return p;
}

// Makes pointers from Find_Steel_Profile and Steel_Profile_At invalid, so no caller may still hold
// one. Names reported as damaged will be reported again; the two counters keep running.
void Reset_Steel_Profile_State(void)
{
    // The cache owns its records: forgetting them frees each with its names.
    while (cacheFirst) {
        STEEL_PROFILE *p = cacheFirst;
        // The successor is fetched before the node holding it is freed.
        cacheFirst = const_cast<STEEL_PROFILE *>(p->next);
        Free_Steel_Profile(p);
    }
    cacheLast = nullptr;
    damagedProfiles.clear();
    manager2Switch = 0;
    tarvexPresent = -1;
    shapeviewPresent = -1;
    storeSetting(managerDefault, nullptr);
    storeSetting(managerFilter, nullptr);
}

float Profile_File_Float(const unsigned char *bytes)
{
    // Assembles the value lowest byte first, so the result does not depend on the machine's own
    // byte order: 00 00 80 3F gives 1.0.
    const uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                          uint32_t(bytes[3]) << 24;
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Counts successful openings from any function here, including the problem test and the record
// count; a cache hit adds nothing.
long Steel_Catalogue_Opens(void)
{
    return catalogueOpens;
}

// Rises by one whenever the head and names of a record were read, so each bisection probe counts,
// even if the values are then cut short.
long Steel_Catalogue_Record_Reads(void)
{
    return recordReads;
}
