// Lighter and darker variants of a colour: the lightness in the HSL model changed by a
// percentage, hue and saturation kept. Positive percentages lighten, -100 gives black.
#pragma once

// Changes the components (0..255) in place; results are clamped to 0..255.
void Shade_RGB(int *red, int *green, int *blue, int percent);
// The nearest palette colour of the shaded colour value.
int Shade_Color(int colour, int percent);
