#include "core/TuningFile.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

std::optional<nlohmann::json> ReadTuningFile(const std::filesystem::path& path,
                                             const std::string& context) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error(context + ": cannot read " + path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  nlohmann::json value = engine::ParseJson(text.str(), &error);
  if (!value.is_object()) {
    engine::Log::Error(context + ": " + path.string() + " is not a JSON object" +
                       (error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  return value;
}
