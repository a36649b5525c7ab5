// A level file: the level check names every problem or lets the level through, and a level
// it lets through can be built, every part of it somewhere in the world.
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
  // The track, the scenery around it, then one child per object.
  FUZZ_CHECK(root.transform().ChildCount() == level->objects.size() + 2,
             "every object of a level that validates is built");
  // Kinds may settle their objects and build parts around them, but all within the world.
  std::vector<const engine::Transform*> open{&root.transform()};
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    const engine::Vec3 at = t->LocalPosition();
    FUZZ_CHECK(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z),
               "every part of a built level stands somewhere");
    for (size_t i = 0; i < t->ChildCount(); ++i) open.push_back(&t->GetChild(i));
  }
  return 0;
}
