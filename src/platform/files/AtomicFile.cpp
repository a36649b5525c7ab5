/*
 * Writes, appends to, reads and sets aside files through POSIX calls, turning each failure into
 * text. WriteFileAtomically does the main work, and CopyAside goes through it under a free name.
 * The writing functions remember the first step that failed and save its errno before later calls
 * can change it. The sync switch and the after-write hook are shared by the whole process.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Built on first use, so a hook can be set whatever the order of static initialisation.
std::function<void(const fs::path&)>& AfterWrite() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

std::string Failure(const char* what, const fs::path& path, int error) {
  return std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(error);
}

FileResult Failed(std::string error) { return FileResult{false, std::move(error), {}}; }

// A bare name such as "a.json" has an empty parent, which open would refuse, so the current folder
// is named instead.
fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// One write may take only part of the bytes or be interrupted by a signal, so the loop carries on
// from where the last one stopped. On false, errno holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    left -= size_t(n);
  }
  return true;
}

// The rename is what makes the new bytes visible; syncing the folder makes the rename
// itself survive a power cut. Some file systems cannot sync a folder, which is no reason
// to call the write failed.
bool g_synced = true;

// Only warns on failure, since by now the rename has been done and the file is in place under its
// new name.
void SyncFolder(const fs::path& folder) {
  if (!g_synced) return;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Log::Warning(Failure("open folder", folder, errno) + " (to sync it)");
    return;
  }
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
    Log::Warning(Failure("sync folder", folder, errno));
  }
  ::close(fd);
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path FreeDamagedName(const fs::path& path) {
  const std::string stem = path.filename().string() + ".bad-" + UtcStamp();
  fs::path candidate = FolderOf(path) / stem;
  std::error_code ec;
  // Files set aside within the same second get "-2", "-3" and so on. symlink_status does not
  // follow links, so a link to nothing also counts as a taken name.
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) {
    candidate = FolderOf(path) / (stem + "-" + std::to_string(n));
  }
  return candidate;
}

}  // namespace

void SetSyncedWrites(bool synced) { g_synced = synced; }

FileResult WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  // In the target's own folder because rename cannot cross file systems. The process id keeps two
  // processes from writing the same temporary file, and CleanTemporaryFiles looks for this same
  // ".tmp-" pattern.
  const fs::path temporary =
      FolderOf(path) / (path.filename().string() + ".tmp-" + std::to_string(::getpid()));

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(Failure("create", temporary, errno));

  const char* step = nullptr;
  if (!WriteAll(fd, bytes)) {
    // The bytes are synced before the rename below; in the other order a power cut could leave the
    // target's name on missing or partial data.
    step = "write";
  } else if (g_synced && ::fsync(fd) != 0) {
    step = "sync";
  }
  // Saved before close can overwrite errno; it only means something when `step` is set.
  int error = errno;
  // close reports late write-back errors on some file systems (NFS, full quota).
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    return Failed(Failure("replace", path, error));
  }
  if (step) {
    ::unlink(temporary.c_str());
    // The message names the target, not the temporary file, as that is the name the caller knows.
    return Failed(Failure(step, path, error));
  }
  SyncFolder(FolderOf(path));
  if (AfterWrite()) AfterWrite()(path);
  return FileResult{true, {}, path};
}

void SetAfterAtomicWrite(std::function<void(const fs::path&)> hook) {
  AfterWrite() = std::move(hook);
}

FileResult AppendToFile(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(Failure("open", path, errno));
  struct stat before {};
  // The size to go back to if the append is cut short. When it cannot be read nothing is
  // truncated, as the zeroed `before` would empty the file.
  const bool sized = ::fstat(fd, &before) == 0;
  const char* step = WriteAll(fd, bytes) ? nullptr : "write";
  int error = errno;
  // A write cut short (a full disk) is taken back: the file must not end in half a line.
  if (step && sized) static_cast<void>(::ftruncate(fd, before.st_size));
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (step) return Failed(Failure(step, path, error));
  return FileResult{true, {}, path};
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error) {
  auto failed = [&](int code) -> std::optional<std::string> {
    if (error) {
      *error =
          code == EISDIR ? path.string() + " is a folder, not a file" : Failure("read", path, code);
    }
    return std::nullopt;
  };
  // Opening a folder for reading can succeed; the EISDIR then comes from the first read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return failed(code);
    }
    if (n == 0) break;
    text.append(buffer, size_t(n));
  }
  ::close(fd);
  return text;
}

int CleanTemporaryFiles(const fs::path& folder, std::string_view baseName) {
  const std::string prefix = std::string(baseName) + ".tmp-";
  int removed = 0;
  std::error_code ec;
  // A folder that is missing or cannot be listed sets `ec` and ends the loop, so the result is
  // then 0 with no error reported.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only the part before the process id is compared, so leftovers go whichever run made them.
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      ++removed;
      Log::Info("removed " + it->path().string() + " left by an interrupted write");
    }
  }
  return removed;
}

FileResult MoveAside(const fs::path& path) {
  const fs::path target = FreeDamagedName(path);
  if (::rename(path.c_str(), target.c_str()) != 0) {
    return Failed(Failure("move aside", path, errno));
  }
  SyncFolder(FolderOf(path));
  return FileResult{true, {}, target};
}

FileResult CopyAside(const fs::path& path, std::string_view bytes) {
  return WriteFileAtomically(FreeDamagedName(path), bytes);
}

}  // namespace engine
