#include "backends/web/PageInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/text/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRaycaster.h"

namespace web {
namespace {

constexpr const char* kCanvas = "#canvas";

// The input the page's typing goes to: set while the loop runs, for the page's callback.
PageInput*& Typing() {
  static PageInput* input = nullptr;
  return input;
}

void ShowKeyboard(bool shown) {
  if (shown) {
    EM_ASM({
      if (Module.candlesKeyboard) Module.candlesKeyboard(true);
    });
  } else {
    EM_ASM({
      if (Module.candlesKeyboard) Module.candlesKeyboard(false);
    });
  }
}

}  // namespace

struct PageInput::Handlers {
  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* user) {
    PageInput& self = *static_cast<PageInput*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& t = event->touches[i];
      if (!t.isChanged) continue;
      const engine::Vec2 pixel = self.ToPixels(t.targetX, t.targetY);
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART && self._finger < 0) {
        self._finger = t.identifier;
        self.Down(pixel);
      } else if (t.identifier == self._finger) {
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
          self.Move(pixel);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
          self._finger = -1;
          self.Up(pixel);
        }
      }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
  }

  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* user) {
    PageInput& self = *static_cast<PageInput*>(user);
    const engine::Vec2 pixel = self.ToPixels(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
      self._mouseHeld = true;
      self.Down(pixel);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      self.Move(pixel);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0 && self._mouseHeld) {
      self._mouseHeld = false;
      self.Up(pixel);
    }
    return EM_TRUE;
  }
};

void PageInput::Listen() {
  Typing() = this;
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &Handlers::Touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &Handlers::Touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &Handlers::Touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &Handlers::Touch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &Handlers::Mouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &Handlers::Mouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, &Handlers::Mouse);
}

engine::Vec2 PageInput::ToPixels(long cssX, long cssY) const {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const float sx = cssWidth > 0 ? float(_canvas.x / cssWidth) : 1.0f;
  const float sy = cssHeight > 0 ? float(_canvas.y / cssHeight) : 1.0f;
  return {float(cssX) * sx, _canvas.y - float(cssY) * sy};
}

void PageInput::Down(const engine::Vec2& pixel) {
  if (OnTextField(pixel)) {
    ShowKeyboard(true);
    _keyboardShown = true;
  }
  _input.PointerDown(pixel);
}

void PageInput::Move(const engine::Vec2& pixel) { _input.PointerMove(pixel); }
void PageInput::Up(const engine::Vec2& pixel) {
  // Browsers let sound start only inside a tap's or click's own handler; the end of the
  // first one is where it may (a touch's start is not enough for every browser).
  EM_ASM({
    if (typeof AL == 'object' && AL.currentCtx && AL.currentCtx.audioCtx.state == 'suspended') {
      AL.currentCtx.audioCtx.resume();
    }
  });
  _input.PointerUp(pixel);
}

bool PageInput::OnTextField(const engine::Vec2& pixel) {
  engine::GameObject* hit = engine::UIRaycaster::HitTest(pixel);
  // The press may land on the field's text or caret, below the field itself.
  for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
    if (const engine::InputField* field = t->gameObject().GetComponent<engine::InputField>()) {
      return field->interactable && engine::UIRaycaster::IsInteractable(t->gameObject());
    }
  }
  return false;
}

void PageInput::AfterFrame() {
  if (!_keyboardShown) return;
  for (const engine::InputField* field :
       engine::World::Current().FindObjectsOfType<engine::InputField>()) {
    if (field->IsFocused()) return;
  }
  // The press went elsewhere, or the edit ended: the phone's keyboard goes.
  ShowKeyboard(false);
  _keyboardShown = false;
}

void PageInput::Type(const std::string& text) {
  for (char32_t c : engine::Utf8::DecodeAll(text)) _input.TypeCharacter(c);
}

}  // namespace web

// Called by the page with what was typed into its hidden text input.
extern "C" EMSCRIPTEN_KEEPALIVE void candles_type_text(const char* text) {
  if (web::Typing() && text) web::Typing()->Type(text);
}
