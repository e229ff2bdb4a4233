// The actions editor ("Einwirkungen") and the checks editor ("Nachweise") as the main window
// runs them. Each editor works on the process-wide group (Global_EinwirkungsGruppe,
// Global_NachweisGruppe) and answers 1 when the user's edit was taken over into it, 2 when its
// OK changed nothing (the group keeps its records), 0 when it was cancelled or the exchange
// failed. The program installs its editors; tests install
// fakes. Without an installed editor nothing is taken over (0).
#pragma once

#include <functional>

using EditorFunction = std::function<int()>;

// An empty function restores the default.
void setActionsEditor(EditorFunction editor);
void setChecksEditor(EditorFunction editor);
int runActionsEditor();
int runChecksEditor();
