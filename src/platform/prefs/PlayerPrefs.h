#pragma once
// The key-value preference store: small flags and counters that are not in the save record.
// Values live in memory and are written as one JSON object, "prefs.json" in the data
// directory, replaced atomically. Ints, floats and strings are distinct kinds: reading a
// key as another kind than it was set gives the default. Booleans are stored as ints 1 / 0.
//
// When it is written: Save() writes at once; otherwise FlushIfDirty() writes at most once
// per frame when something changed. The app calls FlushIfDirty() at the end of every frame
// and once on exit; nothing writes from a destructor.
//
// The file is loaded on first use (or by Load()). A file that is not a JSON object of
// ints, floats and strings is moved aside as "prefs.json.bad-<time>" and the store starts
// empty. A file that exists but cannot be opened is not damaged: it is reported once, left
// untouched and never written over, and the store plays on in memory. When the folder cannot be
// written, one error line is logged and the game goes on with the values in memory; every later
// change tries again.
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// A stored int outside `lo` ... `hi` (the range its use allows) reads as the default,
  /// with one warning line per key.
  static int GetInt(const std::string& key, int defaultValue, int lo, int hi);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  /// A value that is not finite is refused with a log line (JSON cannot hold it).
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Writes the file now. False when it could not be written (already logged).
  static bool Save();
  /// Writes the file when something changed since the last attempt; cheap otherwise.
  static void FlushIfDirty();
  /// Replaces the values in memory with the file's, dropping changes not yet written.
  static void Load();

  /// The file the store reads and writes (loads the store first).
  static std::filesystem::path FilePath();
  /// Forgets everything in memory without writing and loads again on next use, from
  /// `file` or, when empty, from the data directory current at that moment.
  static void ResetForTests(std::filesystem::path file = {});
};

}  // namespace engine
