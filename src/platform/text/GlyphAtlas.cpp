/*
 * Packs glyph images left to right on shelves that stack down a page, and paints them later. Add
 * reserves a cell on the last page and queues the painter in that page's glyph list; the texture's
 * callback runs the whole list when pixels are wanted. Flush then asks for a repaint of pages
 * whose list has grown. `_pages` and `_state` run in parallel, one entry per page.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

GlyphAtlas::GlyphAtlas(int pageWidth, int pageHeight, int padding, std::string name)
    : _pageWidth(std::max(16, pageWidth)),
      _pageHeight(std::max(16, pageHeight)),
      _padding(std::max(0, padding)),
      _name(std::move(name)) {}

bool GlyphAtlas::Fits(const PageState& page, int w, int h) const {
  // Mirrors the shelf change in Add without making it. On a 1024-wide page with shelfX 1000, a
  // 40-wide cell would start the next shelf, so its height is tested from shelfTop + shelfHeight.
  const int x = page.shelfX + w <= _pageWidth ? page.shelfX : 0;
  const int top = x == 0 && page.shelfX != 0 ? page.shelfTop + page.shelfHeight : page.shelfTop;
  return top + h <= _pageHeight;
}

void GlyphAtlas::OpenPage() {
  auto glyphs = std::make_shared<PageGlyphs>();
  const int width = _pageWidth;
  // The callback shares ownership of the glyph list, so it sees glyphs added after the page was
  // opened and can still paint if the atlas is gone.
  auto texture =
      std::make_shared<Texture>(_name + " " + std::to_string(_pages.size()), _pageWidth,
                                _pageHeight, [glyphs, width](int w, int h) {
                                  // White, coverage in alpha.
                                  std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 255);
                                  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
                                  Draw(pixels, width, *glyphs);
                                  return pixels;
                                });
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  texture->alphaOnly = true;
  _pages.push_back(std::move(texture));
  _state.emplace_back();
  _state.back().glyphs = std::move(glyphs);
}

void GlyphAtlas::Draw(std::vector<uint8_t>& pixels, int pageWidth, const PageGlyphs& glyphs) {
  std::vector<uint8_t> coverage;
  for (const Placed& g : glyphs) {
    coverage.assign(size_t(g.width) * size_t(g.height), 0);
    g.paint(coverage.data());
    // Texture rows count from the bottom; the font's rows from the top.
    for (int row = 0; row < g.height; ++row) {
      // With bottom 100 and height 20, font row 0 lands on texture row 119 and row 19 on row 100.
      const int ty = g.bottom + (g.height - 1 - row);
      uint8_t* dst = &pixels[(size_t(ty) * size_t(pageWidth) + size_t(g.left)) * 4];
      const uint8_t* src = coverage.data() + size_t(row) * size_t(g.width);
      for (int col = 0; col < g.width; ++col) dst[size_t(col) * 4 + 3] = src[col];
    }
  }
}

AtlasRegion GlyphAtlas::Add(const uint8_t* coverage, int width, int height) {
  if (width <= 0 || height <= 0 || !coverage) return {};
  // Copied because the painter may run long after the caller's buffer is gone.
  std::vector<uint8_t> image(coverage, coverage + size_t(width) * size_t(height));
  return Add(width, height, [image = std::move(image)](uint8_t* out) {
    std::copy(image.begin(), image.end(), out);
  });
}

AtlasRegion GlyphAtlas::Add(int width, int height, GlyphPainter paint) {
  if (width <= 0 || height <= 0 || !paint) return {};
  // A cell holds the image and its padding on every side.
  const int w = width + 2 * _padding;
  const int h = height + 2 * _padding;
  // Tested before a page is opened, so a fresh page can hold any cell that gets past here.
  if (w > _pageWidth || h > _pageHeight) {
    Log::Warning("glyph of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels is larger than an atlas page and is not drawn");
    return {};
  }
  if (_pages.empty() || !Fits(_state.back(), w, h)) OpenPage();
  PageState& page = _state.back();
  if (page.shelfX + w > _pageWidth) {
    page.shelfTop += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  const int cellLeft = page.shelfX;
  const int cellTop = page.shelfTop;  // from the top of the page
  page.shelfX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);

  const int imageLeft = cellLeft + _padding;
  // Converts from top-down to bottom-up: page height 512, cellTop 0, padding 4 and height 20 give
  // 488, so the image covers rows 488 to 507 with 4 empty rows above.
  const int imageBottom = _pageHeight - (cellTop + _padding + height);
  page.glyphs->push_back({imageLeft, imageBottom, width, height, std::move(paint)});
  return {int(_pages.size()) - 1, imageLeft, imageBottom, width, height};
}

void GlyphAtlas::Flush() {
  for (size_t i = 0; i < _pages.size(); ++i) {
    PageState& page = _state[i];
    // The list only grows, so comparing counts is enough to spot new glyphs.
    if (page.flushed == page.glyphs->size()) continue;
    page.flushed = page.glyphs->size();
    _pages[i]->Repaint();
  }
}

}  // namespace engine
