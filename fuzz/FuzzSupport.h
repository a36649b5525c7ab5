#pragma once
// Shared by the fuzz targets: a data directory of the process's own, quiet logs, and checks
// of the game's promises that stop the run with the promise that broke.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDirectory.h"

namespace fuzz {

/// Stops the run, naming the promise; libFuzzer then keeps the input that broke it.
#define FUZZ_CHECK(condition, promise)                                                        \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "broken promise: %s (%s, %s:%d)\n", promise, #condition, __FILE__, \
                   __LINE__);                                                                 \
      std::abort();                                                                           \
    }                                                                                         \
  } while (0)

/// A data directory of this process, made current; removed at exit.
inline const std::filesystem::path& DataDirectory() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      // In memory where it can be: every save is synced, and a disk would set the pace.
      std::error_code ec;
      const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
      std::string pattern = (base / "candles-fuzz-XXXXXX").string();
      if (!mkdtemp(pattern.data())) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  engine::DataDirectory::Set(folder.path);
  return folder.path;
}

/// Keeps the game's log lines (one per bad value, by design) off the fuzzer's output.
inline void QuietLogs() {
  engine::Log::SetSink([](const engine::LogLine&) {});
}

/// Empties `folder` (made if missing) for the next input.
inline void Clear(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
}

inline std::string Read(const std::filesystem::path& path) {
  return engine::ReadFile(path).value_or(std::string());
}

inline void Write(const std::filesystem::path& path, std::string_view bytes) {
  FUZZ_CHECK(engine::WriteFileAtomically(path, bytes), "the fuzz data directory can be written");
}

/// The files of `folder` whose names start with `prefix`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

}  // namespace fuzz
