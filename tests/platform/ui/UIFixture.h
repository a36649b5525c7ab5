#pragma once
// A world with one canvas on a screen of the reference size, and helpers to build elements
// and to press the screen the way a finger does.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

class UIFixture : public testing::Test {
 protected:
  UIFixture() {
    world.input().screenSize = {1080, 1920};
    world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    canvasObject = &world.CreateGameObject("Canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
  }

  /// An element under `parent` (the canvas when null) anchored at its parent's middle.
  engine::GameObject& Element(const std::string& name, engine::Vec2 size,
                              engine::Vec2 position = engine::Vec2(0),
                              engine::GameObject* parent = nullptr) {
    engine::GameObject& object =
        world.CreateGameObject(name, &(parent ? *parent : *canvasObject).transform());
    object.AddComponent<engine::RectTransform>().Anchor({0.5f, 0.5f}, size, position);
    return object;
  }
  engine::Image& Picture(engine::GameObject& object) {
    return object.AddComponent<engine::Image>();
  }

  /// A finger goes down and comes up at `at`, a frame each.
  void Tap(engine::Vec2 at) {
    Touch(engine::ScriptedEvent::Kind::TouchDown, at);
    Touch(engine::ScriptedEvent::Kind::TouchUp, at);
  }
  void Touch(engine::ScriptedEvent::Kind kind, engine::Vec2 at) {
    script.Add({world.clock().unscaledTime + 0.01, kind, "", at});
    world.SetInputSource(&script);
    world.Step(0.02f);
  }
  void Type(const std::string& text) {
    script.Add({world.clock().unscaledTime + 0.01, engine::ScriptedEvent::Kind::Text, text, {}});
    world.SetInputSource(&script);
    world.Step(0.02f);
  }
  void Press(const std::string& control) {
    script.Add(
        {world.clock().unscaledTime + 0.01, engine::ScriptedEvent::Kind::Press, control, {}});
    world.SetInputSource(&script);
    world.Step(0.02f);
  }

  engine::World world;
  engine::ScriptedInput script;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

/// A component whose methods count calls, for listeners.
class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter)

 public:
  void Hit() { ++hits; }
  void Text(const std::string& text) { texts.push_back(text); }
  int hits = 0;
  std::vector<std::string> texts;
};

}  // namespace uitest
