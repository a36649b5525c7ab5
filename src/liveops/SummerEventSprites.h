#pragma once
// The summer event's pictures, drawn by code: the sun on its button, the beach scene on its
// panel, the video mark of the unlock button, and the mode switch's track.
#include <memory>

namespace engine {
struct Sprite;
class Texture;
}  // namespace engine

namespace SummerEventSprites {
std::shared_ptr<engine::Sprite> Sun();
std::shared_ptr<engine::Sprite> Beach();
std::shared_ptr<engine::Sprite> VideoMark();
std::shared_ptr<engine::Sprite> SwitchTrack(bool on);
std::shared_ptr<engine::Sprite> Knob();
/// The sand of the summer track: tall, so its ripples keep their size along a long track.
std::shared_ptr<engine::Texture> SandTexture();
}  // namespace SummerEventSprites
