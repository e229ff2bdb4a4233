// Standard profiles by name: catalogue or PROFIL lookup with its one-entry cache, shape codes,
// and the list of profiles in use.
#include "orvoextr/stab/profil.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvttext.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/environment.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Plain data without constructors, since the array of entries is moved by KVTRealloc and a new
// slot is cleared with memset. The name holds 35 characters and its NUL.
struct ProfileEntry {
    int32_t key;
    int32_t shape;
    char name[36];
    float values[PROFILE_VALUE_COUNT];
};

// The last successful lookup under its trimmed name. An empty key marks the cache as empty, so
// clearing key[0] is enough to drop it.
struct LookupCache {
    char key[37];
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    int result;
};

LookupCache cache;
ProfileEntry *entries = nullptr;
int entryCount = 0;
int entryCapacity = 0;
long tableOpens = 0;
int lastRounds = 0;

// Marks a miss. The codes in PROFIL never start with "E", so "ERR" cannot be taken for a stored
// code.
void setUnknown(float *values, char *code)
{
    std::fill(values, values + PROFILE_VALUE_COUNT, 0.0f);
    std::strcpy(code, "ERR");
}

// The path of PROFIL in the folder named by DATA; empty without DATA.
std::string tablePath()
{
    const char *data = KVTGetEnv("DATA");
    return data ? std::string(data) + "/PROFIL" : std::string();
}

// The caller closes the file. A failed open is not counted in tableOpens.
FILE *openTable()
{
    const std::string path = tablePath();
    if (path.empty())
        return nullptr;
    // Binary mode is needed because records are addressed by computed byte offsets.
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (fp)
        ++tableOpens;
    return fp;
}

long recordCount(FILE *fp)
{
    // The division drops an incomplete last record: 479 bytes count as 2 records. The file
    // position is left at the end, so readers must seek first.
    if (std::fseek(fp, 0, SEEK_END) != 0)
        return 0;
    return std::ftell(fp) / PROFILE_RECORD_SIZE;
}

// The stored name of record n (from 1).
bool storedName(FILE *fp, int n, char name[16])
{
    unsigned char bytes[16];
    // Reads just the name field, with record 3 starting at byte 320. A number below 1 or a short
    // read beyond the end gives false and leaves name unchanged.
    if (n < 1 || std::fseek(fp, long(n - 1) * PROFILE_RECORD_SIZE, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, fp) != sizeof bytes)
        return false;
    std::snprintf(name, 16, "%s", Profile_Table_Record_Name(bytes).c_str());
    return true;
}

// The searched name's characters upper-cased against the stored ones as they are; a name that
// ends first is the smaller.
int compareToStored(const char *name, const char *stored)
{
    // The loop ends at the first difference or at the common end. "IPE30" against "IPE300"
    // compares NUL with '0' and gives -48, so the shorter name sorts first.
    for (;; ++name, ++stored) {
        const int a = std::toupper(static_cast<unsigned char>(*name));
        const int b = static_cast<unsigned char>(*stored);
        if (a != b || a == 0)
            return a - b;
    }
}

// A name of at most 35 characters from a fixed-length, blank-padded field.
std::string fixedName(const char *name, int nameLength)
{
    if (!name || nameLength <= 0)
        return std::string();
    // Going through c_str cuts the copy at a NUL inside the field. Trailing blanks stay and are
    // left to the trimming in the called functions.
    return std::string(name, size_t(std::min(nameLength, 35))).c_str();
}

// The form in which names are stored and searched in the list; adding and reading must both use
// it, or an entry would not be found again. Its size matches ProfileEntry::name.
std::string entryKeyText(const char *name)
{
    char text[36];
    Copy_String_Trim_Pad(name, text, sizeof text, TRIM_LEADING | TRIM_TRAILING);
    return text;
}

// Compares with regard to case. The pointer holds until the list grows or is reset, because
// growing may move the array; callers outside get the key instead.
ProfileEntry *findEntry(const std::string &name)
{
    for (int i = 0; i < entryCount; ++i)
        if (name == entries[i].name)
            return &entries[i];
    return nullptr;
}

ProfileEntry *findEntry(int key)
{
    for (int i = 0; i < entryCount; ++i)
        if (entries[i].key == key)
            return &entries[i];
    return nullptr;
}

// Returns the key as the sign of success. Without an entry it returns 0 and leaves values and
// shape untouched. With n = 40, 35 values are copied and the last 5 set to 0; with n = 10 just the
// first 10 are written.
int copyEntry(const ProfileEntry *e, float *values, int n, int *shape)
{
    if (!e)
        return 0;
    if (values) {
        for (int k = 0; k < std::min(n, int(PROFILE_VALUE_COUNT)); ++k)
            values[k] = e->values[k];
        for (int k = PROFILE_VALUE_COUNT; k < n; ++k)
            values[k] = 0.0f;
    }
    if (shape)
        *shape = e->shape;
    return e->key;
}

} // namespace

std::string Profile_Table_Record_Name(const unsigned char *record)
{
    int k = 0;
    while (k < 15 && record[k] != ' ' && record[k] != '\0')
        ++k;
    return std::string(reinterpret_cast<const char *>(record), size_t(k));
}

// Each round probes both ends and the middle, then halves the range twice, leaving about a
// quarter. With count = 10 the first round probes 1, 5 and 10; a name above record 5 is compared
// with record 7, leaving 7..10 or 5..7. The table must be sorted as compareToStored orders names.
int Search_Profile_File(const char *name, FILE *fp, int count, float *values, char *code)
{
    char key[256];
    std::snprintf(key, sizeof key, "%s", name ? name : "");
    key[std::strcspn(key, " ")] = '\0';
    lastRounds = 0;
    int lo = 1, hi = count, found = 0;
    char stored[16];
    // A record that cannot be read neither matches nor counts as smaller than the key, so the
    // search then goes on in the lower part.
    auto matches = [&](int n) { return storedName(fp, n, stored) && compareToStored(key, stored) == 0; };
    auto greaterThan = [&](int n) { return storedName(fp, n, stored) && compareToStored(key, stored) > 0; };
    // There is no early end for a range that cannot shrink further: an absent name takes all 11
    // rounds in a table with records. Without a file, records or a name the loop is skipped and
    // lastRounds stays 0.
    for (int round = 1; fp && count > 0 && key[0] && round <= 11 && !found; ++round) {
        lastRounds = round;
        const int m = (lo + hi) / 2;
        for (int n : {lo, m, hi})
            if (!found && matches(n))
                found = n;
        if (found || round == 11)
            break;
        // The bounds stay inclusive and may be probed again in the next round; the quarter point q
        // itself is compared just for order here and for equality once it is a bound.
        if (greaterThan(m)) {
            const int q = (m + hi) / 2;
            if (greaterThan(q))
                lo = q;
            else
                lo = m, hi = q;
        } else {
            const int q = (lo + m) / 2;
            if (greaterThan(q))
                lo = q, hi = m;
            else
                hi = q;
        }
    }
    unsigned char record[PROFILE_RECORD_SIZE];
    // The probes read names alone, so the whole record is fetched now. A failure here counts as
    // not found.
    if (!found || std::fseek(fp, long(found - 1) * PROFILE_RECORD_SIZE, SEEK_SET) != 0 ||
        std::fread(record, 1, sizeof record, fp) != sizeof record) {
        setUnknown(values, code);
        return 0;
    }
    float read[PROFILE_VALUE_COUNT];
    // The last value, k = 34, starts at byte 152 and ends just before the code at byte 156.
    for (int k = 0; k < PROFILE_VALUE_COUNT; ++k)
        read[k] = Profile_File_Float(record + 16 + 4 * k);
    if (Refuse_Damaged_Profile("PROFIL", tablePath(), found,
                               Profile_Table_Record_Name(record).c_str(), read, PROFILE_VALUE_COUNT,
                               PROFILE_TABLE_IY, PROFILE_TABLE_IZ, PROFILE_TABLE_IW)) {
        setUnknown(values, code);
        return 0;
    }
    // The caller's values are filled after the damage check, so the numbers of a refused record do
    // not reach it.
    std::copy(read, read + PROFILE_VALUE_COUNT, values);
    std::memcpy(code, record + 156, 4);
    code[4] = '\0';
    return found;
}

int Profile_Missing(const char *name, FILE *fp, int count, float *values, char *code)
{
    return Search_Profile_File(name, fp, count, values, code) == 0 ? 1 : 0;
}

// Answers from the cache, else from the catalogue while it is installed, else from PROFIL. The two
// sources do not back each other up: a name the installed catalogue lacks is unknown even if
// PROFIL holds it.
int Lookup_Profile(const char *name, float *values, char *code)
{
    char key[37];
    Copy_String_Trim_Pad(name, key, sizeof key, TRIM_LEADING | TRIM_TRAILING);
    // This comparison minds case although the table search does not, so "ipe300" after "IPE300" is
    // searched anew. A hit opens no file.
    if (key[0] && std::strcmp(key, cache.key) == 0) {
        std::copy(cache.values, cache.values + PROFILE_VALUE_COUNT, values);
        std::strcpy(code, cache.code);
        return cache.result;
    }
    int result;
    if (Profile_Manager2_Installed()) {
        const STEEL_PROFILE *p = Find_Steel_Profile(key);
        if (!p) {
            setUnknown(values, code);
            cache.key[0] = '\0';
            return 0;
        }
        // The catalogue's places: P0..P8 = 0..8, P9..P23 = 10..24, P24..P26 = 25..27, P27 = 29,
        // P29..P33 = 30..34; P28 and P34 are 0 and no value from P24 on is negative.
        const float *v = p->values;
        for (int k = 0; k <= 8; ++k)
            values[k] = v[k];
        // The catalogue's place 9 is left out, which shifts the following places by one: P13 comes
        // from v[14] and P24 from v[25]. Place 28 is left out too.
        for (int k = 9; k <= 26; ++k)
            values[k] = v[k + 1];
        values[27] = v[29];
        values[28] = 0.0f;
        for (int k = 29; k <= 33; ++k)
            values[k] = v[k + 1];
        values[34] = 0.0f;
        for (int k = 24; k <= 33; ++k)
            values[k] = std::max(values[k], 0.0f);
        std::strcpy(code, "0   ");
        result = PROFILE_CATALOGUE_RESULT;
    } else {
        FILE *fp = openTable();
        if (!fp) {
            cache.key[0] = '\0';
            return 0;
        }
        result = Search_Profile_File(key, fp, int(recordCount(fp)), values, code);
        std::fclose(fp);
        // Failures are not cached; the same unknown name is searched again at the next call.
        if (result < 1) {
            cache.key[0] = '\0';
            return result;
        }
    }
    std::strcpy(cache.key, key);
    std::copy(values, values + PROFILE_VALUE_COUNT, cache.values);
    std::strcpy(cache.code, code);
    cache.result = result;
    return result;
}

int Profile_Family(const char *name)
{
    if (!name)
        return SHAPE_UNKNOWN;
    if (Profile_Manager2_Installed()) {
        if (const STEEL_PROFILE *p = Find_Steel_Profile(name)) {
            switch (p->type) {
            case 'D': return SHAPE_I;
            case 'F': return SHAPE_FLAT;
            case 'K': return SHAPE_ROUND_TUBE;
            case 'L': return SHAPE_ANGLE;
            case 'O': return SHAPE_ROUND_BAR;
            case 'R': return SHAPE_RECT_HOLLOW;
            case 'T': return SHAPE_T;
            case 'U': return SHAPE_CHANNEL;
            case 'Z': return SHAPE_Z;
            default: break;
            }
        }
    }
    // Reached without the catalogue, for a name it lacks and for a type letter not listed above.
    // "R114.3X5.0" gives a round tube, while a name starting with "RR" or "QR" gives a rectangular
    // hollow section.
    const unsigned char first = static_cast<unsigned char>(name[0]);
    const int second = name[0] ? std::toupper(static_cast<unsigned char>(name[1])) : 0;
    if (first == 0xAB)  // the half sign of the maker's 8-bit texts
        return SHAPE_T;
    switch (std::toupper(first)) {
    case '1':
    case 'T': return SHAPE_T;
    case 'C':
    case 'U': return SHAPE_CHANNEL;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W': return SHAPE_I;
    case 'F': return SHAPE_FLAT;
    case 'L': return SHAPE_ANGLE;
    case 'M': return SHAPE_RECT_HOLLOW;
    case 'Q': return second == 'R' ? SHAPE_RECT_HOLLOW : SHAPE_UNKNOWN;
    case 'R': return second == 'R' ? SHAPE_RECT_HOLLOW : SHAPE_ROUND_TUBE;
    case 'Z': return SHAPE_Z;
    default: return SHAPE_UNKNOWN;
    }
}

int Round_Tube_Record_Range(int *first, int *last)
{
    int a = 0, b = 0;
    if (FILE *fp = openTable()) {
        const long count = recordCount(fp);
        char name[16];
        // Goes through the records in order up to the first unreadable one. As the table is
        // sorted, the names with "R" and a digit lie together, so the first and last hit bound
        // them all.
        for (int n = 1; n <= count && storedName(fp, n, name); ++n) {
            if (name[0] == 'R' && std::isdigit(static_cast<unsigned char>(name[1]))) {
                if (!a)
                    a = n;
                b = n;
            }
        }
        std::fclose(fp);
    }
    if (first)
        *first = a;
    if (last)
        *last = b;
    return a ? 1 : 0;
}

int Add_Profile_Entry(const char *name)
{
    const std::string text = entryKeyText(name);
    if (const ProfileEntry *e = findEntry(text))
        return e->key;
    if (entryCount == entryCapacity) {
        // Room grows by ten entries. The new pointer is kept apart until it is known to be valid,
        // so a failure leaves the list's pointer and capacity as they were.
        void *grown = KVTRealloc(__FILE__, __LINE__, "null", entries,
                                 sizeof(ProfileEntry) * size_t(entryCapacity + 10));
        if (!grown)
            return 0;
        entries = static_cast<ProfileEntry *>(grown);
        entryCapacity += 10;
    }
    ProfileEntry &e = entries[entryCount];
    // The slot lies beyond entryCount until the lookup succeeds, so an unknown name leaves the
    // list unchanged and the slot is used again.
    std::memset(&e, 0, sizeof e);
    char code[5];
    if (Lookup_Profile(name, e.values, code) <= 0)
        return 0;
    std::snprintf(e.name, sizeof e.name, "%s", text.c_str());
    e.shape = Profile_Family(name);
    // The count is raised first, so the first key is 131073 and no key is 0.
    e.key = PROFILE_ENTRY_KEY_BASE + ++entryCount;
    return e.key;
}

int Get_Profile_Entry(const char *name, float *values, int n, int *shape)
{
    return copyEntry(findEntry(entryKeyText(name)), values, n, shape);
}

int Get_Profile_Entry_By_Key(int key, char *name, int nameSize, float *values, int n, int *shape)
{
    const ProfileEntry *e = findEntry(key);
    if (e && name && nameSize > 0)
        std::snprintf(name, size_t(nameSize), "%s", e->name);
    return copyEntry(e, values, n, shape);
}

void Lookup_Profile_Ref(int *result, float *values, const char *name, int nameLength)
{
    if (!Profile_Manager2_Installed()) {
        *result = -1;
        return;
    }
    // Local values keep the caller's array unchanged when the name is unknown.
    float v[PROFILE_VALUE_COUNT];
    char code[5];
    *result = Lookup_Profile(fixedName(name, nameLength).c_str(), v, code);
    if (*result > 0)
        std::copy(v, v + PROFILE_VALUE_COUNT, values);
}

void Add_Profile_Entry_Ref(int *result, const char *name, int nameLength)
{
    *result = Add_Profile_Entry(fixedName(name, nameLength).c_str());
}

void Get_Profile_Entry_Ref(int *result, float *values, const int *n, int *shape, const char *name,
                           int nameLength)
{
    *result = Get_Profile_Entry(fixedName(name, nameLength).c_str(), values, *n, shape);
}

void Get_Profile_Entry_By_Key_Ref(int *result, const int *key, float *values, const int *n,
                                  int *shape, char *name, int nameLength)
{
    char text[36] = {0};
    *result = Get_Profile_Entry_By_Key(*key, text, sizeof text, values, *n, shape);
    // Writes no NUL: "IPE300" in a field of 8 gets two blanks, and a longer name is cut. When the
    // key is unknown the field stays as it was.
    if (*result && name && nameLength > 0) {
        const size_t length = std::strlen(text);
        for (int k = 0; k < nameLength; ++k)
            name[k] = size_t(k) < length ? text[k] : ' ';
    }
}

// Keys start again at 131073 afterwards, so keys handed out before must be dropped. The counts of
// opens and rounds are kept.
void Reset_Profile_Table_State(void)
{
    cache.key[0] = '\0';
    KVTFree(__FILE__, __LINE__, "null", entries);
    entries = nullptr;
    entryCount = entryCapacity = 0;
    Reset_Profile_Family_Lists();
}

long Profile_Table_Opens(void)
{
    return tableOpens;
}

int Profile_Search_Rounds(void)
{
    return lastRounds;
}
