/*
 * Numbers review requests from a process-wide counter and remembers the launched ids; the id
 * inside ReviewInfo is what ties a launch to its request.
 */
#include "core/publisher/ReviewPrompt.h"

#include <string>

#include "platform/Log.h"

namespace {
int g_requests = 0;

std::vector<int>& LaunchedMemory() {
  static std::vector<int> launched;
  return launched;
}
}  // namespace

void ReviewPrompt::RequestReviewFlow(const RequestCallback& callback) {
  // Incremented before use, so the first id is 1 and a default ReviewInfo, with id 0, matches no
  // request.
  const ReviewInfo info{++g_requests};
  engine::Log::Info("review prompt: request " + std::to_string(info.requestId));
  if (callback) callback(true, info);
}

void ReviewPrompt::LaunchReviewFlow(const ReviewInfo& info) {
  LaunchedMemory().push_back(info.requestId);
  engine::Log::Info("review prompt: launched the flow of request " +
                    std::to_string(info.requestId));
}

int ReviewPrompt::RequestCount() { return g_requests; }

const std::vector<int>& ReviewPrompt::Launched() { return LaunchedMemory(); }

void ReviewPrompt::ClearRecorded() {
  g_requests = 0;
  LaunchedMemory().clear();
}
