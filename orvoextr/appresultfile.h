// The result-buffer file "%sappbuf_%02d.buf" of the application result list
// (orvoextr/appresult.h).
//
// File: the number of buffers as a 4-byte int, then per buffer a header of seven 4-byte ints
// (owner code, result type code, layer count, four reserved). This first reader takes the
// headers and makes buffers of that many layers whose owners name no record yet; the value
// blocks follow with the buffer fillers of the check run.
#pragma once

#include <cstdio>

struct EinwirkungsGruppe;
struct NachweisGruppe;

// Reads the stored buffers from the open binary file into the list (freeing the old list first
// when freeOld is 1). 1 when read; 0 for a null file, a short or damaged file (the list is then
// empty).
int Read_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks,
                            int freeOld = 1);
