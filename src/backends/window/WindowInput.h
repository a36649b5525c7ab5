#pragma once
// The window's input for the game: mouse press, drag and release become the first finger
// (fingerId 0, pixels from the bottom-left) and the mouse fields, typed characters become
// InputState::typedText, and the frame's screen size is the framebuffer's. A script or the
// bot may feed input at the same time (it is polled first). Presses on the ad overlay never
// reach the game. The UI toolkit's event system reads the same finger for its controls.
#include <memory>
#include <string>
#include <vector>

#include "backends/window/AdOverlay.h"
#include "platform/Input.h"

namespace window {

class WindowInput final : public engine::InputSource {
 public:
  /// `inner` (a script or the bot) may be null; `ads` may be null.
  WindowInput(std::unique_ptr<engine::InputSource> inner, AdOverlay* ads)
      : _inner(std::move(inner)), _ads(ads) {}

  // Events from the window, in framebuffer pixels from the bottom-left.
  void PointerDown(const engine::Vec2& pixel);
  void PointerMove(const engine::Vec2& pixel);
  void PointerUp(const engine::Vec2& pixel);
  void TypeCharacter(char32_t codePoint);

  void SetScreenSize(const engine::Vec2& pixels) { _screen = pixels; }

  void Poll(double realTime, engine::InputState& state) override;

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    engine::Vec2 pixel;
  };
  std::unique_ptr<engine::InputSource> _inner;
  AdOverlay* _ads;
  std::vector<Event> _events;
  std::string _typed;
  engine::Vec2 _screen{720, 1280};
  bool _held = false;
  bool _capturedByAd = false;  // the press went to the ad: its drag and release too
};

}  // namespace window
