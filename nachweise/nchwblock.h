// The text block "NACHWEISE-2003": the only form in which the checks travel between the check
// model (Global_NachweisGruppe) and the check editor (its tree of NchwTreeNachweis nodes). It
// always stands in the exchange file behind an "EINWIRK-2003" block, because its rows name
// actions and load cases by number (an imperfection load case by minus its imperfection number).
//
// Block, version 5 (names between the bytes 0xAE and 0xAF):
//   "\nNACHWEISE-2003 <checks>\n5\n"
//   per check: " number type active extremizations collectives rules sel1 sel2 sel3 «name»",
//     three object-selection lists (count and values), the option values (count, values in the
//     order of the type's options), the extremizations (" number rows kind e1..e10 «name»" and
//     per row " target psiLead psiAcc gammaSup gammaInf"), the explicit load collectives
//     (" number rows e1..e10 «name»", rows " loadcase value psi gamma"), the rule groups
//     ("number generated items settings1..8 «name»", items, the factor part) and the check's
//     text block;
//   the settings lines "Snow:", "Para:", "Holz:", "more:" (the editor adds "rest:").
// The model keeps the editor's values it does not use itself (e1..e10 of each extremization and
// collective, the row value of each collective row) in the parameter tables of the check's
// NachweisData, so that they survive a pass through the model.
#pragma once

#include "orvoextr/einwirkung/chkexchange.h"

#include <cstdio>

// The check module's option word: bit 2 snow, bit 3 detail-point button, bit 4 annex button for
// EC2, bit 5 annex button, bit 6 the wording "Kontrollpunkte".
extern int Global_Nachweis_Optionen;

// ---- model side ---------------------------------------------------------------------------------
// Write_Nachweise_Block (orvoextr/einwirkung/chkexchange.h) writes the block from Global_NachweisGruppe.
// Reads versions 3 to 5 into a new group that replaces Global_NachweisGruppe (the actions and
// load cases must be in Global_EinwirkungsGruppe already). 1 on success, also for zero checks;
// 0 on any failure, the previous group staying in place.
int Read_Nachweise_Block(FILE *file);

// The option values of a check between the model's order (parameter s at the option id s) and
// the block's order (place j for the type's option j); only check boxes and radio buttons carry
// a value. Encode clears the list and answers its length (the type's option count, at most
// listSize; 0 without definitions or type). Decode clears the parameters first.
int Encode_Nachweis_Optionen(int typ, const int *params, int nParams, int *list, int listSize);
void Decode_Nachweis_Optionen(int typ, const int *list, int listLength, int *params, int nParams);

// ---- editor side ----------------------------------------------------------------------------------
// Writes the block from the check editor tree and the editor's settings, after applying the
// active national annex's factors (which regenerates the tree). readChecksBlock
// (orvoextr/einwirkung/chkexchange.h) refills the tree from a block.
void writeChecksBlock(FILE *file);
