/*
 * Reads a whole file, parses it and passes the value on only if its top level is an object.
 */
#include "core/TuningFile.h"

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/JsonRecord.h"

std::optional<nlohmann::json> ReadTuningFile(const std::filesystem::path& path,
                                             const std::string& context) {
  std::string error;
  const std::optional<std::string> text = engine::ReadFile(path, &error);
  if (!text) {
    engine::Log::Error(context + ": " + error);
    return std::nullopt;
  }
  nlohmann::json value = engine::ParseJson(*text, &error);
  // A failed parse is not an object either, so this one test covers both broken JSON and, say, a
  // top-level array.
  if (!value.is_object()) {
    engine::Log::Error(context + ": " + path.string() + " is not a JSON object" +
                       (error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  return value;
}
