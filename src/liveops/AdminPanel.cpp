/*
 * Builds the admin screen node by node and connects it to one AdminManager. The helpers each make
 * one kind of piece (a bound button, a captioned row, a switch, a text field, the reset prompt),
 * and what the manager needs later is stored in its own fields, since nothing here keeps state.
 * Build runs first and leaves the screen inactive; AddThemeRow can only extend a screen that Build
 * has already stored in _adminCanvas. Presses go straight from the buttons to AdminManager
 * methods.
 */
#include "liveops/AdminPanel.h"

#include <string>

#include "core/widgets/MenuIcons.h"
#include "core/widgets/ScreenKit.h"
#include "liveops/AdminManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

using namespace ScreenKit;
using Action = void (AdminManager::*)();

const Color kRow{0.94f, 0.9f, 0.84f, 1};
// Shared by the rows, the section captions and the message line so that their edges line up: 820
// centred on the 940 wide card leaves a margin of 60 on each side.
constexpr float kRowWidth = 820;

// Makes a bare button whose press calls `action` on `admin`. It has no size, place or look yet, so
// each caller anchors it and gives it a picture or a dress afterwards. The listener is bound to
// this one manager object, and `action` has to be a method without parameters.
engine::Button& ActionButton(const char* name, GameObject& parent, AdminManager& admin,
                             Action action) {
  engine::Button& button = Node(name, parent).AddComponent<engine::Button>();
  button.AddListener(admin, action);
  return button;
}

// Makes the strip and left-hand caption that the switch, field and theme rows share; the caller
// adds its control on the right. `y` is measured from the card's top edge, negative downwards.
// Rows of one section sit 150 apart, which with a height of 132 leaves a gap of 18, so a taller
// row needs new offsets in Build.
GameObject& Row(const char* name, GameObject& card, float y, const std::string& caption) {
  GameObject& row = Node(name, card);
  RectOf(row).Anchor({0.5f, 1}, {kRowWidth, 132}, {0, y});
  Panel(row, kRow, false);
  engine::Text& label = Label(row, "Name", "<b>" + caption + "</b>", 50, kInk);
  RectOf(label.gameObject()).Stretch({36, 0}, {300, 0});
  label.alignment = engine::UITextAnchor::MiddleLeft;
  return row;
}

// A switch row: one button flips it; of its two pictures, element 0 shows while the switch
// is on and element 1 while it is off.
std::array<engine::Ref<GameObject>, 2> SwitchRow(GameObject& card, const char* name, float y,
                                                 const std::string& caption, AdminManager& admin,
                                                 Action flip) {
  // All switch rows carry the same node name, and so do the field rows; only the control inside
  // has a name of its own, so look up the control and not the row.
  GameObject& row = Row("Switch", card, y, caption);
  engine::Button& button = ActionButton(name, row, admin, flip);
  RectOf(button.gameObject()).Anchor({1, 0.5f}, {190, 106}, {-30, 0});
  // Fully transparent, yet it catches presses: the button keeps one press area of 190 by 106
  // whichever of the two pictures is showing.
  Picture(button.gameObject(), nullptr, Color{1, 1, 1, 0}, /*catchesPresses=*/true);
  std::array<engine::Ref<GameObject>, 2> pair;
  for (int i = 0; i < 2; ++i) {
    GameObject& picture = Node(i == 0 ? "On" : "Off", button.gameObject());
    RectOf(picture).Stretch();
    Picture(picture, i == 0 ? MenuIcons::SwitchOn() : MenuIcons::SwitchOff(), kWhite);
    // The order is a contract with the manager: index 0 has to stay the on picture. Neither
    // picture is hidden here, so the pair shows the right state only after the manager has set it.
    pair[static_cast<size_t>(i)] = picture;
  }
  return pair;
}

// Builds the row's text, placeholder and caret first and adds the InputField last, because the
// component works through references to those three. The returned reference is what Build stores,
// so that the manager can read what was typed.
engine::InputField& FieldRow(GameObject& card, const char* name, float y,
                             const std::string& caption, const std::string& hint) {
  GameObject& row = Row("Field", card, y, caption);
  GameObject& field = Node(name, row);
  RectOf(field).Anchor({1, 0.5f}, {360, 100}, {-24, 0});
  Panel(field, kWhite, true);
  engine::Text& typed = Label(field, "Text", "", 56, kInk);
  RectOf(typed.gameObject()).Stretch({24, 0}, {24, 0});
  typed.wrap = false;
  engine::Text& placeholder =
      Label(field, "Placeholder", hint, 40, Color{kInk.r, kInk.g, kInk.b, 0.35f});
  RectOf(placeholder.gameObject()).Stretch({24, 0}, {24, 0});
  // A child of the typed text, not of the field, so its position is relative to the text's
  // rectangle.
  GameObject& caret = Node("Caret", typed.gameObject());
  RectOf(caret).Anchor({0.5f, 0.5f}, {5, 64});
  Picture(caret, nullptr, kInk);
  engine::InputField& input = field.AddComponent<engine::InputField>();
  input.textComponent = typed;
  input.placeholder = placeholder.gameObject();
  input.caret = RectOf(caret);
  input.characterLimit = 12;
  return input;
}

// Builds the second step of a reset. The card's own reset button is bound to AskResetAllData, and
// only the erase button in here is bound to ResetAllDataButtonFunction, so one press on the card
// cannot erase by itself. Keep that split when rebinding either button.
void BuildConfirm(GameObject& card, AdminManager& admin) {
  GameObject& confirm = Node("ResetConfirm", card);
  RectOf(confirm).Stretch();
  Panel(confirm, Color{0.16f, 0.12f, 0.22f, 0.96f}, true);
  engine::Text& title = Label(confirm, "Title", "<b>ERASE ALL PROGRESS?</b>", 64, kWhite);
  RectOf(title.gameObject()).Anchor({0.5f, 0.5f}, {820, 110}, {0, 300});
  engine::Text& body = Label(confirm, "Body",
                             "Level, money, upgrades, stores and brand go back to a fresh "
                             "start. The display switches stay.",
                             42, Color{1, 1, 1, 0.8f});
  RectOf(body.gameObject()).Anchor({0.5f, 0.5f}, {760, 200}, {0, 140});
  engine::Button& erase = ActionButton(AdminPanel::kResetConfirmButton, confirm, admin,
                                       &AdminManager::ResetAllDataButtonFunction);
  RectOf(erase.gameObject()).Anchor({0.5f, 0.5f}, {620, 150}, {0, -80});
  // DressButton returns the button's label, so the font size set here is that of the text just
  // created.
  DressButton(erase.gameObject(), "ERASE EVERYTHING", kRed).fontSize = 54;
  engine::Button& keep = ActionButton(AdminPanel::kResetCancelButton, confirm, admin,
                                      &AdminManager::CancelResetAllData);
  RectOf(keep.gameObject()).Anchor({0.5f, 0.5f}, {620, 150}, {0, -260});
  DressButton(keep.gameObject(), "KEEP MY PROGRESS", kBlue).fontSize = 54;
  // Starts hidden; the reference stored next is the manager's handle for showing and hiding it.
  confirm.SetActive(false);
  admin._resetConfirm = confirm;
}

}  // namespace

// Call once per canvas: it creates a new screen each time and overwrites the references in
// `admin`. Rows and captions hang from the card's top edge, while save and reset stand on its
// bottom edge, so a change of card height moves the two groups apart or together.
void AdminPanel::Build(GameObject& canvas, AdminManager& admin) {
  GameObject& screen = Node(kPanel, canvas);
  RectOf(screen).Stretch();
  Shade(screen);
  GameObject& card = Node("Card", screen);
  RectOf(card).Anchor({0.5f, 0.5f}, {940, 1660}, {0, -20});
  Panel(card, kCard, true);

  GameObject& header = Node("Header", card);
  RectOf(header).Anchor({0.5f, 1}, {560, 140}, {0, 64});
  Panel(header, kPurple, false);
  Label(header, "Title", "<b>ADMIN</b>", 76, kWhite);
  engine::Button& close = ActionButton(kCloseButton, card, admin, &AdminManager::ClosePanel);
  RectOf(close.gameObject()).Anchor({1, 1}, {124, 124}, {40, 40});
  DressRoundButton(close.gameObject(), MenuIcons::Cross(), kRed);

  engine::Text& display =
      Label(card, "Display", "<b>DISPLAY</b>  shown from the next level", 38, kSoftInk);
  RectOf(display.gameObject()).Anchor({0.5f, 1}, {kRowWidth, 60}, {0, -110});
  display.alignment = engine::UITextAnchor::MiddleLeft;
  admin._greenScreenButtons = SwitchRow(card, kGreenScreenButton, -180, "GREEN SCREEN", admin,
                                        &AdminManager::SetGreenScreenButtonFunc);
  admin._fogButtons =
      SwitchRow(card, kFogButton, -330, "FOG", admin, &AdminManager::SetFogButtonFunction);
  admin._backgroundButtons = SwitchRow(card, kBackgroundButton, -480, "BACKGROUND", admin,
                                       &AdminManager::SetBackgroundButtonFunction);

  engine::Text& progress =
      Label(card, "Progress", "<b>PROGRESS</b>  empty fields stay as they are", 38, kSoftInk);
  RectOf(progress.gameObject()).Anchor({0.5f, 1}, {kRowWidth, 60}, {0, -650});
  progress.alignment = engine::UITextAnchor::MiddleLeft;
  // The fields continue the 150 step at -720 and -870. The next step, -1020, is left empty for the
  // row AddThemeRow may add, and the message line follows at -1170.
  admin._levelInputField = FieldRow(card, kLevelField, -720, "LEVEL", "e.g. 15");
  admin._candleInputField = FieldRow(card, kChainField, -870, "CHAIN LEVEL", "0 and up");

  engine::Text& message = Label(card, kMessage, "", 40, kRed);
  RectOf(message.gameObject()).Anchor({0.5f, 1}, {kRowWidth, 110}, {0, -1170});
  admin._messageText = message;

  engine::Button& save = ActionButton(kSaveButton, card, admin, &AdminManager::SaveButtonFunction);
  RectOf(save.gameObject()).Anchor({0.5f, 0}, {620, 150}, {0, 190});
  DressButton(save.gameObject(), "SAVE & RELOAD", kGreen).fontSize = 60;
  engine::Button& reset = ActionButton(kResetButton, card, admin, &AdminManager::AskResetAllData);
  RectOf(reset.gameObject()).Anchor({0.5f, 0}, {620, 116}, {0, 50});
  DressButton(reset.gameObject(), "RESET ALL DATA", kRed).fontSize = 50;

  BuildConfirm(card, admin);
  // Hidden only after everything is in place; the manager gets the root, so activating that one
  // object brings up the whole panel.
  screen.SetActive(false);
  admin._adminCanvas = screen;
}

// Finds the card by its node name below the stored screen, so the name "Card" here and in Build
// must stay the same.
void AdminPanel::AddThemeRow(AdminManager& admin) {
  GameObject* screen = admin._adminCanvas.Get();
  GameObject* card = screen ? ScreenKit::Find(*screen, "Card") : nullptr;
  // Does nothing before Build has run or once the screen is gone. A theme label that is already
  // set means the row exists, so repeated calls add no second one.
  if (!card || admin._themeText) return;
  GameObject& themeRow = Row("Theme", *card, -1020, "THEME");
  engine::Button& theme =
      ActionButton(kThemeButton, themeRow, admin, &AdminManager::SetThemeButtonFunction);
  RectOf(theme.gameObject()).Anchor({1, 0.5f}, {420, 100}, {-24, 0});
  admin._themeText = DressButton(theme.gameObject(), "<b>NORMAL</b>", kOrange);
  admin._themeText->fontSize = 44;
}
