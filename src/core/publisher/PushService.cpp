/*
 * Records each push request in a process-wide list and logs it, without contacting any service.
 */
#include "core/publisher/PushService.h"

#include "platform/Log.h"

namespace {
std::vector<std::string>& Pushes() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void PushService::Initialize(const std::string& appId) {
  Pushes().push_back("initialize " + appId);
  engine::Log::Info("push: initialized for " + (appId.empty() ? "(no app id)" : appId));
}

void PushService::PromptForPushNotifications(const std::function<void(bool)>& response) {
  Pushes().push_back("prompt");
  engine::Log::Info("push: permission prompt skipped");
  // The callback runs inside this call, so whatever it relies on must be set up beforehand; an
  // empty one is skipped.
  if (response) response(false);
}

const std::vector<std::string>& PushService::Recorded() { return Pushes(); }

void PushService::ClearRecorded() { Pushes().clear(); }
