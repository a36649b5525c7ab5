#include "platform/files/DataDirectory.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path& Current() {
  static std::filesystem::path path = DataDirectory::Default();
  return path;
}
}  // namespace

const std::filesystem::path& DataDirectory::Path() { return Current(); }

void DataDirectory::Set(std::filesystem::path path) { Current() = std::move(path); }

std::filesystem::path DataDirectory::Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / kGameId;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / kGameId;
  }
  return std::filesystem::current_path() / kGameId;
}

}  // namespace engine
