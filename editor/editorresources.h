// The editor's pictures (wood grain of the wall, dialog icons) live in a resource file linked
// into this static library and are registered on first use (repeated calls do nothing).
#pragma once

void initEditorResources();
