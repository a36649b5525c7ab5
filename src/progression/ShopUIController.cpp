/*
 * Keeps the shop's cells, preview and money text in step with the items, the session and the
 * stored choices. Enabling the screen, switching tabs and choosing an owned item all end in
 * RefreshUI, which repaints the cells first and then the preview for whichever page is active.
 * Presses on locked candles and glitters go to the session instead and change nothing here
 * directly. Palette changes arrive through a static event, heard only while the screen is enabled,
 * and recolour the 3-D preview without a full refresh. The widget lists run parallel to the item
 * lists, so an item's index is also its cell's index.
 */
#include "progression/ShopUIController.h"

#include <algorithm>

#include "candles/CandleManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/CurrencyUI.h"
#include "core/widgets/ScreenKit.h"
#include "liveops/CustomEventManager.h"
#include "platform/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/ColorPaletteItem.h"
#include "progression/ColorPaletteManager.h"
#include "progression/ItemManager.h"

using Items::CandleTypes;

using ScreenKit::SetText;

namespace {

// The item picture has to be the first child of its cell; a child placed ahead of it would be
// hidden and repainted in its stead.
engine::GameObject* PictureOf(engine::Button& cell) {
  const auto& children = cell.transform().Children();
  return children.empty() ? nullptr : &children.front()->gameObject();
}

// Gives null both for an index past the end and for an empty reference, so a widget list may be
// shorter than the item list and callers need only one check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

void SetFrame(engine::Button& cell, const std::shared_ptr<engine::Sprite>& frame) {
  if (auto* image = cell.gameObject().GetComponent<engine::Image>()) image->sprite = frame;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ShopUIController::Awake() { Singleton<ShopUIController>::Awake(); }

// The first refresh runs before the subscription, and RefreshPreview colours the model itself, so
// the opening state does not depend on a palette event. The flag keeps repeated enables from
// adding the handler twice.
void ShopUIController::OnEnable() {
  RefreshUI();
  if (!_subscribed) {
    ColorPaletteManager::OnColorPaletteChanged.Add(this,
                                                   &ShopUIController::ChangeColorPaletteFunction);
    _subscribed = true;
  }
}

// The preview has its own object, so it is switched off here; the next enable turns it back on
// through RefreshPreview if the candle or palette page is active. The handler must come off
// because the event is static and can outlive this screen.
void ShopUIController::OnDisable() {
  if (RenderTextureController* preview = renderTextureController.Get()) {
    preview->gameObject().SetActive(false);
  }
  if (_subscribed) {
    ColorPaletteManager::OnColorPaletteChanged.Remove(
        this, &ShopUIController::ChangeColorPaletteFunction);
    _subscribed = false;
  }
}

// Money is polled every frame instead of being announced, so a change from any source appears by
// the next update.
void ShopUIController::Update() { ShowMoney(); }

void ShopUIController::ShowMoney() {
  const ProgressionSession* attempt = session.Get();
  const int money = attempt ? attempt->GetMoney() : 0;
  // The text is formatted only when the amount differs from the last one shown. The starting value
  // of -1 lets a first balance of 0 still be written.
  if (money == _shownMoney) return;
  _shownMoney = money;
  SetText(moneyText.Get(), CurrencyUI::Format(money));
}

bool ShopUIController::PalettesEnabled() const {
  return gameSettings && gameSettings->colorPalettesEnabled;
}

std::shared_ptr<engine::Sprite> ShopUIController::Picture(const std::string& name) const {
  return itemPicture ? itemPicture(name) : nullptr;
}

// ---- refreshing ----------------------------------------------------------------------

void ShopUIController::RefreshUI() {
  RefreshCandleCells();
  RefreshGlitterCells();
  if (PalettesEnabled()) RefreshColorPalettes();
  RefreshPreview();
  ShowMoney();
}

// Each cell is tested for level first, then ownership, then candle mode, and the first test that
// fails decides its look. The chosen candle is painted after the loop, because the loop gives
// every cell an ordinary frame.
void ShopUIController::RefreshCandleCells() {
  if (!gameSettings) return;
  const ProgressionSession* attempt = session.Get();
  const CandleTypes mode = CustomEventManager::CurrentCandleMode();
  const auto& candles = gameSettings->candleItems;
  for (size_t i = 0; i < candles.size(); ++i) {
    engine::Button* cell = At(candleButtons, i);
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    const Items::CandleItem& candle = candles[i];
    // The level is asked for per candle type, so two candles with the same limit can open at
    // different times. Without a session it is 1.
    const int level = attempt ? attempt->GetCurrentLevel(true, candle.candleType) : 1;
    engine::GameObject* picture = PictureOf(*cell);
    engine::Text* info = At(_itemInfoTexts, i);
    engine::GameObject* cover = At(_modeLockBackgrounds, i);
    engine::Text* levelText = At(candleLevelTexts, i);
    // The limit is the last level at which the item stays locked. With a levelLimit of 4, level 4
    // is still locked and the label reads "LEVEL 5"; at level 5 the lock goes.
    const bool lockedByLevel = level <= candle.levelLimit;
    SetShown(levelText ? &levelText->gameObject() : nullptr, lockedByLevel);
    if (lockedByLevel) {
      SetShown(picture, false);
      SetFrame(*cell, lockedSprite);
      SetText(levelText, "LEVEL " + std::to_string(candle.levelLimit + 1));
      cell->interactable = false;
      continue;
    }
    SetShown(picture, true);
    if (picture) {
      if (auto* image = picture->GetComponent<engine::Image>())
        image->sprite = Picture(candle.fillImage);
    }
    // Ownership comes before mode, so a candle not yet owned shows the video frame uncovered even
    // when it belongs to the other mode.
    if (!candle.unlocked) {
      SetFrame(*cell, adLockedSprite);
      SetShown(cover, false);
      SetText(info, "");
    } else if (candle.candleType == mode) {
      SetFrame(*cell, unlockedSprite);
      SetShown(cover, false);
      SetText(info, "SELECT");
      cell->interactable = true;
    } else {
      SetFrame(*cell, unlockedSprite);
      SetShown(cover, true);
      SetText(info, candle.lockItemText);
      cell->interactable = false;
    }
  }
  if (!itemManager) return;
  const int chosen = itemManager->GetCurrentCandleIndex();
  // A negative index means no candle is chosen, and it must be caught before the cast to size_t
  // turns it into a huge number.
  if (chosen < 0) return;
  if (engine::Button* cell = At(candleButtons, size_t(chosen))) SetFrame(*cell, selectedSprite);
  // The chosen cell loses its "SELECT" text, since it is already in use.
  SetText(At(_itemInfoTexts, size_t(chosen)), "");
}

// Works like the candle cells but without modes: one level, read once, is compared with every
// glitter's limit.
void ShopUIController::RefreshGlitterCells() {
  if (!gameSettings) return;
  const ProgressionSession* attempt = session.Get();
  const int level = attempt ? attempt->GetCurrentLevel(false, CandleTypes::CORE_LOOP) : 1;
  const auto& glitters = gameSettings->glitterItems;
  for (size_t i = 0; i < glitters.size(); ++i) {
    engine::Button* cell = At(glitterButtons, i);
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    const Items::GlitterItem& glitter = glitters[i];
    engine::GameObject* picture = PictureOf(*cell);
    engine::Text* levelText = At(glitterLevelTexts, i);
    const bool lockedByLevel = level <= glitter.levelLimit;
    SetShown(levelText ? &levelText->gameObject() : nullptr, lockedByLevel);
    if (lockedByLevel) {
      SetShown(picture, false);
      SetFrame(*cell, lockedSprite);
      SetText(levelText, "LEVEL " + std::to_string(glitter.levelLimit + 1));
      cell->interactable = false;
      continue;
    }
    SetShown(picture, true);
    if (picture) {
      if (auto* image = picture->GetComponent<engine::Image>()) {
        image->sprite = Picture(glitter.fillImage);
      }
    }
    SetFrame(*cell, glitter.unlocked ? unlockedSprite : adLockedSprite);
  }
  if (!itemManager) return;
  const int chosen = itemManager->GetCurrentGlitterIndex();
  if (chosen < 0) return;
  if (engine::Button* cell = At(glitterButtons, size_t(chosen))) SetFrame(*cell, selectedSprite);
}

void ShopUIController::RefreshColorPalettes() {
  // Dead references go first because the sort below dereferences every entry. Sorting by ID then
  // fixes each palette's place, which is what the stored index counts.
  std::erase_if(_colorPaletteItems,
                [](const engine::Ref<ColorPaletteItem>& cell) { return !cell; });
  std::stable_sort(
      _colorPaletteItems.begin(), _colorPaletteItems.end(),
      [](const engine::Ref<ColorPaletteItem>& a, const engine::Ref<ColorPaletteItem>& b) {
        return a->GetPaletteID() < b->GetPaletteID();
      });
  if (_colorPaletteItems.empty()) return;
  // The stored palette is a place in the list; one that names no palette, or a palette
  // still locked (a hand-edited store), must not buy anything on open.
  int index = engine::PlayerPrefs::GetInt(ColorPaletteManager::kIndexKey, 0);
  const int count = static_cast<int>(_colorPaletteItems.size());
  // The range test must come first, as it guards the indexing after it. With 5 palettes a stored 5
  // or -1 falls back to 0, while a stored 3 stays if either the cell or its preference key says it
  // is unlocked.
  if (index < 0 || index >= count ||
      (!_colorPaletteItems[size_t(index)]->IsItemUnlocked() &&
       engine::PlayerPrefs::GetInt(ColorPaletteItem::UnlockKey(index), 0) != 1)) {
    index = 0;
  }
  ColorPaletteItem& chosen = *_colorPaletteItems[size_t(index)];
  // Recorded before the cell is selected, so anything that call sets off already sees this cell as
  // the last selected.
  _lastSelectecColorPaletteItem = chosen;
  chosen.SetSelectItem(true, _colorPaletteSelectedSprites[1]);
}

// Picks the preview from the pages' own active flags, so the pages must be switched before this
// runs. The candle and palette pages share the 3-D model, and any other state gets the flat
// glitter picture.
void ShopUIController::RefreshPreview() {
  const bool candleShown = candleTab && candleTab->ActiveSelf();
  const bool paletteShown = _colorPaletteTab && _colorPaletteTab->ActiveSelf();
  RenderTextureController* preview = renderTextureController.Get();
  const int chosenCandle = itemManager ? itemManager->GetCurrentCandleIndex() : 0;
  if (candleShown || paletteShown) {
    SetShown(previewImage ? &previewImage->gameObject() : nullptr, false);
    SetShown(modelImage.Get(), true);
    if (preview) {
      preview->LoadRenderTextureCamera(_renderTextureCameraData.position,
                                       _renderTextureCameraData.size);
      // With no valid candle index the mesh is left as it was, and the preview is still switched
      // on.
      if (gameSettings && chosenCandle >= 0 &&
          size_t(chosenCandle) < gameSettings->candleItems.size()) {
        preview->SetMesh(gameSettings->candleItems[size_t(chosenCandle)].candleMesh);
      }
      preview->gameObject().SetActive(true);
    }
    if (PalettesEnabled()) ChangeColorPaletteFunction();
    return;
  }
  // The glitter page: the flat picture; the 3-D preview stops drawing meanwhile.
  SetShown(modelImage.Get(), false);
  if (preview) preview->gameObject().SetActive(false);
  engine::Image* flat = previewImage.Get();
  if (!flat) return;
  flat->gameObject().SetActive(true);
  const int chosen = itemManager ? itemManager->GetCurrentGlitterIndex() : 0;
  if (gameSettings && chosen >= 0 && size_t(chosen) < gameSettings->glitterItems.size()) {
    flat->sprite = Picture(gameSettings->glitterItems[size_t(chosen)].fillImage);
  }
}

// Runs both from RefreshPreview and on the palette event. It needs the preview and the palette
// manager, and does nothing if either is absent.
void ShopUIController::ChangeColorPaletteFunction() {
  RenderTextureController* preview = renderTextureController.Get();
  const ColorPaletteManager* palettes = ColorPaletteManager::Instance();
  const CandleManager* types = CandleManager::Instance();
  if (!preview || !palettes) return;
  const int chosen = itemManager ? itemManager->GetCurrentCandleIndex() : 0;
  // The layer value belongs to the chosen candle, since shapes can band differently; 4 stands in
  // while there is no candle data to read.
  const float layers = types && !types->_candleDataArray.empty()
                           ? types->GetCandleData(chosen).colorPaletteShopXLayerValue
                           : 4.0f;
  const std::vector<engine::Color> colors = palettes->_currentColorPalette.candlePaletteColors;
  preview->SetShopAppear(colors, layers);
}

// ---- tabs ----------------------------------------------------------------------------

void ShopUIController::ShowTab(Tab tab) {
  SetShown(candleTab.Get(), tab == Tab::Candle);
  SetShown(glitterTab.Get(), tab == Tab::Glitter);
  SetShown(_colorPaletteTab.Get(), tab == Tab::ColorPalette);
  for (size_t i = 0; i < tabFaces.size(); ++i) {
    if (engine::Image* face = tabFaces[i].Get()) {
      face->color = i == static_cast<size_t>(tab) ? tabOnColor : tabOffColor;
    }
  }
  RefreshUI();
  static const char* const kTypes[] = {"candle_tab", "glitter_tab", "color_palette_tab"};
  Kestrine::Event("tab_tapped", engine::PlayerPrefs::GetInt("Last_Played_Level", 1),
                  Params::New().Set("tab_type", kTypes[static_cast<int>(tab)]));
}

void ShopUIController::SwitchToCandleTab() { ShowTab(Tab::Candle); }
void ShopUIController::SwitchToGlitterTab() { ShowTab(Tab::Glitter); }
void ShopUIController::SwitchToColorPaletteTab() { ShowTab(Tab::ColorPalette); }

// ---- choices -------------------------------------------------------------------------

void ShopUIController::SetCurrentCandle(int index) {
  if (!gameSettings || index < 0 || size_t(index) >= gameSettings->candleItems.size()) return;
  const Items::CandleItem& candle = gameSettings->candleItems[size_t(index)];
  if (candle.unlocked) {
    if (itemManager) itemManager->SetCurrentCandle(index);
    // The choice is stored under a key built from the candle's type, so each mode remembers its
    // own candle.
    engine::PlayerPrefs::SetInt(Items::Name(candle.candleType) + "_candle", index);
    RefreshUI();
    return;
  }
  if (candle.candleType != CustomEventManager::CurrentCandleMode()) {
    OnClickDifferendEventItem.Raise();
  }
  // The refresh is skipped on this path because nothing is owned yet; the session receives the
  // limit, index and kind to act on.
  if (ProgressionSession* attempt = session.Get()) {
    attempt->OnItemRewardedClicked(candle.levelLimit, index, Enums::ItemTypes::CandleMesh);
  }
}

void ShopUIController::SetCurrentGlitter(int index) {
  if (!gameSettings || index < 0 || size_t(index) >= gameSettings->glitterItems.size()) return;
  const Items::GlitterItem& glitter = gameSettings->glitterItems[size_t(index)];
  // An owned glitter is handed to the item manager before the refresh, which reads the chosen
  // index back from it to place the selected frame.
  if (glitter.unlocked) {
    if (itemManager) itemManager->SetCurrentGlitter(index);
    RefreshUI();
    return;
  }
  if (ProgressionSession* attempt = session.Get()) {
    attempt->OnItemRewardedClicked(glitter.levelLimit, index, Enums::ItemTypes::Glitter);
  }
}

void ShopUIController::SetCurrentColorPalette(ColorPaletteItem& currentItem) {
  const auto& sprites = _colorPaletteSelectedSprites;
  ColorPaletteItem* last = _lastSelectecColorPaletteItem.Get();
  // Cells are compared by address. Pressing the chosen one again only reapplies its frame and
  // leaves the record of the last selection alone.
  if (&currentItem == last) {
    currentItem.SetSelectItem(true, sprites[1]);
    return;
  }
  if (currentItem.IsItemUnlocked() == 1) {
    // The old cell gives up its frame before the new one takes it, so two cells never stay framed
    // as chosen.
    if (last) last->SetSelectItem(false, sprites[0]);
    _lastSelectecColorPaletteItem = currentItem;
    currentItem.SetSelectItem(true, sprites[1]);
    return;
  }
  // A purchase completed inside this call has made the bought cell the last selected.
  currentItem.SetSelectItem(true, sprites[1]);
  // The reference is read again because the pointer taken at the top may be stale after the call.
  // If no purchase went through, it still names the earlier choice, which gets its chosen frame
  // back.
  if (ColorPaletteItem* now = _lastSelectecColorPaletteItem.Get()) {
    now->SetSelectItem(true, sprites[1]);
  }
}
