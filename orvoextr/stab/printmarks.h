// Symbols and markup pairs of the 8-bit print-list texts of the member checks: the markup byte
// 0xCE followed by '\' begins a subscript, '/' a superscript, 'b' bold, 'r' back to normal.
#pragma once

#define SIGMA "\314"
#define TAU "\326"
#define ETA "\301"
#define ZETA "\323"
#define GAMMA "\300"
#define EPSILON "\276"
#define ARROW "\210"
#define ALPHA "\272"
#define BETA "\273"
#define DELTA "\275"
#define DELTA_CAPITAL "\243"
#define THETA "\312"
#define OMEGA "\320"
#define PER_MILLE "\211"
#define DEGREE "\370"
#define LESS_EQUAL "\363"
#define SUB "\316\\"
#define SUP "\316/"
#define BOLD "\316b"
#define NORMAL "\316r"
