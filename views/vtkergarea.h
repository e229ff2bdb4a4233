// VtkErgArea: the area result view (contours or deformed net) of the main window. It keeps
// the net container, the caption, the label for its messages and the camera state; the drawing
// of the net and of the results is not built yet, so the drawing calls are kept in a log.
#pragma once

#include "views/resultviewlog.h"

#include <QString>
#include <QWidget>

class MEBA95_KOLP;
class QLabel;
struct ANSICHT_DATA;
struct DRUCKSCREEN_DATA;

class VtkErgArea : public QWidget {
    Q_OBJECT
public:
    VtkErgArea();

    MEBA95_KOLP *kolp = nullptr;   // the analysis container of the project
    QString caption;
    bool cameraPlaced = false;
    QLabel *messageLabel = nullptr;
    double zoom = 1.0;
    ResultViewLog log;

    void showResult(void *source, int kind, int quantity, int flag);
    void showDeformation(void *source, int kind, int quantity, int flag);
    void fitInView();
    // Stores the camera into the view record; 0 without a placed camera (nothing stored).
    int getCameraSetting(ANSICHT_DATA *view);
    void setCameraSetting(ANSICHT_DATA *view, int withSlider);
    // Renders a print screen into the picture file; 0 while nothing can be drawn.
    int printScreen(int kind, const char *fileName, double *out1, double *out2,
                    DRUCKSCREEN_DATA *screen, char *caption);
    // Writes the view into the PNG file (a null name only asks for the two values); 0 while
    // nothing can be drawn, the values are then 0.
    int writeScreenPng(const char *fileName, double *out1, double *out2);

public slots:
    void makeFemNetz(int mod);
    void zoomIn();
    void zoomOut();
    void set_lbl_message(QLabel *label);
    // The display settings changed (contour and deformation modes).
    void displaySettingsChanged(bool on);
};
