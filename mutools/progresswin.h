// Two ways of keeping the user informed during long calculations: the progress window, a small
// sheet with up to five rows (caption, status text, counter "3 von 10" and a shaded bar), and
// the wait box, a message box with "Bitte etwas Geduld", the waiting symbol and one status line.
#pragma once

enum { PROGRESS_ROWS = 5 };

struct PROGRESS_ROW {
    char caption[200];
    int maximum;
    int upperLimit;  // 1: the counter reads "%d von maximal %d"
};

// The caller's record: title of the window, a second text (not shown), the width of the text area
// in pixels (-1 until the caller sets it), the rows shown (at most 5) and the rows.
struct Progress_Rows {
    char title[100];
    char text2[100];
    int width;
    int rows;
    PROGRESS_ROW row[PROGRESS_ROWS];
};

Progress_Rows *Init_Progress_Rows(Progress_Rows *record, int rows);
void Open_Progress_Window(Progress_Rows *record);
void Close_Progress_Window(void);
void Enable_Progress_Window(void);
void Disable_Progress_Window(void);
int Progress_Window_Open(void);
// Row operations for rows 0..4 (others are ignored); each repaints an open window.
void Set_Progress_Text(int row, const char *text);
void Set_Progress_Max(int row, int maximum);
void Step_Progress(int row);
void Step_Progress_Text(int row, const char *text);
void Set_Progress_Value(int row, int value);
int Get_Progress_Value(int row);
void Reset_Progress(int row);
// The view area holding the rows (-1 while closed), for tests.
int Progress_Window_Area(void);

// The wait box: shown with the status line while messages are enabled.
void Show_Wait_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same, but only while the box is open.
void Update_Wait_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Text_Open(void);
void Close_Wait_Text(void);
