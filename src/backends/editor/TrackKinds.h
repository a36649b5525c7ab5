#pragma once
// How the editor shows each kind of track object: a readable name and a colour for its
// palette button and its mark on the track strip; and the wax colours a pool may take.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace TrackKinds {
/// "wax_pool" reads "WAX POOL".
std::string Label(const std::string& kind);
engine::Color Colour(const std::string& kind);
/// The pool colours of the shipped levels, "#RRGGBB".
const std::vector<std::string>& PoolColours();
}  // namespace TrackKinds
