#pragma once
// The publisher's analytics, embedded: every event becomes one JSON line in analytics.jsonl
// in the data directory, e.g.
//   {"event":"level_started","level":1,"params":{"mode":"CORE_LOOP"},"time":12.5}
// and is also kept in memory so that tests and the admin panel can read what was sent.
// "time" is the game clock when a world exists and is left out otherwise. Fire and forget:
// a file that cannot be written (a full disk) is reported once per failing stretch, and the
// events not written wait in memory (the most recent kMemoryLimit) for the next event that
// can be written.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// Parameters of one analytics event. Values keep their JSON kinds: an int stays an integer,
/// a double a real number, text a string.
class Params {
 public:
  static Params New() { return Params(); }

  Params& Set(const std::string& key, int value);
  Params& Set(const std::string& key, double value);
  Params& Set(const std::string& key, std::string value);
  // A string literal would otherwise convert to bool (and from there to int) before it
  // ever reached std::string.
  Params& Set(const std::string& key, const char* value) { return Set(key, std::string(value)); }
  // No bool parameters: the publisher's dashboards take numbers and text only.
  Params& Set(const std::string& key, bool value) = delete;

  const nlohmann::ordered_json& Values() const { return _values; }

 private:
  nlohmann::ordered_json _values = nlohmann::ordered_json::object();
};

class Kestrine {
 public:
  Kestrine() = delete;

  struct RecordedEvent {
    std::string name;
    int level = 0;
    nlohmann::ordered_json params;
    nlohmann::ordered_json time;  // game seconds, or null without a world
  };

  static void Event(const std::string& name, int level, const Params& params = Params::New());
  static void LevelStarted(int level, const Params& params = Params::New());
  static void LevelCompleted(int level, const Params& params = Params::New());
  static void LevelFailed(int level, const Params& params = Params::New());

  /// Events sent in this process, oldest first (the most recent kMemoryLimit only).
  static const std::vector<RecordedEvent>& Recorded();
  static void ClearRecorded();

  static constexpr size_t kMemoryLimit = 4096;
  static constexpr const char* kFileName = "analytics.jsonl";
};
