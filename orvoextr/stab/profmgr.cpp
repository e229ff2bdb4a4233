// Launch of the outside profile manager with its wait box and the answer file.
#include "orvoextr/stab/profmgr.h"

#include "kvtlib/kvtread.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

const char *const profileManagerTitleNew = "KVT - Profilmanager 2.0";
const char *const profileManagerTitleOld = "KVT - Profilmanager";

namespace {

// Holds the answer returned by Read_Profile_Manager_Answer; the next answer read overwrites it, so
// a caller that needs it longer must copy it.
char answer[PROFILE_ANSWER_SIZE + 1];
// Both counters start anew with each wait for an answer; a highest frame of -1 means that none was
// drawn.
int framesDrawn = 0;
int highestFrame = -1;

// The window title of the manager in use, decided at every test.
bool managerWindowOpen()
{
    const char *title = Profile_Manager2_Installed() ? profileManagerTitleNew : profileManagerTitleOld;
    return FindKVTWindow(title, int(std::strlen(title))) != 0;
}

int spawn(const std::vector<std::string> &args)
{
    // The argument array points into args, which outlives the call. args must hold at least the
    // program's path.
    return KVTSpawnv(1, args[0].c_str(), Profile_Manager_Argv(args).data());
}

} // namespace

std::vector<std::string> Profile_Manager_Arguments(const std::string &program, int transfer,
                                                   int newManager)
{
    // The program's path comes first because spawn starts args[0]. The default and the filter go
    // to the new manager alone, and each is left out when its getter gives null.
    std::vector<std::string> args{program};
    if (transfer)
        args.emplace_back("TRANSFER");
    if (newManager && Get_Profile_Manager_Default())
        args.push_back(std::string("DEFAULT=") + Get_Profile_Manager_Default());
    if (newManager && Get_Profile_Manager_Filter())
        args.push_back(std::string("FILTER=") + Get_Profile_Manager_Filter());
    return args;
}

std::vector<const char *> Profile_Manager_Argv(const std::vector<std::string> &args)
{
    // The pointers belong to the strings in args and hold while args lives unchanged. The closing
    // null marks the end of the list.
    std::vector<const char *> argv;
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return argv;
}

const char *Read_Profile_Manager_Answer(void)
{
    const char *temp = KVTGetEnv("TEMP");
    if (!temp)
        return nullptr;
    const std::string file = std::string(temp) + "/PROFIL";
    FILE *fp = std::fopen(file.c_str(), "r");
    if (!fp)
        return nullptr;
    char line[PROFILE_ANSWER_SIZE + 1] = {0};
    const bool read = std::fgets(line, sizeof line, fp) != nullptr;
    std::fclose(fp);
    // Removed even when nothing could be read, so that the same file is not taken as the answer to
    // a later call.
    std::remove(file.c_str());
    if (!read)
        return nullptr;
    // The line end (also "\r\n" of a file written on Windows); a last line without one keeps
    // all its characters.
    line[std::strcspn(line, "\r\n")] = '\0';
    std::snprintf(answer, sizeof answer, "%s", Trim_Blanks(line));
    // An answer of blanks alone counts as no answer.
    return answer[0] ? answer : nullptr;
}

// Returns a name just for a transfer that was answered. Without transfer the manager is started
// and left to run; with it the call blocks until the manager's window is closed.
const char *startProfileManager2(int transfer)
{
    const char *exec = KVTGetEnv("EXEC");
    if (!exec)
        return nullptr;
    if (managerWindowOpen()) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        // The octal escape ends after three digits; a hexadecimal one would take the following "e"
        // as a further digit.
        Fill_Message("Bitte schlie\341en Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    const std::string folder(exec);
    if (!transfer) {
        spawn({folder + "/PROFILE"});
        return nullptr;
    }
    // Decided once, so that the program started and its arguments belong to the same manager.
    const bool isNew = Profile_Manager2_Installed() != 0;
    spawn(Profile_Manager_Arguments(folder + (isNew ? "/Tarvex" : "/PROFILE"), 1, isNew));

    // Wait box in the middle of the screen.
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The saved area covers the box, the texts and the animation; anything drawn outside it would
    // stay on the screen after the restore.
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    const char *line1 = "Warte auf Antwort", *line2 = "des Profilmanagers";
    pxText(cx - 25, cy - 5, line1, int(std::strlen(line1)));
    pxText(cx - 25, cy + 13, line2, int(std::strlen(line2)));
    Push_RFont();

    // The window may take a moment to appear; then the animation runs while it is open.
    for (int poll = 0; poll < 30 && !managerWindowOpen(); ++poll)
        KVTSleep(100);
    framesDrawn = 0;
    highestFrame = -1;
    for (int frame = 0; managerWindowOpen(); frame = (frame + 1) % 18) {
        // The bitmap holds 18 pictures side by side, each 63 pixels wide: frame 17 spans columns
        // 1071 to 1133, then frame 0 follows.
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100,
                                    cy - 30, cx - 38, cy + 32, 201, -1, -1, -1, -1);
        ++framesDrawn;
        highestFrame = std::max(highestFrame, frame);
        pxFlsh();
        KVTSleep(60);
    }
    Restore_Screen_Rectangle();
    return Read_Profile_Manager_Answer();
}

int Profile_Manager_Frames_Drawn(void)
{
    return framesDrawn;
}

int Profile_Manager_Highest_Frame(void)
{
    return highestFrame;
}
