#include "core/publisher/Kestrine.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"

Params& Params::Set(const std::string& key, int value) {
  _values[key] = value;
  return *this;
}

Params& Params::Set(const std::string& key, double value) {
  _values[key] = value;
  return *this;
}

Params& Params::Set(const std::string& key, std::string value) {
  _values[key] = std::move(value);
  return *this;
}

namespace {

std::vector<Kestrine::RecordedEvent>& Memory() {
  static std::vector<Kestrine::RecordedEvent> events;
  return events;
}

// Appends one line per event: events are a handful per level, and a file opened per event
// follows the data directory when it changes (tests, --data-dir).
void AppendLine(const std::string& line) {
  static std::filesystem::path reportedPath;  // the file whose failure was already logged
  const std::filesystem::path path = engine::DataDirectory::Path() / Kestrine::kFileName;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  if (out) return;
  if (reportedPath == path) return;
  reportedPath = path;
  if (engine::DataDirectory::KnownUnwritable()) return;
  engine::Log::Error("analytics: cannot write " + path.string() +
                     "; events are kept in memory only");
}

}  // namespace

void Kestrine::Event(const std::string& name, int level, const Params& params) {
  RecordedEvent event{name, level, params.Values(), nullptr};
  if (engine::World::HasCurrent()) event.time = engine::Time::CurrentTime();

  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["event"] = event.name;
  line["level"] = event.level;
  line["params"] = event.params;
  if (!event.time.is_null()) line["time"] = event.time;
  // Player text (a brand name) may hold broken UTF-8: replace it rather than throw.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  AppendLine(text);
  engine::Log::Debug("analytics: " + text);

  std::vector<RecordedEvent>& memory = Memory();
  if (memory.size() >= kMemoryLimit) memory.erase(memory.begin());
  memory.push_back(std::move(event));
}

void Kestrine::LevelStarted(int level, const Params& params) {
  Event("level_started", level, params);
}

void Kestrine::LevelCompleted(int level, const Params& params) {
  Event("level_completed", level, params);
}

void Kestrine::LevelFailed(int level, const Params& params) {
  Event("level_failed", level, params);
}

const std::vector<Kestrine::RecordedEvent>& Kestrine::Recorded() { return Memory(); }

void Kestrine::ClearRecorded() { Memory().clear(); }
