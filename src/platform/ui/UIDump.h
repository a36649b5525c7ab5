#pragma once
// What a player would see of the UI, as data: one JSON object per shown element of every
// enabled canvas, in drawing order. An element is listed when it draws something (an
// enabled image or text) or is a control; groups faded to nothing, elements of no size and
// elements clipped away entirely are not shown. Each line holds
//   name, path (names from the canvas down), kind ("button", "toggle", "input", "text" or
//   "image"), text (visible characters, tags removed), picture (sprite or texture name),
//   interactable (a control that a press would reach now), rect {x, y, w, h} in the
//   canvas's reference units from its bottom-left corner, alpha; and for texts also lines
//   (how many lines the text was laid out on) and fontSize.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine::UIDump {

/// The lines for a screen of `screenSize` pixels.
std::vector<std::string> Lines(const Vec2& screenSize);

}  // namespace engine::UIDump
