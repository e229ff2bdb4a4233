// Internal links between the parts of the property-sheet layer (not for callers): the sheet
// stack, the control table, the waits that run the periodic functions, and the editor loop.
#pragma once

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxinput.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QString;
class QWidget;
class PxScreenWindow;

namespace ps {

enum class Kind {
    Button, Help, Html, Text, Float, Step, Logical, Alternative, Stringlist, ConnectedText,
    Escape, Register, Member, Area, VSlider, HSlider, Bar, Client, Table
};

struct Control {
    int handle = 0;
    int sheet = 0;            // id of the sheet that owns it
    Kind kind = Kind::Button;
    QRect rect;               // screen rectangle at the sheet's definition
    int activity = 1;
    int code = 0;
    QPointer<QWidget> widget;
    int owner = 0;            // button of a connected text, field of step arrows, register of a
                              // member, area of a slider
    // buttons
    QByteArray text;
    PS_RASTER raster{0, 0, PS_SYMBOL_NONE};
    bool flat = false;
    bool actionState = true;
    QByteArray topic;
    // fields
    char *buffer = nullptr;
    int capacity = 0;
    double *value = nullptr;
    QByteArray format;
    double step = 0, min = 0, max = 0;
    int *intValue = nullptr;
    int group = 0;
    int ownValue = 0;
    PS_STRINGLIST *list = nullptr;
    int width = 0, rows = 0;
    // escape areas
    bool moveEvent = false;
    // registers
    int selected = 0;
    int stripBottom = 0;
    // scrollable areas
    PS_AREA_PAINT paint = nullptr;
    void *data = nullptr;
    int stepX = 10, stepY = 10;
    int contentW = 0, contentH = 0;
    int scrollX = 0, scrollY = 0;
    bool frame = false;
    int vslider = 0, hslider = 0;
    double speed = 0.1;
    // client controls (another library's widget and click handler)
    PS_CLIENT_CLICK clientClick = nullptr;
    // tables (pstable.cpp)
    std::shared_ptr<struct TableData> table;
};

struct Sheet {
    int id = 0;
    QRect rect;               // at definition
    QPoint disp;              // the user's move since
    bool band = false;        // title band of 33 pixels
    bool border = false;
    bool windowless = false;
    bool active = false;
    QByteArray title;
    QPointer<PxScreenWindow> window;
    QImage under;             // the screen under the sheet
    std::optional<int> breakCode, okCode, escCode, moveCode, outsideCode, keyCode;
    int *dispX = nullptr, *dispY = nullptr;
    std::vector<int> controls;
    bool closeRequested = false;
    int focus = 0;            // control with the keyboard focus
};

constexpr int kTitleBand = 33;

// Keeps the caller's drawing state (colour, operation, font, view port) while the layer draws.
struct PxStateGuard {
    PxStateGuard();
    ~PxStateGuard();
    int fg, op, font, vx1, vy1, vx2, vy2;
};

// Shows the screen image anew in every sheet window.
void updateWindows();

Sheet *current();
Sheet *sheetOf(const Control &c);
Control *control(int handle);
// Screen rectangle of a control now (with its sheet's displacement).
QRect screenRect(const Control &c);
// Local position of a screen-at-definition rectangle in the sheet's window.
QRect localRect(const Sheet &s, const QRect &r);
// The rectangle of two inclusive corners in any order.
QRect normalised(int x1, int y1, int x2, int y2);

// Runs the periodic and call-always functions when due (force: at once).
void runPeriodic(bool force);
// Waits for an event of the mask for up to ms milliseconds, running the periodic functions.
// Returns the event kind, KVT_TIMEOUT, or 0 when nothing can arrive any more (no user, nothing
// queued, no idle script).
int waitEvent(int mask, int ms, KVTMESSAGE *message);
// True when a key waits in the key buffer while the queue is empty: a wait passed over its
// event, and the key is the next thing to handle.
bool keyLeftWaiting();
// Waits for the release of the left button when it is held; the kind as waitEvent gives it.
int waitRelease();
// True when a wait could never end (no user, nothing queued, no idle script).
bool nothingCanArrive();

// The editor loop on a line edit: keys from the input queue edit it. Ends with Enter, Tab,
// Shift+Tab, up or down (1), Esc (0, *escaped set) or a click outside box (0, the click is kept
// for the next sheet wait). capacity limits the characters (a key beyond it is refused with the
// system's beep); a number's editor passes the line edit's own limit, so that the whole typed
// text is read ("0…07" reads 7). endKey gets the ending key (0 click).
int runEditor(QLineEdit *edit, const QRect &screenBox, int capacity, int *endKey, bool *escaped);
// A click that ended an editor, to be handled by the next sheet wait.
void keepClick(int x, int y);
// Forgets a kept click (the editor that ended with it stays open).
void dropKeptClick();

// Reads a number as typed: blanks around it, a decimal comma counts as a point.
bool readNumber(const QByteArray &text, double *value);
// Formats a double with a caller's format (one double conversion); other formats give "%g".
QByteArray formatNumber(const char *format, double value);
// Takes the text typed into a number field or cell of a sheet: true with *value set when it is a
// finite number (within bounds[0] to bounds[1] when bounds are given). Otherwise a German
// message over the window says why and that the field keeps its value (kept, as the field shows
// it), the click that ended the editor is dropped, and false is returned.
bool takeTypedNumber(const QString &typed, const QString &kept, const char *format,
                     const double *bounds, QWidget *window, double *value);

// A new control of the current sheet (null without one).
Control *newControl(Kind kind, const QRect &rect, int activity, int code);
// Control behaviour (pscontrols.cpp, psarea.cpp): the widget follows the record; the record and
// widget go away; a click at the screen point (-1: no code, else the code to return); a wheel
// over an area; painting an area or a register frame; sliders; keyboard focus.
void syncControl(Control &c);
void destroyControl(Control &c);
int clickControl(Control &c, int x, int y);
bool wheelArea(Control &area, int steps);
void paintArea(Control &c);
void sliderDrag(Control &slider, int x, int y);
void syncSlider(Control &slider);
// A free slider (Add_HSlider_to_PS): follows its value; a click moves it (its code when the value
// changed, else -1).
void syncBar(Control &bar);
int barDrag(Control &bar, int x, int y);
void focusNext(Sheet &s, bool back);
int pressFocused(Sheet &s);
// A key typed while a field of the sheet has the keyboard focus (a dialog gave it, or Tab): a
// character or backspace starts the field's editor with it, Return takes the field as it stands.
// The field's code (-1: none), or -2 when no field has the focus or the key is no typing.
int typeIntoField(Sheet &s, int key);
// F1: opens the topic of the sheet's first active help button; false without one.
bool pressHelp(Sheet &s);

// Tables (pstable.cpp): the widget follows the cells; a click edits the cell under the point
// (-1: no code, else the table's code).
void syncTable(Control &c);
int clickTable(Control &c, int x, int y);

// The 8-bit text of a widget's text through the glyph table ('?' for what it cannot carry).
QByteArray glyphBytes(const QString &text);

// Forwards key presses of a child widget into the input queue.
void forwardKeys(QWidget *w);

} // namespace ps
