// The application result buffers: the results a check run keeps beyond the run (load-case
// results, envelopes of extremizations, load collectives, checks), one process-wide list of
// APP_Result_Buffer records. A buffer holds, for npoint points and nlayer layers, ncomp result
// components per point and layer, npos position values per point and nflag flag words per point
// and layer, all in one block owned by the buffer. The result views, the result combos of the
// main window and the print lists find a buffer by its object type and layer owner and read its
// values through the row and value accessors, which hand out Result_Values views.
#pragma once

struct Result_Values;

struct APP_Result_Buffer {
    int id;               // running number, the process-wide counter plus 1 at creation
    int objtype;          // kind of object the results belong to (1 area, 2 beams, 3 line
                          // supports, 7 joints ...)
    int ltype;            // result type code, its layout family by Get_Result_LType
    void *block;          // one allocation holding every array below; null when all counts are 0
    int *pointFlags;      // nlayer x npoint x nflag flag words
    double *positions;    // npoint x npos values
    double *values;       // nlayer x npoint x ncomp result values, layer by layer, point by point
    int *layerIds;        // one per layer, 1, 2, ... at creation
    int *layerNumbers;    // one per layer, 0 at creation
    int *layerFlags;      // nlayer x nflag: per layer the OR of its points' flag words
    void **layerOwners;   // one per layer: the model object of the layer (load case, action,
                          // extremization, check ...); null at creation
    int nflag;
    int npos;
    int ncomp;
    int nlayer;
    int npoint;
    int pointStride;      // ncomp
    int layerStride;      // ncomp x npoint
    APP_Result_Buffer *prev;
    APP_Result_Buffer *next;
};

// The current list: first and last buffer.
extern APP_Result_Buffer *appResultFirst;
extern APP_Result_Buffer *appResultLast;

// A new buffer with zeroed positions, values and flags, linked at the end of the current list;
// negative counts are taken as 0. Null when the sizes cannot be allocated (nothing linked).
APP_Result_Buffer *Create_APP_Result_Buffer(int objtype, int ltype, int npoint, int nflag,
                                            int npos, int ncomp, int nlayer);
// Unlinks the buffer from the current list and frees it; 1, 0 for null.
int Free_APP_Result_Buffer(APP_Result_Buffer *buffer);
// Frees every buffer of the current list (the id counter stays).
void Free_All_APP_Result_Buffers();
// The first buffer with both codes; null when none.
APP_Result_Buffer *Find_APP_Result_Buffer(int objtype, int ltype);
int Count_APP_Result_Buffers();

// The layout family of a result type code: the code modulo 100, then 6..9 give 7, 10..13 give
// 11, 14..17 give 15, 20..23 give 21; other values (negative ones included) unchanged.
int Get_Result_LType(int code);

// The values of a layer: rows = npoint, components = stride = ncomp. 0 and a cleared view for a
// null buffer or a layer out of range.
int Get_APP_Result_Row(const APP_Result_Buffer *buffer, int layer, Result_Values *out);
// The values of one point of a layer: rows 1, components = stride = ncomp. 0 and a cleared view
// for a null buffer, a layer or a point out of range.
int Get_APP_Result_Value(const APP_Result_Buffer *buffer, int layer, int point,
                         Result_Values *out);
