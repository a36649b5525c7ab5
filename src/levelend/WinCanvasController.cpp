/*
 * Runs the win card: it counts up the earnings, flies crystals to the currency panel, swings the
 * multiplier arrow, fills the offer bar and passes button presses on. Awake prepares the hidden
 * crystals, Start sets the arrow going, and SetAndShowScore starts the count, whose running value
 * in _rawScore is multiplied in LateUpdate by the arrow's zone. SetItemOfferDetails fills the bar
 * on its own tween, which opens the offer when it completes. Much of this runs across frames, so
 * references are looked up again after a wait and inside tween callbacks.
 */
#include "levelend/WinCanvasController.h"

#include <cassert>
#include <cmath>

#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/CurrencyUI.h"
#include "core/widgets/ItemSprites.h"
#include "levelend/CardSprites.h"
#include "liveops/AdvertisementManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "progression/RenderTextureController.h"

using engine::Vec2;

namespace {

// What the shipped tuning asset says, for a bad remote value.
constexpr float kDefaultArrowTour = 1.2f;
constexpr float kDefaultLoseItDelay = 2.5f;
constexpr float kDefaultOfferFill = 0.8f;
// The offer bar waits for the earnings to be read first.
constexpr float kOfferFillDelay = 1;

// Keeps a remote time usable: NaN, infinities and negatives give the fallback with a warning, and
// so does zero unless allowZero is set. The arrow's tour refuses zero because it has to take some
// time, while a zero delay or fill simply means at once.
float Tuned(float value, float fallback, const char* name, bool allowZero) {
  if (std::isfinite(value) && (value > 0 || (allowZero && value == 0))) return value;
  engine::Log::Warning(std::string("win card: ") + name + " " + std::to_string(value) +
                       " is not a usable time; using " + std::to_string(fallback));
  return fallback;
}

// The pivot of `rect` in screen pixels.
Vec2 PivotOnScreen(const engine::RectTransform& rect) { return rect.Frame().ToScreen(Vec2(0)); }

// The anchored position that puts the pivot of `rect` on `screenPoint`.
Vec2 AnchoredPositionAt(const engine::RectTransform& rect, const Vec2& screenPoint) {
  // Without a parent rectangle there is nothing to measure against, so the current position is
  // returned and the element stays put.
  engine::Transform* parent = rect.transform().Parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!parentRect) return rect.anchoredPosition;
  const engine::UIFrame frame = parentRect->Frame();
  // Where the pivot would lie with an anchored position of zero. If the pivot is at 120 with an
  // anchored position of 20, this is 100, and a target at 150 then needs an anchored position of
  // 50.
  const Vec2 unmoved = rect.PivotIn(frame.rect) - rect.anchoredPosition;
  return frame.ToLocal(screenPoint) - unmoved;
}

// The anchored position that puts the middle of `rect` on `screenPoint`.
Vec2 AnchoredPositionCentredAt(const engine::RectTransform& rect, const Vec2& screenPoint) {
  const engine::UIFrame frame = rect.Frame();
  // Shifts the target by the distance from pivot to middle. With the pivot at 100 and the middle
  // at 120, a target of 300 sends the pivot to 280, which puts the middle on 300.
  const Vec2 pivotToMiddle = frame.ScreenRect().Center() - frame.ToScreen(Vec2(0));
  return AnchoredPositionAt(rect, screenPoint - pivotToMiddle);
}

// The callbacks hold a Ref rather than a pointer, so an image destroyed during the fade is
// skipped.
engine::Tween FadeImage(const engine::Ref<engine::Image>& image, float alpha, float duration) {
  return engine::To([image] { return image ? image->color.a : 0.0f; },
                    [image](float a) {
                      if (engine::Image* i = image.Get()) i->color.a = a;
                    },
                    alpha, duration);
}

// AdvertisementManager::ShowRewarded drops a request before the service is up or while no
// video is loaded ("AD IS NOT READY"); only otherwise does a result ever come back.
bool RewardedVideoWillReport() {
  AdvertisementManager* ads = AdvertisementManager::Instance();
  return ads && ads->IsInitialized() &&
         VNAdvertisementManager::Instance().isRewardedVideoAvailable();
}

}  // namespace

// The zones are symmetric about the middle and their upper limits are exclusive: 44 either way
// gives 5, exactly 45 gives 3, and exactly 130 gives 2.
int WinCanvasController::CalculateMultiplier(float arrowX) {
  const float distance = std::fabs(arrowX);
  if (distance < 45) return 5;
  if (distance < 130) return 3;
  return 2;
}

void WinCanvasController::Awake() {
  assert(gameSettings && "WinCanvasController needs gameSettings; BuildLevelEndCards sets it");
  if (engine::CanvasGroup* group = highScoreCanvasGroup.Get()) group->alpha = 0;
  if (engine::Text* text = achievedScoreText.Get()) text->SetText("0");
  engine::Image* prefab = crystalPrefab.Get();
  // With no prefab the list stays empty, and CrystalRoutine then has nothing to show.
  if (!prefab) return;
  auto* from = prefab->gameObject().GetComponent<engine::RectTransform>();
  const Vec2 start = from ? PivotOnScreen(*from) : Vec2(0);
  engine::World& world = engine::World::Current();
  for (int i = 0; i < crystalCount; ++i) {
    engine::GameObject& copy = world.Instantiate(prefab->gameObject(), &transform());
    copy.SetActive(false);
    auto* image = copy.GetComponent<engine::Image>();
    image->color.a = 0;
    if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
      // The copies hang under this card, not under the prefab's parent, so the starting point is
      // converted from screen pixels into the copy's own anchoring.
      rect->anchoredPosition = AnchoredPositionAt(*rect, start);
    }
    // CrystalRoutine keeps its place in this list across waits, so the list must not change once
    // the routine has started.
    _crystals.emplace_back(*image);
  }
}

void WinCanvasController::Start() { StartCoroutine(ArrowRoutine()); }

void WinCanvasController::LateUpdate() {
  engine::Text* text = multipliedScore.Get();
  if (!text) return;
  const engine::RectTransform* arrow = multiplierArrowImage.Get();
  // Widened before multiplying: a score of 500,000,000 times 5 is 2,500,000,000, which does not
  // fit in 32 bits. A missing arrow counts as standing in the middle and gives 5.
  const int64_t value =
      int64_t(_rawScore) * CalculateMultiplier(arrow ? arrow->anchoredPosition.x : 0);
  // Both the score and the arrow can change from frame to frame, but the text is rebuilt only when
  // their product does.
  if (value == _shownMultiplied) return;
  _shownMultiplied = value;
  text->SetText(std::to_string(value));
}

void WinCanvasController::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = winCanvasGroup.Get()) group->alpha = alpha;
}

// ---- the multiplier arrow ----------------------------------------------------------------

engine::Routine WinCanvasController::ArrowRoutine() {
  arrowTweenTourDuration =
      Tuned(gameSettings ? gameSettings->dynamicBarArrowSpeed : kDefaultArrowTour,
            kDefaultArrowTour, "dynamicBarArrowSpeed", false);
  // The time from one end to the other. The legs from and to the middle cover half that distance
  // in half the time, so with 1.2 the waits are 0.6, 1.2 and 0.6 seconds and a full cycle takes
  // 2.4.
  const float tour = arrowTweenTourDuration;
  // Middle, one end, the other end, middle: a constant speed over the whole swing.
  while (_arrowTurning) {
    MoveArrow(-kArrowReach, tour / 2);
    co_await engine::WaitForSeconds{tour / 2};
    // GetMultiplier may have stopped the arrow during the wait. Without this check the next move
    // would carry it away from the place that was scored.
    if (!_arrowTurning) break;
    MoveArrow(kArrowReach, tour);
    co_await engine::WaitForSeconds{tour};
    if (!_arrowTurning) break;
    MoveArrow(0, tour / 2);
    co_await engine::WaitForSeconds{tour / 2};
  }
}

void WinCanvasController::MoveArrow(float x, float duration) {
  // The previous move may lag the wait by a frame; it ends exactly where it was going.
  _arrowMoveTween.Complete();
  engine::RectTransform* arrow = multiplierArrowImage.Get();
  if (!arrow) return;
  engine::Ref<engine::RectTransform> ref(*arrow);
  _arrowMoveTween = engine::To([ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
                               [ref](float v) {
                                 if (engine::RectTransform* a = ref.Get())
                                   a->anchoredPosition.x = v;
                               },
                               x, duration)
                        .SetEase(engine::Ease::Linear)
                        .SetLink(*arrow);
}

// Asking for the multiplier also stops the arrow. The flag ends ArrowRoutine at its next check,
// and the tween is killed rather than completed, so the arrow is read where it stands and not at
// the end of its swing.
int WinCanvasController::GetMultiplier() {
  _arrowTurning = false;
  _arrowMoveTween.Kill();
  const engine::RectTransform* arrow = multiplierArrowImage.Get();
  return CalculateMultiplier(arrow ? arrow->anchoredPosition.x : 0);
}

// ---- earnings and money --------------------------------------------------------------------

void WinCanvasController::SetAndShowScore(int scoreAchieved, int totalScore, bool) {
  // Both routines start together, so the button's delay runs from this call and not from the end
  // of the count.
  StartCoroutine(LoseItButtonAppearanceRoutine());
  StartCoroutine(AppearanceRoutine(scoreAchieved, totalScore));
}

float WinCanvasController::LoseItDelay() const {
  return Tuned(gameSettings ? gameSettings->loseItButtonDelay : kDefaultLoseItDelay,
               kDefaultLoseItDelay, "loseItButtonDelay", true);
}

engine::Routine WinCanvasController::LoseItButtonAppearanceRoutine() {
  // The delay is worked out once, before the wait, but the button is looked up after it, because
  // it may be gone by then.
  co_await engine::WaitForSeconds{LoseItDelay()};
  if (engine::GameObject* button = loseItButton.Get()) button->SetActive(true);
}

engine::Routine WinCanvasController::RewardedLoseItButtonAppearanceRoutine() {
  co_await engine::WaitForSeconds{LoseItDelay()};
  if (engine::GameObject* button = rewardedLoseItButton.Get()) button->SetActive(true);
}

// Plays in strict order: the card fades in, the earnings count up, then the crystals set off and
// the total counts up beside them.
engine::Routine WinCanvasController::AppearanceRoutine(int scoreAchieved, int totalScore) {
  if (engine::CanvasGroup* group = winCanvasGroup.Get()) {
    engine::Ref<engine::CanvasGroup> ref(*group);
    engine::To([ref] { return ref ? ref->alpha : 1.0f; },
               [ref](float a) {
                 if (engine::CanvasGroup* g = ref.Get()) g->alpha = a;
               },
               1.0f, winCanvasFadeInDuration)
        .SetLink(*group);
  }
  co_await engine::WaitForSeconds{winCanvasFadeInDuration};

  // Rounded halves to even, as the session rounds money.
  auto counted = [](double from, double to, float timer, float duration) {
    // A duration of zero or less jumps straight to the end value. Counting from 0 to 50, a quarter
    // of the way is 12.5 and shows 12.
    const float t = duration > 0 ? engine::Clamp01(timer / duration) : 1.0f;
    return engine::RoundToInt(from + (to - from) * double(t));
  };
  float timer = 0;
  int value = 0;
  // Ends in the pass that writes the final score, which can be a little before the duration is
  // over: a score of 10 is reached once t passes 0.95. A score of zero or less skips the loop and
  // leaves the texts and _rawScore as they were.
  while (value < scoreAchieved) {
    value = counted(0, scoreAchieved, timer, achievedScoreLerpDuration);
    _rawScore = value;
    const std::string shown = std::to_string(value);
    if (engine::Text* text = achievedScoreText.Get()) text->SetText(shown);
    if (engine::Text* text = loseItText.Get()) text->SetText("TAKE " + shown);
    timer += engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }

  // totalScore is the money before these earnings: 100 with 30 earned counts from 100 to 130. The
  // sum stops at the integer limit instead of wrapping to a negative number, which would skip the
  // count.
  const int end = engine::SaturatingAdd(totalScore, scoreAchieved);
  StartCoroutine(CrystalRoutine());
  // The same sum as flightStart in CrystalRoutine, so the total begins to rise as the first
  // crystal leaves, not when it lands. Change the two together.
  co_await engine::WaitForSeconds{crystalMoveToTargetDelay + crystalWaitForAlphaDuration};
  // Yoyo turns back on every second loop, so an even loop count returns the panel to its own
  // scale.
  if (engine::Transform* panel = currencyPanel.Get(); panel && totalScoreUpScaleLoopCount > 0) {
    engine::DOScale(*panel, totalScoreUpScale, totalScoreUpScaleTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(totalScoreUpScaleLoopCount, engine::LoopType::Yoyo);
  }
  timer = 0;
  // Reset so that the loop runs at least once for a positive total. With 100 held and nothing
  // earned, the first pass writes 100 and ends.
  value = 0;
  while (value < end) {
    value = counted(totalScore, end, timer, totalScoreLerpDuration);
    if (engine::Text* text = totalScoreText.Get()) text->SetText(CurrencyUI::Format(value));
    timer += engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
}

engine::Routine WinCanvasController::CrystalRoutine() {
  // All are switched on at once but stay invisible, since Awake set their alpha to zero; each
  // appears when its own timeline starts.
  for (const engine::Ref<engine::Image>& crystal : _crystals) {
    if (crystal) crystal->gameObject().SetActive(true);
  }
  const engine::RectTransform* target = crystalTarget.Get();
  // Without a target the crystals still fade in and out, but where they stand. The target's place
  // is read once, so a target that moves later is not followed.
  const bool flies = target != nullptr;
  // Icons are drawn about their middle, whatever their pivot.
  const Vec2 targetOnScreen = flies ? target->ScreenRect().Center() : Vec2(0);
  const float flightStart = crystalWaitForAlphaDuration + crystalMoveToTargetDelay;
  // Times the fade to end as the flight lands. With a flight start of 0.5, a flight of 0.5 and a
  // fade of 0.1, it starts at 0.9 and ends at 1.0. A fade longer than the whole timeline starts at
  // zero.
  const float fadeStart = std::max(0.0f, flightStart + crystalTweenTime - crystalEndToFadeOutTime);
  for (const engine::Ref<engine::Image>& crystal : _crystals) {
    engine::Image* image = crystal.Get();
    if (!image) continue;
    engine::Sequence timeline = engine::DOSequence();
    timeline.Append(FadeImage(crystal, 1, crystalWaitForAlphaDuration));
    auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
    if (rect && flies) {
      engine::Ref<engine::RectTransform> ref(*rect);
      const Vec2 end = AnchoredPositionCentredAt(*rect, targetOnScreen);
      timeline.Insert(flightStart,
                      engine::To([ref] { return ref ? ref->anchoredPosition : Vec2(0); },
                                 [ref](const Vec2& p) {
                                   if (engine::RectTransform* r = ref.Get())
                                     r->anchoredPosition = p;
                                 },
                                 end, crystalTweenTime)
                          .SetEase(engine::Ease::OutCubic));
    }
    timeline.Insert(fadeStart, FadeImage(crystal, 0, crystalEndToFadeOutTime));
    timeline.OnComplete([crystal] {
      if (engine::Image* done = crystal.Get()) done->gameObject().SetActive(false);
    });
    timeline.SetLink(image->gameObject());
    // Spaces the starts only: the next crystal sets off while earlier ones may still be flying.
    co_await engine::WaitForSeconds{crystalInterval};
  }
}

// ---- the offer bar -------------------------------------------------------------------------

void WinCanvasController::SetPercent(float fill) {
  // The sign goes before the number, so a fill of 0.45 reads "%45".
  if (engine::Text* text = offerPercent.Get()) {
    std::string percent = "%";  // appended, not a chain of +: g++ 12 warns falsely at -O3
    percent += std::to_string(engine::RoundToInt(double(fill) * 100));
    text->SetText(percent);
  }
}

void WinCanvasController::SetItemOfferDetails(
    const std::string& renderedMesh, const std::string& rewardedOfferRarity, float lastFillAmount,
    float fillAmount, bool candleOfferClaimable, const std::string& glitterOfferImage,
    const std::string& glitterRarityImage, bool glitterOfferClaimable, bool wickClaimable) {
  // An empty mesh name means there is no offer, and nothing on the card is touched.
  if (renderedMesh.empty()) return;
  if (engine::Image* silhouette = unfilledOfferImage.Get()) silhouette->fillAmount = 1;
  // A negative fill leaves the silhouette full but starts no bar and presents no offer.
  if (fillAmount < 0) return;
  if (engine::GameObject* wall = blocker.Get()) wall->SetActive(true);
  // The bar and its percentage show the earlier progress during the delay, so the fill continues
  // from there without a jump.
  if (engine::Image* bar = offerImage.Get()) bar->fillAmount = lastFillAmount;
  SetPercent(lastFillAmount);
  const float duration =
      Tuned(gameSettings ? gameSettings->levelEndOfferFillDuration : kDefaultOfferFill,
            kDefaultOfferFill, "levelEndOfferFillDuration", true);
  engine::Ref<engine::Image> bar = offerImage;
  // The completion callback runs long after this call has returned, so it captures the strings by
  // value. With the default fill of 0.8 and the delay of 1, the offer opens 1.8 seconds after the
  // call.
  engine::DOFloat(lastFillAmount, fillAmount, duration,
                  [this, bar](float fill) {
                    if (engine::Image* image = bar.Get()) image->fillAmount = fill;
                    SetPercent(fill);
                  })
      .SetDelay(kOfferFillDelay)
      .SetLink(*this)
      .OnComplete([=, this] {
        if (engine::GameObject* wall = blocker.Get()) wall->SetActive(false);
        PresentOffer(renderedMesh, rewardedOfferRarity, candleOfferClaimable, glitterOfferImage,
                     glitterRarityImage, glitterOfferClaimable, wickClaimable);
      });
}

void WinCanvasController::SetRarity(const std::string& rarity) {
  engine::Image* badge = rewardedOfferRarityImage.Get();
  if (!badge) return;
  // An item without a rarity shows no badge rather than a wrong one.
  badge->SetEnabled(!rarity.empty());
  if (!rarity.empty()) badge->sprite = GameSprites::RarityBadge(rarity);
}

void WinCanvasController::ShowPreview(const std::string& renderedMesh, const std::string& rarity) {
  // Without a preview controller the panel and its picture still open; only the model is left out.
  RenderTextureController* preview = renderTextureController.Get();
  if (preview) preview->gameObject().SetActive(true);
  SetRarity(rarity);
  if (engine::GameObject* panel = rewardedOfferCanvas.Get()) panel->SetActive(true);
  if (preview) preview->SetMesh(renderedMesh);
  if (engine::GameObject* picture = renderImageObj.Get()) picture->SetActive(true);
}

void WinCanvasController::PresentOffer(const std::string& renderedMesh, const std::string& rarity,
                                       bool candle, const std::string& glitterImage,
                                       const std::string& glitterRarity, bool glitter, bool wick) {
  // One offer at most is presented: candle comes before glitter and glitter before wick, even if
  // several are claimable. If none is, the filled bar stays as it is, with no panel, button timer
  // or event.
  const char* event = nullptr;
  const char* indexKey = nullptr;
  if (candle) {
    ShowPreview(renderedMesh, rarity);
    event = "candle_offer";
    indexKey = "Last_Collected_Candle_Index";
  } else if (glitter) {
    // Glitter is shown as a flat sprite, so this branch does not use the 3-D preview.
    if (engine::Image* picture = rewardedOfferImage.Get()) {
      picture->sprite = GameSprites::ItemPicture(glitterImage);
      picture->SetEnabled(true);
    }
    SetRarity(glitterRarity);
    if (engine::GameObject* panel = rewardedOfferCanvas.Get()) panel->SetActive(true);
    event = "glitter_offer";
    indexKey = "Last_Collected_Glitter_Index";
  } else if (wick) {
    ShowPreview(renderedMesh, rarity);
    // Wick models are small beside a candle.
    if (RenderTextureController* preview = renderTextureController.Get()) {
      preview->SetModelScale({2, 2, 2});
    }
    event = "wick_offer";
    indexKey = "Last_Collected_Wick_Index";
  } else {
    return;
  }
  // The delay of the offer's own decline button starts only now, once the offer is on screen.
  StartCoroutine(RewardedLoseItButtonAppearanceRoutine());
  // An index that was not saved yet is reported as -1.
  Kestrine::Event(event, engine::PlayerPrefs::GetInt(indexKey, -1));
}

void WinCanvasController::HideRewardedOfferUI() {
  if (engine::GameObject* panel = rewardedOfferCanvas.Get()) panel->SetActive(false);
  if (RenderTextureController* preview = renderTextureController.Get()) {
    preview->gameObject().SetActive(false);
  }
}

// ---- buttons -------------------------------------------------------------------------------

void WinCanvasController::OnNextClicked() {
  // Lets the first press through and ignores later ones, so the event is raised once from this
  // card.
  if (_left) return;
  _left = true;
  if (engine::CanvasGroup* group = winCanvasGroup.Get()) group->interactable = false;
  EventManager::OnNextClicked();
}

void WinCanvasController::OnMultiplierClicked() {
  LevelEndSession* attempt = session.Get();
  if (!attempt) {
    engine::Log::Error("win card: no session to show the multiplier video");
    return;
  }
  // The session leaves the level once the video reports, whatever it reports; until then
  // nothing on the card may be pressed. A video that cannot start keeps the card usable.
  if (RewardedVideoWillReport()) {
    // Nothing in this class unlocks the card again after this, unlike the claim button, whose
    // panel is released once its video is over.
    if (engine::CanvasGroup* group = winCanvasGroup.Get()) group->interactable = false;
  }
  attempt->OnMultiplierRewardedClicked();
}

void WinCanvasController::OnOfferClaimClicked() {
  LevelEndSession* attempt = session.Get();
  if (!attempt) {
    engine::Log::Error("win card: no session to show the offer video");
    return;
  }
  engine::GameObject* panel = rewardedOfferCanvas.Get();
  auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
  // Asked before the request, because the answer may change once the video is opening. The same
  // answer must decide both the lock and the routine that undoes it, or the panel could stay
  // locked.
  const bool reports = RewardedVideoWillReport();
  if (group && reports) group->interactable = false;
  attempt->OnOfferRewardedClicked();
  // Started after the request: before it, no rewarded video would be current yet and the wait
  // could end at once.
  if (group && reports) StartCoroutine(WaitForVideoRoutine(*group));
}

engine::Routine WinCanvasController::WaitForVideoRoutine(engine::Ref<engine::CanvasGroup> group) {
  co_await engine::WaitUntil{[] {
    return VNAdvertisementManager::Instance().CurrentAd() != VNAdvertisementManager::Ad::Rewarded;
  }};
  // A video that failed to open reports a frame later.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // A claimed offer has been hidden; a skipped or failed one may be tried again.
  if (engine::CanvasGroup* g = group.Get()) g->interactable = true;
}
