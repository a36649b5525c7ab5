#pragma once
// The sign in the world that shows the player's brand name in the chosen font. The name is
// the player's own text: the sign shows it exactly as typed, mark-up characters included.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveData.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class FontFamily;
class Text3D;
}  // namespace engine

class BrandNamingRenderer : public engine::Component {
  ENGINE_COMPONENT(BrandNamingRenderer)

 public:
  /// Longest brand name kept, in characters (code points), as the save record keeps it.
  static constexpr size_t kMaxBrandNameLength = SaveData::kMaxBrandNameLength;

  engine::Ref<engine::Text3D> signText;
  /// The brand fonts, by font index (the popup offers the same list).
  std::vector<std::shared_ptr<engine::FontFamily>> fonts;
  /// What the sign says while the brand has no name yet.
  std::string placeholder = "YOUR BRAND";
  /// Text size of names of up to eight characters; longer names shrink to the same width.
  float nameSize = 20;

  /// A name as the street shows it: well-formed UTF-8, at most kMaxBrandNameLength long
  /// (a save file may hold anything).
  static std::string ShownName(std::string_view name);

  void SetText(const std::string& text, int fontIndex);
  /// The brand font of that index; null when the index names none.
  std::shared_ptr<engine::FontFamily> GetFont(int index) const;

  const std::string& Text() const { return _text; }
  int FontIndex() const { return _fontIndex; }

  void Start() override;

 private:
  void Show();

  std::string _text;
  int _fontIndex = 0;
};
