/*
 * Turns lines of JSON into timed events and replays them into a frame's input state. Load reads
 * the file for Parse, which checks each line and queues it through Add. Poll then applies events
 * from `_next` onwards until it meets one that is not ready, so a waiting event also holds back
 * those behind it. Fired events stay in the list, and `_next` marks where the rest begin.
 */
#include "platform/ScriptedInput.h"

#include <algorithm>
#include <sstream>

#include "platform/Pressable.h"
#include "platform/World.h"
#include "platform/files/AtomicFile.h"
#include "platform/json/JsonRecord.h"

namespace engine {

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string* error) {
  ScriptedInput script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the file.
    ++number;
    // '\r' counts as blank so that an empty line in a file with Windows line ends is skipped.
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    nlohmann::json j = ParseJson(line, &why);
    if (!j.is_object()) return fail("not a JSON object" + (why.empty() ? "" : " (" + why + ")"));
    ScriptedEvent e;
    // "after" wins when a line has both keys.
    const char* timeKey = j.contains("after") ? "after" : "t";
    if (!j.contains(timeKey) || !j[timeKey].is_number() || j[timeKey].get<double>() < 0) {
      return fail("needs a time \"t\" or \"after\" in seconds, 0 or more");
    }
    e.time = j[timeKey].get<double>();
    e.relative = j.contains("after");
    // "when" needs "press", which is also tested first below, so only a Press event can have
    // whenShown set.
    if (j.contains("when")) {
      if (j["when"] != "shown" || !j.contains("press")) {
        return fail("\"when\" is \"shown\", on a press");
      }
      e.whenShown = true;
    }
    if (j.contains("press")) {
      if (!j["press"].is_string()) return fail("\"press\" names a control");
      e.kind = ScriptedEvent::Kind::Press;
      e.text = j["press"].get<std::string>();
    } else if (j.contains("text")) {
      if (!j["text"].is_string()) return fail("\"text\" is a string");
      e.kind = ScriptedEvent::Kind::Text;
      e.text = j["text"].get<std::string>();
    } else if (j.contains("touch")) {
      // A value that is not a string becomes "" and ends in the same error as an unknown phase.
      std::string phase = j["touch"].is_string() ? j["touch"].get<std::string>() : "";
      if (phase == "down") {
        e.kind = ScriptedEvent::Kind::TouchDown;
      } else if (phase == "move") {
        e.kind = ScriptedEvent::Kind::TouchMove;
      } else if (phase == "up") {
        e.kind = ScriptedEvent::Kind::TouchUp;
      } else {
        return fail("\"touch\" is \"down\", \"move\" or \"up\"");
      }
      // Screen pixels, with room to drag far off the screen; moves are differences of them.
      constexpr float kReach = 1e6f;
      // An up may leave out its position: ApplyInputEvent ends the touch where the finger last
      // was.
      const bool needsPosition = e.kind != ScriptedEvent::Kind::TouchUp;
      const std::optional<float> x =
          j.contains("x") ? JsonFloat(j["x"], -kReach, kReach) : std::nullopt;
      const std::optional<float> y =
          j.contains("y") ? JsonFloat(j["y"], -kReach, kReach) : std::nullopt;
      if (needsPosition && !(x && y)) {
        return fail("a touch needs numbers \"x\" and \"y\" from -1000000 to 1000000");
      }
      if (x && y) e.position = {*x, *y};
    } else {
      return fail("needs \"press\", \"touch\" or \"text\"");
    }
    script.Add(std::move(e));
  }
  return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& path,
                                                 std::string* error) {
  std::string why;
  const std::optional<std::string> text = ReadFile(path, &why);
  if (!text) {
    if (error) *error = why;
    return std::nullopt;
  }
  auto script = Parse(*text, &why);
  if (!script && error) *error = path.string() + ", " + why;
  return script;
}

void ScriptedInput::Add(ScriptedEvent event) {
  if (event.relative || (!_events.empty() && _events.back().relative)) {
    _events.push_back(std::move(event));  // paced by what came before: file order
    return;
  }
  // Searches only events that have not fired, so a late addition whose time has passed lands at
  // `_next` or after and is not skipped. upper_bound puts equal times after those already there:
  // adding 1 to 1, 3 gives 1, 1, 3 with the new one second.
  auto at = std::upper_bound(_events.begin() + static_cast<long>(_next), _events.end(), event.time,
                             [](double t, const ScriptedEvent& e) { return t < e.time; });
  _events.insert(at, std::move(event));
}

void ScriptedInput::Poll(double realTime, InputState& state) {
  while (_next < _events.size()) {
    const ScriptedEvent& e = _events[_next];
    // A relative event counts from the frame in which the last one fired, not from when that was
    // due: if an event due at 1.0 fires at 1.02, "after" 0.5 means 1.52. With nothing fired yet it
    // counts from 0.
    const double due = e.relative ? _lastFired + e.time : e.time;
    // The tiny slack keeps rounding in the sum from delaying an event by a frame.
    if (due > realTime + 1e-9) break;
    // The event stays at `_next` and is tried again at the next Poll.
    if (e.whenShown && !ControlShown(e.text)) break;
    ApplyInputEvent(e, state);
    _lastFired = realTime;
    ++_next;
  }
}

bool ScriptedInput::ControlShown(const std::string& name) {
  // Without a world the press keeps waiting rather than failing.
  if (!World::HasCurrent()) return false;
  GameObject* object = World::Current().FindGameObject(name);
  if (!object || !object->ActiveInHierarchy()) return false;
  const Pressable* control = FindPressable(*object);
  // An active object with no Pressable counts as shown, so only a control that refuses presses
  // holds the script back.
  return !control || control->CanBePressed();
}

void ApplyInputEvent(const ScriptedEvent& e, InputState& state) {
  // Scripts drive a single finger, id 0; touches with other ids are left alone. The mouse fields
  // follow that finger.
  auto finger = std::find_if(state.touches.begin(), state.touches.end(),
                             [](const Touch& t) { return t.fingerId == 0; });
  switch (e.kind) {
    case ScriptedEvent::Kind::Press:
      state.pressedControls.push_back(e.text);
      break;
    case ScriptedEvent::Kind::Text:
      state.typedText += e.text;
      break;
    case ScriptedEvent::Kind::TouchDown:
      if (finger == state.touches.end()) {
        state.touches.push_back(Touch{0, e.position, Vec2(0), TouchPhase::Began});
      } else {
        *finger = Touch{0, e.position, Vec2(0), TouchPhase::Began};
      }
      state.mousePosition = e.position;
      state.mouseHeld = true;
      state.mousePressed = true;
      break;
    case ScriptedEvent::Kind::TouchMove:
      if (finger == state.touches.end()) break;  // a move without a finger down is ignored
      // Moves applied in one frame add up: 540 to 600 to 700 gives 160. The difference must be
      // taken before the position is overwritten.
      finger->deltaPosition += e.position - finger->position;
      finger->position = e.position;
      // A finger that went down in this frame stays Began, or a move right after it would hide the
      // start of the touch.
      if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
      state.mousePosition = e.position;
      break;
    case ScriptedEvent::Kind::TouchUp:
      if (finger == state.touches.end()) break;
      // The touch stays in the list as Ended so the game can see it finish. A down and an up in
      // one frame leave both mousePressed and mouseReleased set.
      finger->phase = TouchPhase::Ended;
      state.mouseHeld = false;
      state.mouseReleased = true;
      break;
  }
}

}  // namespace engine
