#pragma once
// The sign that shows the player's brand name.
#include <string>

#include "platform/Component.h"

class BrandNamingRenderer : public engine::Component {
  ENGINE_COMPONENT(BrandNamingRenderer)

 public:
  void SetText(const std::string& text, int fontIndex) {
    _text = text;
    _fontIndex = fontIndex;
  }
  const std::string& Text() const { return _text; }
  int FontIndex() const { return _fontIndex; }

 private:
  std::string _text;
  int _fontIndex = 0;
};
