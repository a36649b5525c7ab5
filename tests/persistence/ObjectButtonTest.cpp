// Buttons in the world: pressed by a finger over their collider or by name, only while
// interactable, and never through the UI drawn over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/ObjectButton.h"
#include "platform/SceneKit.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::ScriptedEvent;

// Presses an ObjectButton through scripted input and records in Target which listeners ran, in
// which order. The fixture places a camera, the button and a target in a World. A test then queues
// events for one frame, steps the world and reads the recorded calls. Between two presses the
// finger has to be released, because the input state lives on from frame to frame.
class Target final : public engine::Component {
  ENGINE_COMPONENT(Target)

 public:
  std::vector<int> calls;
  void Hit() { calls.push_back(-1); }
  void HitWith(int value) { calls.push_back(value); }
};

// Queued input events, all applied in the next frame.
class QueuedInput final : public engine::InputSource {
 public:
  std::vector<ScriptedEvent> next;
  void Poll(double, engine::InputState& state) override {
    for (const ScriptedEvent& e : next) engine::ApplyInputEvent(e, state);
    // Emptied so that an event is applied once; its effect on the state, such as a finger being
    // down, lasts until another event changes it.
    next.clear();
  }
};

class ObjectButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    world.SetInputSource(&input);
    engine::SceneKit::AddCamera(world.CreateGameObject("Camera"));  // at the origin, along +Z
    // A 2 x 2 button 10 units ahead: the middle of the screen.
    engine::GameObject& object = world.CreateGameObject("StoreBuyButton0");
    object.transform().SetPosition({0, 0, 10});
    engine::SceneKit::AddBoxCollider(object, {2, 2, 0.2f}, true);
    button = &object.AddComponent<ObjectButton>();
    target = &world.CreateGameObject("Target").AddComponent<Target>();
    button->AddListener(*target, &Target::Hit);
    // The two listeners leave different marks, so a result of -1 and then 3 proves that both ran,
    // with the right argument and in the order they were added.
    button->AddListener(*target, &Target::HitWith, 3);
    // One frame without input comes first, so that the objects are running before a press arrives.
    world.Step(0.02f);
  }
  void Frame(std::vector<ScriptedEvent> events) {
    input.next = std::move(events);
    world.Step(0.02f);
  }
  static ScriptedEvent Touch(engine::Vec2 at) {
    return {0, ScriptedEvent::Kind::TouchDown, "", at};
  }
  static ScriptedEvent Release() { return {0, ScriptedEvent::Kind::TouchUp, "", {}}; }

  engine::World world;
  QueuedInput input;
  ObjectButton* button = nullptr;
  Target* target = nullptr;
  // Half of 1080 by 1920, the point where the camera's axis, and with it the button, is seen.
  const engine::Vec2 centre{540, 960};
};

TEST_F(ObjectButtonTest, APressOverTheColliderOrOfTheNameRunsEveryCallWhileInteractable) {
  struct Case {
    const char* what;
    bool interactable;
    std::vector<ScriptedEvent> events;
    bool runs;
  };
  const std::vector<Case> cases = {
      {"finger on it", true, {Touch(centre)}, true},
      {"finger beside it", true, {Touch({100, 300})}, false},
      {"finger on it, not interactable", false, {Touch(centre)}, false},
      {"name pressed", true, {{0, ScriptedEvent::Kind::Press, "StoreBuyButton0", {}}}, true},
      {"name pressed, not interactable",
       false,
       {{0, ScriptedEvent::Kind::Press, "StoreBuyButton0", {}}},
       false},
      {"another name", true, {{0, ScriptedEvent::Kind::Press, "StoreBuyButton1", {}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target->calls.clear();
    button->interactable = c.interactable;
    Frame(c.events);
    // Lifting the finger keeps one case from leaking into the next, where a touch would otherwise
    // count as still held.
    Frame({Release()});
    EXPECT_EQ(target->calls, c.runs ? std::vector<int>({-1, 3}) : std::vector<int>{});
  }
}

TEST_F(ObjectButtonTest, AFingerHeldDownPressesOnceAndAHiddenButtonNotAtAll) {
  input.next = {Touch(centre)};
  // The touch is applied in the first of the five frames and merely held in the other four, which
  // must not run the listeners again.
  for (int i = 0; i < 5; ++i) world.Step(0.02f);
  EXPECT_EQ(target->calls, (std::vector<int>{-1, 3}));
  Frame({Release()});

  target->calls.clear();
  button->gameObject().SetActive(false);
  // Touch and name come in the same frame, so neither way may reach an inactive button.
  Frame({Touch(centre), {0, ScriptedEvent::Kind::Press, "StoreBuyButton0", {}}});
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(ObjectButtonTest, APressOnTheUIOverTheButtonStaysWithTheUI) {
  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& panel = world.CreateGameObject("Panel", &canvas.transform());
  // Stretched over the canvas, the panel also covers the middle of the screen, where the button is
  // touched.
  panel.AddComponent<engine::RectTransform>().Stretch();
  panel.AddComponent<engine::Image>().raycastTarget = true;
  Frame({Touch(centre)});
  EXPECT_TRUE(target->calls.empty());

  panel.GetComponent<engine::Image>()->raycastTarget = false;  // a picture only
  // Without this release the finger would still be down from the blocked touch, and the next one
  // would not be a new press.
  Frame({Release()});
  Frame({Touch(centre)});
  EXPECT_EQ(target->calls, (std::vector<int>{-1, 3}));
}

}  // namespace
