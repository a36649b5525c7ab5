// Pictures drawn by code are drawn when first read, once: a run that never shows them never
// pays for them, and writing pixels before the first read wins over the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/ProceduralSprites.h"

namespace {

using engine::Color;
using engine::Texture;

TEST(TextureTest, APainterDrawsOnTheFirstReadAndWritesWinOverIt) {
  int drawn = 0;
  auto red = [&drawn](int, int) {
    ++drawn;
    return std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255};
  };
  Texture lazy("Lazy", 2, 1, red);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(lazy.GetPixel(1, 0), (Color{1, 0, 0, 1}));
  static_cast<void>(lazy.Pixels());
  EXPECT_EQ(drawn, 1);

  Texture written("Written", 2, 1, red);
  written.Fill(Color{0, 0, 1, 1});
  EXPECT_EQ(written.GetPixel(0, 0), (Color{0, 0, 1, 1}));
  Texture edited("Edited", 2, 1, red);
  edited.SetPixel(0, 0, Color{0, 1, 0, 1});  // on top of the drawing
  EXPECT_EQ(edited.GetPixel(0, 0), (Color{0, 1, 0, 1}));
  EXPECT_EQ(edited.GetPixel(1, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(drawn, 2);

  // Let go once the window holds a copy, painted afresh when read again.
  lazy.ReleasePixels();
  EXPECT_FALSE(lazy.Painted());
  EXPECT_EQ(lazy.GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(drawn, 3);
}

TEST(TextureTest, DrawPendingDrawsWhatWasMadeAndOnlyThat) {
  engine::ProceduralSprites::DrawPending();
  int drawn[3] = {0, 0, 0};
  auto counted = [&drawn](int i) {
    return engine::ProceduralSprites::Make("Counted", 2, 2, [&drawn, i](const engine::Vec2&) {
      ++drawn[i];
      return Color{1, 1, 1, 1};
    });
  };
  auto first = counted(0), second = counted(1), third = counted(2);
  EXPECT_EQ(drawn[0] + drawn[1] + drawn[2], 0);

  // A window drew the second before its turn, and let go of its pixels.
  static_cast<void>(second->texture->Pixels());
  second->texture->ReleasePixels();
  EXPECT_EQ(drawn[1], 16) << "four samples a pixel";

  // No time to spare: one picture a call, oldest first, and the one already shown is
  // not drawn again.
  engine::ProceduralSprites::DrawPending(0);
  EXPECT_EQ(drawn[0], 16);
  EXPECT_EQ(drawn[2], 0);
  engine::ProceduralSprites::DrawPending(0);
  EXPECT_EQ(drawn[1], 16);
  EXPECT_EQ(drawn[2], 16);
  engine::ProceduralSprites::DrawPending();
  EXPECT_EQ(third->texture->GetPixel(1, 1), (Color{1, 1, 1, 1}));
  EXPECT_EQ(drawn[0] + drawn[1] + drawn[2], 48);
}

}  // namespace
