// DARSTELLUNG_DATA: how the editor draws the panel (grid, rulers, cross-hair, the wall's fill,
// the coordinate cross at the input origin and, per element kind, symbol and label sizes), the
// process-wide record displaySettings and its QDataStream image, which the main window keeps in
// the component's "%s_%02d.bin" file (no header, no version).
#pragma once

#include <QColor>
#include <QPen>

class QDataStream;

// Display kinds: the index of the per-kind arrays.
enum DisplayKind {
    DK_KOS = 0,          // coordinate cross at the input origin
    DK_POINTSUPPORT = 1,
    DK_LINESUPPORT = 2,
    DK_POINTLOAD = 3,
    DK_AREALOAD = 4,
    DK_PARTLOAD = 5,
    DK_LINELOAD = 6,
    DK_DETAILPKT = 7,
    DK_VERFPKT = 8,
    DK_LOCHRECT = 9,
    DK_BEAM = 10,
    DK_FUGE = 11,
    DK_COUNT = 12
};

struct DARSTELLUNG_DATA {
    int raster_on = 1;
    int spare_flag = 1;
    int lineal_on = 1;
    int fadenkreuz_on = 1;
    int raster_type = 0;     // 0 lines, 1 crosses
    int raster_dx = 100;     // mm
    int raster_dy = 100;     // mm
    int cross_length = 15;
    int raster_alpha = 0;    // streamed only
    int maserung_on = 0;     // wall with wood grain instead of wand_color
    int femnetz_on = 0;
    int lineal_size = 50;    // 1..100
    double wand_opacity = 1.0;
    QPen raster_pen{QBrush(Qt::darkGray), 1, Qt::SolidLine};
    QPen spare_pen{QBrush(Qt::darkGreen), 3, Qt::SolidLine};
    QColor wand_color{247, 206, 109};
    int symbol_size[DK_COUNT] = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    int font_size[DK_COUNT] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    int show_name[DK_COUNT] = {};
    int show_xy[DK_COUNT] = {};
    int symbol_equal = 0;
    int equal_symbol_size = 0;
    int equal_font_size = 0;
    int name_equal = 0;
    int xy_equal = 0;
    int kos_objects_on = 0;
    int kos_beam_on = 1;
    int kos_beam_size = 50;
    int kos_linesupport_on = 1;
    int kos_linesupport_size = 50;
    double kos_x0 = 0.0;     // input origin (not streamed)
    double kos_y0 = 0.0;
};

// The order in which the stream writes the per-kind lists; kind 8 follows separately.
extern const int displayStreamKindOrder[11];

QDataStream &operator<<(QDataStream &stream, const DARSTELLUNG_DATA &d);
// Reads the same items; it checks nothing, so integers past the end of a short stream read as 0
// (older files end early and rely on this).
QDataStream &operator>>(QDataStream &stream, DARSTELLUNG_DATA &d);

extern DARSTELLUNG_DATA displaySettings;
