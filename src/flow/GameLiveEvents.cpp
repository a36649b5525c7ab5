/*
 * Connects the live events and themes to a newly built scene, mostly by filling in callbacks that
 * run later. Hooks that need a manager hold it by engine::Ref and check it on each call, so a hook
 * that outlives its target does nothing. The theme builder likewise captures copies, since the
 * parts are read only during wiring.
 */
#include "flow/GameLiveEvents.h"

#include <algorithm>

#include "candles/CollectableWick.h"
#include "flow/GameScenes.h"
#include "flow/SessionManager.h"
#include "liveops/AdminManager.h"
#include "liveops/BackgroundCanvas.h"
#include "liveops/CustomEventManager.h"
#include "liveops/CustomEventObject.h"
#include "liveops/SceneBackdrop.h"
#include "liveops/SummerEventContent.h"
#include "liveops/ThemeManager.h"
#include "liveops/ThemeScenery.h"
#include "movement/PlayerMovementController.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"
#include "platform/render/RenderSettings.h"
#include "progression/ItemManager.h"
#include "progression/ShopUIController.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A null object is allowed and binds nothing.
void Bind(GameObject* object, int id) {
  if (object) object->AddComponent<CustomEventObject>()._myObjectData.objectID = id;
}

// Where each level file places a kind of its own (the last one), by unique level - 1.
std::vector<std::optional<engine::Vec3>> PlacesOf(const GameContent& content, const char* kind) {
  std::vector<std::optional<engine::Vec3>> positions;
  for (const LevelTemplateData& level : content.levels) {
    std::optional<engine::Vec3> place;
    for (const TrackObjectEntry& item : level.objects) {
      if (item.kind == kind) place = item.position;
    }
    // Pushed even when empty, to keep index and level in step: if only the second of three levels
    // has the kind, the result is empty, position, empty.
    positions.push_back(place);
  }
  return positions;
}

// The wick offered every third level: the track's own pickup, told its wick afterwards.
void WireWickOffer(const GameContent& content, CustomEventManager& events) {
  events._wickObjectPositionsInLevels = PlacesOf(content, kWickSpotKind);
  events._wickObject = [](engine::Transform* parent) -> GameObject& {
    // Ids of its own, as looks have: a pickup offered on this level must not move the ids,
    // and so the order of the trigger reports, of what later levels build.
    engine::CosmeticScope ownIds;
    TrackObjectEntry entry;
    entry.kind = "wick";
    if (GameObject* pickup = TrackObjectRegistry::BuildObject(entry, parent)) return *pickup;
    return engine::World::Current().CreateGameObject("wick", parent);  // no track kinds
  };
  events.hooks.loadWick = [](GameObject& pickup, int wickIndex) {
    // The plain fallback object made above has no CollectableWick and is passed over.
    if (auto* wick = pickup.GetComponent<CollectableWick>()) wick->LoadWick(wickIndex);
  };
}

void WireEvents(const LiveEventsParts& parts) {
  CustomEventManager& events = *parts.events;
  SummerEventContent summer;
  // Borrowed pointer: the content keeps owning the settings.
  summer.settings = parts.content->settings.get();
  summer.gatePositions = PlacesOf(*parts.content, kEventGateKind);
  summer.unlockToken = parts.content->publisher.summerEventUnlockToken;
  summer.rewardedToken = parts.content->publisher.summerEventRewardedToken;
  if (parts.backdrop) {
    summer.sceneryStart = parts.backdrop->start;
    summer.sceneryLength = parts.backdrop->length;
  }
  events._customEventDataArray = {BuildSummerEventData(summer)};
  // What an event's mode changes registers only when an event runs: a scene without one
  // stays exactly as it was.
  if (events.AnyEventEnabled() && parts.backdrop)
    Bind(parts.backdrop->meadow, SummerEventObjects::kMeadow);
  if (parts.menu) events._eventJoinButtonParent = *parts.menu;
  if (parts.canvas) events._eventJoinPanelParent = *parts.canvas;

  CustomEventManager::GameHooks& hooks = events.hooks;
  const Ref<ItemManager> items(parts.items);
  hooks.setCurrentCandle = [items](int index) {
    if (ItemManager* manager = items.Get()) manager->SetCurrentCandle(index);
  };
  const Ref<PlayerMovementController> runner(parts.movement);
  hooks.haltRunner = [runner] {
    if (PlayerMovementController* r = runner.Get()) r->StartTransition();
  };
  hooks.resumeRunner = [runner] {
    if (PlayerMovementController* r = runner.Get()) r->EndTransition();
  };
  const Ref<SessionManager> session(parts.session);
  // The session is asked at each call, so the answer follows the level now loaded; it is null
  // without a session or a level.
  hooks.levelRoot = [session]() -> GameObject* {
    return session ? session->currentLevelObject.Get() : nullptr;
  };
  const Ref<UIManager> ui(parts.ui);
  hooks.addStartScreenElement = [ui](GameObject& element) {
    if (UIManager* coordinator = ui.Get()) coordinator->customUIElements.emplace_back(element);
  };
  hooks.onStartSession = &UIManager::OnStartSession;
  hooks.onOtherModeItemTapped = &ShopUIController::OnClickDifferendEventItem;
  WireWickOffer(*parts.content, events);
  // Runs last, so that the event data, parents and hooks are in place for whatever the check
  // starts.
  events.CheckCustomEvents();
}

void WireThemes(const LiveEventsParts& parts) {
  // Held by reference: the admin may ask for the themes many frames later.
  Ref<GameObject> decor, farPicture, street;
  // These values stand when the scene has no backdrop.
  float start = -40, length = 900;
  if (parts.backdrop) {
    if (parts.backdrop->decor) decor = *parts.backdrop->decor;
    if (parts.backdrop->backgroundCanvas)
      farPicture = parts.backdrop->backgroundCanvas->gameObject();
    start = parts.backdrop->start;
    length = parts.backdrop->length;
  }
  if (parts.street) street = *parts.street;
  // Read now and captured by value, because the scene's fog may have another colour by the time
  // the admin asks.
  const engine::Color levelFog = engine::World::Current().renderSettings().fogColor;
  std::vector<std::string> backgrounds;
  if (parts.content) {
    for (const LevelTemplateData& level : parts.content->levels) {
      // Each background is kept once, in order of first appearance: a, b, a gives a, b.
      if (std::find(backgrounds.begin(), backgrounds.end(), level.background) == backgrounds.end())
        backgrounds.push_back(level.background);
    }
  }
  auto build = [decor, farPicture, street, start, length, levelFog, backgrounds]() {
    ThemeScene scene;
    scene.decor = decor.Get();
    scene.farPicture = farPicture.Get();
    scene.street = street.Get();
    scene.start = start;
    scene.length = length;
    scene.levelFog = levelFog;
    // With no level backgrounds, the scene keeps its default `sceneryStyles`.
    if (!backgrounds.empty()) scene.sceneryStyles = backgrounds;
    return &BuildThemes(scene);
  };

  // Both the shared pointer and the optional inside it may be empty.
  const bool asked = parts.pendingTheme && *parts.pendingTheme;
  if (SceneNeedsThemes(asked)) {
    StudioVarnel::ThemeManager* themes = build();
    if (asked) {
      themes->_switchOnStart = **parts.pendingTheme;
      // The optional is shared by every load of the game scene, so clearing it keeps a later load
      // from applying the theme again.
      parts.pendingTheme->reset();
    }
  }
  // The admin's theme switch makes them in a normal scene when it is first pressed.
  if (auto* admin = engine::World::Current().FindObjectOfType<AdminManager>()) {
    admin->themes = [build]() {
      // An existing manager is reused, whether made during wiring or by an earlier press, so
      // repeated presses do not build a second.
      auto* themes = engine::World::Current().FindObjectOfType<StudioVarnel::ThemeManager>();
      if (themes) return themes;
      themes = build();
      // Only this late path calls Initialize itself, so the admin receives a manager that is
      // already set up.
      themes->Initialize();
      return themes;
    };
  }
}

}  // namespace

// The AdminManager must already exist, as WireThemes looks it up just once; BuildGameScene creates
// it shortly before. Themes can do without content, events cannot.
void WireLiveEvents(const LiveEventsParts& parts) {
  WireThemes(parts);
  if (parts.events && parts.content) WireEvents(parts);
}
