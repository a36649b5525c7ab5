/*
 * Turns a ranked list of typefaces into loaded faces by probing font folders for their files. Find
 * takes the first candidate whose regular file loads, and a bold file that is missing or damaged
 * does not rule it out. Default runs that search once over SystemFontDirs and keeps the answer for
 * the process.
 */
#include "platform/text/FontFamily.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Candidate {
  const char* folder;
  const char* regular;
  const char* bold;
};

// In order of preference.
constexpr Candidate kCandidates[] = {
    {"comfortaa", "Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"},
    {"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
};

// Folder order outranks layout: both paths under one folder are tried before the next folder. The
// error_code overload makes an unreachable path count as no match instead of throwing.
fs::path FirstExisting(const std::vector<fs::path>& dirs, const char* folder, const char* file) {
  std::error_code ec;
  for (const fs::path& dir : dirs) {
    for (const fs::path& p : {dir / folder / file, dir / file}) {
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return {};
}

// An empty path means nothing was found and stays silent; a file that exists but fails to load is
// logged.
std::shared_ptr<FontFace> LoadLogged(const fs::path& path) {
  if (path.empty()) return nullptr;
  std::string error;
  auto face = FontFace::Load(path, &error);
  if (!face) Log::Warning("font skipped: " + error);
  return face;
}

}  // namespace

std::shared_ptr<FontFace> FontFamily::FindInstalledFace(const char* folder, const char* file) {
  return LoadLogged(FirstExisting(SystemFontDirs(), folder, file));
}

// `_regular` is declared before `_bold`, so it is already set when the fallback copies it.
FontFamily::FontFamily(std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold)
    : _regular(std::move(regular)), _bold(bold ? std::move(bold) : _regular) {}

std::vector<fs::path> FontFamily::SystemFontDirs() {
  std::vector<fs::path> dirs;
  // An empty value is skipped too, since an empty folder would make the search relative to the
  // working directory.
  if (const char* own = std::getenv("CANDLES_FONT_DIR"); own && *own) dirs.emplace_back(own);
  dirs.emplace_back("/usr/share/fonts/truetype");
  dirs.emplace_back("/usr/share/fonts");
  return dirs;
}

std::shared_ptr<FontFamily> FontFamily::Find(const std::vector<fs::path>& fontDirs) {
  for (const Candidate& c : kCandidates) {
    auto regular = LoadLogged(FirstExisting(fontDirs, c.folder, c.regular));
    if (!regular) continue;
    auto bold = LoadLogged(FirstExisting(fontDirs, c.folder, c.bold));
    Log::Info("text font: " + regular->Name() + (bold ? ", bold " + bold->Name() : ""));
    return std::make_shared<FontFamily>(std::move(regular), std::move(bold));
  }
  std::string looked;
  for (const fs::path& dir : fontDirs) looked += (looked.empty() ? "" : ", ") + dir.string();
  Log::Error(
      "no font for texts: neither Comfortaa (fonts-comfortaa) nor DejaVu Sans "
      "(fonts-dejavu-core) was found in " +
      (looked.empty() ? std::string("no folder") : looked) + "; texts are not drawn");
  return nullptr;
}

std::shared_ptr<FontFamily> FontFamily::Default() {
  // A null result is kept as well, so fonts installed later go unnoticed until a restart.
  static const std::shared_ptr<FontFamily> family = Find(SystemFontDirs());
  return family;
}

}  // namespace engine
