// Free user comments of actions, load cases and checks: the comment dialog, the print of a
// comment into a print list (beside the comment logo or plain) and the word wrapping by pixel
// width that both use, into a print list or into a view area.
//
// A comment is a NUL-terminated text from malloc owned by its caller; newlines separate
// paragraphs.
#pragma once

#include <cstdio>

// Runs the comment dialog. Confirmed: a new malloc'd copy of the edited text, the old comment is
// freed. Cancelled (or the window closed): the very comment passed in (null stays null).
char *Edit_User_Comment(char *comment, const char *title);
// Prints the comment beside the comment logo; nothing for a null or empty comment or one that is
// a single blank or a single newline.
void Print_User_Comment(FILE *fp, const char *comment);
// The same without logo and margins.
void Print_User_Comment_Plain(FILE *fp, const char *comment);
// Writes the text word-wrapped at the wrap width (pixels of the current font) through PVL_printf,
// one line each, an empty line as " \n".
void Print_Wrapped_Text(FILE *fp, const char *text);
// The wrap width of Print_Wrapped_Text (600 at start).
void Set_Wrap_Width(int pixels);
int Wrap_Width(void);
// Adds the text word-wrapped at width pixels (measured in the font flags) as labels at (x, *y),
// advancing *y by the line step for every line, empty or not.
void Draw_Wrapped_Text(int area, int x, int width, int *y, const char *text, int font, int colour,
                       int lineStep);
// Length of the next wrapped line of text (its end: the NUL, a newline, the limit); *next is where
// the following line starts (past a newline). Measured in the current font.
int Wrapped_Line_Length(const char *text, int limit, const char **next);
