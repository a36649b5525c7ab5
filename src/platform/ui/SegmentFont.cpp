#include "platform/ui/SegmentFont.h"

#include <stb/stb_easy_font.h>

#include "platform/ui/UIQuadBuilder.h"

namespace engine {
namespace {
constexpr float kUnitsPerEm = 10;
constexpr float kBaseline = 7;  // glyph units below the top of a capital
}  // namespace

SegmentFont::SegmentFont() {
  for (int c = 32; c < 127; ++c) {
    char text[2] = {static_cast<char>(c), 0};
    _advance[c] = static_cast<float>(stb_easy_font_width(text));
  }
}

char SegmentFont::Printable(char32_t codePoint) {
  return codePoint >= 32 && codePoint < 127 ? static_cast<char>(codePoint) : '?';
}

float SegmentFont::Advance(char32_t codePoint, float size, bool) const {
  if (codePoint == U'\n') return 0;
  return _advance[static_cast<unsigned char>(Printable(codePoint))] * size / kUnitsPerEm;
}

void SegmentFont::AppendGlyph(char32_t codePoint, const Vec2& pen, float size, bool bold,
                              const Color& color, int clip, UIDrawList& out) const {
  char text[2] = {Printable(codePoint), 0};
  if (text[0] == ' ') return;
  // Four vertices of 16 bytes per quad; no printable glyph needs more than a few dozen.
  float buffer[64 * 16];
  const int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof(buffer));
  const float unit = size / kUnitsPerEm;
  for (int q = 0; q < quads; ++q) {
    const float* v0 = buffer + q * 16;      // top-left (y grows downwards)
    const float* v2 = buffer + q * 16 + 8;  // bottom-right
    const Vec2 min(pen.x + v0[0] * unit, pen.y + (kBaseline - v2[1]) * unit);
    const Vec2 max(pen.x + v2[0] * unit, pen.y + (kBaseline - v0[1]) * unit);
    AppendUIQuad(out, min, max, Vec2(0), Vec2(1), color, nullptr, clip);
    // No bold face: bold strokes are drawn a hair wider.
    if (bold)
      AppendUIQuad(out, min, max + Vec2(size * 0.05f, 0), Vec2(0), Vec2(1), color, nullptr, clip);
  }
}

}  // namespace engine
