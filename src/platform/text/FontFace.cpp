#include "platform/text/FontFace.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

struct FontFace::Impl {
  // The file mapped read-only (stb reads it in place): only the parts a run uses are read
  // from disk, and the pages are shared with every other reader of the font.
  const unsigned char* bytes = nullptr;
  size_t size = 0;
  stbtt_fontinfo info{};
  float emScale = 1;    // font units to ems
  float bakeScale = 1;  // font units to baked pixels

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (bytes) ::munmap(const_cast<unsigned char*>(bytes), size);
  }
};

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open font " + path.string();
    return nullptr;
  }
  auto impl = std::make_shared<Impl>();
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
      impl->bytes = static_cast<const unsigned char*>(map);
      impl->size = size_t(st.st_size);
    }
  }
  ::close(fd);
  const int offset = impl->bytes ? stbtt_GetFontOffsetForIndex(impl->bytes, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes, offset)) {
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
    : _name(std::move(name)), _impl(std::move(impl)), _atlas(kPageWidth, kPageHeight, 4, _name) {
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
  const Vec2 page(float(_atlas.PageWidth()), float(_atlas.PageHeight()));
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
