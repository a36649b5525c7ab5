#pragma once
// The summer event's join button; the framework's button does all it needs.
#include "liveops/CustomEventJoinButton.h"

class SummerEventJoinButton final : public CustomEventJoinButton {
  ENGINE_COMPONENT(SummerEventJoinButton)
};
