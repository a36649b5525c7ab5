#pragma once
// The street of candle stores at the level end: buying stores with money or videos, the
// candles flying in, and the sales animation.
#include <string>
#include <vector>

#include "levelend/LevelEndSession.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"

class GameSettings;
class PriceManager;

namespace engine {
class GameObject;
class Text3D;
class Transform;
}  // namespace engine

class BusinessController : public engine::Component {
  ENGINE_COMPONENT(BusinessController)

 public:
  /// Landing points of the chain's candles per store.
  static constexpr int kPointsPerStore = 4;

  engine::InterfaceRef<LevelEndSession> session;
  GameSettings* gameSettings = nullptr;
  /// The store buildings, by store index; inactive until bought.
  std::vector<engine::Ref<engine::GameObject>> stores;
  /// Two per store: 2s is store s's watch-video button, 2s + 1 its buy button.
  std::vector<engine::Ref<engine::GameObject>> buttons;
  std::vector<engine::Ref<engine::Text3D>> priceTexts;           // by store index
  std::vector<engine::Ref<engine::Text3D>> rewardedAmountTexts;  // by store index
  std::vector<engine::Ref<engine::Text3D>> brandNameTexts;
  /// kPointsPerStore per store: 4s + k is where a candle lands in store s.
  std::vector<engine::Ref<engine::Transform>> candleTweenPoints;
  std::vector<engine::Ref<engine::Text3D>> sellPriceTexts;  // by store index
  engine::Ref<PriceManager> priceManager;
  /// Text size of the brand name on the stores for names of up to eight characters.
  float brandNameSize = 2;

  void RefreshStoreState();
  void EnableButtons();
  void DisableButtons();
  void BuyStoreButtonClicked(int index);
  void BuyStore(int index, int price);
  void WatchAdForStore(int index);
  /// One landing point per sold candle, spread over the bought stores.
  std::vector<engine::Vec3> GetCandlePoints(int count) const;
  void BusinessAnimations();
  /// Shows a bought store, growing it in; nothing when it is already shown.
  void ShowStore(int index);
  /// The breathing of a visible store button.
  void IdleTween(engine::GameObject& button);

  bool ButtonsEnabled() const { return _buttonsEnabled; }

  /// A whole amount with group separators: 1500 -> "1,500".
  static std::string PriceText(int amount);
  /// What a store sold: "+" and the nearest whole amount (halves to even), then "$".
  static std::string SalesText(float totalPrice, float storeMultiplier);

 private:
  void SetButtonsInteractable(bool interactable);
  void ShowButton(int buttonIndex, bool shown);
  engine::Routine GrowStore(engine::Ref<engine::GameObject> store);

  bool _buttonsEnabled = false;
};
