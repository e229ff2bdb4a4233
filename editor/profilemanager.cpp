// Hand-over to the outside profile manager.
#include "editor/profilemanager.h"

#include "editor/elementitemdialog.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/process.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

const char *const profileManagerTitleNew = "KVT - Profilmanager 2.0";
const char *const profileManagerTitleOld = "KVT - Profilmanager";

namespace {

enum ManagerKind { KIND_UNDECIDED, KIND_NEW, KIND_OLD };

ManagerKind managerKind = KIND_UNDECIDED;
std::string filterText;
bool filterSet = false;
std::string defaultProfile;
bool defaultSet = false;
char answer[PROFILE_ANSWER_SIZE + 1];

bool managerWindowOpen(const char *title)
{
    return FindKVTWindow(title, int(std::strlen(title))) != 0;
}

// The first line of the answer file, at most PROFILE_ANSWER_SIZE characters, without its line
// end and surrounding blanks, into answer; the file is deleted after reading. False without a
// file or name.
bool readAnswer(const std::string &file)
{
    FILE *fp = std::fopen(file.c_str(), "r");
    if (!fp)
        return false;
    char line[PROFILE_ANSWER_SIZE + 1] = {0};
    const bool read = std::fgets(line, sizeof line, fp) != nullptr;
    std::fclose(fp);
    std::remove(file.c_str());
    if (!read)
        return false;
    line[std::strcspn(line, "\r\n")] = '\0';
    std::snprintf(answer, sizeof answer, "%s", Trim_Blanks(line));
    return answer[0] != '\0';
}

} // namespace

void setProfileManagerFilter(const char *filter)
{
    filterSet = filter != nullptr;
    filterText = filter ? filter : "";
}

void setProfileManagerDefault(const char *profile)
{
    defaultSet = profile != nullptr;
    defaultProfile = profile ? profile : "";
    for (char &c : defaultProfile)
        if (c == ' ')
            c = '~';
}

void resetProfileManagerKind()
{
    managerKind = KIND_UNDECIDED;
}

const char *startProfileManager(int transfer)
{
    const char *exec = KVTGetEnv("EXEC");
    if (!exec)
        return nullptr;
    const std::string folder(exec);
    if (managerKind == KIND_UNDECIDED)
        managerKind = QFileInfo(QString::fromLocal8Bit((folder + "/Tarvex").c_str())).isFile()
                          ? KIND_NEW
                          : KIND_OLD;
    const bool isNew = managerKind == KIND_NEW;
    const char *title = isNew ? profileManagerTitleNew : profileManagerTitleOld;
    if (managerWindowOpen(title)) {
        showElementMessage(QStringLiteral("Achtung!"),
                           QStringLiteral("Der Profilmanager ist bereits aktiv. Bitte schließen "
                                          "Sie das Fensterund versuchen es erneut."),
                           QStringLiteral(":/warning_msg_symbol.png"));
        return nullptr;
    }

    const std::string program = folder + (isNew ? "/Tarvex" : "/PROFILE");
    std::string defaultArg, filterArg;
    const char *argv[5] = {program.c_str(), nullptr, nullptr, nullptr, nullptr};
    int argc = 1;
    if (transfer)
        argv[argc++] = "TRANSFER";
    if (isNew && defaultSet) {
        defaultArg = "DEFAULT=" + defaultProfile;
        argv[argc++] = defaultArg.c_str();
    }
    if (isNew && filterSet) {
        filterArg = "FILTER=" + filterText;
        argv[argc++] = filterArg.c_str();
    }
    // Runs until the manager has ended (the application keeps painting meanwhile); a manager
    // that cannot be started is named in a message and leaves nothing to wait for or to read.
    if (KVTSpawnvTold(0, program.c_str(), argv) == -1)
        return nullptr;
    // A manager that handed its window to another process is waited for until it closes.
    while (managerWindowOpen(title))
        KVTSleep(60);

    const char *temp = KVTGetEnv("TEMP");
    if (!temp || !transfer)
        return nullptr;
    return readAnswer(std::string(temp) + "/PROFIL") ? answer : nullptr;
}
