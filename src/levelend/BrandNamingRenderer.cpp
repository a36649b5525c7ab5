#include "levelend/BrandNamingRenderer.h"

#include "platform/text/FontFamily.h"

void BrandNamingRenderer::SetText(const std::string& text, int fontIndex) {
  _text = text;
  _fontIndex = fontIndex;
}

std::shared_ptr<engine::FontFamily> BrandNamingRenderer::GetFont(int) const { return nullptr; }
