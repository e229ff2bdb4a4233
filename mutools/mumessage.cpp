// Message log and message channels (see mumessage.h). All state is process-wide and belongs to
// the one thread that runs the procedural libraries.
#include "mutools/mumessage.h"

#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "platform/orvowin/message.h"
#include "platform/text/dostext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Formatted texts: at most 500 characters and the terminator.
const int kTextSize = 501;
// A stored line is the text and a line feed in a 500-byte slot: at most 498 characters of text.
const int kLineTextMax = MESSAGE_SLOT - 2;
const int kHintX = 15;
const int kHintY = 20;

struct MESSAGE_CHANNEL {
    int inUse;
    int count;
    int capacity;
    char *lines; // capacity slots of MESSAGE_SLOT bytes
    char title[MESSAGE_TITLE];
    int symbol;
};

int messagesEnabled = 1;
int messageMode = MESSAGE_LINE;
int messageConsole = 0;
int currentChannel = 0;
MESSAGE_CHANNEL channels[MESSAGE_CHANNELS];
int hintX = kHintX;
int hintY = kHintY;
MESSAGE_HINT_LINE_FCT hintLine = nullptr;
MESSAGE_HINT_SHOW_FCT hintShow = nullptr;

bool validIndex(int index)
{
    return index >= 0 && index < MESSAGE_CHANNELS;
}

char *slot(MESSAGE_CHANNEL &ch, int line)
{
    return ch.lines + static_cast<size_t>(line) * MESSAGE_SLOT;
}

// The text after its leading display codes (pairs that begin with a caret).
const char *skipDisplayCodes(const char *text)
{
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

void formatText(char *buffer, const char *format, va_list args)
{
    std::vsnprintf(buffer, kTextSize, format, args);
}

// Messages are 8-bit texts of the procedural libraries; the console reads UTF-8.
void writeStdout(const char *text)
{
    std::printf("%s\n", fromDosText(skipDisplayCodes(text)).toUtf8().constData());
    std::fflush(stdout);
}

// Appends a line to the current channel unless it is free or the line is a repeat.
void collect(const char *text)
{
    if (!validIndex(currentChannel) || !channels[currentChannel].inUse)
        return;
    MESSAGE_CHANNEL &ch = channels[currentChannel];
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(kLineTextMax))
        length = kLineTextMax;
    // Lines of more than two characters are stored once: a text that equals or begins an
    // already stored line is dropped. Shorter ones (spacer lines) may repeat.
    if (length > 2) {
        for (int i = 0; i < ch.count; ++i)
            if (std::strncmp(slot(ch, i), text, length) == 0)
                return;
    }
    if (ch.count >= ch.capacity) {
        ch.lines = static_cast<char *>(Safe_Realloc(
            ch.lines, static_cast<size_t>(ch.capacity + 10) * MESSAGE_SLOT, 0));
        ch.capacity += 10;
    }
    std::snprintf(slot(ch, ch.count), MESSAGE_SLOT, "%.*s\n", static_cast<int>(length), text);
    ++ch.count;
}

// Sends one formatted text to the output of the current mode.
int output(const char *text)
{
    if (messageConsole && (messageMode == MESSAGE_LINE || messageMode == MESSAGE_HINT))
        messageMode = MESSAGE_STDOUT;
    switch (messageMode) {
    case MESSAGE_STDOUT:
        writeStdout(text);
        break;
    case MESSAGE_COLLECT:
        collect(text);
        break;
    case MESSAGE_SILENT:
        break;
    case MESSAGE_HINT:
        if (hintLine != nullptr) {
            hintLine(text);
            break;
        }
        PrintMessage("%s", skipDisplayCodes(text));
        break;
    default:
        PrintMessage("%s", skipDisplayCodes(text));
        break;
    }
    return 1;
}

// Outputs text in mode, then sets the previous mode again.
int outputInMode(int mode, const char *text)
{
    const int previous = messageMode;
    Set_Message_Mode(mode);
    int result = output(text);
    Set_Message_Mode(previous);
    return result;
}

bool usable(const char *format)
{
    return messagesEnabled && format != nullptr && format[0] != '\0';
}

enum Kind { KIND_ERROR, KIND_WARNING, KIND_HINT };

// Formats, wraps and outputs an error, warning or hint; mode < 0 means the current mode.
int putWrapped(Kind kind, int mode, const char *format, va_list args)
{
    static char texts[3][kTextSize];
    static char wrapped[kTextSize];
    if (!usable(format))
        return 0;
    char *text = texts[kind];
    formatText(text, format, args);
    static const char *const heads[] = {"^bFEHLER: ", "^bWARNUNG: ", "^bHINWEIS: "};
    static const char *const tails[] = {"!", "!", "."};
    // The wrapped text is cut at 500 characters like every message.
    if (std::snprintf(wrapped, sizeof wrapped, "%s%s%s", heads[kind], text, tails[kind]) < 0)
        wrapped[0] = '\0';
    return mode < 0 ? output(wrapped) : outputInMode(mode, wrapped);
}

// Builds the message box of a channel: each line without its line feed (removed in the stored
// line itself) and without its display codes.
void fillMessageBox(MESSAGE_CHANNEL &ch)
{
    Init_Message();
    for (int i = 0; i < ch.count; ++i) {
        char *line = slot(ch, i);
        size_t length = std::strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[length - 1] = '\0';
        Fill_Message(skipDisplayCodes(line));
    }
}

} // namespace

// ---- Output ----

int Put_Message(const char *format, ...)
{
    if (!usable(format))
        return 0;
    // The text is formatted on the stack: the fatal path of the guarded allocation reports
    // through here and must not need memory itself.
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    formatText(text, format, args);
    va_end(args);
    return output(text);
}

// Formats a message and hands it to the output of the given mode.
static int putMessageInModeV(int mode, const char *format, va_list args)
{
    static char text[kTextSize];
    formatText(text, format, args);
    return outputInMode(mode, text);
}

int Put_Message_Mode(int mode, const char *format, ...)
{
    if (!usable(format))
        return 0;
    va_list args;
    va_start(args, format);
    const int rc = putMessageInModeV(mode, format, args);
    va_end(args);
    return rc;
}

int Collect_Message(const char *format, ...)
{
    if (!usable(format))
        return 0;
    va_list args;
    va_start(args, format);
    const int rc = putMessageInModeV(MESSAGE_COLLECT, format, args);
    va_end(args);
    return rc;
}

#define KVT_PUT_WRAPPED(kind, mode)                                                             \
    do {                                                                                        \
        va_list args;                                                                           \
        va_start(args, format);                                                                 \
        int result = putWrapped(kind, mode, format, args);                                      \
        va_end(args);                                                                           \
        return result;                                                                          \
    } while (0)

int Put_Error(const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_ERROR, -1);
}

int Put_Warning(const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_WARNING, -1);
}

int Put_Hint(const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_HINT, -1);
}

int Put_Error_Mode(int mode, const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_ERROR, mode);
}

int Put_Warning_Mode(int mode, const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_WARNING, mode);
}

int Put_Hint_Mode(int mode, const char *format, ...)
{
    KVT_PUT_WRAPPED(KIND_HINT, mode);
}

#undef KVT_PUT_WRAPPED

// ---- Switches ----

void Set_Message_Mode(int mode)
{
    messageMode = mode;
    if (mode == MESSAGE_HINT) {
        hintX = kHintX;
        hintY = kHintY;
    }
}

int Get_Message_Mode(void)
{
    return messageMode;
}

void Set_Message_Console(int flag)
{
    messageConsole = flag;
}

int Get_Message_Console(void)
{
    return messageConsole;
}

void Enable_Messages(void)
{
    messagesEnabled = 1;
}

void Disable_Messages(void)
{
    messagesEnabled = 0;
}

int Messages_Enabled(void)
{
    return messagesEnabled ? 1 : 0;
}

// ---- Channels ----

int Open_Message_Channel(void)
{
    for (int i = 0; i < MESSAGE_CHANNELS; ++i) {
        MESSAGE_CHANNEL &ch = channels[i];
        if (ch.inUse)
            continue;
        ch.inUse = 1;
        ch.count = 0;
        ch.capacity = 0;
        ch.symbol = -1;
        currentChannel = i;
        return i;
    }
    return -1;
}

int Select_Message_Channel(int index)
{
    if (!validIndex(index))
        return 2;
    if (!channels[index].inUse)
        return 1;
    currentChannel = index;
    return 0;
}

int Set_Message_Channel_Title(int index, const char *text)
{
    if (!validIndex(index))
        return 2;
    if (!channels[index].inUse)
        return 1;
    char *title = channels[index].title;
    if (text != nullptr)
        Copy_Bounded(title, text, MESSAGE_TITLE);
    else
        std::memset(title, 0, MESSAGE_TITLE);
    return 0;
}

int Set_Message_Channel_Symbol(int index, int symbol)
{
    if (validIndex(index))
        channels[index].symbol = symbol;
    return index;
}

int Count_Channel_Messages(int index)
{
    if (!validIndex(index) || !channels[index].inUse)
        return 0;
    return channels[index].count;
}

int Count_Current_Messages(void)
{
    return Count_Channel_Messages(currentChannel);
}

void Close_Message_Channel(int index)
{
    if (!validIndex(index) || !channels[index].inUse)
        return;
    MESSAGE_CHANNEL &ch = channels[index];
    std::memset(ch.title, 0, MESSAGE_TITLE);
    if (ch.capacity > 0)
        Safe_Free(&ch.lines);
    ch.lines = nullptr;
    ch.count = 0;
    ch.capacity = 0;
    ch.inUse = 0;
}

int Show_Message_Channel(int mode)
{
    return Show_Message_Channel_At(currentChannel, mode);
}

int Show_Message_Channel_At(int index, int mode)
{
    if (!messagesEnabled || !validIndex(index) || !channels[index].inUse)
        return 0;
    MESSAGE_CHANNEL &ch = channels[index];
    Set_Message_Mode(mode);
    if (mode == MESSAGE_STDOUT) {
        for (int i = 0; i < ch.count; ++i)
            writeStdout(slot(ch, i));
        std::fflush(stdout);
        return 1;
    }
    if (mode == MESSAGE_HINT && hintShow != nullptr)
        return hintShow(index);
    fillMessageBox(ch);
    if (ch.symbol > 0)
        Set_Message_Symbol(ch.symbol, 1, 0, 0);
    return Draw_Message();
}

int Ask_Message_Channel(int default_answer)
{
    if (!messagesEnabled || !validIndex(currentChannel) || !channels[currentChannel].inUse ||
        messageMode == MESSAGE_STDOUT)
        return 0;
    fillMessageBox(channels[currentChannel]);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer) ? 1 : 0;
}

int Ask_Message_Channel_Yes(void)
{
    return Ask_Message_Channel(1);
}

int Ask_Message_Channel_No(void)
{
    return Ask_Message_Channel(0);
}

// ---- Access ----

const char *Get_Channel_Message(int index, int line)
{
    if (!validIndex(index) || !channels[index].inUse || line < 0 || line >= channels[index].count)
        return nullptr;
    return slot(channels[index], line);
}

const char *Get_Message_Channel_Title(int index)
{
    return validIndex(index) ? channels[index].title : "";
}

int Get_Current_Message_Channel(void)
{
    return currentChannel;
}

void Get_Hint_Text_Position(int *x, int *y)
{
    if (x != nullptr)
        *x = hintX;
    if (y != nullptr)
        *y = hintY;
}

void Set_Hint_Text_Position(int x, int y)
{
    hintX = x;
    hintY = y;
}

void Set_Message_Hint_Functions(MESSAGE_HINT_LINE_FCT line, MESSAGE_HINT_SHOW_FCT show)
{
    hintLine = line;
    hintShow = show;
}
