/*
 * Builds the settings menu, the stores preview and the info line as object trees under the canvas.
 * Their buttons are bound to member functions of UIManager, so a press goes to the coordinator.
 * The settings menu is put together from two local helpers, one for the card and one for a switch
 * row, and hands its controller to the coordinator; the preview hands over its screen object
 * instead. Those two are switched off once built, while the info line stays on and gives its parts
 * to its own manager component.
 */
#include "ui/MenuScreens.h"

#include <string>

#include "core/ControlNames.h"
#include "core/widgets/InfoTextManager.h"
#include "core/widgets/MenuIcons.h"
#include "core/widgets/ScaleToFit.h"
#include "core/widgets/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/SettingsMenuController.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {

using namespace ScreenKit;

using Action = void (UIManager::*)();

// A full-screen menu: a shade, a centred card with a ribbon title over its top edge, and a
// round close button on its top-right corner. Returns the card.
GameObject& MenuCard(GameObject& screen, Vec2 size, const std::string& title, engine::Color ribbon,
                     const char* closeName, UIManager& ui, Action close) {
  RectOf(screen).Stretch();
  Shade(screen);
  // Created after the shade and beside it, so the card is drawn on top and can scale without
  // shrinking the shade.
  GameObject& card = Node("Card", screen);
  RectOf(card).Anchor({0.5f, 0.5f}, size, {0, 40});
  Panel(card, kCard, true);
  card.AddComponent<ScaleToFit>(Vec2(60, 110));  // the ribbon and the close button stand over it

  GameObject& header = Node("Header", card);
  // The ribbon's width follows the card: 800 wide gives 560. As a child of the card it also scales
  // with it.
  RectOf(header).Anchor({0.5f, 1}, {size.x * 0.7f, 140}, {0, 64});
  Panel(header, ribbon, false);
  Label(header, "Title", "<b>" + title + "</b>", 76, kWhite);

  // The caller picks both the control name and the action, so different menus can share this frame
  // without sharing a close handler.
  engine::Button& closeButton = ActionButton(closeName, card, ui, close);
  RectOf(closeButton.gameObject()).Anchor({1, 1}, {124, 124}, {40, 40});
  DressRoundButton(closeButton.gameObject(), MenuIcons::Cross(), kRed);
  return card;
}

// One row of the settings card: an icon, a name and a switch (the button) on the right.
engine::Image& SwitchRow(GameObject& card, const char* rowName, const char* buttonName,
                         const std::shared_ptr<engine::Sprite>& icon, const std::string& caption,
                         float y, UIManager& ui, Action toggle) {
  GameObject& row = Node(rowName, card);
  // Only y differs between rows. At 40 and -140 the centres are 180 apart, which leaves a gap of
  // 30 between rows 150 high.
  RectOf(row).Anchor({0.5f, 0.5f}, {680, 150}, {0, y});
  Panel(row, engine::Color{0.94f, 0.9f, 0.84f, 1}, false);
  GameObject& mark = Node("Icon", row);
  RectOf(mark).Anchor({0, 0.5f}, {96, 96}, {28, 0});
  Picture(mark, icon, kInk);
  Text& name = Label(row, "Name", "<b>" + caption + "</b>", 52, kInk);
  // The insets keep the name clear of its neighbours: the icon ends at 28 + 96 = 124 on the left,
  // and the switch takes 28 + 180 = 208 on the right.
  RectOf(name.gameObject()).Stretch({148, 0}, {220, 0});
  name.alignment = engine::UITextAnchor::MiddleLeft;
  engine::Button& button = ActionButton(buttonName, row, ui, toggle);
  RectOf(button.gameObject()).Anchor({1, 0.5f}, {180, 99}, {-28, 0});
  // The switch picture is also the button's press area. It starts as "on" whatever the saved
  // setting is, and is returned so that the controller can be given it.
  return Picture(button.gameObject(), MenuIcons::SwitchOn(), kWhite, /*catchesPresses=*/true);
}

}  // namespace

void MenuScreens::BuildSettingsMenu(GameObject& canvas, UIManager& ui) {
  GameObject& screen = Node("SettingsMenu", canvas);
  GameObject& card =
      MenuCard(screen, {800, 560}, "SETTINGS", kBlue, ControlNames::kSettingsCloseButton, ui,
               &UIManager::CloseSettingsMenu);
  SettingsMenuController& menu = screen.AddComponent<SettingsMenuController>();
  // The controller needs both pictures, because a row is built with the "on" one alone.
  menu.onImage = MenuIcons::SwitchOn();
  menu.offImage = MenuIcons::SwitchOff();
  menu.vibrationButtonImage =
      SwitchRow(card, "Vibration", ControlNames::kVibrationButton, MenuIcons::Vibration(),
                "VIBRATION", 40, ui, &UIManager::SwitchVibrationState);
  // The lower row's bottom edge lies at -140 - 75 = -215, inside the card's half height of 280; a
  // third row below it would need a taller card.
  menu.soundButtonImage = SwitchRow(card, "Sound", ControlNames::kSoundButton, MenuIcons::Speaker(),
                                    "SOUND", -140, ui, &UIManager::SwitchSoundState);
  screen.SetActive(false);
  ui.settingsMenuController = menu;
}

void MenuScreens::BuildSmallBusinessPreview(GameObject& canvas, UIManager& ui) {
  // The stores are pressed in the world under it: only a banner and a back button here.
  GameObject& screen = Node("SeeBusinessCanvas", canvas);
  RectOf(screen).Stretch();
  GameObject& banner = Node("Banner", screen);
  RectOf(banner).Anchor({0.5f, 1}, {860, 200}, {0, -230});
  Panel(banner, kCard, false);
  Text& title = Label(banner, "Title", "<b>YOUR STORES</b>", 66, kInk);
  RectOf(title.gameObject()).Anchor({0.5f, 1}, {820, 100}, {0, -18});
  title.shrinkToFit = true;
  // One line under the title, smaller rather than wrapped.
  Text& hint = Label(banner, "Hint", "Stores multiply what your candles earn", 40, kSoftInk);
  RectOf(hint.gameObject()).Anchor({0.5f, 0}, {800, 64}, {0, 24});
  // The font may drop from 40 to 24 to fit the sentence into the 800 wide line.
  hint.shrinkToFit = true;
  hint.minFontSize = 24;

  engine::Button& back = ActionButton(ControlNames::kSmallBusinessCloseButton, screen, ui,
                                      &UIManager::HideSmallBusinessPreview);
  RectOf(back.gameObject()).Anchor({0.5f, 0}, {460, 150}, {0, 210});
  DressButton(back.gameObject(), "BACK", kBlue);
  screen.SetActive(false);
  ui.seeBusinessCanvas = screen;
}

void MenuScreens::BuildInfoLine(GameObject& canvas) {
  // BuildPopupPanel finds this object by its name to place the popup beneath it, so a rename has
  // to be made there too.
  GameObject& line = Node("InfoLine", canvas);
  RectOf(line).Anchor({0.5f, 0.52f}, {1000, 160});  // between the side buttons and the prompt
  // Created before the text, so it is drawn behind it.
  GameObject& back = Node("Back", line);
  RectOf(back).Anchor({0.5f, 0.5f}, {600, 110});
  Panel(back, engine::Color{0.1f, 0.08f, 0.16f, 0.82f}, false);
  Text& text = Label(line, "Text", "", 65, kWhite);
  // A long message runs on in one line instead of breaking out of the backing's height.
  text.wrap = false;
  InfoTextManager& info = line.AddComponent<InfoTextManager>();
  info._infoText = text;
  info._infoBack = back.transform();
}
