// Scalable graphic text of the pixel graphics: text of any pixel height, stretched, spaced and
// turned by any angle, placed at a point with an alignment code. It draws with the glyph table of
// the sheet fonts (pxfont.h) in the foreground colour and drawing operation, clipped to the view
// port. The settings stay until changed (pxResetState puts them back).
#pragma once

// Character height in pixels (the font's pixel size; start 12); values below 1 count as 1.
void pxChH(double height);
// Horizontal stretch of the characters (start 1); values of 0 or less count as 1.
void pxExpF(double factor);
// Extra space after each character, as a fraction of the character height (start 0).
void pxSpac(double spacing);
// Direction of the text, counted as the maker's graphic text counts it: from the negative x axis,
// clockwise on the screen. pi (the start) is ordinary left-to-right text; pi/2 reads upwards.
void pxOrnt(double angle);
// Width (pixels along the text) and height of the text in the current settings, whatever the
// direction. A length below 0 means the whole zero-terminated text. Either output may be null.
void pxQGTX(const char *text, int length, double *width, double *height);
// The text placed at (x, y) in its own direction: code 200 + horizontal (1 the text starts at
// the point, 2 centred on it, 4 ends at it) + vertical (0 the base line through the point, 8 the
// middle, 24 the top). Codes below 200 start the base line at the point.
void pxGBTt(double x, double y, const char *text, int length, int code);
