#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"

namespace engine {

GlyphAtlas::GlyphAtlas(int pageSize, int padding, std::string name)
    : _pageSize(std::max(16, pageSize)), _padding(std::max(0, padding)), _name(std::move(name)) {}

bool GlyphAtlas::Fits(const PageState& page, int w, int h) const {
  const int x = page.shelfX + w <= _pageSize ? page.shelfX : 0;
  const int top = x == 0 && page.shelfX != 0 ? page.shelfTop + page.shelfHeight : page.shelfTop;
  return top + h <= _pageSize;
}

void GlyphAtlas::OpenPage() {
  auto texture = std::make_shared<Texture>(_name + " " + std::to_string(_pages.size()), _pageSize,
                                           _pageSize, Color{1, 1, 1, 0});
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  _pages.push_back(std::move(texture));
  _state.emplace_back();
}

AtlasRegion GlyphAtlas::Add(const uint8_t* coverage, int width, int height) {
  if (width <= 0 || height <= 0 || !coverage) return {};
  // A cell holds the image and its padding on every side.
  const int w = width + 2 * _padding;
  const int h = height + 2 * _padding;
  if (w > _pageSize || h > _pageSize) {
    Log::Warning("glyph of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels is larger than an atlas page and is not drawn");
    return {};
  }
  if (_pages.empty() || !Fits(_state.back(), w, h)) OpenPage();
  PageState& page = _state.back();
  if (page.shelfX + w > _pageSize) {
    page.shelfTop += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  const int cellLeft = page.shelfX;
  const int cellTop = page.shelfTop;  // from the top of the page
  page.shelfX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);

  Texture& texture = *_pages.back();
  if (page.staging.empty()) page.staging = texture.Pixels();
  // Texture rows count from the bottom; the font's rows from the top.
  const int imageLeft = cellLeft + _padding;
  const int imageBottom = _pageSize - (cellTop + _padding + height);
  for (int row = 0; row < height; ++row) {
    const int ty = imageBottom + (height - 1 - row);
    uint8_t* dst = &page.staging[(size_t(ty) * size_t(_pageSize) + size_t(imageLeft)) * 4];
    const uint8_t* src = coverage + size_t(row) * size_t(width);
    for (int col = 0; col < width; ++col) dst[size_t(col) * 4 + 3] = src[col];
  }
  return {int(_pages.size()) - 1, imageLeft, imageBottom, width, height};
}

void GlyphAtlas::Flush() {
  for (size_t i = 0; i < _pages.size(); ++i) {
    if (_state[i].staging.empty()) continue;
    const bool written = _pages[i]->SetPixels(std::move(_state[i].staging));
    assert(written && "glyph staging buffer lost its size");
    static_cast<void>(written);
    _state[i].staging.clear();
  }
}

}  // namespace engine
