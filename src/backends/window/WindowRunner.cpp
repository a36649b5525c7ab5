/*
 * Opens a GLFW window with an OpenGL 3.3 core context and runs the game in it until the window
 * closes or a set number of frames is done. Window callbacks put mouse and character events into a
 * WindowInput, which the world has as its input source. Each pass of the loop polls events, steps
 * the world, and then presents the result; drawing happens in a hook given to the world. The hook
 * and the input refer to locals of Run, so both are detached before those locals end.
 */
#include "backends/window/WindowRunner.h"

#include "backends/window/gl/Gl.h"
// GLFW after the GL loader, and without its own GL header.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "backends/window/AdOverlay.h"
#include "backends/window/FrameStats.h"
#include "backends/window/WindowInput.h"
#include "backends/window/gl/GlDriver.h"
#include "backends/window/gl/Renderer.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/UISystem.h"

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

// Window coordinates (top-left origin, screen units) to framebuffer pixels from the bottom.
engine::Vec2 ToPixels(GLFWwindow* window, double x, double y) {
  // Scales by framebuffer over window size, which differ on high-density displays, and flips y. In
  // a window 400 high with a framebuffer 800 high, y = 100 becomes 800 - 200 = 600. A window of
  // zero size falls back to a scale of 1.
  int ww = 1, wh = 1, fw = 1, fh = 1;
  glfwGetWindowSize(window, &ww, &wh);
  glfwGetFramebufferSize(window, &fw, &fh);
  const double sx = ww > 0 ? double(fw) / ww : 1, sy = wh > 0 ? double(fh) / wh : 1;
  return {float(x * sx), float(fh - y * sy)};
}

// Valid only once Run has set the user pointer, which it does before installing the callbacks that
// come here.
WindowInput& InputOf(GLFWwindow* window) {
  return *static_cast<WindowInput*>(glfwGetWindowUserPointer(window));
}

void OnCursor(GLFWwindow* window, double x, double y) {
  InputOf(window).PointerMove(ToPixels(window, x, y));
}

void OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  // The button callback carries no position, so the cursor is asked for it.
  glfwGetCursorPos(window, &x, &y);
  const engine::Vec2 pixel = ToPixels(window, x, y);
  if (action == GLFW_PRESS) InputOf(window).PointerDown(pixel);
  if (action == GLFW_RELEASE) InputOf(window).PointerUp(pixel);
}

void OnCharacter(GLFWwindow* window, unsigned int codePoint) {
  InputOf(window).TypeCharacter(char32_t(codePoint));
}

void OnError(int code, const char* description) {
  engine::Log::Error("window: GLFW error " + std::to_string(code) + ": " + description);
}

engine::Vec2 FramebufferSize(GLFWwindow* window) {
  int w = 0, h = 0;
  glfwGetFramebufferSize(window, &w, &h);
  return {float(w), float(h)};
}

bool WritePng(const std::string& path, const Renderer& renderer, const engine::Vec2& size) {
  const int w = int(size.x), h = int(size.y);
  std::vector<uint8_t> pixels = renderer.ReadPixels(w, h);
  // Four bytes a pixel with rows packed tightly, hence a stride of w * 4.
  return stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

}  // namespace

// Looks only at the environment and opens no connection. A variable set to an empty string counts
// as unset.
bool WindowRunner::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Returns 0 after a normal end, 4 when GLFW, the window or the renderer could not be set up, and 5
// when the screenshot could not be written. Each early return undoes what was started before it.
int WindowRunner::Run(WindowConfig config) {
  // GLFW accepts this before glfwInit, so errors from starting up are reported too.
  glfwSetErrorCallback(OnError);
  if (!glfwInit()) {
    engine::Log::Error("window: GLFW could not start; run with --headless where no display is");
    return 4;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWmonitor* monitor = config.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
  int width = config.width, height = config.height;
  if (monitor) {
    // Fullscreen takes the monitor's present mode, and the configured size is ignored.
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    width = mode->width;
    height = mode->height;
  }
  GLFWwindow* window = glfwCreateWindow(width, height, "Candle Runner", monitor, nullptr);
  if (!window) {
    engine::Log::Error("window: no OpenGL 3.3 core window could be opened");
    glfwTerminate();
    return 4;
  }
  // GL calls need a current context, so this comes before the renderer is created.
  glfwMakeContextCurrent(window);
  // A frame count of zero or more means a recording; a negative one runs until the window is
  // closed. Recordings do not wait for the display's refresh.
  const bool recording = config.frames >= 0;
  glfwSwapInterval(recording ? 0 : 1);

  std::string error;
  std::unique_ptr<Renderer> renderer = Renderer::Create(GlslDialect::Desktop330, &error);
  if (!renderer) {
    engine::Log::Error("window: " + error);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 4;
  }
  KeepGlDriverLoaded();
  const engine::Vec2 startSize = FramebufferSize(window);
  engine::Log::Info(
      std::string("window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
      std::to_string(int(startSize.x)) + "x" + std::to_string(int(startSize.y)) + " pixels");

  AdOverlay ads(engine::FontFamily::Default());
  WindowInput input(std::move(config.input), &ads);
  glfwSetWindowUserPointer(window, &input);
  glfwSetCursorPosCallback(window, OnCursor);
  glfwSetMouseButtonCallback(window, OnMouseButton);
  glfwSetCharCallback(window, OnCharacter);

  engine::World& world = engine::World::Current();
  world.SetInputSource(&input);
  engine::UIDrawList ui;
  engine::Vec2 framebuffer = startSize;
  // Captures by reference, so a draw uses the framebuffer size read at the start of that loop
  // pass.
  world.SetDrawHook([&] {
    // The game's screens, then a test scene's overlay, then the ad network over them all.
    ui = engine::UISystem::Current().BuildDrawList(framebuffer);
    ui.screenSize = framebuffer;
    if (config.ui) config.ui(ui);
    ads.Build(ui);
    renderer->DrawFrame(framebuffer, ui, float(world.clock().unscaledTime));
  });

  FrameStats stats;
  int exitCode = 0;
  long long frame = 0;
  Clock::time_point last = Clock::now();
  while (!glfwWindowShouldClose(window)) {
    glfwPollEvents();
    framebuffer = FramebufferSize(window);
    const bool hidden = glfwGetWindowAttrib(window, GLFW_ICONIFIED) ||
                        !glfwGetWindowAttrib(window, GLFW_VISIBLE) || framebuffer.x < 1 ||
                        framebuffer.y < 1;
    // A recording goes on while hidden, since it has to reach its frame count.
    if (hidden && !recording) {
      // Nothing to show: sleep until the window changes, and keep the pause out of dt.
      glfwWaitEventsTimeout(0.25);
      // Without this reset, the whole pause would count as elapsed time in the next frame.
      last = Clock::now();
      continue;
    }
    const Clock::time_point start = Clock::now();
    const float elapsed = std::chrono::duration<float>(start - last).count();
    last = start;
    input.SetScreenSize(framebuffer);
    // A player's window warms its pictures up; a recording (tests, screenshots, frame
    // figures) draws only what it shows.
    if (!recording)
      engine::ProceduralSprites::DrawPending(engine::ProceduralSprites::kWarmUpSeconds);
    // A recording steps by a fixed dt, whatever the machine's speed. Otherwise real time is used,
    // capped so that a 2 second stall moves the game by only 0.25.
    world.Step(recording ? config.dt : engine::Clamp(elapsed, 0.0f, 0.25f));
    engine::PlayerPrefs::FlushIfDirty();
    ++frame;
    // The count is raised before this test, so a frame count of 0 still steps and draws once.
    const bool lastFrame = recording && frame >= config.frames;
    if (lastFrame && !config.screenshotPath.empty()) {
      // The pixels are read before any swap, because the back buffer's contents are undefined
      // after one. For the same reason the last frame is not swapped at all.
      if (WritePng(config.screenshotPath, *renderer, framebuffer)) {
        engine::Log::Info("window: frame " + std::to_string(frame) + " written to " +
                          config.screenshotPath);
      } else {
        engine::Log::Error("window: cannot write the screenshot " + config.screenshotPath);
        exitCode = 5;
      }
    }
    if (!lastFrame) glfwSwapBuffers(window);
    if (config.frameStats) {
      // Waits for the GPU, so the measured time covers its work as well as the CPU's. The measure
      // is taken before the frame-rate sleep, which stays out of it.
      glFinish();
      const double workMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      stats.Add(workMs, renderer->Stats().drawCalls, config.phase ? config.phase() : "");
    }
    if (lastFrame) break;
    const int target = engine::Time::TargetFrameRate();
    if (!recording && target > 0) {
      // The wait is counted from the frame's start, not from now: at a target of 50, a frame that
      // took 15 ms sleeps about 5 ms more. A frame already past its time does not wait.
      std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(1.0 / target)));
    }
  }

  // Called while the world still has its hook and input, and the renderer and window still exist.
  if (config.atEnd) config.atEnd(framebuffer);
  world.SetDrawHook(nullptr);
  world.SetInputSource(nullptr);
  engine::PlayerPrefs::Save();
  if (config.frameStats) std::cout << stats.Summary() << std::endl;
  // The renderer goes before the window, whose context its GL objects belong to.
  renderer.reset();
  glfwDestroyWindow(window);
  glfwTerminate();
  return exitCode;
}

}  // namespace window
