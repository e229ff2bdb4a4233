// The application result list (the result buffers of the last design-check run) and its
// result-buffer file, which the main window writes when it closes a component and reads back
// when it opens one.
//
// File (native little-endian): the number of buffers as int32, then per buffer seven int32
// (object type, result type, nflag, npos, ncomp, nlayer, npoint), the positions (npos x npoint
// doubles), the values (npoint x ncomp x nlayer doubles), the point flags (npoint x nflag x nlayer
// int32), the layer flags (nflag x nlayer int32), when nlayer > 0 the layer ids and the layer
// numbers (nlayer int32 each), and for the load-case family 2 (action family 60) the index of each
// layer's load case (action) in the action group, -1 without one.
#pragma once

#include <cstdio>
#include <vector>

struct APP_Result_Buffer;
struct EinwirkungsGruppe;
struct NachweisGruppe;

// The current list of buffers (owned).
extern std::vector<APP_Result_Buffer *> appResultList;

// Frees every buffer of the current list (the id counter stays).
void Free_APP_Result_Buffers();

// Writes the count and every buffer; 1 when all were written (0 on any write error).
int Write_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions);
int Write_APP_Result_Buffer(FILE *file, EinwirkungsGruppe *actions, const APP_Result_Buffer *buffer);

// Reads the buffers into the current list (freeing it first when freeOld is 1); with a check
// group the empty layer owners are resolved. Every count is checked against the bytes left in
// the file before anything is allocated: a buffer that does not fit is a short read. 1 when all
// were read; 0 for a null file or a short or damaged file (the buffers read before stay).
int Read_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks,
                            int freeOld = 1);
// One buffer, linked at the end of the current list; null on a short read (nothing linked).
APP_Result_Buffer *Read_APP_Result_Buffer(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks);
