#include "views/vtkergarea.h"

#include <QLabel>

VtkErgArea::VtkErgArea() = default;

void VtkErgArea::showResult(void *, int kind, int quantity, int flag)
{
    log.record(QStringLiteral("showResult(%1,%2,%3)").arg(kind).arg(quantity).arg(flag));
}

void VtkErgArea::showDeformation(void *, int kind, int quantity, int flag)
{
    log.record(QStringLiteral("showDeformation(%1,%2,%3)").arg(kind).arg(quantity).arg(flag));
}

void VtkErgArea::fitInView()
{
    log.record(QStringLiteral("fitInView()"));
}

int VtkErgArea::getCameraSetting(ANSICHT_DATA *)
{
    log.record(QStringLiteral("getCameraSetting()"));
    return cameraPlaced ? 1 : 0;
}

void VtkErgArea::setCameraSetting(ANSICHT_DATA *, int withSlider)
{
    log.record(QStringLiteral("setCameraSetting(%1)").arg(withSlider));
}

int VtkErgArea::printScreen(int kind, const char *fileName, double *out1, double *out2,
                            DRUCKSCREEN_DATA *, char *)
{
    log.record(QStringLiteral("printScreen(%1,%2)").arg(kind).arg(QString::fromLocal8Bit(fileName)));
    if (out1)
        *out1 = 0.0;
    if (out2)
        *out2 = 0.0;
    return 0;
}

int VtkErgArea::writeScreenPng(const char *fileName, double *out1, double *out2)
{
    log.record(QStringLiteral("writeScreenPng(%1)").arg(QString::fromLocal8Bit(fileName)));
    if (out1)
        *out1 = 0.0;
    if (out2)
        *out2 = 0.0;
    return 0;
}

void VtkErgArea::makeFemNetz(int mod)
{
    log.record(QStringLiteral("makeFemNetz(%1)").arg(mod));
}

void VtkErgArea::zoomIn()
{
    zoom *= 1.1;
    log.record(QStringLiteral("zoomIn()"));
}

void VtkErgArea::zoomOut()
{
    zoom /= 1.1;
    log.record(QStringLiteral("zoomOut()"));
}

void VtkErgArea::set_lbl_message(QLabel *label)
{
    messageLabel = label;
    log.record(QStringLiteral("set_lbl_message()"));
}

void VtkErgArea::displaySettingsChanged(bool on)
{
    log.record(QStringLiteral("displaySettingsChanged(%1)").arg(on ? 1 : 0));
}
