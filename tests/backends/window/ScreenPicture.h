#pragma once
// A screenshot as the window tests read it, and the colour measures they judge it by.
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <set>
#include <vector>

namespace testsupport {

struct Rgb {
  float r, g, b;
};

struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  Rgb At(int x, int y) const {  // from the top-left, as a viewer sees it
    const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  bool Loaded() const { return width > 0; }
};

/// The PNG at `path`; an empty picture when there is none.
inline ScreenPicture LoadScreenPicture(const std::filesystem::path& path) {
  ScreenPicture picture;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
  if (!data) return picture;
  picture.rgb.assign(data, data + size_t(picture.width) * size_t(picture.height) * 3);
  stbi_image_free(data);
  return picture;
}

struct Hsv {
  float hue;  // degrees
  float saturation;
  float value;
};

inline Hsv ToHsv(const Rgb& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  if (d < 1e-4f) return {0, 0, hi};
  float h = 0;
  if (hi == c.r) {
    h = std::fmod((c.g - c.b) / d + 6, 6.0f);
  } else if (hi == c.g) {
    h = (c.b - c.r) / d + 2;
  } else {
    h = (c.r - c.g) / d + 4;
  }
  return {h * 60, d / hi, hi};
}

/// How many different colours the picture has: a blank or flat one has few.
inline size_t DistinctColours(const ScreenPicture& p) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < p.rgb.size(); i += 3) {
    colours.insert(uint32_t(p.rgb[i]) << 16 | uint32_t(p.rgb[i + 1]) << 8 | p.rgb[i + 2]);
  }
  return colours.size();
}

}  // namespace testsupport
