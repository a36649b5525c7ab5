// The rewarded bonuses of a level attempt: each click shows a video, and only a finished
// video pays.
#include "flow/SessionRewards.h"

#include "candles/PriceManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/CameraRig.h"
#include "flow/SessionManager.h"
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
#include "platform/text/Utf8.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using Items::CandleTypes;

namespace {

// The enum's numeric value is used directly as the index into its name table, with no range check,
// so `type` must be a value the table covers.
const char* ItemTypeName(Enums::ItemTypes type) {
  return EnumNames<Enums::ItemTypes>::names[static_cast<int>(type)];
}

// Lets a handler drop a result that is none of the three before it does anything. In the
// multiplier handler this also means that such a result doesn't lead to the next level.
bool IsKnown(VNRewardedAdResult result) {
  return result == VNRewardedAdResult::Failed || result == VNRewardedAdResult::Skipped ||
         result == VNRewardedAdResult::Finished;
}

}  // namespace

// Gives the record the session points at right now. `ReReadRecord` can move that pointer to
// another record, so a reference taken here shouldn't be kept across a video or a re-read.
SaveData& SessionRewards::Data() const { return *session->_saveData; }
SaveData& SessionRewards::ReReadRecord() { return session->ReReadRecord(); }
void SessionRewards::SaveRecord() { session->SaveRecord(); }
int SessionRewards::GetLastLevel(bool forOffer) const { return session->GetLastLevel(forOffer); }
int SessionRewards::GetCurrentLevel(bool forOffer, Items::CandleTypes mode) const {
  return session->GetCurrentLevel(forOffer, mode);
}
void SessionRewards::SetLastAdTime() {
  if (AdvertisementManager* ads = session->_advertisementManager.Get()) ads->SetLastAdTime();
}
void SessionRewards::OnNextClicked() { session->OnNextClicked(); }

// Without a session or an advertising manager no video is shown and `handler` is never called, so
// whatever the click stored stays unused.
void SessionRewards::ShowRewarded(void (SessionRewards::*handler)(VNRewardedAdResult)) {
  AdvertisementManager* ads = session ? session->_advertisementManager.Get() : nullptr;
  if (!ads) return;
  // The video may end after this scene is gone; the result then has no one to pay.
  engine::Ref<SessionManager> owner = session;
  // The callback captures the session reference and not `this`, because this object is a member of
  // the session and goes away with it. While the session lives, `live->rewards` is the same object
  // that was clicked, so the values stored by the click are still there for the handler.
  ads->ShowRewarded([owner, handler](VNRewardedAdResult result) {
    if (SessionManager* live = owner.Get()) (live->rewards.*handler)(result);
  });
}

// ---- earnings multiplier -------------------------------------------------------------

void SessionRewards::OnMultiplierRewardedClicked() {
  // Read at the click and kept, so the payment uses the multiplier of that moment even if the UI
  // shows another one by the time the video ends. Without a UI it is 2.
  _multiplier = uiManager ? uiManager->GetMultiplier() : 2;
  engine::Log::Debug("multiplier " + std::to_string(_multiplier));
  // This price goes only into the event; the amount paid is worked out again when the video has
  // finished.
  const float rawScore =
      priceManager ? priceManager->GetPrice(Data().storesBought, gameSettings->storeMultipliers)
                   : 0;
  Kestrine::Event("rw_multiplier_claim_pressed", GetLastLevel(false),
                  Params::New().Set("multiplier", _multiplier).Set("raw_score", double(rawScore)));
  ShowRewarded(&SessionRewards::OnMultiplierRewardedFinished);
}

void SessionRewards::OnMultiplierRewardedFinished(VNRewardedAdResult result) {
  if (!IsKnown(result)) return;
  if (result == VNRewardedAdResult::Finished) {
    const double price =
        priceManager ? priceManager->GetPrice(Data().storesBought, gameSettings->storeMultipliers)
                     : 0;
    // Rounding comes after the multiplication: a price of 10.4 with multiplier 3 gives 31.2 and
    // pays 31, while rounding first would pay 30. The saturating add keeps a very large balance
    // from overflowing.
    Data().coin = engine::SaturatingAdd(Data().coin, engine::RoundToInt(price * _multiplier));
    SaveRecord();
    Kestrine::Event("rw_multiplier_claim_success", GetLastLevel(false));
    SetLastAdTime();
  }
  OnNextClicked();  // the next level comes whatever the video did
}

// ---- store progress ------------------------------------------------------------------

void SessionRewards::OnBusinessRewardedClicked(int storeIndex) {
  // The video's callback carries only its result, so the store has to be remembered here.
  _rewardedStoreIndex = storeIndex;
  Kestrine::Event("rw_business_pressed", GetLastLevel(false),
                  Params::New().Set("store_index", storeIndex));
  ShowRewarded(&SessionRewards::OnBusinessRewardedFinished);
}

void SessionRewards::OnBusinessRewardedFinished(VNRewardedAdResult result) {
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
  // Time has passed since the click, so the record is fetched again before it is changed.
  SaveData& data = ReReadRecord();
  const int i = _rewardedStoreIndex;
  // The index comes unchecked from the click and is tested here against the live record. An
  // unknown store ends the handler before anything is counted or saved.
  if (i < 0 || i >= int(data.rewardedWatchedForStore.size())) {
    engine::Log::Error("store video for store " + std::to_string(i) + ", which does not exist");
    return;
  }
  // The view is counted and saved before the purchase is considered, so progress towards a store
  // that needs several videos is kept.
  data.rewardedWatchedForStore[size_t(i)] += 1;
  SaveRecord();
  const std::vector<int>& needed = gameSettings->storeRewardedNeeded;
  const bool bought =
      std::find(data.storesBought.begin(), data.storesBought.end(), i) != data.storesBought.end();
  // If a store needs 3 videos and 2 were counted, this one makes 3 and the store is bought at
  // price 0. A store already bought only has its count raised, and one beyond the end of `needed`
  // can't be bought with videos.
  if (!bought && i < int(needed.size()) &&
      data.rewardedWatchedForStore[size_t(i)] >= needed[size_t(i)]) {
    if (levelEndBusiness) levelEndBusiness->BuyStore(i, 0);
  }
  Kestrine::Event("rw_business_success", i);
  SetLastAdTime();
  // Refreshed last, so that the street sees both the new count and a purchase made above.
  if (levelEndBusiness) levelEndBusiness->RefreshStoreState();
}

// ---- upgrades ------------------------------------------------------------------------

void SessionRewards::OnBonusUpgradeRewardedClicked() {
  ShowRewarded(&SessionRewards::OnBonusUpgradeRewardedFinished);
}

void SessionRewards::OnStackUpgradeRewardedClicked() {
  ShowRewarded(&SessionRewards::OnStackUpgradeRewardedFinished);
}

// Unlike the store and shop handlers, both upgrade handlers report nothing for a failed or skipped
// video.
void SessionRewards::OnBonusUpgradeRewardedFinished(VNRewardedAdResult result) {
  if (result != VNRewardedAdResult::Finished) return;
  Kestrine::Event("rw_incremental_cash_success", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  if (upgradeManager) upgradeManager->EarnBonusUpgrade(0);
  SetLastAdTime();
}

void SessionRewards::OnStackUpgradeRewardedFinished(VNRewardedAdResult result) {
  if (result != VNRewardedAdResult::Finished) return;
  Kestrine::Event("rw_incremental_candle_success", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  if (upgradeManager) upgradeManager->EarnStackUpgrade(0);
  SetLastAdTime();
}

// ---- level-end offer or wick ---------------------------------------------------------

void SessionRewards::OnOfferRewardedClicked() {
  // The offer is looked up here only to report a candle mesh. The video is shown even when there
  // is no offer, because the reward is then the collected wick.
  std::optional<ItemOffer> offer =
      itemManager ? itemManager->GetCurrentOffer(GetLastLevel(true)) : std::nullopt;
  if (offer && offer->unlockType == Enums::ItemTypes::CandleMesh) {
    Kestrine::Event("candle_offer_rw_started", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                    Params::New().Set("candle id:", offer->unlockIndex));
  }
  ShowRewarded(&SessionRewards::OnOfferRewardedFinished);
}

void SessionRewards::OnOfferRewardedFinished(VNRewardedAdResult result) {
  if (!IsKnown(result)) return;
  // Looked up again instead of being kept from the click; whether an offer exists now decides
  // between paying the item and paying the wick.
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
    // `itemManager` needs no check here: an offer can only have come from it, a few lines above.
    itemManager->ClaimOffer(*offer);
  } else {
    Kestrine::Event("rw_offer_wick_success", _collectedWickIndex);
    SaveData& data = ReReadRecord();
    data.chosenWickIndex = _collectedWickIndex;
    // Moves the target on to the next wick. With 5 wicks a stored 2 becomes 3, while a stored 3
    // gives 4, which reaches the last index, so -1 is stored instead.
    const int target =
        PlayerPrefs::GetInt("Target_Wick_Index", 0, -1, GameSettings::kMaxCounter) + 1;
    const int wickCount = gameSettings ? int(gameSettings->wickMeshes.size()) : 0;
    // Once the last wick is handed out no more are placed on the track.
    PlayerPrefs::SetInt("Target_Wick_Index", target >= wickCount - 1 ? -1 : target);
    SaveRecord();
  }
  // Both kinds of reward end here; a failed or skipped video has returned earlier and leaves the
  // UI as it was.
  SetLastAdTime();
  if (uiManager) uiManager->HideRewardedUI();
}

// A later pickup replaces an earlier one. The index is also what the wick events report and what a
// finished offer video writes to the record.
void SessionRewards::WickCollected(int wickIndex) {
  _wickCollected = true;
  _collectedWickIndex = wickIndex;
  if (itemManager) itemManager->SetCurrentWick(wickIndex);
}

// ---- shop item -----------------------------------------------------------------------

void SessionRewards::OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type) {
  // Only the end level decides what is claimed after the video; the type and the index are kept
  // for the success event.
  _lastClickedOfferEndLevel = levelEnd;
  _lastItemType = type;
  _lastItemIndex = index;
  Kestrine::Event("rw_shop_item_started", levelEnd);
  Kestrine::Event("rw_shop_item_started_with_id", GetCurrentLevel(false, CandleTypes::CORE_LOOP),
                  Params::New().Set("type", ItemTypeName(type)).Set("id", index));
  ShowRewarded(&SessionRewards::OnItemRewardedFinished);
}

void SessionRewards::OnItemRewardedFinished(VNRewardedAdResult result) {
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
  // The claim comes before the refresh, so the shop is redrawn with the item already claimed.
  if (itemManager) itemManager->ClaimItemByOfferEndLevel(_lastClickedOfferEndLevel);
  if (uiManager) uiManager->RefreshShop();
  SetLastAdTime();
}

// ---- brand ---------------------------------------------------------------------------

void SessionRewards::SaveBranding(const std::string& inputFieldText, int fontIndex) {
  // The name is typed by the player: keep it well-formed and within what the sign shows.
  const std::string clean = engine::Utf8::Sanitize(inputFieldText);
  // Sanitized first, then cut by code points and not by bytes, so a letter of several bytes is
  // never split. With a limit of 3, "Élan" would become "Éla", which is 4 bytes long.
  _brandingInputFieldText =
      std::string(engine::Utf8::FirstCodePoints(clean, BrandNamingRenderer::kMaxBrandNameLength));
  _brandingFontIndex = fontIndex;
  Kestrine::Event("brand_name_rw_started", GetCurrentLevel(false, CandleTypes::CORE_LOOP));
  ShowRewarded(&SessionRewards::OnBrandRewardedFinished);
}

void SessionRewards::OnBrandRewardedFinished(VNRewardedAdResult result) {
  // Read before the switch because each of the three outcomes reports it.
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
  // The name and font stored at the click reach the record only now, so an unfinished video leaves
  // the old brand in place.
  SaveData& data = ReReadRecord();
  data.brandName = _brandingInputFieldText;
  data.brandFontIndex = _brandingFontIndex;
  SaveRecord();
  // The sign is set from the record just saved, so what it shows and what the next session loads
  // agree.
  if (brandNamingRenderer) brandNamingRenderer->SetText(data.brandName, data.brandFontIndex);
  if (uiManager) uiManager->HideBrandingPopUp();
  SetLastAdTime();
}
