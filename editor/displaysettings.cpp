// The display settings record and its stream.
#include "editor/displaysettings.h"

#include <QDataStream>

DARSTELLUNG_DATA displaySettings;

const int displayStreamKindOrder[11] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 11};

namespace {

// QDataStream leaves the target untouched once the stream is past its end; the file format
// wants 0 there, so every integer is read through a zeroed local.
qint32 readInt(QDataStream &s)
{
    qint32 v = 0;
    s >> v;
    return s.status() == QDataStream::Ok ? v : 0;
}

void writeKinds(QDataStream &s, const int *values)
{
    for (int k : displayStreamKindOrder)
        s << qint32(values[k]);
}

void readKinds(QDataStream &s, int *values)
{
    for (int k : displayStreamKindOrder)
        values[k] = readInt(s);
}

} // namespace

QDataStream &operator<<(QDataStream &s, const DARSTELLUNG_DATA &d)
{
    for (int v : {d.raster_on, d.spare_flag, d.raster_type, d.raster_dx, d.raster_dy,
                  d.cross_length, d.raster_alpha, d.maserung_on})
        s << qint32(v);
    s << d.raster_pen << d.spare_pen << d.wand_color << d.wand_opacity;
    writeKinds(s, d.symbol_size);
    writeKinds(s, d.font_size);
    writeKinds(s, d.show_name);
    writeKinds(s, d.show_xy);
    for (int v : {d.symbol_equal, d.equal_symbol_size, d.equal_font_size, d.name_equal,
                  d.xy_equal, d.femnetz_on, d.kos_objects_on, d.kos_beam_on, d.kos_beam_size,
                  d.kos_linesupport_on, d.kos_linesupport_size,
                  d.symbol_size[DK_VERFPKT], d.font_size[DK_VERFPKT], d.show_name[DK_VERFPKT],
                  d.show_xy[DK_VERFPKT], d.lineal_size, d.lineal_on, d.fadenkreuz_on})
        s << qint32(v);
    return s;
}

QDataStream &operator>>(QDataStream &s, DARSTELLUNG_DATA &d)
{
    for (int *p : {&d.raster_on, &d.spare_flag, &d.raster_type, &d.raster_dx, &d.raster_dy,
                   &d.cross_length, &d.raster_alpha, &d.maserung_on})
        *p = readInt(s);
    s >> d.raster_pen >> d.spare_pen >> d.wand_color >> d.wand_opacity;
    readKinds(s, d.symbol_size);
    readKinds(s, d.font_size);
    readKinds(s, d.show_name);
    readKinds(s, d.show_xy);
    for (int *p : {&d.symbol_equal, &d.equal_symbol_size, &d.equal_font_size, &d.name_equal,
                   &d.xy_equal, &d.femnetz_on, &d.kos_objects_on, &d.kos_beam_on,
                   &d.kos_beam_size, &d.kos_linesupport_on, &d.kos_linesupport_size,
                   &d.symbol_size[DK_VERFPKT], &d.font_size[DK_VERFPKT],
                   &d.show_name[DK_VERFPKT], &d.show_xy[DK_VERFPKT], &d.lineal_size,
                   &d.lineal_on, &d.fadenkreuz_on})
        *p = readInt(s);
    return s;
}
