// Annex pages of the property sheets: the EN 1990 load and combination factors, the EC9 and the
// EC6 parameters, each built into a scrollable view area with number fields bound straight to a
// record. The caller's sheet runs the edit loop and decides what OK and cancel do.
#pragma once

#include "nad/nadec0.h"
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
