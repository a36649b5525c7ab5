#pragma once
// Cosmetic items and their level-end offers. Until the catalogues arrive no offer runs.
#include "flow/Singleton.h"

class ItemManager : public Singleton<ItemManager> {
  ENGINE_COMPONENT(ItemManager)

 public:
  void InitItems() {}
  void RefreshSceneItems() {}
};
