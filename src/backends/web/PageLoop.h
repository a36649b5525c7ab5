#pragma once
// One page's game loop: the GL context's renderer, the input from the page, and the frame
// the browser calls. Made once by WebRunner and kept for the life of the page.
#include <memory>

#include "backends/web/PageInput.h"
#include "backends/window/AdOverlay.h"
#include "backends/window/WindowInput.h"
#include "backends/window/gl/Renderer.h"
#include "platform/ui/UIDrawList.h"

namespace web {

class PageLoop {
 public:
  PageLoop(std::unique_ptr<window::Renderer> renderer, std::unique_ptr<engine::InputSource> input);
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  /// Installs the world's input and draw hook and asks the browser for frames.
  void Begin();
  long long Frames() const { return _frames; }

 private:
  static void Frame(void* self);
  void Step();
  /// The canvas in device pixels: its CSS size times the pixel ratio, resized when it changed.
  engine::Vec2 FitCanvas();

  std::unique_ptr<window::Renderer> _renderer;
  window::AdOverlay _ads;
  window::WindowInput _input;
  PageInput _page;
  engine::UIDrawList _ui;
  engine::Vec2 _canvas{0, 0};
  double _lastStep = -1;  // seconds, from the page's clock
  long long _frames = 0;
};

}  // namespace web
