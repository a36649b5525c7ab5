// A level file that validates is played: the real scenes are built around it, the start is
// pressed and two frames run, with the runner somewhere on the track.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "core/ControlNames.h"
#include "flow/GameScenes.h"
#include "core/GameSettings.h"
#include "flow/SessionManager.h"
#include "core/publisher/RemoteConfig.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "movement/PlayerMovementController.h"
#include "persistence/LevelTemplateData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Presses the start control in every frame.
class PressStart final : public engine::InputSource {
 public:
  void Poll(double, engine::InputState& state) override {
    state.pressedControls.push_back(ControlNames::kStartButton);
  }
};

const GameContent& Shipped() {
  static const GameContent content = [] {
    GameContent c;
    const std::filesystem::path assets = CANDLES_ASSET_DIR;
    c.settings = std::make_shared<GameSettings>(
        GameSettings::LoadFromFile(assets / "tuning" / "game_settings.json"));
    c.publisher = PublisherSettings::Load((assets / "tuning" / "publisher.json").string());
    return c;
  }();
  return content;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  Shipped();
  // The level check needs the kinds before GameScenes registers them (again) for the play.
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  RegisterStationTrackObjects();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const nlohmann::json document = engine::ParseJson(bytes, &error);
  if (!document.is_object()) return 0;
  std::vector<std::string> errors;
  std::optional<LevelTemplateData> level = LevelTemplateData::Parse(document, "fuzz", errors);
  if (!level) return 0;

  fuzz::Clear(fuzz::DataDirectory());
  engine::PlayerPrefs::ResetForTests();
  // No loading screen to wait out and a low wall: the level itself is what is played.
  RemoteConfig::GetInstance().SetValues(
      {{"android_loading_duration", 0}, {"level_end_wall_generation_count", 10}});
  VNAdvertisementManager::Instance().Reset();
  engine::Random::Seed(1);

  GameContent content = Shipped();
  content.settings = std::make_shared<GameSettings>(*Shipped().settings);
  content.levels = {std::move(*level)};
  PressStart press;
  {
    engine::World world;
    world.SetInputSource(&press);
    GameScenes::Register(content);
    world.LoadSceneNow(GameScenes::kPreloadScene);
    for (int i = 0; i < 120 && !SessionManager::Instance(); ++i) world.Step(kDt);
    SessionManager* session = SessionManager::Instance();
    FUZZ_CHECK(session != nullptr, "a level that validates is loaded");
    world.Step(kDt);
    world.Step(kDt);
    const PlayerMovementController* runner = session->playerMovementController.Get();
    FUZZ_CHECK(runner != nullptr, "the level has its runner");
    const engine::Vec3 at = runner->transform().Position();
    FUZZ_CHECK(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z),
               "the runner is somewhere");
    world.SetInputSource(nullptr);
  }
  RemoteConfig::GetInstance().Clear();
  engine::PlayerPrefs::ResetForTests();
  return 0;
}
