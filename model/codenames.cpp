// German names of the data model's codes (see codenames.h).
#include "model/codenames.h"

#include "model/kolppoints.h"

namespace {

bool sameName(const QString &text, const QString &name)
{
    return text.compare(name, Qt::CaseInsensitive) == 0;
}

// Functions rather than global strings, so that static initialisers elsewhere may call the
// names as well.
QString xRichtungText() { return QStringLiteral("x-Richtung"); }
QString yRichtungText() { return QStringLiteral("y-Richtung"); }
QString alphaText() { return QString(QChar(0x03B1)); }  // Greek small alpha

} // namespace

QString loadDurationClassName(int code, bool combined)
{
    switch (code) {
    case 0: return QStringLiteral("ständig");
    case 1: return QStringLiteral("lang");
    case 2: return QStringLiteral("mittel");
    case 3: return QStringLiteral("kurz");
    case 4: return QStringLiteral("sehr kurz");
    case 5: return combined ? QStringLiteral("kurz/sehr kurz") : QStringLiteral("--------------");
    case 6: return QStringLiteral("außergewöhnlich");
    case 7: return QStringLiteral("Erdbeben");
    case 8: return QStringLiteral("frei");
    default: return QString();
    }
}

int loadDurationClassFromText(const QString &text)
{
    // Both texts of class 5 read back as 5, so the name table is searched with both forms.
    for (int code = 0; code <= 8; ++code) {
        if (sameName(text, loadDurationClassName(code, true)))
            return code;
        if (code == 5 && sameName(text, loadDurationClassName(code, false)))
            return code;
    }
    return 0;
}

QString checkLevelName(int level)
{
    switch (level) {
    case 0: return QStringLiteral("minimal");
    case 1: return QStringLiteral("standard");
    case 2: return QStringLiteral("maximal");
    default: return QStringLiteral("---");
    }
}

QString richtungName(const KOLP_WAND_NW_VERF_SCHEIBE_POINT &point)
{
    switch (point.direction) {
    case 0: return xRichtungText();
    case 1: return yRichtungText();
    case 2: return alphaText();
    default: return QString();
    }
}

void setRichtungFromText(KOLP_WAND_NW_VERF_SCHEIBE_POINT &point, const QString &text)
{
    if (sameName(text, xRichtungText()))
        point.direction = 0;
    else if (sameName(text, yRichtungText()))
        point.direction = 1;
    else if (sameName(text, alphaText()))
        point.direction = 2;
}

QString layerRichtungName(int direction)
{
    return direction == 1 ? yRichtungText() : xRichtungText();
}

int layerRichtungFromText(const QString &text)
{
    return sameName(text, yRichtungText()) ? 1 : 0;
}
