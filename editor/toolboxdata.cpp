// The toolbox record and its stream.
#include "editor/toolboxdata.h"

#include <QDataStream>

ToolBoxDATA toolBoxSettings;

ToolBoxDATA::ToolBoxDATA(QObject *) : QObject(nullptr) {}

ToolBoxDATA::ToolBoxDATA(const ToolBoxDATA &other) : QObject(nullptr)
{
    *this = other;
}

ToolBoxDATA &ToolBoxDATA::operator=(const ToolBoxDATA &o)
{
    rotate = o.rotate;
    move = o.move;
    reserved3 = o.reserved3;
    reserved4 = o.reserved4;
    xm = o.xm;
    ym = o.ym;
    angle = o.angle;
    dx = o.dx;
    dy = o.dy;
    alignX = o.alignX;
    alignY = o.alignY;
    align = o.align;
    index = o.index;
    alignMode = o.alignMode;
    return *this;
}

QDataStream &operator<<(QDataStream &s, const ToolBoxDATA &d)
{
    s << qint32(d.rotate) << qint32(d.move) << qint32(d.reserved3) << qint32(d.reserved4);
    s << d.xm << d.ym << d.dx << d.dy << d.angle << d.alignX << d.alignY << d.align;
    return s;
}

QDataStream &operator>>(QDataStream &s, ToolBoxDATA &d)
{
    qint32 i[4] = {0, 0, 0, 0};
    s >> i[0] >> i[1] >> i[2] >> i[3];
    d.rotate = i[0];
    d.move = i[1];
    d.reserved3 = i[2];
    d.reserved4 = i[3];
    s >> d.xm >> d.ym >> d.dx >> d.dy >> d.angle >> d.alignX >> d.alignY >> d.align;
    return s;
}
