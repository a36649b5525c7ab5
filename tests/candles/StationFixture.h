#pragma once
// A run scene with stations built from their level-file kinds, the way a level template
// makes them: built into a template, then instantiated into play.
#include <nlohmann/json.hpp>
#include <string>

#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "core/widgets/SoundManager.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/physics/Collider.h"
#include "support/RunFixture.h"

namespace testsupport {

class StationFixture : public RunFixture {
 protected:
  StationFixture() {
    RegisterCoreTrackObjects();
    RegisterCandleTrackObjects();  // coins
    RegisterStationTrackObjects();
    settings.soundEnabled = true;
    SoundManager& sound = world.CreateGameObject("Sound").AddComponent<SoundManager>();
    sound.gameSettings = &settings;
    SoundManager::ClearHistory();
  }

  /// A station of `kind` standing at (x, 0, z).
  engine::GameObject& Place(const std::string& kind, float z,
                            const nlohmann::json& params = nlohmann::json::object(), float x = 0) {
    const TrackObjectRegistry::Kind* found = TrackObjectRegistry::Find(kind);
    EXPECT_NE(found, nullptr) << kind;
    TrackObjectEntry item;
    item.kind = kind;
    item.position = {x, 0, z};
    item.params = params;
    engine::GameObject& templ = world.CreateTemplate(kind);
    templ.transform().SetLocalPosition(item.position);
    if (found) found->build(templ, item);
    return world.Instantiate(templ);
  }

  template <class T>
  T& Station(engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    EXPECT_NE(component, nullptr);
    return *component;
  }

  /// Starts the runner at the initial speed.
  void Go() {
    movement->StartMovement();
    movement->SetSpeed(settings.initialPlayerSpeed);
  }

  /// Simulated seconds at 60 frames a second.
  void RunFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  static engine::Collider& ColliderOf(CollectableCandle& candle) {
    return *candle.gameObject().GetComponent<engine::Collider>();
  }

  /// The pitches `name` was played at, in order.
  static std::vector<float> Pitches(const std::string& name) {
    std::vector<float> out;
    for (const SoundManager::Played& p : SoundManager::History()) {
      if (p.name == name) out.push_back(p.pitch);
    }
    return out;
  }
};

}  // namespace testsupport
