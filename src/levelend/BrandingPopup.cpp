// The brand-naming popup, built by code: a dimmed screen, a card with a title, the name
// field, one button per brand font, a save button (a video is shown first) and a close
// button.
#include <algorithm>
#include <string>

#include "core/ControlNames.h"
#include "core/widgets/ScaleToFit.h"
#include "core/widgets/ScreenKit.h"
#include "levelend/BrandFontChoice.h"
#include "levelend/BrandFonts.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BrandingCanvasController.h"
#include "levelend/StoreStreet.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectMask2D.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

using namespace ScreenKit;

// A white rounded screen with a play mark cut out: "watch a video".
std::shared_ptr<engine::Sprite> VideoIcon() {
  namespace Sdf = engine::Sdf;
  static const auto sprite =
      engine::ProceduralSprites::Make("VideoIcon", 96, 72, [](const Vec2& p) {
        const float screen = Sdf::RoundedBox(p, {48, 36}, {44, 32}, 12);
        // The play mark: inside all three edges of a triangle pointing right.
        const Vec2 a{38, 20}, b{38, 52}, c{64, 36};
        auto edge = [&p](const Vec2& from, const Vec2& to) {
          const Vec2 d = glm::normalize(to - from);
          return (p - from).x * d.y - (p - from).y * d.x;  // > 0 to the right of from -> to
        };
        const float play = std::max({edge(b, a), edge(a, c), edge(c, b)});
        const float alpha = Sdf::Coverage(screen) * (1 - Sdf::Coverage(play));
        return Color{1, 1, 1, alpha};
      });
  return sprite;
}

engine::RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position,
                             Vec2 pivot) {
  engine::RectTransform& rect = RectOf(object);
  rect.Anchor(anchor, size, position);
  rect.pivot = pivot;
  return rect;
}

}  // namespace

BrandingCanvasController& BuildBrandingPopup(engine::GameObject& canvas,
                                             engine::InterfaceRef<LevelEndSession> session,
                                             BrandNamingRenderer& brandSign) {
  GameObject& popup = Node("BrandingCanvas", canvas);
  RectOf(popup).Stretch();
  Picture(popup, nullptr, kShade, true);  // the dimmed game takes no presses meanwhile
  BrandingCanvasController& controller = popup.AddComponent<BrandingCanvasController>();
  controller.session = session;
  controller.brandNamingRenderer = brandSign;
  controller.fonts = BrandFonts::UIFonts();

  GameObject& card = Node("Card", popup);
  Place(card, {0.5f, 0.5f}, {940, 1000}, {0, 60}, {0.5f, 0.5f});
  Panel(card, kCard, true);
  card.AddComponent<ScaleToFit>(Vec2(40, 60));  // the close button stands over its corner

  GameObject& title = Node("Title", card);
  Place(title, {0.5f, 1}, {700, 130}, {0, -50}, {0.5f, 1});
  Label(title, "Text", "<b>NAME YOUR BRAND</b>", 64, kInk);

  GameObject& close = Node(ControlNames::kBrandCloseButton, card);
  Place(close, {1, 1}, {110, 110}, {-20, -20}, {0.5f, 0.5f});  // on the card's corner
  Picture(close, engine::ProceduralSprites::Circle(), kOrange, true);
  Label(close, "Caption", "<b>X</b>", 60, kWhite);
  close.AddComponent<engine::Button>().AddListener(controller, &BrandingCanvasController::Close);

  // The name, shown exactly as typed (the field turns its text's mark-up off).
  GameObject& fieldObject = Node(ControlNames::kBrandInputField, card);
  Place(fieldObject, {0.5f, 1}, {820, 150}, {0, -230}, {0.5f, 1});
  Panel(fieldObject, kWhite, true);
  fieldObject.AddComponent<engine::RectMask2D>();  // a long name scrolls inside the field
  engine::Text& typed = Label(fieldObject, "Text", "", 68, kInk);
  RectOf(typed.gameObject()).Stretch({30, 0}, {30, 0});
  typed.wrap = false;
  typed.shrinkToFit = true;  // a long name draws smaller first, then scrolls
  typed.minFontSize = 48;
  engine::Text& hint = Label(fieldObject, "Placeholder", "Type your brand", 60,
                             Color{kInk.r, kInk.g, kInk.b, 0.35f});
  RectOf(hint.gameObject()).Stretch({30, 0}, {30, 0});
  GameObject& caret = Node("Caret", typed.gameObject());
  RectOf(caret).Anchor({0.5f, 0.5f}, {6, 80});
  Picture(caret, nullptr, kInk);
  engine::InputField& field = fieldObject.AddComponent<engine::InputField>();
  field.textComponent = typed;
  field.placeholder = hint.gameObject();
  field.caret = RectOf(caret);
  field.characterLimit = int(BrandNamingRenderer::kMaxBrandNameLength);
  controller.inputField = field;

  GameObject& pick = Node("PickFont", card);
  Place(pick, {0.5f, 1}, {820, 70}, {0, -410}, {0.5f, 1});
  Label(pick, "Text", "Pick a font", 48, Color{kInk.r, kInk.g, kInk.b, 0.7f});

  // One button per brand font, each writing "Brand" in its font.
  const int fonts = BrandFonts::Count();
  constexpr float kFontWidth = 190, kGap = 20;
  const float rowWidth = float(fonts) * kFontWidth + float(fonts - 1) * kGap;
  for (int i = 0; i < fonts; ++i) {
    GameObject& button = Node((ControlNames::kBrandFontButton + std::to_string(i)).c_str(), card);
    const float x = -rowWidth / 2 + kFontWidth / 2 + float(i) * (kFontWidth + kGap);
    Place(button, {0.5f, 1}, {kFontWidth, 150}, {x, -500}, {0.5f, 1});
    engine::Image& face = Panel(button, kPurple, true);
    engine::Text& caption = Label(button, "Caption", "Brand", 50, kWhite);
    caption.font = BrandFonts::UIFont(i);
    BrandFontChoice& choice = button.AddComponent<BrandFontChoice>();
    choice.popup = controller;
    choice.fontIndex = i;
    choice.face = face;
    choice.caption = caption;
    choice.ShowChosen(i == controller.ChosenFontIndex());
    controller.fontChoices.emplace_back(choice);
    button.AddComponent<engine::Button>().AddListener(choice, &BrandFontChoice::Choose);
  }

  GameObject& save = Node(ControlNames::kBrandSaveButton, card);
  Place(save, {0.5f, 0}, {600, 170}, {0, 70}, {0.5f, 0});
  Panel(save, kGreen, true);
  GameObject& icon = Node("VideoIcon", save);
  Place(icon, {0, 0.5f}, {96, 72}, {60, 0}, {0, 0.5f});
  Picture(icon, VideoIcon(), kWhite);
  engine::Text& saveCaption = Label(save, "Caption", "<b>SAVE</b>", 72, kWhite);
  RectOf(saveCaption.gameObject()).Stretch({120, 0}, {20, 0});
  save.AddComponent<engine::Button>().AddListener(controller, &BrandingCanvasController::SaveText);
  Breathe(save, 1.05f, 0.6f);

  popup.SetActive(false);
  return controller;
}
