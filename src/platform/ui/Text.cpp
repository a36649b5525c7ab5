/*
 * Lays a string out as positioned glyphs and draws them. LayoutFor turns the text into sized
 * items, shrinks or wraps them, measures the lines and places the glyphs, then keeps the result
 * beside a copy of its inputs for reuse. Glyphs stay in the element's own units; Populate converts
 * them to pixels and applies the node's alpha. CaretPoint reads the latest layout, so LayoutFor
 * has to run first for it to follow the text.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/render/RichText.h"

namespace engine {

// The cached layout is deliberately not copied: the new object starts with an invalid one and
// works out its own.
Text::Text(const Text& other)
    : Graphic(other),
      fontSize(other.fontSize),
      alignment(other.alignment),
      richText(other.richText),
      wrap(other.wrap),
      shrinkToFit(other.shrinkToFit),
      minFontSize(other.minFontSize),
      lineSpacing(other.lineSpacing),
      font(other.font),
      _text(other._text) {}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = std::string(text);
}

const UIFont& Text::FontRef() const {
  if (font) return *font;
  // The shared pointer is stored so that the font outlives this call and the returned reference
  // stays valid.
  _layoutFont = UIFont::Default();
  return *_layoutFont;
}

std::string Text::VisibleText() const { return richText ? RichText::Strip(_text) : _text; }

float Text::PreferredWidth() const {
  const UIFont& f = FontRef();
  float width = 0;
  float line = 0;
  auto add = [&](std::string_view s, float size) {
    for (char32_t cp : DecodeUtf8(s)) {
      if (cp == U'\n') {
        // A line feed restarts the count, so the result is the width of the widest line.
        line = 0;
        continue;
      }
      line += f.Advance(cp, size, false);
      width = std::max(width, line);
    }
  };
  if (richText) {
    for (const TextRun& run : RichText::Parse(_text, color, fontSize)) add(run.text, run.size);
  } else {
    add(_text, fontSize);
  }
  return width;
}

Vec2 Text::CaretPoint() const {
  const UIRect& rect = _layoutRect;
  if (!_layoutValid || _layout.glyphs.empty()) {
    const int column = static_cast<int>(alignment) % 3;
    const float x = column == 0 ? rect.min.x : column == 1 ? rect.Center().x : rect.max.x;
    // Without glyphs the caret goes to the left edge, middle or right edge, as the alignment says,
    // at mid-height.
    return Vec2(x, rect.Center().y) - rect.Center();
  }
  const Glyph& last = _layout.glyphs.back();
  const UIFont& f = font ? *font : *UIFont::Default();
  // The end is the last pen position plus that glyph's advance, raised by 0.3 of its size to reach
  // mid-line: 14.4 units at size 48.
  const Vec2 end(last.pen.x + f.Advance(last.codePoint, last.size, last.bold),
                 last.pen.y + 0.3f * last.size);
  return end - rect.Center();
}

const Text::Layout& Text::LayoutFor(const UIRect& rect) const {
  // The default font is resolved before the comparison, so a change of default also leads to a new
  // layout. The whole rectangle is compared, since glyph positions depend on its place and height
  // too.
  std::shared_ptr<UIFont> useFont = font ? font : UIFont::Default();
  if (_layoutValid && _layoutText == _text && _layoutRect == rect && _layoutSize == fontSize &&
      _layoutColor == color && _layoutRich == richText && _layoutWrap == wrap &&
      _layoutShrink == shrinkToFit && _layoutMinSize == minFontSize &&
      _layoutSpacing == lineSpacing && _layoutAlignment == alignment && _layoutFont == useFont) {
    return _layout;
  }
  _layoutValid = true;
  _layoutText = _text;
  _layoutRect = rect;
  _layoutSize = fontSize;
  _layoutColor = color;
  _layoutRich = richText;
  _layoutWrap = wrap;
  _layoutShrink = shrinkToFit;
  _layoutMinSize = minFontSize;
  _layoutSpacing = lineSpacing;
  _layoutAlignment = alignment;
  _layoutFont = useFont;
  const UIFont& f = *useFont;

  struct Item {
    char32_t cp;
    float size;
    Color color;
    bool bold;
    float advance;
  };
  std::vector<Item> items;
  auto add = [&](std::string_view s, float size, const Color& c, bool bold) {
    for (char32_t cp : DecodeUtf8(s))
      items.push_back({cp, size, c, bold, f.Advance(cp, size, bold)});
  };
  if (richText) {
    for (const TextRun& run : RichText::Parse(_text, color, fontSize)) {
      add(run.text, run.size, run.color, run.bold);
    }
  } else {
    add(_text, fontSize, color, false);
  }

  const float width = rect.Size().x;
  if (shrinkToFit && width > 0) {
    // The widest line sets one factor for every glyph, so mixed sizes keep their proportion.
    float widest = 0;
    float line = 0;
    for (const Item& it : items) {
      line = it.cp == U'\n' ? 0 : line + it.advance;
      widest = std::max(widest, line);
    }
    if (widest > width) {
      // The floor is a ratio to fontSize and is capped at 1 so that text is never enlarged. With
      // sizes 48 and 12 it is 0.25: a line of 400 in a width of 300 shrinks by 0.75, but one of
      // 600 in a width of 100 stops at 0.25 and still overflows. Runs smaller than fontSize may
      // end below minFontSize, as they share the factor.
      const float floor = fontSize > 0 ? std::min(1.0f, minFontSize / fontSize) : 1.0f;
      const float factor = std::max(floor, width / widest);
      for (Item& it : items) {
        it.size *= factor;
        it.advance *= factor;
      }
    }
  }
  const bool wraps = wrap && !shrinkToFit;

  // Greedy word wrap: a line breaks at its last space, or inside a word longer than the line.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t begin = 0;
  size_t lastSpace = std::string::npos;
  float x = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const char32_t cp = items[i].cp;
    if (cp == U'\n') {
      // The line feed itself belongs to no line, so two in a row produce an empty line.
      lines.emplace_back(begin, i);
      begin = i + 1;
      x = 0;
      lastSpace = std::string::npos;
      continue;
    }
    // A space never causes a break and may hang past the edge. Requiring i > begin gives each
    // wrapped line at least one glyph, even in a very narrow rectangle; the small margin absorbs
    // rounding.
    if (wraps && width > 0 && x + items[i].advance > width + 1e-3f && i > begin && cp != U' ') {
      if (lastSpace != std::string::npos) {
        lines.emplace_back(begin, lastSpace);
        // The space at the break is left out of both lines.
        begin = lastSpace + 1;
      } else {
        lines.emplace_back(begin, i);
        begin = i;
      }
      x = 0;
      // Glyphs between the break and i now open the new line, so their widths are counted again.
      // With advances of 10 and a width of 45, "aa bb" overflows at the last b; the new line
      // starts at the first b and x becomes 10.
      for (size_t k = begin; k < i; ++k) x += items[k].advance;
      lastSpace = std::string::npos;
    }
    if (cp == U' ') lastSpace = i;
    x += items[i].advance;
  }
  // The last line has no break to close it, so it is added here, even when empty.
  lines.emplace_back(begin, items.size());

  struct LineInfo {
    float width = 0;
    float ascent = 0;
    float height = 0;
  };
  std::vector<LineInfo> info(lines.size());
  float blockHeight = 0;
  float blockWidth = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    float maxSize = 0;
    float w = 0;
    float trailing = 0;
    for (size_t k = lines[l].first; k < lines[l].second; ++k) {
      maxSize = std::max(maxSize, items[k].size);
      w += items[k].advance;
      // Any other glyph resets this sum, so only spaces at the end of the line are taken off its
      // width and centred or right-aligned text is not pushed aside by them.
      trailing = items[k].cp == U' ' ? trailing + items[k].advance : 0;
    }
    // An empty line has no glyph to measure, so it takes its height from fontSize.
    if (maxSize <= 0) maxSize = fontSize;
    info[l] = {w - trailing, f.Ascent(maxSize), f.LineHeight(maxSize) * lineSpacing};
    blockHeight += info[l].height;
    blockWidth = std::max(blockWidth, info[l].width);
  }

  // The anchors are listed row by row, three to a row: LowerCenter is 7, which gives column 1 and
  // row 2.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  // Local y grows upwards, so lines are placed from this top downwards. A block taller than the
  // rectangle spills over at the bottom, at both ends or at the top, depending on the row.
  float top = rect.max.y;
  if (row == 1) top = rect.Center().y + blockHeight * 0.5f;
  if (row == 2) top = rect.min.y + blockHeight;

  _layout.glyphs.clear();
  _layout.lineWidths.clear();
  _layout.size = {blockWidth, blockHeight};
  float lineTop = top;
  for (size_t l = 0; l < lines.size(); ++l) {
    const float baseline = lineTop - info[l].ascent;
    float penX = rect.min.x;
    if (column == 1) penX = rect.Center().x - info[l].width * 0.5f;
    if (column == 2) penX = rect.max.x - info[l].width;
    for (size_t k = lines[l].first; k < lines[l].second; ++k) {
      const Item& it = items[k];
      _layout.glyphs.push_back({it.cp, {penX, baseline}, it.size, it.color, it.bold});
      penX += it.advance;
    }
    _layout.lineWidths.push_back(info[l].width);
    lineTop -= info[l].height;
  }
  return _layout;
}

void Text::Populate(const UINode& node, int clip, UIDrawList& out) const {
  if (_text.empty()) return;
  const Layout& layout = LayoutFor(node.frame.rect);
  // Read only after LayoutFor, which sets _layoutFont on a new layout or has just confirmed it.
  const UIFont& f = *_layoutFont;
  const float pixelsPerUnit = std::abs(node.frame.scale.y);
  for (const Glyph& g : layout.glyphs) {
    Color c = g.color;
    c.a *= node.alpha;
    const Vec2 pen = node.frame.ToScreen(g.pen);
    const float size = g.size * pixelsPerUnit;
    f.AppendGlyph(g.codePoint, pen, size, g.bold, c, clip, out);
  }
}

}  // namespace engine
