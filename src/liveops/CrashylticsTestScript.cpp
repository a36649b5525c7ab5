/*
 * Throws a test exception at a fixed frame interval while the remote switch is on.
 */
#include "liveops/CrashylticsTestScript.h"

#include <stdexcept>

#include "core/publisher/RemoteConfig.h"

void CrashylticsTestScript::OnEnable() {
  if (!RemoteConfig::GetInstance().GetBool("firebase_test_enabled", false)) SetEnabled(false);
}

void CrashylticsTestScript::Start() { updatesBeforeException = 0; }

void CrashylticsTestScript::Update() {
  if (updatesBeforeException <= 0) {
    // Must come before the throw, or the next frame would throw again.
    updatesBeforeException = kFramesBetween;
    throw std::runtime_error(kMessage);
  }
  updatesBeforeException -= 1;
}
