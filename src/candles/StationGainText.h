#pragma once
// The floating "+N$" over a priced station: it adds up what the station has handed out,
// pops up at 1.5 times its size after each addition and shrinks and fades away over
// priceAdditionTextDisappearDuration. The text object stays enabled once it has faded.
// A plain part of the station components, copied with them.
#include <limits>
#include <string>

#include "platform/Object.h"

namespace engine {
class Text3D;
}

struct StationGainText {
  engine::Ref<engine::Text3D> text;  // hidden until the first addition
  float _addedAmount = 0;
  float textOnScreenTime = std::numeric_limits<float>::max();
  /// Where the station's sign ends, in its own units: the label's lower edge stays above
  /// it however large the screen makes the label.
  float clearHeight = 0;

  /// Shows the text on the first addition (also of 0), adds `amount` and restarts the fade.
  void AddToText(float amount);
  /// The frame's fade step: D = the disappear duration, dt = the frame time.
  void Tick(float disappearDuration, float deltaTime);

  /// "+" and the sum rounded (halves to even), then "$": 12 reads "+12$".
  static std::string Format(float addedAmount);
};
