#pragma once
// A remotely switched test of the crash reporter: with "firebase_test_enabled" on it throws
// "test exception please ignore" on its first frame and on every 61st after, which the
// frame's error handling logs and reports while the game plays on.
#include "platform/Component.h"

class CrashylticsTestScript : public engine::Component {
  ENGINE_COMPONENT(CrashylticsTestScript)

 public:
  static constexpr const char* kMessage = "test exception please ignore";
  static constexpr int kFramesBetween = 60;

  int updatesBeforeException = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;
};
