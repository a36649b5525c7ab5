/*
 * Builds the announcement popup in its closed state and connects its parts to a PopupManager. The
 * manager sits on the root, above the fader that holds the panel, and both buttons call it
 * directly. The info line should exist before this runs, because the popup takes its place in the
 * canvas's child order.
 */
#include "ui/PopupScreen.h"

#include "core/ControlNames.h"
#include "core/widgets/PopupManager.h"
#include "core/widgets/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using engine::GameObject;

namespace {

using namespace ScreenKit;

const engine::Color kFader{0.08f, 0.04f, 0.16f, 0.72f};

engine::Image& Part(const char* name, GameObject& panel) {
  GameObject& part = Node(name, panel);
  // The 100 by 100 size only holds until the popup data places the part.
  RectOf(part).Anchor({0.5f, 0.5f}, {100, 100});
  return Picture(part, nullptr, kWhite);
}

engine::Text& Line(const char* name, GameObject& panel, engine::Vec2 size) {
  GameObject& line = Node(name, panel);
  RectOf(line).Anchor({0.5f, 0.5f}, size);
  engine::Text& text = line.AddComponent<engine::Text>();
  // Texts let presses through, so they cannot block a button they overlap.
  text.raycastTarget = false;
  return text;
}

}  // namespace

PopupManager& BuildPopupPanel(GameObject& canvas) {
  GameObject& root = Node("Popups", canvas);
  RectOf(root).Stretch();
  GameObject& fader = Node("Fader", root);
  RectOf(fader).Stretch();
  // Covers the whole screen and catches presses, so the game's controls behind it stay out of
  // reach while a popup is open.
  engine::Image& shade = Picture(fader, nullptr, kFader, /*catchesPresses=*/true);
  GameObject& panel = Node("Panel", fader);
  RectOf(panel).Stretch();
  panel.transform().SetLocalScale(engine::Vec3(0));  // closed
  engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
  // Goes with the zero scale above: a closed panel is neither visible nor usable.
  group.interactable = false;

  PopupManager& popups = root.AddComponent<PopupManager>();
  popups._faderBackgroundImage = shade;
  popups._panelGroup = group;
  popups._popupTransform = panel.transform();
  popups._popupBackgroundImage = Part("Background", panel);
  popups._popupContentImage = Part("Content", panel);
  popups._popupTitleText = Line("Title", panel, {940, 160});
  popups._popupDescription = Line("Description", panel, {800, 240});

  engine::Image& action = Part(ControlNames::kPopupButton, panel);
  // Part creates plain pictures, so a part that serves as a button has to turn presses on itself.
  action.raycastTarget = true;
  engine::Button& button = action.gameObject().AddComponent<engine::Button>();
  button.AddListener(popups, &PopupManager::OnPopupButtonClicked);
  popups._popupButtonImage = action;
  popups._popupButton = button;
  engine::Text& caption = Label(action.gameObject(), "Caption", "", 64, kWhite);
  caption.wrap = false;
  popups._popupButtonText = caption;

  engine::Image& back = Part(ControlNames::kPopupBackButton, panel);
  back.raycastTarget = true;
  back.gameObject().AddComponent<engine::Button>().AddListener(popups,
                                                               &PopupManager::ClosePanelFunction);
  popups._backButtonImage = back;

  // Only the fader is switched off; the root stays active, and with it the manager.
  fader.SetActive(false);
  if (engine::Transform* info = canvas.transform().Find("InfoLine")) {
    root.transform().SetSiblingIndex(info->SiblingIndex());
  }
  return popups;
}
