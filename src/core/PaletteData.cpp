/*
 * Loads the wax palettes from a tuning file and makes each palette's ID equal its place in the
 * list, so code that looks one up by index and code that reads its ID agree.
 */
#include "core/PaletteData.h"

#include "core/TuningFile.h"
#include "platform/Log.h"

namespace {

struct PaletteFile {
  std::vector<PaletteData> palettes;

  template <class V>
  void VisitFields(V& v) {
    v("palettes", palettes);
  }
};

}  // namespace

std::vector<PaletteData> PaletteData::LoadFromFile(const std::filesystem::path& path) {
  constexpr const char* kContext = "palettes";
  PaletteFile file;
  if (std::optional<nlohmann::json> object = ReadTuningFile(path, kContext)) {
    RecordReader reader(*object, kContext);
    file.VisitFields(reader);
    reader.ReportUnknownKeys();
  }
  // The list order wins over the authored ID: a second palette with ID 5 is logged and becomes 1.
  for (size_t i = 0; i < file.palettes.size(); ++i) {
    if (file.palettes[i].colorPaletteID != static_cast<int>(i)) {
      engine::Log::Warning("palettes: palette " + std::to_string(i) + " has the ID " +
                           std::to_string(file.palettes[i].colorPaletteID) +
                           "; the shop knows palettes by their place, so it is " +
                           std::to_string(i));
      file.palettes[i].colorPaletteID = static_cast<int>(i);
    }
  }
  return file.palettes;
}
