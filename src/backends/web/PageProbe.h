#pragma once
// What the page's tests read of the game (window.candlesProbe() in page/index.html): one JSON
// object with the frames drawn, the level, the money, the runner's x and z, the x it steers
// to, whether it is moving, whether the start control takes presses now, and the text field on
// screen (null, or whether it is being edited and its text).
#include <string>

namespace web {

class PageProbe {
 public:
  /// `frames`: the frames the page has drawn.
  static std::string Json(long long frames);
};

}  // namespace web
