#pragma once
// Over a test play: a button back to the level editor, which grows once the run has ended.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

struct EditorSession;

class TestPlayOverlay : public engine::Component {
  ENGINE_COMPONENT(TestPlayOverlay)

 public:
  static constexpr const char* kBackButton = "EditorBackButton";

  EditorSession* session = nullptr;  // outlives the scene
  engine::Ref<engine::GameObject> backButton;

  void Update() override;
  void Back();

  /// Builds the overlay in the game scene being built.
  static void Build(EditorSession& session);

 private:
  bool _ended = false;
};
