#pragma once
// A UI text: a string in a font size and colour, aligned in its rectangle, wrapped at word
// boundaries or shrunk to fit its width, optionally with rich-text mark-up (colour, size,
// bold; see RichText.h). With `richText` off the string is shown exactly as written, tags
// included.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/UIFont.h"

namespace engine {

enum class UITextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  struct Glyph {
    char32_t codePoint;
    Vec2 pen;  // on the baseline, canvas units, in the element's local frame
    float size;
    Color color;
    bool bold;
  };
  struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0};  // of the laid-out block
  };

  Text() = default;
  explicit Text(std::string text) : _text(std::move(text)) {}
  Text(const Text& other);

  float fontSize = 48;  // canvas units per em
  UITextAnchor alignment = UITextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  /// A line wider than the rectangle draws the whole text smaller (every run alike), down to
  /// `minFontSize`; such a text does not wrap.
  bool shrinkToFit = false;
  float minFontSize = 12;
  float lineSpacing = 1;
  std::shared_ptr<UIFont> font;  // null: UIFont::Default()

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);

  /// The glyphs for a rectangle of `rect` (element-local), worked out again only after a
  /// change of text, style or width.
  const Layout& LayoutFor(const UIRect& rect) const;
  /// Width of the text on one line, unwrapped.
  float PreferredWidth() const;
  /// The visible characters in reading order (tags removed when rich).
  std::string VisibleText() const;
  /// Where a caret after the last character of the latest layout goes: mid-line, as an
  /// offset from the middle of the text's rectangle, in canvas units.
  Vec2 CaretPoint() const;

  void Populate(const UINode& node, int clip, UIDrawList& out) const override;

 private:
  const UIFont& FontRef() const;

  std::string _text;
  mutable Layout _layout;
  mutable bool _layoutValid = false;
  mutable std::string _layoutText;
  mutable UIRect _layoutRect;
  mutable float _layoutSize = 0;
  mutable Color _layoutColor;
  mutable bool _layoutRich = true;
  mutable bool _layoutWrap = true;
  mutable bool _layoutShrink = false;
  mutable float _layoutMinSize = 12;
  mutable float _layoutSpacing = 1;
  mutable UITextAnchor _layoutAlignment = UITextAnchor::MiddleCenter;
  mutable std::shared_ptr<UIFont> _layoutFont;
};

}  // namespace engine
