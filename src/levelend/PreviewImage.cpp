/*
 * Adds one quad over the node's rectangle and ties the render texture to it, but only if a quad
 * was really appended.
 */
#include "levelend/PreviewImage.h"

#include "platform/ui/UIQuadBuilder.h"

void PreviewImage::Populate(const engine::UINode& node, int clip, engine::UIDrawList& out) const {
  if (!texture) return;
  const engine::UIRect r = node.frame.ScreenRect();
  const size_t before = out.quads.size();
  engine::AppendUIQuad(out, r.min, r.max, engine::Vec2(0), engine::Vec2(1), Tinted(node), nullptr,
                       clip);
  if (out.quads.size() > before) out.quads.back().renderTexture = texture;
}
