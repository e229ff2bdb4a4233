// Pixel graphics of the maker's window library (liborvowin), rebuilt on Qt: the screen, colours,
// the drawing state and the drawing calls in screen pixels.
//
// The "screen" is one screen-sized QImage (NPIXEL_X x NPIXEL_Y: the primary screen, or a fixed
// 1280 x 1024 under the offscreen platform). Every px call draws into it; the graphics window
// (pxwindow.h) and, later, each property sheet is a top-level window that shows its rectangle of
// the image. Coordinates are screen pixels, x to the right, y downwards; rectangles are given by
// their two inclusive corners in any order. Drawing outside the screen or the view port is clipped.
//
// Colour values (one int, as pxFgc takes it):
//   0 .. 255                palette index: 0-15 the usual VGA colours, 16-19 the named colours
//                           (RED_CI, MGREY_CI, MENUE_CI, BUTTON_CI), 20-235 a colour cube and
//                           236-255 a grey ramp at the start, taken over for the exact colours
//                           that Nearest_Color_Index makes, from 255 downwards
//   PX_RGB_FLAG | 0xRRGGBB  a direct RGB colour, as Nearest_RGB_Color returns it
//   -1 .. -12               system colours (GetKVTColor): -1 sheet background, -5 button face, ...
// Anything else is unknown and falls back to the default (black foreground, white background).
//
// Drawing operations (pxSBop): 0 copy, 1 and, 2 or, 3 exclusive-or with the colour's RGB value;
// drawing the same thing twice in exclusive-or mode restores the pixels.
//
// All px calls run on the GUI thread.
#pragma once

#include <QImage>
#include <QString>

// Screen size in pixels; fixed once the screen image exists (the first px call).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// The screen image itself (created on first use). Tests save it or probe its pixels.
QImage &pxScreenImage();

// Puts every piece of drawing state back to its start (colours, view port, styles, fonts, saved
// rectangles, palette allocations) and clears the screen to white. Closes no window.
void pxResetState(void);

// ---- colours ---------------------------------------------------------------------------------
#define PX_RGB_FLAG 0x01000000

extern int BLACK_CI;  // 0
extern int WHITE_CI;  // 15
extern int RED_CI;    // pure red (255, 0, 0)
extern int MGREY_CI;  // middle grey (128, 128, 128)
extern int MENUE_CI;  // menu background (240, 240, 240)
extern int BUTTON_CI; // button face (225, 225, 225)

// Palette index of the colour: an exact entry when one exists or a free entry can be made for it,
// else the nearest entry. Components are clamped to 0..255.
int Nearest_Color_Index(int r, int g, int b);
// The direct colour value of (r, g, b) (PX_RGB_FLAG | 0xRRGGBB); components clamped to 0..255.
int Nearest_RGB_Color(int r, int g, int b);
// System colour n (negative) as a direct colour value; a palette index 0..255 is returned as it
// is; any other value gives the sheet background (-1).
int GetKVTColor(int n);
// Red, green and blue (0..255) of a colour value; an unknown value gives black.
void pxQCR(int colour, int *r, int *g, int *b);

// ---- drawing state ---------------------------------------------------------------------------
void pxFgc(int colour); // foreground (drawing) colour; unknown values give black
int pxQFgc(void);
void pxBgc(int colour); // background colour for pxCls; unknown values give white
int pxQBgc(void);
int pxSBop(int op); // drawing operation 0..3 (others give 0); returns the previous one

// View port (clip rectangle), inclusive corners; drawing outside it is not done.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2); // the view port as set
void pxResetView(void);                           // the whole screen

// Line style for pxLine and pxFRct: 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 short dashes;
// other values give solid. Setting a style (also pxSULn) starts its pattern anew.
void pxSLn(int style);
// User line pattern of 32 bits, the most significant bit first; 1 bits are drawn.
void pxSULn(unsigned int pattern);

// Fill style for pxRect and pxFill: 0 solid, 1 hollow (nothing is filled), 2 horizontal,
// 3 vertical, 4 rising diagonal, 5 falling diagonal, 6 cross, 7 diagonal cross hatching, 8 the
// user pattern of pxSUFA; other values give solid. Only the 1 bits of a pattern are drawn.
void pxSFA(int style);
// User fill pattern of 16 rows of 16 bits (most significant bit left, anchored at the screen
// origin); selects fill style 8.
void pxSUFA(const unsigned short *rows);

// Buffering: while on, drawing is shown in the windows only at pxFlsh (or when buffering ends);
// while off, each call is shown at the next paint. pxBuff(-1) switches buffering on and returns
// the state before, so that pxBuff(previous) restores it; 0 off, 1 on.
int pxBuff(int state);
// Shows everything drawn so far in the windows at once. While the graphics window is open it
// also lets pending window-system events through (at most every 50 ms; never user input).
void pxFlsh(void);

// ---- drawing ---------------------------------------------------------------------------------
void pxCls(void);                              // fills the view port with the background colour
void pxRect(int x1, int y1, int x2, int y2);   // filled rectangle, inclusive corners
void pxFRct(int x1, int y1, int x2, int y2);   // rectangle outline (line style applies)
void pxLine(int x1, int y1, int x2, int y2);   // both end points are set
void pxTkLn(int x1, int y1, int x2, int y2, int width); // line of the width in pixels
void pxDot(int x, int y);
void pxFill(int n, const int *x, const int *y); // filled polygon of n >= 3 points
// Mask: the box (x1, y1)-(x2, y2) is covered by rows of bytesPerRow bytes each, row 0 at y1; the
// first byte of a row covers x1 .. x1 + 7 with its most significant bit at x1. Set bits are drawn
// in the foreground colour, clear bits leave the screen as it is.
void pxMask(int x1, int y1, int x2, int y2, const void *bits, int bytesPerRow);
// The same with rows of 16-bit words (most significant bit left), as the toolkit keeps its masks.
void pxMaskWords(int x1, int y1, int x2, int y2, const unsigned short *rows);

// A raised box in the style of a property sheet: filled with GetKVTColor(-1), light edges above
// and left, dark edges below and right.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// ---- saved screen rectangles -----------------------------------------------------------------
// A stack of saved rectangles: Save pushes the pixels of the rectangle, Restore puts the last one
// back and drops it. Save returns 1, or 0 when the stack (64 entries) is full.
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
int Restore_Screen_Rectangle(void);
// The same into a caller's buffer: pxQSvR gives the bytes needed, pxSvRc saves, pxStRc puts the
// saved pixels back with their top-left corner at (x1, y1), clipped to (x1, y1)-(x2, y2).
long pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void *buffer);

// ---- pictures --------------------------------------------------------------------------------
// Pictures are BMP or PNG files. A name is looked up as given ('\' read as '/'), then in the
// folders of Set_Picture_Path and in $DATA and $EXEC/7q-kolps; letter case is not significant.
// A picture that cannot be loaded draws nothing and the call returns 0; otherwise 1.
// The picture (or its source part) is scaled to the target box; when the two differ by one pixel
// or less in a direction, it is copied unscaled and cut to the box. The key colour (r, g, b) is
// transparent; a negative component means no key colour. mode (201 or 0) and the value after it
// are accepted as the callers pass them and do not change the drawing.
void Set_Picture_Path(const char *folders); // folders separated by ':' or ';'
int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2);
int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int value,
                         int r, int g, int b);
int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int mode, int value, int r, int g, int b);

// The other services of the platform's pixel layer.
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgtext.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"

// The file base/relative with every path component matched without regard to letter case (base
// empty: relative to the working folder), or empty when there is none.
QString pxFindIgnoringCase(const QString &base, const QString &relative);
