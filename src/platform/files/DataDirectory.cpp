/*
 * Holds one data directory and one unwritable flag for the process. The path starts as Default()
 * on first use; Set replaces it and clears the flag. Otherwise only CheckWritable changes the
 * flag, so KnownUnwritable is false until a check has failed.
 */
#include "platform/files/DataDirectory.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {
std::filesystem::path& CurrentPath() {
  static std::filesystem::path path = DataDirectory::Default();
  return path;
}

bool& Unwritable() {
  static bool unwritable = false;
  return unwritable;
}
}  // namespace

const std::filesystem::path& DataDirectory::Path() { return CurrentPath(); }

void DataDirectory::Set(std::filesystem::path path) {
  CurrentPath() = std::move(path);
  Unwritable() = false;
}

bool DataDirectory::KnownUnwritable() { return Unwritable(); }

bool DataDirectory::CheckWritable() {
  const std::filesystem::path& dir = CurrentPath();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path probe = dir / ".write-check";
  // The stream is a temporary, so the probe file is closed before it is removed. `ok` is settled
  // here, and a failed removal does not change it.
  bool ok = !ec && static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc));
  std::filesystem::remove(probe, ec);
  Unwritable() = !ok;
  if (!ok) {
    Log::Error("the data directory " + dir.string() +
               " cannot be written: progress, preferences and analytics stay in memory for this "
               "run");
  }
  return ok;
}

std::filesystem::path DataDirectory::Default() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / kGameId;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / kGameId;
  }
  return std::filesystem::current_path() / kGameId;
}

}  // namespace engine
