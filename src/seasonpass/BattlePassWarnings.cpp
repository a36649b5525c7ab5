/*
 * A static set holds the texts already reported; only a newly inserted text reaches the log.
 */
#include "seasonpass/BattlePassWarnings.h"

#include <set>

#include "core/publisher/VarnelLogger.h"

void BattlePassWarnOnce(const std::string& message) {
  static std::set<std::string> reported;
  if (reported.insert(message).second)
    VarnelLogger::WarningLog(message, LogEnvironment::Production);
}
