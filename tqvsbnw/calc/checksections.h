// The values a design-check run prepares before the check library run opens: the component's
// maximum utilisation back to 0, k_fi of the panel, the section values of the wall's own layup,
// the residual (fire) layup of the wall built from them, the charring rate and effective
// charring depths of every beam, and the run's check-type descriptor callbacks.
#pragma once

#include <string>
#include <vector>

// Runs once at the start of every design-check run (installed into the run's environment by
// installDesignRunSources). No failure result.
void prepareCheckSections();

// The wall's residual (fire) layup and the charring depths of its faces, computed from the input:
// the section values of the wall's own layup, then the depths below and checkLayup. The run
// prepares them with its check sections; the print list computes them again before it prints
// them, so that a component read with its results (or not calculated) prints the values its run
// takes, never those of an earlier run or none.
void prepareWallFireSection();

// The charring depths d_ef (mm) the last run took off face "+z" (top) and "-z" (bottom) of the
// wall's layup for its residual layup (0 for a face that is not exposed, and before any run).
double checkFireDepthTop();
double checkFireDepthBottom();
// The depths d_ef (mm) the last run computed for the faces "+z" and "-z", as without a depth
// the user entered (equal to the ones above where none is entered; 0 as there).
double checkFireComputedDepthTop();
double checkFireComputedDepthBottom();

// The run's notices on charring depths the user entered below the computed ones, one per face
// or side (8-bit text: "Stab "Riegel", Seite +m: Nachweis mit benutzerdefinierter Abbrandtiefe
// d_ef = 20.0 mm, kleiner als berechnet (28.0 mm)"): the wall's exposed faces while its fire
// check is on, the exposed sides of every timber beam with its own fire check. The check takes
// the entered depth; the notice lets the user see it is below the computed one (a component saved
// with the former default: the switch on and a placeholder of 20 mm). After
// prepareCheckSections.
std::vector<std::string> fireDepthNotices();
