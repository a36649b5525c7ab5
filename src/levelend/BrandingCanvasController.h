#pragma once
// The brand-naming popup: a text field, a row of fonts, and a save button that asks the
// session for a rewarded video before the name is kept.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class SessionManager;

class BrandingCanvasController : public engine::Component {
  ENGINE_COMPONENT(BrandingCanvasController)

 public:
  engine::Ref<SessionManager> sessionManager;

  void FontChanged(int index);
  void SaveText();
  void Clear();
  void SetBrandText(const std::string& brandName);
  void SetBrandFont(int brandFont);
  void SetInputFocus();

 private:
  std::string _text;
  int _chosenFontIndex = 0;
};
