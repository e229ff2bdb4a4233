// Mouse and keyboard of the maker's window library: the event queue fed from Qt events of the
// screen windows (or by a test script), the mouse state globals, the key buffer with the maker's
// key codes, the mouse cursor and the mouse position helpers.
//
// Key codes: the character's 8-bit code (its code of the glyph table, pxfont.h), Ctrl+A .. Ctrl+Z
// 1 .. 26, Backspace 8, Tab 9, Enter 13, Esc 27; special keys 256 + scan code: F1 .. F10 315 ..
// 324, F11 389, F12 390, Home 327, up 328, page up 329, left 331, right 333, End 335, down 336,
// page down 337, Insert 338, Delete 339, Shift+Tab 271, Ctrl+left 371, Ctrl+right 372, Ctrl+End
// 373, Ctrl+page down 374, Ctrl+Home 375, Ctrl+page up 388.
//
// Event kinds, also the bits of the event mask of GetKVTMessage:
#pragma once

#include <QString>

#include <functional>

#define KVT_LEFT_UP 0x1
#define KVT_LEFT_DOWN 0x2
#define KVT_RIGHT_DOWN 0x8
#define KVT_RIGHT_UP 0x10
#define KVT_MOVE 0x20
#define KVT_WHEEL 0x4000
#define KVT_KEY 0x10000
#define KVT_WINDOW 0x80000 // the mouse left a window, or a window was asked to close
#define KVT_TIMEOUT 0x40000000

// Mouse state of the last event taken from the queue: position in screen pixels, buttons (1 held),
// wheel steps since the reader last reset it (below 0 = down, towards the user).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;

// Message record of GetKVTMessage.
typedef struct KVTMESSAGE {
    int type;    // event kind, 0 when none
    int x, y;    // mouse position after the event
    int key;     // key code of a key event, else -1
    int left, right;
    int scroll;  // M_SCROLL after the event
    int timeout; // milliseconds a wait with KVT_TIMEOUT lasts (100 when 0 or less)
} KVTMESSAGE;

void InitKVTMessage(KVTMESSAGE *message);
// Waits for the next event whose kind is in the mask and returns its kind (the record, when given,
// is filled). Events of other kinds are taken on the way and update the mouse state; keys always
// go into the key buffer. With KVT_TIMEOUT the wait ends after the record's time-out with
// KVT_TIMEOUT. A wait for a button release returns 0 at once when that button is not held and
// nothing waits. Without a Qt application nothing can arrive: 0 at once.
int GetKVTMessage(int mask, KVTMESSAGE *message);
// The waiting key code without taking it, or -1 when none waits.
int hitkey(void);
// Takes the waiting key; waits for one when none waits (-1 without a Qt application).
int getkey(void);
// 1 while a break is requested (set by the sheet layer with KVTSetKeyMask): every wait of the
// dialog toolkit ends then. 0 otherwise.
int getkeymask(void);
void KVTSetKeyMask(int mask);
// Takes the next mouse event and returns its kind; when none waits it waits only while a button is
// held, else returns 0 with the state unchanged.
int Get_Mouse_Event(void);
// Wheel events count only while the activity is 1 (the default).
void Set_MouseWheel_Activity(int on);

// Mouse cursor: shapes 0 arrow, 1 cross, 2 text, 3 move, 4 size left-right, 5 size up-down,
// 6 busy, 7 forbidden, 8 size rising diagonal, 9 size falling diagonal, 10 up arrow, 11 arrow
// with busy sign, 12 what's this, 13 open hand, 14 closed hand, 15 split left-right, 16 split
// up-down, 17 drag, 18 pointing hand; other values give the arrow.
void setMouseCursor(int shape);
int currentMouseCursor(void);
// msVisi(-1) hides the mouse cursor over the screen windows, msVisi(0) shows it again.
void msVisi(int visible);
// Puts the mouse at a screen point (M_XPOS, M_YPOS and, over a screen window, the pointer).
void msStCu(int x, int y);
// The mouse position and the buttons held (1 left, 2 right).
int msStat(int *x, int *y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Mouse positions are kept inside a restriction rectangle. Init sets the base one; Pop keeps the
// current one and sets a new one, Push goes back to the kept one (names as the maker gave them).
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);

// ---- scripting (tests) and the Qt side ----------------------------------------------------------
// Appends an event to the queue as if it had come from a window: a key code; a mouse event of a
// kind above at a screen point; wheel steps (below 0 = down).
void KVTPostKey(int code);
void KVTPostMouse(int kind, int x, int y);
void KVTPostWheel(int steps, int x, int y);
void KVTPostWindowEvent(void);
// Called whenever a wait finds the queue empty, before it blocks; a script posts its next events
// there. An empty function removes it.
void KVTSetIdleScript(std::function<void()> script);
// Empties the queue and the key buffer and puts the mouse state back to 0.
void KVTClearInput(void);
// Number of events waiting in the queue, and whether an idle script is installed (a wait that
// finds neither, where no user can answer, would wait for ever).
int KVTInputPending(void);
int KVTIdleScriptSet(void);
// The maker's key code of a Qt key event, or -1 when the key has none.
int KVTKeyCode(int qtKey, int qtModifiers, const QString &text);
