#include "core/publisher/PushService.h"

#include "platform/Log.h"

namespace {
std::vector<std::string>& Memory() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void PushService::Initialize(const std::string& appId) {
  Memory().push_back("initialize " + appId);
  engine::Log::Info("push: initialized for " + (appId.empty() ? "(no app id)" : appId));
}

void PushService::PromptForPushNotifications(const std::function<void(bool)>& response) {
  Memory().push_back("prompt");
  engine::Log::Info("push: permission prompt skipped");
  if (response) response(false);
}

const std::vector<std::string>& PushService::Recorded() { return Memory(); }

void PushService::ClearRecorded() { Memory().clear(); }
