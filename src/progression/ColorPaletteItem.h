#pragma once
// One palette cell of the shop: it shows the palette (a picture and colour swatches) and its
// price in money or its video count ("1/3"), and handles buying, watching and selecting.
// Unlocking is kept in the preference store and is permanent; a video palette's counter
// only grows. A purchase needs the whole price and at least one coin.
#include <memory>
#include <string>
#include <vector>

#include "core/PaletteData.h"
#include "core/publisher/VNRewardedAdResult.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ShopUIController;

class ColorPaletteItem final : public engine::Component {
  ENGINE_COMPONENT(ColorPaletteItem)

 public:
  std::vector<engine::Ref<engine::Image>> _colorPaletteImageArray;  // swatch k: colour k
  engine::Ref<engine::Image> _colorPaletteImage;                    // the palette's picture
  PaletteData _colorPaletteData;                                    // set by the palette manager
  engine::Ref<engine::Button> _myButton;
  engine::Ref<engine::Image> _backgroundImage;  // the frame, selected or not
  engine::Ref<engine::Text> _infoText;          // "SELECT" or "SELECTED"
  engine::Ref<engine::GameObject> _rwPanel;     // a locked video palette
  engine::Ref<engine::GameObject> _moneyPanel;  // a locked money palette
  engine::Ref<engine::Text> _moneyText;
  engine::Ref<engine::Text> _rwText;
  int _rwCounter = 0;
  int _isItemUnlocked = 0;
  int _isRwItem = 0;
  std::shared_ptr<engine::Sprite> _lastSprite;  // the frame for when a video unlock completes
  /// The shop whose palette tab holds the cell; the shop of the scene when unset.
  engine::Ref<ShopUIController> shop;

  static std::string UnlockKey(int paletteID);
  static std::string CounterKey(int paletteID);

  void Awake() override;
  void OnEnable() override;

  /// Selects or deselects the cell; selecting a locked cell starts its purchase or video.
  void SetSelectItem(bool isSelected, std::shared_ptr<engine::Sprite> selectedSprite);
  /// Sets the cell up for `targetData` priced against `priceThreshold`.
  void CheckColorPaletteItem(int priceThreshold, const PaletteData& targetData);
  int IsItemUnlocked() const { return _isItemUnlocked; }
  int GetPaletteID() const { return _colorPaletteData.colorPaletteID; }
  /// The cell's button.
  void OnClicked();

 private:
  void ShowPalette();
  void UnlockItem();
  void CheckItemSelectCondition(const std::shared_ptr<engine::Sprite>& sprite, bool isSelected);
  void OnItemRewardedFinished(VNRewardedAdResult result);
  void ShowVideoCount();
  ShopUIController* Shop() const;
  void Event(const char* name) const;
};
