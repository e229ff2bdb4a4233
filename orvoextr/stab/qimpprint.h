// Imported cross sections (qimport.h) in the print list and in a dialog's pixel window.
//
// A thin-walled section is printed with a drawing of its walls, nodes and axes and the tables of
// its points and line elements (plain form), or with dimension lines, the drawing of its material
// outline and a table of its section values (shape form); a polygon section as a table of values
// without a picture. All writers write PVL print-list text (8-bit, code page 850 letters and the
// print list's symbol bytes) in the "C" numeric format into the caller's open file; they write
// nothing for a missing file or entry or an export text that does not give the section.
#pragma once

#include <cstdio>

struct ImportedSection;

// Print flags.
constexpr int QPRINT_SHAPE = 1;         // the shape form
constexpr int QPRINT_SHEAR_CENTRE = 2;  // shear centre and warping values too
constexpr int QPRINT_NO_CAPTION = 4;    // leave out the caption lines
constexpr int QPRINT_MM = 8;            // dimensions in mm instead of cm

// Plain form from NODES and LINES; 1 when written, 0 when nothing was written.
int Print_Thin_Walled_Section(FILE *file, const ImportedSection *entry, int flags);
// Shape form from the section model (qimpgeom.h); the plain form when there is no model.
int Print_Thin_Walled_Section_Shape(FILE *file, const ImportedSection *entry, int flags);
// Value table of a polygon section.
int Print_Thick_Walled_Section(FILE *file, const ImportedSection *entry);
// The plain form with flags 0.
int Print_Imported_Section(FILE *file, const ImportedSection *entry);
// The shape form when flags hold QPRINT_SHAPE, else the plain form.
int Print_Imported_Section_Flags(FILE *file, const ImportedSection *entry, int flags);
// Every entry of the store with its print mark, in store order: thin-walled ones as
// Print_Imported_Section_Flags, the others as value tables. The number of entries written.
int Print_Marked_Sections(FILE *file, int flags);
// The same with the plain form and flags 0.
int Print_Marked_Sections_Plain(FILE *file);

// An axis arrow from (y0, z0) towards (y1, z1) in text units with its label: half the smallest
// distance to the window edges long, coordinates times scale, head and label sizes in unit
// (drawing units per picture cm).
void Print_Axis_Arrow(FILE *file, double y0, double z0, double y1, double z1, const char *label,
                      double left, double right, double upper, double lower, double scale,
                      double unit);

// The factor of the plain drawing's size number (PVL_PICTURE_FACTOR, 1710, at start: the factor
// the print-list viewer reads the size number with); values below 1 are ignored.
void Set_Picture_Factor(int n);
int Picture_Factor(void);

// The PICTURE block of the entry's export text in the pixel window (x1, y1)-(x2, y2), margin in
// pixels, on the window's background; only entries whose type has a bit of type_filter (3: all).
// The view port is set to the window for the drawing and restored afterwards.
void Draw_Imported_Picture(const ImportedSection *entry, int x1, int y1, int x2, int y2,
                           int margin, int type_filter);
