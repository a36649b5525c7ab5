#pragma once
// A picture for UI images: a texture (or part of it) and, for nine-slice drawing, the
// widths of its fixed borders in texture pixels.
#include <memory>
#include <string>

#include "platform/Math.h"

namespace engine {

class Texture;

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  Vec4 border{0};  // left, bottom, right, top, in texture pixels
};

}  // namespace engine
