// Chart helpers shared by the result diagrams (cut line, line supports, beams, joints): the look
// of a vtkChartXY and of its axes, the value-axis range that always contains zero, the zero
// line, and the pictures of render windows (by file extension, or as PNG written under a
// temporary name and renamed when complete).
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vtkSmartPointer.h>

#include <initializer_list>
#include <string>

class QWidget;
class vtkAxis;
class vtkChartXY;
class vtkGenericOpenGLRenderWindow;
class vtkImageWriter;
class vtkPNGWriter;
class vtkRenderWindow;
class vtkRenderer;
class vtkWindow;

// Switches wheel zoom off and gives the chart title the font file (when given), size 14, not
// bold. Nothing for a null chart.
void prepareChart(vtkChartXY *chart, const char *fontFile);
// For both axes: title bold, size 14, family "File"; solid red grid (alpha 100), grid shown; then
// the font file (when given) for both titles. Both axes must be valid.
void styleChartAxes(vtkAxis *first, vtkAxis *second, const char *fontFile);
// The range rule: 0 is always inside, a span below 0.1 becomes 0.1 centred plus 0.01 on each
// side, a larger span grows by a tenth at both ends. range is written back (reversed when
// inverted) and the axis is fixed to it; a null axis only computes (ascending).
void setFixedAxisRange(vtkAxis *axis, double range[2], bool inverted);
// Ticks of a value axis from lo to hi that a short axis labels too: the step is the largest of
// 1, 2, 5 x 10^k that puts at least `count` (2 or more) steps into the span, so that two or more
// labelled values stand on the axis whatever its height; labels with as many decimals as the
// step needs. Nothing for a null axis or an empty span.
void setValueAxisTicks(vtkAxis *axis, double lo, double hi, int count);
// The same rule on single-precision values, in place; returns min.
float *includeZeroInRange(float *min, float *max);
// Adds a dark red line plot from (s0, 0) to (s1, 0). Nothing for a null chart.
void addZeroLine(vtkChartXY *chart, double s0, double s1);

// The trapezoid integral of a diagram segment from value p to value v over the length d, split
// at a zero crossing: the positive part is added to *positive, the negative part to *negative.
void integrateSegment(double p, double v, double d, double *positive, double *negative);
// The integral part of a diagram title: "∫ = neg  + pos  = sum unit" when the diagram has both
// parts, else "∫ = sum unit"; three decimals, written by fixedText.
QString integralText(double positive, double negative, const QString &unit);
// A number of a diagram title or label in fixed notation with the decimals given; a value that
// rounds to zero prints without a minus sign ("0.000", never "-0.000", which would read as a
// negative result).
QString fixedText(double value, int decimals);
// The unit of a caption: its first bracketed part ("[kNm/m]" of "mn [kNm/m]"), empty without one.
QString captionUnit(const QString &caption);

// The image writer for a file name by its extension (.bmp, .jpg, .pnm, .ps, .tiff; PNG for any
// other, .jpeg and .tif included); outputName receives the name to write (".png" appended when
// the name has no dot) and rgba is switched off for PostScript.
vtkSmartPointer<vtkImageWriter> imageWriterForName(const std::string &fileName,
                                                   std::string *outputName, bool *rgba);
// Writes a picture of the window with the writer that the extension selects. An empty name
// writes "No filename provided." to standard error.
void writeRenderWindowImage(const std::string &fileName, vtkWindow *window, bool rgba);

// The font file handed to VTK: the named file when it exists, else a DejaVu TrueType font, else
// none (VTK's built-in family). Local 8-bit file-name encoding.
QByteArray fontFileFor(const QString &named);
// The fonts folder of the system with a closing slash; empty when there is none.
QString systemFontsFolder();

// Renders the renderers into a PNG picture of fileName. The widget's own window serves while it
// is shown and ready and offScreen is not set; otherwise the renderers are moved for the picture
// into an off-screen window of the widget's size (an X display is needed) and back. The picture
// is written under a temporary name beside the target and renamed when complete, so a failed
// write leaves the previous picture; writer receives the PNG writer used. False when the picture
// could not be written. A valid size (pixels) renders off screen at that size, its texts at
// textDpi (72 keeps a font's points as pixels) where textDpi is above 0.
bool writeRenderersPng(QWidget *widget, vtkGenericOpenGLRenderWindow *window,
                       const std::initializer_list<vtkRenderer *> &renderers, bool offScreen,
                       const QString &fileName, vtkSmartPointer<vtkPNGWriter> &writer,
                       const QSize &size = QSize(), int textDpi = 0);
