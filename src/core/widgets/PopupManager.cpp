/*
 * Runs the announcement popup of a level scene. Start launches CheckPopup, which opens the panel,
 * waits, and lets ShowPopup fill it from the data at the front of the queue. The queue is static
 * and holds only IDs, which are indexes into this instance's _popupDataArray, so it outlives the
 * scene while the data is looked up afresh. Opening and closing both go through
 * SetVisibleEventPanel, which owns the fade and scale tweens; the content picture has a tween of
 * its own.
 */
#include "core/widgets/PopupManager.h"

#include <algorithm>

#include "core/publisher/Kestrine.h"
#include "core/widgets/PopupSprites.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

using engine::PlayerPrefs;

namespace {

constexpr float kOpenDuration = 1;
constexpr float kOpenScaleDelay = 0.5f;
// Equal to the scale delay, so the contents are filled in about when the panel begins to grow.
constexpr float kShowDelay = 0.5f;
constexpr float kCloseDuration = 1;

int PlayedLevel() { return PlayerPrefs::GetInt("Last_Played_Level", 1); }

// Together with RectOf this passes null along, so a part that is not wired up is skipped.
void Place(engine::RectTransform* rect, const engine::Vec2& size, const engine::Vec2& position) {
  if (!rect) return;
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
}

engine::RectTransform* RectOf(engine::Component* part) {
  return part ? part->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void SetPicture(engine::Image* image, const std::string& name) {
  if (!image) return;
  image->sprite = GameSprites::PopupPicture(name);
  // A sprite with a border is sliced, so its corners keep their shape when Place resizes the
  // image; others stretch as a whole.
  image->type = image->sprite && image->sprite->border != engine::Vec4(0)
                    ? engine::ImageType::Sliced
                    : engine::ImageType::Simple;
}

}  // namespace

void PopupManager::AddPopup(const PopupData& targetPopup) {
  const int id = targetPopup.popupID;
  // Only IDs still waiting count as duplicates: a popup that has been shown has left the list and
  // can be queued again.
  if (std::find(_popupOrderList.begin(), _popupOrderList.end(), id) != _popupOrderList.end()) {
    return;
  }
  _popupOrderList.push_back(id);
}

void PopupManager::Awake() { Singleton<PopupManager>::Awake(); }

void PopupManager::Start() {
  // Read before a fade changes it, since closing takes the alpha to 0 and the authored value would
  // be lost.
  if (engine::Image* fader = _faderBackgroundImage.Get()) _faderOpacity = fader->color.a;
  StartCoroutine(CheckPopup());
}

// Stops at the first ID with data, leaving later entries unchecked. With three popups and a queue
// of 7, 1, the 7 is logged and removed and 1 stays. An empty slot in the array counts as unknown.
void PopupManager::DropUnknownAtFront() {
  while (!_popupOrderList.empty()) {
    const int id = _popupOrderList.front();
    // The range is tested first, so a negative or too large ID never indexes the array.
    const bool known = id >= 0 && id < static_cast<int>(_popupDataArray.size()) &&
                       _popupDataArray[static_cast<size_t>(id)];
    if (known) return;
    engine::Log::Warning("popups: the queue holds popup " + std::to_string(id) +
                         ", which has no popup data; it is skipped");
    _popupOrderList.erase(_popupOrderList.begin());
  }
}

engine::Routine PopupManager::CheckPopup() {
  // Read once per scene start; returning here leaves the queue untouched for a later one.
  if (PlayerPrefs::GetInt("Popup_System_Blocked", 0) == 1) co_return;
  DropUnknownAtFront();
  if (_popupOrderList.empty()) co_return;
  SetVisibleEventPanel(1, kOpenDuration, kOpenScaleDelay);
  co_await engine::WaitForSeconds{kShowDelay};
  // Checked again because other code can change the static queue during the wait; front() below
  // needs a non-empty list and a valid ID.
  DropUnknownAtFront();
  if (_popupOrderList.empty()) co_return;
  const int id = _popupOrderList.front();
  ShowPopup(_popupDataArray[static_cast<size_t>(id)]);
  // Removed only once shown, so leaving the scene during the wait keeps the popup queued.
  _popupOrderList.erase(_popupOrderList.begin());
}

void PopupManager::ShowPopup(const std::shared_ptr<PopupData>& popup) {
  const PopupData& data = *popup;
  // Shares ownership, so the data stays alive for the button's action and ShownPopup after this
  // call.
  _shown = popup;
  const std::string key = ShowCountKey(data.popupID);
  // A missing counter reads as 0, so the first show stores 1.
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1);
  Kestrine::Event("popup_seen", PlayedLevel(), Params::New().Set("popup_type", data.popupType));

  SetPicture(_popupBackgroundImage.Get(), data.popupBackgroundSprite);
  SetPicture(_popupContentImage.Get(), data.popupContentSprite);
  SetPicture(_popupButtonImage.Get(), data.popupButtonSprite);
  SetPicture(_backButtonImage.Get(), data.popupBackButtonSprite);
  if (engine::Text* label = _popupButtonText.Get()) {
    label->SetText(data.popupButtonText);
    label->fontSize = static_cast<float>(data.popupButtonTextFontSize);
    label->color = data.popupButtonTextColor;
  }
  if (engine::Text* title = _popupTitleText.Get()) {
    title->SetText(data.popupTitleText);
    title->fontSize = static_cast<float>(data.popupTitleFontSize);
    title->color = data.popupTitleTextColor;
  }
  if (engine::Text* description = _popupDescription.Get()) {
    description->SetText(data.popupDescriptionText);
    description->fontSize = static_cast<float>(data.popupDescriptionFontSize);
    description->color = data.popupDescriptionTextColor;
  }
  Place(RectOf(_popupBackgroundImage.Get()), data.popupBackgroundImageSize,
        data.popupBackgroundImagePos);
  // Must be set before PlayContentAnimation, which puts the picture here and floats it from this
  // point.
  _contentRestPosition = data.popupContentImagePos;
  Place(RectOf(_popupContentImage.Get()), data.popupContentImageSize, data.popupContentImagePos);
  Place(RectOf(_popupButtonImage.Get()), data.popupButtonImageSize, data.popupButtonImagePos);
  Place(RectOf(_backButtonImage.Get()), data.popupbackButtonSize, data.popupbackButtonPos);
  if (engine::RectTransform* title = RectOf(_popupTitleText.Get())) {
    title->anchoredPosition = data.popupTitleTextPos;
  }
  if (engine::RectTransform* description = RectOf(_popupDescription.Get())) {
    description->anchoredPosition = data.popupDescriptionTextPos;
  }
  PlayContentAnimation(data.popupContentAnimatorController);
  // SetVisibleEventPanel switched presses off; they return once the popup's contents are in place.
  if (engine::CanvasGroup* group = _panelGroup.Get()) group->interactable = true;
}

void PopupManager::PlayContentAnimation(const std::string& name) {
  // The looping tweens have no end of their own, so the old one is stopped before another moves
  // the same picture.
  _contentTween.Kill();
  engine::Image* content = _popupContentImage.Get();
  engine::RectTransform* rect = RectOf(content);
  if (!content || !rect) return;
  // Scale and position are reset even when no animation follows, since the stopped tween may have
  // left the picture halfway.
  content->transform().SetLocalScale(engine::Vec3(1));
  rect->anchoredPosition = _contentRestPosition;
  if (name.empty()) return;
  if (name == "pulse") {
    // Swells to 1.07 in 0.8 seconds and back again, without end.
    _contentTween = engine::DOScale(content->transform(), 1.07f, 0.8f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo);
  } else if (name == "float") {
    // The tween's callbacks hold a Ref and test it, so they do nothing once the rect is gone.
    engine::Ref<engine::RectTransform> moved(rect);
    _contentTween =
        engine::To([moved] { return moved ? moved->anchoredPosition : engine::Vec2(0); },
                   [moved](const engine::Vec2& at) {
                     if (moved) moved.Get()->anchoredPosition = at;
                   },
                   _contentRestPosition + engine::Vec2(0, 24), 1.2f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(*rect);
  } else {
    engine::Log::Warning("popups: no content animation '" + name + "'; the picture stands still");
  }
}

void PopupManager::SetVisibleEventPanel(int active, float duration, float delay) {
  // Closing may begin while the panel is still opening; without this, old and new tweens would
  // write the same alpha and scale.
  _faderTween.Kill();
  _scaleTween.Kill();
  engine::Image* fader = _faderBackgroundImage.Get();
  engine::Transform* panel = _popupTransform.Get();
  if (!fader || !panel) return;
  if (engine::CanvasGroup* group = _panelGroup.Get()) group->interactable = false;
  // Switched on before the fade because the panel's parts live under this object.
  if (active == 1) fader->gameObject().SetActive(true);
  engine::Ref<engine::Image> faded(fader);
  // `active` doubles as a factor: 1 gives the authored opacity, 0 gives fully clear.
  const float target = static_cast<float>(active) * _faderOpacity;
  _faderTween = engine::To([faded] { return faded ? faded->color.a : 0.0f; },
                           [faded](float a) {
                             if (engine::Image* image = faded.Get()) image->color.a = a;
                           },
                           target, duration)
                    .SetEase(engine::Ease::OutCirc)
                    .SetLink(*fader);
  _scaleTween = engine::DOScale(*panel, static_cast<float>(active), duration)
                    .SetDelay(delay)
                    .SetEase(engine::Ease::OutCirc)
                    .OnComplete([faded, active] {
                      // Only a close turns the object off, and only after the shrink has finished,
                      // so the animation stays visible to its end.
                      if (active == 0 && faded) faded->gameObject().SetActive(false);
                    });
}

// _shown is left as it is, so ShownPopup still returns the popup after closing. The next queued
// one waits for another Start.
void PopupManager::ClosePanelFunction() { SetVisibleEventPanel(0, kCloseDuration, 0); }

void PopupManager::OnPopupButtonClicked() {
  // Held while it runs: the action may queue or close popups.
  const std::shared_ptr<PopupData> shown = _shown;
  // Without a shown popup, or with one that has no action, a press does nothing.
  if (shown && shown->popupButtonFunction) shown->popupButtonFunction();
}
