#pragma once
// Input from a script: one JSON object a line, each with the real time "t" in seconds at
// which it happens, e.g.
//   {"t": 0.5, "press": "StartButton"}
//   {"t": 1.0, "touch": "down", "x": 540, "y": 600}
//   {"t": 1.1, "touch": "move", "x": 700, "y": 600}
//   {"t": 1.3, "touch": "up"}
//   {"t": 4.0, "text": "Candle Co"}
// Instead of "t", "after" gives the seconds since the event before it fired, and a press
// with "when": "shown" also waits until its control is on screen and can be pressed:
//   {"after": 0, "press": "NextButton", "when": "shown"}
// so a script can follow the game's own pace. Blank lines and lines starting with '#' are
// skipped. Events fire in the first frame that starts at or after their time, in file order.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace engine {

struct ScriptedEvent {
  double time = 0;
  enum class Kind { Press, TouchDown, TouchMove, TouchUp, Text } kind = Kind::Press;
  std::string text;  // control name or typed text
  Vec2 position{0};
  bool relative = false;   // `time` counts from when the event before it fired
  bool whenShown = false;  // a press that waits for its control
};

class ScriptedInput final : public InputSource {
 public:
  /// Parses a script; on the first bad line fills `error` (with the line number) and
  /// returns nothing.
  static std::optional<ScriptedInput> Parse(const std::string& text, std::string* error);
  static std::optional<ScriptedInput> Load(const std::filesystem::path& path, std::string* error);

  void Add(ScriptedEvent event);
  void Poll(double realTime, InputState& state) override;
  bool Finished() const { return _next >= _events.size(); }

 private:
  static bool ControlShown(const std::string& name);

  std::vector<ScriptedEvent> _events;
  size_t _next = 0;
  double _lastFired = 0;
};

/// Applies one event to the frame's input state (shared with other sources, e.g. the bot).
void ApplyInputEvent(const ScriptedEvent& event, InputState& state);

}  // namespace engine
