#pragma once
// Hands the first finger (or the mouse) to the editable object under it, as a press, a
// drag and a release: the object's LevelEditorObject, Mover and Rotator hear them. Of the
// grab areas the pointer's ray meets, the object whose middle lies nearest the ray takes
// the press (grab areas overlap). A press that lands on the UI stays with the UI.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class LevelEditorObject;

class LevelEditorPointer : public engine::Component {
  ENGINE_COMPONENT(LevelEditorPointer)

 public:
  /// A press on the world: the object that takes it, or null for none. Called before the
  /// object hears the press, so a selection made here lets this very drag move it.
  std::function<void(LevelEditorObject* pressed)> onPressed;
  /// The pointer let go of the object it held.
  std::function<void(LevelEditorObject& released)> onReleased;

  void Update() override;

  /// The editable object a press at `screenPoint` would take, or null.
  static LevelEditorObject* ObjectAt(const engine::Vec2& screenPoint);
  LevelEditorObject* Held() const;

 private:
  void Press(const engine::Vec2& point);
  void Drag(const engine::Vec2& point);
  void Release();

  engine::Ref<LevelEditorObject> _held;
  engine::Vec2 _last{0};
  bool _down = false;
};
