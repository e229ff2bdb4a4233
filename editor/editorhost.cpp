// The one process-wide pointer to the main window's editor services.
#include "editor/editorhost.h"

namespace {
EditorHost *registeredHost = nullptr;
}

EditorHost *editorHost()
{
    return registeredHost;
}

void setEditorHost(EditorHost *host)
{
    registeredHost = host;
}
