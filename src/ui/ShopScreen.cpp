/*
 * Makes the shop's object tree in code: BuildShopScreens creates one preview renderer and calls
 * BuildScreen twice, without and with the palette tab. BuildScreen switches its root off, adds the
 * ShopUIController and passes it to the helpers, which create the bar, stage, tabs and cells and
 * store references to them in its fields. The candle and glitter lists are filled in the order of
 * the settings arrays, so a cell's place in its list equals its item index. Both screens are
 * finally given to the UIManager and moved below the settings menu.
 */
#include "ui/ShopScreen.h"

#include <string>

#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ItemSprites.h"
#include "core/widgets/MenuIcons.h"
#include "core/widgets/ScreenKit.h"
#include "core/widgets/ShopSprites.h"
#include "levelend/CardSprites.h"
#include "levelend/PreviewImage.h"
#include "liveops/CustomEventManager.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/ColorPaletteItem.h"
#include "progression/ColorPaletteManager.h"
#include "progression/CustomShopButtonScript.h"
#include "progression/ItemManager.h"
#include "progression/RenderTextureController.h"
#include "progression/ShopCell.h"
#include "progression/ShopUIController.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {

using namespace ScreenKit;

// Canvas units of the portrait reference screen (1080 x 1920), from its top.
constexpr float kTopBar = 190;
// This is 20 units less than the bar's height, so the stage's frame overlaps the lowest strip of
// the bar.
constexpr float kPreviewTop = 170;
constexpr float kPreviewSize = 590;
// The preview ends at 170 + 590 = 760, so the tabs start 8 units below it. They end at 768 + 120 =
// 888 and the card starts 16 lower, at 904. Changing one of these sizes means moving what stands
// under it.
constexpr float kTabsFromTop = 768;
constexpr float kTabHeight = 120;
constexpr float kCardFromTop = 904;
// The banner ad covers the foot of the screen: the card stays clear of it.
constexpr float kCardFromBottom = 170;
// The card loses 24 units on each side of the 1080 and the page another 26, which leaves 980.
// Three columns with two gaps of 28 therefore allow a cell at most (980 - 56) / 3 = 308 wide.
constexpr float kGridInset = 26;
constexpr Vec2 kCell = ShopSprites::kCellSize;
constexpr Vec2 kCellSpacing{28, 30};
constexpr int kColumns = 3;
// The preview stands far below the level, out of every other camera's view.
const engine::Vec3 kPreviewPlace{0, -5400, 0};
constexpr int kPreviewPixels = 512;

const Color kTabOn{1.0f, 0.97f, 0.92f, 1};
const Color kTabOff{0.66f, 0.5f, 0.86f, 1};
const Color kLockedInk{0.42f, 0.38f, 0.52f, 1};

// The offset `at` is measured from the anchor point with y growing upwards, so anything placed
// down from a top anchor takes a negative y.
GameObject& Place(const char* name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 at) {
  GameObject& node = Node(name, parent);
  RectOf(node).Anchor(anchor, size, at);
  return node;
}

// With wrapping off the text stays on one line even when it is wider than its box, so a longer
// caption needs a smaller size or shrinkToFit.
Text& Caption(GameObject& parent, const char* name, const std::string& text, float size,
              Color color) {
  Text& label = Label(parent, name, text, size, color);
  label.wrap = false;
  return label;
}

// T is deduced from the target and from the method, so both must name the same class. The button
// gets no picture here; the callers add one.
template <class T>
engine::Button& PressButton(const char* name, GameObject& parent, T& target, void (T::*method)()) {
  GameObject& object = Node(name, parent);
  engine::Button& button = object.AddComponent<engine::Button>();
  button.AddListener(target, method);
  return button;
}

// A shop button that waits a moment after the shop opens before it takes presses.
void HoldsFirstPress(engine::Button& button) {
  button.gameObject().AddComponent<CustomShopButtonScript>()._myButton = button;
}

// ---- the top bar and the preview ---------------------------------------------------

Text& TopBar(GameObject& screen, UIManager& ui) {
  // The returned text is the money amount, which BuildScreen keeps as the shop's moneyText; the
  // title and the buttons need no later access.
  GameObject& bar = Place("TopBar", screen, {0.5f, 1}, {1080, kTopBar}, {0, 0});
  RectOf(bar).pivot = {0.5f, 1};
  Text& title = Caption(bar, "Title", "<b>SHOP</b>", 104, kWhite);
  RectOf(title.gameObject()).Anchor({0.5f, 0.5f}, {500, 140}, {0, -10});

  // HideShop finds the screen to close through the palette switch, so the close buttons of both
  // screens can share it.
  engine::Button& close =
      PressButton(ControlNames::kShopCloseButton, bar, ui, &UIManager::HideShop);
  RectOf(close.gameObject()).Anchor({0, 0.5f}, {128, 128}, {40, -6});
  DressRoundButton(close.gameObject(), MenuIcons::Cross(), kRed);

  GameObject& money = Place("Money", bar, {1, 0.5f}, {300, 100}, {-40, -6});
  Panel(money, kHudBack, false);
  Icon(money, "Coin", GameSprites::Coin(), {84, 84}, {-104, 0});
  Text& amount = Caption(money, "Text", "0 $", 54, kWhite);
  // The coin is 84 wide and centred 104 left of the middle of a 300 wide plate, so it covers 4 to
  // 88 from the left edge. The text box starts at 78, and right alignment keeps short amounts away
  // from the coin.
  RectOf(amount.gameObject()).Stretch({78, 0}, {26, 0});
  amount.alignment = engine::UITextAnchor::MiddleRight;
  amount.richText = false;
  return amount;
}

// The children are created from back to front: glow, podium, model, flat picture. Reordering these
// calls would change what covers what.
void PreviewStage(GameObject& screen, ShopUIController& shop, RenderTextureController& preview) {
  GameObject& stage =
      Place("Preview", screen, {0.5f, 1}, {kPreviewSize, kPreviewSize}, {0, -kPreviewTop});
  Picture(Place("Glow", stage, {0.5f, 0.5f}, {700, 700}, {0, 20}), GameSprites::Rays(),
          Color{1, 0.9f, 0.6f, 0.55f});
  Picture(Place("Podium", stage, {0.5f, 0}, {480, 200}, {0, 0}), ShopSprites::Podium(), kWhite);
  GameObject& model =
      Place("ModelImage", stage, {0.5f, 0.5f}, {kPreviewSize, kPreviewSize}, {0, 20});
  // The model image shows the texture the preview renders into. Both screens get the same
  // controller and texture, so what one screen puts on the preview is what the other would show
  // too.
  model.AddComponent<PreviewImage>().texture = preview.Texture();
  shop.modelImage = model;
  // The flat picture has nearly the same place as the model image. It starts hidden and without a
  // sprite, so at first only the model image is seen.
  GameObject& flat = Place("PreviewImage", stage, {0.5f, 0.5f}, {320, 320}, {0, 30});
  shop.previewImage = Picture(flat, nullptr, kWhite);
  flat.SetActive(false);
  shop.renderTextureController = preview;
}

// ---- tabs ----------------------------------------------------------------------------

void TabButton(GameObject& row, ShopUIController& shop, const char* name, const std::string& text,
               std::shared_ptr<engine::Sprite> icon, float x, size_t slot,
               void (ShopUIController::*method)()) {
  // The slot is the tab's index in shop.tabFaces: 0 candles, 1 glitter, 2 palettes. The face is
  // stored there so that the shop can recolour it when the tab changes.
  engine::Button& tab = PressButton(name, row, shop, method);
  RectOf(tab.gameObject()).Anchor({0.5f, 0.5f}, {320, kTabHeight}, {x, 0});
  shop.tabFaces[slot] = Panel(tab.gameObject(), kTabOff, true);
  Icon(tab.gameObject(), "Icon", std::move(icon), {64, 64}, {-112, 0}, kPurple);
  Text& label = Caption(tab.gameObject(), "Caption", "<b>" + text + "</b>", 44, kInk);
  RectOf(label.gameObject()).Stretch({76, 0}, {8, 0});
  HoldsFirstPress(tab);
}

void Tabs(GameObject& screen, ShopUIController& shop, bool withPalettes) {
  GameObject& row = Place("Tabs", screen, {0.5f, 1}, {1040, kTabHeight}, {0, -kTabsFromTop});
  const float step = 340;
  // Offsets are tab centres from the middle of the row. Three tabs stand at -340, 0 and 340, two
  // at -170 and 170. At 320 wide they keep a gap of 20, and three of them span 1000 of the row's
  // 1040.
  const float first = withPalettes ? -step : -step * 0.5f;
  TabButton(row, shop, ControlNames::kCandleTabButton, "CANDLES", GameSprites::CandleSilhouette(),
            first, 0, &ShopUIController::SwitchToCandleTab);
  TabButton(row, shop, ControlNames::kGlitterTabButton, "GLITTER", GameSprites::Star(),
            first + step, 1, &ShopUIController::SwitchToGlitterTab);
  if (withPalettes) {
    TabButton(row, shop, ControlNames::kColorPaletteTabButton, "COLORS", ShopSprites::PaletteIcon(),
              first + 2 * step, 2, &ShopUIController::SwitchToColorPaletteTab);
  }
  shop.tabOnColor = kTabOn;
  shop.tabOffColor = kTabOff;
  // Every face was made in the off colour. The candle tab is lit here because BuildScreen leaves
  // the candle page as the one shown; the two choices must stay in step.
  if (shop.tabFaces[0]) shop.tabFaces[0]->color = kTabOn;
}

// A page of the card: a clipped viewport that scrolls its content up and down. Returns the
// content, stacked from its top.
GameObject& ScrollPage(GameObject& card, const char* name) {
  // The page is the clipped window and the content is its child. Callers fill the content, but to
  // show or hide a tab they must go up to its parent, as BuildScreen does.
  GameObject& page = Node(name, card);
  RectOf(page).Stretch({kGridInset, kGridInset}, {kGridInset, kGridInset});
  Picture(page, nullptr, Color{1, 1, 1, 0}, /*catchesPresses=*/true);  // drags between cells
  page.AddComponent<engine::RectMask2D>();
  engine::ScrollRect& scroll = page.AddComponent<engine::ScrollRect>();
  GameObject& content = Node("Content", page);
  engine::RectTransform& rect = RectOf(content);
  // Anchored to both top corners with a zero width delta, the content is as wide as the page. With
  // its pivot on the top edge, added height extends downwards and the first row stays in place.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  engine::VerticalLayoutGroup& stack = content.AddComponent<engine::VerticalLayoutGroup>();
  stack.paddingTop = 8;
  stack.paddingBottom = 24;
  stack.spacing = 22;
  // The scroll needs both references: the content is what it moves and the page is the window it
  // measures that content against.
  scroll.content = rect;
  scroll.viewport = RectOf(page);
  return content;
}

// Makes an empty grid across the full width of the content. Cells take their places in child
// order, so the order of creation is the order on screen.
GameObject& Grid(GameObject& content, const char* name) {
  GameObject& grid = Node(name, content);
  engine::RectTransform& rect = RectOf(grid);
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  engine::GridLayoutGroup& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = kCell;
  layout.spacing = kCellSpacing;
  layout.columns = kColumns;
  return grid;
}

// The icon is optional: a null one leaves out the mark and moves the text to the left.
void Heading(GameObject& content, const char* name, const std::string& text,
             std::shared_ptr<engine::Sprite> icon, Color tint) {
  GameObject& heading = Node(name, content);
  engine::RectTransform& rect = RectOf(heading);
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 70};
  Text& label = Caption(heading, "Text", "<b>" + text + "</b>", 48, kSoftInk);
  label.alignment = engine::UITextAnchor::MiddleLeft;
  // The mark starts 40 in and is 60 wide, so it ends at 100 and the text follows at 118. Without a
  // mark the text itself starts at 40. The icon is tested here before it is moved from below.
  RectOf(label.gameObject()).Stretch({icon ? 118.0f : 40.0f, 0}, {0, 0});
  if (icon) {
    GameObject& mark = Place("Icon", heading, {0, 0.5f}, {60, 60}, {40, 0});
    Picture(mark, std::move(icon), tint);
  }
}

// ---- cells ---------------------------------------------------------------------------

// An item cell: its frame is the button's image, its first child the item's picture (with
// the rarity badge inside, so the two hide together).
engine::Button& ItemCell(GameObject& grid, ShopUIController& shop, const std::string& name,
                         Enums::ItemTypes type, int index, Vec2 pictureSize, float pictureTop,
                         const std::string& fillImage, const std::string& rarity) {
  // Builds what candle and glitter cells share. The caller chooses the picture's size and its
  // distance from the top, and adds whatever else its kind of cell needs.
  GameObject& cell = Node(name.c_str(), grid);
  RectOf(cell).sizeDelta = kCell;
  engine::Button& button = cell.AddComponent<engine::Button>();
  Picture(cell, ShopSprites::UnlockedFrame(), kWhite, /*catchesPresses=*/true);
  // The button's listener takes no arguments, so this component carries the item's type and index
  // to the shop when the cell is pressed.
  ShopCell& choice = cell.AddComponent<ShopCell>();
  choice.shop = shop;
  choice.type = type;
  choice.index = index;
  button.AddListener(choice, &ShopCell::OnClicked);

  GameObject& picture = Place("Picture", cell, {0.5f, 1}, pictureSize, {0, -pictureTop});
  // Made now, so a window draws it while the level loads rather than when the shop opens.
  Picture(picture, GameSprites::ItemPicture(fillImage), kWhite);
  if (!rarity.empty()) {
    // The badge hangs on the picture but should sit at the cell's corner. The picture is centred,
    // so its left edge is (kCell.x - pictureSize.x) / 2 inside the cell; the negative of that goes
    // back to the cell's edge, and 14 moves the badge inwards again.
    const Vec2 corner((pictureSize.x - kCell.x) * 0.5f + 14, 4);  // the cell's top-left corner
    GameObject& badge = Place("Rarity", picture, {0, 1}, {70, 70}, corner);
    Picture(badge, GameSprites::RarityBadge(rarity), kWhite);
  }
  Text& level = Caption(cell, "Level", "", 46, kLockedInk);
  RectOf(level.gameObject()).Anchor({0.5f, 0}, {kCell.x, 70}, {0, 62});
  // The level text starts empty and hidden. It joins the list of its own type, and because cells
  // are made in index order its position there is the item's index.
  level.gameObject().SetActive(false);
  (type == Enums::ItemTypes::Glitter ? shop.glitterLevelTexts : shop.candleLevelTexts)
      .emplace_back(level);
  return button;
}

// The holder an event candle's cell stands in: the shop shows its cells at every refresh, the
// holder keeps them away while the event is off. Ids of its own, as looks have, so the game's
// objects keep theirs (and their trigger order) whatever events the shop knows.
GameObject* EventItem(GameObject& grid, size_t index, const ShopScreenParts& parts,
                      Items::CandleTypes mode) {
  // A candle whose mode has no event gets no holder, and its cell then stays directly in the grid.
  auto event = parts.modeEvents.find(mode);
  if (event == parts.modeEvents.end()) return nullptr;
  // The scope lasts until this function returns, so it covers the holder and its controller. The
  // cell, which ItemCell makes afterwards, falls outside it.
  engine::CosmeticScope ownIds;
  GameObject& holder = Node(("EventItem" + std::to_string(index)).c_str(), grid);
  // The holder takes the cell's place in the grid, so it has the same size as a cell.
  RectOf(holder).sizeDelta = kCell;
  ShopItemEventController& controller = holder.AddComponent<ShopItemEventController>();
  controller._eventData = event->second;
  controller.checkCustomEventEnabled = &CustomEventManager::CheckCustomEventEnabled;
  return &holder;
}

// Adds to each shared cell a cover and an info line. Four lists run in parallel here,
// candleButtons, candleLevelTexts, _modeLockBackgrounds and _itemInfoTexts: each must gain exactly
// one entry per candle, or the indices drift apart.
void CandleCells(GameObject& page, ShopUIController& shop, const ShopScreenParts& parts) {
  const GameSettings& settings = *parts.settings;
  GameObject& grid = Grid(page, "Candles");
  for (size_t i = 0; i < settings.candleItems.size(); ++i) {
    const Items::CandleItem& candle = settings.candleItems[i];
    // The holder is made before the cell so that it takes the candle's place in the grid's order.
    // The cell is first built in the grid and moved under the holder at the end of the loop.
    GameObject* holder = EventItem(grid, i, parts, candle.candleType);
    engine::Button& cell = ItemCell(grid, shop, ControlNames::kCandleCell + std::to_string(i),
                                    Enums::ItemTypes::CandleMesh, int(i), {170, 221}, 18,
                                    candle.fillImage, candle.rarityImage);
    // The other candle mode's cover, and one line of text over it.
    GameObject& cover = Node("ModeCover", cell.gameObject());
    RectOf(cover).Stretch({8, 18}, {8, 8});
    Panel(cover, Color{0.2f, 0.14f, 0.3f, 0.6f}, false);
    Icon(cover, "Sun", GameSprites::Star(), {90, 90}, {0, 50}, kGold);
    cover.SetActive(false);
    Text& info = Caption(cell.gameObject(), "Info", "", 46, kInk);
    RectOf(info.gameObject()).Anchor({0.5f, 0}, {kCell.x - 20, 64}, {0, 34});
    // "CLASSIC ONLY" and "SUMMER ONLY" fit the cell.
    info.wrap = false;
    // Longer texts may shrink from 46 down to 24 instead of running over the cell's edge.
    info.shrinkToFit = true;
    info.minFontSize = 24;
    // Only the parent changes: the cell keeps its name and its index, and the lists below refer to
    // the cell and not to the holder.
    if (holder) cell.transform().SetParent(&holder->transform(), false);
    shop.candleButtons.emplace_back(cell);
    shop._modeLockBackgrounds.emplace_back(cover);
    shop._itemInfoTexts.emplace_back(info);
  }
}

// Glitters have no cover and no info line, so they add nothing to those two lists. Their picture
// is square and starts 56 down, where a candle's taller one starts at 18.
void GlitterCells(GameObject& page, ShopUIController& shop, const GameSettings& settings) {
  GameObject& grid = Grid(page, "Glitters");
  for (size_t i = 0; i < settings.glitterItems.size(); ++i) {
    const Items::GlitterItem& glitter = settings.glitterItems[i];
    engine::Button& cell = ItemCell(grid, shop, ControlNames::kGlitterCell + std::to_string(i),
                                    Enums::ItemTypes::Glitter, int(i), {210, 210}, 56,
                                    glitter.fillImage, glitter.rarityImage);
    shop.glitterButtons.emplace_back(cell);
  }
}

// Takes the palette's ID and not its position in a list; the ID goes only into the cell's name.
// The pictures and texts are left blank or at starting values, and the references stored in the
// item are how they get filled later.
ColorPaletteItem& PaletteCell(GameObject& grid, ShopUIController& shop, int id) {
  GameObject& cell = Node((ControlNames::kColorPaletteCell + std::to_string(id)).c_str(), grid);
  RectOf(cell).sizeDelta = kCell;
  engine::Button& button = cell.AddComponent<engine::Button>();
  engine::Image& frame = Picture(cell, ShopSprites::UnlockedFrame(), kWhite, true);
  ColorPaletteItem& item = cell.AddComponent<ColorPaletteItem>();
  item._myButton = button;
  item._backgroundImage = frame;
  item.shop = shop;

  GameObject& picture = Place("Picture", cell, {0.5f, 1}, {140, 182}, {-56, -16});
  item._colorPaletteImage = Picture(picture, nullptr, kWhite);
  // Swatches: two columns of four beside the picture.
  for (int k = 0; k < 8; ++k) {
    // k runs row by row: k % 2 picks the column and k / 2 the row. For k = 5 that is column 1, row
    // 2, so x = 50 + 42 = 92 and y = -68 - 74 = -142. Swatches 32 wide keep gaps of 10 across and
    // 5 down.
    const Vec2 at(50 + float(k % 2) * 42, -68 - float(k / 2) * 37);
    GameObject& swatch = Place("Swatch", cell, {0.5f, 1}, {32, 32}, at);
    item._colorPaletteImageArray.emplace_back(
        Picture(swatch, engine::ProceduralSprites::Circle(), kWhite));
  }

  Text& info = Caption(cell, "Info", "SELECT", 46, kInk);
  RectOf(info.gameObject()).Anchor({0.5f, 0}, {kCell.x - 20, 70}, {0, 40});
  item._infoText = info;

  // The info line, the money panel and the video panel share the same spot at the foot of the
  // cell. Both panels start hidden, so whoever shows one has to hide the others.
  GameObject& money = Place("MoneyPanel", cell, {0.5f, 0}, {220, 74}, {0, 40});
  Panel(money, kGold, false);
  Icon(money, "Coin", GameSprites::Coin(), {58, 58}, {-72, 0});
  Text& price = Caption(money, "Text", "0", 46, kInk);
  RectOf(price.gameObject()).Stretch({60, 0}, {14, 0});
  price.richText = false;
  money.SetActive(false);
  item._moneyPanel = money;
  item._moneyText = price;

  GameObject& video = Place("VideoPanel", cell, {0.5f, 0}, {220, 74}, {0, 40});
  Panel(video, kGreen, false);
  Icon(video, "Play", GameSprites::VideoIcon(), {56, 56}, {-72, 0});
  Text& count = Caption(video, "Text", "0/0", 46, kWhite);
  RectOf(count.gameObject()).Stretch({60, 0}, {14, 0});
  count.richText = false;
  video.SetActive(false);
  item._rwPanel = video;
  item._rwText = count;
  return item;
}

// The stack shows its children in the order they are made, so each heading must be created just
// before its grid.
void PaletteCells(GameObject& page, ShopUIController& shop, ColorPaletteManager& palettes) {
  Heading(page, "VideoHeading", "WATCH TO UNLOCK", GameSprites::VideoIcon(), kSoftInk);
  GameObject& videos = Grid(page, "VideoPalettes");
  Heading(page, "MoneyHeading", "BUY WITH COINS", GameSprites::Coin(), kWhite);
  GameObject& money = Grid(page, "MoneyPalettes");
  // The order is fixed by index: money first, videos second, the reverse of their order on the
  // page.
  palettes._colorPaletteLayouts = {money.transform(), videos.transform()};
  // The manager outlives this call and may hold cells from an earlier build, so its list is
  // emptied first. The shop is newly made and its list starts empty.
  palettes._colorPaletteItems.clear();
  for (const PaletteData& palette : palettes._colorPaletteDataArray) {
    // Every cell starts in the money grid, whatever its kind. Both lists receive the same cell, in
    // the order of the palette data.
    ColorPaletteItem& cell = PaletteCell(money, shop, palette.colorPaletteID);
    palettes._colorPaletteItems.emplace_back(cell);
    shop._colorPaletteItems.emplace_back(cell);
  }
}

// ---- a whole screen ------------------------------------------------------------------

ShopUIController& BuildScreen(GameObject& canvas, UIManager& ui, const ShopScreenParts& parts,
                              RenderTextureController& preview, bool withPalettes) {
  GameObject& screen = Node(withPalettes ? "NewShopCanvas" : "ShopCanvas", canvas);
  screen.SetActive(false);  // wakes when first opened, with every field set
  RectOf(screen).Stretch();
  Picture(screen, ShopSprites::Backdrop(), kWhite, /*catchesPresses=*/true);
  // Components are added while the root is inactive, so the assignments below are done before the
  // shop first wakes.
  ShopUIController& shop = screen.AddComponent<ShopUIController>();
  shop.gameSettings = parts.settings;
  shop.itemManager = parts.items;
  shop.session = parts.session;
  shop.unlockedSprite = ShopSprites::UnlockedFrame();
  shop.lockedSprite = ShopSprites::LockedFrame();
  shop.adLockedSprite = ShopSprites::VideoFrame();
  shop.selectedSprite = ShopSprites::SelectedFrame();
  // Index 0 is the plain frame and index 1 the selected one.
  shop._colorPaletteSelectedSprites = {ShopSprites::UnlockedFrame(), ShopSprites::SelectedFrame()};
  shop.itemPicture = [](const std::string& name) { return GameSprites::ItemPicture(name); };
  shop._renderTextureCameraData = {{0, 3.1f, -6.4f}, 2.5f};

  shop.moneyText = TopBar(screen, ui);
  PreviewStage(screen, shop, preview);
  Tabs(screen, shop, withPalettes);

  // The card is stretched and not given a fixed height, so on a taller canvas it grows while its
  // distances to the tabs and to the foot stay the same.
  GameObject& card = Node("Card", screen);
  RectOf(card).Stretch({24, kCardFromBottom}, {24, kCardFromTop});
  Panel(card, kCard, true);
  GameObject& candles = ScrollPage(card, "CandleTab");
  GameObject& glitters = ScrollPage(card, "GlitterTab");
  // ScrollPage returns the content, so its parent is the page. Switching the page off hides the
  // window, its press catcher and its cells together.
  shop.candleTab = candles.transform().Parent()->gameObject();
  shop.glitterTab = glitters.transform().Parent()->gameObject();
  // Without settings the tabs and pages still exist but stay empty.
  if (parts.settings) {
    CandleCells(candles, shop, parts);
    GlitterCells(glitters, shop, *parts.settings);
  }
  // Hidden only after its cells are built, to leave the candle page as the one that shows first.
  shop.glitterTab->SetActive(false);
  if (withPalettes) {
    GameObject& palettePage = ScrollPage(card, "ColorPaletteTab");
    shop._colorPaletteTab = palettePage.transform().Parent()->gameObject();
    // Without a palette manager the third tab and its page are still made, only without headings
    // and cells.
    if (ColorPaletteManager* palettes = parts.palettes.Get()) {
      PaletteCells(palettePage, shop, *palettes);
    }
    shop._colorPaletteTab->SetActive(false);
  }
  return shop;
}

}  // namespace

// Needs a live canvas and UIManager. Cells are built once from the settings as they are now, so
// items added to the settings later get no cell.
void BuildShopScreens(GameObject& canvas, UIManager& ui, const ShopScreenParts& parts) {
  // One preview for both screens: only one of them ever opens in a scene.
  RenderTextureController& preview =
      RenderTextureController::Build("ShopPreview", kPreviewPlace, kPreviewPixels);
  preview._itemManager = parts.items;
  if (engine::Camera* camera = preview._renderTextureCamera.Get()) camera->orthographic = true;

  ShopUIController& plain = BuildScreen(canvas, ui, parts, preview, false);
  ShopUIController& withPalettes = BuildScreen(canvas, ui, parts, preview, true);
  // UIManager::Shop picks between these two references, so both must be set whichever screen is
  // wanted.
  ui.shopCanvasController = plain;
  ui.newShopCanvasController = withPalettes;
  // Under the settings menu and the info line, which may speak over the shop.
  if (engine::Transform* settings = canvas.transform().Find("SettingsMenu")) {
    // Each insertion pushes the menu up by one. With the menu at 5, the palette screen goes to 5
    // and the menu to 6; then the plain screen goes to 5, the palette screen to 6 and the menu to
    // 7. Without a menu both screens keep the places they were created in.
    const int at = settings->SiblingIndex();
    withPalettes.transform().SetSiblingIndex(at);
    plain.transform().SetSiblingIndex(at);
  }
}
