#include "persistence/LevelTemplateData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "persistence/TrackObjectRegistry.h"
#include "platform/json/JsonRecord.h"

namespace {

bool ReadVec3(const nlohmann::json& object, const char* key, engine::Vec3& out) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  return true;
}

}  // namespace

std::optional<LevelTemplateData> LevelTemplateData::Load(const std::filesystem::path& path,
                                                         std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path.string() + ": cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  nlohmann::json document = engine::ParseJson(text.str(), &why);
  if (document.is_discarded()) {
    errors.push_back(path.string() + ": not JSON: " + why);
    return std::nullopt;
  }
  return Parse(document, path.filename().string(), errors);
}

std::optional<LevelTemplateData> LevelTemplateData::Parse(const nlohmann::json& document,
                                                          const std::string& source,
                                                          std::vector<std::string>& errors) {
  const size_t errorsBefore = errors.size();
  auto fail = [&](const std::string& what) { errors.push_back(source + ": " + what); };
  if (!document.is_object()) {
    fail("a level is a JSON object");
    return std::nullopt;
  }
  LevelTemplateData level;
  engine::JsonReader reader(document, source);
  reader.Read("name", level.name);
  reader.Read("background", level.background);
  reader.Read("trackLength", level.trackLength);
  reader.Read("trackWidth", level.trackWidth);
  std::string fog;
  reader.Read("fogColor", fog);
  if (!fog.empty()) {
    engine::Color parsed = engine::Color::FromHex(fog.c_str(), engine::Color{-1, -1, -1, -1});
    if (parsed.r < 0) {
      fail("fogColor \"" + fog + "\" is not #RRGGBB");
    } else {
      level.fogColor = parsed;
    }
  }
  if (reader.Rejected() > 0) fail("a level field has the wrong type");
  if (level.trackLength <= 0 || level.trackWidth <= 0) fail("the track needs a positive size");

  const nlohmann::json* objects = reader.Find("objects");
  if (!objects || !objects->is_array()) {
    fail("\"objects\" must be an array");
    return std::nullopt;
  }
  int finishes = 0;
  for (size_t i = 0; i < objects->size(); ++i) {
    const nlohmann::json& o = (*objects)[i];
    const std::string where = "object " + std::to_string(i);
    if (!o.is_object() || !o.contains("kind") || !o["kind"].is_string()) {
      fail(where + ": needs a \"kind\"");
      continue;
    }
    TrackObjectEntry item;
    item.kind = o["kind"].get<std::string>();
    const std::string named = where + " (" + item.kind + ")";
    if (!ReadVec3(o, "position", item.position) || !ReadVec3(o, "rotation", item.rotation) ||
        !ReadVec3(o, "scale", item.scale)) {
      fail(named + ": position, rotation and scale are arrays of three numbers");
      continue;
    }
    if (o.contains("params")) {
      if (!o["params"].is_object()) {
        fail(named + ": \"params\" must be an object");
        continue;
      }
      item.params = o["params"];
    }
    const TrackObjectRegistry::Kind* kind = TrackObjectRegistry::Find(item.kind);
    if (!kind) {
      fail(named + ": unknown kind");
      continue;
    }
    if (std::string bad = kind->validate ? kind->validate(item.params) : ""; !bad.empty()) {
      fail(named + ": " + bad);
      continue;
    }
    const float halfWidth = level.trackWidth * 0.5f;
    if (std::abs(item.position.x) > halfWidth + 0.01f || item.position.z < 0 ||
        item.position.z > level.trackLength + 0.01f) {
      fail(named + ": stands outside the track");
      continue;
    }
    if (item.kind == "finish") ++finishes;
    level.objects.push_back(std::move(item));
  }
  if (finishes == 0) fail("has no finish line");
  if (finishes > 1) fail("has " + std::to_string(finishes) + " finish lines");
  if (errors.size() != errorsBefore) return std::nullopt;
  return level;
}

std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}
