#pragma once
// RGBA8 image kept in memory. Row 0 is the bottom row (v = 0), so a GPU upload takes the
// pixels as they are.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };

class Texture {
 public:
  /// A `width` x `height` image filled with `fill`. Sizes below 1 are raised to 1.
  Texture(std::string name, int width, int height, Color fill = {1, 1, 1, 1});
  /// An image whose pixels (width * height * 4 bytes) `paint` makes when they are read: a
  /// picture drawn by code costs nothing in a run that never draws it, and its pixels can
  /// be let go once the window holds a copy (ReleasePixels).
  using Painter = std::function<std::vector<uint8_t>(int width, int height)>;
  Texture(std::string name, int width, int height, Painter paint);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Width * height * 4 bytes, row by row from the bottom.
  const std::vector<uint8_t>& Pixels() const {
    if (!_painted) Paint();
    return _pixels;
  }
  /// Replaces every pixel; a buffer of the wrong size is logged and ignored.
  bool SetPixels(std::vector<uint8_t> rgba);

  /// Outside the image: a logged warning on write, transparent black on read.
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& color);

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Bilinear;
  /// White everywhere, the picture in alpha alone (a glyph page): the window keeps only
  /// that channel, a quarter of the memory.
  bool alphaOnly = false;

  /// Bumps on every pixel change.
  uint64_t Version() const { return _version; }
  /// False while the pixels are still to be painted.
  bool Painted() const { return _painted; }
  /// Whether this version of the picture was painted at least once, even if its pixels
  /// were let go since (the window holds a copy).
  bool PaintedOnce() const { return !_paint || _paintedVersion == _version; }
  /// A painted picture forgets its pixels until they are read again (painted afresh); an
  /// image without a painter keeps them.
  void ReleasePixels() const;
  /// For the owner of a painter whose picture changed: painted afresh when next read, as a
  /// new version.
  void Repaint();

 private:
  void Paint() const;

  std::string _name;
  int _width;
  int _height;
  mutable std::vector<uint8_t> _pixels;
  Painter _paint;                // null once pixels were set by hand
  mutable bool _painted = true;  // _pixels hold the picture
  uint64_t _version = 1;
  mutable uint64_t _paintedVersion = 0;
};

struct GlitterTextureDef {
  int size = 128;             // square, in pixels
  uint64_t seed = 1;          // same seed, same sparkles
  float density = 0.08f;      // share of pixels that sparkle, 0..1
  Color base{1, 1, 1, 0};     // between the sparkles
  Color sparkle{1, 1, 1, 1};  // brightest sparkle
  std::string name = "Glitter";
};
/// Scattered sparkles of random brightness on a plain base; tiles seamlessly.
std::shared_ptr<Texture> MakeGlitterTexture(const GlitterTextureDef& def);

struct NoiseTextureDef {
  int size = 64;      // square, in pixels
  uint64_t seed = 1;  // same seed, same clouds
  int cells = 4;      // lattice cells across the coarsest layer
  int octaves = 3;    // layers, each twice as fine and half as strong
  std::string name = "Noise";
};
/// Soft grey clouds (value noise in layers) from 0 to 1 in every channel, alpha 1; tiles
/// seamlessly, for looks that would otherwise work noise out per pixel.
std::shared_ptr<Texture> MakeNoiseTexture(const NoiseTextureDef& def);

}  // namespace engine
