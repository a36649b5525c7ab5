#pragma once
// One tier of the ladder on screen: the tier marker on the track, the free reward on the
// left and the premium reward on the right, each with its claim button, status picture and
// message box; the next tier also carries a skip button, a glow and lit borders. Rows are
// recycled list cells: SetData binds a row to another tier, and a disabled row lets go of
// its listeners.
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "seasonpass/BattlePassTierData.h"

class BattlePassPanelController;

class BattlePassRowView final : public engine::Component {
  ENGINE_COMPONENT(BattlePassRowView)

 public:
  static constexpr float kBorderSeconds = 1;  // the borders empty or fill
  static constexpr float kMarkerSeconds = 1;  // the tier marker fills
  static constexpr float kGlowSeconds = 1;
  static constexpr float kMessageSeconds = 10;  // a message box closes by itself

  static constexpr const char* kLockedText = "Collect more blooms to unlock this reward!";
  static constexpr const char* kCollectedText = "This reward has already been collected";
  static constexpr const char* kPremiumClosedText = "Activate the Tovik Pass to get this reward!";

  std::shared_ptr<engine::Sprite> _tickSprite;
  std::shared_ptr<engine::Sprite> _lockSprite;
  engine::Ref<engine::Text> _tierIndexText;
  engine::Ref<engine::Button> _skipTierButton;
  engine::Ref<engine::Image> _topLine;
  engine::Ref<engine::Image> _bottomLine;
  engine::Ref<engine::Image> _tierFillImage;
  engine::Ref<engine::Image> _tierTextBackgroundImage;
  engine::Ref<engine::Image> _giftImage;
  engine::Ref<engine::Image> _shineImage;
  engine::Ref<engine::Button> _freeRewardButton;
  engine::Ref<engine::Image> _freeRewardImage;
  engine::Ref<engine::Image> _freeRewardStatusImage;
  engine::Ref<engine::Text> _freeRewardMessageBoxText;
  engine::Ref<engine::Button> _freeRewardMessageButton;
  engine::Ref<engine::Text> _freeRewardItemDescriptionText;
  engine::Ref<engine::Button> _premiumRewardButton;
  engine::Ref<engine::Image> _premiumRewardImage;
  engine::Ref<engine::Image> _premiumRewardStatusImage;
  engine::Ref<engine::Text> _premiumRewardMessageBoxText;
  engine::Ref<engine::Button> _premiumRewardMessageButton;
  engine::Ref<engine::Text> _premiumRewardItemDescriptionText;
  engine::Ref<BattlePassPanelController> _panelController;
  BattlePassTierData _tierData;
  engine::Ref<engine::RectTransform> _freeRewardButtonRect;
  engine::Ref<engine::RectTransform> _premiumRectButtonRect;
  engine::Ref<engine::RectTransform> _skipTierButtonRect;
  engine::Ref<engine::RectTransform> _freeRewardMessageBoxRect;
  engine::Ref<engine::RectTransform> _premiumRewardMessageBoxRect;
  // The cards behind the rewards, coloured by their state so it reads at a glance.
  engine::Ref<engine::Image> _freeRewardCardImage;
  engine::Ref<engine::Image> _premiumRewardCardImage;

  /// Binds the row to a tier and draws its state.
  void SetData(BattlePassPanelController& controller, const BattlePassTierData& tierData);
  /// The tier opens: the borders empty, the marker fills, the free reward becomes claimable
  /// (and the premium one, with the track open); then `onComplete`. A row re-bound or
  /// switched off before the end calls `onComplete` in the next frame instead.
  void UnlockTier(std::function<void()> onComplete);
  /// The row becomes the next tier: its borders fill, the skip button and the glow show.
  void FillBorders();
  /// The premium claim button grows in over `duration` seconds (an unlocked tier only).
  void UnlockPremiumReward(float duration);
  void CloseMessageBox();

  int TierIndex() const { return _tierData.TierIndex; }
  /// The state a reward of this row shows.
  BattlePassRewardItemStatus FreeStatus() const;
  BattlePassRewardItemStatus PremiumStatus() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPremiumActivated();
  void OnFreeRewardButtonClicked();
  void OnPremiumRewardButtonClicked();
  void OnFreeMessageButtonClicked();
  void OnPremiumMessageButtonClicked();
  void OnSkipTierButtonClicked();

  bool Unlocked() const;
  bool PremiumOpen() const;
  bool IsNextTier() const;
  void ShowLocked();
  void SetRewardItemsUI();
  void DrawCards();
  void ShowGlow(bool shown, float seconds);
  void OpenMessageBox(engine::Text* box, const char* text);
  void FinishPendingUnlockLater();
  void Listen(bool on);
  engine::Routine CloseMessageBoxLater();

  std::function<void()> _pendingUnlock;
  engine::Coroutine _messageTimer;
  // What the row shows, which may trail the stored state while an animation runs.
  bool _shownUnlocked = false;
  bool _shownPremiumOpen = false;
};
