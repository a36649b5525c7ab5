// Small pieces of the window's frame: the statistics printed at exit and sprite batching.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backends/window/FrameStats.h"
#include "backends/window/SpriteBuffer.h"

namespace {

TEST(FrameBitsTest, PercentilesUseTheNearestRank) {
  std::vector<double> samples;
  // The samples run from 100 down to 1, so the k-th smallest is k and each expected value is also
  // its rank: 0.95 of 100 samples is rank 95. Share 0 still gives the smallest sample, 1.
  for (int i = 1; i <= 100; ++i) samples.push_back(double(101 - i));  // unsorted
  struct Case {
    double share;
    double expected;
  };
  for (const Case& c :
       {Case{0.5, 50}, Case{0.95, 95}, Case{0.99, 99}, Case{1.0, 100}, Case{0.0, 1}}) {
    EXPECT_EQ(window::Percentile(samples, c.share), c.expected) << c.share;
  }
  EXPECT_EQ(window::Percentile({}, 0.5), 0);
  EXPECT_EQ(window::Percentile({7}, 0.99), 7);

  window::FrameStats stats;
  // Frames take 1 to 10 ms. The median of ten is the 5th value, not the 5.5 an average of the
  // middle two would give.
  for (int i = 1; i <= 10; ++i) stats.Add(i, i < 10 ? 40 : 90, i > 7 ? "raising" : "");
  const auto line = nlohmann::json::parse(stats.Summary());
  EXPECT_EQ(line["frames"], 10);
  EXPECT_EQ(line["medianMs"], 5.0);
  EXPECT_EQ(line["p99Ms"], 10.0);
  EXPECT_EQ(line["drawCallsMedian"], 40.0);
  EXPECT_EQ(line["drawCallsMax"], 90.0);
  // Only the frames of a named phase count towards it.
  EXPECT_EQ(line["phases"]["raising"]["frames"], 3);
  // Frames 8, 9 and 10 are in the phase, so its median is the second of three.
  EXPECT_EQ(line["phases"]["raising"]["medianMs"], 9.0);
  EXPECT_FALSE(line["phases"].contains(""));
}

TEST(FrameBitsTest, SpritesShareABatchWhileTextureAndClipStay) {
  auto atlas = std::make_shared<engine::Texture>("Atlas", 4, 4);
  auto icon = std::make_shared<engine::Texture>("Icon", 4, 4);
  window::SpriteBuffer sprites;
  const engine::Vec3 a(0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0);
  auto quad = [&] { sprites.AddQuad(a, b, c, d, engine::Vec2(0), engine::Vec2(1), 0xFFFFFFFFu); };
  sprites.Use(atlas);
  quad();
  sprites.Use(atlas);
  quad();
  sprites.Use(icon);  // a switch with nothing drawn leaves no empty batch behind
  // Same texture as the first batch, so only the clip separates them.
  sprites.Use(atlas, 2);
  quad();
  sprites.Use(nullptr, 2);
  quad();
  ASSERT_EQ(sprites.Batches().size(), 3u);
  EXPECT_EQ(sprites.Batches()[0].quadCount, 2u);
  EXPECT_EQ(sprites.Batches()[1].clip, 2);
  EXPECT_EQ(sprites.Batches()[1].firstQuad, 2u);
  EXPECT_EQ(sprites.Batches()[2].texture, nullptr);
  // Four quads of four vertices each, with no sharing between quads.
  EXPECT_EQ(sprites.Vertices().size(), 16u);
  EXPECT_EQ(sprites.Vertices()[3].uv, engine::Vec2(1));
  // Red sits in the lowest byte and alpha in the highest; 0.5 * 255 = 127.5 rounds up to 0x80.
  EXPECT_EQ(window::PackColor({1, 0, 0, 0.5f}), 0x800000FFu);
}

}  // namespace
