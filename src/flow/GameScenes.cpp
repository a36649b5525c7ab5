#include "flow/GameScenes.h"

#include <memory>

#include "candles/CandleTrackObjects.h"
#include "candles/PriceManager.h"
#include "candles/RunScene.h"
#include "candles/StartingChain.h"
#include "candles/StationTrackObjects.h"
#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "core/RemoteConfigManager.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/CurrencyUI.h"
#include "core/widgets/FeedbackManager.h"
#include "core/widgets/GameCameras.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ItemSprites.h"
#include "core/widgets/LoadingScreen.h"
#include "core/widgets/PopupManager.h"
#include "core/widgets/SoundManager.h"
#include "flow/GameLiveEvents.h"
#include "flow/HighScoreManager.h"
#include "flow/SessionLevelEnd.h"
#include "flow/SessionManager.h"
#include "flow/SessionRewards.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/BusinessController.h"
#include "levelend/CardSprites.h"
#include "levelend/FailCanvasController.h"
#include "levelend/LevelEndCards.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallScene.h"
#include "levelend/MoneyTowerLook.h"
#include "levelend/StoreStreet.h"
#include "levelend/WinCanvasController.h"
#include "liveops/AdminManager.h"
#include "liveops/AdminPanel.h"
#include "liveops/AdminSceneController.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/BackgroundCanvas.h"
#include "liveops/CrashylticsTestScript.h"
#include "liveops/CustomEventManager.h"
#include "liveops/DynamicResolutionManager.h"
#include "liveops/OneSignalManager.h"
#include "liveops/SceneBackdrop.h"
#include "liveops/SummerEventContent.h"
#include "liveops/ThemeParticleLooks.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/RunnerLook.h"
#include "movement/SwerveInputManager.h"
#include "persistence/FinishLine.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelTemplates.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveSystemManager.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "progression/ColorPaletteManager.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeButtons.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeUIController.h"
#include "seasonpass/BattlePassDemoScene.h"
#include "ui/GameScreens.h"
#include "ui/PopupScreen.h"
#include "ui/ShopScreen.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

PublisherSettings PublisherSettings::Load(const std::string& path) {
  PublisherSettings settings;
  std::string why;
  const std::optional<std::string> text = engine::ReadFile(path, &why);
  const nlohmann::json document = text ? engine::ParseJson(*text, &why) : nlohmann::json();
  if (!document.is_object()) {
    engine::Log::Error("publisher settings " + path + " unreadable; ads and attribution stay off" +
                       (why.empty() ? "" : ": " + why));
    return settings;
  }
  engine::JsonReader reader(document, "publisher settings");
  reader.Read("advertisingAppKey", settings.advertisingAppKey);
  reader.Read("levelMilestoneTokens", settings.levelMilestoneTokens);
  reader.Read("rewardedMilestoneTokens", settings.rewardedMilestoneTokens);
  reader.Read("summerEventUnlockToken", settings.summerEventUnlockToken);
  reader.Read("summerEventRewardedToken", settings.summerEventRewardedToken);
  return settings;
}

namespace {

// The money tower's height at the top of the score wall (1,000 layers one unit apart).
constexpr float kTowerStackHeight = 1000;
// Scenery along the longest level and its store street.
constexpr float kBackdropLength = 900;
// The admin green screen: the camera's plain colour.
const engine::Color kGreenScreen{0.0f, 0.69f, 0.25f, 1};
// The render-quality measurement: frames per measurement and the frame rate to reach.
constexpr float kBenchmarkFrames = 30;
constexpr float kTargetFramerate = 40;

GameObject& Child(const char* name, GameObject& parent) {
  return World::Current().CreateGameObject(name, &parent.transform());
}

template <class T>
GameObject& ButtonFor(const char* name, GameObject& parent, T& target, void (T::*method)()) {
  GameObject& object = Child(name, parent);
  object.AddComponent<engine::Button>().AddListener(target, method);
  return object;
}

// The persistent root as a template: the preload scene holds one, and a game scene
// opened by itself makes its own from the same template.
GameObject& BuildPersistentRootTemplate(const GameContent& content,
                                        std::shared_ptr<LevelTemplates> levels) {
  World& world = World::Current();
  GameObject& root = world.CreateTemplate("PersistentManagerRoot");
  PersistentManagerRoot& persistent = root.AddComponent<PersistentManagerRoot>();
  LevelLoader& loader = root.AddComponent<LevelLoader>();
  persistent.levelLoader = loader;
  loader.persistentManagerRoot = persistent;
  loader._gameSettings = content.settings.get();
  loader.levelTemplates = std::move(levels);
  for (const LevelTemplateData& level : content.levels) {
    loader.levelBackgrounds.push_back(level.background);
    loader.fogColors.push_back(level.fogColor);
  }
  loader.levelSequenceFile = content.levelSequenceFile;
  loader.milestoneTokens = content.publisher.levelMilestoneTokens;
  loader.currentCandleMode = [] { return CustomEventManager::CurrentCandleMode(); };
  loader._colorPalettePopupData = content.popups.colorPalettePopup;

  const LoadingScreen loading = BuildLoadingScreen(root);
  loader.loadingCanvas = *loading.screen;
  loader.loadingSlider = *loading.progressBar;

  GameObject& ads = Child("AdvertisementManager", root);
  AdvertisementManager& adManager = ads.AddComponent<AdvertisementManager>();
  adManager.gameSettings = content.settings.get();
  adManager._appKey = content.publisher.advertisingAppKey;
  adManager.rewardedMilestoneTokens = content.publisher.rewardedMilestoneTokens;
  adManager.currentLevel = [] {
    SessionManager* session = SessionManager::Instance();
    return session ? session->GetCurrentLevel(false, Items::CandleTypes::CORE_LOOP) : 1;
  };

  Child("SaveSystemManager", root).AddComponent<SaveSystemManager>()._persistentManagerRootScript =
      persistent;
  return root;
}

struct Templates {
  Ref<GameObject> persistentRoot;
  Ref<GameObject> eventSystem;
  Ref<GameObject> pushHook;
};

// Admin mode, the scenery it switches, render quality and the crash-report test.
SceneBackdrop BuildLiveOps(GameObject& canvas, GameSettings* settings,
                           DynamicResolutionManager& resolution) {
  World& world = World::Current();
  const SceneBackdrop backdrop = BuildSceneBackdrop(kBackdropLength);
  engine::Camera* camera = nullptr;
  if (GameObject* main = world.FindGameObject("Main Camera")) {
    camera = main->GetComponent<engine::Camera>();
  }
  if (camera) camera->backgroundColor = kGreenScreen;
  AdminSceneController& display =
      world.CreateGameObject("AdminSceneController").AddComponent<AdminSceneController>();
  display._sceneBackground = backdrop.background;
  display._camera = camera;
  display._cameraBackground = backdrop.backgroundCanvas->gameObject();

  AdminManager& admin = world.CreateGameObject("AdminManager").AddComponent<AdminManager>();
  admin._gameSettings = settings;
  AdminPanel::Build(canvas, admin);  // over every other screen

  resolution.benchmarkFrames = kBenchmarkFrames;
  resolution.targetFramerate = kTargetFramerate;
  resolution.gameSettings = settings;
  for (engine::VirtualCamera* rig : world.FindObjectsOfType<engine::VirtualCamera>()) {
    resolution.cameras.emplace_back(rig);
  }
  resolution.backgroundCanvas = backdrop.backgroundCanvas;
  resolution.sceneDecor = backdrop.decor;

  world.CreateGameObject("CrashylticsTest").AddComponent<CrashylticsTestScript>();
  return backdrop;
}

using PendingTheme = std::shared_ptr<std::optional<StudioVarnel::ThemeType>>;

void BuildGameScene(const GameContent& content, const Templates& templates,
                    const PendingTheme& pendingTheme) {
  World& world = World::Current();
  GameSettings* settings = content.settings.get();

  // Remote values land in the tuning asset before anyone reads it.
  world.CreateGameObject("RemoteConfigManager").AddComponent<RemoteConfigManager>().gameSettings =
      settings;

  GameObject& runner = world.CreateGameObject("Player");
  runner.SetTag("Player");
  runner.transform().SetPosition({0, 0, 0});
  SwerveInputManager& swerve = runner.AddComponent<SwerveInputManager>();
  PlayerMovementController& movement = runner.AddComponent<PlayerMovementController>();
  movement.inputManager = swerve;
  movement.gameSettings = settings;
  engine::SceneKit::AddKinematicBody(runner);
  engine::SceneKit::AddBoxCollider(runner, {1.0f, 2.0f, 1.0f}, false, {0, 1, 0});
  GameObject& body = Child("Body", runner);
  body.transform().SetLocalPosition({0, 1, 0});
  engine::SceneKit::AddBox(body, {0.9f, 2.0f, 0.9f}, engine::Color{0.25f, 0.45f, 0.95f, 1});
  BuildRunnerLook(runner);  // the worker pushing the chain, over the box (movement/)

  // The managers ride with the runner: the front stack measures the chain's reach from here.
  GameObject& managers = world.CreateGameObject("Managers", &runner.transform());
  FrontStackMovementManager& frontStack = managers.AddComponent<FrontStackMovementManager>();
  PriceManager& price = managers.AddComponent<PriceManager>();
  UpgradeManager& upgrades = managers.AddComponent<UpgradeManager>();
  ItemManager& items = managers.AddComponent<ItemManager>();
  ColorPaletteManager& palettes = managers.AddComponent<ColorPaletteManager>();
  palettes._colorPaletteDataArray = content.palettes;
  palettes._gameSettings = settings;
  palettes._colorPalettePopupData = content.popups.colorPalettePopup;
  CustomEventManager& events = managers.AddComponent<CustomEventManager>();
  FeedbackManager& feedback = managers.AddComponent<FeedbackManager>();
  ConfettiHandler& confetti = managers.AddComponent<ConfettiHandler>();
  // A best score in season throws its pieces: bats, snowflakes, hearts or flowers.
  confetti.dressPieces = &StudioVarnel::DressInSeason;

  DynamicResolutionManager& resolution = managers.AddComponent<DynamicResolutionManager>();
  managers.AddComponent<HighScoreManager>();
  // Vibration and sound follow the player's switches (ui/).
  feedback.gameSettings = settings;
  world.CreateGameObject("AudioManager").AddComponent<SoundManager>().gameSettings = settings;

  GameObject& sessionObject = world.CreateGameObject("SessionManager");
  SessionManager& session = sessionObject.AddComponent<SessionManager>();
  upgrades.gameSettings = settings;
  upgrades.session = session;
  items.gameSettings = settings;

  // The level end: the street of stores (placed by the session), the wall and the tower.
  GameObject& street = world.CreateGameObject("Business");
  StoreStreet stores = BuildStoreStreet(street, settings, session, price);
  BusinessController& business = *stores.business;
  BrandNamingRenderer& brand = *stores.brandSign;
  // The score wall closes the street behind the back stores and the tower (street z 9),
  // its foot level with the tower's start, so the raising camera sees the tower against it.
  GameObject& wallObject = Child("LevelEndWall", street);
  wallObject.transform().SetLocalPosition({0, 0, 11.5f});
  LevelEndWall& wall = BuildLevelEndWall(wallObject, settings);
  GameObject& tower = Child("MoneyTower", street);
  tower.transform().SetLocalPosition({0, 0, 9});
  engine::SceneKit::AddBox(tower, {2, 1, 2}, engine::Color{0.35f, 0.75f, 0.35f, 1});
  // A stack of notes under the top block, long enough for the highest rise; it starts
  // below the street's floor, so only the risen part shows.
  GameObject& notes = Child("Stack", tower);
  notes.transform().SetLocalPosition({0, -kTowerStackHeight * 0.5f, 0});
  engine::SceneKit::AddBox(notes, {1.8f, kTowerStackHeight, 1.8f},
                           engine::Color{0.24f, 0.58f, 0.3f, 1});
  BuildMoneyTowerLook(tower, kTowerStackHeight);  // bundles of banknotes over it (levelend/)
  GameObject& countObject = Child("Count", tower);
  countObject.transform().SetLocalPosition({0, 1.4f, -1.1f});  // just over the top block
  engine::Text3D& towerCount = countObject.AddComponent<engine::Text3D>();
  towerCount.fontSize = 10;

  // The camera rig: the real camera and the virtual cameras of the run and the level end.
  GameCameras cameras = BuildGameCameras(runner, street, tower, *wall.highScoreIndicator, settings);
  MovementCamera& movementCamera = *cameras.movementCamera;
  CameraRaiser& raiser = *cameras.raiser;

  // Screens, each switched on and off by the UI coordinator.
  GameObject& canvas = world.CreateGameObject("Canvas");
  UIManager& ui = canvas.AddComponent<UIManager>();
  ui.session = session;
  ui.swerveInputManager = swerve;
  ui.gameSettings = settings;
  GameObject& menu = Child("PreLevelMenu", canvas);
  ui.preLevelMenu = menu;
  GameObject& startButton =
      ButtonFor(ControlNames::kStartButton, menu, session, &SessionManager::StartGameButtonFunc);
  GameObject& tutorial = Child("SwerveTutorial", canvas);
  tutorial.SetActive(false);
  ui.swerveTutorial = tutorial;

  // The run: runner motion, front stack, price tag, candle types, starting chain.
  BuildRunScene({runner, managers, movementCamera.gameObject(), tutorial, settings});
  // Upgrades (progression/): the starting candles stand as a row until the start, so a
  // bought candle shows at once; a bought step buzzes.
  upgrades.UseStartingChain(*managers.GetComponent<StartingChain>());
  upgrades.feedbackManager = feedback;
  GameObject& businessUI = Child("BusinessUI", canvas);
  ButtonFor(ControlNames::kBusinessPassedButton, businessUI, session,
            &SessionManager::BusinessPassed);
  businessUI.SetActive(false);
  ui.businessUI = businessUI;
  DressGameScreens(canvas, ui);  // layout, pictures and texts of the screens (ui/)
  const CustomEventData summer = SummerEventRecord();
  BuildShopScreens(canvas, ui,
                   {settings,
                    items,
                    palettes,
                    session,
                    {{Items::CandleTypes::SUMMER_MODE,
                      {summer.eventModeRemoteString, summer.eventModeDefaultValue,
                       summer.eventActiveLevelRemoteString, summer.eventActiveDefaultLevel}}}});
  palettes.showShop = [screens = Ref<UIManager>(ui)] {
    if (UIManager* coordinator = screens.Get()) coordinator->ShowShop();
  };
  BuildPopupPanel(canvas)._popupDataArray = content.popups.popups;
  ui.upgradeButtonsUIController = BuildUpgradeButtons(menu, upgrades);
  upgrades.upgradeUI = ui.upgradeButtonsUIController;
  BrandingCanvasController& branding = BuildBrandingPopup(canvas, session, brand);
  branding.host = ui;
  ui.brandingCanvas = branding;
  LevelEndCards cards = BuildLevelEndCards(canvas, settings);  // drawn over everything
  ui.winCanvasController = *cards.win;
  cards.win->session = session;
  ui.failCanvasController = *cards.fail;
  // The card counts the money up on the heads-up money panel and flies crystals to its coin.
  if (engine::RectTransform* money = ui.currencyPanel.Get()) {
    cards.win->currencyPanel = money->gameObject().transform();
    if (engine::Transform* coin = money->gameObject().transform().Find("Coin")) {
      cards.win->crystalTarget = *coin->gameObject().GetComponent<engine::RectTransform>();
    }
  }
  if (CurrencyUI* currency = ui.currencyUI.Get())
    cards.win->totalScoreText = currency->currencyText;

  SessionLevelEnd& levelEnd = session.levelEnd;
  SessionRewards& rewards = session.rewards;
  session.playerMovementController = movement;
  session.movementCamera = movementCamera;
  session.raiserCamera = raiser;
  session.uiManager = ui;
  session.persistentManagerRootPrefab = templates.persistentRoot;
  session.eventSystemPrefab = templates.eventSystem;
  session.gameSettings = settings;
  session.levelEndWall = wall;
  session.levelEndBusiness = business;
  session.brandNamingRenderer = brand;
  session.upgradeManager = upgrades;
  session.swerveInputManager = swerve;
  session.dynamicResolutionManager = resolution;
  session.itemManager = items;
  session._startGameButton = startButton;

  levelEnd.gameSettings = settings;
  levelEnd.playerMovementController = movement;
  levelEnd.frontStackMovementManager = frontStack;
  levelEnd.priceManager = price;
  levelEnd.raiserCamera = raiser;
  levelEnd.confettiHandler = confetti;
  levelEnd.feedbackManager = feedback;
  levelEnd.uiManager = ui;
  levelEnd.itemManager = items;
  levelEnd.levelEndBusiness = business;
  levelEnd.levelEndWall = wall;
  levelEnd.moneyTower = tower;
  levelEnd.moneyTowerMoneyCount = towerCount;

  rewards.gameSettings = settings;
  rewards.priceManager = price;
  rewards.uiManager = ui;
  rewards.itemManager = items;
  rewards.upgradeManager = upgrades;
  rewards.levelEndBusiness = business;
  rewards.brandNamingRenderer = brand;
  const SceneBackdrop backdrop = BuildLiveOps(canvas, settings, resolution);
  WireLiveEvents({&content, &events, &items, &movement, &session, &ui, &menu, &canvas, &street,
                  &backdrop, pendingTheme});
  if (content.extendGameScene) content.extendGameScene();
}

}  // namespace

void GameScenes::Register(const GameContent& content) {
  World& world = World::Current();
  RegisterCoreTrackObjects();
  RegisterCandleTrackObjects();
  RegisterStationTrackObjects();  // stations, hazards and zones
  // A level's template is made when the level is first played.
  Templates templates;
  templates.persistentRoot =
      BuildPersistentRootTemplate(content, std::make_shared<LevelTemplates>(content.levels));
  GameObject& eventSystem = world.CreateTemplate("EventSystem");
  eventSystem.AddComponent<engine::EventSystem>();
  templates.eventSystem = eventSystem;
  GameObject& pushHook = world.CreateTemplate("OneSignalManager");
  pushHook.AddComponent<OneSignalManager>().settings = content.oneSignal;
  templates.pushHook = pushHook;

  world.scenes().Register(kPreloadScene, "Preload", [templates] {
    World& current = World::Current();
    current.Instantiate(*templates.persistentRoot);
    // The push hook lives for the process: one is enough.
    if (!current.FindObjectOfType<OneSignalManager>()) current.Instantiate(*templates.pushHook);
  });
  const GameContent* shared = &content;
  auto pendingTheme = std::make_shared<std::optional<StudioVarnel::ThemeType>>(content.startTheme);
  world.scenes().Register(kGameScene, "Game", [shared, templates, pendingTheme] {
    BuildGameScene(*shared, templates, pendingTheme);
  });
  // The pass draws its rewards with the game's own pictures.
  world.scenes().Register(kSeasonPassScene, "SeasonPass", [] {
    BuildBattlePassDemoScene({&GameSprites::Coin, &GameSprites::Crystal,
                              &GameSprites::CandleSilhouette,
                              [] { return GameSprites::ItemPicture("shop_glitter_gold"); },
                              [] { return GameSprites::ItemPicture("shop_glitter_silver_stars"); },
                              [] { return GameSprites::ItemPicture("shop_glitter_rainbow"); }});
  });
}
