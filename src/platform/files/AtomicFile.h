#pragma once
// Files that survive a crash or a full disk mid-write. A write goes to "<name>.tmp-<pid>"
// in the same folder, is synced, and is renamed over the target, so the target always holds
// either the old bytes or the new ones. Nothing here throws; failures come back as text.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok = true;
  /// What failed and why, naming the file ("cannot write /x/a.json: No space left on device").
  std::string error;
  /// The file that was written or the name a file was moved to.
  std::filesystem::path path;

  explicit operator bool() const { return ok; }
};

/// Replaces `path` with `bytes`: temporary file, fsync, rename, fsync of the folder. On
/// failure the previous file is untouched and the temporary file is removed. The folder
/// must exist.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether WriteFileAtomically syncs (on by default). Only a process whose data directory
/// is thrown away (a run of the balancing report) turns it off: each sync waits for the disk
/// and protects nothing there.
void SetSyncedWrites(bool synced);

/// Called with the file's path after every atomic write that succeeded (empty: nothing). A
/// backend whose files live in memory until copied out (the browser's) copies them here.
void SetAfterAtomicWrite(std::function<void(const std::filesystem::path&)> hook);

/// Appends `bytes` to `path` (created when missing) whole or not at all: a write cut short
/// is taken back, so the file never ends in part of what was appended. Not synced.
FileResult AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// The whole file, or nothing when it does not exist or cannot be read; `error` then says
/// why, naming the file ("cannot read /x/a.json: Permission denied", "/x is a folder, not a
/// file").
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);

/// Removes the temporary files that interrupted writes of `baseName` left in `folder`.
/// Call it when the file is loaded. Returns how many were removed.
int CleanTemporaryFiles(const std::filesystem::path& folder, std::string_view baseName);

/// Renames a file that could not be used to "<name>.bad-<UTC time>" (with "-2", "-3" ...
/// when that name is taken) so a fresh file can be written without losing it.
FileResult MoveAside(const std::filesystem::path& path);

/// Writes `bytes` under the name MoveAside would pick, leaving `path` itself in place.
FileResult CopyAside(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
