#pragma once
// The publisher's logger, on top of the engine log. Production lines go out at their own
// level (Log -> info, Warning -> warning, Error -> error). Development lines are chatter for
// the team: they go out at debug level, so a normal run drops them, unless the development
// switch is on (SetDevelopmentLogging, for a command-line switch), which gives them their
// own level too.
// Every line starts with "[dev] " or "[prod] " so the two can be told apart.
#include <string>

enum class LogEnvironment { Development, Production };
enum class LogType { Log, Warning, Error };

class VarnelLogger {
 public:
  VarnelLogger() = delete;

  static void Log(const std::string& message, LogEnvironment environment,
                  LogType type = LogType::Log);
  static void WarningLog(const std::string& message, LogEnvironment environment);
  static void ErrorLog(const std::string& message, LogEnvironment environment);

  static void SetDevelopmentLogging(bool enabled);
  static bool DevelopmentLogging();
};
