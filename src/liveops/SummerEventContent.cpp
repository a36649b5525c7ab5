/*
 * Assembles the event record in two steps: first the keys, defaults and report names, then the
 * templates that build the button, the panel, the water and the event object. The templates are
 * lambdas that capture their data by value, so they can run long after the caller's content is
 * gone. The event object takes the button and panel templates from the record, which therefore
 * have to be assigned before it.
 */
#include "liveops/SummerEventContent.h"

#include "liveops/SummerEvent.h"
#include "liveops/SummerEventPieces.h"
#include "liveops/SummerEventScreens.h"
#include "liveops/SummerEventSprites.h"
#include "platform/World.h"

using engine::GameObject;

CustomEventData SummerEventRecord() {
  CustomEventData event;
  event.eventModeRemoteString = "summer_event_mode";
  event.eventUnlockRwCountRemoteString = "summer_event_unlock_rw_count";
  event.eventActiveLevelRemoteString = "summer_event_active_level";
  event.eventModeDefaultValue = false;
  // PlaceGate stops offering the gate once the video counter reaches this number: with 3, a count
  // of 2 still allows a gate.
  event.eventUnlockRwCountDefaultValue = 3;
  event.eventActiveDefaultLevel = 3;
  event.joinRwStartedEvent = "summer_join_rw_started";
  event.joinRwCompletedEvent = "summer_join_rw_completed";
  event.joinButtonTappedEvent = "summer_join_button_tapped";
  event.panelForcedEvent = "summer_panel_forced";
  event.modeOnEvent = "summer_mode_on";
  event.modeOffEvent = "summer_mode_off";
  return event;
}

CustomEventData BuildSummerEventData(const SummerEventContent& content) {
  CustomEventData event = SummerEventRecord();
  event.attributionEventUnlockString = content.unlockToken;
  event.attributionRewardedEventString = content.rewardedToken;
  // The join panel's SwitchMode leaves the platform and the water alone if this texture is
  // missing.
  event.eventPlatformMaterialData.AlbedoTexture = SummerEventSprites::SandTexture();
  event.ignoreObjectArray = {{SummerEventObjects::kMeadow}};

  const EventPieceTemplate water = [start = content.sceneryStart, length = content.sceneryLength](
                                       engine::Transform* parent) -> GameObject& {
    return SummerEventPieces::BuildWater(parent, start, length);
  };
  // The pieces carry the record without its own pieces: no copy holds itself.
  CustomEventData plain = event;
  event.eventJoinButton = [](engine::Transform* parent) -> GameObject& {
    return SummerEventScreens::BuildJoinButton(parent);
  };
  event.eventJoinPanel = [plain, water](engine::Transform* parent) -> GameObject& {
    return SummerEventScreens::BuildJoinPanel(parent, plain, water);
  };
  event.eventMainObject = [plain, content, panel = event.eventJoinPanel,
                           button =
                               event.eventJoinButton](engine::Transform* parent) -> GameObject& {
    GameObject& object = engine::World::Current().CreateGameObject("SummerEvent", parent);
    SummerEvent& summer = object.AddComponent<SummerEvent>();
    summer._myEventData = plain;
    // `plain` was copied before the templates were set, so the two the event needs are put back
    // here; its own template stays out.
    summer._myEventData.eventJoinButton = button;
    summer._myEventData.eventJoinPanel = panel;
    summer._gameSettings = content.settings;
    summer._summerEventGateFrequencyRemoteString = "summer_event_gate_frequency";
    // Replaces the class default of 3 as the fallback for the remote spacing.
    summer._summerEventDefaultRwGateFrequency = 2;
    summer._summerGateLevelPositions = content.gatePositions;
    summer._summerEventRwGate = [](engine::Transform* at) -> GameObject& {
      return SummerEventPieces::BuildGate(at);
    };
    return object;
  };
  return event;
}
