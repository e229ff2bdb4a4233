// What the writers of the input print list's graphics share: the list of drawing scales, the
// dimension chains, and the plot-view file of the component.
#pragma once

#include <cstdio>
#include <string>

struct PTRARR;

namespace print01 {

constexpr double kQuarterTurns3 = 4.71238898038469;  // three quarter turns, radians

// The largest scale of the list (1:1 ... 1:10000) that is not larger than s; below the last
// entry s itself.
double listScale(double s);
// Puts the message of a scale too small for the print list into the message log.
void reportScaleTooSmall();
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
