#pragma once
// The rewarded bonuses of a level attempt: the earnings multiplier, store progress, both
// upgrades, the level-end offer or wick, a shop item and the brand name. Each click shows a
// rewarded video; only a finished video pays, and every payment writes the save file at
// once. Owned by the session, which hands it the clicks; a video that ends after the
// session is gone pays no one.
#include <string>

#include "core/Items.h"
#include "core/publisher/VNRewardedAdResult.h"
#include "platform/Object.h"

class BrandNamingRenderer;
class BusinessController;
class GameSettings;
class ItemManager;
class PriceManager;
class SessionManager;
class UIManager;
class UpgradeManager;
struct SaveData;

class SessionRewards {
 public:
  engine::Ref<SessionManager> session;   // the owner; set when the session wakes
  GameSettings* gameSettings = nullptr;  // the process-wide tuning asset
  engine::Ref<PriceManager> priceManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<ItemManager> itemManager;
  engine::Ref<UpgradeManager> upgradeManager;
  engine::Ref<BusinessController> levelEndBusiness;
  engine::Ref<BrandNamingRenderer> brandNamingRenderer;

  void OnMultiplierRewardedClicked();
  void OnBusinessRewardedClicked(int storeIndex);
  void OnBonusUpgradeRewardedClicked();
  void OnStackUpgradeRewardedClicked();
  void OnOfferRewardedClicked();
  void OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type);
  void SaveBranding(const std::string& inputFieldText, int fontIndex);
  /// A wick pickup was reached: the card may offer that wick. Kept for this attempt only;
  /// the record changes when the wick is claimed.
  void WickCollected(int wickIndex);

  bool IsWickCollected() const { return _wickCollected; }
  int CollectedWickIndex() const { return _collectedWickIndex; }

 private:
  void OnMultiplierRewardedFinished(VNRewardedAdResult result);
  void OnBusinessRewardedFinished(VNRewardedAdResult result);
  void OnBonusUpgradeRewardedFinished(VNRewardedAdResult result);
  void OnStackUpgradeRewardedFinished(VNRewardedAdResult result);
  void OnOfferRewardedFinished(VNRewardedAdResult result);
  void OnItemRewardedFinished(VNRewardedAdResult result);
  void OnBrandRewardedFinished(VNRewardedAdResult result);
  /// Shows a rewarded video whose result reaches `handler` only while this object lives.
  void ShowRewarded(void (SessionRewards::*handler)(VNRewardedAdResult));

  // The session's record, level and advertising, as the rewards use them.
  SaveData& Data() const;
  SaveData& ReReadRecord();
  void SaveRecord();
  int GetLastLevel(bool forOffer) const;
  int GetCurrentLevel(bool forOffer, Items::CandleTypes mode) const;
  void SetLastAdTime();
  void OnNextClicked();

  int _multiplier = 2;
  bool _wickCollected = false;
  int _collectedWickIndex = 0;
  // The last click of each reward, kept until its video's result arrives.
  int _rewardedStoreIndex = 0;
  int _lastClickedOfferEndLevel = 0;
  int _lastItemIndex = 0;
  Enums::ItemTypes _lastItemType = Enums::ItemTypes::Glitter;
  std::string _brandingInputFieldText;
  int _brandingFontIndex = 0;
};
