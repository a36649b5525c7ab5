#pragma once
// An image a camera draws into (the shop's candle preview), shown elsewhere by the UI.
// Headless runs keep only its size; the window backend owns the GPU side.
#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {

class RenderTexture {
 public:
  RenderTexture(std::string name, int width, int height)
      : _name(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

  const std::string& Name() const { return _name; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Sizes below 1 are raised to 1.
  void Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ++_version;
  }
  /// Bumps when the size changes, so the backend rebuilds its target.
  uint64_t Version() const { return _version; }

 private:
  std::string _name;
  int _width;
  int _height;
  uint64_t _version = 1;
};

}  // namespace engine
