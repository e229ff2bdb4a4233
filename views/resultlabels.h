// Value-axis labels of the line diagrams (line supports, joints, beams) by result component and
// check type (-1 for load-case results), the unit of a line-support integral, and the component
// sets that decide the sign of a value along a line and the direction of a value axis.
//
// A result row of a line element: 0-2 displacements, 3-5 rotations, 6-8 line forces (beams: N,
// Vy, Vz), 9-11 line moments (beams: Mt, My, Mz), 18-23 the maxima of 6-11 in check results,
// 24-31 the results of the check types 211, 221 and 224.
#pragma once

#include <QString>

// Non-zero: value axes are drawn inverted (larger values lower down) unless the component is in
// the upright set of its diagram. Starts as 1.
extern int invertValueAxis;

QString lineSupportResultLabel(int component, int checkType);
QString jointResultLabel(int component, int checkType);
QString beamResultLabel(int component, int checkType);
// "[kN]" for 6-8, "[kNm]" for 9-11, "---" otherwise.
QString integralUnitLabel(int component);
// The value changes sign when the line is reversed: 6, 7, 9, 10, 18, 19, 21, 22.
bool isDirectionDependentComponent(unsigned component);
// The value axis of a line diagram stays upright: 24, 27, 30, 31, 32.
bool isUninvertedLineComponent(unsigned component);
// The value axis of a cut-line diagram stays upright: 36 and 51 to 55.
bool isUninvertedCutLineComponent(int code);
