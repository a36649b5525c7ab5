/*
 * Maps log types to engine levels and prefixes each line by environment. The warning and error
 * helpers both go through Log, so the level is chosen in one place, with a process-wide switch,
 * off at start, that affects development lines only.
 */
#include "core/publisher/VarnelLogger.h"

#include "platform/Log.h"

namespace {
bool g_developmentLogging = false;

engine::LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Warning:
      return engine::LogLevel::Warning;
    case LogType::Error:
      return engine::LogLevel::Error;
    case LogType::Log:
      break;
  }
  return engine::LogLevel::Info;
}
}  // namespace

void VarnelLogger::Log(const std::string& message, LogEnvironment environment, LogType type) {
  if (environment == LogEnvironment::Production) {
    engine::Log::Write(LevelOf(type), "[prod] " + message);
    return;
  }
  // With the switch off even a development Error goes out as Debug, so the type is lost in the
  // output.
  engine::Log::Write(g_developmentLogging ? LevelOf(type) : engine::LogLevel::Debug,
                     "[dev] " + message);
}

void VarnelLogger::WarningLog(const std::string& message, LogEnvironment environment) {
  Log(message, environment, LogType::Warning);
}

void VarnelLogger::ErrorLog(const std::string& message, LogEnvironment environment) {
  Log(message, environment, LogType::Error);
}

void VarnelLogger::SetDevelopmentLogging(bool enabled) { g_developmentLogging = enabled; }
bool VarnelLogger::DevelopmentLogging() { return g_developmentLogging; }
