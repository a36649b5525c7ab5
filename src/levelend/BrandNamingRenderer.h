#pragma once
// The sign in the world that shows the player's brand name in the chosen font.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace engine {
class FontFamily;
}

class BrandNamingRenderer : public engine::Component {
  ENGINE_COMPONENT(BrandNamingRenderer)

 public:
  /// Longest brand name kept, in characters (code points): the sign and the stores' fronts
  /// fit this many.
  static constexpr size_t kMaxBrandNameLength = 16;

  void SetText(const std::string& text, int fontIndex);
  /// The brand font of that index; null when the index names none.
  std::shared_ptr<engine::FontFamily> GetFont(int index) const;

  const std::string& Text() const { return _text; }
  int FontIndex() const { return _fontIndex; }

 private:
  std::string _text;
  int _fontIndex = 0;
};
