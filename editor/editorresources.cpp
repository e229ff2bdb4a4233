#include "editor/editorresources.h"

#include <QtGlobal>

static void registerEditorQrc()
{
    Q_INIT_RESOURCE(editor);
    Q_INIT_RESOURCE(checkdialogs);
}

void initEditorResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerEditorQrc();
}
