// One JSON-valued remote key at a time, as text: the upgrade tables, the store details and
// the level sequence. The first byte picks the key, the rest is its value.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "SettingsChecks.h"
#include "core/RemoteConfigManager.h"
#include "core/publisher/RemoteConfig.h"
#include "core/StoreInformation.h"
#include "persistence/LevelLoader.h"
#include "persistence/SaveData.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Takes the value down two paths: through Apply onto a fresh copy of the shipped settings, and
// straight into the two parsers that take text. The caller passes the text config holds for the
// key, so both paths see one value. A parser that returns nothing has refused the text, which is a
// valid outcome.
void CheckTables(RemoteConfig& config, const std::string& text) {
  GameSettings settings = fuzz::ShippedSettings();
  RemoteConfigManager::Apply(settings, config);
  fuzz::CheckSettings(settings);

  if (auto table = RemoteConfigManager::UpgradeConfig::CreateFromJson(text)) {
    // The sign is tested before the casts, since size_t(-1) is the largest size_t. The arrays may
    // be longer than count, but not shorter.
    FUZZ_CHECK(table->count >= 0 && size_t(table->count) <= table->costs.size() &&
                   size_t(table->count) <= table->values.size(),
               "an upgrade table has a row for every count");
  }
  std::string error;
  if (auto stores = StoreInformation::FromJson(text, &error)) {
    FUZZ_CHECK(stores->storeMultipliers.size() == stores->storePrices.size(),
               "store arrays have one length");
  }
}

// Whatever the sequence says, every level number plays one of the templates.
void CheckSequence(const std::string& text, int templates) {
  // The sequence goes into the shared instance rather than a local config, so it has to be in
  // place before InitLevelSequence runs.
  RemoteConfig::GetInstance().Set("new_level_sequence", text);
  engine::World world;
  engine::GameObject& prefab = world.CreateTemplate("Root");
  LevelLoader& authored = prefab.AddComponent<LevelLoader>();
  for (int i = 0; i < templates; ++i) {
    authored.levelPrefabs.emplace_back(world.CreateTemplate("Level" + std::to_string(i + 1)));
  }
  LevelLoader& loader = *world.Instantiate(prefab).GetComponent<LevelLoader>();
  // The loader and this function hold the same record: the loop writes levelNumber into it and
  // reads the outcome back from it.
  auto record = std::make_shared<SaveData>();
  loader.SetSaveData(record);
  loader.InitLevelSequence();
  // The numbers sit at the edges: with 5 templates the first four are 1, 5, 6 and 7, then come
  // both sides of 1000 and the highest level number.
  for (int level : {1, templates, templates + 1, templates + 2, 999, 1000, 1001, 123457,
                    GameSettings::kMaxLevelNumber}) {
    record->levelNumber = level;
    loader.CalculateLevel();
    FUZZ_CHECK(record->lastPlayedUniqueLevel >= 1 && record->lastPlayedUniqueLevel <= templates,
               "every level number plays one of the templates");
  }
  // Without this the next input would start with this one's sequence still set.
  RemoteConfig::GetInstance().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  engine::PlayerPrefs::ResetForTests(fuzz::DataDirectory() / "prefs.json");
  fuzz::ShippedSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char* const keys[] = {"bonus_config", "longer_stack_config", "business_store_details",
                              "new_level_sequence"};
  const char* key = keys[data[0] % 4];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Comparing pointers is enough here, because key was itself taken from this array.
  if (key == keys[3]) {
    // The first byte also gives the number of templates, from 1 to 40. Byte 23 picks key 23 % 4 =
    // 3, the sequence, and 1 + 23 / 4 % 40 = 6 templates.
    CheckSequence(text, 1 + data[0] / 4 % 40);
    return 0;
  }
  RemoteConfig config;
  config.Set(key, text);
  CheckTables(config, text);
  // The same value given as JSON in the file rather than as text.
  std::string error;
  const nlohmann::json value = engine::ParseJson(text, &error);
  if (!value.is_discarded()) {
    config.Set(key, value);
    CheckTables(config, config.Get(key, ""));
  }
  return 0;
}
