// Launchers of the auxiliary programs and the archive extraction (see mulaunch.h).
#include "mutools/mulaunch.h"

#include "mutools/mutext.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/os/paths.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kPathSize = 1024;

// One auxiliary program with a waiting box: its file name, the Latin-1 title of its window, the
// waiting text (CP850) with its x offset from the screen centre and the first line of the
// "already active" message.
struct WaitedProgram {
    const char *file;
    const char *title;
    const char *waitText;
    int offset;
    const char *const *busyLines;
};

const char *const kForcepikBusy[] = {"Das KVT-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-",
                                     "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                                     "das Fenster und versuchen es erneut.", nullptr};
const char *const kPartpickBusy[] = {"Das KVT-Werkzeug zur Auswahl von Bauteilen",
                                     "ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                                     "das Fenster und versuchen es erneut.", nullptr};
const char *const kSheetoraBusy[] = {"Das KVT-Werkzeug zur Planbearbeitung",
                                     "ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                                     "das Fenster und versuchen es erneut.", nullptr};

const WaitedProgram kForcepik = {"Forcepik", "KVT - Schnittgr\xF6\xDF" "enauswahl",
                                 "Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus", -110,
                                 kForcepikBusy};
const WaitedProgram kPartpick = {"Partpick", "KVT - Bauteilauswahl",
                                 "Bitte w\x84hlen Sie ein Bauteil aus", -110, kPartpickBusy};
const WaitedProgram kSheetora = {"Sheetora", "KVT - Planbearbeitung",
                                 "Warte auf Ende des Planerstellungsmoduls", -130, kSheetoraBusy};

void showBox(const char *title, const char *const *lines)
{
    Init_Message();
    if (title != nullptr)
        Set_Message_Title(title);
    for (; *lines != nullptr; ++lines)
        Fill_Message(*lines);
    Draw_Message();
}

// The program file EXEC/<name>, or EXEC/<name>.exe when only that one exists; false without
// EXEC or when the path does not fit.
bool programFile(const char *name, char *path, size_t size)
{
    const char *exec = KVTGetEnv("EXEC");
    if (exec == nullptr || osJoinPath(path, size, exec, name) == nullptr)
        return false;
    std::string withExe = std::string(path) + ".exe";
    if (osAccess(path, 0) != 0 && osAccess(withExe.c_str(), 0) == 0 && withExe.size() < size)
        std::strcpy(path, withExe.c_str());
    return true;
}

bool titleShown(const WaitedProgram &program)
{
    return FindKVTWindow(program.title, static_cast<int>(std::strlen(program.title))) != 0;
}

void drawSquare(int cx, int cy, int k, int fill, int frame)
{
    int x = cx - 110 + 23 * k;
    pxFgc(fill);
    pxRect(x, cy, x + 15, cy + 15);
    pxFgc(frame);
    pxFRct(x, cy, x + 15, cy + 15);
}

// Draws the waiting box and polls the program's window until it has closed and the program
// (process id pid) has ended. The program we started tells its window itself once it runs, which
// on a busy machine may take longer than the polls for the window: until the program has ended,
// the wait goes on, so that its result file is complete and no later start finds it still open.
void waitWithBox(const WaitedProgram &program, int pid)
{
    auto runs = [pid] { return CheckKVTProcess(pid, nullptr) == 0; };
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int white = Nearest_RGB_Color(255, 255, 255);
    int black = Nearest_RGB_Color(0, 0, 0);
    int blue = Nearest_RGB_Color(0, 128, 255);
    int saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
    pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
    pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
    pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
    Pop_RFont(4096);
    pxText(cx + program.offset, cy - 10, program.waitText, -1);
    pxText(cx + program.offset + 1, cy - 10, program.waitText, -1);
    Push_RFont();
    for (int k = 0; k < 10; ++k) {
        pxFgc(blue);
        pxFRct(cx - 110 + 23 * k, cy, cx - 110 + 23 * k + 15, cy + 15);
    }
    pxFlsh();
    setMouseCursor(6);

    for (int poll = 0; poll < 30 && !titleShown(program) && runs(); ++poll)
        KVTSleep(100);
    int lit = 0;
    while (titleShown(program) || runs()) {
        drawSquare(cx, cy, lit, white, blue);
        lit = (lit + 1) % 10;
        drawSquare(cx, cy, lit, blue, black);
        pxFlsh();
        KVTSleep(120);
    }
    setMouseCursor(0);
    if (saved)
        Restore_Screen_Rectangle();
    pxFlsh();
}

// Steps shared by Forcepik, Partpick and Sheetora: refuses while the program's window is open,
// starts it with the arguments (after the program path) and waits with the box. 1 when it ran.
int startAndWait(const WaitedProgram &program, const std::vector<std::string> &arguments)
{
    if (titleShown(program)) {
        showBox(nullptr, program.busyLines);
        return 0;
    }
    char path[kPathSize];
    if (!programFile(program.file, path, sizeof path))
        return 0;
    std::vector<const char *> argv = {path};
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const int pid = KVTSpawnvTold(1, path, argv.data());
    if (pid < 0)
        return 0;
    waitWithBox(program, pid);
    return 1;
}

int skipSpace(FILE *fp)
{
    int c;
    do
        c = std::getc(fp);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

// After the skipped white space: a text between 0xAE and 0xAF (or the end of the file), at
// most 255 characters, stored cut to the field. Without the opening byte the field stays and the
// byte is consumed.
void readPickedText(FILE *fp, char *field, size_t size)
{
    if (skipSpace(fp) != 0xAE)
        return;
    char text[256];
    int n = 0;
    int c;
    while ((c = std::getc(fp)) != EOF && c != 0xAF)
        if (n < 255)
            text[n++] = static_cast<char>(c);
    text[n] = '\0';
    Copy_Bounded(field, text, size);
}

} // namespace

int Forcepik_Installed(void)
{
    char path[kPathSize];
    return programFile(kForcepik.file, path, sizeof path) && osAccess(path, 1) == 0 ? 1 : 0;
}

int runForcepik(const char *exportFile, int number1, int number2, int number3, int number4,
                int count, const char *const *texts)
{
    std::vector<std::string> arguments = {exportFile != nullptr ? exportFile : ""};
    for (int number : {number1, number2, number3, number4})
        arguments.push_back(std::to_string(number));
    if (count != 0) {
        arguments.push_back(std::to_string(count));
        for (int i = 0; i < count && texts != nullptr; ++i)
            arguments.push_back(texts[i] != nullptr ? texts[i] : "");
    }
    return startAndWait(kForcepik, arguments);
}

Picked_Component *runPartpick(int mode)
{
    static Picked_Component picked;
    const char *temp = KVTGetEnv("TEMP");
    if (temp == nullptr)
        return nullptr; // the result could not be read: Partpick is not started

    if (!startAndWait(kPartpick, {std::to_string(mode)}))
        return nullptr;
    char file[kPathSize];
    if (osJoinPath(file, sizeof file, temp, "Partpick.tmp") == nullptr)
        return nullptr;
    FILE *fp = std::fopen(file, "rb");
    if (fp == nullptr)
        return nullptr;
    picked.archive[0] = '\0';
    // A damaged file gives what it holds; the fields not found keep their values.
    (void)std::fscanf(fp, "%d%d", &picked.number1, &picked.number2);
    char *fields[6] = {picked.name, picked.text2, picked.text3, picked.path, picked.text5,
                       picked.text6};
    const size_t sizes[6] = {sizeof picked.name,  sizeof picked.text2, sizeof picked.text3,
                             sizeof picked.path,  sizeof picked.text5, sizeof picked.text6};
    for (int i = 0; i < 6; ++i)
        readPickedText(fp, fields[i], sizes[i]);
    picked.archived = 0;
    if (std::fscanf(fp, "%d", &picked.archived) == 1 && picked.archived != 0)
        readPickedText(fp, picked.archive, sizeof picked.archive);
    std::fclose(fp);
    std::remove(file);
    return &picked;
}

int runSheetora(const char *argument1, const char *argument2)
{
    std::vector<std::string> arguments = {argument1 != nullptr ? argument1 : ""};
    if (argument2 != nullptr)
        arguments.push_back(argument2);
    return startAndWait(kSheetora, arguments);
}

int runSheetora1(const char *argument)
{
    return runSheetora(argument, nullptr);
}

void runPixmira(const char *file)
{
    static int viewer = -1;
    if (viewer != -1 && CheckKVTProcess(viewer, nullptr) != 1) {
        ShowKVTProcessWindow(viewer, 4);
        return;
    }
    char path[kPathSize];
    if (!programFile("Pixmira", path, sizeof path)) {
        const char *const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr};
        showBox("Installationsfehler", lines);
        return;
    }
    if (osAccess(path, 1) != 0) {
        const char *const lines[] = {"Das KVT-Werkzeug", "- Pixmira -", "ist nicht installiert!",
                                     nullptr};
        showBox("Installationsproblem", lines);
        return;
    }
    const char *argv[] = {path, file != nullptr ? file : "", nullptr};
    viewer = KVTSpawnv(2, path, argv);
}

int extractFromArchive(const char *archive, const char *member, const char *target)
{
    if (archive == nullptr || osAccess(archive, 4) != 0)
        return 1;
    if (target == nullptr || osAccess(target, 2) != 0)
        return 2;
    if (KVTGetEnv("EXEC") == nullptr)
        return 3;
    const char *temp = KVTGetEnv("TEMP");
    if (temp == nullptr)
        return 4;
    char program[kPathSize];
    if (!programFile("7za", program, sizeof program) || osAccess(program, 1) != 0)
        std::strcpy(program, "7za"); // from the search path
    char protocol[kPathSize];
    if (member == nullptr || osJoinPath(protocol, sizeof protocol, temp, "7zprot.txt") == nullptr)
        return 5;
    std::string output = std::string("-o") + target;
    const char *argv[] = {"7za", "e", archive, member, output.c_str(), "-y", nullptr};
    int previous = currentMouseCursor();
    setMouseCursor(6);
    int code = KVTSpawnvToFile(program, argv, protocol);
    setMouseCursor(previous);
    if (code != 0)
        return 5;
    // 7za also ends with 0 when the archive holds no such member; a named member must be there.
    char extracted[kPathSize];
    if (std::strpbrk(member, "*?") == nullptr
        && (osJoinPath(extracted, sizeof extracted, target, osFileNamePart(member)) == nullptr
            || osAccess(extracted, 0) != 0))
        return 5;
    return 0;
}
