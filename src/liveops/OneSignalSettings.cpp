/*
 * Reads the push settings from a JSON file, starting from a default record that is returned
 * unchanged when the document is no object.
 */
#include "liveops/OneSignalSettings.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

OneSignalSettings OneSignalSettings::Load(const std::filesystem::path& path) {
  OneSignalSettings settings;
  // A file that fails to open is not reported here: its text stays empty and ends in the fallback
  // below.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  const nlohmann::json document = engine::ParseJson(text.str(), &why);
  if (!document.is_object()) {
    engine::Log::Warning("push settings " + path.string() + " unreadable; the defaults apply" +
                         (why.empty() ? "" : ": " + why));
    return settings;
  }
  engine::JsonReader reader(document, "push settings");
  reader.Read("isActive", settings.isActive);
  reader.Read("isChina", settings.isChina);
  reader.Read("globalId", settings.globalId);
  reader.Read("chinaId", settings.chinaId);
  return settings;
}
