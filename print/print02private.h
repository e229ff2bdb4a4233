// What the writers of the result print list share: the value vectors of the result buffers read
// with their bounds, and the load cases of the analysis behind the rows of a buffer.
#pragma once

#include <cstdio>
#include <string>

class QString;

struct APP_Result_Buffer;
struct Lastfall;
struct LastfallGruppe;

namespace print02 {

// The value vector of (row, column) of the buffer and its number of components; null (and 0)
// when the buffer is missing or the row or the column lies outside it.
const double *resultVector(APP_Result_Buffer *buffer, int row, int column, int *components);

// The load case or load-case group of the actions model that the row owner is; null for any
// other record (a design check, an unknown or a null pointer).
Lastfall *modelLoadCase(const void *owner);
LastfallGruppe *modelLoadCaseGroup(const void *owner);

// The position of the load case in the analysis's load-case order, -1 when the analysis has no
// such load case.
int analysisLoadCasePosition(const Lastfall *loadCase);

// The caption of a load case ("<number> <kind>: <name>") or of a group ("<number> Gruppe: <name>")
// of the actions model, as the load-case tables head it; false for another owner.
bool loadCaseCaption(const void *owner, char *buffer, int size);

// A text of the data model as the print list's 8-bit text.
std::string dosText(const QString &text);

} // namespace print02
