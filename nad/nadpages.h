// Annex pages of the property sheets: the EN 1990 load and combination factors, the EC9 and the
// EC6 parameters, each built into a scrollable view area with number fields bound straight to a
// record. The caller's sheet runs the edit loop and decides what OK and cancel do.
#pragma once

#include "nad/nadec0.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <string>
#include <vector>

// ---- EC0 page -----------------------------------------------------------------------------------
// The page shows one picture per table (row labels and column titles, pictures in DATA/NAD) with
// the number fields laid over it. The tables below describe both: the picture writer draws the
// labels and titles from them, the page places the fields at the same rows.
enum { EC0_TITLE_HEIGHT = 34, EC0_ROW_HEIGHT = 22, EC0_PICTURE_WIDTH = 420 };

struct Ec0PageRow {
  std::string label;      // 8-bit text; empty for a blank row
  std::string category;   // building combination rows only
  double *values[4];      // bound values per column; null: no field in that column
};

struct Ec0PageTable {
  std::string title;                   // 8-bit heading of the table
  std::string leftHeading;             // 8-bit title of the label column
  std::vector<int> columns;            // x of the fields (content coordinates)
  std::vector<std::string> headings;   // column titles (UTF-8, the picture writer draws them)
  const char *format;                  // field format
  std::vector<Ec0PageRow> rows;
  int height() const { return EC0_TITLE_HEIGHT + EC0_ROW_HEIGHT * int(rows.size()) + 6; }
};

struct Ec0PagePicture {
  const char *file;  // "NAD/..."
  std::vector<Ec0PageTable> tables;
  int height() const;
};

// The building picture (one) and the six bridge pictures, bound to rec.
std::vector<Ec0PagePicture> ec0BuildingPictures(NadEc0Params *rec);
std::vector<Ec0PagePicture> ec0BridgePictures(NadEc0Params *rec);

// Builds the EC0 page into the view area: the sections "Faktoren für den Hochbau" and "Faktoren
// für den Brückenbau" (as the display options show them), each opened and closed by the check box
// on its bar; the fields are active when editable is not 0. A click on a section's check box
// rebuilds the page.
void fillEc0FactorArea(int area, NadEc0Params *rec, int editable);
// The open switches of the two sections (1 = open; both start open).
int *ec0SectionOpen(int section);

// ---- EC9 and EC6 pages ----------------------------------------------------------------------------
// One row of the annex table: with a height the chapter (x 4-56) and explanation (x 200-382)
// columns shaded from y - 5 to y + height; the non-empty texts at x 10, 67 and 206. Returns
// y + height.
int addEc9TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font);
int addEc6TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font);
// The EC9 page: factors of 6.1.3 and 8.1.1 and the constant C, shown by the display switches.
void buildEc9NadPage(int area, NadEc9Params *rec, int editable);
// The EC6 page: gamma_M of masonry in the design situations and at the serviceability limit state.
void buildEc6NadPage(int area, NadEc6Params *rec, int editable);
// The open switch of the EC6 page's section (starts open).
int *ec6SectionOpen(void);

// ---- EC5 page ---------------------------------------------------------------------------------------
// The EC5 page: the nine sections of the display options, each opened and closed by the check box
// on its bar (a closed section takes 25 pixels); the pictures of the sections are cut-outs of
// kEc5PictureFile with the fields laid over them. Fields, check boxes and radio buttons are
// active when editable is not 0; the two k_cr fields only while kcrRule is 1 at the build.
void buildEc5NadPage(int area, NadEc5Params *rec, int editable);
// Draw callback of the picture items: data is the picture number 1 to 9; others draw nothing.
void drawEc5NadPicture(int x1, int y1, int x2, int y2, void *data);
// Width, height and top of picture number's cut-out (0 for an unknown number).
void ec5PictureCut(int number, int *width, int *height, int *top);
extern const char *const kEc5PictureFile;
// The picture drawer the EC5 pictures go through (null: pxDrawPartialTransparentDIB).
typedef int (*NadPictureDrawer)(const char *file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int mode, int value, int r, int g, int b);
void setEc5PictureDrawer(NadPictureDrawer drawer);
// The check box "k_cr nach NA-DE anwenden" switched on (value not 0) or off: kcrRule of the
// record on the page becomes 2 or 1; returns it.
int onEc5KcrRuleChanged(int value);
// One row of the annex table: with a positive height the chapter and explanation columns shaded
// from y - 10 to y + height (y + 2 for a height of 1); labels at x 10, 67 and 206. Returns
// y + height.
int addEc5TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font);
// The open switch of the section at a display position (all start open).
int *ec5SectionOpen(int position);

// ---- EC3 pages --------------------------------------------------------------------------------------
// The EC3-1 page from y 20 and the EC3-8 page below it in one view area.
void buildEc3NadPages(int area, NadEc3Params *rec, int editable);
// The two pages from y on; y is left at the next free row.
void buildEc3_1NadPage(int area, int &y, NadEc3_1Params *part, int editable);
void buildEc3_8NadPage(int area, int &y, NadEc3_8Params *part, int editable);
// Rows of the two pages as addEc5TableRow; the EC3-1 row starts its shading 2 pixels lower in
// the font 4098. Both return y + height (y + 2 for a height of 1, y for 0).
int addEc3_1TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                     const char *explanation, int font);
int addEc3_8TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                     const char *explanation, int font);
// Open switches: 0 EN 1993-1-1, 1 EN 1993-1-2, 2 EN 1993-1-8, 3 EN 1993-1-5, 4 EN 1993-1-9,
// 5 EN 1993-6; 0 and 2 start open.
int *ec3SectionOpen(int section);

// ---- EC2 page ---------------------------------------------------------------------------------------
// The EC2 page: the sections EN 1992-1-1 (open), EN 1992-1-2 (closed; with display position 27)
// and EN 1992-2 (open; with position 31), their rows as the 33 display switches show them. A
// form switch shows two radio buttons: the one on the line "= Funktion von x" stores 2 (the
// value is the coefficient x of the formula beside it), the one on the field's line stores 1
// (the value itself); that line reads "mit x =" while the switch is 2 and "=" while it is 1.
// Every field and radio is active when editable is not 0, except the torsion radios (they show
// the shear row's switch) and gamma_M,fi (fixed at 1.0 by the record check). No ranges are set.
void buildEc2NadPage(int area, NadEc2Params *rec, int editable);
// One row of the annex table: with a nonzero height the chapter (x 4-56) and explanation
// (x 200-382) columns shaded from y - 5 to y + height; labels at x 10, 67 and 206. Returns
// y + height.
int addEc2TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font);
// Open switches: 0 EN 1992-1-1, 1 EN 1992-1-2 (starts closed), 2 EN 1992-2.
int *ec2SectionOpen(int section);
