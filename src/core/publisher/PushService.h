#pragma once
// The push-notification service, embedded: it never shows the system prompt and never
// receives a notification; it records what the game asks of it and logs it.
#include <functional>
#include <string>
#include <vector>

class PushService {
 public:
  PushService() = delete;

  static void Initialize(const std::string& appId);
  /// Answers at once with `accepted` = false: no prompt is shown.
  static void PromptForPushNotifications(const std::function<void(bool accepted)>& response);

  /// Every call made, in order, as "initialize <id>" or "prompt".
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};
