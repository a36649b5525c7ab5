// The session's rewarded videos and what each pays, plus the store and brand bookkeeping
// that the street and the naming popup call.
#include "candles/PriceManager.h"
#include "flow/GameSettings.h"
#include "flow/SessionManager.h"
#include "flow/publisher/Kestrine.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BusinessController.h"
#include "liveops/AdvertisementManager.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/FontFamily.h"
#include "platform/ui/Utf8.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeManager.h"
#include "ui/CameraRig.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using Items::CandleTypes;

namespace {

const char* ItemTypeName(Enums::ItemTypes type) {
  return EnumNames<Enums::ItemTypes>::names[static_cast<int>(type)];
}

bool IsKnown(VNRewardedAdResult result) {
  return result == VNRewardedAdResult::Failed || result == VNRewardedAdResult::Skipped ||
         result == VNRewardedAdResult::Finished;
}

}  // namespace

SaveData& SessionManager::ReReadRecord() {
  if (_persistentManagerRoot) {
    if (const auto& live = _persistentManagerRoot->GetSaveSystem().SharedData()) _saveData = live;
  }
  return *_saveData;
}

void SessionManager::ShowRewarded(void (SessionManager::*handler)(VNRewardedAdResult)) {
  if (!_advertisementManager) return;
  // The video may end after this scene is gone; the result then has no one to pay.
  engine::Ref<SessionManager> self(this);
  _advertisementManager->ShowRewarded([self, handler](VNRewardedAdResult result) {
    if (SessionManager* session = self.Get()) (session->*handler)(result);
  });
}

// ---- earnings multiplier -------------------------------------------------------------

void SessionManager::OnMultiplierRewardedClicked() {
  _multiplier = uiManager ? uiManager->GetMultiplier() : 2;
  engine::Log::Debug("multiplier " + std::to_string(_multiplier));
  const float rawScore =
      priceManager ? priceManager->GetPrice(_saveData->storesBought, gameSettings->storeMultipliers)
                   : 0;
  Kestrine::Event("rw_multiplier_claim_pressed", GetLastLevel(false),
                  Params::New().Set("multiplier", _multiplier).Set("raw_score", double(rawScore)));
  ShowRewarded(&SessionManager::OnMultiplierRewardedFinished);
}

void SessionManager::OnMultiplierRewardedFinished(VNRewardedAdResult result) {
  if (!IsKnown(result)) return;
  if (result == VNRewardedAdResult::Finished) {
    const double price = priceManager ? priceManager->GetPrice(_saveData->storesBought,
                                                               gameSettings->storeMultipliers)
                                      : 0;
    _saveData->coin =
        engine::SaturatingAdd(_saveData->coin, engine::RoundToInt(price * _multiplier));
    SaveRecord();
    Kestrine::Event("rw_multiplier_claim_success", GetLastLevel(false));
    if (_advertisementManager) _advertisementManager->SetLastAdTime();
  }
  OnNextClicked();  // the next level comes whatever the video did
}

// ---- store progress ------------------------------------------------------------------

void SessionManager::OnBusinessRewardedClicked(int storeIndex) {
  _rewardedStoreIndex = storeIndex;
  Kestrine::Event("rw_business_pressed", GetLastLevel(false),
                  Params::New().Set("store_index", storeIndex));
  ShowRewarded(&SessionManager::OnBusinessRewardedFinished);
}

void SessionManager::OnBusinessRewardedFinished(VNRewardedAdResult result) {
  switch (result) {
    case VNRewardedAdResult::Failed:
      Kestrine::Event("rw_business_failed", _rewardedStoreIndex);
      return;
    case VNRewardedAdResult::Skipped:
      Kestrine::Event("rw_business_skipped", _rewardedStoreIndex);
      return;
    case VNRewardedAdResult::Finished:
      break;
    default:
      return;
  }
  SaveData& data = ReReadRecord();
  const int i = _rewardedStoreIndex;
  if (i < 0 || i >= int(data.rewardedWatchedForStore.size())) {
    engine::Log::Error("store video for store " + std::to_string(i) + ", which does not exist");
    return;
  }
  data.rewardedWatchedForStore[size_t(i)] += 1;
  SaveRecord();
  const std::vector<int>& needed = gameSettings->storeRewardedNeeded;
  const bool bought =
      std::find(data.storesBought.begin(), data.storesBought.end(), i) != data.storesBought.end();
  if (!bought && i < int(needed.size()) &&
      data.rewardedWatchedForStore[size_t(i)] >= needed[size_t(i)]) {
    if (levelEndBusiness) levelEndBusiness->BuyStore(i, 0);
  }
  Kestrine::Event("rw_business_success", i);
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
  if (levelEndBusiness) levelEndBusiness->RefreshStoreState();
}

void SessionManager::BuyStore(int storeIndex, int price) {
  SaveData& data = ReReadRecord();
  data.coin -= price;
  if (uiManager) uiManager->SetCoin(data.coin);
  data.storesBought.push_back(storeIndex);
  SaveRecord();
  Kestrine::Event("business_area_opened", storeIndex);
}

std::vector<int> SessionManager::GetBoughtStores() const { return _saveData->storesBought; }
std::vector<int> SessionManager::GetWatchedBusinessRewardeds() const {
  return _saveData->rewardedWatchedForStore;
}

// ---- upgrades ------------------------------------------------------------------------

void SessionManager::OnBonusUpgradeRewardedClicked() {
  ShowRewarded(&SessionManager::OnBonusUpgradeRewardedFinished);
}

void SessionManager::OnStackUpgradeRewardedClicked() {
  ShowRewarded(&SessionManager::OnStackUpgradeRewardedFinished);
}

void SessionManager::OnBonusUpgradeRewardedFinished(VNRewardedAdResult result) {
  if (result != VNRewardedAdResult::Finished) return;
  Kestrine::Event("rw_incremental_cash_success", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  if (upgradeManager) upgradeManager->EarnBonusUpgrade(0);
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
}

void SessionManager::OnStackUpgradeRewardedFinished(VNRewardedAdResult result) {
  if (result != VNRewardedAdResult::Finished) return;
  Kestrine::Event("rw_incremental_candle_success", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  if (upgradeManager) upgradeManager->EarnStackUpgrade(0);
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
}

// ---- level-end offer or wick ---------------------------------------------------------

void SessionManager::OnOfferRewardedClicked() {
  std::optional<ItemOffer> offer =
      itemManager ? itemManager->GetCurrentOffer(GetLastLevel(true)) : std::nullopt;
  if (offer && offer->unlockType == Enums::ItemTypes::CandleMesh) {
    Kestrine::Event("candle_offer_rw_started", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                    Params::New().Set("candle id:", offer->unlockIndex));
  }
  ShowRewarded(&SessionManager::OnOfferRewardedFinished);
}

void SessionManager::OnOfferRewardedFinished(VNRewardedAdResult result) {
  if (!IsKnown(result)) return;
  std::optional<ItemOffer> offer =
      itemManager ? itemManager->GetCurrentOffer(GetLastLevel(true)) : std::nullopt;
  if (result != VNRewardedAdResult::Finished) {
    const bool failed = result == VNRewardedAdResult::Failed;
    if (offer) {
      Kestrine::Event(failed ? "rw_offer_item_failed" : "rw_offer_item_skipped", offer->endLevel);
    } else {
      Kestrine::Event(failed ? "rw_offer_wick_failed" : "rw_offer_wick_skipped",
                      _collectedWickIndex);
    }
    return;
  }
  if (offer) {
    Kestrine::Event("rw_offer_item_success", offer->endLevel);
    Kestrine::Event("candle_offer_rw_completed", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                    Params::New().Set("candle id:", offer->unlockIndex));
    itemManager->ClaimOffer(*offer);
  } else {
    Kestrine::Event("rw_offer_wick_success", _collectedWickIndex);
    SaveData& data = ReReadRecord();
    data.chosenWickIndex = _collectedWickIndex;
    const int target =
        PlayerPrefs::GetInt("Target_Wick_Index", 0, -1, GameSettings::kMaxCounter) + 1;
    const int wickCount = gameSettings ? int(gameSettings->wickMeshes.size()) : 0;
    // Once the last wick is handed out no more are placed on the track.
    PlayerPrefs::SetInt("Target_Wick_Index", target >= wickCount - 1 ? -1 : target);
    SaveRecord();
  }
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
  if (uiManager) uiManager->HideRewardedUI();
}

void SessionManager::WickCollected(int wickIndex) {
  _wickCollected = true;
  _collectedWickIndex = wickIndex;
  if (itemManager) itemManager->SetCurrentWick(wickIndex);
}

// ---- shop item -----------------------------------------------------------------------

void SessionManager::OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type) {
  _lastClickedOfferEndLevel = levelEnd;
  _lastItemType = type;
  _lastItemIndex = index;
  Kestrine::Event("rw_shop_item_started", levelEnd);
  Kestrine::Event("rw_shop_item_started_with_id", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                  Params::New().Set("type", ItemTypeName(type)).Set("id", index));
  ShowRewarded(&SessionManager::OnItemRewardedFinished);
}

void SessionManager::OnItemRewardedFinished(VNRewardedAdResult result) {
  switch (result) {
    case VNRewardedAdResult::Failed:
      Kestrine::Event("rw_shop_item_failed", _lastClickedOfferEndLevel);
      return;
    case VNRewardedAdResult::Skipped:
      Kestrine::Event("rw_shop_item_skipped", _lastClickedOfferEndLevel);
      return;
    case VNRewardedAdResult::Finished:
      break;
    default:
      return;
  }
  Kestrine::Event("rw_shop_item_success", _lastClickedOfferEndLevel);
  Kestrine::Event("rw_shop_item_success_with_id", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                  Params::New().Set("type", ItemTypeName(_lastItemType)).Set("id", _lastItemIndex));
  if (itemManager) itemManager->ClaimItemByOfferEndLevel(_lastClickedOfferEndLevel);
  if (uiManager) uiManager->RefreshShop();
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
}

// ---- brand ---------------------------------------------------------------------------

void SessionManager::SaveBranding(const std::string& inputFieldText, int fontIndex) {
  // The name is typed by the player: keep it well-formed and within what the sign shows.
  const std::string clean = engine::Utf8::Sanitize(inputFieldText);
  _brandingInputFieldText =
      std::string(engine::Utf8::FirstCodePoints(clean, BrandNamingRenderer::kMaxBrandNameLength));
  _brandingFontIndex = fontIndex;
  Kestrine::Event("brand_name_rw_started", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  ShowRewarded(&SessionManager::OnBrandRewardedFinished);
}

void SessionManager::OnBrandRewardedFinished(VNRewardedAdResult result) {
  const int level = GetCurrentLevel(false, CandleTypes::CORE_LOOP);
  switch (result) {
    case VNRewardedAdResult::Failed:
      Kestrine::Event("brand_name_rw_failed", level);
      return;
    case VNRewardedAdResult::Skipped:
      Kestrine::Event("brand_name_rw_skipped", level);
      return;
    case VNRewardedAdResult::Finished:
      break;
    default:
      return;
  }
  Kestrine::Event("brand_name_rw_completed", level);
  SaveData& data = ReReadRecord();
  data.brandName = _brandingInputFieldText;
  data.brandFontIndex = _brandingFontIndex;
  SaveRecord();
  if (brandNamingRenderer) brandNamingRenderer->SetText(data.brandName, data.brandFontIndex);
  if (uiManager) uiManager->HideBrandingPopUp();
  if (_advertisementManager) _advertisementManager->SetLastAdTime();
}

std::string SessionManager::GetBrandName() const { return _saveData->brandName; }
int SessionManager::GetBrandFontIndex() const { return _saveData->brandFontIndex; }
std::shared_ptr<engine::FontFamily> SessionManager::GetBrandFont() const {
  return brandNamingRenderer ? brandNamingRenderer->GetFont(_saveData->brandFontIndex) : nullptr;
}

// ---- small-business preview ----------------------------------------------------------

void SessionManager::ShowSmallBusinessMenu() {
  if (raiserCamera) raiserCamera->SwitchToBusinessCamera();
  if (levelEndBusiness) {
    levelEndBusiness->RefreshStoreState();
    levelEndBusiness->EnableButtons();
  }
  Kestrine::Event("career_pressed", GetLastLevel(false));
}

void SessionManager::HideSmallBusinessMenu() {
  if (raiserCamera) raiserCamera->SwitchToGameCamera();
  if (levelEndBusiness) levelEndBusiness->DisableButtons();
}
