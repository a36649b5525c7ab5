/*
 * Shows a cleaned brand name and its font on one 3D text. SetText stores both and ends in Show,
 * which copies the stored state to the sign. Start calls Show too, so the placeholder appears
 * before any name is set.
 */
#include "levelend/BrandNamingRenderer.h"

#include "levelend/BrandFonts.h"
#include "platform/Log.h"
#include "platform/render/Text3D.h"
#include "platform/text/FontFamily.h"
#include "platform/text/Utf8.h"

void BrandNamingRenderer::Start() { Show(); }

std::string BrandNamingRenderer::ShownName(std::string_view name) {
  // Repair comes before the cut, so the limit counts code points of well-formed text.
  return std::string(
      engine::Utf8::FirstCodePoints(engine::Utf8::Sanitize(name), kMaxBrandNameLength));
}

void BrandNamingRenderer::SetText(const std::string& text, int fontIndex) {
  _text = ShownName(text);
  _fontIndex = fontIndex;
  // The index is stored even when it has no font; Show then falls back to font 0.
  if (!GetFont(fontIndex) && !fonts.empty()) {
    engine::Log::Warning("brand font " + std::to_string(fontIndex) +
                         " does not exist; the sign uses the first font");
  }
  Show();
}

std::shared_ptr<engine::FontFamily> BrandNamingRenderer::GetFont(int index) const {
  if (index < 0 || index >= int(fonts.size())) return nullptr;
  return fonts[size_t(index)];
}

void BrandNamingRenderer::Show() {
  engine::Text3D* sign = signText.Get();
  if (!sign) return;
  const std::string& shown = _text.empty() ? placeholder : _text;
  sign->richText = false;  // the player's text, not mark-up
  sign->SetText(shown);
  sign->fontSize = BrandFonts::FittedSize(shown, nameSize);
  std::shared_ptr<engine::FontFamily> font = GetFont(_fontIndex);
  sign->font = font ? font : GetFont(0);
}
