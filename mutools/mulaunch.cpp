// Launchers of the auxiliary programs and the archive extraction (see mulaunch.h).
#include "mutools/mulaunch.h"

#include "mutools/mutext.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>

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

// The box's lower part holds the button that ends the wait (screen offsets from the centre).
const int kBoxBottom = 62;
const QRect kEndButton(-62, 28, 124, 26);
const char kEndText[] = "Warten beenden";

// The box in a window of its own, so that it is seen above every other window and takes the
// user's keys and clicks; application-modal, so that no other command starts while the box is
// up. None without a widget application.
PxScreenWindow *openBoxWindow(const QRect &box, bool *closeAsked)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    auto *w = new PxScreenWindow(box, QStringLiteral("Warten"), true);
    w->setWindowFlag(Qt::FramelessWindowHint);
    w->setWindowModality(Qt::ApplicationModal);
    w->setCloseHandler([closeAsked] {
        *closeAsked = true;
        return false;
    });
    w->show();
    w->activateWindow();
    w->setFocus();
    return w;
}

// Waits ms milliseconds while the events go on (the windows stay painted); true as soon as the
// user ends the wait: Escape or Return, a click on the button, or a close of the box window.
bool userEndsWait(int ms, const QRect &button, const bool *closeAsked)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int left = ms - static_cast<int>(clock.elapsed());
        if (*closeAsked)
            return true;
        if (left <= 0)
            return false;
        KVTMESSAGE message;
        InitKVTMessage(&message);
        message.timeout = left;
        const int kind = GetKVTMessage(KVT_KEY | KVT_LEFT_DOWN | KVT_TIMEOUT, &message);
        if (kind == KVT_KEY) {
            const int key = getkey();
            if (key == 27 || key == 13)
                return true;
        } else if (kind == KVT_LEFT_DOWN) {
            if (button.contains(message.x, message.y))
                return true;
        } else if (kind != KVT_TIMEOUT) {
            KVTSleep(left); // no event can arrive here: a plain wait
            return false;
        }
    }
}

// Draws the waiting box and polls the program's window until it has closed and the program
// (process id pid) has ended. The program we started tells its window itself once it runs, which
// on a busy machine may take longer than the polls for the window: until the program has ended,
// the wait goes on, so that its result file is complete and no later start finds it still open.
// A program that hangs must not hold the caller for ever: the user ends the wait with the box's
// button "Warten beenden", Escape or Return. true when the program ended, false when the user
// ended the wait (the program goes on on its own; its result is not taken).
bool waitWithBox(const WaitedProgram &program, int pid)
{
    auto runs = [pid] { return CheckKVTProcess(pid, nullptr) == 0; };
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int white = Nearest_RGB_Color(255, 255, 255);
    int black = Nearest_RGB_Color(0, 0, 0);
    int blue = Nearest_RGB_Color(0, 128, 255);
    int grey = Nearest_RGB_Color(224, 224, 224);
    const QRect box(QPoint(cx - 130, cy - 30), QPoint(cx + 130, cy + kBoxBottom));
    const QRect button = kEndButton.translated(cx, cy);
    int saved = Save_Screen_Rectangle(box.left(), box.top(), box.right(), box.bottom());
    pxFgc(white);
    pxRect(box.left(), box.top(), box.right(), box.bottom());
    pxFgc(black);
    pxLine(box.left(), box.top(), box.right(), box.top());
    pxLine(box.right(), box.top(), box.right(), box.bottom());
    pxLine(box.right(), box.bottom(), box.left(), box.bottom());
    pxLine(box.left(), box.bottom(), box.left(), box.top());
    Pop_RFont(4096);
    pxText(cx + program.offset, cy - 10, program.waitText, -1);
    pxText(cx + program.offset + 1, cy - 10, program.waitText, -1);
    Push_RFont();
    for (int k = 0; k < 10; ++k) {
        pxFgc(blue);
        pxFRct(cx - 110 + 23 * k, cy, cx - 110 + 23 * k + 15, cy + 15);
    }
    pxFgc(grey);
    pxRect(button.left(), button.top(), button.right(), button.bottom());
    pxFgc(black);
    pxFRct(button.left(), button.top(), button.right(), button.bottom());
    pxBTxt(button.left(), button.top(), button.right(), button.bottom(), kEndText, -1, 210);
    bool closeAsked = false;
    QPointer<PxScreenWindow> window = openBoxWindow(box, &closeAsked);
    pxFlsh();
    setMouseCursor(6);

    bool ended = false;
    for (int poll = 0; poll < 30 && !ended && !titleShown(program) && runs(); ++poll)
        ended = userEndsWait(100, button, &closeAsked);
    int lit = 0;
    while (!ended && (titleShown(program) || runs())) {
        drawSquare(cx, cy, lit, white, blue);
        lit = (lit + 1) % 10;
        drawSquare(cx, cy, lit, blue, black);
        pxFlsh();
        ended = userEndsWait(120, button, &closeAsked);
    }
    if (window)
        window->closeQuietly();
    setMouseCursor(0);
    if (saved)
        Restore_Screen_Rectangle();
    pxFlsh();
    return !ended;
}

// Steps shared by Forcepik, Partpick and Sheetora: refuses while the program's window is open,
// starts it with the arguments (after the program path) and waits with the box. 1 when it ran
// to its end, 0 also when the user ended the wait.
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
    return waitWithBox(program, pid) ? 1 : 0;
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
