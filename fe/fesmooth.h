// Gauss smoothing of element results onto points (source unit fe_smooth).
//
// Values given per triangle corner jump from triangle to triangle. The smoothing samples every
// triangle at three interior points and spreads each sample onto the points nearby with Gaussian
// weights, then divides every point's sums by its weight sum. It knows nothing of the net or of
// the result records: the caller hands over the counts and three callbacks. The result reader
// smooths the element results of the net triangles onto the net nodes with it.
#pragma once

struct FeSmoothSetup {
    int mode = 0;            // not used by the smoothing over triangles
    int elementCount = 0;
    int pointCount = 0;
    int componentCount = 0;
    double radius = 0.0;     // standard deviation of the Gaussian, unit of the coordinates
    // Fills the corner count, the corners as x, y pairs (room for four corners) and the corner
    // values, corner by corner, componentCount values each.
    void (*getElement)(int element, int *cornerCount, double *corners, double *values,
                       void *userData) = nullptr;
    // Fills the position (x, y) of a point.
    void (*getPoint)(int point, double *xy, void *userData) = nullptr;
    // Receives the componentCount smoothed values of a point.
    void (*putPoint)(int point, const double *values, void *userData) = nullptr;
    void *userData = nullptr;
};

// Smooths and delivers the values of every point (putPoint in point order). Returns 1 when every
// point has received its values, 0 when nothing was delivered: a count not above 0, a callback
// missing, no memory, or an element whose corner count is not 3. Every point receives the
// contributions of the samples in element order; a point that no sample reaches gets 0. Only
// the points near a sample are visited (a grid over the points), with sums bit for bit those of
// smoothElementResultsByScan.
int smoothElementResults(const FeSmoothSetup &setup);

// The same smoothing testing every sample against every point: the reference the grid is
// checked against.
int smoothElementResultsByScan(const FeSmoothSetup &setup);
