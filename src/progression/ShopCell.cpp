/*
 * Hands a cell's press to the shop screen, which chooses or unlocks the item.
 */
#include "progression/ShopCell.h"

#include "progression/ShopUIController.h"

void ShopCell::OnClicked() {
  ShopUIController* screen = shop.Get();
  if (!screen) return;
  if (type == Enums::ItemTypes::Glitter) {
    screen->SetCurrentGlitter(index);
  } else {
    screen->SetCurrentCandle(index);
  }
}
