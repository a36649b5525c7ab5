// The save file as a player's disk may hold it: loaded at start, kept when damaged, and
// written back as a record the next start reads the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/publisher/RemoteConfig.h"
#include "persistence/SaveSystem.h"
#include "platform/json/JsonRecord.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path saves = fuzz::DataDirectory() / "Saves";
  // Files set aside for an earlier input would otherwise be counted for this one.
  fuzz::Clear(saves);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = saves / "app_data.dat";
  fuzz::Write(file, bytes);

  SaveData loaded;
  {
    // The record is copied out and the system destroyed before the files are looked at, so
    // anything it writes up to its end is included.
    SaveSystem system;
    loaded = system.Data();
  }
  const auto kept = fuzz::FilesStartingWith(saves, "app_data.dat.bad-");
  FUZZ_CHECK(kept.size() <= 1, "a damaged save is kept once");
  const std::string written = fuzz::Read(file);
  // Either the file was accepted and not one byte of it changed, or the old bytes moved to the
  // kept file and a new record took their place.
  if (kept.empty()) {
    FUZZ_CHECK(written == bytes, "a save that loads whole is left as it was");
  } else {
    FUZZ_CHECK(fuzz::Read(kept[0]) == bytes, "a replaced save is kept byte for byte");
    FUZZ_CHECK(written == loaded.ToJsonText(), "the replacement is the loaded record");
  }

  // What the game writes is JSON the next start reads as the same record, untouched.
  const std::string text = loaded.ToJsonText();
  std::string error;
  const nlohmann::json json = engine::ParseJson(text, &error);
  FUZZ_CHECK(json.is_object(), "a loaded record writes back as a JSON object");
  SaveData again;
  engine::JsonReader reader(json, "save file");
  FUZZ_CHECK(again.ReadFrom(reader) == 0, "every key of a written record reads back");
  // This comes before the comparison because a correction would change the record being compared.
  FUZZ_CHECK(again.CorrectValues() == 0, "a written record needs no correction");
  FUZZ_CHECK(again == loaded, "a written record reads back the same");
  FUZZ_CHECK(loaded.levelNumber >= 1 && loaded.lastPlayedUniqueLevel >= 1,
             "level numbers start at 1");
  // The limit counts code points, not bytes: a name of ten "é" counts as 10 although it takes 20
  // bytes in UTF-8.
  FUZZ_CHECK(engine::Utf8::CountCodePoints(loaded.brandName) <= SaveData::kMaxBrandNameLength,
             "a brand name fits the sign");

  {
    SaveSystem next;
    FUZZ_CHECK(next.Data() == loaded, "the next start reads the same record");
  }
  // The count is compared with the one from the first load, not with zero, because that load may
  // already have set a file aside.
  FUZZ_CHECK(fuzz::FilesStartingWith(saves, "app_data.dat.bad-").size() == kept.size(),
             "the next start sets nothing more aside");
  return 0;
}
