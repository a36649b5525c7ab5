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

  for (const Event& e : _events) {
    engine::ScriptedEvent scripted;
    scripted.position = e.pixel;
    switch (e.kind) {
      case Kind::Down:
        _held = true;
        _capturedByAd = _ads && _ads->Press(e.pixel);
        if (_capturedByAd) continue;
        scripted.kind = engine::ScriptedEvent::Kind::TouchDown;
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
        break;
    }
    engine::ApplyInputEvent(scripted, state);
  }
  _events.clear();
  if (!_typed.empty()) {
    state.typedText += _typed;
    _typed.clear();
  }
}

}  // namespace window
