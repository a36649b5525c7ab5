#include "backends/window/WindowInput.h"

#include <algorithm>

#include "platform/ScriptedInput.h"
#include "platform/text/Utf8.h"

namespace window {

void WindowInput::PointerDown(const engine::Vec2& pixel) { _events.push_back({Kind::Down, pixel}); }
void WindowInput::PointerMove(const engine::Vec2& pixel) { _events.push_back({Kind::Move, pixel}); }
void WindowInput::PointerUp(const engine::Vec2& pixel) { _events.push_back({Kind::Up, pixel}); }
void WindowInput::TypeCharacter(char32_t codePoint) { engine::Utf8::Append(codePoint, _typed); }

void WindowInput::Poll(double realTime, engine::InputState& state) {
  state.screenSize = _screen;
  if (_inner) _inner->Poll(realTime, state);
  if (_ads) _ads->HandleControls(state.pressedControls);

  // A frame shows the finger in one phase. A release after a press the game has not seen
  // yet (or a press after such a release) waits for the next frame, so a tap quicker than a
  // frame still begins, then ends: a press, then a click.
  bool pressed = false;
  bool released = false;
  size_t next = 0;
  for (; next < _events.size(); ++next) {
    const Event& e = _events[next];
    if ((e.kind == Kind::Up && pressed) || (e.kind == Kind::Down && released)) break;
    engine::ScriptedEvent scripted;
    scripted.position = e.pixel;
    switch (e.kind) {
      case Kind::Down:
        _held = true;
        _capturedByAd = _ads && _ads->Press(e.pixel);
        if (_capturedByAd) continue;
        scripted.kind = engine::ScriptedEvent::Kind::TouchDown;
        pressed = true;
        break;
      case Kind::Move:
        if (!_held) {
          state.mousePosition = e.pixel;  // hovering
          continue;
        }
        if (_capturedByAd) continue;
        scripted.kind = engine::ScriptedEvent::Kind::TouchMove;
        break;
      case Kind::Up:
        if (!_held) continue;
        _held = false;
        if (_capturedByAd) {
          _capturedByAd = false;
          continue;
        }
        scripted.kind = engine::ScriptedEvent::Kind::TouchUp;
        released = true;
        break;
    }
    engine::ApplyInputEvent(scripted, state);
  }
  _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(next));
  if (!_typed.empty()) {
    state.typedText += _typed;
    _typed.clear();
  }
}

}  // namespace window
