// The input print list's graphics that are not members of the project data object: the joint
// sketches (plan and section of a standard piece of one joint, each a graphic block of its own
// with its scale and chains), the fastener symbols of the section sketch and the numbered
// corner marker of a partial load plot. The members of MEBA95_DATA that write the overview
// graphics, the joints section and the load plots are declared in model/kolpdata.h.
#pragma once

#include <cstdio>

struct KOLP_FUGE;

// The plan sketch ("Draufsicht", "Untersicht" for a board below the panel) and the section
// sketch ("Schnitt") of the joint, sized by the print settings; nothing when the size leaves no
// room for the drawing.
void printJointPlanSketch(FILE *fp, const KOLP_FUGE *joint);
void printJointSectionSketch(FILE *fp, const KOLP_FUGE *joint);

// A nail or screw from its head point (x1, y1) to its tip (x2, y2), and a bolt through from
// (x1, y1) to (x2, y2) with nut size q and washers of diameter w at both ends (a washer only
// when wider than the head or nut).
void drawScrewSection(double x1, double y1, double x2, double y2, double d, double dk, double w);
void drawBoltSection(double x1, double y1, double x2, double y2, double d, double q, double w);

// A white circle with the number at (x, y): diameter 0.34 cm of paper, 0.42 cm from 10 on.
void drawPointNumberMarker(int number, double x, double y, double scale);
