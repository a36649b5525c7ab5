// 3D texts as glyph quads: one batch per atlas page, layouts made once, placed in the world
// every frame, culled, and left out when too small to read.
#include <gtest/gtest.h>

#include "backends/window/TextBatcher.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Text3D.h"
#include "platform/text/FontFace.h"

namespace {

using engine::Vec3;

// Each test fills a world with labels through Add, runs Build against one fixed view, then reads
// the sprite buffer and the batcher's counters. The view, buffer and batcher live as long as the
// test, so a second Build shows what was kept from the first.
class TextBatcherTest : public testing::Test {
 protected:
  void SetUp() override {
    fonts = engine::FontFamily::Default();
    if (!fonts) GTEST_SKIP() << "no Comfortaa or DejaVu font installed";
    batcher = std::make_unique<window::TextBatcher>(fonts);
    engine::Camera camera;
    const engine::Mat4 viewProj = camera.ProjectionMatrix(0.5625f);  // at the origin, along +Z
    view.frustum = window::Frustum::FromMatrix(viewProj);
    // Pixels that one world unit covers at distance 1 on a picture 1280 pixels high; dividing by a
    // text's distance gives its size there. A 60 degree field of view, for example, would give
    // about 1109.
    view.pixelsPerUnit = 1280 / (2 * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  }
  engine::Text3D& Add(const std::string& text, const Vec3& position, float size = 10) {
    auto& object = world.CreateGameObject("Label");
    object.transform().SetPosition(position);
    auto& label = object.AddComponent<engine::Text3D>(text);
    label.fontSize = size;
    return label;
  }
  void Build() { batcher->Build(world.renderScene(), view, sprites); }

  engine::World world;
  std::shared_ptr<engine::FontFamily> fonts;
  std::unique_ptr<window::TextBatcher> batcher;
  window::TextView view;
  window::SpriteBuffer sprites;
};

TEST_F(TextBatcherTest, ManyTextsShareOneBatchPerAtlasPage) {
  for (int i = 0; i < 2000; ++i) {
    Add("<mspace=3>" + std::to_string(100 * (i + 1)) + "</mspace>",
        {float(i % 20) - 10, float(i / 20) * 0.3f - 15, 40});
  }
  Build();
  ASSERT_EQ(sprites.Batches().size(), 1u);
  size_t glyphs = 0;
  // Only the digits become quads, not the mspace tags: "100" adds 3 and "200000" adds 6, 10893 in
  // all.
  for (int i = 0; i < 2000; ++i) glyphs += std::to_string(100 * (i + 1)).size();
  EXPECT_EQ(sprites.QuadCount(), glyphs);
  EXPECT_EQ(batcher->LayoutsMade(), 2000u);
  Add("Wax <b>Artist</b>", {0, 0, 40});  // bold letters live on the bold face's page
  Build();
  EXPECT_EQ(sprites.Batches().size(), 2u);
}

TEST_F(TextBatcherTest, LayoutsAreRemadeOnlyWhenTheTextChanges) {
  engine::Text3D& price = Add("$12", {0, 0, 30});
  Add("Best", {0, 2, 30});
  Build();
  EXPECT_EQ(batcher->LayoutsMade(), 2u);
  // Taken by value, because the next Build refills the buffer. The check below needs this vertex
  // to belong to the price, the text that moves.
  const Vec3 before = sprites.Vertices()[0].position;
  price.transform().SetPosition({1, 0, 30});
  Build();
  EXPECT_EQ(batcher->LayoutsMade(), 2u);
  EXPECT_NEAR(sprites.Vertices()[0].position.x, before.x + 1, 1e-4);
  price.SetText("$13");
  Build();
  // The counter runs on across builds: 2 first layouts plus 1 for the new price, with "Best"
  // reused.
  EXPECT_EQ(batcher->LayoutsMade(), 3u);
  // Set as a plain member, with no call like SetText, so Build itself has to notice the change.
  price.alignment = engine::TextAlignment::Left;
  Build();
  EXPECT_EQ(batcher->LayoutsMade(), 4u);
}

TEST_F(TextBatcherTest, ATextWithAFontOfItsOwnIsDrawnInItUntilTheFontIsTakenAway) {
  std::string error;
  auto serif = engine::FontFace::Load("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", &error);
  if (!serif) GTEST_SKIP() << error;
  engine::Text3D& brand = Add("Wick & Co", {0, 0, 30});
  // Looks the page up anew at each call, since every Build may change the batches; at() throws if
  // nothing was drawn.
  auto pageOf = [&] { return sprites.Batches().at(0).texture; };
  Build();
  EXPECT_EQ(pageOf(), fonts->Regular().Pages().at(0).get());
  brand.font = std::make_shared<engine::FontFamily>(serif, nullptr);
  Build();
  EXPECT_EQ(pageOf(), serif->Pages().at(0).get());
  // With no font of its own, the text falls back to the family the batcher was made with.
  brand.font = nullptr;
  Build();
  EXPECT_EQ(pageOf(), fonts->Regular().Pages().at(0).get());
}

TEST_F(TextBatcherTest, TextsOutOfViewOrTooSmallToReadAreLeftOut) {
  Add("behind", {0, 0, -20});
  Add("aside", {200, 0, 20});
  Add("far", {0, 0, 900}, 10);  // a point is a tenth of a unit: under a pixel that far away
  Add("tiny", {0, 0, 20}, 0.05f);
  Add("seen", {0, 0, 20});
  Build();
  // The four letters of "seen". "tiny" has four as well, so the next check is needed to tell them
  // apart.
  EXPECT_EQ(sprites.QuadCount(), 4u);
  // "far" and "tiny" only: texts outside the view are not counted as too small.
  EXPECT_EQ(batcher->TooSmallCount(), 2u);
}

TEST_F(TextBatcherTest, LayoutsOfTextsGoneForAWhileAreForgotten) {
  engine::Text3D& gone = Add("bye", {0, 0, 20});
  Add("stay", {0, 1, 20});
  Build();
  batcher->EndFrame();
  EXPECT_EQ(batcher->CachedCount(), 2u);
  gone.gameObject().SetActive(false);
  // Enough frames to outlast the time an unused layout is kept; "stay" is drawn in each one and so
  // keeps its own.
  for (int i = 0; i < 200; ++i) {
    Build();
    batcher->EndFrame();
  }
  EXPECT_EQ(batcher->CachedCount(), 1u);
}

}  // namespace
