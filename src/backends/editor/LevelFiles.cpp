/*
 * Converts levels between file, template and LevelData record, and judges each one by its written
 * form. Check, Save and LevelTextFromLevelData turn the level into text and parse that text again,
 * so what passes is what a later load would read. Problems are appended to the caller's list,
 * which may already hold entries, so Save and the record conversion compare its size before and
 * after instead of testing for empty. ToLevelData goes through live objects and leaves none of
 * them behind.
 */
#include "backends/editor/LevelFiles.h"

#include <cctype>

#include "persistence/PrefabConverterToData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/files/AtomicFile.h"

namespace LevelFiles {

std::optional<LevelTemplateData> Open(const std::filesystem::path& path,
                                      std::vector<std::string>& errors) {
  return LevelTemplateData::Load(path, errors);
}

LevelTemplateData NewLevel(const std::filesystem::path& path) {
  LevelTemplateData level;
  // "my_new_level.json" is called "My New Level".
  std::string name = path.stem().string();
  // True while the next character opens a word. A digit uses it up too: "3d_map" becomes "3d Map".
  bool start = true;
  for (char& c : name) {
    if (c == '_' || c == '-') {
      c = ' ';
      start = true;
    } else if (start) {
      // The unsigned char cast matters: toupper is undefined for negative values, which a plain
      // char can hold in a non-ASCII file name.
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      start = false;
    }
  }
  level.name = name.empty() ? "New Level" : name;
  level.fogColor = engine::Color::FromHex("#D6E6F5", level.fogColor);
  TrackObjectEntry finish;
  finish.kind = "finish";
  finish.position = {0, 0, level.trackLength};
  level.objects.push_back(finish);
  return level;
}

std::vector<std::string> Check(const LevelTemplateData& level, const std::string& source) {
  std::vector<std::string> errors;
  // The parsed level is dropped; only the errors it leaves count.
  LevelTemplateData::ParseText(level.ToFileText(), source, errors);
  return errors;
}

bool Save(const LevelTemplateData& level, const std::filesystem::path& path,
          std::vector<std::string>& errors) {
  const std::string text = level.ToFileText();
  const size_t before = errors.size();
  LevelTemplateData::ParseText(text, path.filename().string(), errors);
  // Leaves before the disk is touched, so a level that fails keeps the file already at `path` as
  // it was.
  if (errors.size() != before) return false;
  if (path.has_parent_path()) {
    std::error_code ec;
    // This overload reports through `ec` instead of throwing. If the folder is still missing, the
    // write below fails and supplies the message.
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  const engine::FileResult written = engine::WriteFileAtomically(path, text);
  if (!written) errors.push_back(written.error);
  return written.ok;
}

LevelData ToLevelData(const LevelTemplateData& level) {
  engine::GameObject& root = TrackObjectRegistry::BuildTemplate(level);
  LevelData record;
  record.SetLevelFields(level);
  root.AddComponent<PrefabConverterToData>().GetDataFromLevelPrefab(record);
  engine::World::Current().Destroy(root);
  return record;
}

std::optional<std::string> LevelTextFromLevelData(const std::string& json,
                                                  const std::string& source,
                                                  std::vector<std::string>& errors) {
  // With exceptions off, bad text gives a discarded value instead of a throw.
  const auto document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (document.is_discarded()) {
    errors.push_back(source + ": not JSON");
    return std::nullopt;
  }
  const size_t before = errors.size();
  std::optional<LevelData> record = LevelData::FromJson(document, errors);
  std::optional<LevelTemplateData> level = record ? record->ToLevel(errors) : std::nullopt;
  // Prefixes only the messages added here: with 2 entries before and 3 new ones, indices 2 to 4.
  // ParseText is handed `source` itself, so it runs after this loop.
  for (size_t i = before; i < errors.size(); ++i) errors[i] = source + ": " + errors[i];
  if (!level) return std::nullopt;
  std::string text = level->ToFileText();
  LevelTemplateData::ParseText(text, source, errors);
  // A level may have been made and still have logged problems on the way; any new message rejects
  // it.
  if (errors.size() != before) return std::nullopt;
  return text;
}

}  // namespace LevelFiles
