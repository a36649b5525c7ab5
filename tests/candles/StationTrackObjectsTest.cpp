// The station kinds of level files: what the level check says about bad parameters, and
// that every kind builds with its defaults.
#include <gtest/gtest.h>

#include "candles/CandleDropper.h"
#include "persistence/LevelTemplateData.h"
#include "candles/StationFixture.h"

namespace {

using testsupport::StationFixture;

// Both the parameter check and the build test walk this list, so a kind added here must accept
// empty parameters and build a child object as its look.
const char* const kKinds[] = {
    "wax_pool", "glitter_shower", "mould_door",   "packaging_zone", "wick",
    "crusher",  "burning_zone",   "melting_zone", "turning_zone",   "mud"};

class StationTrackObjectsTest : public StationFixture {};

TEST_F(StationTrackObjectsTest, BadParametersAreNamedByTheKindsCheck) {
  struct Case {
    const char* kind;
    const char* params;
    const char* says;
  };
  // Each `says` is a fragment looked for inside the returned message, so the text around it may
  // change freely. A width of 12, for example, must be answered with the allowed range, 1 to 10.
  const Case cases[] = {
      {"wax_pool", R"({"colour": "#FF0000"})", "unknown parameter \"colour\""},
      {"wax_pool", R"({"color": "red"})", "\"color\" must be a colour written #RRGGBB"},
      {"wax_pool", R"({"width": 12})", "\"width\" must be a number from 1 to 10"},
      {"wax_pool", R"({"paletteIndex": 1.5})", "\"paletteIndex\" must be a whole number"},
      {"glitter_shower", R"({"glitter": "glitter_mud"})",
       "\"glitter\" must be one of glitter_gold"},
      {"mould_door", R"({"shape": "candle_cube"})", "\"shape\" must be one of candle_pillar"},
      {"wick", R"({"wickIndex": 0})", "\"wickIndex\" must be a whole number from 1 to 3"},
      {"crusher", R"({"cycle": "fast"})", "\"cycle\" must be a number from 1 to 8"},
      {"melting_zone", R"({"length": 31})", "\"length\" must be a number from 1 to 30"},
      {"mud", R"({"slippery": true})", "unknown parameter \"slippery\""},
  };
  for (const Case& c : cases) {
    const TrackObjectRegistry::Kind* kind = TrackObjectRegistry::Find(c.kind);
    // A missing kind ends the test here, before the pointer is used.
    ASSERT_NE(kind, nullptr) << c.kind;
    const std::string said = kind->validate(nlohmann::json::parse(c.params));
    EXPECT_NE(said.find(c.says), std::string::npos) << c.kind << " " << c.params << ": " << said;
  }
  // An empty parameter object stands for all defaults, and an empty string is the check's answer
  // for no error.
  for (const char* name : kKinds) {
    EXPECT_EQ(TrackObjectRegistry::Find(name)->validate(nlohmann::json::object()), "") << name;
  }
}

TEST_F(StationTrackObjectsTest, EveryKindBuildsWithItsDefaultsAndLivesThroughARun) {
  float z = 20;
  for (const char* name : kKinds) {
    engine::GameObject& object = Place(name, z);
    EXPECT_GT(object.transform().ChildCount(), 0u) << name << " has a look";
    // The ten kinds stand from z 20 to 128 in steps of 12. After the loop z is 140, past the last
    // station, and the runner has to get beyond it.
    z += 12;
  }
  AddChain(4);
  Go();
  // 8 seconds are 480 frames of 1/60 second.
  RunFor(8);  // slowed by pools, cuts and melting on the way
  EXPECT_GT(runnerBody->Position().z, z);
  EXPECT_GE(stack->GetStackableCount(), 1);
}

TEST_F(StationTrackObjectsTest, TheLevelCheckNamesTheFileAndTheObject) {
  // The first colour has five digits instead of six and the second kind is not registered, while
  // the finish is valid. That gives exactly two errors, numbered by the object's place in the
  // array, counted from 0.
  const nlohmann::json level = nlohmann::json::parse(R"({
    "name": "Broken", "trackLength": 100,
    "objects": [
      {"kind": "wax_pool", "position": [0, 0, 20], "params": {"color": "#12345"}},
      {"kind": "saw_blade", "position": [0, 0, 30]},
      {"kind": "finish", "position": [0, 0, 100]}
    ]})");
  std::vector<std::string> errors;
  // Parsing goes on after the first bad object, so one run reports both errors in file order.
  EXPECT_FALSE(LevelTemplateData::Parse(level, "level_77.json", errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "level_77.json: object 0 (wax_pool): \"color\" must be a colour written #RRGGBB");
  EXPECT_EQ(errors[1], "level_77.json: object 1 (saw_blade): unknown kind");
}

}  // namespace
