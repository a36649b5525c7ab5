// Candle pickups in level files: parameter checks and what a level builds.
#include <gtest/gtest.h>

#include "candles/CandleTrackObjects.h"
#include "candles/CollectableCandle.h"
#include "candles/Rolling.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"

namespace {

// Checks the candle kinds that level files can name, first their parameters and then the objects
// built from them. The kinds are registered before use and looked up by name in a shared registry,
// whose validators answer with an empty string when the parameters are good and with a problem
// text otherwise. The second test takes a level from JSON through parsing to a template, and from
// there to a copy in the world.
TEST(CandleTrackObjectsTest, ParametersAreChecked) {
  RegisterCandleTrackObjects();
  struct Case {
    const char* kind;
    const char* params;
    bool ok;
  };
  // Width is gaps times spacing: 7 candles at 1.5 have 6 gaps and span 9, and 8 span 10.5. A
  // cluster of 25 stands in rows of five, so 2.25 gives 4 x 2.25 = 9 and passes, while 2.5 gives
  // 10 and fails. The row of 12 at spacing 5 passes because it runs along the track.
  const Case cases[] = {
      {"candle", "{}", true},
      {"candle", R"({"addToEnd": false})", true},
      {"candle", R"({"addToEnd": 1})", false},
      {"candle_row", "{}", true},
      {"candle_row", R"({"count": 12, "along": true, "spacing": 5})", true},
      {"candle_row", R"({"count": 0})", false},
      {"candle_row", R"({"count": 2.5})", false},
      {"candle_row", R"({"spacing": 1})", false},
      {"candle_row", R"({"spacing": "wide"})", false},
      {"candle_row", R"({"count": 7, "spacing": 1.5})", true},   // 9 across
      {"candle_row", R"({"count": 8, "spacing": 1.5})", false},  // 10.5 across
      {"candle_cluster", R"({"count": 25, "spacing": 2.25})", true},
      {"candle_cluster", R"({"count": 25, "spacing": 2.5})", false},
      {"candle_cluster", R"({"count": 26})", false},
  };
  for (const Case& c : cases) {
    const TrackObjectRegistry::Kind* kind = TrackObjectRegistry::Find(c.kind);
    ASSERT_NE(kind, nullptr) << c.kind;
    const std::string problem = kind->validate(nlohmann::json::parse(c.params));
    EXPECT_EQ(problem.empty(), c.ok) << c.kind << " " << c.params << ": " << problem;
  }
}

TEST(CandleTrackObjectsTest, ALevelBuildsItsPickupsWhereTheFileSays) {
  engine::World world;
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  std::vector<std::string> errors;
  auto level = LevelTemplateData::Parse(nlohmann::json::parse(R"({
    "name": "pickups", "trackLength": 60,
    "objects": [
      {"kind": "candle", "position": [2, 0, 10]},
      {"kind": "candle_row", "position": [0, 0, 20], "params": {"count": 3, "spacing": 2}},
      {"kind": "candle_row", "position": [-3, 0, 30], "params": {"count": 2, "along": true}},
      {"kind": "candle_cluster", "position": [0, 0, 40], "params": {"count": 5, "spacing": 1.5}},
      {"kind": "finish", "position": [0, 0, 60]}
    ]})"),
                                        "test", errors);
  ASSERT_TRUE(level) << (errors.empty() ? "" : errors.front());
  engine::GameObject& root = TrackObjectRegistry::BuildTemplate(*level);
  std::vector<CollectableCandle*> candles = root.GetComponentsInChildren<CollectableCandle>(true);
  ASSERT_EQ(candles.size(), 1u + 3u + 2u + 5u);
  // Candles come in file order: index 0 is the single one, 1 to 3 the row across, 4 and 5 the row
  // along, 6 to 10 the cluster.
  auto at = [&](size_t i) { return candles[i]->transform().Position(); };
  EXPECT_EQ(at(0), engine::Vec3(2, 0.5f, 10));
  // Three candles at spacing 2 span 4, so they run from x -2 to 2. The height of 0.5 is added to
  // the file's y of 0.
  EXPECT_EQ(at(1), engine::Vec3(-2, 0.5f, 20));
  EXPECT_EQ(at(3), engine::Vec3(2, 0.5f, 20));
  EXPECT_EQ(at(5), engine::Vec3(-3, 0.5f, 31.5f));
  // A cluster of five: three in front, two behind, each row centred.
  EXPECT_EQ(at(6), engine::Vec3(-1.5f, 0.5f, 39.25f));
  // The rows are 1.5 apart around z 40, so at 39.25 and 40.75. Two candles centred on x 0 stand at
  // -0.75 and 0.75.
  EXPECT_EQ(at(9), engine::Vec3(-0.75f, 0.5f, 40.75f));
  for (CollectableCandle* c : candles) EXPECT_TRUE(c->collectable);

  // A level made from the template holds candles of its own.
  engine::GameObject& copy = world.Instantiate(root);
  std::vector<CollectableCandle*> copied = copy.GetComponentsInChildren<CollectableCandle>();
  ASSERT_EQ(copied.size(), candles.size());
  // A reference inside the template has to point into the copy after copying. Otherwise the new
  // candle would act on the template's rolling component.
  EXPECT_NE(copied[0]->rolling.Get(), candles[0]->rolling.Get());
  EXPECT_EQ(copied[0]->rolling->gameObject().Id(), copied[0]->gameObject().Id());
}

}  // namespace
