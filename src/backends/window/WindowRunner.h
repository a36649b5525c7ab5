#pragma once
// Plays the current world in a window: GLFW for the window and input, OpenGL 3.3 core for
// drawing. Each frame polls the window, runs World::Step with the real time elapsed (the
// renderer draws from the world's draw hook), flushes changed preferences and presents.
// Vsync and the game's target frame rate cap the frame rate; a minimized or hidden window
// neither steps nor draws, it waits for the window to come back.
//
// With `frames` set the run is a fixed-step recording: every frame advances `dt`, nothing
// waits for the display, and the run ends after that many frames (with a screenshot of the
// last one when asked for).
#include <functional>
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/ui/UIDrawList.h"

namespace window {

struct WindowConfig {
  int width = 720;  // window size in screen coordinates (a portrait phone by default)
  int height = 1280;
  bool fullscreen = false;
  long long frames = -1;       // -1: until the window is closed
  float dt = 1.0f / 60.0f;     // the fixed step of a run with `frames`
  std::string screenshotPath;  // PNG of the last frame of a run with `frames`
  bool frameStats = false;     // print frame-time percentiles and draw calls at exit
  /// Names the part of the game a frame belongs to, so frame stats can be read per part
  /// (e.g. the money tower's rise); may be empty.
  std::function<std::string()> phase;
  /// A script or the bot, mixed with the mouse; may be null.
  std::unique_ptr<engine::InputSource> input;
  /// Adds to the frame's UI draw list after the UI toolkit's canvases (a test scene's own
  /// overlay); may be empty.
  std::function<void(engine::UIDrawList&)> ui;
  /// Called once when the run ends, before the world stops drawing, with the screen's size
  /// in pixels (e.g. to list what the UI shows); may be empty.
  std::function<void(const engine::Vec2&)> atEnd;
};

class WindowRunner {
 public:
  /// Whether a display is there to open a window on (X11 or Wayland).
  static bool DisplayAvailable();
  /// Runs the current world (already started) until the window closes or the frames run out.
  /// Returns the process exit code: 0, or 4 when no window or GL 3.3 context could be made,
  /// 5 when the screenshot could not be written.
  static int Run(WindowConfig config);
};

}  // namespace window
