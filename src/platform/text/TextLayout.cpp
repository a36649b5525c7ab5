/*
 * Lays text out in two passes. Builder decodes the runs into items with pen positions and cuts
 * them into line spans, wrapping as it goes; LayoutText then stacks the baselines, applies anchor
 * and alignment, and emits a quad for each item that has an image. Baking happens during the first
 * pass, and the atlases are flushed at the end. The working storage is static and shared between
 * calls, so one layout must finish before another starts.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kItalicShear = 0.2f;

// One character placed on its line, before alignment.
struct Item {
  // Points into the caller's runs, so items are meaningful only during the call that made them.
  const TextRun* run;
  FontFace* face;
  // Stays valid while more glyphs are baked: the face keeps them in a fixed array and in an
  // unordered_map, whose elements do not move on a rehash.
  const GlyphMetrics* glyph;
  char32_t codePoint;
  float x;        // pen position from the line start, points
  float advance;  // points
  float inset;    // glyph offset inside a monospace cell
};

struct LineSpan {
  size_t first = 0;
  size_t count = 0;
  float width = 0;
  float ascent = 0;
  float descent = 0;
  float height = 0;
};

// Settles where Wrap may cut, which characters may run past maxWidth, and what a line's width
// leaves out at its end.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

// Scratch storage kept between calls, so laying out every frame does not allocate.
struct Scratch {
  std::vector<Item> items;
  std::vector<LineSpan> lines;
  std::u32string codePoints;
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

class Builder {
 public:
  Builder(FontFamily& fonts, const TextLayoutOptions& options, Scratch& s)
      : _fonts(fonts), _options(options), _s(s) {
    _s.items.clear();
    _s.lines.clear();
    // One line is open from the start, so `lines.back()` is valid even for text without
    // characters.
    _s.lines.emplace_back();
  }

  void Add(const TextRun& run) {
    FontFace& face = _fonts.Face(run.bold);
    _lastRun = &run;
    _lastFace = &face;
    _s.codePoints = DecodeUtf8(run.text);
    for (char32_t c : _s.codePoints) {
      if (c == U'\n') {
        CloseLine(&run, &face);
        _s.lines.emplace_back().first = _s.items.size();
        // Clearing the previous character keeps kerning from reaching across the line break.
        _prev = 0;
        _pen = 0;
        continue;
      }
      if (c == U'\r') continue;
      const char32_t shown = c == U'\t' ? U' ' : c;
      const GlyphMetrics& glyph = face.Glyph(shown);
      float advance = glyph.advance * run.size;
      float inset = 0;
      if (run.monospace > 0) {
        // Centres the glyph in its cell: a cell of 30 and an advance of 20 give an inset of 5. A
        // glyph wider than the cell gets a negative inset and sticks out equally on both sides.
        inset = (run.monospace - advance) * 0.5f;
        advance = run.monospace;
      } else if (_prev && _prevFace == &face) {
        _pen += face.Kerning(_prev, shown) * run.size;
      }
      // With maxWidth 100, a letter of advance 10 at pen 95 would end at 105 and wraps. Spaces
      // never start a wrap.
      if (_options.maxWidth > 0 && !IsSpace(shown) && _pen + advance > _options.maxWidth) {
        Wrap(run, face);
      }
      _s.items.push_back({&run, &face, &glyph, shown, _pen, advance, inset});
      _pen += advance;
      _prev = shown;
      _prevFace = &face;
    }
  }

  // Ends the last line; returns the line spans in `_s.lines`.
  void Finish() { CloseLine(_lastRun, _lastFace); }

 private:
  // Breaks the open line before the item about to be added: at its last space when it has
  // one, else right here (a word longer than the line).
  void Wrap(const TextRun& run, FontFace& face) {
    LineSpan& line = _s.lines.back();
    const size_t end = _s.items.size();
    size_t space = end;
    for (size_t i = end; i > line.first; --i) {
      if (IsSpace(_s.items[i - 1].codePoint)) {
        space = i - 1;
        break;
      }
    }
    // A character wider than maxWidth stays on its empty line; breaking here would only add a
    // blank line.
    if (space == end && end == line.first) return;  // nothing on the line yet
    const size_t next = space == end ? end : space + 1;
    line.count = space - line.first;
    // Measured before the new line is pushed, because growing the vector can invalidate `line`.
    Measure(line, &run, &face);
    LineSpan fresh;
    fresh.first = next;
    // Moves the carried word to x = 0. For "ab cd" about to take an "e", the space is item 2, the
    // old line keeps 2 items, and c, d and the pen all move back by c's x. With nothing to carry,
    // the pen itself returns to 0.
    const float shift = next < end ? _s.items[next].x : _pen;
    for (size_t i = next; i < end; ++i) _s.items[i].x -= shift;
    _pen -= shift;
    // The dropped space stays in the items but belongs to no line.
    _s.lines.push_back(fresh);
  }

  void CloseLine(const TextRun* run, FontFace* face) {
    LineSpan& line = _s.lines.back();
    line.count = _s.items.size() - line.first;
    Measure(line, run, face);
  }

  void Measure(LineSpan& line, const TextRun* run, FontFace* face) {
    line.width = 0;
    line.ascent = 0;
    line.descent = 0;
    line.height = 0;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
      const Item& item = _s.items[i];
      // Trailing spaces add nothing, so they do not push centred or right-aligned text aside; a
      // space between words counts through the x of the next letter.
      if (!IsSpace(item.codePoint)) line.width = std::max(line.width, item.x + item.advance);
      Grow(line, *item.run, *item.face);
    }
    // A blank line takes its height from the run that closes it, so consecutive newlines still
    // take up room.
    if (line.height == 0 && run && face) Grow(line, *run, *face);  // an empty line
  }

  static void Grow(LineSpan& line, const TextRun& run, FontFace& face) {
    line.ascent = std::max(line.ascent, face.Ascent() * run.size);
    line.descent = std::min(line.descent, face.Descent() * run.size);
    line.height = std::max(line.height, face.LineHeight() * run.size);
  }

  FontFamily& _fonts;
  const TextLayoutOptions& _options;
  Scratch& _s;
  float _pen = 0;
  char32_t _prev = 0;
  FontFace* _prevFace = nullptr;
  const TextRun* _lastRun = nullptr;
  FontFace* _lastFace = nullptr;
};

}  // namespace

void TextLayout::Clear() {
  quads.clear();
  lines.clear();
  size = Vec2(0);
  min = Vec2(0);
  max = Vec2(0);
}

void LayoutText(FontFamily& fonts, const std::vector<TextRun>& runs,
                const TextLayoutOptions& options, TextLayout& out) {
  out.Clear();
  if (runs.empty()) return;
  Scratch& s = TheScratch();
  Builder builder(fonts, options, s);
  for (const TextRun& run : runs) builder.Add(run);
  builder.Finish();

  // Baselines from the top of the block down; the first line's ascent sits below y = 0.
  float width = 0;
  // For ascent 40, then a second line of height 50 and descent -10 at spacing 1, the baselines are
  // -40 and -90 and the block height is 100. Middle shifts by 50, giving 10 and -40 in a box from
  // -50 to 50.
  float baseline = -s.lines.front().ascent;
  for (size_t i = 0; i < s.lines.size(); ++i) {
    const LineSpan& span = s.lines[i];
    // The step down uses the height of the lower line, so a large run pushes its own line away
    // from the one above.
    if (i > 0) baseline -= span.height * options.lineSpacing;
    TextLine line;
    line.baseline = baseline;
    line.width = span.width;
    line.ascent = span.ascent;
    line.descent = span.descent;
    out.lines.push_back(line);
    width = std::max(width, span.width);
  }
  const float height = -(baseline + s.lines.back().descent);
  float shiftY = 0;
  switch (options.anchor) {
    case TextAnchor::Top:
      shiftY = 0;
      break;
    case TextAnchor::Middle:
      shiftY = height * 0.5f;
      break;
    case TextAnchor::Baseline:
      shiftY = s.lines.front().ascent;
      break;
    case TextAnchor::Bottom:
      shiftY = height;
      break;
  }
  // Used with each line's own width and, for the block's box, with the widest: a width of 80
  // starts at 0, -40 or -80.
  auto leftOf = [&options](float lineWidth) {
    switch (options.alignment) {
      case TextAlignment::Left:
        return 0.0f;
      case TextAlignment::Center:
        return -lineWidth * 0.5f;
      case TextAlignment::Right:
        return -lineWidth;
    }
    return 0.0f;
  };

  // A separate pass, since the shift depends on the height of all lines.
  for (size_t i = 0; i < s.lines.size(); ++i) {
    const LineSpan& span = s.lines[i];
    TextLine& line = out.lines[i];
    line.baseline += shiftY;
    line.left = leftOf(span.width);
    line.firstQuad = out.quads.size();
    for (size_t k = span.first; k < span.first + span.count; ++k) {
      const Item& item = s.items[k];
      const GlyphMetrics& g = *item.glyph;
      // Skipping is harmless to spacing: the advance is already in the x of later items.
      if (g.page < 0) continue;
      const float size = item.run->size;
      const float x = line.left + item.x + item.inset;
      GlyphQuad quad;
      quad.min = Vec2(x + g.boxMin.x * size, line.baseline + g.boxMin.y * size);
      quad.max = Vec2(x + g.boxMax.x * size, line.baseline + g.boxMax.y * size);
      quad.uvMin = g.uvMin;
      quad.uvMax = g.uvMax;
      quad.color = item.run->color;
      quad.shear = item.run->italic ? kItalicShear : 0;
      quad.baseline = line.baseline;
      quad.texture = item.face->Pages()[size_t(g.page)];
      out.quads.push_back(std::move(quad));
    }
    line.quadCount = out.quads.size() - line.firstQuad;
  }
  out.size = Vec2(width, height);
  out.min = Vec2(leftOf(width), shiftY - height);
  out.max = Vec2(out.min.x + width, shiftY);
  // Flushed after both passes so new glyphs cost a page one repaint per layout. When both faces
  // are the same, the second call finds nothing new.
  fonts.Face(false).FlushAtlas();
  fonts.Face(true).FlushAtlas();
}

void LayoutText(FontFamily& fonts, std::string_view text, float size, const Color& color,
                const TextLayoutOptions& options, TextLayout& out) {
  // Kept between calls to reuse the string's storage. Only text, size and colour are set, so the
  // other fields stay at their defaults.
  static std::vector<TextRun> runs(1);
  runs[0].text.assign(text);
  runs[0].size = size;
  runs[0].color = color;
  // Empty text gives no lines and zero size, whereas an empty run in a list still yields one line
  // of its font's height.
  if (text.empty()) {
    out.Clear();
    return;
  }
  LayoutText(fonts, runs, options, out);
}

Vec2 MeasureText(FontFamily& fonts, const std::vector<TextRun>& runs,
                 const TextLayoutOptions& options) {
  // Measuring is a full layout, so it also bakes and flushes any glyphs the text needs.
  static TextLayout scratch;
  LayoutText(fonts, runs, options, scratch);
  return scratch.size;
}

Vec2 MeasureText(FontFamily& fonts, std::string_view text, float size,
                 const TextLayoutOptions& options) {
  static TextLayout scratch;
  LayoutText(fonts, text, size, Color{}, options, scratch);
  return scratch.size;
}

}  // namespace engine
