#pragma once
// The summer event's start-screen pieces, drawn for a phone: the join button (under the
// shop button) and the join panel (a beach picture, the unlock video with its "2/3"
// counter, the mode switch once unlocked, and a close button).
#include "liveops/CustomEventData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace SummerEventScreens {
engine::GameObject& BuildJoinButton(engine::Transform* parent);
/// The panel carries the event's data and the water it shows in the summer mode.
engine::GameObject& BuildJoinPanel(engine::Transform* parent, const CustomEventData& event,
                                   const EventPieceTemplate& water);
}  // namespace SummerEventScreens
