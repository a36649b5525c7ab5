#pragma once
// The unlucky player's file system, for one test: a disk that fills up, a file another user
// owns.
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

/// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_previous);
    _previousSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    signal(SIGXFSZ, _previousSignal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _previous{};
  sighandler_t _previousSignal;
};

/// While it lives, `path` cannot be opened by this process, as a file of another user:
/// its permission bits are cleared, and a process running as root gives up (for the moment)
/// its right to ignore them.
class NoReadPermission {
 public:
  explicit NoReadPermission(std::filesystem::path path) : _path(std::move(path)) {
    struct stat st {};
    ::stat(_path.c_str(), &st);
    _mode = st.st_mode & 07777;
    ::chmod(_path.c_str(), 0);
    _header.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &_header, _saved) != 0) return;
    __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    _lowered = syscall(SYS_capset, &_header, lowered) == 0;
  }
  ~NoReadPermission() {
    if (_lowered) syscall(SYS_capset, &_header, _saved);
    ::chmod(_path.c_str(), _mode);
  }
  NoReadPermission(const NoReadPermission&) = delete;
  NoReadPermission& operator=(const NoReadPermission&) = delete;

 private:
  std::filesystem::path _path;
  mode_t _mode = 0644;
  __user_cap_header_struct _header{};
  __user_cap_data_struct _saved[2]{};
  bool _lowered = false;
};

}  // namespace testsupport
