#pragma once
// The brand-naming popup: a text field, a row of fonts, and a save button that asks the
// session for a rewarded video before the name is kept.
#include <memory>
#include <string>
#include <vector>

#include "levelend/LevelEndSession.h"
#include "platform/Component.h"
#include "platform/Object.h"

class BrandFontChoice;
class BrandNamingRenderer;

namespace engine {
class InputField;
class UIFont;
}  // namespace engine

class BrandingCanvasController : public engine::Component {
  ENGINE_COMPONENT(BrandingCanvasController)

 public:
  engine::Ref<engine::InputField> inputField;
  engine::Ref<BrandNamingRenderer> brandNamingRenderer;
  engine::InterfaceRef<LevelEndSession> session;
  engine::InterfaceRef<BrandingPopupHost> host;  // closes the popup; else it hides itself
  /// The fonts offered, by font index: the sign's fonts, as UI fonts.
  std::vector<std::shared_ptr<engine::UIFont>> fonts;
  /// The font buttons, by font index: the picked one shows it.
  std::vector<engine::Ref<BrandFontChoice>> fontChoices;

  /// The player picked a font: the field shows it, and saving keeps it.
  void FontChanged(int index);
  void SaveText();
  void Clear();
  void SetBrandText(const std::string& brandName);
  /// Shows the field in a font without choosing it: saving keeps the font last picked here.
  void SetBrandFont(int brandFont);
  void SetInputFocus();
  /// The close button: the popup goes away, the saved name stays.
  void Close();

  int ChosenFontIndex() const { return _chosenFontIndex; }

  void OnEnable() override;

 private:
  void ShowFont(int index);
  void MarkChosenFont();

  int _chosenFontIndex = 0;
};
