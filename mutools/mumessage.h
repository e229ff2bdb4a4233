// Message log and message channels: one output path for every message of the base libraries.
//
// A printf-style call formats its text (at most 500 characters) and sends it, according to the
// process-wide message mode, to the user's message line (0), standard output (1), the current
// message channel (2), nowhere (3) or the hint window (4); any other mode behaves as 0. With the
// console flag set, modes 0 and 4 turn into 1 for good (the print-list run writes to the
// console). Ten message channels collect lines that are later shown together in a message box,
// asked as a yes/no question, printed to standard output or shown in a hint window.
//
// A text may begin with display codes of two characters, a caret and a letter ("^b" bold, "^p"
// normal font, "^2" half line step); every output but the hint window skips them.
#pragma once

enum {
    MESSAGE_LINE = 0,
    MESSAGE_STDOUT = 1,
    MESSAGE_COLLECT = 2,
    MESSAGE_SILENT = 3,
    MESSAGE_HINT = 4,
};

enum { MESSAGE_CHANNELS = 10, MESSAGE_SLOT = 500, MESSAGE_TITLE = 200 };

// ---- Output (format, then arguments; outside text goes through "%s") ---------------------------

// Outputs the text in the current mode. 0 when messages are off or the format is null or empty.
int Put_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Outputs the text in the given mode, then sets the previous mode again.
int Put_Message_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Put_Message_Mode(MESSAGE_COLLECT, ...): one line appended to the current channel.
int Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The text wrapped as "^bFEHLER: %s!", "^bWARNUNG: %s!" or "^bHINWEIS: %s." in the current
// mode; the _Mode forms in the given mode (a negative mode: the current one).
int Put_Error(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Put_Warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Put_Hint(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Put_Error_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Put_Warning_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Put_Hint_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));

// ---- Switches ------------------------------------------------------------------------------------

// Sets the mode; mode 4 also puts the hint text position back to (15, 20).
void Set_Message_Mode(int mode);
int Get_Message_Mode(void);
void Set_Message_Console(int flag);
int Get_Message_Console(void);
void Enable_Messages(void);
void Disable_Messages(void);
// 1 while messages are enabled.
int Messages_Enabled(void);

// ---- Channels ------------------------------------------------------------------------------------

// Takes the lowest free channel, makes it current and returns its index; -1 when all ten are in
// use.
int Open_Message_Channel(void);
// 2 for an index outside 0..9, 1 for a free channel, else makes it current and returns 0.
int Select_Message_Channel(int index);
// 2 for an index outside 0..9, 1 for a free channel, else stores at most 199 characters of text
// as the channel's title and returns 0.
int Set_Message_Channel_Title(int index, const char *text);
// Symbol number of the channel's message box (-1 none); returns the index.
int Set_Message_Channel_Symbol(int index, int symbol);
// Line count of a channel; 0 for an index outside 0..9 or a free channel.
int Count_Channel_Messages(int index);
int Count_Current_Messages(void);
// Empties the title, releases the lines and frees the channel; the current index stays.
void Close_Message_Channel(int index);
// Shows the current (or the given) channel in a display mode: 1 standard output, 4 the hint
// window, any other a message box. The message mode becomes the display mode and stays so.
// Returns the display's result (the message box's for a box, 1 for standard output); 0 when
// messages are off or the channel is free.
int Show_Message_Channel(int mode);
int Show_Message_Channel_At(int index, int mode);
// Asks the current channel as a yes/no question: 1 yes, 0 no. 0 without asking when messages
// are off, the channel is free or the message mode is 1.
int Ask_Message_Channel(int default_answer);
int Ask_Message_Channel_Yes(void);
int Ask_Message_Channel_No(void);

// ---- Access for the hint windows and the print of a channel --------------------------------------

// Stored line of a channel (with its display codes and, until shown in a box, its line feed);
// null outside the channel's lines.
const char *Get_Channel_Message(int index, int line);
// Title of a channel; empty for an index outside 0..9.
const char *Get_Message_Channel_Title(int index);
// The current channel's index.
int Get_Current_Message_Channel(void);
// Where the next hint-window line is drawn; the hint window moves it down by its line step.
void Get_Hint_Text_Position(int *x, int *y);
void Set_Hint_Text_Position(int x, int y);

// The hint window draws one line at the hint text position (mode 4) and shows a whole channel
// (display mode 4, returning the register sheet's result). Until it installs these, a mode-4
// line goes to the message line and display mode 4 shows a message box.
typedef void (*MESSAGE_HINT_LINE_FCT)(const char *text);
typedef int (*MESSAGE_HINT_SHOW_FCT)(int index);
void Set_Message_Hint_Functions(MESSAGE_HINT_LINE_FCT line, MESSAGE_HINT_SHOW_FCT show);
