/*
 * Checks the material's property store and version counter, and the glitter texture generator,
 * without drawing anything. A property is read back by exact name and by kind, and a mismatch
 * yields the caller's fallback instead of a conversion. The version tests compare counter values
 * taken before and after a write, so they rely on the order of the calls and not on absolute
 * numbers.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

TEST(Material, PropertiesKeepTheirKindAndFallBackWhenAbsent) {
  Material m("Candle/Wax", "Wax");
  auto glitter = MakeGlitterTexture({});
  m.SetColor("Color_1", {1, 0, 0, 1});
  m.SetVector("_Layer", {0.25f, 0, 0, 0});
  m.SetFloat("MeltAmount", 0.4f);
  m.SetTexture("_GlitterTexture", glitter);

  EXPECT_EQ(m.GetColor("Color_1"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(m.GetVector("_Layer"), Vec4(0.25f, 0, 0, 0));
  EXPECT_EQ(m.GetFloat("MeltAmount"), 0.4f);
  EXPECT_EQ(m.GetTexture("_GlitterTexture"), glitter);
  EXPECT_TRUE(m.HasProperty("Color_1"));
  EXPECT_FALSE(m.HasProperty("Color_2"));
  EXPECT_FALSE(m.HasProperty("color_1"));  // names are case-sensitive

  // Absent names and kinds that do not fit read as the fallback.
  EXPECT_EQ(m.GetColor("Color_2", {0, 0, 0, 0}), (Color{0, 0, 0, 0}));
  // The name exists but holds a colour, so the read gives the passed -1 and not the red component
  // 1.
  EXPECT_EQ(m.GetFloat("Color_1", -1), -1);
  EXPECT_EQ(m.GetTexture("MeltAmount"), nullptr);
  EXPECT_EQ(m.GetVector("Color_1"), Vec4(1, 0, 0, 1));  // colours and vectors are both four numbers

  // A copy is independent.
  Material copy = m;
  copy.SetColor("Color_1", {0, 1, 0, 1});
  EXPECT_EQ(m.GetColor("Color_1"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(copy.GetTexture("_GlitterTexture"), glitter);
}

TEST(Material, VersionMovesOnlyOnRealChanges) {
  Material m;
  m.SetFloat("MeltAmount", 0.1f);
  const uint64_t v = m.Version();
  m.SetFloat("MeltAmount", 0.1f);  // a per-frame write of the same value
  m.EnableKeyword("_MK_ALBEDO_MAP");
  const uint64_t afterKeyword = m.Version();
  EXPECT_GT(afterKeyword, v);
  // Enabling a keyword that is already on must leave the counter where it was; switching it off
  // below is a real change and moves it.
  m.EnableKeyword("_MK_ALBEDO_MAP");
  EXPECT_EQ(m.Version(), afterKeyword);
  EXPECT_TRUE(m.IsKeywordEnabled("_MK_ALBEDO_MAP"));
  m.DisableKeyword("_MK_ALBEDO_MAP");
  EXPECT_FALSE(m.IsKeywordEnabled("_MK_ALBEDO_MAP"));
  EXPECT_GT(m.Version(), afterKeyword);

  EXPECT_FALSE(m.IsTransparent());
  m.SetTransparent(true);
  EXPECT_EQ(m.RenderQueueValue(), RenderQueue::Transparent);
  EXPECT_TRUE(m.IsTransparent());
}

TEST(Texture, GlitterRepeatsPerSeedAndKeepsItsDensity) {
  GlitterTextureDef def;
  def.size = 64;
  def.seed = 7;
  def.density = 0.1f;
  auto a = MakeGlitterTexture(def);
  auto b = MakeGlitterTexture(def);
  def.seed = 8;
  auto c = MakeGlitterTexture(def);
  EXPECT_EQ(a->Pixels(), b->Pixels());
  EXPECT_NE(a->Pixels(), c->Pixels());
  int sparkles = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) sparkles += a->GetPixel(x, y).a > 0 ? 1 : 0;
  }
  // Of 64 x 64 = 4096 pixels about 410 should sparkle; the tolerance accepts 328 to 491.
  EXPECT_NEAR(sparkles / 4096.0f, 0.1f, 0.02f);
}

}  // namespace
}  // namespace engine
