/*
 * Builds the settings by laying a file's JSON over freshly constructed values, field by field.
 */
#include "core/GameSettings.h"

#include "core/TuningFile.h"

namespace {
constexpr const char* kContext = "tuning asset";
}

void GameSettings::ReadJson(const nlohmann::json& object) {
  RecordReader reader(object, kContext);
  VisitFields(reader);
  // Comes after the walk, when the reader has been offered each field's key.
  reader.ReportUnknownKeys();
}

nlohmann::ordered_json GameSettings::ToJson() const { return RecordWriter::Write(*this); }

GameSettings GameSettings::LoadFromFile(const std::filesystem::path& path) {
  GameSettings settings;
  if (std::optional<nlohmann::json> object = ReadTuningFile(path, kContext)) {
    settings.ReadJson(*object);
  }
  return settings;
}
