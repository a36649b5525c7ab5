#pragma once
// The hook of the push-notification service: it survives scene loads, starts the service
// with this build's identifier when the settings have it on, and runs the permission
// prompt step, which completes at once: no prompt is shown and no event is sent.
#include <string>

#include "liveops/OneSignalSettings.h"
#include "platform/Component.h"

class OneSignalManager : public engine::Component {
  ENGINE_COMPONENT(OneSignalManager)

 public:
  static constexpr const char* NOTIFICATION_EVENT_SENT = "notification_event_sent";

  OneSignalSettings settings;

  void Awake() override;
  void Start() override;

  /// An analytics event named `eventStatus` at level -1 (not called by the game).
  static void SendKestrineEvent(const std::string& eventStatus);
  bool PromptStepDone() const { return _promptDone; }

 private:
  void OneSignalPromptForPushNotificationsResponse(bool accepted);
  bool _promptDone = false;
};
