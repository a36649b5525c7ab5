#pragma once
// One of the editor's on-screen controls: its press runs a command of the editor, with an
// argument where the command needs one (a kind, a parameter, a step).
#include "platform/Component.h"
#include "platform/Object.h"

class LevelEditor;

class EditorButton : public engine::Component {
  ENGINE_COMPONENT(EditorButton)

 public:
  enum class Command {
    Undo,
    Redo,
    Save,
    Play,
    ToggleView,
    ZoomIn,
    ZoomOut,
    ViewForward,
    ViewBack,
    SelectNext,
    SelectPrevious,
    Place,
    Done,
    Delete,
    Duplicate,
    MoveMode,
    RotateMode,
    Axis,
    ParamLess,
    ParamMore,
    Nudge,
    Length
  };

  engine::Ref<LevelEditor> editor;
  Command command = Command::Done;
  int argument = 0;
  int second = 0;

  void Run();
};
