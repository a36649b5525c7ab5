// Level data: every shipped level through the LevelData record (and its JSON) back to the
// same level file, the pools and the editor components, and bad records.
#include <gtest/gtest.h>

#include <algorithm>

#include "candles/CandleTrackObjects.h"
#include "candles/StationTrackObjects.h"
#include "flow/GameBoot.h"
#include "persistence/InGameObject.h"
#include "persistence/LevelData.h"
#include "persistence/LevelDataManager.h"
#include "persistence/LevelEditorObject.h"
#include "persistence/Mover.h"
#include "persistence/ObjectData.h"
#include "persistence/PoolManager.h"
#include "persistence/PrefabConverterToData.h"
#include "persistence/Rotator.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"
#include "platform/physics/SphereCollider.h"
#include "support/TempDataDirectory.h"

namespace {

// Takes a level template through built objects into a LevelData record, out to JSON and back to
// the level file's text, and then tests what works with such records: the pool index of the
// manager, the object pools, the grab area and the rotator of the level editor. The fixture
// registers the core, candle and station kinds before a test body runs, because building a level
// and looking up a kind both go through the registry. Test objects are created in the fixture's
// World. The last test feeds in malformed records and looks for the reason in the error list.
class LevelDataTest : public testing::Test {
 protected:
  LevelDataTest() {
    RegisterCoreTrackObjects();
    RegisterCandleTrackObjects();
    RegisterStationTrackObjects();
  }

  // The level as its objects, then read back from them.
  LevelData Convert(const LevelTemplateData& level) {
    // The record is filled in two steps: the level's own fields come from the template, the object
    // lists from the converter, which has to sit on the root of the built level.
    engine::GameObject& root = TrackObjectRegistry::BuildTemplate(level);
    LevelData record;
    record.SetLevelFields(level);
    root.AddComponent<PrefabConverterToData>().GetDataFromLevelPrefab(record);
    return record;
  }

  static LevelData Level(std::vector<int> poolIds) {
    LevelData record;
    record._levelCandlePoolIDArray = std::move(poolIds);
    return record;
  }

  engine::World world;
};

TEST_F(LevelDataTest, EveryShippedLevelGoesThroughLevelDataBackToTheSameFile) {
  const auto files = ListLevelFiles(GameBoot::DefaultAssetDir() / "levels");
  int levels = 0;
  for (const auto& file : files) {
    // The sequence file lies beside the levels but is not one, so it must not reach the level
    // parser.
    if (file.filename() == "level_sequence.json") continue;
    const std::string text = testsupport::ReadText(file);
    std::vector<std::string> errors;
    auto level = LevelTemplateData::ParseText(text, file.filename().string(), errors);
    ASSERT_TRUE(level) << file << ": " << (errors.empty() ? "" : errors.front());

    LevelData record = Convert(*level);
    EXPECT_EQ(record.ObjectCount(), level->objects.size()) << file;
    // The colour list runs per pool, not per object, so it is compared with the number of wax
    // pools and not with ObjectCount.
    const size_t pools = std::count_if(level->objects.begin(), level->objects.end(),
                                       [](const auto& o) { return o.kind == "wax_pool"; });
    EXPECT_EQ(record._levelPoolsColorArray.size(), pools) << file;
    // The cursor position is that of the last object in file order, which need not be the one
    // farthest along the track.
    EXPECT_FLOAT_EQ(record.lastCursorZPos, level->objects.back().position.z) << file;

    // Out as the record's JSON, in again, and back to the level file.
    auto json = nlohmann::ordered_json::parse(record.ToJson().dump());
    auto imported = LevelData::FromJson(json, errors);
    ASSERT_TRUE(imported) << file << ": " << (errors.empty() ? "" : errors.front());
    // Comparing the records before going on to the level separates a loss in the JSON step from a
    // loss in ToLevel.
    EXPECT_EQ(*imported, record) << file;
    auto back = imported->ToLevel(errors);
    ASSERT_TRUE(back) << file;
    // This compares text, not content: a shipped level must be stored exactly as ToFileText writes
    // it, so different spacing or key order in a hand-edited file fails here even if its values
    // are right.
    EXPECT_EQ(back->ToFileText(), text) << file;
    ++levels;
  }
  // Without a lower bound the test would pass on an empty or wrong directory, where the loop
  // checks nothing.
  EXPECT_GE(levels, 20);
}

TEST_F(LevelDataTest, EveryKindOfTheRegistryHasAnIdentifierAndBack) {
  std::vector<std::string> kinds = TrackObjectRegistry::Names();
  for (const std::string& kind : kinds) {
    const ObjectData* data = ObjectData::ForKind(kind);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(data, nullptr) << kind << " needs an objectID";
    // The pointers are compared, so two kinds sharing one objectID would fail for at least one of
    // them.
    EXPECT_EQ(ObjectData::ForId(data->objectID), data);
  }
  // The opposite direction: an ObjectData entry left behind after its kind is gone from the
  // registry is caught here.
  for (const ObjectData& data : ObjectData::All()) {
    EXPECT_NE(TrackObjectRegistry::Find(data.kind), nullptr) << data.kind;
  }
}

// The edge cases of the level tools.
TEST_F(LevelDataTest, ATemplateWithoutPoolsGivesEmptyPoolListsAndNoPoolIndex) {
  LevelTemplateData level;
  for (const char* kind : {"coin", "finish"}) {
    TrackObjectEntry item;
    item.kind = kind;
    // The list is empty only on the first pass, so the coin stands at z 10 and the finish at z
    // 200.
    item.position = {0, 0, level.objects.empty() ? 10.0f : 200.0f};
    level.objects.push_back(item);
  }
  LevelData record = Convert(level);
  EXPECT_EQ(record.ObjectCount(), 2u);
  EXPECT_TRUE(record._levelCandlePoolIDArray.empty());
  EXPECT_TRUE(record._levelPoolsColorArray.empty());
  EXPECT_TRUE(record._levelPoolsDarkColorArray.empty());

  LevelDataManager& manager =
      world.CreateGameObject("LevelDataManager").AddComponent<LevelDataManager>();
  manager.SetLevelDataList({record});
  manager._levelIndex = 0;
  // With an empty identifier list there is nothing to cycle through, and -1 is the answer callers
  // have to expect.
  EXPECT_EQ(manager.GetPoolIndex(), -1);
}

TEST_F(LevelDataTest, PoolIndicesCycleThroughTheRecordsIdentifiers) {
  LevelDataManager& manager =
      world.CreateGameObject("LevelDataManager").AddComponent<LevelDataManager>();
  manager.SetLevelDataList({Level({4, 7})});
  manager._levelIndex = 0;
  std::vector<int> seen;
  // Five calls on two identifiers go past the end of the list twice, so a missing wrap would show
  // at the third call.
  for (int i = 0; i < 5; ++i) seen.push_back(manager.GetPoolIndex());
  EXPECT_EQ(seen, (std::vector<int>{4, 7, 4, 7, 4}));
}

TEST_F(LevelDataTest, TheGrabAreaIsTenWorldUnitsWhateverTheScaleAndTenTimesThatWhileHeld) {
  engine::GameObject& object = world.CreateGameObject("Knife");
  // A scale other than 1 is needed to tell local from world units: the local radius 5 times the
  // scale 2 gives the 10 world units.
  object.transform().SetLocalScale({2, 2, 2});
  LevelEditorObject& editable = object.AddComponent<LevelEditorObject>();
  world.Step(1.0f / 60);  // its start
  ASSERT_TRUE(editable._myCollider);
  EXPECT_FLOAT_EQ(editable._myCollider->radius, 5);
  EXPECT_TRUE(editable._myCollider->isTrigger);
  // The test adds neither script itself; both must be there once the object has started.
  EXPECT_TRUE(editable._moverScript && editable._rotatorScript);
  // A ray 9.9 units beside the middle still meets it; 10.1 does not.
  EXPECT_GE(editable.RayEntry({9.9f, 50, 0}, {0, -1, 0}), 0);
  // RayEntry reports a miss as a negative number, so 0 still counts as a hit.
  EXPECT_LT(editable.RayEntry({10.1f, 50, 0}, {0, -1, 0}), 0);
  editable.OnPointerPressed();
  // Held, the local radius goes from 5 to 50, which at scale 2 is 100 world units; the release
  // must bring back 5 exactly, or repeated presses would make the area drift.
  EXPECT_FLOAT_EQ(editable._myCollider->radius, 50);
  editable.OnPointerReleased();
  EXPECT_FLOAT_EQ(editable._myCollider->radius, 5);
}

TEST_F(LevelDataTest, ARotatorTurnsAboutForwardUpOrRightByItsIndex) {
  struct Case {
    int index;
    engine::Vec3 axis;
  };
  // Index 5 shows that a number past 2 turns about right, just as 2 does.
  const Case cases[] = {{0, {0, 0, 1}}, {1, {0, 1, 0}}, {2, {1, 0, 0}}, {5, {1, 0, 0}}};
  for (const Case& c : cases) {
    engine::GameObject& object = world.CreateGameObject("Turned");
    Rotator& rotator = object.AddComponent<Rotator>();
    rotator.OnPointerDragged(100);  // not allowed yet
    EXPECT_EQ(object.transform().Rotation(), engine::IdentityRotation);
    rotator.LoadRotator(c.index, 2);
    // The drag is worth 45 / 2 = 22.5 units, and the factor 2 given to LoadRotator makes 45
    // degrees of it.
    rotator.OnPointerDragged(45 * Rotator::kPixelsPerUnit / 2);  // 45 degrees
    const engine::Quat expected = glm::angleAxis(glm::radians(45.0f), c.axis);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(object.transform().Rotation(), expected)), 1, 1e-5)
        << "index " << c.index;
    rotator.OnPointerExit();
    // After the exit a further drag must leave the rotation at the same 45 degrees.
    rotator.OnPointerDragged(100);
    EXPECT_NEAR(std::abs(glm::dot(object.transform().Rotation(), expected)), 1, 1e-5);
  }
}

TEST_F(LevelDataTest, PoolsHandOutObjectsBuiltAlikeAndTakeThemBack) {
  const int coin = ObjectData::ForKind("coin")->objectID;
  const int pool = ObjectData::ForKind("wax_pool")->objectID;
  engine::GameObject& prefabs = world.CreateTemplate("Prefabs");
  engine::GameObject& pools = world.CreateGameObject("Pools");
  // The pools are made when the manager is created: set them before it awakens.
  pools.SetActive(false);
  PoolManager& manager = pools.AddComponent<PoolManager>();
  // The pool list is indexed by objectID, so it needs a slot for the identifiers used below even
  // though just two of them are filled.
  manager._pools.resize(ObjectData::All().size());
  for (int id : {coin, pool}) {
    TrackObjectEntry item;
    item.kind = ObjectData::ForId(id)->kind;
    // The 2 is how many objects the pool makes in advance, which the idle count confirms once the
    // manager is active.
    manager._pools[static_cast<size_t>(id)] = {
        *TrackObjectRegistry::BuildObject(item, &prefabs.transform()), 2};
  }
  pools.SetActive(true);
  EXPECT_EQ(manager.IdleCount(coin), 2u);

  engine::GameObject& level = world.CreateGameObject("Level");
  engine::GameObject* a =
      manager.GetObjFromPool(coin, {1, 0.8f, 10}, engine::IdentityRotation, &level.transform());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(manager.IdleCount(coin), 1u);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(a->transform().Parent(), &level.transform());
  EXPECT_EQ(a->transform().Position(), engine::Vec3(1, 0.8f, 10));

  // A blue pool is built for the asking, and kept for the next blue one.
  PoolManager::Look blue;
  blue.params = {{"color", "#3D7DD8"}};
  engine::GameObject* b =
      manager.GetObjFromPool(pool, {0, 0, 50}, engine::IdentityRotation, &level.transform(), blue);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetComponent<InGameObject>()->params, blue.params);
  // Both ready-made pools have the default look and stay idle, so the count is still 2 while the
  // blue one is out.
  EXPECT_EQ(manager.IdleCount(pool), 2u);
  manager.ReturnAllObjectToPool();
  EXPECT_FALSE(a->ActiveInHierarchy());
  EXPECT_EQ(manager.HandedOutCount(), 0u);
  // The two default pools and the returned blue one make 3.
  EXPECT_EQ(manager.IdleCount(pool), 3u);
  // Getting the same object back proves that the look is matched among the three idle ones and
  // that nothing new is built.
  EXPECT_EQ(
      manager.GetObjFromPool(pool, {0, 0, 50}, engine::IdentityRotation, &level.transform(), blue),
      b);
  EXPECT_EQ(manager.GetObjFromPool(99, {0, 0, 0}, engine::IdentityRotation, nullptr), nullptr);
}

TEST_F(LevelDataTest, ABadRecordIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* name;
    const char* json;
    const char* says;
  };
  // The third field is a fragment of the expected message, so the wording around it may change. In
  // the out-of-step case one pool identifier stands against no colours.
  const Case cases[] = {
      {"not an object", "[1, 2]", "a JSON object"},
      {"a list of text", R"({"_levelObjectIDArray": "coins"})", "\"_levelObjectIDArray\" must be"},
      {"a short position", R"({"_levelObjectPosArray": [[0, 1]]})", "element 0 has the wrong form"},
      {"pools out of step", R"({"_levelCandlePoolIDArray": [1], "_levelPoolsColorArray": []})",
       "one element per pool"},
      {"a named track length", R"({"trackLength": "long"})", "\"trackLength\" has the wrong type"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(LevelData::FromJson(nlohmann::ordered_json::parse(c.json), errors)) << c.name;
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_NE(errors.front().find(c.says), std::string::npos) << c.name << ": " << errors.front();
  }
  // Lists that parse but do not run in parallel, and an identifier of no kind.
  LevelData record;
  record.AddObject(4, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, nlohmann::ordered_json::object());
  // This leaves one identifier but no rotation, a mismatch that ToLevel has to find before it
  // pairs the lists up.
  record._levelObjectRotArray.clear();
  std::vector<std::string> errors;
  EXPECT_FALSE(record.ToLevel(errors));
  record = LevelData{};
  record.AddObject(999, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, nlohmann::ordered_json::object());
  EXPECT_FALSE(record.ToLevel(errors));
  // The error list still holds the message of the earlier refusal, so the new one is read from the
  // back.
  EXPECT_NE(errors.back().find("object 0: no kind has the identifier 999"), std::string::npos);
}

}  // namespace
