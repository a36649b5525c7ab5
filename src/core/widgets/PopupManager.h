#pragma once
// Announcement popups: other parts queue a popup by its data, and shortly after a level
// scene starts the oldest queued popup opens (a fade behind a panel that scales in), at most
// one per level load. Each show adds one to the popup's counter "Popup_Show_" + ID; while
// "Popup_System_Blocked" is 1 nothing opens and the queue waits for a later load. The queue
// lives in memory for the run of the app.
//
// A queued ID with no popup data of that place is logged and dropped; the next one is tried.
#include <memory>
#include <string>
#include <vector>

#include "core/PopupData.h"
#include "core/Singleton.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PopupManager : public Singleton<PopupManager> {
  ENGINE_COMPONENT(PopupManager)

 public:
  /// Every popup, by ID.
  std::vector<std::shared_ptr<PopupData>> _popupDataArray;
  engine::Ref<engine::Transform> _popupTransform;  // the panel, scaled in and out
  /// Behind the panel; the panel's parts live under its object, which is off while closed.
  engine::Ref<engine::Image> _faderBackgroundImage;
  engine::Ref<engine::Image> _popupBackgroundImage;
  engine::Ref<engine::Image> _backButtonImage;
  engine::Ref<engine::Image> _popupContentImage;
  engine::Ref<engine::Image> _popupButtonImage;
  engine::Ref<engine::Button> _popupButton;
  engine::Ref<engine::Text> _popupButtonText;
  engine::Ref<engine::Text> _popupTitleText;
  engine::Ref<engine::Text> _popupDescription;
  /// On the panel: its buttons take presses only while a popup shows, not while it opens
  /// or closes.
  engine::Ref<engine::CanvasGroup> _panelGroup;

  /// Queues the popup's ID at the end unless it is queued already.
  static void AddPopup(const PopupData& targetPopup);
  /// The queue, oldest first.
  static const std::vector<int>& Queue() { return _popupOrderList; }
  static void ClearQueue() { _popupOrderList.clear(); }
  static std::string ShowCountKey(int popupID) { return "Popup_Show_" + std::to_string(popupID); }

  void Awake() override;
  void Start() override;

  /// Fades out and shrinks the panel to nothing over a second (the back button).
  void ClosePanelFunction();
  /// The action button: the shown popup's own action.
  void OnPopupButtonClicked();
  /// The popup shown in this scene, or null.
  const PopupData* ShownPopup() const { return _shown.get(); }

 private:
  engine::Routine CheckPopup();
  void ShowPopup(const std::shared_ptr<PopupData>& popup);
  /// Opens (1) or closes (0) the panel: the fade over `duration`, the scale after `delay`.
  void SetVisibleEventPanel(int active, float duration, float delay);
  void PlayContentAnimation(const std::string& name);
  /// Drops queued IDs at the front that have no popup data.
  void DropUnknownAtFront();

  static inline std::vector<int> _popupOrderList;
  engine::Tween _faderTween;
  engine::Tween _scaleTween;
  engine::Tween _contentTween;
  float _faderOpacity = 1;  // the fader's authored opacity, reached when open
  engine::Vec2 _contentRestPosition{0};
  std::shared_ptr<PopupData> _shown;
};
