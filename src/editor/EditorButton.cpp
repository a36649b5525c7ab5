/*
 * Forwards its stored command to the level editor, if one remains.
 */
#include "editor/EditorButton.h"

#include "editor/LevelEditor.h"

void EditorButton::Run() {
  if (LevelEditor* target = editor.Get()) target->Run(command, argument, second);
}
