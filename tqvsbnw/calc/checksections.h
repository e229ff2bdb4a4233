// The values a design-check run prepares before the check library run opens: the component's
// maximum utilisation back to 0, k_fi of the panel, the section values of the wall's own layup,
// the residual (fire) layup of the wall built from them, the charring rate and effective
// charring depths of every beam, and the run's check-type descriptor callbacks.
#pragma once

// Runs once at the start of every design-check run (installed into the run's environment by
// installDesignRunSources). No failure result.
void prepareCheckSections();

// The charring depths d_ef (mm) the last run took off face "+z" (top) and "-z" (bottom) of the
// wall's layup for its residual layup (0 for a face that is not exposed, and before any run).
double checkFireDepthTop();
double checkFireDepthBottom();
