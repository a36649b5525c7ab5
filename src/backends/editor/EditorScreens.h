#pragma once
// The level editor's screen, drawn for a phone: a top bar (undo, redo, the view, test play,
// save), the status line, the track strip at the right edge with view buttons beside it,
// and at the bottom either the palette of every kind or the chosen object's inspector.
// Controls are named for scripts: "EditorUndoButton", "EditorPalette_knife",
// "EditorParamMore_height", and so on (see EditorScreens.cpp).
class LevelEditor;

namespace EditorScreens {
/// Builds the screen in the scene being built and hands its parts to `editor`.
void Build(LevelEditor& editor);
}  // namespace EditorScreens
