#pragma once
// The page's touch, mouse and keyboard for the game. The first finger down on the canvas is
// the game's finger until it lifts (others are ignored); on a desktop the left mouse button
// is. Points arrive in CSS pixels from the canvas's top-left and leave in canvas pixels from
// the bottom-left. Typing goes through a hidden text input on the page, which a phone only
// shows its keyboard for when it is focused inside the touch's own handler: a press that
// lands on a text field focuses it there, and it is let go once no field is being edited.
#include <string>

#include "backends/window/WindowInput.h"
#include "platform/Math.h"

namespace web {

class PageInput {
 public:
  /// `canvas` is the canvas's size in device pixels, kept up to date by the page loop.
  PageInput(window::WindowInput& input, const engine::Vec2& canvas)
      : _input(input), _canvas(canvas) {}

  /// Registers the page's event handlers (once).
  void Listen();
  /// After every frame: lets the page's text input go once no field is focused.
  void AfterFrame();

  /// Text typed on the page (from the hidden input): UTF-8, "\b" for a deleted character.
  void Type(const std::string& text);

 private:
  struct Handlers;  // the page's event callbacks
  engine::Vec2 ToPixels(long cssX, long cssY) const;
  void Down(const engine::Vec2& pixel);
  void Move(const engine::Vec2& pixel);
  void Up(const engine::Vec2& pixel);
  /// Whether a press at `pixel` lands on a text field the player may type into.
  static bool OnTextField(const engine::Vec2& pixel);

  window::WindowInput& _input;
  const engine::Vec2& _canvas;
  long _finger = -1;  // the identifier of the touch that is the game's finger
  bool _mouseHeld = false;
  bool _keyboardShown = false;
};

}  // namespace web
