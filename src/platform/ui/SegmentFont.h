#pragma once
// The built-in fallback font: glyphs made of plain rectangles, no texture needed.
#include "platform/ui/UIFont.h"

namespace engine {

class SegmentFont final : public UIFont {
 public:
  SegmentFont();

  std::string_view Name() const override { return "segments"; }
  float Advance(char32_t codePoint, float size, bool bold) const override;
  float Ascent(float size) const override { return size * 0.8f; }
  float LineHeight(float size) const override { return size * 1.2f; }
  void AppendGlyph(char32_t codePoint, const Vec2& pen, float size, bool bold, const Color& color,
                   int clip, UIDrawList& out) const override;

 private:
  static char Printable(char32_t codePoint);
  float _advance[128] = {};  // in glyph units; ten units make one em
};

}  // namespace engine
