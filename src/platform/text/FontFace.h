#pragma once
// One TrueType face with its glyph atlas: metrics in points, glyph images baked on demand.
// Sizes are em heights in points (TextRun::size); every metric scales linearly with it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/text/GlyphAtlas.h"

namespace engine {

/// A glyph as the atlas holds it, in units of the em (multiply by the size in points).
struct GlyphMetrics {
  float advance = 0;  // pen movement to the next glyph
  // Box of the atlas image around the pen on the baseline, padding included; y up.
  Vec2 boxMin{0};
  Vec2 boxMax{0};
  // The same box in the atlas page, as uvs (v = 0 at the bottom of the page).
  Vec2 uvMin{0};
  Vec2 uvMax{0};
  int page = -1;  // -1: nothing to draw (a space)
};

class FontFace {
 public:
  /// Glyph images are baked at this many pixels per em: UI text up to about this size stays
  /// sharp, smaller text and far 3D text use the texture's mipmaps.
  static constexpr float kBakePixelsPerEm = 64;
  /// Printable ASCII of every font the game uses fills under 350 rows of a 1024-wide page
  /// at that size; the rest of a page's height is room for the few other letters a text
  /// asks for.
  static constexpr int kPageWidth = 1024;
  static constexpr int kPageHeight = 512;

  /// Reads a .ttf file; on a missing or damaged file fills `error` and returns null.
  static std::shared_ptr<FontFace> Load(const std::filesystem::path& path, std::string* error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& Name() const { return _name; }
  /// Top of the tallest letters above the baseline, in ems.
  float Ascent() const { return _ascent; }
  /// Bottom of the descenders, below the baseline (negative), in ems.
  float Descent() const { return _descent; }
  /// Baseline to baseline of two lines, in ems.
  float LineHeight() const { return _ascent - _descent + _lineGap; }

  bool HasGlyph(char32_t codePoint) const;
  /// Metrics of a code point, baking its image on first use. A code point the face lacks
  /// reads as '?' (or as nothing when even that is missing).
  const GlyphMetrics& Glyph(char32_t codePoint);
  /// Extra advance between two neighbours (negative pulls them together), in ems.
  float Kerning(char32_t left, char32_t right) const;

  /// Writes baked glyphs into the page textures; layout calls it after each text.
  void FlushAtlas() { _atlas.Flush(); }
  const std::vector<std::shared_ptr<Texture>>& Pages() const { return _atlas.Pages(); }

 private:
  struct Impl;
  FontFace(std::string name, std::shared_ptr<const Impl> impl);
  GlyphMetrics Bake(char32_t codePoint);

  std::string _name;
  std::shared_ptr<const Impl> _impl;  // shared with the glyph painters of the atlas
  float _ascent = 0.8f;
  float _descent = -0.2f;
  float _lineGap = 0;
  GlyphAtlas _atlas;
  std::unordered_map<char32_t, GlyphMetrics> _glyphs;
  GlyphMetrics _ascii[128];
  bool _asciiBaked[128] = {};
};

}  // namespace engine
