// Points of the project: the detail check points in the panel or on a beam (DetailPunkt) and
// the check points of the wall's in-plane and plate deflection and fastener checks.
//
// The check points have no name and no element number. The wall holds them by value in two
// QLists (element addresses stay valid while a list grows, so tree rows may point at them);
// index is a point's position in its list, renumbered after every append, removal and read,
// because the check run finds a point by it.
#pragma once

#include <QList>
#include <QString>

class KOLP_TreeItem;

// A detail check point; listed in MEBA95_DATA::detailPoints (panel) or in its beam's
// detailPoints. Draws an element number.
struct DetailPunkt {
    DetailPunkt(KOLP_TreeItem *treeItem, const QString &name, int kind, int level, double x,
                double y, double s);

    QString name;
    int kind;
    int opt1 = 1;
    int level;           // 0 "minimal", 1 "standard", 2 "maximal"
    int linkId = -1;     // net node of the point
    int id;
    int opt2 = 12;
    int isFixPoint = 0;  // "Fixpunkt"
    double x;            // mm
    double y;            // mm
    double s;            // position along the beam [mm]
    KOLP_TreeItem *treeItem;  // not owned
};

// Check point of the in-plane deflection and fastener checks.
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT {
    int cantilever = 0;   // "Kragarm" (check state 0 or 2)
    int direction = 1;    // 0 "x-Richtung", 1 "y-Richtung", 2 "α"
    int fixedPoint = 0;   // "Fixpunkt"
    int index = -1;       // position in the wall's list
    int reserved = 0;
    double x = 0.0;       // mm
    double y = 0.0;       // mm
    double alpha = 0.0;   // angle of the direction "α" [degrees]
    double reserved1 = 0.0;
    double reserved2 = 0.0;
    double l = 1000.0;    // reference length of the deflection check [mm]
    double reserved3 = 0.0;
    KOLP_TreeItem *treeItem = nullptr;  // the point's row, not owned
    int nodeIndex = -1;   // analysis model point of a fixed point (not stored in the data file)
};

// Check point of the plate fastener and deflection checks.
struct KOLP_WAND_NW_VERF_PLATTE_POINT {
    int cantilever = 0;   // "Kragarm"
    int fixedPoint = 0;   // "Fixpunkt"
    int index = -1;
    int reserved = 0;
    double x = 0.0;
    double y = 0.0;
    double reserved1 = 0.0;
    double l = 1000.0;
    double reserved3 = 0.0;
    KOLP_TreeItem *treeItem = nullptr;
    int nodeIndex = -1;   // analysis model point of a fixed point (not stored in the data file)
};

// Sets every point's index to its position in the list.
template <class Point>
void renumberCheckPoints(QList<Point> &points)
{
    for (int i = 0; i < points.size(); ++i)
        points[i].index = i;
}

// Appends a point and renumbers; returns the stored point.
template <class Point>
Point &appendCheckPoint(QList<Point> &points, const Point &point = Point())
{
    points.append(point);
    renumberCheckPoints(points);
    return points.last();
}

// Removes the point stored at that address (identity, not value) and renumbers; false when the
// list holds no such point.
template <class Point>
bool removeCheckPoint(QList<Point> &points, const Point *point)
{
    for (int i = 0; i < points.size(); ++i) {
        if (&points.at(i) == point) {
            points.removeAt(i);
            renumberCheckPoints(points);
            return true;
        }
    }
    return false;
}

// The check level 0, 1 or 2 whose name equals the text exactly, -1 when none does.
int checkLevelFromText(const QString &text);
