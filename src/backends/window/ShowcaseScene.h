#pragma once
// Every look the window draws, side by side, for checking the renderer by eye and in tests
// (`--showcase`): lying candles with 1 to 8 wax bands, glitter and melting, upright candles,
// the three score-wall looks, a glass block, dripping particles, 3D labels, and a preview
// camera drawing into a render texture that the UI shows in a corner. The scene is drawn at
// a render scale of 0.75, so the scaled path is exercised too.
#include "platform/ui/UIDrawList.h"

namespace window {

/// Builds the scene in the current world.
void BuildShowcaseScene();
/// The UI of the scene: the preview camera's picture in the top-left corner.
void DrawShowcaseUi(engine::UIDrawList& list);

}  // namespace window
