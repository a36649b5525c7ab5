/*
 * Reads the popup file into shared popup records and picks out the one the file names as the
 * palette popup by its place in the list.
 */
#include "core/PopupData.h"

#include "core/TuningFile.h"
#include "platform/Log.h"

namespace {

struct PopupFile {
  // A file without this key names the first popup, place 0.
  int colorPalettePopup = 0;
  std::vector<PopupData> popups;

  template <class V>
  void VisitFields(V& v) {
    v("colorPalettePopup", colorPalettePopup);
    v("popups", popups);
  }
};

}  // namespace

PopupAssets PopupAssets::LoadFromFile(const std::filesystem::path& path) {
  constexpr const char* kContext = "popups";
  PopupFile file;
  PopupAssets assets;
  std::optional<nlohmann::json> object = ReadTuningFile(path, kContext);
  if (!object) return assets;
  RecordReader reader(*object, kContext);
  file.VisitFields(reader);
  reader.ReportUnknownKeys();
  for (PopupData& popup : file.popups) {
    assets.popups.push_back(std::make_shared<PopupData>(std::move(popup)));
  }
  const int palette = file.colorPalettePopup;
  if (palette >= 0 && palette < static_cast<int>(assets.popups.size())) {
    // Both pointers share one record, so a button action set through either is seen through the
    // other.
    assets.colorPalettePopup = assets.popups[static_cast<size_t>(palette)];
  } else {
    engine::Log::Warning("popups: colorPalettePopup " + std::to_string(palette) +
                         " names no popup; no palette popup is queued");
  }
  return assets;
}
