// Fonts and text of the maker's pixel graphics: the font codes, the font stack, the 8-bit glyph
// table of the sheet and print fonts, text drawing at the base line, box text with alignment and
// rotation codes, and text extents.
//
// Font codes (font flags as Pop_RFont takes them):
//   0x1000 + n   the sheet font (DejaVu Sans): n = 0 normal (12 px), 1 (13), 2 small (10),
//                3 (12), 4 (14), 5 (16), 6 hint (11), 7 (18), 8 (20), 9 (24)
//   0            the fixed font of the graphics window: DejaVu Sans Mono on a grid of 8 pixels
//                a character (RFONT_WIDTH 7 + RFONT_SPACE 1)
//   1 .. 9       the fonts of the graphics window (DejaVu Sans): 1 (10 px), 2 (11), 3 (12),
//                4 (13), 5 (14), 6 (10), 7 (16), 8 (18), 9 (20)
// Bits 0x10000, 0x20000 and 0x40000 (the callers' emphasis styles) are ignored here; an unknown
// code gives the normal sheet font. Where DejaVu is not installed the system's general (or fixed)
// font of the same pixel size stands in.
//
// Texts are the program's 8-bit texts: every byte is drawn with the glyph of pxGlyph (code page
// 850 letters, the Greek block from 0xA0 and the mathematical signs). A length below 0 means the
// whole zero-terminated text.
#pragma once

#include <QFont>
#include <QString>

// Metrics of the current font: line height, width of an average character and the spacing
// after it (RFONT_WIDTH + RFONT_SPACE is the advance of one character of the fixed font).
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Sets up the fonts and selects the normal sheet font; 1.
int Init_RFont(void);
// The font stack (names as the maker gave them): Pop_RFont keeps the current font on the stack
// and selects the given one; Push_RFont goes back to the font kept last (nothing when the stack
// is empty); Set_RFont and pxSFnt select a font without touching the stack.
void Pop_RFont(int fontCode);
void Push_RFont(void);
void Set_RFont(int fontCode);
void pxSFnt(int fontCode);
int Query_RFont(void); // the current font code

// Text with its base line starting at (x, y) in the foreground colour.
void pxText(int x, int y, const char *text, int length);
// Box text. code = rotation + alignment: rotation 256 (90 degrees, read upwards), 512 (180),
// 1024 (270) or 0; alignment 200 + horizontal (1 left, 2 centre, 4 right) + vertical (0 bottom:
// the base line on y2, 8 middle, 24 top), placed in the box (x1, y1)-(x2, y2) in the text's own
// direction. Without the 200 part the base line starts at (x1, y1).
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int length, int code);
// Extent of the text drawn at (x, y) in the current font: extent[0] left = x,
// extent[1] right = x + advance, extent[2] top = y - ascent, extent[3] bottom = y + descent.
void pxQTxX(const char *text, int length, int x, int y, int *extent);

// The glyph the sheet and print fonts show for an 8-bit code (one table serves both: nothing the
// callers list tells them apart); 0 draws nothing.
QChar pxGlyph(unsigned char code);
// The glyph of the print-list font: the table above except five codes (0xEC ∞, 0xF2 ≥, 0xF3 ≤,
// 0xF7 ≈ of code page 437 and 0xB8 ψ).
QChar pxPrintGlyph(unsigned char code);
// The 8-bit text as the glyphs it shows.
QString pxGlyphText(const char *text, int length);
// The 8-bit code whose glyph is the character, or -1 when no code shows it.
int pxGlyphCode(QChar ch);

// The QFont of a font code, and whether the code draws on the fixed 8-pixel grid.
QFont pxFontOf(int fontCode);
bool pxFontIsGrid(int fontCode);
