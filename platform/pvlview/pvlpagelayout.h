// The page layout of the print-list viewer: the blocks of a PvlDocument placed on A4 pages as
// positioned items (text runs, lines, filled rectangles and the boxes of graphics blocks).
//
// All positions are in cm from the top-left corner of the paper. The page geometry and the
// character grids of the paragraph styles are in one table (PvlPageGeometry). The layout records
// of the print list steer the write position: "#SETYPOS(CM)" moves it (mode 768 sets an anchor,
// 1024 goes back to it, 4 goes below the lowest point placed since the last anchor, store or page
// start), "#STOREYPOS"/"#RESTOREYPOS" return to a remembered page and height, "#SETMARGINS(CM)"
// narrows the text area, "#RESERVESPACE" starts a new page when too little room is left.
// dump() writes every item as "page y x kind attributes text" (cm, two decimals): the test view.
#pragma once

#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlgraphic.h"

#include <QColor>
#include <QString>

#include <vector>

struct PvlPageGeometry {
    double paperWidth = 21.0, paperHeight = 29.7;
    double left = 2.5, top = 1.5;        // the text area's corner
    double width = 17.0, height = 26.0;  // the text area
    double footerY = 28.1;               // top of the footer line
    double lineHeight = 0.38, smallLineHeight = 0.286;
    double scriptSize = 0.7, scriptAdvance = 0.8;  // raised and lowered characters
    double smallSize = 0.8;                        // markup "s"
    double tableChars = 106, wideTableChars = 132;
    double titleScale = 1.2;                       // caption lines of kind 1
    double spaceAfterTable = 0.4, spaceAfterGraphic = 0.3;
    double ruleWidth = 0.02;                       // rules and frames, cm

    // Characters per text width of a paragraph style.
    static int charsPerLine(int style);
    double lineHeightOf(int style) const;
};

struct PvlItem {
    enum Kind { Text, Line, Rect, Graphic };
    Kind kind = Text;
    double x = 0, y = 0;    // text: left of its first cell, top of its line; line: start point
    double w = 0, h = 0;    // text: run width and line height; rect and graphic: size
    double x2 = 0, y2 = 0;  // line: end point
    QString text;
    double cell = 0;        // text: advance of one character
    double glyph = 0;       // text: the font's size as the advance it would have
    int shift = 0;          // text: 1 raised, -1 lowered
    bool bold = false, underline = false;
    QColor color = Qt::black;
    double grey = 0;        // rect: darkness 0..1
    double lineWidth = 0.02;
    int block = -1;         // graphic: the document block it shows
    double scale = 1;       // graphic: drawing scale (below 1 when shrunk to fit the page)
    double unit = 1;        // graphic: cm per drawing unit (a stripe's units, a sized graphic's;
                            // 1 in a graphic whose frame is in cm)
    int shapeBegin = 0, shapeEnd = 0;  // graphic: its drawing, shapes of the page
};

struct PvlPage {
    std::vector<PvlItem> items;
    std::vector<PvlShape> shapes;  // the drawings of the page's graphic items
};

// The 16 colours of the VGA palette (text colours "{C n}" and the fill code 62), n modulo 16.
QColor pvlPaletteColour(int n);

// One entry of the contents; parent -1 at the top level.
struct PvlOutlineEntry {
    QString text;
    int parent = -1;
    bool folder = false;
    int page = -1;  // where the next placed item stands (-1: nothing followed)
    double y = 0;
};

class PvlLayout {
public:
    PvlLayout() = default;
    explicit PvlLayout(const PvlDocument &document, const PvlPageGeometry &geometry = PvlPageGeometry());

    const std::vector<PvlPage> &pages() const { return m_pages; }
    const std::vector<PvlOutlineEntry> &outline() const { return m_outline; }
    const QString &title() const { return m_title; }
    const PvlPageGeometry &geometry() const { return m_geo; }
    const PvlDocument *document() const { return m_doc; }
    const std::vector<std::string> &log() const { return m_log.lines(); }

    // The items of all pages, one line each ("page y x kind attributes text").
    QString dump() const;
    // The contents as an indented list ("text -> page").
    QString outlineDump() const;

private:
    friend struct PvlLayoutRun;
    const PvlDocument *m_doc = nullptr;
    PvlPageGeometry m_geo;
    std::vector<PvlPage> m_pages;
    std::vector<PvlOutlineEntry> m_outline;
    QString m_title;
    PvlLog m_log;
};
