// The editor's pictures (wood grain of the wall, dialog icons) live in a resource file linked
// into this static library; the program (and tests that need them) register them once.
#pragma once

void initEditorResources();
