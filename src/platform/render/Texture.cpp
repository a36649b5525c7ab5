/*
 * Holds RGBA images of four bytes a pixel, filled by hand or by a painter that runs when pixels
 * are first needed, and builds glitter and noise images from a seed. While a painter is kept,
 * ReleasePixels can free the memory and Paint can make the picture again. SetPixels, SetPixel and
 * Fill drop the painter, since it would no longer give the same picture. Changes to the picture
 * raise _version, while painting and releasing leave it alone.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/render/SeededRandom.h"

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

Texture::Texture(std::string name, int width, int height, Color fill)
    : _name(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {
  if (width < 1 || height < 1) {
    Log::Warning("texture '" + _name + "': size below 1 pixel raised to 1");
  }
  _pixels.resize(size_t(_width) * size_t(_height) * 4);
  Fill(fill);
  // Fill has just raised the version; setting it here makes a new texture start at 1.
  _version = 1;
}

Texture::Texture(std::string name, int width, int height, Painter paint)
    : _name(std::move(name)),
      _width(std::max(1, width)),
      _height(std::max(1, height)),
      _paint(std::move(paint)),
      _painted(!_paint) {
  if (width < 1 || height < 1) {
    Log::Warning("texture '" + _name + "': size below 1 pixel raised to 1");
  }
}

void Texture::Paint() const {
  const size_t size = size_t(_width) * size_t(_height) * 4;
  _pixels = _paint ? _paint(_width, _height) : std::vector<uint8_t>(size, 0);
  _painted = true;
  _paintedVersion = _version;
  // Pixels are indexed by width and height, so a short buffer would be read past its end: a 4 by 2
  // image needs exactly 32 bytes.
  if (_pixels.size() != size) {
    Log::Warning("texture '" + _name + "': painted pixels of the wrong size replaced by clear");
    _pixels.assign(size, 0);
  }
}

void Texture::ReleasePixels() const {
  if (!_paint || !_painted) return;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(_pixels);
  _painted = false;
}

void Texture::Repaint() {
  if (!_paint) return;
  ReleasePixels();
  ++_version;
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != size_t(_width) * size_t(_height) * 4) {
    Log::Warning("texture '" + _name + "': pixel buffer of the wrong size ignored");
    return false;
  }
  _paint = nullptr;
  _painted = true;
  _pixels = std::move(rgba);
  ++_version;
  return true;
}

void Texture::SetPixel(int x, int y, const Color& color) {
  // The painter has to run before it is dropped, so that the new pixel lands on the finished
  // picture.
  if (!_painted) Paint();
  _paint = nullptr;  // the picture is hand-made from here on
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    Log::Warning("texture '" + _name + "': pixel outside the image not written");
    return;
  }
  uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
  ++_version;
}

Color Texture::GetPixel(int x, int y) const {
  if (!_painted) Paint();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const Color& color) {
  _paint = nullptr;
  _painted = true;
  _pixels.resize(size_t(_width) * size_t(_height) * 4);
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < _pixels.size(); i += 4) std::copy(rgba, rgba + 4, &_pixels[i]);
  ++_version;
}

std::shared_ptr<Texture> MakeGlitterTexture(const GlitterTextureDef& def) {
  auto texture = std::make_shared<Texture>(def.name, def.size, def.size, def.base);
  const float density = Clamp01(def.density);
  SeededRandom random(def.seed);
  std::vector<uint8_t> pixels = texture->Pixels();
  const size_t count = pixels.size() / 4;
  for (size_t i = 0; i < count; ++i) {
    // Two draws per pixel whatever the outcome, so the pattern does not shift with density.
    float chance = random.Value();
    float brightness = random.Value();
    if (chance >= density) continue;
    // Starting at 0.35 keeps even the faintest sparkle off the plain base colour; a brightness of
    // 0.5 mixes in 0.675 of the sparkle.
    Color c = Color::Lerp(def.base, def.sparkle, 0.35f + 0.65f * brightness);
    uint8_t* p = &pixels[i * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
  }
  texture->SetPixels(std::move(pixels));
  texture->wrap = TextureWrap::Repeat;
  texture->filter = TextureFilter::Point;
  return texture;
}

std::shared_ptr<Texture> MakeNoiseTexture(const NoiseTextureDef& def) {
  const int size = std::max(def.size, 1);
  auto texture = std::make_shared<Texture>(def.name, size, size);
  SeededRandom random(def.seed);
  std::vector<float> sum(size_t(size * size), 0);
  float weight = 0, amplitude = 1;
  // Each octave doubles the cells and halves the strength: 4 cells and 3 octaves give grids of 4,
  // 8 and 16 weighted 1, 0.5 and 0.25.
  for (int octave = 0, cells = std::max(def.cells, 1); octave < std::max(def.octaves, 1);
       ++octave, cells *= 2, amplitude *= 0.5f) {
    std::vector<float> lattice(size_t(cells * cells));
    for (float& v : lattice) v = random.Value();
    // Indexes wrap, so the last cell blends into the first and the image tiles without a seam.
    // With 2 cells, x = 2 reads column 0.
    auto at = [&](int x, int y) { return lattice[size_t(((y % cells) * cells) + (x % cells))]; };
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const float fx = float(x) / float(size) * float(cells),
                    fy = float(y) / float(size) * float(cells);
        const int x0 = int(fx), y0 = int(fy);
        float tx = fx - float(x0), ty = fy - float(y0);
        // Smoothstep flattens the blend at the cell edges, which softens the grid lines: 0.25
        // becomes 0.0625 * 2.5 = 0.156.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const float top = Lerp(at(x0, y0), at(x0 + 1, y0), tx);
        const float bottom = Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
        sum[size_t(y * size + x)] += Lerp(top, bottom, ty) * amplitude;
      }
    }
    weight += amplitude;
  }
  std::vector<uint8_t> pixels(size_t(size * size * 4), 255);
  for (size_t i = 0; i < sum.size(); ++i) {
    // Dividing by the summed weights, 1.75 for three octaves, brings the value back to 0 to 1.
    // Alpha keeps the 255 it was filled with.
    const uint8_t v = ToByte(sum[i] / weight);
    pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = v;
  }
  texture->SetPixels(std::move(pixels));
  texture->wrap = TextureWrap::Repeat;
  return texture;
}

}  // namespace engine
