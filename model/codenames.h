// German names of the small integer codes of the data model: load-duration classes, check
// levels of detail points, the direction of an in-plane check point and the direction of a
// layer of a free layup. Each code has a function from code to text, which fills combo boxes
// and table cells, and one from text back to code, which reads the entry the user picked. The
// reading functions compare without regard to case.
#pragma once

#include <QString>

struct KOLP_WAND_NW_VERF_SCHEIBE_POINT;

// Load-duration class 0..8 ("ständig" .. "frei"); class 5 reads "kurz/sehr kurz" when the
// combined class is offered (combined) and a row of fourteen hyphens otherwise. Other codes give
// an empty text.
QString loadDurationClassName(int code, bool combined);
// The class whose name (either text of class 5) equals text; 0 when none does.
int loadDurationClassFromText(const QString &text);

// Check level 0 "minimal", 1 "standard", 2 "maximal"; any other level "---".
QString checkLevelName(int level);

// The direction of an in-plane check point: "x-Richtung", "y-Richtung", "α"; empty otherwise.
QString richtungName(const KOLP_WAND_NW_VERF_SCHEIBE_POINT &point);
// Sets the point's direction from one of those texts; any other text leaves it unchanged.
void setRichtungFromText(KOLP_WAND_NW_VERF_SCHEIBE_POINT &point, const QString &text);

// The direction of a layer: 1 "y-Richtung", every other code "x-Richtung".
QString layerRichtungName(int direction);
// 1 for "y-Richtung", 0 for any other text.
int layerRichtungFromText(const QString &text);
