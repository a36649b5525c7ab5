#pragma once
// Text without a GPU: lays rich-text runs out into glyph quads on font-atlas textures, and
// measures them. The window draws Text3D with it; the UI toolkit measures and draws labels,
// buttons and input fields with it; headless tests read its quads.
//
//   std::shared_ptr<engine::FontFamily> fonts = engine::FontFamily::Default();  // may be null
//   std::vector<engine::TextRun> runs = engine::RichText::Parse("Best <b>1200</b>", white, 48);
//   engine::TextLayoutOptions options;
//   options.alignment = engine::TextAlignment::Center;  // each line about x = 0
//   options.anchor = engine::TextAnchor::Middle;        // the block about y = 0
//   options.maxWidth = 600;                             // wrap at spaces; 0: never wrap
//   engine::TextLayout layout;
//   engine::LayoutText(*fonts, runs, options, layout);  // reuses layout's storage
//   for (const engine::GlyphQuad& q : layout.quads) {
//     // q.min / q.max: the quad in points, y up, relative to the anchor point
//     // q.uvMin / q.uvMax on q.texture (a page of the atlas: white, coverage in alpha)
//     // q.color: the run's colour; q.shear: x offset per point above q.baseline (italic)
//   }
//   layout.size;    // width of the widest line and height of all lines, in points
//   layout.min, layout.max;  // that box relative to the anchor point
//   layout.lines;   // per line: baseline y, left x, width, first quad and quad count
//
// Units are points, the unit of TextRun::size (the em height). The UI draws a point as a
// pixel: add the label's anchor in screen pixels to q.min and q.max and copy the rest into a
// UIQuad (uvs, colour, texture). A Text3D scales points by Text3D::kWorldUnitsPerPoint.
// Quads include a transparent margin around each glyph; measure with `size`, not with them.
// Glyphs the font lacks show as '?'. New glyphs are baked into the atlas on first use,
// which bumps the page texture's Version (the window uploads it again).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RichText.h"
#include "platform/render/Text3D.h"
#include "platform/render/Texture.h"
#include "platform/text/FontFamily.h"

namespace engine {

/// Which point of the text block sits at y = 0.
enum class TextAnchor { Top, Middle, Baseline, Bottom };

struct TextLayoutOptions {
  TextAlignment alignment = TextAlignment::Center;  // Left: lines start at x = 0
  TextAnchor anchor = TextAnchor::Middle;           // Baseline: of the first line
  float maxWidth = 0;     // points; lines break at spaces (or inside a longer word) past it
  float lineSpacing = 1;  // times the font's own line height
};

struct GlyphQuad {
  Vec2 min{0};
  Vec2 max{0};
  Vec2 uvMin{0};
  Vec2 uvMax{0};
  Color color;
  float shear = 0;     // italic slant: each point above `baseline` moves x by this much
  float baseline = 0;  // y of this glyph's baseline
  std::shared_ptr<Texture> texture;
};

struct TextLine {
  float baseline = 0;  // y of the baseline
  float left = 0;      // x where the line starts after alignment
  float width = 0;     // advance width of the line (trailing spaces not counted)
  float ascent = 0;    // tallest run above the baseline
  float descent = 0;   // deepest run below it (negative)
  size_t firstQuad = 0;
  size_t quadCount = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  Vec2 size{0};
  Vec2 min{0};  // the block's box relative to the anchor point
  Vec2 max{0};

  void Clear();
};

/// Lays `runs` out into `out` (cleared first; its vectors keep their capacity).
void LayoutText(FontFamily& fonts, const std::vector<TextRun>& runs,
                const TextLayoutOptions& options, TextLayout& out);
/// Convenience: plain text (no mark-up) at one size and colour.
void LayoutText(FontFamily& fonts, std::string_view text, float size, const Color& color,
                const TextLayoutOptions& options, TextLayout& out);

/// Width and height the runs take, in points (the `size` LayoutText would give).
Vec2 MeasureText(FontFamily& fonts, const std::vector<TextRun>& runs,
                 const TextLayoutOptions& options = {});
Vec2 MeasureText(FontFamily& fonts, std::string_view text, float size,
                 const TextLayoutOptions& options = {});

}  // namespace engine
