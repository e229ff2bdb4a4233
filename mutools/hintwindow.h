// The hint window of the message log and the print of a message channel: in message mode 4 every
// message is drawn as a line of the open hint window; display mode 4 shows a whole channel in a
// one-page register sheet, optionally with a check box.
#pragma once

#include <cstdio>

// Installs the hint-line drawing and the hint window in the message log (the program's entry
// calls it once; the calls below also make it on first use).
void Install_Hint_Window(void);
// Draws one message at the hint text position (display codes "^b", "^p", "^2" read first) and
// moves the position down by the line step (16, or 8 with "^2").
void Draw_Hint_Message(const char *text);
// Draws one hint line with its marked spans (0xCE, code letter, text, 0xCE, one more letter) at
// (x, y) into the current layout area.
void Draw_Hint_Line(int x, int y, const char *text);
// Shows the channel in the hint window; the register sheet's result.
int Show_Hint_Window(int index);
// The current channel with the box "Diesen Hinweis nicht nochmal anzeigen": 1 when left
// unticked (also without showing when messages are off or the channel is free), 0 when ticked.
int Show_Hint_Once(void);
// The current channel with a check box labelled text: 1 when ticked, else 0 (0 without showing
// when messages are off or the channel is free).
int Show_Hint_With_Option(const char *text);
// Background of hint windows; negative: the default.
void Set_Hint_Background(int colour);
// The current channel's lines as a framed text box of the print list.
void Print_Message_Channel(FILE *fp);
// Page size of the last hint window (width, height of its area).
void Hint_Window_Size(int *width, int *height);
