// Chart helpers and pictures of the result views.
#include "views/charthelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

#include <vtkAxis.h>
#include <vtkBMPWriter.h>
#include <vtkChartXY.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkJPEGWriter.h>
#include <vtkPNGWriter.h>
#include <vtkPNMWriter.h>
#include <vtkPen.h>
#include <vtkPlot.h>
#include <vtkPostScriptWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStringArray.h>
#include <vtkTIFFWriter.h>
#include <vtkTable.h>
#include <vtkTextProperty.h>
#include <vtkVersionMacros.h>
#include <vtkWindowToImageFilter.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <locale>
#include <vector>

namespace {

// Both the threshold and the width a smaller span is widened to, shared by setFixedAxisRange and
// includeZeroInRange so the two apply one rule.
constexpr double smallSpan = 0.1;
// Kept as a product because it differs from the literal 0.01 in the last bits, which would shift
// the computed ranges slightly.
constexpr double margin = 0.1 * 0.1;  // 0.010000000000000002

// A null font file leaves the property as it is. VTK uses the file only while the family is
// VTK_FONT_FILE, so the callers set that family first.
void applyFont(vtkTextProperty *p, const char *fontFile)
{
    if (fontFile)
        p->SetFontFile(fontFile);
}

} // namespace

void prepareChart(vtkChartXY *chart, const char *fontFile)
{
    if (!chart)
        return;
    chart->SetZoomWithMouseWheel(false);
#if VTK_VERSION_NUMBER >= VTK_VERSION_CHECK(9, 2, 0)
    // Compiled only against VTK 9.2 and later; an older VTK keeps its own behaviour here.
    chart->SetAxisZoom(0, false);
#endif
    vtkTextProperty *title = chart->GetTitleProperties();
    title->SetFontFamily(VTK_FONT_FILE);
    applyFont(title, fontFile);
    title->SetFontSize(14);
    title->SetBold(false);
}

void styleChartAxes(vtkAxis *first, vtkAxis *second, const char *fontFile)
{
    for (vtkAxis *axis : {first, second}) {
        vtkTextProperty *title = axis->GetTitleProperties();
        title->SetFontFamily(VTK_FONT_FILE);
        title->SetFontSize(14);
        title->SetBold(true);
        axis->GetGridPen()->SetLineType(vtkPen::SOLID_LINE);
        // Alpha 100 of 255 leaves the grid about 39 % opaque, so curves stay readable across it.
        axis->GetGridPen()->SetColor(255, 0, 0, 100);
        axis->SetGridVisible(true);
    }
    applyFont(first->GetTitleProperties(), fontFile);
    applyFont(second->GetTitleProperties(), fontFile);
}

void setFixedAxisRange(vtkAxis *axis, double range[2], bool inverted)
{
    // Clamping against 0 pulls zero into the range even when the values all have one sign: {2, 5}
    // becomes 0 to 5, and with a tenth added at both ends -0.5 to 5.5.
    double lo = std::min(range[0], 0.0);
    double hi = std::max(range[1], 0.0);
    if (hi - lo < smallSpan) {
        // m is the lower end of a span of width smallSpan centred on the middle of lo and hi. For
        // {0, 0.04} m is -0.03, so the result runs from -0.04 to 0.08, still centred on 0.02.
        const double m = (lo + hi - smallSpan) / 2;
        lo = m - margin;
        hi = m + smallSpan + margin;
    } else {
        const double c = (hi - lo) * 0.1;
        lo -= c;
        hi += c;
    }
    // Written back before the null check, so a caller without an axis still gets the computed
    // range.
    range[0] = lo;
    range[1] = hi;
    if (!axis)
        return;
    // The swap is done in the caller's array. Such a reversed range must not be passed in again:
    // {5.5, -0.5} would clamp to 0 and 0 and end up as the small span.
    if (inverted)
        std::swap(range[0], range[1]);
    // A fixed axis keeps this range when the chart recalculates its bounds from the plotted data.
    axis->SetBehavior(vtkAxis::FIXED);
    axis->SetRange(range[0], range[1]);
}

void setValueAxisTicks(vtkAxis *axis, double lo, double hi, int count)
{
    // Only the local copies are swapped, so the limits of an inverted axis can be passed as they
    // are.
    if (lo > hi)
        std::swap(lo, hi);
    count = std::max(count, 2);
    // The negated comparison also turns away NaN limits, which hi - lo <= 0 would let through to
    // the logarithm.
    if (!axis || !(hi - lo > 0))
        return;
    // The widest step that still gives count steps. From -0.5 to 5.5 with count 3 it is 2, the
    // decade is 1 and the step becomes 2, giving ticks at 0, 2 and 4.
    const double wanted = (hi - lo) / count;
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    double step = decade;
    // The factors must stay in ascending order, because the last one that fits wins.
    for (double f : {2.0, 5.0})
        if (f * decade <= wanted)
            step = f * decade;
    // The small addend keeps a step such as 0.1 from falling into the next lower decade through
    // rounding in log10, which would add a needless decimal. A step of 0.05 gives 2 decimals.
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    auto positions = vtkSmartPointer<vtkDoubleArray>::New();
    auto labels = vtkSmartPointer<vtkStringArray>::New();
    // k counts whole steps and is multiplied each time, so rounding errors do not add up along the
    // axis. The tolerances keep ticks that lie exactly on lo or hi.
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k += 1) {
        // std::ceil returns negative zero for values between -1 and 0; the test replaces it so
        // that the label does not read "-0".
        const double v = k == 0 ? 0.0 : k * step;
        positions->InsertNextValue(v);
        labels->InsertNextValue(QString::number(v, 'f', decimals).toStdString());
    }
    // Positions and labels are matched by index, so the loop has to add to both arrays together.
    axis->SetCustomTickPositions(positions, labels);
}

float *includeZeroInRange(float *min, float *max)
{
    float lo = std::min(*min, 0.0f);
    float hi = std::max(*max, 0.0f);
    if (hi - lo < smallSpan) {
        // The arithmetic runs in double and is narrowed when stored, so the results can differ in
        // the last digits from those of setFixedAxisRange.
        const float m = float((double(lo) + double(hi) - smallSpan) / 2);
        *min = float(m - margin);
        *max = float(m + smallSpan + margin);
    } else {
        const double c = (double(hi) - double(lo)) * 0.1;
        *min = float(lo - c);
        *max = float(hi + c);
    }
    return min;
}

void addZeroLine(vtkChartXY *chart, double s0, double s1)
{
    if (!chart)
        return;
    // The chart owns the new plot, and each call adds another one; an earlier zero line is not
    // replaced.
    vtkPlot *line = chart->AddPlot(vtkChart::LINE);
    if (!line)
        return;
    auto table = vtkSmartPointer<vtkTable>::New();
    auto s = vtkSmartPointer<vtkFloatArray>::New();
    s->SetName("X Axis");
    table->AddColumn(s);
    auto zero = vtkSmartPointer<vtkFloatArray>::New();
    zero->SetName("Y Axis");
    table->AddColumn(zero);
    // The rows are sized after both columns are in the table, since SetValue writes only into
    // existing rows.
    table->SetNumberOfRows(2);
    table->SetValue(0, 0, s0);
    table->SetValue(0, 1, 0.0);
    table->SetValue(1, 0, s1);
    table->SetValue(1, 1, 0.0);
    line->SetInputData(table, 0, 1);
    line->SetColor(100, 0, 0, 255);
    line->SetWidth(1.0);
}

// Adds to the sums, so the caller sets both to zero before the first segment. *negative collects
// values below zero, not magnitudes, which lets integralText add the two parts.
void integrateSegment(double p, double v, double d, double *positive, double *negative)
{
    if (p >= 0 && v >= 0) {
        *positive += (p + v) * d * 0.5;
    } else if (p < 0 && v < 0) {
        *negative += (p + v) * d * 0.5;
    } else {
        // The signs differ here, so p - v cannot be zero. With p = 2, v = -1 and d = 3 the
        // crossing lies at a = 2: the positive part gains 2, the negative part -0.5, together the
        // 1.5 of the undivided trapezoid.
        const double a = d * p / (p - v);  // from the first value to the zero crossing
        if (p >= 0) {
            *positive += p * a * 0.5;
            *negative += v * (d - a) * 0.5;
        } else {
            *negative += p * a * 0.5;
            *positive += v * (d - a) * 0.5;
        }
    }
}

QString fixedText(double value, int decimals)
{
    QString t = QString::number(value, 'f', decimals);
    if (!t.startsWith(QLatin1Char('-')))
        return t;
    // Only zeros and the point after the sign ("-inf" keeps its sign).
    for (int i = 1; i < t.size(); ++i)
        if (t[i] != QLatin1Char('0') && t[i] != QLatin1Char('.'))
            return t;
    // Only a rounded zero gets here: -0.0004 with three decimals loses its sign, while -0.0006 has
    // already returned as "-0.001".
    return t.mid(1);
}

QString captionUnit(const QString &caption)
{
    const int open = caption.indexOf(QLatin1Char('['));
    // The search starts at the opening bracket, so a stray "]" before it is ignored; an unclosed
    // bracket yields an empty unit.
    const int close = open < 0 ? -1 : caption.indexOf(QLatin1Char(']'), open);
    return close < 0 ? QString() : caption.mid(open, close - open + 1);
}

QString integralText(double positive, double negative, const QString &unit)
{
    // Each number is rounded on its own, so the printed parts need not add up exactly: -1.0004 and
    // 2.0008 print as -1.000 + 2.001 = 1.000.
    auto n = [](double v) { return fixedText(v, 3); };
    QString t = QStringLiteral("\u222B");
    if (positive > 0 && negative < 0)
        t += QStringLiteral(" = ") + n(negative) + QStringLiteral(" ") + QStringLiteral(" + ")
             + n(positive) + QStringLiteral(" ") + QStringLiteral(" = ") + n(positive + negative)
             + QStringLiteral(" ") + unit;
    else
        t += QStringLiteral(" = ") + n(positive + negative) + QStringLiteral(" ") + unit;
    return t;
}

vtkSmartPointer<vtkImageWriter> imageWriterForName(const std::string &fileName,
                                                   std::string *outputName, bool *rgba)
{
    std::string name = fileName;
    std::string ext;
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos) {
        ext = ".png";
        name += ext;
    } else {
        ext = fileName.substr(dot);
    }
    const std::locale loc;
    // Only the copy used for the comparison is lower-cased; the name to write keeps its own case.
    for (char &c : ext)
        c = std::tolower(c, loc);
    if (outputName)
        *outputName = name;
    if (ext == ".bmp")
        return vtkSmartPointer<vtkBMPWriter>::New();
    if (ext == ".jpg")
        return vtkSmartPointer<vtkJPEGWriter>::New();
    if (ext == ".pnm")
        return vtkSmartPointer<vtkPNMWriter>::New();
    if (ext == ".ps") {
        // The flag is only ever cleared; the other formats leave the caller's choice alone.
        if (rgba)
            *rgba = false;
        return vtkSmartPointer<vtkPostScriptWriter>::New();
    }
    if (ext == ".tiff")
        return vtkSmartPointer<vtkTIFFWriter>::New();
    return vtkSmartPointer<vtkPNGWriter>::New();
}

void writeRenderWindowImage(const std::string &fileName, vtkWindow *window, bool rgba)
{
    if (fileName.empty()) {
        std::cerr << "No filename provided." << std::endl;
        return;
    }
    std::string name;
    // Has to run before the buffer type is chosen below, because it may clear rgba.
    vtkSmartPointer<vtkImageWriter> writer = imageWriterForName(fileName, &name, &rgba);
    auto filter = vtkSmartPointer<vtkWindowToImageFilter>::New();
    filter->SetInput(window);
    filter->SetScale(1, 1);
    if (rgba)
        filter->SetInputBufferTypeToRGBA();
    else
        filter->SetInputBufferTypeToRGB();
    // The back buffer is read because other windows on the screen can cover the front one.
    filter->ReadFrontBufferOff();
    filter->Update();
    writer->SetFileName(name.c_str());
    writer->SetInputConnection(filter->GetOutputPort());
    writer->Write();
}

QByteArray fontFileFor(const QString &named)
{
    if (!named.isEmpty() && QFileInfo(named).isFile())
        return QFile::encodeName(named);
    QString dejaVu =
        QStandardPaths::locate(QStandardPaths::FontsLocation, "truetype/dejavu/DejaVuSans.ttf");
    if (dejaVu.isEmpty())
        dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (QFileInfo(dejaVu).isFile())
        return QFile::encodeName(dejaVu);
    // Callers should test isEmpty() before handing constData() on: Qt gives a non-null pointer
    // even for an empty array, whereas applyFont skips only null.
    return QByteArray();
}

QString systemFontsFolder()
{
    QString dir = QStandardPaths::locate(QStandardPaths::FontsLocation, QString(),
                                         QStandardPaths::LocateDirectory);
    // An empty result stays empty; adding the slash would turn it into the root folder.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool writeRenderersPng(QWidget *widget, vtkGenericOpenGLRenderWindow *window,
                       const std::initializer_list<vtkRenderer *> &renderers, bool offScreen,
                       const QString &fileName, vtkSmartPointer<vtkPNGWriter> &writer,
                       const QSize &size, int textDpi)
{
    vtkRenderWindow *target = window;
    vtkSmartPointer<vtkRenderWindow> separate;
    // Any valid size forces the off-screen path, even for a visible widget.
    const bool direct = !offScreen && !size.isValid() && widget->isVisible() && window->GetReadyForRendering();
    if (!direct) {
        // A hidden widget has no window to read from: the picture is rendered in a window of
        // its own, off screen, with the same renderers. That needs an X display.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        separate = vtkSmartPointer<vtkRenderWindow>::New();
        separate->SetOffScreenRendering(1);
        // A QSize of 0 x 0 is valid but empty, so it renders off screen at the widget's size. That
        // size is converted to device pixels, 400 at a ratio of 1.5 giving 600, and kept at 1 or
        // more.
        if (size.isValid() && !size.isEmpty())
            separate->SetSize(size.width(), size.height());
        else
            separate->SetSize(std::max(1, int(widget->width() * widget->devicePixelRatioF())),
                              std::max(1, int(widget->height() * widget->devicePixelRatioF())));
        if (textDpi > 0)
            separate->SetDPI(textDpi);
        // A renderer refers to one render window at a time, so it leaves the old one before
        // joining the new. From here to the move back at the end there must be no early return, or
        // the widget would lose its renderers.
        for (vtkRenderer *r : renderers) {
            window->RemoveRenderer(r);
            separate->AddRenderer(r);
        }
        target = separate;
    }

    auto filter = vtkSmartPointer<vtkWindowToImageFilter>::New();
    filter->SetInput(target);
    filter->SetScale(1, 1);
    filter->SetInputBufferTypeToRGB();
    filter->ReadFrontBufferOff();
    target->Render();
    // Marks the filter out of date after the render, so that Update() reads the pixels just drawn.
    filter->Modified();
    filter->Update();

    // Written under a temporary name beside the target, with its extension, and renamed when
    // complete, so a failed write leaves the previous picture as it was.
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Being in the target's folder keeps both names on one file system, which the rename needs.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.kolpspngXXXXXX") + suffix);
    bool ok = temp.open();
    // The final name exists only once open() has replaced the X's. Closing keeps the file on disk
    // for the PNG writer to fill.
    const QString tempName = temp.fileName();
    temp.close();
    if (ok) {
        // The caller's writer is replaced only once the temporary file could be created; on
        // earlier failures it keeps its former value.
        writer = vtkSmartPointer<vtkPNGWriter>::New();
        writer->SetFileName(QFile::encodeName(tempName).constData());
        writer->SetInputConnection(filter->GetOutputPort());
        writer->Write();
        ok = writer->GetErrorCode() == 0 && QFileInfo(tempName).size() > 0;
        // On POSIX systems rename replaces an existing target in one step, so a reader sees either
        // the old picture or the complete new one.
        if (ok)
            ok = std::rename(QFile::encodeName(tempName).constData(),
                             QFile::encodeName(fileName).constData())
                 == 0;
        if (ok) {
            // The temporary name is gone after the rename, so there is nothing left to remove. If
            // the write or rename failed, auto-removal stays on and deletes the leftover file.
            temp.setAutoRemove(false);
            // The temporary file was made for the owner only; a picture is an ordinary file.
            QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    }

    // Runs after a failed write too, so the widget gets its renderers back in either case,
    // appended in the order of the list.
    if (separate) {
        std::vector<vtkRenderer *> moved(renderers);
        for (vtkRenderer *r : moved) {
            separate->RemoveRenderer(r);
            window->AddRenderer(r);
        }
        // Called after the renderers have left, so only the off-screen window's own resources are
        // released.
        separate->Finalize();
    }
    return ok;
}
