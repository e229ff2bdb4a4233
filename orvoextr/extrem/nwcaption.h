// Default progress captions of the application hook table of a check run and the report of a
// flagged dump value. Each caption hook first reports the descriptor's number of points as progress
// value (Hook_Progress(2, 0, value)) and then hands the caption to Hook_ProgressText(1, caption).
// Captions are formatted into a bounded buffer and cut at its end.
#pragma once

#include "orvoextr/extrem/nwengine.h"

// Length of the caption buffer, terminator included.
const int APP_CAPTION_SIZE = 256;

int Accept_Default(NachweisData *data, Nachweis *check, LastkollektivGruppe *group, void *user,
                   int source);
int Accept_Always();
// "Extremierung %d: %s" / "Extremierung %d"; nothing for a missing or a sub-extremization.
int Show_Extremierung_Caption(NachweisData *data, Nachweis *check, Extremierung *x, void *user,
                              int source);
// The same for any extremization; an empty caption without one.
int Show_Extremierung_Caption_Any(NachweisData *data, Nachweis *check, Extremierung *x,
                                  void *user, int source);
// "Lastkollektiv %d: %s" / "Lastkollektiv %d"; empty without one.
int Show_Lastkollektiv_Caption(NachweisData *data, Nachweis *check, Lastkollektiv *lk,
                               void *user, int source);
// "Lastkollektivgruppe %d: %s" / "Lastkollektivgruppe %d", then ", Lk %d: %s" / ", Lk %d".
int Show_LastkollektivGruppe_Caption(NachweisData *data, Nachweis *check,
                                     LastkollektivGruppe *group, Lastkollektiv *lk, void *user,
                                     int source);
// The last caption handed to the progress text hook (tests, index-file fallback).
const char *Get_Last_Caption();
// Hands a caption to the progress text hook (bounded) and keeps it as the last caption.
void Show_Progress_Caption(const char *caption);

// Point-message callback: (member number, value row, flags, check number, kind text, object
// number) -> nonzero when handled.
typedef int (*Point_Message_Callback)(int member, const float *row, int flags, int check,
                                      const char *kind, int object);
void Set_Point_Message_Callback(Point_Message_Callback callback);
// A dump row of block point i whose flags carry bit 28: the point-message callback when it is
// installed and the point is valid, otherwise message 6999 (severity 1) "%d %s %d %d %d" with the
// check number, kind text, object number, i and the flags without bit 28.
void Report_Point_Flag(NachweisData *data, Nachweis *check, int i, int flags, const char *kind,
                       int object);
