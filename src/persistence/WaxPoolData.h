#pragma once
// A wax pool as level data reads it: its palette slot and its two colours. The candles'
// wax pool implements it, so a level's data can be read back from its objects.
#include "platform/Math.h"

class WaxPoolData {
 public:
  virtual ~WaxPoolData() = default;
  virtual int PoolPaletteIndex() const = 0;
  virtual engine::Color PoolColor() const = 0;
  virtual engine::Color PoolDarkColor() const = 0;
};
