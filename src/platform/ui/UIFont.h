#pragma once
// How UI text is measured and drawn. A font answers advances and line metrics and turns a
// glyph into quads of the draw list. The built-in fallback draws plain segment glyphs
// (ASCII; other characters show as '?'). Where the CPU font facility (platform/text) is part
// of the build, the default is the game's font family through it; SetDefault overrides.
#include <memory>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/UIDrawList.h"

namespace engine {

class UIFont {
 public:
  virtual ~UIFont() = default;

  virtual std::string_view Name() const = 0;
  /// Pen advance after `codePoint` at `size` (em height, any unit).
  virtual float Advance(char32_t codePoint, float size, bool bold) const = 0;
  /// Baseline to the top of a line.
  virtual float Ascent(float size) const = 0;
  /// Baseline to baseline.
  virtual float LineHeight(float size) const = 0;
  /// Appends the quads drawing `codePoint` with the pen at `pen` on the baseline, in screen
  /// pixels (y up), at `size` pixels per em. `clip` indexes the list's clip rectangles.
  virtual void AppendGlyph(char32_t codePoint, const Vec2& pen, float size, bool bold,
                           const Color& color, int clip, UIDrawList& out) const = 0;

  /// The font texts use when they name none.
  static std::shared_ptr<UIFont> Default();
  /// Null brings the built-in fallback back.
  static void SetDefault(std::shared_ptr<UIFont> font);
  static std::shared_ptr<UIFont> Fallback();
};

}  // namespace engine
