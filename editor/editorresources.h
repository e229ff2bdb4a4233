// The editor's pictures (wood grain of the wall, dialog icons) live in resource files linked
// into this static library (editor.qrc; checkdialogs.qrc: the icons, switches and trash can of
// the check and calculation settings dialogs) and are registered on first use (repeated calls
// do nothing).
#pragma once

void initEditorResources();
