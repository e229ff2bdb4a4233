// IdGroup: the record of one line of the analysis model and at the same time the group of its
// parts. A line that the model split at crossings and points keeps the indices of its pieces in
// ids and their records in children (pieces of pieces follow recursively); element records of
// beams, line supports, line loads and joints keep a pointer to the group that stands for them.
//
// Declared here with the walks that the result lookups use; the analysis model that makes and
// splits the lines follows with the geometry writer.
#pragma once

#include <QList>

struct IdGroup {
    IdGroup(int start, int end, int id, double sag);

    // Number of records below this one (children, their children ...); 0 without children.
    int count() const;
    // Its own id, then its ids from last to first, then each child's allIds.
    QList<int> allIds() const;
    // Its ids in order, then each child's listIds (its own id not included).
    QList<int> listIds() const;
    // This record, then each child's allGroups.
    QList<const IdGroup *> allGroups() const;

    QList<int> ids;             // line indices of the pieces, parallel to children
    QList<IdGroup *> children;  // the pieces' records (not owned)
    int start;                  // current start point index
    int end;                    // current end point index
    int id;                     // line index of the record
    int inputStart;             // start point index given when the record was made
    int inputEnd;
    int suppressed;             // 1: the line is not written
    double sag;                 // arc height over chord length, 0 for a straight line
    bool leaf;                  // when set, the walks do not descend into children
};

// The entries in order, each kept only at its first occurrence.
QList<int> uniqueIds(const QList<int> &ids);
