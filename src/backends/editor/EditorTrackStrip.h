#pragma once
// The whole track as a strip at the screen's edge: a mark for every object, the stretch
// the view shows, and a press or drag on it moves the view there.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIPointer.h"

class LevelEditor;

class EditorTrackStrip : public engine::Component, public engine::UIPointerHandler {
  ENGINE_COMPONENT(EditorTrackStrip)

 public:
  engine::Ref<LevelEditor> editor;
  engine::Ref<engine::RectTransform> marks;    // holds one mark per object
  engine::Ref<engine::RectTransform> viewBox;  // the stretch in view

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const engine::PointerEvent& event) override { MoveTo(event); }
  void OnBeginDrag(const engine::PointerEvent& event) override { MoveTo(event); }
  void OnDrag(const engine::PointerEvent& event) override { MoveTo(event); }

  /// Marks at these track positions (0..1 along the strip), in these colours.
  void ShowMarks(const std::vector<float>& along, const std::vector<engine::Color>& colours);
  /// The stretch from `from` to `to` (0..1 along the strip).
  void ShowView(float from, float to);

 private:
  void MoveTo(const engine::PointerEvent& event);
};
