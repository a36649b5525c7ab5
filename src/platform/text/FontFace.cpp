#include "platform/text/FontFace.h"

#include <stb_truetype.h>

#include <fstream>

namespace engine {

struct FontFace::Impl {
  std::vector<unsigned char> bytes;  // stb reads the file in place
  stbtt_fontinfo info{};
  float emScale = 1;    // font units to ems
  float bakeScale = 1;  // font units to baked pixels
};

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open font " + path.string();
    return nullptr;
  }
  auto impl = std::make_shared<Impl>();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  impl->bytes.resize(size > 0 ? size_t(size) : 0);
  if (!in.read(reinterpret_cast<char*>(impl->bytes.data()), std::streamsize(impl->bytes.size()))) {
    impl->bytes.clear();
  }
  const int offset = impl->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) {
    *error = "not a TrueType font: " + path.string();
    return nullptr;
  }
  impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
  impl->bakeScale = stbtt_ScaleForMappingEmToPixels(&impl->info, kBakePixelsPerEm);
  if (!(impl->emScale > 0)) {
    *error = "font has no em size: " + path.string();
    return nullptr;
  }
  std::shared_ptr<FontFace> face(new FontFace(path.stem().string(), std::move(impl)));
  // Printable ASCII up front: nearly every text needs nothing else.
  for (char32_t c = 32; c < 127; ++c) face->Glyph(c);
  face->FlushAtlas();
  return face;
}

FontFace::FontFace(std::string name, std::shared_ptr<const Impl> impl)
    : _name(std::move(name)), _impl(std::move(impl)), _atlas(1024, 4, _name) {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &gap);
  _ascent = float(ascent) * _impl->emScale;
  _descent = float(descent) * _impl->emScale;
  _lineGap = float(gap) * _impl->emScale;
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(&_impl->info, int(codePoint)) != 0;
}

const GlyphMetrics& FontFace::Glyph(char32_t codePoint) {
  if (codePoint < 128) {
    if (!_asciiBaked[codePoint]) {
      _ascii[codePoint] = Bake(codePoint);
      _asciiBaked[codePoint] = true;
    }
    return _ascii[codePoint];
  }
  auto it = _glyphs.find(codePoint);
  if (it != _glyphs.end()) return it->second;
  return _glyphs.emplace(codePoint, Bake(codePoint)).first->second;
}

GlyphMetrics FontFace::Bake(char32_t codePoint) {
  const stbtt_fontinfo& info = _impl->info;
  int glyph = stbtt_FindGlyphIndex(&info, int(codePoint));
  if (glyph == 0 && codePoint != U'?' && codePoint >= 32) return Glyph(U'?');
  if (glyph == 0 && codePoint != U' ') return {};

  GlyphMetrics m;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
  m.advance = float(advance) * _impl->emScale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const float s = _impl->bakeScale;
  stbtt_GetGlyphBitmapBox(&info, glyph, s, s, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return m;
  // Drawn when the page is first read, from the font kept alive by the painter.
  const AtlasRegion region = _atlas.Add(w, h, [impl = _impl, glyph, w, h](uint8_t* out) {
    stbtt_MakeGlyphBitmap(&impl->info, out, w, h, w, impl->bakeScale, impl->bakeScale, glyph);
  });
  if (region.page < 0) return m;

  // The quad reaches a texel past the ink, so filtering sees its transparent edge; the rest of
  // the atlas padding only keeps mipmaps from bleeding between glyphs.
  const float pad = 1;
  const float toEm = 1.0f / kBakePixelsPerEm;
  m.boxMin = Vec2(float(x0) - pad, -float(y1) - pad) * toEm;  // font rows grow downwards
  m.boxMax = Vec2(float(x1) + pad, -float(y0) + pad) * toEm;
  const float page = float(_atlas.PageSize());
  m.uvMin = Vec2(float(region.x) - pad, float(region.y) - pad) / page;
  m.uvMax =
      Vec2(float(region.x + region.width) + pad, float(region.y + region.height) + pad) / page;
  m.page = region.page;
  return m;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  return float(stbtt_GetCodepointKernAdvance(&_impl->info, int(left), int(right))) * _impl->emScale;
}

}  // namespace engine
