#pragma once
#include <string>

struct Items {
  /// The game's candle modes; their names are parts of preference keys and event names.
  enum class CandleTypes { CORE_LOOP = 0, SUMMER_MODE = 1 };

  static std::string Name(CandleTypes type) {
    return type == CandleTypes::SUMMER_MODE ? "SUMMER_MODE" : "CORE_LOOP";
  }
};
