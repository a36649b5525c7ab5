#include "progression/ColorPaletteManager.h"

#include <string>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"

void ColorPaletteManager::Awake() {
  Singleton<ColorPaletteManager>::Awake();
  ChosenPalette::current = []() -> const PaletteData* {
    const ColorPaletteManager* manager = Instance();
    return manager ? &manager->_currentColorPalette : nullptr;
  };
}

void ColorPaletteManager::LoadCurrentColorPalette() {
  int index = engine::PlayerPrefs::GetInt("Color_Palette_Index", 0);
  if (index < 0 || index >= static_cast<int>(_colorPaletteDataArray.size())) {
    if (!_colorPaletteDataArray.empty()) {
      engine::Log::Warning("Color_Palette_Index " + std::to_string(index) +
                           " names no palette; using palette 0");
    }
    index = 0;
  }
  _currentColorPaletteIndex = index;
  if (!_colorPaletteDataArray.empty()) {
    _currentColorPalette = _colorPaletteDataArray[static_cast<size_t>(index)];
  }
  if (OnColorPaletteChanged.ListenerCount() > 0) OnColorPaletteChanged.Raise();
}
