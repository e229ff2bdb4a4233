// Hand-over to the outside profile manager.
#include "editor/profilemanager.h"

#include "editor/elementitemdialog.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/process.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum ManagerKind { KIND_UNDECIDED, KIND_NEW, KIND_OLD };

ManagerKind managerKind = KIND_UNDECIDED;

bool managerWindowOpen(const char *title)
{
    return FindKVTWindow(title, int(std::strlen(title))) != 0;
}

} // namespace

void setProfileManagerFilter(const char *filter)
{
    Set_Profile_Manager_Filter(filter);
}

void setProfileManagerDefault(const char *profile)
{
    Set_Profile_Manager_Default(profile);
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
                           QStringLiteral("Der Profilmanager ist bereits aktiv.\n"
                                          "Bitte schließen Sie das Fenster\n"
                                          "und versuchen es erneut."),
                           QStringLiteral(":/warning_msg_symbol.png"));
        return nullptr;
    }

    const std::string program = folder + (isNew ? "/Tarvex" : "/PROFILE");
    const std::vector<std::string> args = Profile_Manager_Arguments(program, transfer, isNew);
    const std::vector<const char *> argv = Profile_Manager_Argv(args);
    // Runs until the manager has ended (the application keeps painting meanwhile); a manager
    // that cannot be started is named in a message and leaves nothing to wait for or to read.
    if (KVTSpawnvTold(0, program.c_str(), argv.data()) == -1)
        return nullptr;
    // A manager that handed its window to another process is waited for until it closes.
    while (managerWindowOpen(title))
        KVTSleep(60);

    return transfer ? Read_Profile_Manager_Answer() : nullptr;
}
