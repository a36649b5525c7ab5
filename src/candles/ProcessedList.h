#pragma once
// The list a station keeps of what it has handled already, so each candle is handled once.
#include <algorithm>
#include <vector>

#include "platform/Object.h"

template <class T>
bool ListHas(const std::vector<engine::Ref<T>>& list, T& item) {
  const engine::Ref<T> ref(item);
  return std::find(list.begin(), list.end(), ref) != list.end();
}
