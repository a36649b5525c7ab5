#pragma once
// A world with the season pass panel on a fresh preference store and remote configuration,
// and a host that answers the hooks the way a test wants: it records rewards and keeps
// video requests until the test ends them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/publisher/RemoteConfig.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPanelBuilder.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassPrefManager.h"
#include "seasonpass/BattlePassRowView.h"
#include "support/GameSessionFixture.h"
#include "support/TempDataDirectory.h"

namespace passtest {

using Controller = BattlePassPanelController;
using Prefs = BattlePassPrefManager;

enum class Video { Finished, Skipped, Failed, Ignored };

// Answers the pass's hooks for a test.
class TestHost final : public engine::Component {
  ENGINE_COMPONENT(TestHost)

 public:
  Video answer = Video::Finished;
  std::vector<std::string> rewards;
  std::vector<std::string> videoEvents;
  std::vector<int> pointsAdded;
  int allTiersUnlocked = 0;

  void Listen() {
    Controller::OnGiveTierReward.Add(*this, &TestHost::OnReward, "OnReward");
    Controller::OnShowRewarded.Add(*this, &TestHost::OnVideo, "OnVideo");
    Controller::OnAllTiersUnlocked.Add(*this, &TestHost::OnAllTiers, "OnAllTiers");
    Controller::OnAddBattlePassPoint.Add(*this, &TestHost::OnPoints, "OnPoints");
  }
  void OnDestroy() override {
    Controller::OnGiveTierReward.Remove(*this, &TestHost::OnReward);
    Controller::OnShowRewarded.Remove(*this, &TestHost::OnVideo);
    Controller::OnAllTiersUnlocked.Remove(*this, &TestHost::OnAllTiers);
    Controller::OnAddBattlePassPoint.Remove(*this, &TestHost::OnPoints);
  }

 private:
  using Rect = engine::Ref<engine::RectTransform>;
  void OnReward(Rect, std::string id, std::function<void()>) { rewards.push_back(id); }
  void OnVideo(std::string event, Rect, std::function<void()> finished,
               std::function<void()> skipped, std::function<void()> failed,
               std::function<void(bool)>) {
    videoEvents.push_back(event);
    if (answer == Video::Finished) finished();
    if (answer == Video::Skipped) skipped();
    if (answer == Video::Failed) failed();
  }
  void OnAllTiers() { ++allTiersUnlocked; }
  void OnPoints(int n) { pointsAdded.push_back(n); }
};

class PassFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  PassFixture() {
    engine::PlayerPrefs::ResetForTests();
    RemoteConfig::GetInstance().Clear();
  }
  ~PassFixture() override {
    RemoteConfig::GetInstance().Clear();
    engine::PlayerPrefs::ResetForTests();
  }

  /// The panel and a host in a new world (after a previous one, as after a restart).
  void Build(std::shared_ptr<BattlePassRewardList> rewards = nullptr) {
    world.reset();
    world = std::make_unique<engine::World>();
    world->input().screenSize = {1080, 1920};
    world->SetInputSource(&presses);
    world->CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    controller =
        &BuildBattlePassPanel(rewards ? rewards : std::make_shared<BattlePassRewardList>());
    host = &world->CreateGameObject("Host").AddComponent<TestHost>();
    host->Listen();
    controller->Initialize();
  }
  void Show() {
    controller->ShowPanel();
    Run(0.05f);
  }
  /// Steps frames for `seconds` of real time.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kDt) world->Step(kDt);
  }
  /// Presses a control by name and lets the frame after it run.
  void Press(const std::string& name) {
    presses.Press(name);
    world->Step(kDt);
    world->Step(kDt);
  }

  BattlePassPanel& Panel() { return *controller->_battlePassPanel; }
  BattlePassRowView* Row(int tier) { return Panel().RowAt(tier); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& r) {
    return r && r->gameObject().ActiveInHierarchy();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& r) {
    return r && r->ActiveInHierarchy();
  }
  std::string BarText() { return Panel()._progressBarText->VisibleText(); }
  float BarFill() { return Panel()._progressBarImage->fillAmount; }

  testsupport::TempDataDirectory data;
  testsupport::Presses presses;
  std::unique_ptr<engine::World> world;
  Controller* controller = nullptr;
  TestHost* host = nullptr;
};

}  // namespace passtest
