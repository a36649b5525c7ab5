#pragma once
// Square pages of glyph images for one font face, packed shelf by shelf. A page is an
// engine::Texture (white, coverage in alpha, row 0 at the bottom like every texture), so a
// UI quad or a 3D text can draw straight from it. A full page is never repacked: the next
// glyph opens a new page, so uvs handed out earlier stay valid for the life of the atlas.
#include <cstdint>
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
  /// Pages of `pageSize` x `pageSize` pixels; `padding` empty pixels around each image keep
  /// filtering and mipmaps from bleeding between neighbours.
  explicit GlyphAtlas(int pageSize = 1024, int padding = 4, std::string name = "Glyphs");

  /// Copies a coverage image (`width` x `height` bytes, top row first as fonts draw them)
  /// into a page and returns where it went. An empty image gets no region. The texture's
  /// pixels change at the next Flush, so a batch of new glyphs costs one copy per page.
  AtlasRegion Add(const uint8_t* coverage, int width, int height);
  /// Writes the glyphs added since the last flush into their page textures.
  void Flush();

  const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
  int PageSize() const { return _pageSize; }
  int Padding() const { return _padding; }

 private:
  struct PageState {
    int shelfX = 0;                // next free x on the open shelf
    int shelfTop = 0;              // top of the open shelf, from the top of the page
    int shelfHeight = 0;           // tallest image on the open shelf
    std::vector<uint8_t> staging;  // pixels waiting for Flush; empty when clean
  };
  bool Fits(const PageState& page, int w, int h) const;
  void OpenPage();

  int _pageSize;
  int _padding;
  std::string _name;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<PageState> _state;
};

}  // namespace engine
