#include "core/publisher/Kestrine.h"

#include <deque>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/AtomicFile.h"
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

std::vector<Kestrine::RecordedEvent>& SentEvents() {
  static std::vector<Kestrine::RecordedEvent> events;
  return events;
}

// The lines not yet in the file, oldest first; they go out with the next line that can be
// written, so a full disk costs no events unless it stays full for kMemoryLimit of them.
struct Outbox {
  std::filesystem::path path;  // the file they are for
  std::deque<std::string> lines;
  bool failing = false;  // the failure is reported; later ones stay quiet
};

Outbox& Pending() {
  static Outbox outbox;
  return outbox;
}

// Appends one line per event: events are a handful per level, and a file opened per event
// follows the data directory when it changes (tests, --data-dir).
void AppendLine(std::string line) {
  Outbox& out = Pending();
  const std::filesystem::path path = engine::DataDirectory::Path() / Kestrine::kFileName;
  if (out.path != path) out = Outbox{path, {}, false};
  if (out.lines.size() >= Kestrine::kMemoryLimit) out.lines.pop_front();
  out.lines.push_back(std::move(line));

  std::string text;
  for (const std::string& pending : out.lines) text += pending + '\n';
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const engine::FileResult written = engine::AppendToFile(path, text);
  if (written) {
    if (out.failing) {
      engine::Log::Info("analytics: " + path.string() + " written again, with the " +
                        std::to_string(out.lines.size()) + " events kept meanwhile");
    }
    out.lines.clear();
    out.failing = false;
    return;
  }
  if (out.failing) return;
  out.failing = true;
  const std::string report =
      "analytics: " + written.error + "; events are kept in memory and written when it can be";
  // An unwritable data directory has been reported once for everyone already.
  if (engine::DataDirectory::KnownUnwritable()) {
    engine::Log::Debug(report);
  } else {
    engine::Log::Error(report);
  }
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

  std::vector<RecordedEvent>& memory = SentEvents();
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

const std::vector<Kestrine::RecordedEvent>& Kestrine::Recorded() { return SentEvents(); }

void Kestrine::ClearRecorded() { SentEvents().clear(); }
