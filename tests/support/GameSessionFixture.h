#pragma once
// The real game in process on a fresh data directory: boots the preload and game scenes,
// presses controls by name one a frame, and steps frames until something holds.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/ControlNames.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDataDirectory.h"

namespace testsupport {

// Presses queued controls, one a frame.
class Presses final : public engine::InputSource {
 public:
  void Press(std::string name) { _queue.push_back(std::move(name)); }
  void Poll(double, engine::InputState& state) override {
    if (_queue.empty()) return;
    state.pressedControls.push_back(_queue.front());
    _queue.pop_front();
  }

 private:
  std::deque<std::string> _queue;
};

class GameSessionFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void Boot(const std::string& remoteConfig = "{}") {
    LoadGame(remoteConfig);
    StartGame();
  }
  /// Reads the game's files; a test may change the loaded content before StartGame.
  void LoadGame(const std::string& remoteConfig = "{}", const BootOptions& options = {}) {
    WriteText(data.Path() / "remote_config.json", remoteConfig);
    engine::PlayerPrefs::ResetForTests();
    std::string error;
    ASSERT_TRUE(game.Load(options, &error)) << error;
  }
  void StartGame() {
    world = std::make_unique<engine::World>();
    world->SetInputSource(input ? input : &presses);
    game.Start();
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance() != nullptr; }));
    Step(2);  // the session's start step has run
  }

  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world->Step(kDt);
    }
    return done();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(kDt);
  }
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::World::Current().FindGameObject(name);
    return object && object->ActiveInHierarchy();
  }
  void RunToStreet() {
    presses.Press(ControlNames::kStartButton);
    ASSERT_TRUE(StepUntil([] { return Shown(ControlNames::kBusinessPassedButton); }));
  }
  void RunToCard() {
    RunToStreet();
    presses.Press(ControlNames::kBusinessPassedButton);
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance()->LevelEndCardShown(); }));
  }
  /// Waits for the level scene after this one.
  bool StepToNextScene() {
    engine::Ref<SessionManager> before(SessionManager::Instance());
    const bool loaded = StepUntil([&] { return !before && SessionManager::Instance(); });
    Step(2);
    return loaded;
  }
  std::string SaveFile() { return ReadText(data.Path() / "Saves" / "app_data.dat"); }

  TempDataDirectory data;
  GameBoot game;
  Presses presses;
  engine::InputSource* input = nullptr;  // the presses, unless a test plays its own input
  std::unique_ptr<engine::World> world;
};

}  // namespace testsupport
