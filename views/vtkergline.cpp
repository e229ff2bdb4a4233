#include "views/vtkergline.h"

VtkErgLine::VtkErgLine() = default;

void VtkErgLine::showBeamDiagram(void *, int kind, int quantity, int subCode, const QString &name,
                                 const void *, const QList<int> &)
{
    log.record(QStringLiteral("showBeamDiagram(%1,%2,%3,%4)").arg(kind).arg(quantity).arg(subCode).arg(name));
}

void VtkErgLine::showLineSupportDiagram(void *, int kind, int quantity, int subCode,
                                        const QString &name, const void *, const QList<int> &,
                                        int direction)
{
    log.record(QStringLiteral("showLineSupportDiagram(%1,%2,%3,%4,%5)")
                   .arg(kind)
                   .arg(quantity)
                   .arg(subCode)
                   .arg(name)
                   .arg(direction));
}

void VtkErgLine::showJointDiagram(void *, int kind, int quantity, int subCode, const QString &name,
                                  const void *, const QList<int> &, KOLP_FUGE *)
{
    log.record(QStringLiteral("showJointDiagram(%1,%2,%3,%4)").arg(kind).arg(quantity).arg(subCode).arg(name));
}

int VtkErgLine::writePicture(const char *fileName, int, int)
{
    if (!fileName)
        return 0;
    log.record(QStringLiteral("writePicture(%1)").arg(QString::fromLocal8Bit(fileName)));
    return 0;
}
