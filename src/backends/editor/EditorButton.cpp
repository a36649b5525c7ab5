/*
 * Hands a press on to the editor, if there is one.
 */
#include "backends/editor/EditorButton.h"

#include "backends/editor/LevelEditor.h"

void EditorButton::Run() {
  if (LevelEditor* target = editor.Get()) target->Run(command, argument, second);
}
