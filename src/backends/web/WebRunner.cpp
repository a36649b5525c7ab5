/*
 * Starts the game in a browser page: it creates the WebGL context, then the renderer on it, then
 * the save hooks and the page loop. Each step relies on the one before, and a failure in the first
 * two tells the page and returns 4 with no loop made.
 */
#include "backends/web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "backends/web/PageLoop.h"
#include "backends/web/PageProbe.h"
#include "backends/web/PageSaves.h"
#include "backends/window/gl/Renderer.h"
#include "platform/Log.h"

namespace web {
namespace {

// The page's one loop, from its start to the end of the page.
std::unique_ptr<PageLoop>& Loop() {
  static std::unique_ptr<PageLoop> loop;
  return loop;
}

}  // namespace

bool WebRunner::InBrowser() {
  return EM_ASM_INT({ return typeof window == 'object' && typeof document == 'object'; }) != 0;
}

int WebRunner::Start(WebConfig config) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = true;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.alpha = false;
  // Screenshots of the page read the last frame back.
  attributes.preserveDrawingBuffer = true;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#canvas", &attributes);
  // The context has to be current before the renderer is created, since GL calls go to the current
  // context.
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    engine::Log::Error("web: this browser has no WebGL2");
    EM_ASM({
      if (Module.candlesNoWebGL) Module.candlesNoWebGL();
    });
    return 4;
  }
  std::string error;
  std::unique_ptr<window::Renderer> renderer =
      window::Renderer::Create(window::GlslDialect::Es300, &error);
  if (!renderer) {
    engine::Log::Error("web: " + error);
    EM_ASM({
      if (Module.candlesNoWebGL) Module.candlesNoWebGL();
    });
    return 4;
  }
  PageSaves::Install();
  // Held in a static because Start returns while the browser keeps calling frames with the loop's
  // raw pointer.
  Loop() = std::make_unique<PageLoop>(std::move(renderer), std::move(config.input));
  Loop()->Begin();
  return 0;
}

}  // namespace web

// For the page: the probe's JSON, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* candles_probe() {
  // Static so that the returned pointer outlives the call; the next call overwrites the text.
  // Before the loop exists the frame count is 0.
  static std::string text;
  text = web::PageProbe::Json(web::Loop() ? web::Loop()->Frames() : 0);
  return text.c_str();
}
