#pragma once
// The two upgrade buttons of the pre-level menu: title, price (or "FREE" with a video icon
// when only a video can pay for the step, "MAXED" at the last level) and the breathing
// that points the player at one of them.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// What one upgrade button shows: its level (the bonus factor for the bonus upgrade), the
/// price of the next step, whether money can pay for it, and whether it is the last step.
struct UpgradeButtonState {
  float level = 0;
  int cost = 0;
  bool affordable = false;
  bool maxed = false;
};

class UpgradeUIController : public engine::Component {
  ENGINE_COMPONENT(UpgradeUIController)

 public:
  engine::Ref<engine::Button> longerStackButton;
  engine::Ref<engine::Text> longerStackText;
  engine::Ref<engine::Text> longerStackPrice;
  engine::Ref<engine::Image> longerStackAdImage;
  engine::Ref<engine::Image> longerStackCoinImage;  // hidden whenever the price is not money
  engine::Ref<engine::Button> bonusButton;
  engine::Ref<engine::Text> bonusText;
  engine::Ref<engine::Text> bonusPrice;
  engine::Ref<engine::Image> bonusAdImage;
  engine::Ref<engine::Image> bonusCoinImage;
  engine::Vec3 idleTweenMaxScale{1.08f, 1.08f, 1};
  float idleTweenScaleDuration = 0.5f;

  /// Which upgrade button breathes to invite a press.
  enum class IdleButton { None, LongerStack, Bonus };

  /// Shows both buttons and lets the one that invites a press breathe.
  void ShowUpgrades(const UpgradeButtonState& longerStack, const UpgradeButtonState& bonus);
  /// The button that breathes for these upgrade states.
  static IdleButton IdleTweenButton(const UpgradeButtonState& longerStack,
                                    const UpgradeButtonState& bonus);

  void SetLongerStackLevelAndCost(int level, int cost, bool buttonEnabled, bool maxedOut);
  /// `level` is the bonus factor to show, with one decimal.
  void SetBonusLevelAndCost(float level, int cost, bool buttonEnabled, bool maxedOut);
  void IdleTweenLongerStackButton();
  void IdleTweenBonusButton();

  /// "BONUS x" and the factor with one decimal and a point, whatever the device's language.
  static std::string BonusTitle(float factor);

 private:
  struct Widgets {
    engine::Button* button;
    engine::Text* title;
    engine::Text* price;
    engine::Image* adImage;
    engine::Image* coinImage;
  };
  static void Show(const Widgets& w, const std::string& title, int cost, bool buttonEnabled,
                   bool maxedOut);
  void IdleTween(engine::Button* chosen);

  engine::Tween _idleTween;
};
