// The preference store's file as a player's disk may hold it: every value of the wrong
// kind sets the file aside byte for byte; what loads is written back and reads the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::DataDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::DataDirectory() / "prefs";
  fuzz::Clear(folder);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = folder / "prefs.json";
  fuzz::Write(file, bytes);

  PlayerPrefs::ResetForTests(file);
  PlayerPrefs::HasKey("");  // loads the file
  const auto kept = fuzz::FilesStartingWith(folder, "prefs.json.bad-");
  std::string error;
  const nlohmann::json input = engine::ParseJson(bytes, &error);
  if (kept.empty()) {
    FUZZ_CHECK(input.is_object(), "only a JSON object loads");
    // Every stored value reads back as its own kind, and counters in the range their use
    // allows read as themselves.
    for (const auto& [key, value] : input.items()) {
      if (value.is_string()) {
        FUZZ_CHECK(PlayerPrefs::GetString(key, "") == value.get<std::string>(),
                   "a string reads back");
      } else if (value.is_number_integer()) {
        const int stored = PlayerPrefs::GetInt(key, 0);
        FUZZ_CHECK(stored == engine::JsonInt(value).value_or(stored + 1), "an int reads back");
        const int counter = PlayerPrefs::GetInt(key, -1, 0, 1000);
        FUZZ_CHECK(counter == (stored >= 0 && stored <= 1000 ? stored : -1),
                   "a ranged read gives the value in range, else the default");
      } else {
        FUZZ_CHECK(PlayerPrefs::GetFloat(key, 0) == engine::JsonFloat(value).value_or(-1),
                   "a float reads back");
      }
    }
  } else {
    FUZZ_CHECK(kept.size() == 1, "a damaged file is kept once");
    FUZZ_CHECK(fuzz::Read(kept[0]) == bytes, "a damaged file is kept byte for byte");
  }

  // What is written reads back and is written again the same.
  FUZZ_CHECK(PlayerPrefs::Save(), "the store can be written");
  const std::string first = fuzz::Read(file);
  FUZZ_CHECK(engine::ParseJson(first, &error).is_object(), "the store writes a JSON object");
  PlayerPrefs::ResetForTests(file);
  FUZZ_CHECK(PlayerPrefs::Save(), "the store can be written again");
  FUZZ_CHECK(fuzz::Read(file) == first, "a written store reads back the same");
  FUZZ_CHECK(fuzz::FilesStartingWith(folder, "prefs.json.bad-").size() == kept.size(),
             "a written store is never set aside");
  PlayerPrefs::ResetForTests();
  return 0;
}
