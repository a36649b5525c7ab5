/*
 * Lays a canvas with a single button over a running test play and makes the button stand out when
 * the run finishes. Build creates the objects and connects the button to Back, which hands the
 * session to EditorScene. Update polls SessionManager until the end card or the lost screen shows,
 * reacts once and then stays idle.
 */
#include "backends/editor/TestPlayOverlay.h"

#include "backends/editor/EditorScene.h"
#include "core/widgets/ScreenKit.h"
#include "flow/SessionManager.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

void TestPlayOverlay::Build(EditorSession& session) {
  engine::GameObject& root = engine::World::Current().CreateGameObject("EditorTestPlay");
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortingOrder = 100;  // over the game's screens
  ScreenKit::RectOf(root);
  TestPlayOverlay& overlay = root.AddComponent<TestPlayOverlay>();
  overlay.session = &session;
  engine::GameObject& button = ScreenKit::Node(kBackButton, root);
  ScreenKit::RectOf(button).Anchor({0.5f, 1}, {420, 96}, {0, -230});
  ScreenKit::DressButton(button, "BACK TO EDITOR", ScreenKit::kInk).fontSize = 44;
  button.AddComponent<engine::Button>().AddListener(overlay, &TestPlayOverlay::Back);
  overlay.backButton = button;
}

void TestPlayOverlay::Update() {
  // Without this latch the resize and the Breathe call would be repeated every frame while the
  // card shows.
  if (_ended) return;
  const SessionManager* run = SessionManager::Instance();
  if (!run || !(run->LevelEndCardShown() || run->SessionLostShown())) return;
  _ended = true;
  // The run is over: the way back is the thing to press.
  if (engine::GameObject* button = backButton.Get()) {
    // Same anchor and offset as in Build, so only the size changes.
    ScreenKit::RectOf(*button).Anchor({0.5f, 1}, {620, 130}, {0, -230});
    ScreenKit::Breathe(*button, 1.06f, 0.6f);
  }
}

void TestPlayOverlay::Back() {
  if (session) EditorScene::BackToEditor(*session);
}
