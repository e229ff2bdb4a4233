// The two report channels of a check run (NWDP.TMP for the print list, NWEP.TMP for the export
// file): their flag words and "ready" flags, the key list of the export sections, and the closing
// writers that turn the temporary files into the print list "NWLB.PVL" and the export file ".EX2".
//
// The closing writers run at the end of a kind run and once more when the application quits
// (connected to QCoreApplication::aboutToQuit when an application object exists); the first call
// closes, the second finds nothing to do. A writer that replaces its file writes a temporary file
// beside it and renames it when complete, so a failed write never leaves a cut file behind.
#pragma once

// Bits of the channel flag words (the NWDP word is the one of nwreport.h).
enum {
    CHANNEL_NO_POINT_OUTPUT = 0x01,  // no per-point output during Calc_NachweisGruppe_Result
    CHANNEL_NO_CLOSE = 0x02,         // Exit_NachweisGruppe_Files does not run the closing writer
    CHANNEL_NO_SUMMARY = 0x08,       // no per-point summary output
};

// Flag word of the export channel.
void Set_NWEP_Flags(int flags);
int Get_NWEP_Flags();

// Key list of the export sections: (point, check, line) triples, active only when switched on.
// Begin_Key_List clears the list and switches it on when bit 0 of flag is set.
void Begin_Key_List(int flag);
int Reserve_Key_List(int n);
// 0 when the list is off; with unique set 1 without appending when the triple is present.
int Add_Key(int point, int check, int line, int unique);
int Get_Key_Count();
// Entry k as (point, check, line); 0 out of range.
int Get_Key(int k, int *point, int *check, int *line);

// Names of the output files set by the caller (opened with "a"); null for the defaults.
void Set_Print_List_Name(const char *name);
void Set_Export_File_Name(const char *name);
// Append flag of the default files ("NWLB.PVL", ".EX2").
void Set_Output_Append(int append);

// Opens NWDP.TMP (when not open) and builds the print rank maps when points have print output
// numbers; marks the print channel ready. 1 ready, 0 not.
int Open_Print_Channel();
// The same for NWEP.TMP and the export rank maps.
int Open_Export_Channel();
int Is_Print_Channel_Ready();
int Is_Export_Channel_Ready();

// Closing writer of NWDP.TMP into the print list; 0 when NWDP.TMP is not open, else the result
// of closing it.
int Close_Print_Channel();
// Closing writer of NWEP.TMP into the export file; 0 when NWEP.TMP is not open.
int Close_Export_Channel();
// Ends the open NWDP.TMP section and runs Close_Print_Channel; 1.
int Close_NWDP_Channel();
// Runs Close_Export_Channel; 1.
int Close_NWEP_Channel();

// Back to the start state (tests): key list off, names and flags cleared, channels not ready.
void Reset_Channel_State();
