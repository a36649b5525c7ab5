// The pieces of the themes and the custom events that a whole run cannot reach one by one:
// a theme's sky, fog, light, materials and objects; the summer gate's spacing; the wick
// offered every third level; the registries an event's mode reads; the platform texture put
// back when its object goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/CustomEventManager.h"
#include "liveops/CustomEventMaterialSetter.h"
#include "liveops/CustomEventObject.h"
#include "liveops/SummerEvent.h"
#include "liveops/ThemeGameObjectController.h"
#include "liveops/ThemeManager.h"
#include "liveops/ThemeParticleObject.h"
#include "liveops/ThemeScenery.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "persistence/SaveSystemManager.h"
#include "persistence/TrackScenery.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::Color;
using engine::GameObject;
using StudioVarnel::ThemeManager;
using StudioVarnel::ThemeType;

// PlayerPrefs is shared by the whole process, so it is cleared before a test, against leftovers
// from an earlier one, and again after it. The world, the log capture and the data directory are
// members and start fresh with the test object.
class ThemesAndEventsTest : public testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::ResetForTests(); }
  void TearDown() override { engine::PlayerPrefs::ResetForTests(); }
  // Steps of 1/60 s: 2 frames are 0.033 s and get past the 0.01 s a theme waits before it is
  // applied, 40 frames are 0.667 s and get past the half second of the wick check.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  // Counts log lines, not occurrences: a line that holds the fragment twice still adds one. Tests
  // use it to prove that a message came exactly once.
  int Lines(std::string_view fragment) const {
    int n = 0;
    for (const engine::LogLine& line : quiet.Lines()) {
      n += line.text.find(fragment) != std::string::npos;
    }
    return n;
  }

  // Members are destroyed in reverse order, so the world goes first and its objects can still log
  // and reach the data directory while they are torn down.
  testsupport::TempDataDirectory data;
  engine::LogCapture quiet;
  engine::World world;
};

// ---- themes ------------------------------------------------------------------------------

struct ThemeScene {
  // The raw pointers belong to the world and are valid no longer than it is; the materials are
  // shared, so a test can compare them by identity after a switch.
  ThemeManager* themes = nullptr;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Material> christmasSky = std::make_shared<engine::Material>("Skybox");
  GameObject* christmasObject = nullptr;
  GameObject* springObject = nullptr;
  GameObject* controller = nullptr;
};

// Builds a manager, one material that both themes change, and one object for either theme. It sets
// no theme itself, so a test decides when the first switch happens.
ThemeScene BuildScene(engine::World& world) {
  ThemeScene scene;
  GameObject& object = world.CreateGameObject("ThemeManager");
  scene.themes = &object.AddComponent<ThemeManager>();
  ThemeManager& themes = *scene.themes;
  themes._christmasSkyBox = scene.christmasSky;
  themes._christmasFogColor = Color{0.9f, 0.9f, 1, 1};
  scene.material = std::make_shared<engine::Material>("Lit", "Meadow");
  scene.material->SetMainColor(Color{0, 1, 0, 1});
  // Christmas gives a texture and a colour; spring break a texture under a clear colour.
  for (ThemeType theme : {ThemeType::christmas_theme, ThemeType::spring_break_theme}) {
    // Both themes' records point at the same material. That lets a test see what the second theme
    // leaves of the first, such as the colour Christmas gave.
    StudioVarnel::Data::MaterialData record;
    record.Material = scene.material;
    record.AlbedoTexture = std::make_shared<engine::Texture>("Look", 2, 2);
    record.AlbedoColor =
        theme == ThemeType::christmas_theme ? Color{1, 1, 1, 1} : Color{0.2f, 0.2f, 0.2f, 0};
    themes._themeList.ThemeMaterialList.push_back({theme, {record}});
  }
  scene.christmasObject = &world.CreateGameObject("Snowman");
  scene.springObject = &world.CreateGameObject("Palm");
  scene.controller = &world.CreateGameObject("Objects");
  auto& controller = scene.controller->AddComponent<StudioVarnel::ThemeGameObjectController>();
  // Either theme lists one object. Under Christmas the snowman is active and the palm is not;
  // under spring break it is the other way round.
  controller._themeGameObjectDatas = {{ThemeType::christmas_theme, {*scene.christmasObject}},
                                      {ThemeType::spring_break_theme, {*scene.springObject}}};
  return scene;
}

TEST_F(ThemesAndEventsTest, ChristmasIsStoredAndSwitchesSkyFogMaterialsAndObjectsButNotTheLight) {
  ThemeScene scene = BuildScene(world);
  engine::RenderSettings& look = world.renderSettings();
  // Copied before the switch, since look is a reference to the live settings and would show a
  // changed light on both sides of the later comparison.
  const Color ambient = look.ambientColor;
  scene.themes->SetTheme(ThemeType::christmas_theme);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ActiveTheme", ""), "christmas_theme");
  EXPECT_EQ(look.skybox, nullptr) << "applied 0.01 s later, not at once";
  Frames(2);
  EXPECT_EQ(look.skybox, scene.christmasSky);
  EXPECT_EQ(look.fogColor, (Color{0.9f, 0.9f, 1, 1}));
  EXPECT_EQ(look.ambientColor, ambient);
  EXPECT_NE(scene.material->MainTexture(), nullptr);
  EXPECT_TRUE(scene.material->IsKeywordEnabled("_MK_ALBEDO_MAP"));
  EXPECT_TRUE(scene.christmasObject->ActiveSelf());
  EXPECT_FALSE(scene.springObject->ActiveSelf());
}

TEST_F(ThemesAndEventsTest, SpringBreakKeepsTheSkyAndAClearColourKeepsTheMaterialsColour) {
  ThemeScene scene = BuildScene(world);
  // Christmas goes first so that there is a sky and a colour to keep. The material starts green
  // (0, 1, 0) and Christmas makes it white, so white at the end means spring break neither applied
  // its grey nor went back to the green.
  scene.themes->SetTheme(ThemeType::christmas_theme);
  Frames(2);
  scene.themes->SetTheme(ThemeType::spring_break_theme);
  Frames(2);
  EXPECT_EQ(world.renderSettings().skybox, scene.christmasSky) << "spring break leaves the sky";
  EXPECT_EQ(scene.material->MainColor(), (Color{1, 1, 1, 1})) << "alpha 0 keeps the colour";
  EXPECT_EQ(scene.material->MainTexture()->Name(), "Look") << "but the texture is applied";
  EXPECT_TRUE(scene.springObject->ActiveSelf());
  EXPECT_FALSE(scene.christmasObject->ActiveSelf());
}

TEST_F(ThemesAndEventsTest, AControllerEnabledLaterReadsTheStoredThemeAndABadTextIsNormal) {
  ThemeScene scene = BuildScene(world);
  scene.controller->SetActive(false);
  // Written straight into the prefs and not through SetTheme, so no switch is announced. The
  // controller can learn of the theme only by reading the stored text when it is enabled.
  engine::PlayerPrefs::SetString("ActiveTheme", "spring_break_theme");  // while it was away
  scene.controller->SetActive(true);
  EXPECT_TRUE(scene.springObject->ActiveSelf()) << "no theme event was needed";
  EXPECT_FALSE(scene.christmasObject->ActiveSelf());

  // A text that matches no theme reads as the normal theme. It is read twice so that the log count
  // can tell one message per bad text from one per read, and the stored text itself stays as it
  // was.
  engine::PlayerPrefs::SetString("ActiveTheme", "autumn_theme");
  EXPECT_EQ(ThemeManager::StoredTheme(), ThemeType::normal_theme);
  EXPECT_EQ(ThemeManager::StoredTheme(), ThemeType::normal_theme);
  EXPECT_EQ(Lines("names no theme"), 1) << "one line, however often it is read";
  EXPECT_EQ(engine::PlayerPrefs::GetString("ActiveTheme", ""), "autumn_theme");
}

TEST_F(ThemesAndEventsTest, AParticleEffectTakesTheThemesPiecesOnItsOwnMaterialAndGivesThemBack) {
  ThemeScene scene = BuildScene(world);
  const auto dot = std::make_shared<engine::Texture>("Dot", 2, 2);
  auto shared = std::make_shared<engine::Material>("Particles", "Sparkles");
  shared->SetMainTexture(dot);
  const auto flake = std::make_shared<engine::Texture>("Flake", 2, 2);
  StudioVarnel::ThemeMaterialData snow;
  snow.AlbedoTexture = flake;
  // The object is inactive while the material and the theme table are filled in, so the follower
  // is enabled with its data complete. The effect made later depends on this: no theme switch
  // follows its creation, and it takes the flake from the stored theme alone.
  auto makeEffect = [&](const char* name) -> engine::ParticleEffect& {
    GameObject& object = world.CreateGameObject(name);
    object.SetActive(false);
    engine::ParticleEffect& effect = object.AddComponent<engine::ParticleEffect>();
    effect.material = shared;
    auto& follower = object.AddComponent<StudioVarnel::ThemeParticleObject>();
    // The normal theme has an entry, but with no texture in it. Going back to normal therefore has
    // to restore the dot the effect had before, as there is nothing in the table to apply.
    follower._themeDatas = {{ThemeType::normal_theme, {StudioVarnel::ThemeMaterialData{}}},
                            {ThemeType::christmas_theme, {snow}}};
    object.SetActive(true);
    return effect;
  };
  engine::ParticleEffect& sparkles = makeEffect("Sparkles");
  GameObject& plain = world.CreateGameObject("Plain");
  plain.AddComponent<engine::ParticleEffect>().material = shared;

  scene.themes->SetTheme(ThemeType::christmas_theme);
  Frames(2);
  EXPECT_EQ(sparkles.material->MainTexture(), flake);
  EXPECT_EQ(shared->MainTexture(), dot) << "the effects that shared its material keep theirs";
  engine::ParticleEffect& later = makeEffect("Later");
  EXPECT_EQ(later.material->MainTexture(), flake) << "reads the stored theme when enabled";
  scene.themes->SetTheme(ThemeType::normal_theme);
  Frames(2);
  EXPECT_EQ(sparkles.material->MainTexture(), dot) << "a theme without pieces gives its own back";
}

TEST_F(ThemesAndEventsTest, ASeasonTurnsTheLandBesideTheTrackAndTheNormalThemeGivesItBack) {
  ThemeManager& themes = BuildThemes({});
  const SceneryStyle& day = FindSceneryStyle("day");
  // The materials are fetched before any theme is set and held through all the switches. The
  // checks below thus prove that these same objects are recoloured, not that new ones are handed
  // out.
  const auto meadow = SceneryMaterial(day, "meadow");
  const auto kerb = SceneryMaterial(day, "kerb");
  // A wax number beyond the style's list wraps round it: with five colours, wax 37 would take
  // entry 37 % 5 = 2. The expected colour below is worked out in the same way.
  const auto wax = SceneryMaterial(day, "wax37");
  const Color dayKerb = kerb->MainTexture()->GetPixel(0, 0);
  themes.SetTheme(ThemeType::christmas_theme);
  Frames(2);
  EXPECT_EQ(meadow->MainColor(), (Color{0.94f, 0.96f, 1, 1})) << "snow on the meadow";
  EXPECT_NE(wax->MainColor(), day.waxes[37 % day.waxes.size()]) << "every giant candle";
  // Goes from one season straight to another, with no normal theme between. The last switch must
  // then bring back the day's own colours and not those of the season before.
  themes.SetTheme(ThemeType::halloween_theme);
  Frames(2);
  EXPECT_NE(kerb->MainTexture()->GetPixel(0, 0), dayKerb) << "the kerbs take the dusk's stripes";
  themes.SetTheme(ThemeType::normal_theme);
  Frames(2);
  EXPECT_EQ(meadow->MainColor(), day.meadow);
  EXPECT_EQ(wax->MainColor(), day.waxes[37 % day.waxes.size()]);
  EXPECT_EQ(kerb->MainTexture()->GetPixel(0, 0), dayKerb);
}

// ---- the summer gate's spacing -------------------------------------------------------------

TEST_F(ThemesAndEventsTest, TheGateStandsOnTheLevelsItsSpacingPicks) {
  // The gate falls on the first level and then on every spacing-th one. A spacing of 0 gives the
  // first level alone, and -1 gives each level from the first on.
  struct Case {
    int first, spacing;
    std::vector<int> gates;  // among played-level counts 1 to 20
  };
  // With first 10 and spacing 3 the gates are 10, 13, 16 and 19; the next would be 22, past the
  // counts tried. Counts below the first never get a gate, which the case with -1 shows for 1 to
  // 4.
  const Case cases[] = {
      {10, 3, {10, 13, 16, 19}},
      {3, 0, {3}},
      {5, -1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {1, -2, {}},  // a negative spacing other than -1 places none
  };
  for (const Case& c : cases) {
    std::vector<int> gates;
    for (int n = 1; n <= 20; ++n) {
      if (SummerEvent::GateFits(n, c.first, c.spacing)) gates.push_back(n);
    }
    EXPECT_EQ(gates, c.gates) << "first " << c.first << ", spacing " << c.spacing;
  }
}

// ---- the wick offered every third level -----------------------------------------------------

struct WickScene {
  CustomEventManager* events = nullptr;
  GameObject* level = nullptr;
  std::vector<int> loaded;  // the wicks the pickups were told to give
};

// A record on unique level 2, whose pickup lies at (1, 0, 40) of the level.
std::shared_ptr<WickScene> BuildWickScene(engine::World& world, int target, int played,
                                          int chosenWick) {
  // The target is a zero-based index, so 0 stands for wick 1. Both prefs are in place before the
  // manager exists, and a test can still change them or the record until the half second has
  // passed.
  engine::PlayerPrefs::SetInt("Target_Wick_Index", target);
  engine::PlayerPrefs::SetInt("Level_Played_CORE_LOOP", played);
  auto& root = world.CreateGameObject("Persistent").AddComponent<PersistentManagerRoot>();
  world.CreateGameObject("Saves").AddComponent<SaveSystemManager>()._persistentManagerRootScript =
      root;
  SaveData& record = root.GetSaveSystem().Data();
  record.chosenWickIndex = chosenWick;
  record.lastPlayedUniqueLevel = 2;
  auto scene = std::make_shared<WickScene>();
  scene->level = &world.CreateGameObject("Level");
  scene->level->transform().SetPosition({0, 0, 100});
  CustomEventManager& events = world.CreateGameObject("Events").AddComponent<CustomEventManager>();
  events.hooks.levelRoot = [level = scene->level] { return level; };
  // The factory must hang the pickup under the parent it is given: the position from the table is
  // local to the level. It asks for the current world when called, so it needs no captured
  // reference.
  events._wickObject = [](engine::Transform* parent) -> GameObject& {
    return engine::World::Current().CreateGameObject("Pickup", parent);
  };
  // Indexed by unique level minus one: level 2 finds (1, 0, 40) and level 1 finds an empty place.
  // With the level itself at z 100, the pickup ends at z 140 in the world.
  events._wickObjectPositionsInLevels = {std::nullopt, engine::Vec3(1, 0, 40)};
  // The hook holds a share of the scene, so the list it writes to lives as long as the hook does,
  // even if the test has dropped its own pointer. The scene points back at the manager without
  // owning it, so no cycle arises.
  events.hooks.loadWick = [scene](GameObject&, int wick) { scene->loaded.push_back(wick); };
  scene->events = &events;
  return scene;
}

TEST_F(ThemesAndEventsTest, AWickIsOfferedOnOddThirdLevelsOfTheModeUnlessTheWickIsOwned) {
  // A wick is owned when its number, target + 1, is not above chosenWick. Target 1 with chosenWick
  // 1 asks for wick 2 and is offered; target 0 with chosenWick 1 asks for wick 1, so the target
  // moves on to 1 and this level gets no pickup.
  struct Case {
    int target, played, chosenWick;
    bool placed;
    int targetAfter;
  };
  const Case cases[] = {
      {0, 3, 0, true, 0},     // wick 1 on level 3
      {1, 9, 1, true, 1},     // wick 2 on level 9
      {0, 4, 0, false, 0},    // an even level
      {0, 6, 0, false, 0},    // a multiple of three, but even
      {0, 9, 1, false, 1},    // wick 1 owned already: the next one is the target
      {-1, 3, 0, false, -1},  // every wick handed out
      {2, 15, 0, false, 2},   // only the first two are offered on the track
  };
  for (const Case& c : cases) {
    // The prefs outlive a world, so a target moved on by one case would otherwise leak into the
    // next.
    engine::PlayerPrefs::ResetForTests();
    // Hides the fixture's world, so that a case starts without the earlier managers and levels.
    // Frames() would step the fixture's world, which is why the steps below are written out.
    engine::World world;
    const auto scene = BuildWickScene(world, c.target, c.played, c.chosenWick);
    const std::string what = "target " + std::to_string(c.target) + ", level " +
                             std::to_string(c.played) + ", owned " + std::to_string(c.chosenWick);
    // 20 frames are 0.333 s, still short of the half second; the next 20 bring it to 0.667 s.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(scene->events->WickInLevel(), nullptr) << what << ": not before half a second";
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    GameObject* pickup = scene->events->WickInLevel();
    // An assertion that ends the test, because the lines below use the pickup whenever one is
    // expected.
    ASSERT_EQ(pickup != nullptr, c.placed) << what;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Target_Wick_Index", 0), c.targetAfter) << what;
    if (!pickup) continue;
    EXPECT_EQ(scene->loaded, std::vector<int>{c.target + 1}) << what;
    EXPECT_EQ(pickup->transform().Parent(), &scene->level->transform()) << what;
    EXPECT_EQ(pickup->transform().Position(), engine::Vec3(1, 0, 140)) << what;
  }
}

TEST_F(ThemesAndEventsTest, APlacedWickHidesWhenTheModesCountMovesOffItAndShowsWhenBack) {
  const auto scene = BuildWickScene(world, 0, 3, 0);
  Frames(40);
  GameObject* pickup = scene->events->WickInLevel();
  ASSERT_NE(pickup, nullptr);
  engine::PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 4);  // as if the mode switched
  // Changing the count does nothing by itself; the check has to be asked for, and its result is
  // looked at once the wait is over. Count 4 hides the pickup, and count 9, again an odd multiple
  // of three, shows the same one.
  scene->events->CheckWickObjects();
  Frames(40);
  EXPECT_FALSE(pickup->ActiveSelf());
  engine::PlayerPrefs::SetInt("Level_Played_CORE_LOOP", 9);
  scene->events->CheckWickObjects();
  Frames(40);
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_EQ(scene->loaded.size(), 1u) << "one pickup, shown again";
  EXPECT_EQ(scene->level->transform().Children().size(), 1u);
}

TEST_F(ThemesAndEventsTest, ALevelWithoutAPlaceForTheWickGetsNoneAndSaysSo) {
  const auto scene = BuildWickScene(world, 0, 3, 0);
  // Changed after the scene is built but before the first frame, so the delayed check sees level
  // 1. Count 3 and target 0 would otherwise earn a pickup, which leaves the empty place as the
  // sole reason for none.
  SaveSystemManager::Instance()->GetSaveData()->lastPlayedUniqueLevel = 1;
  Frames(40);
  EXPECT_EQ(scene->events->WickInLevel(), nullptr);
  EXPECT_EQ(Lines("no place for a wick pickup"), 1);
}

// ---- registries --------------------------------------------------------------------------

TEST_F(ThemesAndEventsTest, BoundObjectsComeBackByIdInRegistrationOrderEachOnce) {
  CustomEventManager& events = world.CreateGameObject("Events").AddComponent<CustomEventManager>();
  Frames(1);
  std::vector<CustomEventObject*> objects;
  for (int id : {2, 1, 2, 3}) {
    GameObject& object = world.CreateGameObject("Bound");
    CustomEventObject& bound = object.AddComponent<CustomEventObject>();
    bound._myObjectData.objectID = id;
    events.AddToCustomEventBoundList(bound);  // a second registration is no duplicate
    objects.push_back(&bound);
  }
  // Objects 0 to 3 carry the ids 2, 1, 2, 3. The first one is switched off and on because a fresh
  // registration at the end of the list would show up as a changed order.
  objects[0]->gameObject().SetActive(false);
  objects[0]->gameObject().SetActive(true);  // enabled again: registers again, still once
  // Id 2 is asked for twice, yet its two objects come back once each, and the object with id 1 is
  // left out.
  const std::vector<CustomEventObject*> found = events.GetCustomEventBoundObjects({{2}, {2}, {3}});
  EXPECT_EQ(found, (std::vector<CustomEventObject*>{objects[0], objects[2], objects[3]}));
}

TEST_F(ThemesAndEventsTest, APlatformPutsItsTextureBackWhenDisabledAndKeepsTheFirstKey) {
  CustomEventManager& events = world.CreateGameObject("Events").AddComponent<CustomEventManager>();
  const auto own = std::make_shared<engine::Texture>("Own", 2, 2);
  auto material = std::make_shared<engine::Material>("Lit", "Platform");
  material->SetMainTexture(own);
  GameObject& platform = world.CreateGameObject("Track");
  engine::SceneKit::AddBox(platform, {1, 1, 1}, Color{1, 1, 1, 1});
  // Replaces the box's own material with one the test also holds, so a texture set through the
  // setter can be read directly from it.
  platform.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
  CustomEventMaterialSetter& setter = platform.AddComponent<CustomEventMaterialSetter>();
  setter._materialKey = CustomEventManager::kPlatformMaterialKey;
  GameObject& other = world.CreateGameObject("Other");
  CustomEventMaterialSetter& second = other.AddComponent<CustomEventMaterialSetter>();
  // Claims the same key as the platform above. The first setter keeps the key, and the second is
  // reported in the log instead of replacing it.
  second._materialKey = CustomEventManager::kPlatformMaterialKey;
  Frames(1);
  EXPECT_EQ(events.GetCoreLoopMaterials(CustomEventManager::kPlatformMaterialKey), &setter);
  EXPECT_EQ(Lines("second platform material"), 1);

  setter.SwitchMaterialProperties(std::make_shared<engine::Texture>("Sand", 2, 2));
  EXPECT_EQ(material->MainTexture()->Name(), "Sand");
  // Disabling is the moment of the restore. The material is shared and outlives the object, so an
  // event texture left on it would show wherever else it is used. The check compares with the very
  // texture object it had at the start.
  platform.SetActive(false);
  EXPECT_EQ(material->MainTexture(), own) << "the shared material never keeps the sand";
}

}  // namespace
