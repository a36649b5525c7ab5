#pragma once
// A candle or glitter cell of the shop: its button's press chooses item `index` of its kind.
#include "core/Items.h"
#include "platform/Component.h"
#include "platform/Object.h"

class ShopUIController;

class ShopCell final : public engine::Component {
  ENGINE_COMPONENT(ShopCell)

 public:
  engine::Ref<ShopUIController> shop;
  Enums::ItemTypes type = Enums::ItemTypes::CandleMesh;
  int index = 0;

  void OnClicked();
};
