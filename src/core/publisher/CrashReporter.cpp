#include "core/publisher/CrashReporter.h"

namespace {
std::vector<std::string>& Breadcrumbs() {
  static std::vector<std::string> reports;
  return reports;
}
}  // namespace

void CrashReporter::RecordException(const std::string& message) {
  // The remote crash test reports about once a second: keep only the latest ones.
  constexpr size_t kLimit = 256;
  if (Breadcrumbs().size() >= kLimit) Breadcrumbs().erase(Breadcrumbs().begin());
  // The caller has logged it (the world's frame error handling logs each error once).
  Breadcrumbs().push_back(message);
}

const std::vector<std::string>& CrashReporter::Recorded() { return Breadcrumbs(); }

void CrashReporter::ClearRecorded() { Breadcrumbs().clear(); }
