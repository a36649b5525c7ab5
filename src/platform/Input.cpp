/*
 * Resets the one-frame parts of the input state and answers static queries from the current
 * world's input. BeginFrame has to run before a source fills in the new frame, or it would wipe
 * that frame's presses and text.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/World.h"

namespace engine {

void InputState::BeginFrame() {
  // Touches that ended last frame are gone; the rest carry over as stationary until the
  // source moves them.
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) {
                                 return t.phase == TouchPhase::Ended ||
                                        t.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  // A finger that Began last frame now reads Stationary with a zero delta, and keeps its position
  // and fingerId.
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  // mouseHeld and mousePosition are left alone: they describe a lasting state, not an event of one
  // frame.
  mousePressed = false;
  mouseReleased = false;
  pressedControls.clear();
  typedText.clear();
}

InputState& Input::State() { return World::Current().input(); }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
// throws as well.
const Touch& Input::GetTouch(int index) { return State().touches.at(static_cast<size_t>(index)); }
Vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::GetMouseButton() { return State().mouseHeld; }
bool Input::GetMouseButtonDown() { return State().mousePressed; }
bool Input::GetMouseButtonUp() { return State().mouseReleased; }
Vec2 Input::ScreenSize() { return State().screenSize; }
bool Input::WasControlPressed(const std::string& name) {
  const auto& pressed = State().pressedControls;
  return std::find(pressed.begin(), pressed.end(), name) != pressed.end();
}

}  // namespace engine
