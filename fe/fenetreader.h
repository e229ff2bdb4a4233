// Reader of the net file that the net generator leaves next to the analysis input: the triangle
// net into MEBA95_KOLP::netNodes and netElements, coordinates always in mm.
#pragma once

#include <QString>

class MEBA95_KOLP;

// Reads the net file fem_base_name + ".net", in metres when "Berechnung in kN und m" is set
// (MEBA95_DATA::unitsKNm). See readNetFileFrom.
int readNetFile(MEBA95_KOLP &kolp, bool readNodes, bool readElements);

// Reads the NODES section (when readNodes; the node list is emptied first) and the ELEMENTS
// section (when readElements; the element list is emptied first). Returns 1 when the file cannot
// be opened (nothing changed), else 0, also when a section is missing or ends early: a line that
// is short or malformed ends its section and what was read stays.
// A node's owner code sets its point (1), line (2, with the parameter along the line), or area
// (3) number; 4 copies the three numbers of the first earlier node with the owner number (0 when
// none); 5, 0 and other codes set none. An element's corner is null when no node has the number
// named; the element is still appended. unitsKNm: coordinates in m, stored times 1000.
int readNetFileFrom(const QString &path, bool unitsKNm, MEBA95_KOLP &kolp, bool readNodes,
                    bool readElements);
