// What the writers of the input print list's graphics share: the list of drawing scales, the
// dimension chains, and the plot-view file of the component.
#pragma once

#include "kvtlib/kvtmem.h"
#include "mutools/mutra.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

struct PTRARR;
struct PvlTabellenSpalte;

namespace print01 {

constexpr double kQuarterTurns3 = 4.71238898038469;  // three quarter turns, radians

// A graphic's scale s is paper centimetres per model millimetre, the unit its block takes; the
// drawing ratio 1:n it stands for is n = 0.1 / s (1 cm of paper is 10 mm).
constexpr double kPaperCmPerModelMm = 0.1;
double scaleRatio(double s);
// The largest scale of the list (true ratios 1:1 ... 1:10000) that is not larger than s, as paper
// cm per model mm; below the last entry s itself.
double listScale(double s);
// Scratch cells of a print-list table: count elements (at least one), through the guarded
// allocation (a failure ends the program with its message); released with freeCells.
template <typename T>
T *allocateCells(T *block, size_t count)
{
    block = static_cast<T *>(KVTRealloc(__FILE__, __LINE__, "print01", block,
                                        std::max<size_t>(count, 1) * sizeof(T)));
    Check_Alloc(block);
    return block;
}
inline void freeCells(void *block)
{
    if (block)
        KVTFree(__FILE__, __LINE__, "print01", block);
}

constexpr double kNoValue = -2e100;  // a table cell without value, printed "---"

// The column records of one print-list table, released with it.
struct Columns {
    explicit Columns(int n = 12);
    ~Columns();
    Columns(const Columns &) = delete;
    Columns &operator=(const Columns &) = delete;
    PvlTabellenSpalte *c = nullptr;
};
// The table of the first ncols columns with nrows rows, with PvlTabelle's option bits.
void writeTable(FILE *fp, const Columns &columns, int ncols, int nrows, int flags = 0);

// The calculation mode has the in-plane (Scheibe, Faltwerk) or the plate (Platte, Faltwerk) part.
bool inPlaneMode();
bool plateMode();
// The component's own words by calculation mode: its name ("Wandscheibe", "Platte",
// "Platte/Scheibe") and the heading of its layup section ("Wandtyp", "Plattentyp",
// "Platten-/Scheibentyp").
const char *componentName();
const char *componentTypeHeading();

// One column of a print-list table: heading, unit line (or "TXT ..." for a text column whose
// cells are width bytes), width, decimals, factor 1 and the cells.
void setColumn(PvlTabellenSpalte &c, const char *heading, const char *unit, int width,
               const void *data, int decimals = 0);

// A spring constant in a text cell of cellSize bytes: three significant digits right-aligned in
// 8 (springValueDigits), and "%9.2e" when that is too long for the cell (a cut number would be a
// wrong number).
void springValueText(char *cell, int cellSize, double value);

// The unit of line-load values by the analysis units switch (1 kN/m = 1 N/mm, same number).
inline const char *lineLoadUnit(int unitsKNm)
{
    return unitsKNm ? "kN/m" : "N/mm";
}

// Copies text into a cell of cellSize bytes, cut to cellSize - 1 characters.
void cellText(char *cell, int cellSize, const char *text);

// Puts the message of a scale too small for the print list into the message log.
void reportScaleTooSmall();
// Says in the print list, where the graphic would stand, that the graphic of that name cannot be
// drawn in its box of width x height cm.
void printScaleTooSmall(FILE *fp, const char *graphic, double width, double height);
// Frees the points of a dimension chain and leaves it empty (its room stays).
void emptyChain(PTRARR *chain);

// The plot-view file "<component>02.SPF": open() starts a temporary file beside it (null when
// that cannot be created: the graphic then goes to the print list only); finish() closes the
// plot output (Close_Plot_File) and, when everything was written, renames the temporary over
// the file. An earlier file stays as it was whenever the new one is incomplete.
class PlotViewFile {
public:
    PlotViewFile();
    ~PlotViewFile();
    FILE *open();
    // open(), then the plot output started on it for the drawing box (x', y' extent), the
    // scale and the rotation, titled with the scale; false when the file cannot be created.
    bool start(double xmin, double ymin, double xmax, double ymax, double scale, double rotation);
    void finish();

private:
    std::string target_;
    std::string temp_;
    FILE *fp_ = nullptr;
    int watch_ = -1;  // a second descriptor of the temporary, to check it after the close
};

} // namespace print01
