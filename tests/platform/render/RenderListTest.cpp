// The render lists keep enabling order through removals, re-adds and the compaction of a
// list that lost most of its members (a score wall unloading).
#include <gtest/gtest.h>

#include <vector>

#include "platform/World.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Text3D.h"

namespace engine {
namespace {

TEST(RenderListTest, KeepsEnablingOrderThroughRemovalsAndCompaction) {
  World world;
  std::vector<Text3D*> texts;
  for (int i = 0; i < 100; ++i) {
    texts.push_back(&world.CreateGameObject("t").AddComponent<Text3D>());
  }
  RenderList<Text3D>& list = RenderScene::Current().Texts();
  // Every member but each tenth leaves: enough holes to compact the list.
  std::vector<Text3D*> kept;
  for (int i = 0; i < 100; ++i) {
    if (i % 10 == 0) {
      kept.push_back(texts[size_t(i)]);
    } else {
      texts[size_t(i)]->SetEnabled(false);
    }
  }
  EXPECT_EQ(list.Collect(), kept);
  EXPECT_EQ(list.Count(), kept.size());
  // Members that come back join at the end, once each; removing what is gone does nothing.
  texts[5]->SetEnabled(true);
  list.Add(*texts[5]);
  list.Remove(*texts[7]);
  kept.push_back(texts[5]);
  EXPECT_EQ(list.Collect(), kept);
  EXPECT_EQ(list.Count(), kept.size());
  texts[0]->SetEnabled(false);
  kept.erase(kept.begin());
  EXPECT_EQ(list.Collect(), kept);
}

}  // namespace
}  // namespace engine
