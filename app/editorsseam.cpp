/*
 * Holds one replaceable function per editor: the setters overwrite it, the run functions call what
 * is stored.
 */
#include "app/editorsseam.h"

namespace {

EditorFunction &actionsEditor()
{
    static EditorFunction editor;
    return editor;
}

EditorFunction &checksEditor()
{
    static EditorFunction editor;
    return editor;
}

int run(const EditorFunction &editor)
{
    // Tested first because calling an empty std::function throws std::bad_function_call.
    return editor ? editor() : 0;
}

} // namespace

void setActionsEditor(EditorFunction editor)
{
    actionsEditor() = std::move(editor);
}

void setChecksEditor(EditorFunction editor)
{
    checksEditor() = std::move(editor);
}

int runActionsEditor()
{
    return run(actionsEditor());
}

int runChecksEditor()
{
    return run(checksEditor());
}
