#pragma once
// Pages of glyph images for one font face, packed shelf by shelf. A page is an
// engine::Texture (white, coverage in alpha, row 0 at the bottom like every texture), so a
// UI quad or a 3D text can draw straight from it. A full page is never repacked: the next
// glyph opens a new page, so uvs handed out earlier stay valid for the life of the atlas.
// Glyph images are drawn into a page only when its pixels are read (a headless run never
// reads them; a window reads them once to upload): the packing needs their sizes alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Texture.h"

namespace engine {

/// Where a glyph image sits: its page and its pixel rectangle there (x, y from the bottom).
struct AtlasRegion {
  int page = -1;  // -1: the glyph has no image (a space)
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GlyphAtlas {
 public:
  /// Pages of `pageWidth` x `pageHeight` pixels; `padding` empty pixels around each image
  /// keep filtering and mipmaps from bleeding between neighbours.
  GlyphAtlas(int pageWidth, int pageHeight, int padding, std::string name = "Glyphs");
  /// Square pages.
  explicit GlyphAtlas(int pageSize = 1024, int padding = 4, std::string name = "Glyphs")
      : GlyphAtlas(pageSize, pageSize, padding, std::move(name)) {}

  /// Writes a glyph's coverage image (`width` x `height` bytes, top row first as fonts
  /// draw them) into `out`.
  using GlyphPainter = std::function<void(uint8_t* out)>;
  /// Finds a place for a `width` x `height` image that `paint` draws when the page's pixels
  /// are needed, and returns where it goes. An empty image gets no region.
  AtlasRegion Add(int width, int height, GlyphPainter paint);
  /// The same for an image at hand (copied).
  AtlasRegion Add(const uint8_t* coverage, int width, int height);
  /// Brings the glyphs added since the last flush to their page textures: a page that got
  /// new glyphs is painted afresh when next read (a new version).
  void Flush();

  const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
  int PageWidth() const { return _pageWidth; }
  int PageHeight() const { return _pageHeight; }
  int Padding() const { return _padding; }

 private:
  struct Placed {
    int left = 0;  // pixel of the image's bottom-left corner in the page
    int bottom = 0;
    int width = 0;
    int height = 0;
    GlyphPainter paint;
  };
  using PageGlyphs = std::vector<Placed>;  // shared with the page texture's painter
  struct PageState {
    int shelfX = 0;       // next free x on the open shelf
    int shelfTop = 0;     // top of the open shelf, from the top of the page
    int shelfHeight = 0;  // tallest image on the open shelf
    size_t flushed = 0;   // glyphs brought to the texture by Flush
    std::shared_ptr<PageGlyphs> glyphs;
  };
  bool Fits(const PageState& page, int w, int h) const;
  void OpenPage();
  static void Draw(std::vector<uint8_t>& pixels, int pageWidth, const PageGlyphs& glyphs);

  int _pageWidth;
  int _pageHeight;
  int _padding;
  std::string _name;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<PageState> _state;
};

}  // namespace engine
