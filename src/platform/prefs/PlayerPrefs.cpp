/*
 * Keeps preferences in one process-wide map and mirrors them to a JSON file. The getters, setters
 * and deleters reach the map through Loaded(), which reads the file on first use. Changes only
 * mark the store dirty; Write() turns the whole map into JSON, either at once through Save() or
 * later through FlushIfDirty(). A file that fails the checks in LoadInto() is moved out of the
 * way, and while that move has not succeeded Write() refuses to replace it. The shared state has
 * no lock, so calls must not overlap between threads.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDirectory.h"
#include "platform/json/JsonRecord.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";

using Value = std::variant<int, float, std::string>;

// Everything the store knows. ResetForTests() replaces it with a fresh Store, so a new field needs
// a default that means "not loaded yet".
struct Store {
  std::map<std::string, Value> values;
  fs::path fileOverride;
  // Resolved by LoadInto() and then kept: a data directory that changes later is not followed
  // until the next load.
  fs::path file;
  bool loaded = false;
  bool dirty = false;          // changed since the last write attempt
  bool failing = false;        // the last write failed; its error line is already out
  bool mustMoveAside = false;  // a damaged file is still in the way of the next write
};

Store& State() {
  static Store store;
  return store;
}

// Why `object` cannot be the store's file, or empty when it can.
std::string Damage(const nlohmann::json& object) {
  // Checked first because the loop below relies on items() yielding real keys.
  if (!object.is_object()) return "is not a JSON object";
  for (const auto& [key, value] : object.items()) {
    bool fits = value.is_string();
    if (value.is_number_integer()) {
      // The parser stores non-negative integers as unsigned, so each signedness is compared in its
      // own 64-bit type; reading a huge unsigned value as int64_t could wrap into range.
      // 3000000000 is above 2147483647 and makes the file damaged.
      fits = value.is_number_unsigned()
                 ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                 : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                       value.get<int64_t>() <= std::numeric_limits<int>::max();
    } else if (value.is_number_float()) {
      double v = value.get<double>();
      // The limit is that of float, not double: 1e300 is finite here but has no float value, so it
      // is refused before LoadInto() narrows it.
      fits = std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
    }
    // Booleans, null, arrays and nested objects also end here, since none of the tests above set
    // `fits` for them. One bad entry condemns the whole file.
    if (!fits) return "holds \"" + key + "\", which is not an int, a float or a string";
  }
  return {};
}

// Called before any value is taken from the file, so the store stays empty either way. If the move
// fails, the flag makes Write() repeat it before writing.
void SetAside(Store& s, const std::string& reason) {
  FileResult moved = MoveAside(s.file);
  if (moved) {
    Log::Warning("prefs: " + s.file.string() + " " + reason + "; moved it to " +
                 moved.path.filename().string() + " and starting with no preferences");
  } else {
    s.mustMoveAside = true;
    Log::Error("prefs: " + s.file.string() + " " + reason + " and " + moved.error +
               "; preferences are kept in memory only");
  }
}

void LoadInto(Store& s) {
  s.file = s.fileOverride.empty() ? DataDirectory::Path() / kFileName : s.fileOverride;
  s.values.clear();
  // Set before the file is read, so a missing or damaged file also counts as loaded and is not
  // examined again on each access. `failing` is left as it was, so a reload does not restart the
  // error lines.
  s.loaded = true;
  s.dirty = false;
  s.mustMoveAside = false;
  CleanTemporaryFiles(s.file.parent_path(), s.file.filename().string());

  std::error_code ec;
  // symlink_status looks at the link itself: a link whose target is gone still counts as an
  // existing file and goes on to ReadFile(). With nothing there, the empty store is the normal
  // first start.
  if (!fs::exists(fs::symlink_status(s.file, ec))) return;
  std::optional<std::string> text = ReadFile(s.file);
  if (!text) return SetAside(s, "cannot be read");
  std::string error;
  nlohmann::json object = ParseJson(*text, &error);
  if (object.is_discarded()) return SetAside(s, "is not JSON (" + error + ")");
  if (std::string damage = Damage(object); !damage.empty()) return SetAside(s, damage);

  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) {
      s.values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      // The narrowing here and below loses no range, because Damage() has already checked each
      // number against int or float.
      s.values[key] = value.get<int>();
    } else {
      s.values[key] = value.get<float>();
    }
  }
}

Store& Loaded() {
  Store& s = State();
  if (!s.loaded) LoadInto(s);
  return s;
}

bool Write(Store& s) {
  // Cleared before the attempt, not after success. A failed write is therefore not repeated by
  // FlushIfDirty() each frame; it waits for the next change or an explicit Save().
  s.dirty = false;
  std::string error;
  // While the old file cannot be moved, `error` stays set and both steps below are skipped, so its
  // content is not replaced.
  if (s.mustMoveAside) {
    FileResult moved = MoveAside(s.file);
    if (moved) {
      s.mustMoveAside = false;
    } else {
      error = moved.error;
    }
  }
  if (error.empty()) {
    std::error_code ec;
    fs::create_directories(s.file.parent_path(), ec);
    if (ec) error = "cannot create " + s.file.parent_path().string() + ": " + ec.message();
  }
  if (error.empty()) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : s.values) {
      // Not a structured binding: clang 14 cannot capture one in a lambda.
      const auto& key = entry.first;
      // Each alternative keeps its kind in JSON: the float 2 is written as 2.0 and so loads as a
      // float again, not as an int.
      std::visit([&](const auto& v) { object[key] = v; }, entry.second);
    }
    // With the default handler dump() throws on a string that is not valid UTF-8; `replace` writes
    // a replacement character for the bad bytes instead.
    const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (FileResult written = WriteFileAtomically(s.file, text); !written) error = written.error;
  }

  if (!error.empty()) {
    // One line per failing stretch: a folder that stays unwritable must not flood the log.
    if (s.failing || DataDirectory::KnownUnwritable()) {
      Log::Debug("prefs: cannot write: " + error);
    } else {
      Log::Error("prefs: " + error + "; preferences are kept in memory");
    }
    s.failing = true;
    return false;
  }
  if (s.failing) Log::Info("prefs: " + s.file.string() + " written again");
  s.failing = false;
  return true;
}

// T must be exactly int, float or std::string. There is no conversion: with int 1 stored,
// Get<float> finds the key but get_if gives null, so the default is returned.
template <typename T>
T Get(const std::string& key, T defaultValue) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void Set(const std::string& key, Value value) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  // Variants are equal only when kind and value both match, so replacing int 1 with float 1 is a
  // change, while setting the same value again causes no write.
  if (it != s.values.end() && it->second == value) return;
  s.values.insert_or_assign(key, std::move(value));
  s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Get<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Get<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity; the library would write null, and Damage() would then reject the
  // whole file on the next load.
  if (!std::isfinite(value)) {
    Log::Warning("prefs: \"" + key + "\" cannot hold " + std::to_string(value) +
                 "; keeping its current value");
    return;
  }
  Set(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = Loaded();
  if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = Loaded();
  if (!s.values.empty()) s.dirty = true;
  s.values.clear();
}

// Writes even when nothing is dirty, which also lets a caller retry after a failed attempt.
bool PlayerPrefs::Save() { return Write(Loaded()); }

void PlayerPrefs::FlushIfDirty() {
  // Uses State(), not Loaded(): a store nobody has touched cannot be dirty, so this per-frame call
  // does not cause a load.
  Store& s = State();
  if (s.dirty) Write(s);
}

void PlayerPrefs::Load() { LoadInto(State()); }

fs::path PlayerPrefs::FilePath() { return Loaded().file; }

void PlayerPrefs::ResetForTests(fs::path file) {
  Store& s = State();
  s = Store{};
  s.fileOverride = std::move(file);
}

}  // namespace engine
