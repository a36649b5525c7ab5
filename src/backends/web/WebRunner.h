#pragma once
// Plays the current world in the page's canvas: a WebGL2 context on "#canvas", one frame per
// display frame (the browser's frame callback), the window's renderer and ad overlay, the
// page's touch and mouse as the first finger. The canvas draws at the device's pixel ratio
// and follows the page's size (rotation, resizing).
//
// The browser calls the frames after main has returned, so the world, the game and the
// loop's own state live for the rest of the page.
#include <memory>

#include "platform/Input.h"

namespace web {

struct WebConfig {
  /// A script or the bot, mixed with the finger; may be null.
  std::unique_ptr<engine::InputSource> input;
};

class WebRunner {
 public:
  /// Whether this process is a page in a browser (not the same build under node).
  static bool InBrowser();
  /// Starts the page loop over the current world (already started) and returns at once.
  /// Returns 0, or 4 when the page has no WebGL2 (the page then says so).
  static int Start(WebConfig config);
};

}  // namespace web
