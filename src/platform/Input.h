#pragma once
// Touch and mouse state of the current frame. Touch index 0 is the first finger; a window
// backend maps a mouse drag onto it, a scripted source feeds it in headless runs.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};  // screen pixels, origin bottom-left
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::vector<Touch> touches;
  Vec2 mousePosition{0};
  bool mouseHeld = false;
  bool mousePressed = false;   // went down this frame
  bool mouseReleased = false;  // went up this frame
  /// Names of on-screen controls pressed this frame (buttons look for their own name).
  std::vector<std::string> pressedControls;
  /// Text typed this frame (UTF-8), for focused input fields.
  std::string typedText;
  Vec2 screenSize{1080, 1920};

  void BeginFrame();
};

/// Where input comes from: a window, a script, a bot.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Fills `state` for the frame that starts at `realTime` seconds.
  virtual void Poll(double realTime, InputState& state) = 0;
};

/// Static view of the current world's input.
class Input {
 public:
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static Vec2 MousePosition();
  static bool GetMouseButton();
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static bool WasControlPressed(const std::string& name);
  static Vec2 ScreenSize();
  static InputState& State();
};

}  // namespace engine
