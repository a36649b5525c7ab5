// A level file: the level check names every problem or lets the level through, and a level
// it lets through can be built, with every object where the file put it.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "persistence/LevelTemplateData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"
#include "platform/json/JsonRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  RegisterStationTrackObjects();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const nlohmann::json document = engine::ParseJson(bytes, &error);
  if (document.is_discarded()) {
    FUZZ_CHECK(!error.empty(), "a text that does not parse says why");
    return 0;
  }
  std::vector<std::string> errors;
  const std::optional<LevelTemplateData> level =
      LevelTemplateData::Parse(document, "fuzz.json", errors);
  FUZZ_CHECK(level.has_value() == errors.empty(), "a level is refused exactly with a reason");
  if (!level) return 0;

  FUZZ_CHECK(std::isfinite(level->trackLength) && std::isfinite(level->trackWidth),
             "a track has a finite size");
  engine::World world;
  engine::GameObject& root = TrackObjectRegistry::BuildTemplate(*level);
  FUZZ_CHECK(root.transform().ChildCount() == level->objects.size() + 1,
             "every object of a level that validates is built");
  for (size_t i = 0; i < level->objects.size(); ++i) {
    const engine::Vec3 at = root.transform().GetChild(i + 1).LocalPosition();
    const engine::Vec3 wanted = level->objects[i].position;
    FUZZ_CHECK(at.x == wanted.x && at.y == wanted.y && at.z == wanted.z,
               "an object stands where the file put it");
  }
  return 0;
}
