/*
 * Keeps the store street in step with the session, which holds the money, the bought stores and
 * the videos watched. A buy click looks up the price, BuyStore has the session record the
 * purchase, and RefreshStoreState then reads everything back and sets buildings, buttons and
 * texts. Lists are indexed by store, except that buttons hold two entries per store and candle
 * points hold kPointsPerStore. GetCandlePoints and BusinessAnimations serve the sale: the first
 * gives the candles their targets, the second plays the effects and shows the takings.
 */
#include "levelend/BusinessController.h"

#include <algorithm>

#include "candles/PriceManager.h"
#include "core/GameSettings.h"
#include "levelend/BrandFonts.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/StoreSaleBounce.h"
#include "persistence/ObjectButton.h"
#include "persistence/SaveData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/tween/Tweens.h"
#include "progression/UpgradeManager.h"

namespace {

// Sizes of a bought store: it overshoots to the first, then settles on the second.
constexpr float kGrowScale = 4.0f;
constexpr float kShownScale = 3.5f;

// An index off the list and an empty reference both give null, so callers need a single check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

// A table that is too short gives T's zero value, so a missing multiplier counts as 0.
template <class T>
T ValueAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[size_t(index)] : T{};
}

void SetShown(engine::Text3D* text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace

std::string BusinessController::PriceText(int amount) {
  // Widened to 64 bits before negating, since the lowest int has no positive counterpart in int.
  // The sign is added separately so that it isn't counted when grouping digits.
  const std::string digits = std::to_string(amount < 0 ? -int64_t(amount) : int64_t(amount));
  std::string out = amount < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1 (six
    // left) and one at i = 4 (three left). The i > 0 test keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string BusinessController::SalesText(float totalPrice, float storeMultiplier) {
  std::string text = "+";  // appended, not a chain of +: g++ 12 warns falsely at -O3
  text += std::to_string(engine::RoundToInt(double(totalPrice) * double(storeMultiplier)));
  text += "$";
  return text;
}

// Works in two passes: bought stores lose their buttons and price, then the others get theirs from
// the current money. It can run again at any time, because ShowStore skips a store that is already
// active.
void BusinessController::RefreshStoreState() {
  LevelEndSession* attempt = session.Get();
  if (!attempt || !gameSettings) {
    engine::Log::Error("store street: no session or settings to show the stores from");
    return;
  }
  const std::vector<int> bought = attempt->GetBoughtStores();
  for (int s : bought) {
    if (!At(stores, s)) {
      engine::Log::Error("store street: bought store " + std::to_string(s) + " is not on it");
      // One bad index in the record skips only that entry; the remaining stores are still shown.
      continue;
    }
    ShowStore(s);
    ShowButton(2 * s, false);
    ShowButton(2 * s + 1, false);
    SetShown(At(priceTexts, s), false);
  }

  const std::vector<int>& prices = gameSettings->storePrices;
  const std::vector<int> watched = attempt->GetWatchedBusinessRewardeds();
  const int money = attempt->GetMoney();
  for (int i = 0; i < int(stores.size()); ++i) {
    // The first pass has already hidden this store's buttons, and going on would show one of them
    // again.
    if (std::find(bought.begin(), bought.end(), i) != bought.end()) continue;
    if (i >= int(prices.size())) {
      // The store tables name fewer stores than the street has: the rest are not for sale.
      ShowButton(2 * i, false);
      ShowButton(2 * i + 1, false);
      SetShown(At(priceTexts, i), false);
      continue;
    }
    const int price = prices[size_t(i)];
    const bool affordable = money >= price;
    // One of the pair is shown and the other hidden. With a price of 500, money of 500 shows the
    // buy button and 499 the video button.
    ShowButton(2 * i, !affordable);
    ShowButton(2 * i + 1, affordable);
    if (!affordable) {
      if (engine::Text3D* counter = At(rewardedAmountTexts, i)) {
        counter->SetText(std::to_string(ValueAt(watched, i)) + "/" +
                         std::to_string(ValueAt(gameSettings->storeRewardedNeeded, i)));
      }
    }
    // Picks the button that was just shown; ShowButton stopped the tween of the other.
    if (engine::GameObject* button = At(buttons, affordable ? 2 * i + 1 : 2 * i)) {
      IdleTween(*button);
    }
    if (engine::Text3D* priceText = At(priceTexts, i)) {
      priceText->gameObject().SetActive(true);
      priceText->SetText(PriceText(price));
    }
  }

  // Cleaned by the same function as the naming sign, so both show the same characters.
  const std::string name = BrandNamingRenderer::ShownName(attempt->GetBrandName());
  const std::shared_ptr<engine::FontFamily> font = attempt->GetBrandFont();
  for (const engine::Ref<engine::Text3D>& ref : brandNameTexts) {
    engine::Text3D* text = ref.Get();
    if (!text) continue;
    text->richText = false;  // the player's text, not mark-up
    text->SetText(name);
    text->fontSize = BrandFonts::FittedSize(name, brandNameSize);
    text->font = font;
  }
}

void BusinessController::EnableButtons() { SetButtonsInteractable(true); }
void BusinessController::DisableButtons() { SetButtonsInteractable(false); }

void BusinessController::SetButtonsInteractable(bool interactable) {
  _buttonsEnabled = interactable;
  for (const engine::Ref<engine::GameObject>& ref : buttons) {
    engine::GameObject* button = ref.Get();
    if (ObjectButton* clickable = button ? button->GetComponent<ObjectButton>() : nullptr) {
      clickable->interactable = interactable;
    }
  }
}

void BusinessController::BuyStoreButtonClicked(int index) {
  if (!gameSettings || index < 0 || index >= int(gameSettings->storePrices.size())) {
    engine::Log::Error("store street: no price for store " + std::to_string(index));
    return;
  }
  BuyStore(index, gameSettings->storePrices[size_t(index)]);
}

void BusinessController::BuyStore(int index, int price) {
  LevelEndSession* attempt = session.Get();
  // Too little money ends the purchase without a message, and nothing has changed by then.
  if (!attempt || attempt->GetMoney() < price) return;
  const std::vector<int> bought = attempt->GetBoughtStores();
  if (std::find(bought.begin(), bought.end(), index) != bought.end()) {
    // Paying twice for one store would lose the player's money.
    engine::Log::Warning("store street: store " + std::to_string(index) + " is bought already");
    return;
  }
  // The session must record the purchase first, because the refresh below reads the money and the
  // bought list back from it.
  attempt->BuyStore(index, price);
  ShowStore(index);
  RefreshStoreState();
  // The money changed: an upgrade may have become affordable, or no longer be.
  if (UpgradeManager* upgrades = UpgradeManager::Instance()) {
    const SaveData& record = attempt->Record();
    upgrades->SetUpgradeData(record.firstStackLevel, record.bonusLevel, record.coin);
  }
}

void BusinessController::WatchAdForStore(int index) {
  if (LevelEndSession* attempt = session.Get()) attempt->OnBusinessRewardedClicked(index);
}

std::vector<engine::Vec3> BusinessController::GetCandlePoints(int count) const {
  std::vector<engine::Vec3> points(size_t(std::max(count, 0)), engine::Vec3(0));
  const std::vector<int> bought = session ? session->GetBoughtStores() : std::vector<int>{};
  // Also keeps the division below from running with zero stores. Without a bought store, the
  // points all stay at the origin.
  if (bought.empty() || points.empty()) return points;
  const int n = int(bought.size());
  // Rounded up so that no candle is left over: 10 candles for 3 stores give 4 each, and the j
  // limit cuts the last store to 2.
  const int perStore = (count + n - 1) / n;
  size_t j = 0;
  for (int s : bought) {
    for (int k = 0; k < perStore && j < points.size(); ++k, ++j) {
      // More candles than points: the store's points take them in turn.
      if (engine::Transform* point =
              At(candleTweenPoints, kPointsPerStore * s + k % kPointsPerStore)) {
        // j moves on even when a landing point is missing, so that candle keeps the origin as its
        // target.
        points[j] = point->Position();
      }
    }
  }
  return points;
}

void BusinessController::BusinessAnimations() {
  const float totalPrice = priceManager ? priceManager->GetRawPrice() : 0.0f;
  for (int i = 0; i < int(stores.size()); ++i) {
    engine::GameObject* store = At(stores, i);
    // Goes by the buildings that are active, not by the session's bought list.
    if (!store || !store->ActiveSelf()) continue;
    if (auto* bounce = store->GetComponentInChildren<StoreSaleBounce>()) bounce->Play();
    if (auto* effect = store->GetComponentInChildren<engine::ParticleEffect>()) effect->Play();
    if (engine::Text3D* sales = At(sellPriceTexts, i)) {
      sales->gameObject().SetActive(true);
      const float multiplier = gameSettings ? ValueAt(gameSettings->storeMultipliers, i) : 0.0f;
      sales->SetText(SalesText(totalPrice, multiplier));
    }
  }
}

void BusinessController::ShowStore(int index) {
  engine::GameObject* store = At(stores, index);
  if (!store || store->ActiveSelf()) return;
  store->SetActive(true);
  // The growth needs a running coroutine; when this component is inactive, the store gets its
  // final size at once.
  if (IsActiveAndEnabled()) {
    StartCoroutine(GrowStore(engine::Ref<engine::GameObject>(store)));
  } else {
    store->transform().SetLocalScale(engine::Vec3(kShownScale));
  }
}

// Takes a Ref, not a plain pointer, because the store may be destroyed during a wait; it is tested
// again after each one.
engine::Routine BusinessController::GrowStore(engine::Ref<engine::GameObject> store) {
  co_await engine::NextFrame{};
  if (!store) co_return;
  engine::DOScale(store->transform(), kGrowScale, 0.5f);
  // Slightly longer than the 0.5 s growth, so the two scale tweens don't overlap on the same
  // transform.
  co_await engine::WaitForSeconds{0.55f};
  if (!store) co_return;
  engine::DOScale(store->transform(), kShownScale, 0.1f);
}

void BusinessController::IdleTween(engine::GameObject& button) {
  // One breathing at a time: a refresh starts it over.
  engine::DOKill(button);
  // A stopped tween can leave the button part-way between 1 and 1.2, so the next one starts from a
  // known size.
  button.transform().SetLocalScale(engine::Vec3(1));
  engine::DOScale(button.transform(), 1.2f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(1000, engine::LoopType::Yoyo);
}

void BusinessController::ShowButton(int buttonIndex, bool shown) {
  engine::GameObject* button = At(buttons, buttonIndex);
  if (!button) return;
  if (!shown) engine::DOKill(button->transform());
  button->SetActive(shown);
}
