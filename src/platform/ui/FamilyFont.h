#pragma once
// UI text in the game's font family, through the CPU font facility (platform/text): glyph
// images from its atlas pages, bold from its bold face.
#include <memory>

#include "platform/ui/UIFont.h"

namespace engine {

class FontFamily;

class FamilyFont final : public UIFont {
 public:
  explicit FamilyFont(std::shared_ptr<FontFamily> family);

  /// The process's default family as a UI font; null when the build has no font facility
  /// or no font files were found.
  static std::shared_ptr<UIFont> FromDefaultFamily();

  std::string_view Name() const override;
  float Advance(char32_t codePoint, float size, bool bold) const override;
  float Ascent(float size) const override;
  float LineHeight(float size) const override;
  void AppendGlyph(char32_t codePoint, const Vec2& pen, float size, bool bold, const Color& color,
                   int clip, UIDrawList& out) const override;

 private:
  std::shared_ptr<FontFamily> _family;
};

}  // namespace engine
