// The score wall on its own: layer heights, lighting as the tower climbs, titles, the
// best-score marker and the score mark-up, on a short wall built by the scene builder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallGenerator.h"
#include "levelend/LevelEndWallLayer.h"
#include "levelend/LevelEndWallScene.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "support/FrameTime.h"

namespace {

using testsupport::kDt;

// A twelve-layer wall, one unit between layers and ten points per layer, stands in a bare world
// without the game flow. SetUp leaves the wall's object inactive; a test changes settings or
// generator first and then calls Wake, because the layers are built at that moment. Layer, Look
// and Lit read the built layers, so they have nothing to show before Wake.
class LevelEndWallTest : public testing::Test {
 protected:
  void SetUp() override {
    settings.levelEndWallGenerationCount = 12;
    settings.levelEndTitleChangeScoreInterval = 500;
    settings.levelEndTitles = {"Beginner", "Apprentice", "Chandler"};
    settings.heightPerScore = 0.1f;  // one spacing (1) per score step (10)
    feedback = &world.CreateGameObject("Managers").AddComponent<FeedbackManager>();
    feedback->gameSettings = &settings;
    wallObject = &world.CreateGameObject("LevelEndWall");
    // Off the origin in x and z, so the position checks would notice a layer or marker that
    // ignored where the wall stands.
    wallObject->transform().SetPosition({2, 0, 9});
    wallObject->SetActive(false);  // so a test can change the generator before it builds
    // The wall gets the address of the fixture's settings, so values a test assigns before Wake
    // still reach the build.
    wall = &BuildLevelEndWall(*wallObject, &settings);
    generator = wallObject->GetComponent<LevelEndWallGenerator>();
  }

  void Wake() {
    wallObject->SetActive(true);
    // The count must come out exactly as set, so a test of clamped counts cannot go through Wake
    // and calls GenerateWall itself.
    ASSERT_EQ(wall->wallLayers.size(), size_t(settings.levelEndWallGenerationCount));
  }
  void Run(float seconds) {
    // Steps whole frames until the time is reached, so a run lasts at least the given seconds,
    // rounded up to a frame.
    for (float t = 0; t < seconds; t += kDt) world.Step(kDt);
  }
  LevelEndWallLayer& Layer(size_t i) { return *wall->wallLayers.at(i); }
  std::string Look(size_t i) {
    LevelEndWallLayer& layer = Layer(i);
    // The look is told by which of the layer's own three materials its renderer shares, so
    // swapping in a copy of a material would read as "other".
    auto material = layer.wallRenderer->SharedMaterial();
    if (material == layer.goldMaterial) return "gold";
    if (material == layer.coloredMaterial) return "colored";
    if (material == layer.greyMaterial) return "grey";
    return "other";
  }
  // Layers that have started their light-up, bottom first.
  std::vector<size_t> Lit() {
    std::vector<size_t> lit;
    // Every layer is asked, not just those up to the top one, so comparing the result with UpTo
    // catches a gap as well as a layer lit too high.
    for (size_t i = 0; i < wall->wallLayers.size(); ++i) {
      if (Layer(i).IsActivated()) lit.push_back(i);
    }
    return lit;
  }
  float MarkerY() { return wall->highScoreIndicator->transform().Position().y; }

  engine::World world;
  GameSettings settings;
  // These pointers own nothing: the objects live in the world and go when it destroys them.
  FeedbackManager* feedback = nullptr;
  engine::GameObject* wallObject = nullptr;
  LevelEndWall* wall = nullptr;
  LevelEndWallGenerator* generator = nullptr;
};

// The last index is included: UpTo(2) gives 0, 1, 2.
std::vector<size_t> UpTo(size_t last) {
  std::vector<size_t> out;
  for (size_t i = 0; i <= last; ++i) out.push_back(i);
  return out;
}

TEST_F(LevelEndWallTest, LayersStandOneSpacingApartFromTheWallsFootWithTheirScores) {
  Wake();
  EXPECT_FLOAT_EQ(wall->GetYSplit(), 1.0f);
  // The bottom, its neighbour and the last of the twelve: layer 11 stands at height 11 and shows
  // 120.
  for (size_t i : {size_t(0), size_t(1), size_t(11)}) {
    const engine::Vec3 p = Layer(i).transform().Position();
    EXPECT_FLOAT_EQ(p.y, float(i)) << i;
    EXPECT_FLOAT_EQ(p.x, 2) << i;
    EXPECT_FLOAT_EQ(p.z, 9) << i;
    EXPECT_FLOAT_EQ(Layer(i).GetScore(), 10.0f * float(i + 1)) << "the bottom shows one step";
    EXPECT_EQ(Look(i), "grey");
  }
}

TEST_F(LevelEndWallTest, AHeightLightsItsLayerAndEveryLayerBelow) {
  struct Case {
    float height;
    size_t top;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // With a spacing of 1 the index is the height rounded down and held within 0 to 11: 0.99 stays
  // on 0, 1.0 reaches 1, 11.2 and 400 both give 11. Infinities and NaN have no int value, and
  // converting them directly is undefined in C++, so they need an answer of their own; NaN counts
  // as the bottom.
  const Case cases[] = {{-3.5f, 0}, {-inf, 0},   {0, 0},    {0.99f, 0}, {1.0f, 1},
                        {3.7f, 3},  {11.2f, 11}, {400, 11}, {inf, 11},  {std::nanf(""), 0}};
  Wake();
  for (const Case& c : cases) {
    EXPECT_EQ(wall->IndexOfHeight(c.height), int(c.top)) << c.height;
  }
  // Below one spacing lights the bottom only; above the top lights the whole wall.
  wall->ActivateLayerAtHeight(-2);
  // Only the bottom is lit although the loop above asked about 400 too, so IndexOfHeight must stay
  // a pure query that lights nothing.
  EXPECT_EQ(Lit(), UpTo(0));
  EXPECT_FALSE(Layer(0).IsPassed());
  wall->ActivateLayerAtHeight(400);
  EXPECT_EQ(Lit(), UpTo(11));
  EXPECT_EQ(wall->LastActivatedLayer(), &Layer(11));
  EXPECT_TRUE(Layer(10).IsPassed());
  EXPECT_FALSE(Layer(11).IsPassed()) << "the top is only passed once the tower is above it";
}

TEST_F(LevelEndWallTest, AClimbLightsNewLayersOnlyAndThePassedOnesSlideBack) {
  Wake();
  // Layer 0 lends its tween distance and durations to the waits and checks for all the layers.
  LevelEndWallLayer& proto = Layer(0);
  const float forward = proto.tweenForwardAmount;
  ASSERT_LT(forward, 0) << "lit layers lean towards the camera, which looks along +z";
  Run(0.2f);  // the feedback's cooldown counts from time 0

  wall->ActivateLayerAtHeight(2.5f);
  EXPECT_EQ(Lit(), UpTo(2));
  EXPECT_EQ(Look(2), "colored");
  EXPECT_EQ(Look(3), "grey");
  // Three layers lit in one call, yet one haptic: the feedback belongs to the climb, not to each
  // layer.
  EXPECT_EQ(feedback->Played().size(), 1u) << "lighting asks for the wall's haptic";
  // Long enough for the lean forward, the wait for the next poll with 0.05 s to spare, and the
  // slide back.
  Run(proto.tweenForwardDuration + 0.15f + proto.tweenBackDuration);
  EXPECT_FLOAT_EQ(Layer(0).transform().LocalPosition().z, 0) << "passed: slid back";
  EXPECT_FLOAT_EQ(Layer(2).transform().LocalPosition().z, forward) << "the top stays forward";

  // The same height again: nothing new lights, nothing replays.
  wall->ActivateLayerAtHeight(2.5f);
  Run(0.1f);
  EXPECT_EQ(feedback->Played().size(), 1u);
  // A replayed lean would have moved layer 0 off zero during the run just made.
  EXPECT_FLOAT_EQ(Layer(0).transform().LocalPosition().z, 0);

  wall->ActivateLayerAtHeight(5.2f);
  EXPECT_EQ(Lit(), UpTo(5));
  EXPECT_EQ(feedback->Played().size(), 2u);
  // Passed is true as soon as a higher layer lights, before any frame has run; only the slide back
  // has to wait.
  EXPECT_TRUE(Layer(2).IsPassed());
  // The old top waits for its next poll (at most 0.1 s), then slides back.
  Run(LevelEndWallLayer::kPassedPollSeconds + proto.tweenBackDuration + 0.05f);
  EXPECT_FLOAT_EQ(Layer(2).transform().LocalPosition().z, 0);
  EXPECT_FLOAT_EQ(Layer(1).transform().LocalPosition().z, 0) << "no second lean";
  EXPECT_FLOAT_EQ(Layer(5).transform().LocalPosition().z, forward);
}

TEST_F(LevelEndWallTest, TitlesGoToTheFirstLayerOfEachIntervalUntilTheyRunOut) {
  // A step of 100 at 0.01 height per point still makes one spacing of 1, so tower and labels agree
  // while twenty layers reach 2000 points.
  generator->scoreDifference = 100;
  settings.heightPerScore = 0.01f;
  settings.levelEndWallGenerationCount = 20;
  Wake();
  std::vector<std::string> titles;
  for (size_t i = 0; i < wall->wallLayers.size(); ++i) {
    if (!Layer(i).titleTextField->Text().empty()) {
      titles.push_back(std::to_string(int(Layer(i).GetScore())) + " " +
                       Layer(i).titleTextField->Text());
    }
  }
  // With an interval of 500 the titles fall on 100, 600 and 1100. The layer showing 1600 opens a
  // fourth interval, but there are three titles, so it stays blank.
  EXPECT_EQ(titles, (std::vector<std::string>{"100 Beginner", "600 Apprentice", "1100 Chandler"}));
}

TEST_F(LevelEndWallTest, TheMarkerStartsAtTheBestScoreAndOnlyEverRises) {
  Wake();
  // Whole numbers passed here are best scores, floats are heights the tower has reached: 65 puts
  // the marker at 5.5, 7.25f puts it at 7.25. Keep the literals' types when changing these calls.
  wall->PlaceHighScoreIndicator(0);
  EXPECT_FLOAT_EQ(MarkerY(), -1.0f) << "a best of 0 sits one spacing below the foot";
  EXPECT_EQ(Look(0), "gold");

  // A best of 65: 6.5 high, less one spacing; layer 5 shows 60.
  wall->PlaceHighScoreIndicator(65);
  EXPECT_FLOAT_EQ(MarkerY(), 5.5f);
  // Layer 5 shows 60, the highest label that a best of 65 has reached; layer 6 would show 70.
  EXPECT_EQ(Look(5), "gold");
  const engine::Vec3 at = wall->highScoreIndicator->transform().Position();
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_FLOAT_EQ(at.z, 9);

  // The tower below the best leaves the marker; past it the marker rides on the tower.
  for (float raised : {0.0f, 3.0f, 5.4f}) wall->PlaceHighScoreIndicator(raised);
  EXPECT_FLOAT_EQ(MarkerY(), 5.5f);
  wall->PlaceHighScoreIndicator(7.25f);
  EXPECT_FLOAT_EQ(MarkerY(), 7.25f);
  wall->PlaceHighScoreIndicator(6.0f);
  EXPECT_FLOAT_EQ(MarkerY(), 7.25f) << "never lowered during a level";
}

TEST_F(LevelEndWallTest, TheLayerWhereTheTowerStopsTurnsGoldOnANewBest) {
  Wake();
  wall->ColorLastActiveLayer();  // nothing reached yet: nothing to gild
  for (size_t i = 0; i < wall->wallLayers.size(); ++i) EXPECT_EQ(Look(i), "grey") << i;

  wall->PlaceHighScoreIndicator(30);  // the old best's layer, 2
  // Height 4.4 stops on layer 4, two above the old best's, so layers 0 to 4 light and 4 is the one
  // to gild.
  wall->ActivateLayerAtHeight(4.4f);
  EXPECT_EQ(Look(2), "colored") << "a gold layer the tower reaches lights like any other";
  wall->ColorLastActiveLayer();
  EXPECT_EQ(Look(4), "gold");
  // Gilding touches the stopping layer alone; the one below keeps its colour.
  EXPECT_EQ(Look(3), "colored");
}

TEST_F(LevelEndWallTest, ScoresAreWrittenInMonospaceMarkupOurTextUnderstands) {
  struct Case {
    int score;
    float spacing;
    const char* markup;
  };
  // The spacing is written without trailing zeros, 3 and not 3.0, and the score without group
  // separators.
  const Case cases[] = {{120, 3, "<mspace=3>120</mspace>"},
                        {7, 2.5f, "<mspace=2.5>7</mspace>"},
                        {20000, 0.1f, "<mspace=0.1>20000</mspace>"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelEndWallLayer::ScoreMarkup(c.score, c.spacing), c.markup);
  }
  Wake();
  const engine::Text3D& text = *Layer(11).scoreTextField;
  EXPECT_EQ(text.Text(), LevelEndWallLayer::ScoreMarkup(120, Layer(11).textCharacterSpacing));
  EXPECT_EQ(text.VisibleText(), "120");
  // A single run means the tag was read as formatting for the whole number rather than split or
  // printed.
  ASSERT_EQ(text.Runs().size(), 1u);
  EXPECT_FLOAT_EQ(text.Runs()[0].monospace, Layer(11).textCharacterSpacing);
}

TEST_F(LevelEndWallTest, ABadRemoteLayerCountIsLoggedAndClamped) {
  struct Case {
    int count;
    size_t built;
  };
  for (const Case& c :
       {Case{0, 1}, Case{-40, 1},
        Case{LevelEndWallGenerator::kMaxLayers + 1, size_t(LevelEndWallGenerator::kMaxLayers)}}) {
    // Built directly while the wall is still inactive. Counts below one give a single layer, and
    // one above the maximum gives exactly the maximum.
    settings.levelEndWallGenerationCount = c.count;
    // A new capture for each count, so a warning from an earlier case cannot stand in for a later
    // one.
    engine::LogCapture log;
    EXPECT_EQ(generator->GenerateWall().size(), c.built) << c.count;
    EXPECT_TRUE(log.Contains("score wall", engine::LogLevel::Warning)) << c.count;
  }
}

TEST_F(LevelEndWallTest, ATowerThatDisagreesWithTheLabelsIsLogged) {
  // Ten points now raise the tower 0.2 while layers are 1 apart: 50 points reach height 1, where
  // the label says 20.
  settings.heightPerScore = 0.02f;
  // The capture has to exist before Wake, since the warning comes while the wall is being built.
  engine::LogCapture log;
  Wake();
  EXPECT_TRUE(log.Contains("heightPerScore", engine::LogLevel::Warning));
}

TEST_F(LevelEndWallTest, TheShippedTuningRaisesTheTowerOneLayerPerScoreStep) {
  // Overwrites the settings object the wall already points to, so the wall builds from the shipped
  // values.
  settings =
      GameSettings::LoadFromFile(std::string(CANDLES_ASSET_DIR) + "/tuning/game_settings.json");
  // The number of layers plays no part in the height per step, so a short wall is enough.
  settings.levelEndWallGenerationCount = 3;
  engine::LogCapture log;
  Wake();
  // The rule to keep when tuning: height per point times points per layer equals the layer
  // spacing, as 0.1 x 10 = 1 does in the fixture.
  EXPECT_FLOAT_EQ(settings.heightPerScore * float(generator->scoreDifference),
                  generator->splitYDistance);
  EXPECT_FALSE(log.Contains("score wall", engine::LogLevel::Warning));
}

TEST_F(LevelEndWallTest, TheLayerTemplateGoesWithTheWall) {
  Wake();
  // The Ref turns false once its object is gone, so it can be tested after the destruction. The
  // check that it is set comes first, or an empty Ref would pass the end of the test unnoticed.
  engine::Ref<engine::GameObject> prefab = generator->wallPrefab;
  ASSERT_TRUE(prefab);
  // From here on the fixture's wall pointers must not be used.
  world.Destroy(*wallObject);
  world.Step(kDt);
  EXPECT_FALSE(prefab) << "each level load makes a template; none may pile up";
}

}  // namespace
