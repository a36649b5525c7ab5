#pragma once
// The street of candle stores at the level end: buying stores with money or videos, the
// candles flying in, and the sales animation.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class GameSettings;
class PriceManager;
class SessionManager;

class BusinessController : public engine::Component {
  ENGINE_COMPONENT(BusinessController)

 public:
  engine::Ref<SessionManager> sessionManager;
  GameSettings* gameSettings = nullptr;
  engine::Ref<PriceManager> priceManager;

  void RefreshStoreState();
  void EnableButtons();
  void DisableButtons();
  void BuyStoreButtonClicked(int index);
  void BuyStore(int index, int price);
  void WatchAdForStore(int index);
  /// One landing point per sold candle, spread over the bought stores.
  std::vector<engine::Vec3> GetCandlePoints(int count) const;
  void BusinessAnimations();

  bool ButtonsEnabled() const { return _buttonsEnabled; }

 private:
  bool _buttonsEnabled = false;
};
