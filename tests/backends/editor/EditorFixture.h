#pragma once
// The level editor in process on a copy of a level file, driven by input scripts the way
// --input-script drives it, and stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/editor/EditorSession.h"
#include "backends/editor/EditorTool.h"
#include "backends/editor/LevelEditor.h"
#include "flow/GameBoot.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "support/TempDataDirectory.h"

namespace testsupport {

class EditorFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  /// Opens the editor on `file`; false (with `error`) when it opens nothing.
  bool Open(const std::filesystem::path& file, std::string* error = nullptr) {
    WriteText(data.Path() / "remote_config.json", R"({"android_loading_duration": 0})");
    engine::PlayerPrefs::ResetForTests();
    std::string why;
    EXPECT_TRUE(game.Load({}, &why)) << why;
    world = std::make_unique<engine::World>();
    world->SetInputSource(&script);
    const bool opened = EditorTool::Open(game, file, session, error ? error : &why);
    Step(3);  // the editor's start, then its objects' grab areas
    return opened;
  }
  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(kDt);
  }
  /// Runs `lines` (script lines, times relative to now) to their end.
  void Play(const std::string& lines) {
    std::string error;
    auto more = engine::ScriptedInput::Parse(lines, &error);
    ASSERT_TRUE(more) << error;
    // Its first event fires at once ("after" counts from the last event, none yet), the
    // others after it.
    script = std::move(*more);
    for (int i = 0; i < 2000 && !script.Finished(); ++i) world->Step(kDt);
    ASSERT_TRUE(script.Finished()) << "the script did not run to its end";
    Step(3);
  }
  static std::string Press(const std::string& control) {
    return R"({"after": 0.05, "press": ")" + control + "\"}\n";
  }
  /// A drag by a finger from `from` to `to` (screen pixels) in a few moves.
  static std::string Drag(engine::Vec2 from, engine::Vec2 to) {
    auto at = [](const char* phase, engine::Vec2 p) {
      return std::string(R"({"after": 0.05, "touch": ")") + phase + R"(", "x": )" +
             std::to_string(p.x) + R"(, "y": )" + std::to_string(p.y) + "}\n";
    };
    std::string lines = at("down", from);
    for (int i = 1; i <= 6; ++i) lines += at("move", from + (to - from) * (float(i) / 6));
    return lines + R"({"after": 0.05, "touch": "up"})" + "\n";
  }
  /// Where `world` shows on the headless screen.
  static engine::Vec2 OnScreen(const engine::Vec3& point) {
    const engine::Camera* camera = engine::Camera::Main();
    EXPECT_NE(camera, nullptr);
    const engine::Vec3 p = camera->WorldToScreenPoint(point);
    return {p.x, p.y};
  }
  LevelEditor& Editor() { return *engine::World::Current().FindObjectOfType<LevelEditor>(); }
  engine::GameObject& Object(int index) { return *Editor().ObjectAt(index); }

  TempDataDirectory data;
  GameBoot game;
  EditorSession session;
  engine::ScriptedInput script;
  std::unique_ptr<engine::World> world;
};

}  // namespace testsupport
