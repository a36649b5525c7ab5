#pragma once
// The summer event as authored: its remote keys and their defaults, the names it reports,
// its sand platform, the gate and the water, and the level objects its mode hides.
#include <optional>
#include <string>
#include <vector>

#include "liveops/CustomEventData.h"
#include "platform/Math.h"

class GameSettings;

struct SummerEventContent {
  GameSettings* settings = nullptr;  // lives for the process
  /// Where each level file places the gate, by unique level number - 1.
  std::vector<std::optional<engine::Vec3>> gatePositions;
  std::string unlockToken;    // attribution: a panel video unlocked the event
  std::string rewardedToken;  // attribution: any finished unlock video
  float sceneryStart = -40;   // the stretch the water covers, in world z
  float sceneryLength = 900;
};

/// The level objects the summer mode hides (CustomEventObject IDs).
namespace SummerEventObjects {
inline constexpr int kMeadow = 1;
}  // namespace SummerEventObjects

/// The event's switches, keys and the names it reports, without its pieces.
CustomEventData SummerEventRecord();
CustomEventData BuildSummerEventData(const SummerEventContent& content);
