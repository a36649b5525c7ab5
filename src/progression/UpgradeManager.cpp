#include "progression/UpgradeManager.h"

#include <memory>
#include <string>

#include "candles/CollectableCandle.h"
#include "candles/StartingChain.h"
#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/FeedbackManager.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeUIController.h"

namespace {

using Table = std::vector<GameSettings::UpgradeLevel>;

// The row of `table` for `level`. A saved level past the end (a remote table shorter than
// the one the player progressed on) reads the last row; the saved level itself is kept, so
// a longer table later gives the player their level back. An empty table has no row.
const GameSettings::UpgradeLevel* Row(const Table& table, int level, const char* name,
                                      bool& reported) {
  auto report = [&](const std::string& line) {
    if (!reported) engine::Log::Warning(line);
    reported = true;
  };
  if (table.empty()) {
    report(std::string("upgrade table ") + name + " is empty; the upgrade stays as it is");
    return nullptr;
  }
  const int last = static_cast<int>(table.size()) - 1;
  if (level < 0 || level > last) {
    report(std::string("upgrade level ") + std::to_string(level) + " is outside " + name + " (" +
           std::to_string(table.size()) + " rows); using row " +
           std::to_string(engine::Clamp(level, 0, last)));
    level = engine::Clamp(level, 0, last);
  }
  return &table[static_cast<size_t>(level)];
}

// A bought candle grows and shrinks back once, with its wax bands, to show where it went.
void PulseCandle(engine::GameObject& candle) {
  constexpr const char* kLayerSize = "LayerSize";
  std::shared_ptr<engine::Material> material;
  auto* renderer = candle.GetComponent<engine::MeshRenderer>();
  // The candle's own material: the shared wax must not pulse on every candle of the level.
  if (renderer && renderer->MaterialCount() > 0 && renderer->SharedMaterial(0)) {
    material = renderer->MaterialInstance(0);
  }
  const float layerSize = material ? material->GetFloat(kLayerSize) : 0.0f;
  const engine::Vec3 scale = candle.transform().LocalScale();
  if (material) material->SetFloat(kLayerSize, 1.5f * layerSize);
  engine::DOScale(candle.transform(), scale * 1.5f, 0.2f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete([material, layerSize] {
        if (material) material->SetFloat(kLayerSize, layerSize);
      });
}

}  // namespace

void UpgradeManager::UseStartingChain(StartingChain& chain) {
  startingChain = chain;
  firstStackSpawnObj = chain.MakeCandleTemplate();
  firstStackSpawnPosition = chain.FirstSlot();
  firstStackSpawnDistance = chain.SlotStep();
}

void UpgradeManager::SetUpgradeData(int saveDataLongerStackLevel, int saveDataBonusLevel,
                                    int coin) {
  _longerStackLevel = saveDataLongerStackLevel;
  _bonusLevel = saveDataBonusLevel;
  _coin = coin;
  assert(gameSettings && "UpgradeManager needs gameSettings before SetUpgradeData");
  if (!gameSettings) return;
  const Table& stackTable = gameSettings->longerStackTable;
  const Table& bonusTable = gameSettings->bonusTable;
  _longerStackMax = _longerStackLevel >= static_cast<int>(stackTable.size()) - 1;
  _bonusMax = _bonusLevel >= static_cast<int>(bonusTable.size()) - 1;
  const auto* stack =
      Row(stackTable, _longerStackLevel, "longerStackTable", _longerStackTableReported);
  const auto* bonus = Row(bonusTable, _bonusLevel, "bonusTable", _bonusTableReported);
  // A maxed upgrade keeps its flag: its button is disabled anyway.
  if (!_longerStackMax && stack) _longerStackEnabled = coin >= stack->cost;
  if (!_bonusMax && bonus) _bonusEnabled = coin >= bonus->cost;
  if (stack) gameSettings->firstStackCount = stack->settingsValue;
  if (bonus) gameSettings->scoreMultiplier = bonus->settingsValue;
  RefreshFirstStack();
  RefreshUpgradeUI();
}

void UpgradeManager::RefreshFirstStack() {
  // Once the run started the row is the chain; a later refresh (a store bought at the level
  // end) must not put a second row on the track.
  if (_rowInChain) return;
  engine::World& world = engine::World::Current();
  for (const engine::Ref<engine::GameObject>& old : firstStackObjects) {
    if (engine::GameObject* object = old.Get()) world.Destroy(*object);
  }
  firstStackObjects.clear();
  const bool pulse = _tweenLastObject;
  _tweenLastObject = false;
  engine::GameObject* model = firstStackSpawnObj.Get();
  if (!model || !gameSettings) return;
  const int count = StartingChain::CandleCount(gameSettings->firstStackCount);
  ItemManager* items = ItemManager::Instance();
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 at = firstStackSpawnPosition + firstStackSpawnDistance * float(i);
    engine::GameObject& candle = world.Instantiate(*model, at, engine::IdentityRotation);
    candle.SetName("StartCandle_" + std::to_string(i));
    candle.SetActive(true);
    // Dressed at once: a refresh from the store street is not followed by the item refresh.
    if (auto* collectable = candle.GetComponent<CollectableCandle>(); collectable && items) {
      items->DressCandle(*collectable);
    }
    firstStackObjects.emplace_back(candle);
  }
  if (pulse && !firstStackObjects.empty()) PulseCandle(*firstStackObjects.back());
}

void UpgradeManager::RefreshUpgradeUI() {
  UpgradeUIController* buttons = upgradeUI.Get();
  if (!buttons || !gameSettings) return;
  const auto* stack = Row(gameSettings->longerStackTable, _longerStackLevel, "longerStackTable",
                          _longerStackTableReported);
  const auto* bonus = Row(gameSettings->bonusTable, _bonusLevel, "bonusTable", _bonusTableReported);
  buttons->ShowUpgrades(
      {static_cast<float>(_longerStackLevel), stack ? stack->cost : 0, _longerStackEnabled,
       _longerStackMax},
      {bonus ? bonus->settingsValue : 1.0f, bonus ? bonus->cost : 0, _bonusEnabled, _bonusMax});
}

void UpgradeManager::BuyLongerStackUpgrade() {
  // The button is disabled at the top; a scripted call must not pass the table's end.
  if (_longerStackMax || !gameSettings) return;
  if (_longerStackEnabled) {
    const auto* stack = Row(gameSettings->longerStackTable, _longerStackLevel, "longerStackTable",
                            _longerStackTableReported);
    EarnStackUpgrade(stack ? stack->cost : 0);
    return;
  }
  Kestrine::Event("rw_incremental_candle_pressed", SavedLevelNumber(),
                  Params::New().Set("attempted_stack_level", _longerStackLevel + 1));
  if (ProgressionSession* attempt = session.Get()) attempt->OnStackUpgradeRewardedClicked();
}

void UpgradeManager::BuyBonusUpgrade() {
  if (_bonusMax || !gameSettings) return;
  if (_bonusEnabled) {
    const auto* bonus =
        Row(gameSettings->bonusTable, _bonusLevel, "bonusTable", _bonusTableReported);
    EarnBonusUpgrade(bonus ? bonus->cost : 0);
    return;
  }
  Kestrine::Event("rw_incremental_cash_pressed", SavedLevelNumber(),
                  Params::New().Set("attempted_cash_level", _bonusLevel + 1));
  if (ProgressionSession* attempt = session.Get()) attempt->OnBonusUpgradeRewardedClicked();
}

void UpgradeManager::EarnStackUpgrade(int cost) {
  Kestrine::Event("incremental_candle", SavedLevelNumber(),
                  Params::New().Set("earned_stack_level", _longerStackLevel + 1));
  PlaySuccessHaptic();
  _tweenLastObject = true;
  ++_longerStackLevel;
  EventManager::OnUpgradePurchased(cost);
}

void UpgradeManager::EarnBonusUpgrade(int cost) {
  Kestrine::Event("incremental_cash", SavedLevelNumber(),
                  Params::New().Set("earned_cash_level", _bonusLevel + 1));
  PlaySuccessHaptic();
  ++_bonusLevel;
  EventManager::OnUpgradePurchased(cost);
}

void UpgradeManager::OnStartSession() {
  if (_rowInChain) return;
  _rowInChain = true;
  StartingChain* chain = startingChain.Get();
  if (!chain) return;  // nothing takes the row: it stays where it stands
  chain->Join(firstStackObjects);
  firstStackObjects.clear();
}

int UpgradeManager::SavedLevelNumber() const {
  const ProgressionSession* attempt = session.Get();
  return attempt ? attempt->Record().levelNumber : 0;
}

void UpgradeManager::PlaySuccessHaptic() {
  if (!feedbackManager)
    feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
  if (FeedbackManager* feedback = feedbackManager.Get()) feedback->PlayHaptic(HapticTypes::Success);
}
