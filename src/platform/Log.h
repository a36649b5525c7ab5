#pragma once
// Engine log: one line per message, with a level. Tests can capture lines to read them
// or to keep failure paths quiet.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  /// Lines below this level are dropped before reaching the sink.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();

  /// Replaces where lines go (stderr by default). An empty function restores stderr.
  using Sink = std::function<void(const LogLine&)>;
  static void SetSink(Sink sink);
};

/// Collects every line written while it lives, and keeps them off stderr.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  /// True when some line of at least `level` contains `fragment`.
  bool Contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;
  size_t Count(LogLevel level) const;

 private:
  std::vector<LogLine> _lines;
  LogLevel _previousLevel;
};

}  // namespace engine
