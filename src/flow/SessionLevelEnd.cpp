// The level end of the session: from the finish line through the store street, the money
// tower and the save, to the level-complete card.
#include "flow/SessionLevelEnd.h"

#include <cmath>
#include <optional>

#include "candles/PriceManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/FeedbackManager.h"
#include "core/widgets/SoundManager.h"
#include "flow/HighScoreManager.h"
#include "flow/SessionManager.h"
#include "levelend/BusinessController.h"
#include "levelend/LevelEndWall.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Text3D.h"
#include "platform/tween/Tweens.h"
#include "progression/ItemManager.h"
#include "ui/UIManager.h"

namespace {

// Item indexes come from tables and stored values, so they are tested before they pick an entry.
// The size is cast to int so that a negative index is not compared as a huge unsigned number. In a
// list of three, 0 to 2 pass while -1 and 3 fail; an empty list refuses every index.
template <class List>
bool InRange(const List& list, int index) {
  return index >= 0 && index < int(list.size());
}

}  // namespace

// Dereferences the session's record untested, so it may be used only after the session's Awake,
// which puts a fresh record in place when none is found. Call it anew after a wait instead of
// keeping the reference: ReReadRecord can swap the record behind it.
SaveData& SessionLevelEnd::Data() const { return *session->_saveData; }
void SessionLevelEnd::SaveRecord() { session->SaveRecord(); }
AdvertisementManager* SessionLevelEnd::Ads() const { return session->_advertisementManager.Get(); }

void SessionLevelEnd::OnLevelCompleted() {
  if (SessionManager* owner = session.Get()) owner->StartCoroutine(LevelCompletedRoutine());
}

// Sets the flag that LevelCompletedRoutine waits for. The flag is not set back, so one object
// serves one level end.
void SessionLevelEnd::BusinessPassed() {
  if (feedbackManager) feedbackManager->PlayHaptic(HapticTypes::Success);
  SoundManager::Play("Sell");
  _businessPassed = true;
  if (levelEndBusiness) levelEndBusiness->DisableButtons();
}

engine::Routine SessionLevelEnd::LevelCompletedRoutine() {
  // Required, unlike the scene references, which are each tested before use. The reference may be
  // held across the waits because the asset outlives every scene.
  const GameSettings& settings = *gameSettings;
  if (playerMovementController) {
    playerMovementController->StopSplineFollow();
    playerMovementController->DisableSwipe();
  }
  if (raiserCamera) raiserCamera->SwitchToBusinessCamera();
  if (uiManager) uiManager->OpenBusinessUI();
  if (levelEndBusiness) {
    // The stores are brought up to date before their buttons take presses.
    levelEndBusiness->RefreshStoreState();
    levelEndBusiness->EnableButtons();
  }

  // The player may stay in the stores for any length of time. Purchases made meanwhile change the
  // record, which is why the money is read only after this wait.
  co_await engine::WaitUntil{[this] { return _businessPassed; }};
  if (uiManager) uiManager->CloseBusinessUI();

  // Without a store there is nothing to sell, so both the animation and its wait are skipped.
  if (!Data().storesBought.empty()) {
    if (levelEndBusiness && frontStackMovementManager) {
      frontStackMovementManager->TweenCandles(
          levelEndBusiness->GetCandlePoints(frontStackMovementManager->GetStackableCount()));
      levelEndBusiness->BusinessAnimations();
    }
    co_await engine::WaitForSeconds{settings.levelEndSellAnimationDuration};
  }

  if (raiserCamera) raiserCamera->SwitchToRaisingCamera();
  co_await engine::WaitForSeconds{settings.levelEndMoneyFirstDropWaitDuration};

  // The money before this level's earnings, with store purchases already taken off. Coins picked
  // up during the run are not in it, since they change only the number on display.
  const int firstScore = Data().coin;
  const float price =
      priceManager ? priceManager->GetPrice(Data().storesBought, settings.storeMultipliers) : 0;
  // The fraction is dropped, so a price of 149.9 scores 149.
  const int newScore = engine::TruncateToInt(price);
  Kestrine::LevelCompleted(Data().levelNumber, Params::New().Set("score", newScore));
  // Decided before the record's best score is overwritten below; the wall colouring, the confetti
  // and the card all use this one answer.
  const bool isHighScore = HighScoreManager::CheckHighScore(newScore, Data().playerHighScore);
  const float ySplit = levelEndWall ? levelEndWall->GetYSplit() : 0;
  // With 0.01 units per point and a split of 1, a score of 500 raises the tower by 4. A score of
  // 50 would give -0.5, which is held at 0 so that the tower never sinks.
  const float totalHeight = std::max(0.0f, settings.heightPerScore * newScore - ySplit);
  const engine::Vec3 towerStart = moneyTower ? moneyTower->transform().Position() : engine::Vec3(0);

  // Local copies let the tween's callbacks capture the references by value instead of going
  // through this object. They are tested on each step because a scene object may go before the
  // tween ends.
  engine::Ref<engine::GameObject> tower = moneyTower;
  engine::Ref<engine::Text3D> counter = moneyTowerMoneyCount;
  engine::Ref<LevelEndWall> wall = levelEndWall;
  engine::DOFloat(0.0f, totalHeight, settings.levelEndRaiseDuration,
                  [=](float raisedHeight) {
                    // Each step is set from the starting position, so rounding errors do not add
                    // up.
                    if (tower) {
                      tower->transform().SetPosition(towerStart + engine::Vec3(0, raisedHeight, 0));
                    }
                    if (wall) wall->ActivateLayerAtHeight(raisedHeight + towerStart.y);
                    int shown = 0;
                    // The count follows the height rather than the time: 2 units out of 4 with a
                    // score of 500 show 250. A tower of no height stays at 0, which also avoids
                    // dividing by zero.
                    if (totalHeight > 0) {
                      shown = std::max(
                          0, engine::RoundToInt(double(raisedHeight) / totalHeight * newScore));
                    }
                    if (counter) counter->SetText(std::to_string(shown));
                    if (wall) wall->PlaceHighScoreIndicator(raisedHeight);
                  })
      .SetEase(engine::Ease::OutQuart)
      .SetLink(*session)
      .OnComplete([wall, isHighScore] {
        if (isHighScore && wall) wall->ColorLastActiveLayer();
      });
  // The tween runs beside this routine, so waiting for the same duration keeps the celebration and
  // the save behind the rise.
  co_await engine::WaitForSeconds{settings.levelEndRaiseDuration};

  if (isHighScore) {
    Data().playerHighScore = newScore;
    if (confettiHandler) confettiHandler->PopConfetti();
    co_await engine::WaitForSeconds{settings.levelEndConfettiWaitDuration};
  } else {
    if (raiserCamera) raiserCamera->SwitchToHighScoreCamera();
    co_await engine::WaitForSeconds{settings.levelEndHighScoreWaitDuration};
  }

  // Money of 900 and a score of 250 give 1150. A sum beyond the int range stops at the limit
  // instead of wrapping to a negative amount.
  Data().coin = engine::SaturatingAdd(firstScore, newScore);
  // From here on the finished level is levelNumber - 1. Money, best score and level go out in one
  // save before any ad or card, so quitting at the card loses none of them.
  Data().levelNumber += 1;
  SaveRecord();

  AdvertisementManager* ads = Ads();
  if (settings.interstitialTriggerOnLevelEnd && ads &&
      ads->IsInterstitialReady(Data().levelNumber - 1)) {
    // The card is left to the other routine, so this one must end here or it would show the card
    // as well.
    session->StartCoroutine(InterstitialRoutine(newScore, firstScore, isHighScore));
    co_return;
  }
  ShowLevelEndCard(newScore, firstScore, isHighScore);
}

engine::Routine SessionLevelEnd::InterstitialRoutine(int newScore, int firstScore,
                                                     bool isHighScore) {
  // Shared with the service's callbacks, which may outlive this scene.
  auto adOpened = std::make_shared<bool>(false);
  // The closing callback resolves this reference when it is called, so an ad closed after the
  // session is gone shows no card.
  engine::Ref<SessionManager> owner = session;
  VNAdvertisementManager& service = VNAdvertisementManager::Instance();
  // Both callbacks are in place before the ad is asked for, so an ad that opens at once is
  // noticed.
  service.onInterstitialAdOpenedEvent = [adOpened] { *adOpened = true; };
  service.onInterstitialAdClosedEvent = [owner, newScore, firstScore, isHighScore] {
    if (SessionManager* live = owner.Get()) {
      live->levelEnd.ShowLevelEndCard(newScore, firstScore, isHighScore);
    }
  };
  if (AdvertisementManager* ads = Ads()) ads->ShowInterstitial(Data().levelNumber - 1);
  co_await engine::WaitForSeconds{3.0f};
  // An ad that has opened by now brings the card when it closes; otherwise the card comes from
  // here, so a failed ad cannot hold up the player.
  if (!*adOpened) ShowLevelEndCard(newScore, firstScore, isHighScore);
}

void SessionLevelEnd::ShowLevelEndCard(int newScore, int firstScore, bool isHighScore) {
  _levelEndCardShown = true;
  // Offers go by the counter of the current candle mode, not by the level number.
  const int offerLevel = session->GetCurrentLevel(true, CustomEventManager::CurrentCandleMode());
  float fillAmount = 0;
  float lastFillAmount = 0;
  float glitterFillAmount = 0;
  std::optional<ItemOffer> candleOffer;
  std::optional<ItemOffer> glitterOffer;
  if (itemManager) {
    candleOffer = itemManager->GetCurrentCandleOffer(offerLevel, fillAmount, lastFillAmount);
    glitterOffer = itemManager->GetCurrentGlitterOffer(offerLevel, glitterFillAmount);
  }
  SoundManager::Play("Win", 1.0f);
  // Fills are fractions and may miss 1 slightly: 0.995 counts as full, 0.98 does not.
  auto isFull = [](float fill) { return std::abs(fill - 1.0f) < 0.01f; };
  const GameSettings& settings = *gameSettings;
  // Offers name items by index; a table naming an item that is not there shows no offer.
  if (candleOffer && !InRange(settings.candleItems, candleOffer->unlockIndex)) {
    engine::Log::Error("candle offer names candle " + std::to_string(candleOffer->unlockIndex) +
                       ", which does not exist");
    candleOffer.reset();
  }
  if (glitterOffer && !InRange(settings.glitterItems, glitterOffer->unlockIndex)) {
    engine::Log::Error("glitter offer names glitter " + std::to_string(glitterOffer->unlockIndex) +
                       ", which does not exist");
    glitterOffer.reset();
  }

  WinCanvasArgs args;
  args.achievedScore = newScore;
  // The money before the level, not the record's coin, which already includes newScore when the
  // level end calls this.
  args.totalScore = firstScore;
  args.isHighScore = isHighScore;
  if (glitterOffer) {
    const Items::GlitterItem& glitter = settings.glitterItems[size_t(glitterOffer->unlockIndex)];
    args.glitterOfferImage = glitter.fillImage;
    args.glitterRarityImage = glitter.rarityImage;
    args.glitterClaimable = isFull(glitterFillAmount);
  }
  if (candleOffer) {
    engine::PlayerPrefs::SetInt("Last_Collected_Candle_Index", candleOffer->unlockIndex);
    const Items::CandleItem& candle = settings.candleItems[size_t(candleOffer->unlockIndex)];
    const bool wickCollected = session->rewards.IsWickCollected();
    const int collectedWickIndex = session->rewards.CollectedWickIndex();
    // A wick is new only if it was collected, differs from the chosen one and has a mesh. It then
    // takes the candle's place in the picture, while rarity and fill still describe the candle.
    const bool newWick = wickCollected && Data().chosenWickIndex != collectedWickIndex &&
                         InRange(settings.wickMeshes, collectedWickIndex);
    args.renderedMesh =
        newWick ? settings.wickMeshes[size_t(collectedWickIndex)] : candle.candleMesh;
    args.rarityImage = candle.rarityImage;
    args.lastFillAmount = lastFillAmount;
    args.fillAmount = fillAmount;
    args.candleOfferClaimable = isFull(fillAmount);
    args.wickClaimable = newWick;
    if (uiManager) uiManager->ShowWinCanvas(args);
    if (newWick) engine::PlayerPrefs::SetInt("Last_Collected_Wick_Index", collectedWickIndex);
    return;
  }
  // Reached only without a candle offer, so the candle and wick fields keep their defaults.
  if (uiManager) uiManager->ShowWinCanvas(args);
  if (glitterOffer) {
    engine::PlayerPrefs::SetInt("Last_Collected_Glitter_Index", glitterOffer->unlockIndex);
  }
}
