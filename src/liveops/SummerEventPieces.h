#pragma once
// The summer event's pieces in the world: the gate across the track and the sea with its
// beach and palms that takes the meadow's place in the summer mode.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace SummerEventPieces {
/// The gate; its trigger volume spans the track at the candles' height.
engine::GameObject& BuildGate(engine::Transform* parent);
engine::GameObject& BuildWater(engine::Transform* parent, float start, float length);
/// One palm, `height` tall, its fronds leaning as the seed says (the spring theme's too).
void BuildPalm(engine::GameObject& parent, float height, int seed);
}  // namespace SummerEventPieces
