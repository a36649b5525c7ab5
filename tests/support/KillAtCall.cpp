// Loaded into the game with LD_PRELOAD by the crash-injection test: the process kills itself
// with SIGKILL as it makes the Nth call of one file operation, named by the environment as
// CANDLES_KILL_AT=call:N, just before the call runs. The calls: "open" (for writing),
// "write" (into a file, not a pipe or terminal), "fsync" and "rename".
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char target[16];
long when = 0;
std::atomic<long> seen{0};

__attribute__((constructor)) void ReadTarget() {
  const char* killAt = std::getenv("CANDLES_KILL_AT");
  if (!killAt || std::sscanf(killAt, "%15[a-z]:%ld", target, &when) != 2) target[0] = '\0';
}

void Count(const char* call) {
  if (target[0] && std::strcmp(call, target) == 0 && seen.fetch_add(1) + 1 == when) {
    kill(getpid(), SIGKILL);
  }
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (flags & (O_WRONLY | O_RDWR)) Count("open");
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (flags & (O_WRONLY | O_RDWR)) Count("open");
  static auto next = Next<int (*)(const char*, int, ...)>("open64");
  return next(path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) Count("write");
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return next(fd, bytes, size);
}

int fsync(int fd) {
  Count("fsync");
  static auto next = Next<int (*)(int)>("fsync");
  return next(fd);
}

int rename(const char* from, const char* to) {
  Count("rename");
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

}  // extern "C"
