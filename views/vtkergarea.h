// VtkErgArea: the area result view of the main window, a VTK widget with one renderer. It shows
// the analysis net of the panel as a coloured result surface with legend and an exaggeration
// slider that lifts it into a relief, or as the deformed shape with its automatic exaggeration;
// a left click reads out element, node, position and value (MouseInteractorStylePP). It keeps
// and applies camera records (ANSICHT_DATA) and renders print screens into PNG pictures, also
// while it is hidden.
//
// The view works in the model's millimetres with y downward; a net node (x, y) is drawn at
// (x, -y, 0). The z axis carries the lifted surface and plate deflections. The values come from
// the application result buffers (orvoextr/extrem/appresult.h), found for a result object by
// findResultNode.
#pragma once

#include "views/resultviewlog.h"

#include <QString>

#include <string>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCommand.h>
#include <vtkSmartPointer.h>

class MEBA95_KOLP;
class QLabel;
class vtkActor;
class vtkDataSetMapper;
class vtkDoubleArray;
class vtkFloatArray;
class vtkGenericOpenGLRenderWindow;
class vtkPNGWriter;
class vtkPoints;
class vtkRenderWindow;
class vtkRenderer;
class vtkScalarBarActor;
class vtkSliderRepresentation2D;
class vtkSliderWidget;
class vtkTextActor;
class vtkUnstructuredGrid;
class vtkWarpScalar;
class vtkWarpVector;
struct ANSICHT_DATA;
struct APP_Result_Buffer;
struct DRUCKSCREEN_DATA;

// The slider handler of the result surface: the scalar warp's factor becomes -1 - v.
class vtkSliderCallbackErg : public vtkCommand {
public:
    static vtkSliderCallbackErg *New() { return new vtkSliderCallbackErg; }
    void Execute(vtkObject *caller, unsigned long event, void *data) override;
    vtkSmartPointer<vtkWarpScalar> target;
};

// The slider handler of the deformed shape: the vector warp's factor becomes v (the drawn
// displacement is v times the real one, in its own direction); the line below the legend, when
// given, then reads lead and the exaggeration v.
class vtkSliderCallbackDef : public vtkCommand {
public:
    static vtkSliderCallbackDef *New() { return new vtkSliderCallbackDef; }
    void Execute(vtkObject *caller, unsigned long event, void *data) override;
    vtkSmartPointer<vtkWarpVector> target;
    vtkSmartPointer<vtkTextActor> line;
    QString lead;
};

// The automatic exaggeration of the deformed shape: 0.08 x the diagonal of the buffer's points
// (metres, taken as millimetres x 1000) over the largest displacement of the item (by layout
// family and calc_mode). 1 (true scale) without buffer, for a largest displacement of 0 and for
// layout families other than 2 and 7.
double deformationScale(APP_Result_Buffer *buffer, int item);
// The largest displacement of the item in mm, by layout family and calc_mode as above (0 when
// there is none to read).
double largestDisplacement(APP_Result_Buffer *buffer, int item);
// The statement of the deformed shape: "max |u| = 2.000 mm" ("max |uz|" in plate mode).
QString displacementText(double largest);
// The exaggeration of the drawn shape: "Überhöhung 200-fach" (four significant digits).
QString exaggerationText(double factor);

// The check type of the result a print screen shows: of the check behind its result object when
// the screen shows a check result, else 0 (no check).
int screenCheckType(const DRUCKSCREEN_DATA *screen);

// The caption of the places rated on a circle (ratedRegionsCaption, 8-bit text) as the lines
// the area view writes below its contours: the head to its colon, then the places in lines of
// about 90 characters, broken after a place.
QString ratedRegionsLines(const std::string &caption);

class VtkErgArea : public QVTKOpenGLNativeWidget {
    Q_OBJECT
public:
    VtkErgArea();
    ~VtkErgArea() override;

    vtkSmartPointer<vtkPNGWriter> pngWriter;
    MEBA95_KOLP *feNet = nullptr;   // the analysis container of the project; not owned
    vtkSmartPointer<vtkPoints> points;
    vtkSmartPointer<vtkActor> actor;
    vtkSmartPointer<vtkDataSetMapper> mapper;
    vtkSmartPointer<vtkScalarBarActor> scalarBar;
    vtkSmartPointer<vtkSliderRepresentation2D> sliderRep;
    // The largest displacement of the deformed shape and its exaggeration, written below the
    // legend, clear of the drawing (deformed shape only).
    vtkSmartPointer<vtkTextActor> displacementLabel;
    // Below the contours of forces and utilisations that the checks rated around singular
    // points: which places were rated on a circle and at what radius (ratedRegionsCaption).
    vtkSmartPointer<vtkTextActor> regionsLabel;
    QString fontDir;                // fonts folder with a closing slash, empty when none
    QString fontCalibri;
    QString fontArial;
    QString fontTahoma;             // font of the legend title
    void *lastObject = nullptr;     // result object, id and component of the last showResult
    int lastId = 0;
    int lastComponent = 0;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> renderWindow;
    vtkSmartPointer<vtkUnstructuredGrid> grid;
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkWarpScalar> warpScalar;
    vtkSmartPointer<vtkWarpVector> warpVector;
    vtkSmartPointer<vtkDoubleArray> deformVectors;
    vtkSmartPointer<vtkFloatArray> scalars;
    vtkSliderWidget *sliderWidget = nullptr;  // created once, owned
    QString caption;                // legend title
    int component = 0;              // column of the result row shown
    int layoutFamily = 0;           // Get_Result_LType of the shown buffer
    QLabel *lbl_message = nullptr;  // receives the pick read-out; not owned
    // Trace of the calls the main window makes (name and arguments), for following its use.
    ResultViewLog log;

    // Shows component `component` of the result of object (id 1 for the area net) as a coloured
    // surface; with force false and no object only the net is rebuilt.
    void showResult(void *object, int id, int component, bool force);
    // Shows the deformed shape of object coloured by component.
    void showDeformation(void *object, int id, int component, bool force);
    // Stores the camera and the slider value into view; 0 (view untouched) when the renderer
    // has no active camera.
    int getCameraSetting(ANSICHT_DATA *view);
    // Applies a stored camera and, by view->viewKind, the warp of the stored slider value;
    // withSlider also sets the slider. A record with unusable camera values leaves the camera.
    void setCameraSetting(ANSICHT_DATA *view, bool withSlider);
    // Writes the picture of the view into fileName (when given; a hidden view renders off
    // screen) and the scalar range into minOut and maxOut (when both are given; 0 and 0 without
    // scalars). 0 when the picture could not be written (reported in the message log).
    int writeScreenPng(const char *fileName, double *minOut, double *maxOut);
    // Renders the print screen (kind 0 result surface, 1 deformed shape) into fileName and
    // restores the view; text receives the caption meanwhile and gets back its own. Nothing
    // without file name or screen (0).
    int printScreen(int kind, const char *fileName, double *minOut, double *maxOut,
                    DRUCKSCREEN_DATA *screen, QString *text);
    // The pixels of a print picture per cm of its frame, and the pixels per cm at which the
    // view's texts print at their size in points as pixels (12 pt: 0.3 cm).
    static constexpr double printPixelsPerCm = 80.0, legendPixelsPerCm = 40.0;

    // The part of the view, in normalized viewport coordinates, that a fitted shape fills: free
    // of the legend, the slider and the displacement line.
    struct FitArea {
        double left, right, bottom, top;
    };
    static FitArea fitArea();

    // Whether the last showDeformation drew another shape than the one before it (another
    // result object, another result, another exaggeration): the main window fits such a shape
    // into the view instead of keeping the camera of the earlier one.
    bool shapeChanged = false;
    // A fit asked for while the view was hidden or had no size yet, done once it has both.
    bool fitPending = false;

public slots:
    void set_lbl_message(QLabel *label);
    void setNetzEnabled(bool on);
    void set_P1();
    void set_P2();
    void fitInView();
    void onLookAtXY();
    void onLookAtXZ();
    void onLookAtYZ();
    void zoomIn();
    void zoomOut();
    // Builds points, grid and scalar warp from the net: always with mod 1, otherwise only while
    // the analysis net has not been read (calc_state bit 0x04).
    void makeFemNetz(int mod);
    // Builds the deformation grid of the result object ptr: always with mod 1, otherwise only
    // while calc_state lacks 0x04.
    void makeAppResultFemNetzDeformPtr(void *ptr, int mod);
    void makeAppResultFemNetzDeformPtr(void *ptr);
    // The display settings changed (contour and deformation modes).
    void displaySettingsChanged(bool on);

protected:
    // A view whose camera is still the one its last fit placed is fitted again at its new size
    // (the panes of the main window are sized after a result view is shown); a pending fit is
    // done once the view shows.
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct ResultSource;
    // The fit itself on a shown view of non-zero size (see fitInView).
    void fitNow();
    // The fit for a view of w x h pixels, drawn when draw is set.
    void fitTo(double w, double h, bool draw);
    // True while the camera stands where the last fit put it.
    bool cameraAsFitted();
    struct FittedCamera {
        bool valid = false;
        double focal[3] = {0, 0, 0};
        double position[3] = {0, 0, 0};
        double scale = 0.0;
    } fitted;
    // What the last deformed shape was drawn from.
    struct ShapeKey {
        void *object = nullptr;
        const void *buffer = nullptr;
        int item = -1;
        double scale = 0.0;
        double largest = -1.0;
        bool operator==(const ShapeKey &o) const
        {
            return object == o.object && buffer == o.buffer && item == o.item && scale == o.scale
                   && largest == o.largest;
        }
    } lastShape;
    struct SliderLook;
    // Steps shared by both displays: component, buffer and item, layout family, result kind and
    // check type, the scalars of every node and the lift of the points; the scalar range to
    // min and max.
    ResultSource applyResult(void *object, int id, int component, double *min, double *max);
    // The grid of the net's triangles on points (elements with a missing corner are skipped).
    void buildGrid();
    void installStyle(const ResultSource &source);
    void configureLegend(double min, double max);
    void showActors(bool withLegend);
    void configureSlider(const SliderLook &look, vtkCommand *callback);
    void render();
    // Turns the camera to look at its focal point from the given side of axis (the eye at its
    // distance) with the axis up as view-up; nothing while hidden.
    void lookAt(int axis, double sign, int up);
    // Camera zoom by factor and render; nothing while hidden.
    void zoom(double factor);
    // Renders into an image file: the widget's window when it is shown, otherwise a separate
    // off-screen window of the widget's size; while a print screen is rendered, one of the size
    // printPixels with its texts at printTextDpi.
    bool writePicture(const QString &fileName);
    // Sets the print picture's size and text scale for the screen's frame and widens the
    // camera's view where the frame is narrower than the window.
    void printFrame(const DRUCKSCREEN_DATA &screen);

    unsigned long sliderObserver = 0;
    bool printing = false;
    QSize printPixels;
    int printTextDpi = 0;
};
