// The thirteen family lists of standard-profile names (the list file beside PROFIL, written by the
// profile generator from the table) and the change of a member section's shape type, which picks
// the new profile from these lists or carries the dimensions over to a parametric shape.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kvtlib/kvttext.h"
#include "membersection.h"
#include "mutools/mulines.h"
#include "platform/orvowin/environment.h"
#include "profil.h"
#include "profship.h"

namespace {

const char kListKeyword[] = "FAMILIE";
// More names than any table holds: a count beyond it marks a damaged file.
const long kMaxFamilyNames = 100000;

struct FamilyLists {
    bool loaded = false;
    std::string path;  // the file the lists were loaded from (or tried)
    std::vector<std::string> names[PROFILE_FAMILIES];
};
FamilyLists lists;

bool startsWith(const std::string &s, const char *prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Reads the whole file; any fault (unknown family, a family twice, a bad count, a missing, empty,
// too long or blank-holding name) rejects the file, so that no list is half loaded.
bool readLists(const std::string &path, std::vector<std::string> (&out)[PROFILE_FAMILIES])
{
    std::ifstream in(path);
    if (!in)
        return false;
    bool seen[PROFILE_FAMILIES] = {};
    std::string line;
    while (std::getline(in, line)) {
        Strip_Line_End(&line);
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream head(line);
        std::string keyword, rest;
        long family = 0, count = -1;
        if (!(head >> keyword >> family >> count) || keyword != kListKeyword || (head >> rest) ||
            family < 1 || family > PROFILE_FAMILIES || seen[family - 1] || count < 0 ||
            count > kMaxFamilyNames)
            return false;
        seen[family - 1] = true;
        std::vector<std::string> &list = out[family - 1];
        for (long i = 0; i < count; ++i) {
            if (!std::getline(in, line))
                return false;
            Strip_Line_End(&line);
            if (line.empty() || line.size() > 35 || line.find(' ') != std::string::npos)
                return false;
            list.push_back(line);
        }
    }
    return true;
}

const std::vector<std::string> *familyList(int family)
{
    if (family < 1 || family > PROFILE_FAMILIES)
        return nullptr;
    const char *data = KVTGetEnv("DATA");
    const std::string path = data ? std::string(data) + "/" + PROFILE_FAMILY_LIST_FILE : "";
    if (!lists.loaded || lists.path != path) {
        Reset_Profile_Family_Lists();
        lists.loaded = true;
        lists.path = path;
        std::vector<std::string> read[PROFILE_FAMILIES];
        if (data && readLists(path, read))
            for (int f = 0; f < PROFILE_FAMILIES; ++f)
                lists.names[f].swap(read[f]);
    }
    return &lists.names[family - 1];
}

// The family of a standard profile for a new shape type 0..5 (old family a).
int familyForType(int type, int a)
{
    switch (type) {
    case 0: return a == 3 || a == 4 || a == 5 || a == 7 || a == 9 || a == 12 ? a : 5;
    case 1: return 8;
    case 2: return a == 2 || a == 11 ? a : 2;
    case 3: return a == 1 ? 1 : 10;
    case 4: return 6;
    default: return 13;
    }
}

void setName(MemberSection *rec, const char *name)
{
    std::memset(rec->name, 0, sizeof rec->name);
    std::strncpy(rec->name, name, sizeof rec->name - 1);
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    rec->profileNumber = Lookup_Profile(rec->name, values, code);
}

// Depth, width, flange and web thickness; the end equals the start.
void shortWriteBack(MemberSection *rec, const UniformDimensions &u)
{
    rec->start[0] = u.u[0];
    rec->start[1] = u.u[1];
    rec->start[5] = u.u[3];
    rec->start[6] = u.u[2];
    std::memcpy(rec->end, rec->start, sizeof rec->end);
}

} // namespace

int Profile_List_Family(const char *name, char typeLetter)
{
    if (!name)
        return 0;
    std::string n(name);
    for (char &c : n)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (startsWith(n, "1/2I"))
        return 1;
    if (typeLetter == 'R' || startsWith(n, "MSH"))
        return 8;  // rectangular hollow sections
    if (n.empty())
        return 0;
    switch (n[0]) {
    case 'C': return 2;
    case 'D': return startsWith(n, "DIL") ? 3 : 0;
    case 'H': return n.size() > 1 && std::strchr("DELPX", n[1]) ? 4 : 0;
    case 'I': return 5;
    case 'L': return 6;
    case 'M': return 7;
    case 'S': return 9;
    case 'T': return 10;
    case 'U': return 11;
    case 'W': return 12;
    case 'Z': return 13;
    default: return 0;
    }
}

std::string Profile_Family_List_Text(const std::vector<std::pair<std::string, char>> &table)
{
    std::vector<std::string> names[PROFILE_FAMILIES];
    for (const auto &row : table)
        if (const int f = Profile_List_Family(row.first.c_str(), row.second))
            names[f - 1].push_back(row.first);
    std::string text = "# Profilnamen der Familien 1 bis 13 in der Ordnung der Profiltabelle PROFIL\n";
    for (int f = 0; f < PROFILE_FAMILIES; ++f) {
        text += std::string(kListKeyword) + " " + std::to_string(f + 1) + " " +
                std::to_string(names[f].size()) + "\n";
        for (const std::string &name : names[f])
            text += name + "\n";
    }
    return text;
}

int Profile_Family_Size(int family)
{
    const std::vector<std::string> *list = familyList(family);
    return list ? static_cast<int>(list->size()) : 0;
}

const char *Profile_Family_Entry(int family, int entry)
{
    const std::vector<std::string> *list = familyList(family);
    if (!list || entry < 0 || entry >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(entry)].c_str();
}

void Reset_Profile_Family_Lists(void)
{
    lists.loaded = false;
    lists.path.clear();
    for (std::vector<std::string> &list : lists.names)
        list.clear();
}

int Change_Member_Section_Type(int type, MemberSection *rec)
{
    if (!rec || ((type < 0 || type > 12) && type != MEMBER_SECTION_TYPE_IMPORTED))
        return 0;
    UniformDimensions first, second;
    Get_Uniform_Dimensions(rec, &first, &second);
    if (type == MEMBER_SECTION_TYPE_IMPORTED) {
        rec->type = type;
        shortWriteBack(rec, first);
        return 1;
    }
    if (rec->mode != 0) {
        if (rec->mode == 1 && type == 6)
            rec->tapered = 0;
        rec->type = type;
        Apply_Uniform_Dimensions(rec, &first, &second);
        return 1;
    }
    const bool catalogue = rec->entry == PROFILE_CATALOGUE_RESULT;
    if (type <= 5) {
        if (!catalogue) {
            const int family = familyForType(type, rec->family);
            const int size = Profile_Family_Size(family);
            rec->family = family;
            // An empty family (no list data) keeps the name and its entry.
            if (size > 0) {
                const int e = std::clamp(rec->entry, 0, size - 1);
                setName(rec, Profile_Family_Entry(family, e));
                rec->entry = e;
            }
        }
        rec->tapered = 0;
        rec->type = type;
        shortWriteBack(rec, first);
    } else if (type == 6) {
        if (catalogue) {
            rec->family = 4096;
            rec->tapered = 0;
        } else {
            const int d = std::clamp(rec->entry, 0, TUBE_DIAMETERS - 1);
            const int t = std::clamp(rec->entry2, 0, TUBE_THICKNESSES - 1);
            char name[40];
            // A found name is blank-padded as stored; the record keeps the name alone.
            if (Find_Tube_Profile_Name(d, t, name))
                Trim_String(name, TRIM_TRAILING);
            setName(rec, name);
        }
        rec->type = 6;
        shortWriteBack(rec, first);
    } else if (type == 10 && catalogue) {
        rec->family = 4097;
        rec->tapered = 0;
        rec->type = 10;
        shortWriteBack(rec, first);
    } else {
        rec->mode = 1;
        rec->type = type;
        Apply_Uniform_Dimensions(rec, &first, &second);
    }
    return 1;
}
