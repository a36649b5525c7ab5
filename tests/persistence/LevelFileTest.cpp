// Level files with numbers their use cannot take: each is refused by the level check with
// what is wrong, and what the check lets through can be built.
#include <gtest/gtest.h>

#include "candles/CandleTrackObjects.h"
#include "persistence/LevelTemplateData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"

namespace {

// A level of one object of `kind` at `position` with `params`, on a track of that size.
std::string Level(const std::string& track, const std::string& object) {
  return R"({"name":"Edge",)" + track + R"(,"objects":[)" + object +
         R"(,{"kind":"finish","position":[0,0,100]}]})";
}

const std::string kTrack = R"("trackLength":200,"trackWidth":10)";

TEST(LevelFileTest, NumbersBeyondWhatTheirUseAllowsAreRefused) {
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();  // coins
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      // A float would hold infinity: a track that never ends, a finish never reached.
      {"track length beyond a float", Level(R"("trackLength":1e39)", R"({"kind":"coin"})"),
       "\"trackLength\" must be a number from 10 to 10000"},
      {"track far too long", Level(R"("trackLength":3e6)", R"({"kind":"coin"})"),
       "\"trackLength\" must be a number from 10 to 10000"},
      {"track far too wide", Level(R"("trackWidth":4775881)", R"({"kind":"coin"})"),
       "\"trackWidth\" must be a number from 2 to 100"},
      {"finish above the sky", Level(kTrack, R"({"kind":"finish","position":[0,1e39,50]})"),
       "\"position\" is an array of three numbers"},
      {"finish high over the track", Level(kTrack, R"({"kind":"finish","position":[0,1e30,50]})"),
       "stands outside the track"},
      {"rotation beyond a float", Level(kTrack, R"({"kind":"coin","rotation":[0,1e39,0]})"),
       "\"rotation\" is an array of three numbers from -360 to 360"},
      {"scale of nothing", Level(kTrack, R"({"kind":"coin","scale":[1,0,1]})"),
       "\"scale\" is an array of three numbers from 0.01 to 100"},
      // The session adds coins up in an int.
      {"coin worth an int", Level(kTrack, R"({"kind":"coin","params":{"value":2147483647}})"),
       "\"value\" must be a whole number from 1 to 1000000"},
      {"coin worth more than an int",
       Level(kTrack, R"({"kind":"coin","params":{"value":4294967297}})"),
       "\"value\" must be a whole number from 1 to 1000000"},
      {"finish wider than a float",
       Level(kTrack, R"({"kind":"finish","position":[0,0,50],"params":{"width":1e39}})"),
       "\"width\" must be a positive number of at most 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    EXPECT_FALSE(LevelTemplateData::Parse(nlohmann::json::parse(c.text), "edge.json", errors));
    std::string said;
    for (const std::string& e : errors) said += e + "\n";
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

TEST(LevelFileTest, ALevelAtTheLimitsParsesAndBuilds) {
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();  // coins
  std::vector<std::string> errors;
  const std::optional<LevelTemplateData> level = LevelTemplateData::Parse(
      nlohmann::json::parse(
          Level(R"("trackLength":10000,"trackWidth":100)",
                R"({"kind":"coin","position":[50,50,10000],"rotation":[360,-360,0],)"
                R"("scale":[100,0.01,1],"params":{"value":1000000}})")),
      "edge.json", errors);
  ASSERT_TRUE(level) << errors.front();
  engine::World world;
  // The track, its scenery and the objects.
  EXPECT_EQ(TrackObjectRegistry::BuildTemplate(*level).transform().ChildCount(), 4u);
}

TEST(LevelFileTest, ATrackOfAnySizeBuildsWithoutOverflowingTheMeshCache) {
  // Sizes come from code as well (tests, benchmarks); the scene kit must take any float.
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();  // coins
  engine::World world;
  LevelTemplateData level;
  level.trackWidth = 4775881;
  level.trackLength = 3e6f;
  EXPECT_EQ(TrackObjectRegistry::BuildTemplate(level).transform().ChildCount(), 2u);  // and scenery
}

}  // namespace
