/*
 * Drops lines below the minimum level and hands the rest to the installed sink, or to stderr when
 * there is none. Sink and level are shared by the whole process, and LogCapture replaces both
 * while it lives.
 */
#include "platform/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

LogLevel& CurrentMinimum() {
  static LogLevel level = LogLevel::Info;
  return level;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum.
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level < CurrentMinimum()) return;
  LogLine line{level, std::string(text)};
  if (CurrentSink()) {
    CurrentSink()(line);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
}

void Log::SetMinimumLevel(LogLevel level) { CurrentMinimum() = level; }
LogLevel Log::MinimumLevel() { return CurrentMinimum(); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

// The old level is saved before it is lowered to Debug, so debug lines are captured too.
LogCapture::LogCapture() : _previousLevel(Log::MinimumLevel()) {
  Log::SetMinimumLevel(LogLevel::Debug);
  // The sink keeps `this`, so the capture must stay at one address while installed; copying is
  // deleted.
  Log::SetSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() {
  // Lines go to stderr again from here, even if another sink was set before the capture.
  Log::SetSink({});
  Log::SetMinimumLevel(_previousLevel);
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  for (const LogLine& line : _lines) {
    if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// Matches the level exactly, while Contains accepts that level or higher: with one Warning and two
// Errors, Count(Warning) is 1.
size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const LogLine& line : _lines) n += line.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
