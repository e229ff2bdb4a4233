// The application result list (the result buffers of the last design-check run) and its
// result-buffer file "%sappbuf_%02d.buf".
//
// File: the number of buffers as a 4-byte int, then per buffer a header of seven 4-byte ints
// (owner code, result type code, row count, four reserved). This first reader takes the headers
// and makes buffers whose rows name no record yet; the value blocks of the rows follow with the
// buffer fillers of the check run.
#pragma once

#include <cstdio>
#include <vector>

struct APP_Result_Buffer;
struct EinwirkungsGruppe;
struct NachweisGruppe;

// The buffers of the last design-check run (owned).
extern std::vector<APP_Result_Buffer *> appResultList;

// Frees every buffer of the list.
void Free_APP_Result_Buffers();

// Reads the stored buffers from the open binary file into the list (freeing the old list first
// when freeOld is 1). 1 when read; 0 for a null file, a short or damaged file (the list is then
// empty).
int Read_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks,
                            int freeOld = 1);
