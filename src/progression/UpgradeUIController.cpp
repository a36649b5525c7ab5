/*
 * Turns the two upgrade states it is handed into what the pre-level buttons show. ShowUpgrades is
 * the way in: it fills both buttons through the shared Show, then lets IdleTweenButton choose at
 * most one to breathe. Nothing of the levels or prices is kept here, so each refresh must bring
 * complete states; the running tween is what lives on between calls, and it is stopped before
 * another starts.
 */
#include "progression/UpgradeUIController.h"

#include <charconv>
#include <string>

#include "core/widgets/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/NumberText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using ScreenKit::SetText;

namespace {

void SetShown(engine::Image* image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

}  // namespace

std::string UpgradeUIController::BonusTitle(float factor) {
  // ToChars ignores the locale, so a German phone still reads "x1.5", not "x1,5".
  char digits[32];
  const auto result =
      engine::ToChars(digits, digits + sizeof digits, factor, std::chars_format::fixed, 1);
  // The text ends at result.ptr rather than at a terminating zero, so the string is built from
  // that range: a factor of 2 gives "BONUS x2.0".
  return "BONUS x" + std::string(digits, result.ptr);
}

void UpgradeUIController::Show(const Widgets& w, const std::string& title, int cost,
                               bool buttonEnabled, bool maxedOut) {
  // Each call starts from the look of a step paid with money and lets the two cases below
  // overwrite it. Nothing of an earlier state remains: a button once disabled as maxed becomes
  // pressable again here.
  SetShown(w.adImage, false);
  SetShown(w.coinImage, true);
  SetText(w.title, title);
  SetText(w.price, std::to_string(cost));
  if (w.button) w.button->interactable = true;
  if (!buttonEnabled) {
    // Not enough money: a video pays for the step.
    SetShown(w.adImage, true);
    SetShown(w.coinImage, false);
    SetText(w.price, "FREE");
  }
  // This case comes last because it has to win: a maxed upgrade may also be unaffordable, and
  // would otherwise keep "FREE" and the video icon.
  if (maxedOut) {
    SetText(w.title, "MAXED");
    SetText(w.price, "MAXED");
    if (w.button) w.button->interactable = false;
    SetShown(w.adImage, false);
    SetShown(w.coinImage, false);
  }
}

// The level has no name because it is not shown: the title is the same at every level.
void UpgradeUIController::SetLongerStackLevelAndCost(int, int cost, bool buttonEnabled,
                                                     bool maxedOut) {
  // The order must follow the fields of Widgets. Title and price share a type, as do the two
  // icons, so a swapped pair would still compile.
  Show({longerStackButton.Get(), longerStackText.Get(), longerStackPrice.Get(),
        longerStackAdImage.Get(), longerStackCoinImage.Get()},
       "EXTRA +1", cost, buttonEnabled, maxedOut);
}

void UpgradeUIController::SetBonusLevelAndCost(float level, int cost, bool buttonEnabled,
                                               bool maxedOut) {
  Show({bonusButton.Get(), bonusText.Get(), bonusPrice.Get(), bonusAdImage.Get(),
        bonusCoinImage.Get()},
       BonusTitle(level), cost, buttonEnabled, maxedOut);
}

UpgradeUIController::IdleButton UpgradeUIController::IdleTweenButton(
    const UpgradeButtonState& longerStack, const UpgradeButtonState& bonus) {
  if (longerStack.maxed) return bonus.maxed ? IdleButton::None : IdleButton::Bonus;
  // When both can be paid for, the longer stack goes first.
  if (bonus.maxed || longerStack.affordable) return IdleButton::LongerStack;
  // Neither maxed, the longer stack not affordable: the bonus when it is, else still the
  // longer stack, so the menu always invites one press.
  return bonus.affordable ? IdleButton::Bonus : IdleButton::LongerStack;
}

void UpgradeUIController::ShowUpgrades(const UpgradeButtonState& longerStack,
                                       const UpgradeButtonState& bonus) {
  SetLongerStackLevelAndCost(static_cast<int>(longerStack.level), longerStack.cost,
                             longerStack.affordable, longerStack.maxed);
  SetBonusLevelAndCost(bonus.level, bonus.cost, bonus.affordable, bonus.maxed);
  switch (IdleTweenButton(longerStack, bonus)) {
    case IdleButton::LongerStack:
      IdleTweenLongerStackButton();
      break;
    case IdleButton::Bonus:
      IdleTweenBonusButton();
      break;
    case IdleButton::None:
      break;
  }
}

void UpgradeUIController::IdleTween(engine::Button* chosen) {
  // The old tween stops before the scales are reset, or its next step would overwrite them. Both
  // buttons return to 1, since either may have been caught half grown.
  _idleTween.Kill();
  for (engine::Button* button : {longerStackButton.Get(), bonusButton.Get()}) {
    if (button) button->transform().SetLocalScale(engine::Vec3(1));
  }
  if (!chosen) return;
  // Each loop is one way, so 1000 of them at the default 0.5 seconds make 500 breaths in about 500
  // seconds; the even count ends at the normal size.
  _idleTween = engine::DOScale(chosen->transform(), idleTweenMaxScale, idleTweenScaleDuration)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(1000, engine::LoopType::Yoyo);
}

void UpgradeUIController::IdleTweenLongerStackButton() { IdleTween(longerStackButton.Get()); }
void UpgradeUIController::IdleTweenBonusButton() { IdleTween(bonusButton.Get()); }
