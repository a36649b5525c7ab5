#pragma once
// The in-app review prompt, embedded. A request completes at once, without error, handing
// back the information that launching needs; launching records the flow and logs it. There
// is no store page to show, so nothing is drawn.
#include <functional>
#include <vector>

class ReviewPrompt {
 public:
  ReviewPrompt() = delete;

  struct ReviewInfo {
    int requestId = 0;  // which request produced this information
  };

  /// `succeeded` is false when the request failed; the embedded prompt never fails.
  using RequestCallback = std::function<void(bool succeeded, const ReviewInfo& info)>;

  static void RequestReviewFlow(const RequestCallback& callback);
  static void LaunchReviewFlow(const ReviewInfo& info);

  static int RequestCount();
  /// Request ids of the flows launched in this process, in order.
  static const std::vector<int>& Launched();
  static void ClearRecorded();
};
