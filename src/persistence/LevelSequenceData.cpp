/*
 * Turns a level sequence into a one-key JSON object and back. Reading gives either a complete
 * record or nothing, so a caller never has to handle half a sequence.
 */
#include "persistence/LevelSequenceData.h"

#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

std::string LevelSequenceData::ToJsonText() const {
  engine::OrderedJson json = engine::OrderedJson::object();
  json["levelSequence"] = levelSequence;
  return json.dump();
}

std::optional<LevelSequenceData> LevelSequenceData::FromJsonText(const std::string& text,
                                                                 std::string_view context) {
  const std::string where(context);
  std::string error;
  nlohmann::json json = engine::ParseJson(text, &error);
  if (!json.is_object()) {
    engine::Log::Warning(where + ": not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
    return std::nullopt;
  }
  engine::JsonReader reader(json, where);
  if (!reader.Has("levelSequence")) {
    engine::Log::Warning(where + ": has no \"levelSequence\"");
    return std::nullopt;
  }
  LevelSequenceData data;
  reader.Read("levelSequence", data.levelSequence);
  // Read's outcome shows up in the reader's count of rejected values; without this test a refused
  // list would be returned as a successful result.
  if (reader.Rejected() > 0) return std::nullopt;
  return data;
}
