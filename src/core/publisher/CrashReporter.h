#pragma once
// The crash reporter, embedded: reported errors are kept in memory; nothing leaves the
// device. Whoever reports an error has logged it already.
#include <string>
#include <vector>

class CrashReporter {
 public:
  CrashReporter() = delete;

  /// A non-fatal error that the game caught and survived.
  static void RecordException(const std::string& message);

  /// The latest reports (at most 256), oldest first.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};
