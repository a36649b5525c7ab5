#pragma once
// What the UI asks to be drawn this frame, in screen pixels (origin bottom-left), back to
// front. The UI toolkit fills it; the window backend draws it; headless runs may read it.
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace engine {

class Texture;
class RenderTexture;

struct UIQuad {
  Vec2 min{0};  // bottom-left corner, pixels
  Vec2 max{0};  // top-right corner, pixels
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  Color color{1, 1, 1, 1};           // multiplies the texture; alpha includes group opacity
  std::shared_ptr<Texture> texture;  // null: a plain colour
  /// A camera's image (the shop's candle preview) shown instead of `texture`.
  std::shared_ptr<RenderTexture> renderTexture;
  int clip = -1;  // index into UIDrawList::clipRects, -1: no clipping
};

struct UIClipRect {
  Vec2 min{0};
  Vec2 max{0};
};

struct UIDrawList {
  std::vector<UIQuad> quads;
  std::vector<UIClipRect> clipRects;
  Vec2 screenSize{1080, 1920};

  void Clear() {
    quads.clear();
    clipRects.clear();
  }
};

}  // namespace engine
