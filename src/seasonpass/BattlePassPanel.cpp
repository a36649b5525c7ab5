/*
 * Runs the season pass panel: stored points fill the bar, a full bar opens the next tier, and
 * watched videos open the premium track. Progress lives in the preferences and is written before
 * the animation that pictures it, while _activePointCount holds the count the bar last showed.
 * Initialize and SetData must both come before the panel is shown, since OnShown leaves early
 * without a controller or tiers. Control then passes through FillListSoon and FillProgressBar to
 * UpdateTier, which starts itself again while a full set of points remains.
 */
#include "seasonpass/BattlePassPanel.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/tween/Tweens.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassPrefManager.h"
#include "seasonpass/BattlePassRowView.h"
#include "seasonpass/BattlePassValues.h"

using engine::Ref;
using Prefs = BattlePassPrefManager;

namespace {

constexpr float kBarSeconds = 1;
constexpr float kListDelay = 0.01f;        // the list fills just after the panel shows
constexpr float kUpdateTierDelay = 1;      // before the bar turns into a tier
constexpr float kScrollToTierSeconds = 1;  // down to a tier that has just opened
constexpr float kPremiumStartDelay = 0.375f;
constexpr float kPremiumStepSeconds = 0.75f;  // per tier while the premium rewards appear

// Used as a divisor for the bar and for the tier jump, so the configured value must be above zero.
int PointsPerTier() { return BattlePassValues::BattlePassTierUnlockCurrencyCount(); }

void Bind(const Ref<engine::Button>& button, BattlePassPanel& panel,
          void (BattlePassPanel::*method)()) {
  // Old listeners go first, so that initializing twice does not make one press act twice.
  if (engine::Button* b = button.Get()) {
    b->RemoveAllListeners();
    b->AddListener(panel, method);
  }
}

}  // namespace

void BattlePassPanel::Initialize(BattlePassPanelController& controller) {
  _panelController = controller;
  if (engine::Button* premium = _unlockPremiumButton.Get()) {
    _unlockPremiumButtonRect = premium->gameObject().GetComponent<engine::RectTransform>();
  }
  // The bar starts from this count. Points added later are noticed as a difference when the panel
  // is shown, and animated from here.
  _activePointCount = Prefs::GetBattlePassPointCount();
  Bind(_exitButton, *this, &BattlePassPanel::OnExitClicked);
  Bind(_unlockPremiumButton, *this, &BattlePassPanel::OnUnlockPremiumClicked);
  Bind(_infoPopupButton, *this, &BattlePassPanel::OnInfoClicked);
  Bind(_progressBarButton, *this, &BattlePassPanel::OnProgressBarClicked);
  // Removed before it is added, or a second Initialize would let one skip open two tiers.
  controller.OnSkipTier.Remove(*this, &BattlePassPanel::SkipTier);
  controller.OnSkipTier.Add(*this, &BattlePassPanel::SkipTier, "SkipTier");
  if (engine::RecyclingListView* list = _battlePassRowList.Get()) {
    list->onScrolled.RemoveAllListeners();
    list->onScrolled.AddListener(*this, &BattlePassPanel::OnListScrolled);
  }
}

void BattlePassPanel::SetData(std::shared_ptr<std::vector<BattlePassTierData>> tierDatas) {
  // The vector is shared with the caller, so changes to its tiers, such as a collected reward, are
  // seen here too. The list is not reloaded until FillListSoon runs.
  _tierDatas = std::move(tierDatas);
}

int BattlePassPanel::TierCount() const {
  return _tierDatas ? static_cast<int>(_tierDatas->size()) : 0;
}

int BattlePassPanel::GetNumberOfCells(engine::RecyclingListView&) { return TierCount(); }

float BattlePassPanel::GetCellViewSize(engine::RecyclingListView&, int) { return kRowHeight; }

engine::GameObject& BattlePassPanel::GetCellView(engine::RecyclingListView& list, int dataIndex) {
  assert(_battlePassUpgradeItemViewPrefab && "the season pass panel needs its row template");
  // The row may have shown another tier before, so its data is set again at each request.
  engine::GameObject& row = list.GetRecycledCell(*_battlePassUpgradeItemViewPrefab);
  row.SetName("Cell " + std::to_string(dataIndex));
  BattlePassRowView* view = row.GetComponent<BattlePassRowView>();
  if (!view) return row;
  const Ref<BattlePassRowView> ref(*view);
  // A recycled row comes through here many times but is kept in _cells once.
  if (std::find(_cells.begin(), _cells.end(), ref) == _cells.end()) _cells.push_back(ref);
  BattlePassPanelController* controller = _panelController.Get();
  if (controller && dataIndex >= 0 && dataIndex < TierCount()) {
    view->SetData(*controller, (*_tierDatas)[static_cast<size_t>(dataIndex)]);
  }
  return row;
}

// Null is a normal result, for instance when the list has no row for that tier at the moment, so
// callers must test it.
BattlePassRowView* BattlePassPanel::RowAt(int tierIndex) const {
  engine::RecyclingListView* list = _battlePassRowList.Get();
  engine::GameObject* row = list ? list->GetCellViewAtDataIndex(tierIndex) : nullptr;
  return row ? row->GetComponent<BattlePassRowView>() : nullptr;
}

// The inner max keeps the upper bound at 0 for an empty ladder; std::clamp needs a low bound that
// is not above the high one. The result is then 0 although no such tier exists, so TierCount must
// be checked before indexing with it.
int BattlePassPanel::LastUnlockedTier() const {
  // A stored tier beyond a ladder that has since shrunk stays stored for a longer one.
  return std::clamp(Prefs::GetLastUnlockedTier(), 0, std::max(0, TierCount() - 1));
}

// Compares the stored tier without clamping: tier 12, kept from a longer ladder, counts as
// complete on one of 10 tiers, whose last index is 9.
bool BattlePassPanel::AllTiersUnlocked() const {
  return Prefs::GetLastUnlockedTier() >= TierCount() - 1;
}

void BattlePassPanel::OnEnable() { OnShown(); }

void BattlePassPanel::OnDestroy() { _barTween.Kill(); }

void BattlePassPanel::OnShown() {
  if (!_panelController || TierCount() == 0) return;  // built hidden, before Initialize
  _activatingPremium = false;
  const int perTier = PointsPerTier();
  if (!AllTiersUnlocked()) {
    // Every full set of points but the last opens a tier at once; the last one is animated.
    // The points they used go at once too, so a panel closed mid-animation counts no tier
    // twice.
    const int points = Prefs::GetBattlePassPointCount();
    // With 10 points per tier, 35 points and tier 2 of 10 tiers, this is min(3 - 1, 8 - 2) = 2:
    // tier 4 opens, 20 points go and 15 stay, enough for one animated tier. The second limit stops
    // at the last tier but one, so the final tier is also opened by UpdateTier. Fewer than two
    // full sets give 0 or less, and nothing jumps.
    const int jump = std::min(points / perTier - 1, TierCount() - 2 - LastUnlockedTier());
    if (jump > 0) {
      Prefs::SetLastUnlockedTier(LastUnlockedTier() + jump);
      Prefs::SetBattlePassPointCount(points - jump * perTier);
    }
  }
  // Tiers are stored from 0, so an opened tier 4 shows as 5.
  if (engine::Text* next = _nextTierText.Get()) {
    next->SetText("<b>" + std::to_string(LastUnlockedTier() + 1) + "</b>");
  }
  DrawPremiumButton();
  if (AllTiersUnlocked()) {
    ShowCompleted(true);
  } else {
    if (engine::GameObject* container = _nextTierContainer.Get()) container->SetActive(true);
    if (engine::GameObject* badge = _completedBadge.Get()) badge->SetActive(false);
    if (engine::Text* caption = _progressBarCaptionText.Get()) caption->SetText(kBarCaption);
    // Draws the count shown last time, not the stored one, so that FillProgressBar can animate the
    // difference once the list is filled.
    DrawBar(std::min(1.0f, static_cast<float>(_activePointCount) / static_cast<float>(perTier)),
            false);
    DrawPoints(_activePointCount);
  }
  StartCoroutine(FillListSoon());
}

engine::Routine BattlePassPanel::FillListSoon() {
  co_await engine::WaitForSecondsRealtime{kListDelay};
  if (engine::RecyclingListView* list = _battlePassRowList.Get()) {
    // The source must be set before the reload, and the scrolling in ControlCollectedRewards needs
    // the rows that the reload creates.
    list->SetDataSource(*this);
    list->ReloadData();
  }
  ControlCollectedRewards();
  // Videos already watched for a track that never opened (a lowered requirement, or a
  // panel closed while it was opening) open it now.
  if (!Prefs::GetPremiumActive() &&
      Prefs::GetPremiumUnlockRwCount() >= BattlePassValues::BattlePassPremiumUnlockRwAmount()) {
    StartCoroutine(ActivatePremium());
  }
  const int points = Prefs::GetBattlePassPointCount();
  // An unchanged count still matters when it holds a full set: the panel may have been closed in
  // the delay before its tier opened.
  if (!AllTiersUnlocked() && (points != _activePointCount || points >= PointsPerTier())) {
    FillProgressBar();
  }
}

void BattlePassPanel::ControlCollectedRewards() {
  engine::RecyclingListView* list = _battlePassRowList.Get();
  if (!list || TierCount() == 0) return;
  const int last = LastUnlockedTier();
  const bool premium = Prefs::GetPremiumActive();
  bool unclaimed = false;
  // Stops at the first reward left to collect. A premium reward counts only once that track is
  // open.
  for (int i = 0; i <= last && !unclaimed; ++i) {
    const BattlePassTierData& tier = (*_tierDatas)[static_cast<size_t>(i)];
    unclaimed =
        !tier.FreeRewardData.IsCollected || (premium && !tier.PremiumRewardData.IsCollected);
  }
  if (unclaimed) {
    // With something to collect, the list runs from the top down to the newest tier, passing every
    // open tier on the way; otherwise it starts one tier above and makes a shorter move.
    list->JumpToDataIndex(0);
    list->JumpToDataIndex(last, 1);
  } else {
    list->JumpToDataIndex(std::max(0, last - 1));
    list->JumpToDataIndex(last, 0.5f);
  }
}

void BattlePassPanel::FillProgressBar() {
  const int points = Prefs::GetBattlePassPointCount();
  const int perTier = PointsPerTier();
  // Only a growing count is animated; a smaller one is set at once instead of running backwards.
  // The comparison needs the old _activePointCount, so it comes before the assignment below.
  DrawBar(std::min(1.0f, static_cast<float>(points) / static_cast<float>(perTier)),
          points >= _activePointCount);
  DrawPoints(points);
  _activePointCount = points;
  // The tier waits as long as the bar takes to fill, one second each, so the bar looks full before
  // it is emptied.
  if (points >= perTier) StartCoroutine(UpdateTier());
}

engine::Routine BattlePassPanel::UpdateTier() {
  co_await engine::WaitForSecondsRealtime{kUpdateTierDelay};
  const int perTier = PointsPerTier();
  // Read again after the wait: the points may have been used or the last tier skipped meanwhile,
  // and then there is nothing to open.
  const int points = Prefs::GetBattlePassPointCount();
  if (points < perTier || AllTiersUnlocked()) co_return;
  // One tier at a time: points added while the panel is open are not lost.
  _activePointCount = points - perTier;
  Prefs::SetBattlePassPointCount(_activePointCount);
  // An animated bar starts from its present fill, so it is emptied first. With 13 points and 10
  // per tier, it then runs from 0 to 0.3.
  DrawBar(0, false);
  DrawBar(std::min(1.0f, static_cast<float>(_activePointCount) / static_cast<float>(perTier)),
          true);
  DrawPoints(_activePointCount);
  // Follows the drawing above because the last tier replaces both the bar and the points text with
  // the completed look.
  UnlockNextTier(false);
  // With 23 points and 10 per tier, 13 are left, so another round opens a second tier and leaves
  // 3.
  if (!AllTiersUnlocked() && _activePointCount >= perTier) StartCoroutine(UpdateTier());
}

void BattlePassPanel::UnlockNextTier(bool barAtOnce) {
  if (AllTiersUnlocked()) return;
  const int tier = LastUnlockedTier() + 1;
  // Stored before the animation, which is only a picture of it.
  Prefs::SetLastUnlockedTier(tier);
  // A hidden panel skips the animation, but the tier above is already stored.
  if (IsActiveAndEnabled()) {
    // The row calls back later, when the panel may be gone, so the callback holds a reference it
    // can test.
    const Ref<BattlePassPanel> self(*this);
    if (BattlePassRowView* row = RowAt(tier)) {
      row->UnlockTier([self, tier] {
        if (BattlePassPanel* panel = self.Get()) panel->OnTierUnlockShown(tier);
      });
    } else {
      // Without a row to animate, the list moves on to the tier at once.
      OnTierUnlockShown(tier);
    }
  }
  if (tier >= TierCount() - 1) {
    // The flag is read before it is set, so the event is not raised again if a longer ladder is
    // completed later. It is stored before the listeners run.
    const bool first = !Prefs::GetAllTiersUnlocked();
    Prefs::SetAllTiersUnlocked(true);
    ShowCompleted(barAtOnce);
    if (first) BattlePassPanelController::OnAllTiersUnlocked.Invoke();
  }
}

void BattlePassPanel::OnTierUnlockShown(int tierIndex) {
  if (!IsActiveAndEnabled()) return;
  if (engine::RecyclingListView* list = _battlePassRowList.Get()) {
    list->JumpToDataIndex(tierIndex, kScrollToTierSeconds);
  }
  // There is no next row after the last tier, or while that row is out of the list.
  if (BattlePassRowView* next = RowAt(tierIndex + 1)) next->FillBorders();
  if (engine::Text* next = _nextTierText.Get()) {
    next->SetText("<b>" + std::to_string(LastUnlockedTier() + 1) + "</b>");
  }
}

void BattlePassPanel::ShowCompleted(bool barAtOnce) {
  if (engine::Text* text = _progressBarText.Get())
    text->SetText(std::string("<b>") + kCompletedText + "</b>");
  // The flag is turned round here: barAtOnce means that DrawBar must not animate.
  DrawBar(1, !barAtOnce);
  if (engine::GameObject* container = _nextTierContainer.Get()) container->SetActive(false);
  if (engine::GameObject* badge = _completedBadge.Get()) badge->SetActive(true);
  if (engine::Text* caption = _progressBarCaptionText.Get()) caption->SetText(kCompletedCaption);
}

// A skipped tier costs no points. The argument matters only for the last tier, whose full bar then
// appears without animation.
void BattlePassPanel::SkipTier() { UnlockNextTier(true); }

void BattlePassPanel::OnUnlockPremiumClicked() {
  const Ref<BattlePassPanel> self(*this);
  // Only a finished video counts; the empty callbacks leave a skipped or failed one without
  // effect.
  BattlePassPanelController::OnShowRewarded.Invoke(
      "_unlockPremiumButton.EventName", _unlockPremiumButtonRect,
      [self] { OnPremiumVideoFinished(self); }, [] {}, [] {}, [](bool) {});
}

void BattlePassPanel::OnPremiumVideoFinished(Ref<BattlePassPanel> panelRef) {
  // The video was watched: it counts even when the panel has gone meanwhile.
  const int watched = Prefs::GetPremiumUnlockRwCount() + 1;
  Prefs::SetPremiumUnlockRwCount(watched);
  const bool reached = watched >= BattlePassValues::BattlePassPremiumUnlockRwAmount();
  BattlePassPanel* panel = panelRef.Get();
  // A hidden panel can't play the reveal, so the track is opened in storage alone and the next
  // showing draws it open.
  if (!panel || !panel->IsActiveAndEnabled()) {
    if (reached) Prefs::SetPremiumActive(true);
    return;
  }
  // A further video finishing during the reveal must not start a second one.
  if (reached && !Prefs::GetPremiumActive() && !panel->_activatingPremium) {
    panel->StartCoroutine(panel->ActivatePremium());
  }
  panel->DrawPremiumButton();
}

engine::Routine BattlePassPanel::ActivatePremium() {
  // Stored first; while the rewards appear, rows coming into view still show the closed
  // track (PremiumRevealing).
  _activatingPremium = true;
  Prefs::SetPremiumActive(true);
  DrawPremiumButton();
  engine::RecyclingListView* list = _battlePassRowList.Get();
  if (list) list->JumpToDataIndex(0);
  co_await engine::WaitForSecondsRealtime{kPremiumStartDelay};
  // The limit is read on every pass, so a tier opened during the reveal is included. Five open
  // tiers take 0.375 + 5 * 0.75 = 4.125 seconds.
  for (int i = 0; i <= LastUnlockedTier(); ++i) {
    if (BattlePassRowView* row = RowAt(i)) row->UnlockPremiumReward(kPremiumStepSeconds);
    // The list is fetched again after each wait, as it may have been destroyed in between.
    if ((list = _battlePassRowList.Get())) list->JumpToDataIndex(i, kPremiumStepSeconds);
    co_await engine::WaitForSecondsRealtime{kPremiumStepSeconds};
  }
  if (BattlePassPanelController* controller = _panelController.Get()) {
    // Listeners run while _activatingPremium is still true; it is cleared only afterwards. OnShown
    // clears it as well, for a reveal that was cut short.
    controller->OnPremiumActivated.Invoke();
  }
  _activatingPremium = false;
  DrawPremiumButton();
}

void BattlePassPanel::DrawPremiumButton() {
  const int watched = Prefs::GetPremiumUnlockRwCount();
  const int needed = BattlePassValues::BattlePassPremiumUnlockRwAmount();
  if (engine::Text* text = _unlockPremiumButtonText.Get()) {
    // Videos beyond the requirement are not shown: 4 watched of 3 needed reads "3/3".
    text->SetText("<b>UNLOCK " + std::to_string(std::min(watched, needed)) + "/" +
                  std::to_string(needed) + "</b>");
  }
  const bool open = Prefs::GetPremiumActive() || _activatingPremium;
  if (engine::Button* button = _unlockPremiumButton.Get()) button->gameObject().SetActive(!open);
  if (engine::GameObject* badge = _premiumActiveBadge.Get()) badge->SetActive(open);
}

void BattlePassPanel::OnInfoClicked() {
  if (BattlePassPanelController* controller = _panelController.Get()) {
    controller->OpenInfoPopupPanel("InfoButton");
  }
}

void BattlePassPanel::OnProgressBarClicked() {
  if (BattlePassPanelController* controller = _panelController.Get()) {
    controller->OpenInfoPopupPanel("ProgressBar");
  }
}

void BattlePassPanel::OnListScrolled() {
  if (BattlePassPanelController* controller = _panelController.Get()) {
    controller->OnScrollerScrolled.Invoke();
  }
}

void BattlePassPanel::OnExitClicked() {
  if (BattlePassPanelController* controller = _panelController.Get()) controller->HidePanel();
}

void BattlePassPanel::DrawBar(float amount, bool animated) {
  // Stopped even for a bar set at once, or the old animation would overwrite the new amount.
  _barTween.Kill();
  engine::Image* bar = _progressBarImage.Get();
  if (!bar) return;
  if (!animated) {
    bar->fillAmount = amount;
    return;
  }
  const Ref<engine::Image> ref(*bar);
  _barTween = engine::To([ref] { return ref ? ref->fillAmount : 0.0f; },
                         [ref](float v) {
                           if (engine::Image* b = ref.Get()) b->fillAmount = v;
                         },
                         amount, kBarSeconds)
                  .SetUpdate(true)
                  .SetLink(*this);
}

void BattlePassPanel::DrawPoints(int points) {
  const int perTier = PointsPerTier();
  if (engine::Text* text = _progressBarText.Get()) {
    // Capped like the bar: 15 points with 10 per tier read "10/10" until the tier opens.
    text->SetText("<b>" + std::to_string(std::min(points, perTier)) + "/" +
                  std::to_string(perTier) + "</b>");
  }
}
