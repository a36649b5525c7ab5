#pragma once
// The shop screen: the candle, glitter and (in the palette shop) colour palette tabs, one
// cell per item with its frame (owned, locked by level, locked for a video, chosen), and a
// preview of the choice: the chosen candle turning in 3-D, or the chosen glitter's picture.
// Owned items are chosen at once; a locked item whose level has been reached is unlocked by
// a rewarded video through the session. Every open and every change rebuilds the cells
// from the items, the save record and the preference store.
//
// The palette shown as chosen is the stored "Color_Palette_Index" used as a place in the
// palette list; one that names no palette, or a palette still locked, shows palette 0.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/Singleton.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionSession.h"
#include "progression/RenderTextureController.h"

class ColorPaletteItem;
class GameSettings;
class ItemManager;

class ShopUIController : public Singleton<ShopUIController> {
  ENGINE_COMPONENT(ShopUIController)

 public:
  /// Raised when the player taps a locked candle of the other candle mode.
  static inline GameEvent<> OnClickDifferendEventItem;

  engine::Ref<engine::GameObject> glitterTab;  // the tab pages
  engine::Ref<engine::GameObject> candleTab;
  std::vector<engine::Ref<engine::Button>> candleButtons;   // by candle item
  std::vector<engine::Ref<engine::Button>> glitterButtons;  // by glitter item
  engine::Ref<ItemManager> itemManager;
  GameSettings* gameSettings = nullptr;
  std::shared_ptr<engine::Sprite> unlockedSprite;
  std::shared_ptr<engine::Sprite> lockedSprite;
  std::shared_ptr<engine::Sprite> selectedSprite;
  std::shared_ptr<engine::Sprite> adLockedSprite;
  engine::InterfaceRef<ProgressionSession> session;
  engine::Ref<engine::Image> previewImage;     // the flat preview: the chosen glitter
  engine::Ref<engine::GameObject> modelImage;  // shows the 3-D preview's texture
  engine::Ref<RenderTextureController> renderTextureController;
  std::vector<engine::Ref<engine::GameObject>> _modeLockBackgrounds;  // per candle cell
  std::vector<engine::Ref<engine::Text>> _itemInfoTexts;              // per candle cell
  engine::Ref<engine::GameObject> _colorPaletteTab;  // absent in the shop without palettes
  std::vector<engine::Ref<ColorPaletteItem>> _colorPaletteItems;
  RenderTextureCameraData _renderTextureCameraData;
  /// 0: the frame of a palette cell not chosen, 1: of the chosen one.
  std::array<std::shared_ptr<engine::Sprite>, 2> _colorPaletteSelectedSprites;
  engine::Ref<ColorPaletteItem> _lastSelectecColorPaletteItem;

  // The screen around the rules.
  engine::Ref<engine::Text> moneyText;  // the player's money, kept up to date while open
  /// Per candle and glitter cell: "LEVEL n" while its level lies ahead.
  std::vector<engine::Ref<engine::Text>> candleLevelTexts;
  std::vector<engine::Ref<engine::Text>> glitterLevelTexts;
  /// The three tab buttons' faces (candle, glitter, palette), lit while their page shows.
  std::array<engine::Ref<engine::Image>, 3> tabFaces;
  engine::Color tabOnColor{1, 1, 1, 1};
  engine::Color tabOffColor{0.8f, 0.8f, 0.8f, 1};
  /// Pictures by sprite asset name (the items' `fillImage`).
  std::function<std::shared_ptr<engine::Sprite>(const std::string&)> itemPicture;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Rebuilds every cell and the preview.
  void RefreshUI();
  void SwitchToCandleTab();
  void SwitchToGlitterTab();
  void SwitchToColorPaletteTab();
  void SetCurrentCandle(int index);
  void SetCurrentGlitter(int index);
  void SetCurrentColorPalette(ColorPaletteItem& currentItem);
  /// Bands the 3-D preview in the current palette's colours.
  void ChangeColorPaletteFunction();

 private:
  enum class Tab { Candle, Glitter, ColorPalette };
  void RefreshCandleCells();
  void RefreshGlitterCells();
  void RefreshColorPalettes();
  void RefreshPreview();
  void ShowTab(Tab tab);
  void ShowMoney();
  bool PalettesEnabled() const;
  std::shared_ptr<engine::Sprite> Picture(const std::string& name) const;

  int _shownMoney = -1;
  bool _subscribed = false;
};
