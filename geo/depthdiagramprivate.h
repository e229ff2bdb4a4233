// Row state shared by the row layout (depthrow.cpp) and the drawing of a side (depthside.cpp);
// internal to the depth diagram.
#pragma once

namespace depthrow {

// A side wrote a minimum marker: the row writes its note under the diagrams.
void markMinimum();
// The marker text written at those places and in the note.
const char *minimumText();
// A format "%.<n>f" with n clamped to 0..15 (size 8 at least).
void decimalsFormat(char *format, int size, int decimals);

}  // namespace depthrow
