/*
 * Builds the join button and the join panel in code and connects their controls to the components.
 * The panel nests as root, fader and body, with the component on the root, so hiding the fader
 * leaves the component and its subscriptions in place. The body holds two groups for the same
 * spot: the unlock video with its counter, and the mode switch. The panel's fields are filled only
 * after all the nodes exist, and OnCreated closes the setup.
 */
#include "liveops/SummerEventScreens.h"

#include "core/ControlNames.h"
#include "core/widgets/MenuIcons.h"
#include "core/widgets/ScreenKit.h"
#include "liveops/SummerEventJoinButton.h"
#include "liveops/SummerEventJoinPanel.h"
#include "liveops/SummerEventSprites.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

using engine::Color;
using engine::GameObject;
using namespace ScreenKit;

namespace {

const Color kSeaButton{0.1f, 0.68f, 0.78f, 1};
const Color kSunny{1.0f, 0.62f, 0.2f, 1};
// The menu's side buttons: the join button stands under the shop button.
constexpr float kEdge = 36;
constexpr float kSideButton = 190;
constexpr float kShopButtonY = 260;

GameObject& Root(const char* name, engine::Transform* parent) {
  GameObject& object = engine::World::Current().CreateGameObject(name, parent);
  RectOf(object);
  return object;
}

}  // namespace

namespace SummerEventScreens {

GameObject& BuildJoinButton(engine::Transform* parent) {
  GameObject& button = Root(ControlNames::kSummerEventButton, parent);
  // The height is 260 - 190 - 36 = 34: one button side and a gap of 36 below the shop button.
  RectOf(button).Anchor({0, 0.5f}, {kSideButton, kSideButton},
                        {kEdge, kShopButtonY - kSideButton - 36});
  engine::Button& control = button.AddComponent<engine::Button>();
  DressIconButton(button, SummerEventSprites::Sun(), "SUMMER", kSeaButton);
  Breathe(button, 1.05f, 0.9f);
  button.AddComponent<SummerEventJoinButton>()._myButton = control;
  return button;
}

GameObject& BuildJoinPanel(engine::Transform* parent, const CustomEventData& event,
                           const EventPieceTemplate& water) {
  GameObject& root = Root("SummerEventPanel", parent);
  RectOf(root).Stretch();
  GameObject& fader = Node("Fader", root);
  RectOf(fader).Stretch();
  // The fader is the dark cover itself: hiding it hides the whole panel.
  engine::Image& shade = Picture(fader, nullptr, kShade, /*catchesPresses=*/true);

  GameObject& body = Node("Body", fader);
  RectOf(body).Anchor({0.5f, 0.5f}, {920, 1140}, {0, 40});
  Panel(body, kCard, true);
  GameObject& header = Node("Header", body);
  RectOf(header).Anchor({0.5f, 1}, {620, 140}, {0, 64});
  Panel(header, kSunny, false);
  Label(header, "Title", "<b>SUMMER EVENT</b>", 70, kWhite);

  GameObject& picture = Node("Beach", body);
  RectOf(picture).Anchor({0.5f, 1}, {800, 400}, {0, -130});
  Picture(picture, SummerEventSprites::Beach(), kWhite);
  engine::Text& pitch = Label(body, "Pitch",
                              "Run the sunny beach with summer candles, summer offers and "
                              "a level count of their own.",
                              44, kSoftInk);
  RectOf(pitch.gameObject()).Anchor({0.5f, 1}, {780, 190}, {0, -560});

  // Locked: the unlock video and how many are watched.
  SummerEventJoinPanel& panel = root.AddComponent<SummerEventJoinPanel>();
  GameObject& locked = Node("Locked", body);
  RectOf(locked).Stretch();
  GameObject& unlock = Node(ControlNames::kSummerUnlockButton, locked);
  RectOf(unlock).Anchor({0.5f, 0}, {640, 170}, {0, 130});
  engine::Button& unlockButton = unlock.AddComponent<engine::Button>();
  // The cast gives the object and the method the same class, since the method belongs to the base
  // panel. The mode switch below calls a method of the summer panel and needs none.
  unlockButton.AddListener(static_cast<CustomEventJoinPanel&>(panel),
                           &CustomEventJoinPanel::WatchRewardedForUnlockEvent);
  engine::Text& unlockCaption = DressButton(unlock, "UNLOCK", kGreen);
  unlockCaption.fontSize = 60;
  // The wide right margin leaves room for the video icon.
  RectOf(unlockCaption.gameObject()).Stretch({40, 0}, {200, 0});
  Icon(unlock, "Video", SummerEventSprites::VideoMark(), {84, 84}, {170, 0});
  // Only a starting text; the panel gets the label below as its video counter.
  engine::Text& counter = Label(locked, "Counter", "0/3", 52, kInk);
  RectOf(counter.gameObject()).Anchor({0.5f, 0}, {640, 80}, {0, 295});

  // Unlocked: the mode switch in its place.
  GameObject& switchRow = Node("ModeSwitch", body);
  RectOf(switchRow).Anchor({0.5f, 0}, {760, 200}, {0, 150});
  Panel(switchRow, Color{0.94f, 0.9f, 0.84f, 1}, false);
  engine::Text& mode = Label(switchRow, "Mode", "<b>CLASSIC</b>", 56, kInk);
  // The right margin of 320 keeps the caption off the switch, whose 240 of width and 40 of margin
  // take 280.
  RectOf(mode.gameObject()).Stretch({40, 0}, {320, 0});
  mode.alignment = engine::UITextAnchor::MiddleLeft;
  GameObject& toggle = Node(ControlNames::kSummerModeSwitch, switchRow);
  RectOf(toggle).Anchor({1, 0.5f}, {240, 104}, {-40, 0});
  engine::Button& toggleButton = toggle.AddComponent<engine::Button>();
  toggleButton.AddListener(panel, &SummerEventJoinPanel::SwitchButtonFunction);
  engine::Image& track = Picture(toggle, SummerEventSprites::SwitchTrack(false), kWhite, true);
  GameObject& knob = Node("Knob", toggle);
  // The knob starts at -60, the first entry of the panel's handle positions, to match the CLASSIC
  // caption and the "off" track. At 60 its edge reaches 108 of the track's 120, so it stays
  // inside.
  RectOf(knob).Anchor({0.5f, 0.5f}, {96, 96}, {-60, 0});
  Picture(knob, SummerEventSprites::Knob(), kWhite);
  // Hidden until UnlockEventFunction finds the event unlocked.
  switchRow.SetActive(false);

  GameObject& close = Node(ControlNames::kSummerPanelCloseButton, body);
  RectOf(close).Anchor({1, 1}, {124, 124}, {40, 40});
  close.AddComponent<engine::Button>().AddListener(static_cast<CustomEventJoinPanel&>(panel),
                                                   &CustomEventJoinPanel::ClosePanelFunction);
  DressRoundButton(close, MenuIcons::Cross(), kRed);

  panel._myEventData = event;
  panel._faderBackground = shade;
  panel._eventBackgroundTransform = RectOf(body);
  // The whole group is handed over, not just the button, so that the counter shows and hides with
  // it.
  panel._unlockEventButton = locked;
  panel._rwCountText = counter;
  panel._switchButtonObject = switchRow;
  panel._scrollBarImage = track;
  // The order matters: SwitchUI takes entry 0 for classic and entry 1 for summer, here and in the
  // captions.
  panel._scrollBarSprites = {SummerEventSprites::SwitchTrack(false),
                             SummerEventSprites::SwitchTrack(true)};
  panel._modeText = mode;
  panel._scrollBarHandle = RectOf(knob);
  // Replaces the class's plain captions, or the bold style would be lost at the first switch.
  panel._modeStrings = {"<b>CLASSIC</b>", "<b>SUMMER</b>"};
  panel._waterObject = water;
  // Comes last, when the record, the references and the water template are all set.
  panel.OnCreated();
  return root;
}

}  // namespace SummerEventScreens
