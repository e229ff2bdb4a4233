// Shared pieces of the input print list's graphics: scale list, chains, plot-view file.
#include "print/print01private.h"

#include "kvtlib/ptrarr.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print01 {

namespace {

// Denominators n of the drawing scales 1:n, the largest scale first: true ratios of paper to
// model length.
const double kScaleList[] = {1,   2,   5,   10,  15,  20,   25,   30,   40,   50,
                             60,  70,  75,  80,  90,  100,  125,  150,  175,  200,
                             250, 500, 750, 1000, 2000, 2500, 5000, 10000};

} // namespace

double scaleRatio(double s)
{
    return kPaperCmPerModelMm / s;
}

double listScale(double s)
{
    // A fit that lies on an entry but for the last bits of its arithmetic keeps that entry.
    for (double n : kScaleList) {
        if (kPaperCmPerModelMm / n <= s * (1 + 1e-9))
            return kPaperCmPerModelMm / n;
    }
    return s;
}

Columns::Columns(int n)
{
    Alloc_Pvl_Columns(n, &c);
}

Columns::~Columns()
{
    Safe_Free(&c);
}

void writeTable(FILE *fp, const Columns &columns, int ncols, int nrows, int flags)
{
    PvlTabelle(fp, ncols, nrows, columns.c, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
}

bool inPlaneMode()
{
    return calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
}

bool plateMode()
{
    return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
}

const char *componentName()
{
    return calc_mode == CALC_PLATTE ? "Platte" : calc_mode == CALC_FALTWERK ? "Platte/Scheibe" : "Wandscheibe";
}

const char *componentTypeHeading()
{
    return calc_mode == CALC_PLATTE ? "Plattentyp"
                                    : calc_mode == CALC_FALTWERK ? "Platten-/Scheibentyp" : "Wandtyp";
}

void setColumn(PvlTabellenSpalte &c, const char *heading, const char *unit, int width,
               const void *data, int decimals)
{
    std::snprintf(c.heading, sizeof c.heading, "%s", heading);
    std::snprintf(c.unit, sizeof c.unit, "%s", unit);
    c.width = width;
    c.decimals = decimals;
    c.factor = 1.0;
    c.data = data;
}

void springValueText(char *cell, int cellSize, double value)
{
    // Three significant digits (4.32 kNm/m printed as "4" before), the exponent where the digits
    // do not fit the cell.
    char text[512];
    std::snprintf(text, sizeof text, "%8s", springValueDigits(value).c_str());
    if (std::strlen(text) > static_cast<size_t>(cellSize - 1))
        std::snprintf(text, sizeof text, "%9.2e", value);
    std::snprintf(cell, static_cast<size_t>(cellSize), "%s", text);
}

void cellText(char *cell, int cellSize, const char *text)
{
    std::snprintf(cell, static_cast<size_t>(cellSize), "%s", text ? text : "");
}

void reportScaleTooSmall()
{
    // The graphics writer owns the message; asked with no scale to choose, it reports it.
    Choose_Grafic_Scale(0.0, 0.0, 1.0, 1.0, 0, nullptr);
}

void printScaleTooSmall(FILE *fp, const char *graphic, double width, double height)
{
    Print_Pvl_Text(fp, "\316b%s:\316r Ben\224tigter Ma\341stab f\201r Darstellung in der Druckliste zu klein! "
                       "(Grafikgr\224\341e %.2f x %.2f cm in den Druckeinstellungen)",
                   graphic, width, height);
}

void emptyChain(PTRARR *chain)
{
    if (!chain)
        return;
    for (int n = Get_PtrArr_Count(chain); n > 0; --n)
        std::free(Remove_PtrArr_Item(chain, n - 1));
}

PlotViewFile::PlotViewFile()
{
    target_ = QFile::encodeName(component_base).toStdString() + "02.SPF";
}

PlotViewFile::~PlotViewFile()
{
    finish();
}

FILE *PlotViewFile::open()
{
    if (fp_)
        return fp_;
    std::string pattern = target_ + ".tmp-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    temp_ = pattern;
    watch_ = dup(fd);
    fp_ = fdopen(fd, "w");
    if (!fp_ || watch_ < 0) {
        if (fp_)
            std::fclose(fp_);
        else
            close(fd);
        if (watch_ >= 0)
            close(watch_);
        unlink(temp_.c_str());
        fp_ = nullptr;
        watch_ = -1;
        return nullptr;
    }
    return fp_;
}

bool PlotViewFile::start(double xmin, double ymin, double xmax, double ymax, double scale,
                         double rotation)
{
    FILE *fp = open();
    if (!fp)
        return false;
    Open_Plot_File(fp, xmin, ymax, xmax, ymin, scale, rotation, "Ansicht Blech M 1:%.0lf",
                   scaleRatio(scale));
    Set_Plot_Font(2);
    Set_Plot_Linetype(0);
    Set_Plot_Pen(1);
    Set_Plot_Filling(5);
    Set_Plot_Layer(0);
    return true;
}

void PlotViewFile::finish()
{
    if (!fp_)
        return;
    bool ok = false;
    if (Plot_File == fp_) {
        // Everything but the end record is checked here; the end record is the last six bytes
        // Close_Plot_File writes before it closes the file.
        ok = std::fflush(fp_) == 0 && !std::ferror(fp_);
        const long written = std::ftell(fp_);
        Close_Plot_File();
        struct stat st;
        ok = ok && written >= 0 && fstat(watch_, &st) == 0 && st.st_size == written + 6 &&
             fsync(watch_) == 0;
    } else {
        std::fclose(fp_);
    }
    fp_ = nullptr;
    close(watch_);
    watch_ = -1;
    if (ok) {
        // The new file gets the usual permissions of a file the user creates.
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temp_.c_str(), 0666 & ~mask);
    }
    if (!ok || std::rename(temp_.c_str(), target_.c_str()) != 0)
        unlink(temp_.c_str());
}

} // namespace print01
