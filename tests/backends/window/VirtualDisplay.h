#pragma once
// A virtual X display (Xvfb) on a free display number for the tests that need a GL context
// in their own process. Absent when Xvfb is not installed; the tests then skip.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

class VirtualDisplay {
 public:
  /// Starts Xvfb and makes it this process's DISPLAY.
  VirtualDisplay() {
    int fds[2];
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0 || pipe(fds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      Stop();
      return;
    }
    if (const char* old = std::getenv("DISPLAY")) _previous = old;
    _hadPrevious = std::getenv("DISPLAY") != nullptr;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    _ready = true;
  }
  ~VirtualDisplay() {
    if (_ready) {
      if (_hadPrevious) {
        setenv("DISPLAY", _previous.c_str(), 1);
      } else {
        unsetenv("DISPLAY");
      }
    }
    Stop();
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return _ready; }

 private:
  void Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

  pid_t _pid = -1;
  bool _ready = false;
  bool _hadPrevious = false;
  std::string _previous;
};

}  // namespace testsupport
