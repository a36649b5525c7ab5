/*
 * Draws one tier of the season pass as a free and a premium card, and answers its claim, message
 * and skip buttons. SetData binds the row to a tier and can be called again for another, so it
 * first settles whatever the previous binding left running. What is drawn follows _shownUnlocked
 * and _shownPremiumOpen, which may lag behind the stored progress while an unlock or the premium
 * reveal plays. A claim is stored first, then marked in the row's own copy and in the controller's
 * ladder.
 */
#include "seasonpass/BattlePassRowView.h"

#include <algorithm>
#include <string>

#include "core/publisher/Run.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tweens.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassPrefManager.h"
#include "seasonpass/BattlePassSprites.h"

using engine::Color;
using engine::Ref;
using Status = BattlePassRewardItemStatus;

namespace {

constexpr float kGlowAlpha = 0.9f;

// Card and picture colours by state: bright to claim, faded once collected, dark behind a
// lock, gold on the premium side.
struct CardLook {
  Color card;
  Color text;
  float picture;  // brightness of the reward picture
  float pictureAlpha;
};

// Claim and Collected are settled first, so the last two lines handle locked cards. Only there
// does trackOpen matter: a locked premium card is purple while the track is closed, and takes the
// same dark look as a free card once it is open.
CardLook LookOf(Status status, bool premium, bool trackOpen) {
  if (status == Status::Claim) {
    return premium ? CardLook{{1.0f, 0.86f, 0.48f, 1}, {0.32f, 0.18f, 0.05f, 1}, 1, 1}
                   : CardLook{{1.0f, 0.97f, 0.91f, 1}, {0.16f, 0.1f, 0.26f, 1}, 1, 1};
  }
  if (status == Status::Collected) {
    return premium ? CardLook{{0.62f, 0.5f, 0.34f, 1}, {1, 0.93f, 0.8f, 1}, 0.85f, 0.55f}
                   : CardLook{{0.5f, 0.44f, 0.64f, 1}, {0.93f, 0.9f, 1, 1}, 0.85f, 0.55f};
  }
  if (premium && !trackOpen) return {{0.36f, 0.18f, 0.5f, 1}, {0.9f, 0.78f, 1, 1}, 0.62f, 0.9f};
  return {{0.24f, 0.19f, 0.36f, 1}, {0.72f, 0.66f, 0.86f, 1}, 0.58f, 0.9f};
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}
void Show(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.Get()) i->gameObject().SetActive(shown);
}
void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->fillAmount = amount;
}

// A real-time tween of an image's fill, which stops once the row is gone.
engine::Tween FillTo(const engine::Ref<engine::Image>& image, float end, float seconds,
                     const engine::Component& row) {
  // Both lambdas hold the Ref and not a raw pointer, so a step that runs after the image is gone
  // reads 0 and writes nothing.
  return engine::To([image] { return image ? image->fillAmount : 0.0f; },
                    [image](float v) {
                      if (engine::Image* i = image.Get()) i->fillAmount = v;
                    },
                    end, seconds)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .SetLink(row);
}

void Rename(const engine::Ref<engine::Button>& button, const std::string& name) {
  if (engine::Button* b = button.Get()) b->gameObject().SetName(name);
}

engine::RectTransform* RectOfButton(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The message box is taken to be the text's direct parent, the same object OpenMessageBox switches
// on.
engine::RectTransform* BoxOf(const engine::Ref<engine::Text>& text) {
  engine::Text* t = text.Get();
  engine::Transform* parent = t ? t->transform().Parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void ShowBox(const engine::Ref<engine::RectTransform>& box, bool shown) {
  if (engine::RectTransform* b = box.Get()) b->gameObject().SetActive(shown);
}

// Pictures keep their shape inside the square they are given (a candle stands tall).
void FitPicture(engine::Image& picture) {
  static constexpr float kBox = 170;
  auto* rect = picture.gameObject().GetComponent<engine::RectTransform>();
  const engine::Sprite* sprite = picture.sprite.get();
  if (!rect || !sprite || !sprite->texture) return;
  // Size in pixels of the part of the texture the sprite uses: a texture 512 wide with uv x from
  // 0.25 to 0.5 gives 128.
  const float w =
      static_cast<float>(sprite->texture->Width()) * (sprite->uvMax.x - sprite->uvMin.x);
  const float h =
      static_cast<float>(sprite->texture->Height()) * (sprite->uvMax.y - sprite->uvMin.y);
  if (w <= 0 || h <= 0) return;
  // Scaling by the longer side keeps the proportions: 100 by 200 becomes 85 by 170. Smaller
  // pictures are enlarged in the same way.
  rect->sizeDelta = engine::Vec2(w, h) * (kBox / std::max(w, h));
}

void DrawReward(const BattlePassRewardData& reward, const engine::Ref<engine::Image>& picture,
                const engine::Ref<engine::Text>& description) {
  if (engine::Image* p = picture.Get()) {
    p->sprite = reward.RewardImage ? reward.RewardImage : BattlePassSprites::Gift();
    FitPicture(*p);
  }
  if (engine::Text* d = description.Get()) {
    // A reward the list does not know still says what it is.
    const std::string name = reward.Name.empty() ? "Gift" : reward.Name;
    d->SetText("<b>" +
               (reward.Description.empty() ? name + " x" + std::to_string(reward.Count)
                                           : reward.Description) +
               "</b>");
  }
}

}  // namespace

// Looks the rectangles up once, so the button and text references must be assigned by then. The
// button rectangles go out with claims and skip requests, and CloseMessageBox hides the boxes
// through the other two.
void BattlePassRowView::Awake() {
  _freeRewardButtonRect = RectOfButton(_freeRewardButton);
  _premiumRectButtonRect = RectOfButton(_premiumRewardButton);
  _skipTierButtonRect = RectOfButton(_skipTierButton);
  _freeRewardMessageBoxRect = BoxOf(_freeRewardMessageBoxText);
  _premiumRewardMessageBoxRect = BoxOf(_premiumRewardMessageBoxText);
}

void BattlePassRowView::OnEnable() { Listen(true); }

void BattlePassRowView::OnDisable() {
  // The waiting unlock callback is taken out before the tweens are killed, since the sequence step
  // that would have called it goes with them.
  FinishPendingUnlockLater();
  engine::DOKill(*this);
  Listen(false);
  CloseMessageBox();
  if (BattlePassPanelController* controller = _panelController.Get()) {
    // OnEnable brings back only the button listeners; this subscription returns with the next
    // SetData.
    controller->OnPremiumActivated.Remove(*this, &BattlePassRowView::OnPremiumActivated);
  }
}

void BattlePassRowView::Listen(bool on) {
  struct Binding {
    engine::Ref<engine::Button> button;
    void (BattlePassRowView::*method)();
  };
  const Binding bindings[] = {
      {_freeRewardButton, &BattlePassRowView::OnFreeRewardButtonClicked},
      {_premiumRewardButton, &BattlePassRowView::OnPremiumRewardButtonClicked},
      {_freeRewardMessageButton, &BattlePassRowView::OnFreeMessageButtonClicked},
      {_premiumRewardMessageButton, &BattlePassRowView::OnPremiumMessageButtonClicked},
      {_skipTierButton, &BattlePassRowView::OnSkipTierButtonClicked},
  };
  for (const Binding& binding : bindings) {
    engine::Button* button = binding.button.Get();
    if (!button) continue;
    // Cleared when switching on as well, so enabling twice cannot make one press count twice. This
    // also drops listeners that other code put on these buttons.
    button->RemoveAllListeners();
    if (on) button->AddListener(*this, binding.method);
  }
}

bool BattlePassRowView::Unlocked() const {
  return TierIndex() <= BattlePassPrefManager::GetLastUnlockedTier();
}

bool BattlePassRowView::PremiumOpen() const {
  const BattlePassPanelController* controller = _panelController.Get();
  const BattlePassPanel* panel = controller ? controller->_battlePassPanel.Get() : nullptr;
  // While the panel reports that it is revealing premium, the stored flag alone does not open the
  // track, so a row bound in the meantime still draws its premium card locked. Without a
  // controller or panel the stored flag decides.
  return BattlePassPrefManager::GetPremiumActive() && !(panel && panel->PremiumRevealing());
}

bool BattlePassRowView::IsNextTier() const {
  return TierIndex() == BattlePassPrefManager::GetNextTier();
}

BattlePassRewardItemStatus BattlePassRowView::FreeStatus() const {
  // Uses the shown state and not the stored one, so the card keeps its locked look until the
  // unlock animation has ended.
  if (!_shownUnlocked) return Status::Locked;
  return _tierData.FreeRewardData.IsCollected ? Status::Collected : Status::Claim;
}

BattlePassRewardItemStatus BattlePassRowView::PremiumStatus() const {
  if (!_shownPremiumOpen || !_shownUnlocked) return Status::Locked;
  return _tierData.PremiumRewardData.IsCollected ? Status::Collected : Status::Claim;
}

void BattlePassRowView::SetData(BattlePassPanelController& controller,
                                const BattlePassTierData& tierData) {
  // Must come before DOKill and before _tierData changes: the callback belongs to the previous
  // binding, and the animation that would have called it is about to stop.
  FinishPendingUnlockLater();
  engine::DOKill(*this);
  CloseMessageBox();
  // The row may be bound to the same controller again, and without this removal it would be
  // subscribed from both bindings.
  if (BattlePassPanelController* old = _panelController.Get()) {
    old->OnPremiumActivated.Remove(*this, &BattlePassRowView::OnPremiumActivated);
  }
  _panelController = controller;
  // This is a copy, so a later claim has to be marked both here and in the controller's ladder.
  _tierData = tierData;
  controller.OnPremiumActivated.Add(*this, &BattlePassRowView::OnPremiumActivated,
                                    "OnPremiumActivated");

  // Scripts press a row's buttons by these names.
  const std::string index = std::to_string(TierIndex());
  Rename(_freeRewardButton, "FreeRewardButton" + index);
  Rename(_premiumRewardButton, "PremiumRewardButton" + index);
  Rename(_freeRewardMessageButton, "FreeRewardMessageButton" + index);
  Rename(_premiumRewardMessageButton, "PremiumRewardMessageButton" + index);
  Rename(_skipTierButton, "SkipTierButton" + index);

  if (engine::Text* number = _tierIndexText.Get()) {
    number->SetText("<b>" + index + "</b>");
    number->gameObject().SetActive(TierIndex() != 0);
  }
  Show(_giftImage, TierIndex() == 0);
  DrawReward(_tierData.FreeRewardData, _freeRewardImage, _freeRewardItemDescriptionText);
  DrawReward(_tierData.PremiumRewardData, _premiumRewardImage, _premiumRewardItemDescriptionText);
  if (engine::Button* claim = _premiumRewardButton.Get()) {
    // UnlockPremiumReward grows this button from scale 0, and the DOKill above may have stopped it
    // halfway, so full size is restored for the new tier.
    claim->transform().SetLocalScale(engine::Vec3(1));
  }

  _shownUnlocked = Unlocked();
  _shownPremiumOpen = PremiumOpen();
  const bool next = IsNextTier();
  // Filled border lines mark the next tier alone: with tier 3 as the last unlocked, that is the
  // row of tier 4.
  SetFill(_topLine, next ? 1.0f : 0.0f);
  SetFill(_bottomLine, next ? 1.0f : 0.0f);
  if (_shownUnlocked) {
    SetFill(_tierFillImage, 1);
    SetRewardItemsUI();
  } else {
    ShowLocked();
  }
  Show(_skipTierButton, next);
  // A reused row that still glows loses the glow within 0.01 seconds, so it hardly shows on the
  // new tier.
  ShowGlow(next, next ? kGlowSeconds : 0.01f);
  DrawCards();
}

void BattlePassRowView::ShowLocked() {
  SetFill(_tierFillImage, 0);
  Show(_freeRewardStatusImage, false);
  Show(_freeRewardButton, false);
  Show(_freeRewardMessageButton, true);
  if (engine::Image* status = _premiumRewardStatusImage.Get()) status->sprite = _lockSprite;
  // The lock stands for the closed premium track. When the track is open but the tier is not
  // reached, only the dark card and the message button tell the player so.
  Show(_premiumRewardStatusImage, !_shownPremiumOpen);
  Show(_premiumRewardButton, false);
  Show(_premiumRewardMessageButton, true);
}

// Does not look at _shownUnlocked, so it may only be called for a tier shown as unlocked; on any
// other it would offer a claim button.
void BattlePassRowView::SetRewardItemsUI() {
  const Status free = _tierData.FreeRewardData.IsCollected ? Status::Collected : Status::Claim;
  Status premium = Status::Locked;
  if (_shownPremiumOpen) {
    premium = _tierData.PremiumRewardData.IsCollected ? Status::Collected : Status::Claim;
  }
  if (engine::Image* status = _freeRewardStatusImage.Get()) status->sprite = _tickSprite;
  Show(_freeRewardStatusImage, free == Status::Collected);
  Show(_freeRewardButton, free == Status::Claim);
  // The message button takes the claim button's place, so one of the two is there to be pressed,
  // not both.
  Show(_freeRewardMessageButton, free != Status::Claim);
  if (engine::Image* status = _premiumRewardStatusImage.Get()) {
    // premium differs from Locked only when the track is open, so the picture follows
    // _shownPremiumOpen: a tick when open, a lock when closed. The line below then hides it for an
    // open reward that is still to be claimed.
    status->sprite = premium != Status::Locked || _shownPremiumOpen ? _tickSprite : _lockSprite;
  }
  Show(_premiumRewardStatusImage, premium == Status::Collected || !_shownPremiumOpen);
  Show(_premiumRewardButton, premium == Status::Claim);
  Show(_premiumRewardMessageButton, premium != Status::Claim);
}

void BattlePassRowView::DrawCards() {
  const CardLook free = LookOf(FreeStatus(), false, _shownPremiumOpen);
  const CardLook premium = LookOf(PremiumStatus(), true, _shownPremiumOpen);
  auto paint = [](const CardLook& look, const Ref<engine::Image>& card,
                  const Ref<engine::Image>& picture, const Ref<engine::Text>& text,
                  const BattlePassRewardData& reward) {
    if (engine::Image* c = card.Get()) c->color = look.card;
    if (engine::Image* p = picture.Get()) {
      // The tint belongs to the reward's own picture, so the gift that DrawReward puts in place of
      // a missing one is drawn from white.
      const Color tint = reward.RewardImage ? reward.Tint : Color{1, 1, 1, 1};
      // Brightness scales the colour channels and pictureAlpha the opacity: a tint with red 0.5 on
      // a locked free card gives 0.5 * 0.58 = 0.29.
      p->color = {tint.r * look.picture, tint.g * look.picture, tint.b * look.picture,
                  tint.a * look.pictureAlpha};
    }
    if (engine::Text* t = text.Get()) t->color = look.text;
  };
  paint(free, _freeRewardCardImage, _freeRewardImage, _freeRewardItemDescriptionText,
        _tierData.FreeRewardData);
  paint(premium, _premiumRewardCardImage, _premiumRewardImage, _premiumRewardItemDescriptionText,
        _tierData.PremiumRewardData);
  if (engine::Image* marker = _tierTextBackgroundImage.Get()) {
    marker->color = _shownUnlocked ? Color{1.0f, 0.78f, 0.2f, 1}
                    : IsNextTier() ? Color{1, 1, 1, 1}
                                   : Color{0.3f, 0.25f, 0.44f, 1};
  }
  if (engine::Text* number = _tierIndexText.Get()) {
    // Dark digits go on the gold or white marker, light ones on the dark marker of later tiers.
    number->color =
        _shownUnlocked || IsNextTier() ? Color{0.2f, 0.1f, 0.3f, 1} : Color{0.75f, 0.7f, 0.9f, 1};
  }
}

void BattlePassRowView::ShowGlow(bool shown, float seconds) {
  engine::Image* glow = _shineImage.Get();
  // A glow that is already off needs no fade, which is the usual case when SetData binds a row
  // that is not next.
  if (!glow || (!shown && !glow->gameObject().ActiveSelf())) return;
  Ref<engine::Image> ref(*glow);
  if (shown) glow->gameObject().SetActive(true);
  auto tween = engine::To([ref] { return ref ? ref->color.a : 0.0f; },
                          [ref](float a) {
                            if (engine::Image* g = ref.Get()) g->color.a = a;
                          },
                          shown ? kGlowAlpha : 0.0f, seconds)
                   .SetUpdate(true)
                   .SetLink(*this);
  if (shown) {
    // Clears whatever alpha an earlier fade left, so the glow does not flash at that strength
    // before it rises to kGlowAlpha.
    glow->color.a = 0;
  } else {
    // The object is switched off only once the fade has ended; doing it earlier would cut the fade
    // short.
    tween.OnComplete([ref] {
      if (engine::Image* g = ref.Get()) g->gameObject().SetActive(false);
    });
  }
}

// Empties both border lines together, then fills the marker, then shows the rewards as unlocked
// and runs onComplete. The callback waits in _pendingUnlock and not inside the sequence, so that
// SetData or OnDisable can still deliver it when they kill the animation. A second call while one
// is waiting sends the earlier callback off first.
void BattlePassRowView::UnlockTier(std::function<void()> onComplete) {
  FinishPendingUnlockLater();
  _pendingUnlock = std::move(onComplete);
  Show(_skipTierButton, false);
  Show(_shineImage, false);
  Ref<BattlePassRowView> self(*this);
  engine::DOSequence()
      .Append(FillTo(_topLine, 0, kBorderSeconds, *this))
      .Join(FillTo(_bottomLine, 0, kBorderSeconds, *this))
      .Append(FillTo(_tierFillImage, 1, kMarkerSeconds, *this))
      .AppendCallback([self] {
        BattlePassRowView* row = self.Get();
        if (!row) return;
        // Both flags have to be set before the two redraw calls, which read them to choose buttons
        // and colours.
        row->_shownUnlocked = true;
        row->_shownPremiumOpen = row->PremiumOpen();
        row->SetRewardItemsUI();
        row->DrawCards();
        // Taken out and cleared before the call, so done may start another unlock or re-bind this
        // row without its own callback being run again. The explicit null is needed because a
        // moved-from std::function is left in an unspecified state.
        std::function<void()> done = std::move(row->_pendingUnlock);
        row->_pendingUnlock = nullptr;
        if (done) done();
      })
      .SetUpdate(true)
      .SetLink(*this);
}

void BattlePassRowView::FinishPendingUnlockLater() {
  if (!_pendingUnlock) return;
  // Whichever comes first, this or the end of the sequence, empties _pendingUnlock, so the
  // callback is not delivered twice.
  std::function<void()> done = std::move(_pendingUnlock);
  _pendingUnlock = nullptr;
  // Not now: a row is re-bound or switched off from inside the list's own bookkeeping.
  Run::After(0, std::move(done));
}

// Gives a row already on screen the look of the next tier without binding it again. The new last
// unlocked tier must be stored before this call, because DrawCards asks IsNextTier for the
// marker's colour.
void BattlePassRowView::FillBorders() {
  FillTo(_topLine, 1, kBorderSeconds, *this);
  FillTo(_bottomLine, 1, kBorderSeconds, *this);
  Show(_skipTierButton, true);
  ShowGlow(true, kGlowSeconds);
  DrawCards();
}

void BattlePassRowView::UnlockPremiumReward(float duration) {
  // Tiers not yet reached have nothing to reveal and stay as they are.
  if (!Unlocked()) return;
  _shownUnlocked = true;
  // Set directly and not through PremiumOpen, which answers false for as long as the panel reports
  // the reveal.
  _shownPremiumOpen = true;
  if (_tierData.PremiumRewardData.IsCollected) {
    SetRewardItemsUI();
  } else if (engine::Button* claim = _premiumRewardButton.Get()) {
    claim->gameObject().SetActive(true);
    // Starts at scale 0 so the button is not seen at full size before it grows. OutBack carries it
    // slightly past 1 before it settles.
    claim->transform().SetLocalScale(engine::Vec3(0));
    engine::DOScale(claim->transform(), 1.0f, duration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(*this);
    Show(_premiumRewardMessageButton, false);
    Show(_premiumRewardStatusImage, false);
  }
  DrawCards();
}

void BattlePassRowView::OnPremiumActivated() {
  CloseMessageBox();
  // Takes the lock off tiers not yet reached too. Those do not go on to SetRewardItemsUI, which
  // would give them a claim button.
  Show(_premiumRewardStatusImage, false);
  _shownPremiumOpen = true;
  if (_shownUnlocked) SetRewardItemsUI();
  DrawCards();
}

void BattlePassRowView::OnFreeRewardButtonClicked() {
  BattlePassPanelController* controller = _panelController.Get();
  if (!controller || _tierData.FreeRewardData.IsCollected) return;
  // Stored before GiveReward raises the hook, so the claim is already on record whatever the host
  // does in its handler.
  BattlePassPrefManager::SetTierRewardClaimStatus(TierIndex(), false);
  // The row draws from its own copy, and the check above reads it to ignore a second press.
  // GiveReward marks the ladder's entry separately.
  _tierData.FreeRewardData.IsCollected = true;
  if (BattlePassTierData* tier = controller->TierAt(TierIndex())) {
    controller->GiveReward(_freeRewardButtonRect, tier->FreeRewardData, TierIndex(), false);
  }
  SetRewardItemsUI();
  DrawCards();
}

// Follows the same order as the free claim, on the premium track's list. It does not test whether
// the track is open; it relies on the button being shown only for a reward that can be claimed.
void BattlePassRowView::OnPremiumRewardButtonClicked() {
  BattlePassPanelController* controller = _panelController.Get();
  if (!controller || _tierData.PremiumRewardData.IsCollected) return;
  BattlePassPrefManager::SetTierRewardClaimStatus(TierIndex(), true);
  _tierData.PremiumRewardData.IsCollected = true;
  if (BattlePassTierData* tier = controller->TierAt(TierIndex())) {
    controller->GiveReward(_premiumRectButtonRect, tier->PremiumRewardData, TierIndex(), true);
  }
  SetRewardItemsUI();
  DrawCards();
}

void BattlePassRowView::OnFreeMessageButtonClicked() {
  OpenMessageBox(
      _freeRewardMessageBoxText.Get(),
      TierIndex() > BattlePassPrefManager::GetLastUnlockedTier() ? kLockedText : kCollectedText);
}

void BattlePassRowView::OnPremiumMessageButtonClicked() {
  const char* text = kCollectedText;
  // The closed track is tested before the tier, so a card locked for both reasons tells the player
  // about the premium track.
  if (!PremiumOpen()) {
    text = kPremiumClosedText;
  } else if (TierIndex() > BattlePassPrefManager::GetLastUnlockedTier()) {
    text = kLockedText;
  }
  OpenMessageBox(_premiumRewardMessageBoxText.Get(), text);
}

void BattlePassRowView::OpenMessageBox(engine::Text* box, const char* text) {
  BattlePassPanelController* controller = _panelController.Get();
  if (!box || !controller) return;
  controller->OnScrollerScrolled.Invoke();  // closes every open box, this row's too
  box->SetText(text);
  if (engine::Transform* parent = box->transform().Parent()) parent->gameObject().SetActive(true);
  // Subscribed only after the Invoke above, which would otherwise close this very box. From here
  // on a scroll, or another box opening, closes it. That Invoke also stopped the timer of a box
  // this row already had open.
  controller->OnScrollerScrolled.Add(*this, &BattlePassRowView::CloseMessageBox, "CloseMessageBox");
  _messageTimer = StartCoroutine(CloseMessageBoxLater());
}

engine::Routine BattlePassRowView::CloseMessageBoxLater() {
  // Counted in real time, so the box closes even while game time stands still.
  co_await engine::WaitForSecondsRealtime{kMessageSeconds};
  // Cleared before CloseMessageBox, which would otherwise try to stop the coroutine it is being
  // called from.
  _messageTimer = {};
  CloseMessageBox();
}

// Can be called with no box open, as SetData and OnDisable do without checking.
void BattlePassRowView::CloseMessageBox() {
  ShowBox(_freeRewardMessageBoxRect, false);
  ShowBox(_premiumRewardMessageBoxRect, false);
  if (_messageTimer) {
    StopCoroutine(_messageTimer);
    _messageTimer = {};
  }
  if (BattlePassPanelController* controller = _panelController.Get()) {
    // This may run from inside OnScrollerScrolled.Invoke, so the action has to allow a listener to
    // remove itself while it is being raised.
    controller->OnScrollerScrolled.Remove(*this, &BattlePassRowView::CloseMessageBox);
  }
}

void BattlePassRowView::OnSkipTierButtonClicked() {
  BattlePassPanelController* controller = _panelController.Get();
  if (!controller) return;
  const int tier = TierIndex();
  // Captures references and the tier number and not this, because the row can be destroyed or
  // bound to another tier before the popup calls back.
  auto finish = [row = Ref<BattlePassRowView>(*this), controllerRef = _panelController, tier] {
    // The row may show another tier by the time the video ends.
    if (BattlePassRowView* r = row.Get(); r && r->TierIndex() == tier) {
      Show(r->_skipTierButton, false);
      r->ShowGlow(false, kGlowSeconds);
    }
    // Raised even when the row has gone or moved on, since the skip applies to the whole pass and
    // only the button and glow belong to the row.
    if (BattlePassPanelController* c = controllerRef.Get()) c->OnSkipTier.Invoke();
  };
  controller->OpenSkipTierPopupPanel("_skipTierButton.EventName", _skipTierButtonRect, finish);
}
