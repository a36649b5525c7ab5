// Finding and loading font files, and packing glyph images into atlas pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "platform/Log.h"
#include "platform/text/FontFamily.h"
#include "platform/text/GlyphAtlas.h"
#include "support/TempDataDirectory.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty path when the font is not installed, which callers must check before copying from
// it.
fs::path InstalledDejaVu() {
  const fs::path path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  return fs::exists(path) ? path : fs::path();
}

TEST(FontFilesTest, NoFontAnywhereIsOneClearErrorAndNoFamily) {
  testsupport::TempDataDirectory empty;
  engine::LogCapture log;
  // The search is limited to the directory passed in, so fonts installed on the machine cannot
  // make this succeed.
  EXPECT_EQ(engine::FontFamily::Find({empty.Path()}), nullptr);
  EXPECT_TRUE(log.Contains("Comfortaa", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains(empty.Path().string(), engine::LogLevel::Error));
  // Together with the two checks above, a count of one means that the same message names both the
  // font and the directory searched.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(FontFilesTest, DamagedPreferredFontFallsBackToTheNextFamily) {
  if (InstalledDejaVu().empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  testsupport::TempDataDirectory dir;
  // The file exists under the preferred name, so the search finds it and fails only on reading its
  // contents. That has to be a warning, because a usable family is still found.
  testsupport::WriteText(dir.Path() / "comfortaa" / "Comfortaa-Regular.ttf", "not a font");
  fs::create_directories(dir.Path() / "dejavu");
  fs::copy_file(InstalledDejaVu(), dir.Path() / "dejavu" / "DejaVuSans.ttf");
  engine::LogCapture log;
  auto family = engine::FontFamily::Find({dir.Path()});
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->Regular().Name(), "DejaVuSans");
  EXPECT_TRUE(log.Contains("not a TrueType font", engine::LogLevel::Warning));
  // Without a bold file the bold face is the regular one.
  EXPECT_EQ(&family->Face(true), &family->Face(false));

  std::string error;
  EXPECT_EQ(engine::FontFace::Load(dir.Path() / "missing.ttf", &error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(FontFilesTest, AtlasPacksWithoutOverlapAndOpensPagesWhenFull) {
  // Pages are 64 pixels square with 2 pixels of padding. A 10x14 image takes a 14x18 cell, so four
  // across and three down give 12 a page, and 20 images need a second one.
  engine::GlyphAtlas atlas(64, 2);
  std::vector<uint8_t> image(10 * 14, 200);
  std::vector<engine::AtlasRegion> regions;
  for (int i = 0; i < 20; ++i) regions.push_back(atlas.Add(image.data(), 10, 14));
  atlas.Flush();
  ASSERT_GE(atlas.Pages().size(), 2u);  // 20 cells of 14x18 do not fit in 64x64
  for (size_t i = 0; i < regions.size(); ++i) {
    const auto& a = regions[i];
    ASSERT_GE(a.page, 0);
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    // 62 is the page size of 64 less the padding of 2 at the far edge.
    EXPECT_LE(a.x + a.width, 62);
    EXPECT_LE(a.y + a.height, 62);
    for (size_t k = 0; k < i; ++k) {
      const auto& b = regions[k];
      if (a.page != b.page) continue;
      // Two rectangles are apart when a gap of at least 2 pixels separates them on one axis; they
      // may overlap on the other.
      const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                         a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << k;
    }
    const engine::Texture& page = *atlas.Pages()[size_t(a.page)];
    EXPECT_NEAR(page.GetPixel(a.x, a.y).a, 200 / 255.0f, 1e-3);
    EXPECT_EQ(page.GetPixel(a.x - 1, a.y).a, 0);  // padding stays clear
  }
  // The image's top row lands at the region's top (texture rows count from the bottom).
  std::vector<uint8_t> stripe(4 * 3, 0);
  for (int x = 0; x < 4; ++x) stripe[size_t(x)] = 255;
  engine::AtlasRegion r = atlas.Add(stripe.data(), 4, 3);
  atlas.Flush();
  const engine::Texture& page = *atlas.Pages()[size_t(r.page)];
  EXPECT_EQ(page.GetPixel(r.x, r.y + 2).a, 1);
  EXPECT_EQ(page.GetPixel(r.x, r.y).a, 0);

  // An image without width gets no region; page -1 marks that, as it does for the oversized image
  // below.
  EXPECT_EQ(atlas.Add(image.data(), 0, 14).page, -1);
  engine::LogCapture log;
  std::vector<uint8_t> huge(70 * 70, 1);
  EXPECT_EQ(atlas.Add(huge.data(), 70, 70).page, -1);
  EXPECT_TRUE(log.Contains("larger than an atlas page", engine::LogLevel::Warning));
}

}  // namespace
