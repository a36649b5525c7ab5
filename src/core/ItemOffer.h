#pragma once
// One row of the level-end offer table: the item it grants and the levels over which its
// bar fills (endLevel inclusive, where the offer is full and can be claimed).
#include "core/Items.h"

struct ItemOffer {
  Enums::ItemTypes unlockType = Enums::ItemTypes::Glitter;
  bool isFree = false;
  int unlockIndex = 0;
  int startLevel = 0;
  int endLevel = 0;

  template <class V>
  void VisitFields(V& v) {
    v("unlockType", unlockType);
    v("isFree", isFree);
    v("unlockIndex", unlockIndex);
    v("startLevel", startLevel);
    v("endLevel", endLevel);
  }
};
