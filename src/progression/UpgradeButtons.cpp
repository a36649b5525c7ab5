#include "progression/UpgradeButtons.h"

#include <algorithm>
#include <memory>

#include "core/ControlNames.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ScreenKit.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/Text.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeUIController.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ScreenKit;

namespace {

// A video icon: a white rounded screen with a play triangle cut out of it.
std::shared_ptr<engine::Sprite> VideoIcon() {
  namespace Sdf = engine::Sdf;
  static const auto sprite =
      engine::ProceduralSprites::Make("UpgradeVideo", 128, 128, [](const Vec2& p) {
        const float screen = Sdf::RoundedBox(p, {64, 64}, {58, 44}, 16);
        // The triangle as three half-planes: left edge, and the two edges meeting at the tip.
        const Vec2 tip(90, 64);
        const float left = 48 - p.x;
        const Vec2 upper = glm::normalize(Vec2(20, 42));
        const Vec2 lower = glm::normalize(Vec2(20, -42));
        const float play = std::max({left, glm::dot(p - tip, upper), glm::dot(p - tip, lower)});
        const float coverage = Sdf::Coverage(screen) * (1 - Sdf::Coverage(play));
        return Color{1, 1, 1, coverage};
      });
  return sprite;
}

struct Widgets {
  engine::Button* button;
  engine::Text* title;
  engine::Text* price;
  engine::Image* coin;
  engine::Image* video;
};

constexpr Vec2 kButtonSize{460, 320};
constexpr float kButtonInset = 20;  // from the holder's side

// `side` 0 is the left edge of the holder, 1 the right one.
Widgets BuildButton(const char* name, GameObject& holder, float side, Color color) {
  GameObject& object = Node(name, holder);
  engine::RectTransform& rect = RectOf(object);
  const float fromEdge = kButtonInset + kButtonSize.x * 0.5f;
  rect.Anchor({side, 0.5f}, kButtonSize, {side < 0.5f ? fromEdge : -fromEdge, 0});
  rect.pivot = {0.5f, 0.5f};  // it breathes about its middle
  Panel(object, color, true);
  engine::Button& button = object.AddComponent<engine::Button>();

  engine::Text& title = Label(object, "Title", "", 66, kWhite);
  RectOf(title.gameObject()).Anchor({0.5f, 1}, {440, 130}, {0, -20});

  GameObject& pill = Node("Price", object);
  RectOf(pill).Anchor({0.5f, 0}, {400, 130}, {0, 28});
  Panel(pill, Color{0, 0, 0, 0.28f}, false);
  GameObject& coin = Node("Coin", pill);
  RectOf(coin).Anchor({0, 0.5f}, {96, 96}, {22, 0});
  engine::Image& coinImage = Picture(coin, GameSprites::Coin(), kWhite);
  GameObject& video = Node("Video", pill);
  RectOf(video).Anchor({0, 0.5f}, {96, 96}, {22, 0});
  engine::Image& videoImage = Picture(video, VideoIcon(), kWhite);
  video.SetActive(false);
  engine::Text& price = Label(pill, "Amount", "", 72, kWhite);
  RectOf(price.gameObject()).Stretch({130, 0}, {24, 0});
  return {&button, &title, &price, &coinImage, &videoImage};
}

}  // namespace

UpgradeUIController& BuildUpgradeButtons(GameObject& menu, UpgradeManager& upgrades) {
  RectOf(menu);
  // Drawn after the menu's other controls, so a press on a button never starts the run.
  // Across the bottom, the buttons at its two ends: on a wide screen they keep to the sides
  // and leave the runner and the start prompt in the middle free.
  GameObject& holder = Node("UpgradeButtons", menu);
  engine::RectTransform& row = RectOf(holder);
  row.anchorMin = {0, 0};
  row.anchorMax = {1, 0};
  row.pivot = {0.5f, 0};
  row.sizeDelta = {-80, 340};
  row.anchoredPosition = {0, 150};
  UpgradeUIController& controller = holder.AddComponent<UpgradeUIController>();

  Widgets stack = BuildButton(ControlNames::kLongerStackButton, holder, 0, kPurple);
  stack.button->AddListener(upgrades, &UpgradeManager::BuyLongerStackUpgrade);
  controller.longerStackButton = *stack.button;
  controller.longerStackText = *stack.title;
  controller.longerStackPrice = *stack.price;
  controller.longerStackCoinImage = *stack.coin;
  controller.longerStackAdImage = *stack.video;

  Widgets bonus = BuildButton(ControlNames::kBonusButton, holder, 1, kOrange);
  bonus.button->AddListener(upgrades, &UpgradeManager::BuyBonusUpgrade);
  controller.bonusButton = *bonus.button;
  controller.bonusText = *bonus.title;
  controller.bonusPrice = *bonus.price;
  controller.bonusCoinImage = *bonus.coin;
  controller.bonusAdImage = *bonus.video;

  return controller;
}
