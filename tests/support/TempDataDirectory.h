/*
 * Gives a test its own directory on disk and makes it the process's current data directory for the
 * object's lifetime. The helpers below take plain paths and work on any directory.
 */
#pragma once
// A fresh data directory for one test, made current while it lives and removed afterwards,
// with small helpers for reading and planting files in it.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/DataDirectory.h"

namespace testsupport {

class TempDataDirectory {
 public:
  TempDataDirectory() : _previous(engine::DataDirectory::Path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "candles-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the real name is in pattern only afterwards.
    // A throw here leaves the current data directory unchanged.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
    engine::DataDirectory::Set(_path);
  }
  ~TempDataDirectory() {
    engine::DataDirectory::Set(_previous);
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
  }
  // A copy would restore the path and delete the directory a second time.
  TempDataDirectory(const TempDataDirectory&) = delete;
  TempDataDirectory& operator=(const TempDataDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _previous;
  std::filesystem::path _path;
};

// A file that cannot be opened reads as empty text.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so a process started next sees the
  // whole text.
  std::ofstream(path, std::ios::binary) << text;
}

/// Files in `folder` whose names start with `prefix`, sorted.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  // A missing folder sets ec and gives an empty result.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace testsupport
