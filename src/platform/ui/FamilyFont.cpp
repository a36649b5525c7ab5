/*
 * Adapts a FontFamily to the UI font interface: face metrics are multiplied by the requested size,
 * and glyphs become textured quads in a draw list. When the family header can't be found at
 * compile time, stubs with the same signatures report zero metrics and draw nothing. In both
 * builds a null from FromDefaultFamily means no family font can be had.
 */
#include "platform/ui/FamilyFont.h"

#if __has_include("platform/text/FontFamily.h")
#define CANDLES_UI_HAS_FONTS 1
#include "platform/text/FontFamily.h"
#endif

#include "platform/ui/UIQuadBuilder.h"

namespace engine {

#ifdef CANDLES_UI_HAS_FONTS

FamilyFont::FamilyFont(std::shared_ptr<FontFamily> family) : _family(std::move(family)) {}

std::shared_ptr<UIFont> FamilyFont::FromDefaultFamily() {
  std::shared_ptr<FontFamily> family = FontFamily::Default();
  return family ? std::make_shared<FamilyFont>(std::move(family)) : nullptr;
}

std::string_view FamilyFont::Name() const { return _family->Regular().Name(); }

float FamilyFont::Advance(char32_t codePoint, float size, bool bold) const {
  // A line break takes no width, so the face isn't asked for a glyph.
  if (codePoint == U'\n') return 0;
  return _family->Face(bold).Glyph(codePoint).advance * size;
}

// Ascent and line height come from the regular face even for bold text, so mixed weights share one
// baseline.
float FamilyFont::Ascent(float size) const { return _family->Regular().Ascent() * size; }

float FamilyFont::LineHeight(float size) const { return _family->Regular().LineHeight() * size; }

void FamilyFont::AppendGlyph(char32_t codePoint, const Vec2& pen, float size, bool bold,
                             const Color& color, int clip, UIDrawList& out) const {
  FontFace& face = _family->Face(bold);
  const GlyphMetrics& glyph = face.Glyph(codePoint);
  // A negative page draws nothing, though Advance still counts the glyph's width.
  if (glyph.page < 0) return;
  face.FlushAtlas();  // a glyph baked just now reaches its page texture before drawing
  const auto& pages = face.Pages();
  if (static_cast<size_t>(glyph.page) >= pages.size()) return;
  // Boxes scale with the size: a pen at x 100, boxMin.x of 0.1 and size 40 put the left edge at
  // 104.
  AppendUIQuad(out, pen + glyph.boxMin * size, pen + glyph.boxMax * size, glyph.uvMin, glyph.uvMax,
               color, pages[static_cast<size_t>(glyph.page)], clip);
}

#else  // built without the font facility: the segment font stays the default

FamilyFont::FamilyFont(std::shared_ptr<FontFamily> family) : _family(std::move(family)) {}
std::shared_ptr<UIFont> FamilyFont::FromDefaultFamily() { return nullptr; }
std::string_view FamilyFont::Name() const { return "none"; }
float FamilyFont::Advance(char32_t, float, bool) const { return 0; }
float FamilyFont::Ascent(float) const { return 0; }
float FamilyFont::LineHeight(float) const { return 0; }
void FamilyFont::AppendGlyph(char32_t, const Vec2&, float, bool, const Color&, int,
                             UIDrawList&) const {}

#endif

}  // namespace engine
