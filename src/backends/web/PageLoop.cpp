#include "backends/web/PageLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/FontFamily.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/UISystem.h"

namespace web {

PageLoop::PageLoop(std::unique_ptr<window::Renderer> renderer,
                   std::unique_ptr<engine::InputSource> input)
    : _renderer(std::move(renderer)),
      _ads(engine::FontFamily::Default()),
      _input(std::move(input), &_ads),
      _page(_input, _canvas) {}

void PageLoop::Begin() {
  engine::World& world = engine::World::Current();
  world.SetInputSource(&_input);
  world.SetDrawHook([this, &world] {
    // The game's screens, then the ad network over them.
    _ui = engine::UISystem::Current().BuildDrawList(_canvas);
    _ui.screenSize = _canvas;
    _ads.Build(_ui);
    _renderer->DrawFrame(_canvas, _ui, float(world.clock().unscaledTime));
  });
  _page.Listen();
  // 0 frames per second: the browser's own frame callback; no simulated endless loop, so
  // main returns and the page keeps running.
  emscripten_set_main_loop_arg(&PageLoop::Frame, this, 0, 0);
}

void PageLoop::Frame(void* self) { static_cast<PageLoop*>(self)->Step(); }

engine::Vec2 PageLoop::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, int(std::lround(cssWidth * ratio)));
  const int height = std::max(1, int(std::lround(cssHeight * ratio)));
  if (width != int(_canvas.x) || height != int(_canvas.y)) {
    emscripten_set_canvas_element_size("#canvas", width, height);
  }
  return {float(width), float(height)};
}

void PageLoop::Step() {
  const double now = emscripten_get_now() / 1000.0;
  const double elapsed = _lastStep < 0 ? 1.0 / 60.0 : now - _lastStep;
  // The display calls at its own rate; a lower frame rate the game asks for (a slow
  // phone's reduced mode) skips calls. A little early still counts, for the display's jitter.
  const int target = engine::Time::TargetFrameRate();
  if (target > 0 && elapsed < 0.75 / target) return;
  _lastStep = now;
  _canvas = FitCanvas();
  _input.SetScreenSize(_canvas);
  engine::ProceduralSprites::DrawPending(engine::ProceduralSprites::kWarmUpSeconds);
  engine::World::Current().Step(engine::Clamp(float(elapsed), 0.0f, 0.25f));
  engine::PlayerPrefs::FlushIfDirty();
  _page.AfterFrame();
  ++_frames;
}

}  // namespace web
