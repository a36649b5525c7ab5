/*
 * Runs the level editor: button commands and pointer events change one LevelData record, and the
 * scene and panels are redrawn from it. An edit copies the record as `before`, changes Record(),
 * brings the scene into line with Reload, ReadBack or BuildTrack, and ends in Committed, which
 * stores the undo step, checks the level and refreshes the screen. An object's index in the record
 * is also its child index under the converter, and selection, pointer events and the inspector
 * rely on that. LateUpdate places the camera, the strip's view box and the selection frame from
 * the session.
 */
#include "backends/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/editor/EditorScene.h"
#include "backends/editor/EditorTrackStrip.h"
#include "backends/editor/LevelFiles.h"
#include "backends/editor/TrackKinds.h"
#include "core/widgets/ScreenKit.h"
#include "persistence/InGameObject.h"
#include "persistence/LevelDataManager.h"
#include "persistence/LevelEditorObject.h"
#include "persistence/LevelEditorPointer.h"
#include "persistence/ObjectData.h"
#include "persistence/PoolManager.h"
#include "persistence/PrefabConverterToData.h"
#include "persistence/TextureSetter.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Input.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Vec3;
using Command = EditorButton::Command;
using Tone = EditorSession::Tone;

namespace {

// Each step is a whole copy of the record, so the cap bounds the memory a long session takes.
constexpr size_t kUndoSteps = 200;
constexpr float kNewObjectStep = 4;  // a duplicate stands this far ahead of its original
// The point the view is on sits this high on the screen, above the bottom panel.
constexpr float kViewPointHeight = 0.64f;
const engine::Color kChosen{0.27f, 0.6f, 0.95f, 1};
const engine::Color kNotChosen{0.62f, 0.58f, 0.68f, 1};

// On a grid, with no negative zero (a file would show "-0").
float Snap(float value, float grid) { return std::round(value / grid) * grid + 0.0f; }
// Brings each angle onto the grid and into 0 up to but not including 360, so that equal turns
// compare equal. With a grid of 1, -30 becomes 330 and 359.7 rounds to 360, which wraps to 0.
engine::Vec3 SnapAngles(const engine::Vec3& degrees, float grid) {
  engine::Vec3 out;
  for (int i = 0; i < 3; ++i) {
    float a = std::fmod(Snap(degrees[i], grid), 360.0f);
    if (a < 0) a += 360;
    // An angle within half a grid step of a full turn counts as 0. Adding 0.0f turns a negative
    // zero, as fmod gives for -360, into a plain one.
    out[i] = a >= 360 - grid * 0.5f ? 0.0f : a + 0.0f;
  }
  return out;
}
Vec3 Snap(const Vec3& v, float grid) { return {Snap(v.x, grid), Snap(v.y, grid), Snap(v.z, grid)}; }

std::string Fixed(float value) {
  char text[32];
  // No "-0.0" for a value that rounds to nothing.
  std::snprintf(text, sizeof text, "%.1f", std::abs(value) < 0.05f ? 0.0 : double(value));
  return text;
}

// The parameter's value as the editor shows it.
std::string Shown(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
  // Integers are tested before numbers in general, because the JSON library counts an integer as a
  // number too.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value.get<double>());
    return text;
  }
  return "?";
}

// One step of a parameter from `value` in `direction` (-1 or +1), inside its range.
nlohmann::json Stepped(const TrackObjectParam& p, const nlohmann::json& value, int direction) {
  using Type = TrackObjectParam::Type;
  switch (p.type) {
    case Type::Integer: {
      const long long v = value.is_number() ? value.get<long long>() : 0;
      // At a limit the value stays put: with a range of 1 to 5, a step up from 5 gives 5 again.
      return std::clamp<long long>(v + direction, static_cast<long long>(p.lo),
                                   static_cast<long long>(p.hi));
    }
    case Type::Number: {
      const double range = p.hi - p.lo;
      // The step grows with the parameter's range: a range of 3 moves by 0.1, one of 12 by 0.5 and
      // one of 100 by 1.
      const double step = range <= 5 ? 0.1 : range <= 20 ? 0.5 : 1;
      const double v = value.is_number() ? value.get<double>() : p.lo;
      // Kept on the step's grid, so the file shows 1.6, not 1.6000000000000001.
      const double next = std::round((v + step * direction) / step) * step;
      // Multiplying by a step of 0.1 can bring back a stray last digit, so the result is rounded
      // once more, to thousandths, after it is held in the range.
      return std::round(std::clamp(next, p.lo, p.hi) * 1000) / 1000;
    }
    case Type::Boolean:
      // A boolean has two values, so both directions flip it. A value that is not a boolean counts
      // as false and becomes true.
      return !(value.is_boolean() && value.get<bool>());
    case Type::Choice:
    case Type::Colour: {
      const std::vector<std::string>& options =
          p.type == Type::Choice ? p.choices : TrackKinds::PoolColours();
      if (options.empty()) return value;
      const std::string now = value.is_string() ? value.get<std::string>() : "";
      auto it = std::find(options.begin(), options.end(), now);
      const int count = static_cast<int>(options.size());
      // A value that is not among the options starts just outside the list: a step up then lands
      // on the first option and a step down on the last.
      const int at =
          it == options.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(it - options.begin());
      // Adding `count` before the second remainder keeps the index from going negative. With 4
      // options, a step down from 0 gives -1, then 3.
      return options[static_cast<size_t>(((at + direction) % count + count) % count)];
    }
  }
  return value;
}

}  // namespace

// ---- start and the frame ---------------------------------------------------------------

void LevelEditor::Start() {
  if (!session) return;
  for (const ObjectData& data : ObjectData::All()) {
    // Only kinds the registry can find are offered. Their order here fixes the numbers that the
    // Place command takes as its argument.
    if (TrackObjectRegistry::Find(data.kind)) kinds.push_back(data.kind);
  }
  if (LevelEditorPointer* p = pointer.Get()) {
    // The callbacks hold a Ref rather than a bare `this` and look it up on each call, so they do
    // nothing once it gives null.
    engine::Ref<LevelEditor> self(this);
    p->onPressed = [self](LevelEditorObject* pressed) {
      if (LevelEditor* editor = self.Get()) editor->OnPressed(pressed);
    };
    p->onReleased = [self](LevelEditorObject& released) {
      if (LevelEditor* editor = self.Get()) editor->OnReleased(released);
    };
  }
  // The manager gets a list with this one record, which is why Reload loads level 0. The list
  // holds a copy, so from here the loaded record and the session's are two objects.
  if (LevelDataManager* manager = levelData.Get()) manager->SetLevelDataList({session->record});
  BuildTrack();
  Reload();
  // A status already in the session, such as the note about a new level, is kept. Only an empty
  // one is replaced by the check's result.
  if (session->status.empty()) CheckLevel();
  Refresh();
}

void LevelEditor::LateUpdate() {
  if (!session) return;
  engine::Camera* view = camera.Get();
  const float length = Record().trackLength;
  // The view commands and LookAlong set the cursor without checking it, so it is brought into
  // range here each frame, with some room before the start and past the end.
  session->cursorZ = std::clamp(session->cursorZ, -10.0f, length + 20);
  float from = 0, to = 0;
  if (view) {
    engine::Transform& t = view->transform();
    if (session->topDown) {
      view->orthographic = true;
      view->orthographicSize = session->zoom;
      // The camera looks at the middle of the screen, so it stands behind the cursor to show that
      // point at 0.64 of the height. With zoom 24 and the cursor at 20, the centre is 20 - 0.14 *
      // 48 = 13.28 and the view runs from -10.72 to 37.28.
      const float centre = session->cursorZ - (kViewPointHeight - 0.5f) * 2 * session->zoom;
      t.SetPosition({0, 80, centre});
      t.SetRotation(engine::LookRotation({0, -1, 0}, {0, 0, 1}));
      from = centre - session->zoom;
      to = centre + session->zoom;
    } else {
      view->orthographic = false;
      // As the runner's camera sees the track, standing a little before the point.
      t.SetPosition({0, 9, session->cursorZ - 20});
      // From height 9 this direction meets the ground 22 units ahead of the camera, which is 2
      // units past the cursor.
      t.SetRotation(engine::LookRotation({0, -9, 22}));
      // Perspective has no exact stretch to report, so the strip shows a fixed one, from 6 units
      // before the cursor to 120 past it.
      from = session->cursorZ - 6;
      to = session->cursorZ + 120;
    }
    engine::World::Current().renderSettings().fog = !session->topDown;
  }
  if (EditorTrackStrip* s = strip.Get()) {
    // At least 1, so that a track of no length does not divide by zero.
    const float span = std::max(1.0f, length);
    s->ShowView(from / span, to / span);
  }
  if (engine::GameObject* marker = selectionMarker.Get()) {
    engine::GameObject* chosen = SelectedObject();
    // The frame is laid out again each frame, so it follows an object while it is dragged or
    // turned.
    marker->SetActive(chosen != nullptr);
    if (chosen) FrameAround(*chosen, *marker);
  }
}

// Lays the frame's first four children as bars around the chosen object's box, 0.3 units outside
// it and just above its highest point.
void LevelEditor::FrameAround(const engine::GameObject& chosen, engine::GameObject& frame) {
  // The box around everything the object draws, at least a small square at its foot.
  const Vec3 p = chosen.transform().Position();
  engine::Bounds box{p, Vec3(0.8f, 0, 0.8f)};
  for (const engine::MeshRenderer* renderer :
       chosen.GetComponentsInChildren<engine::MeshRenderer>()) {
    box.Encapsulate(renderer->WorldBounds());
  }
  const Vec3 lo = box.Min() - Vec3(0.3f, 0, 0.3f), hi = box.Max() + Vec3(0.3f, 0, 0.3f);
  const float y = hi.y + 0.05f, bar = 0.18f;
  frame.transform().SetPosition(Vec3(0));
  // The frame itself is kept unturned, so its bars line up with the world's axes whichever way the
  // object faces.
  frame.transform().SetRotation(engine::IdentityRotation);
  const engine::Transform& t = frame.transform();
  const Vec3 mid = (lo + hi) * 0.5f;
  const Vec3 poses[4] = {{mid.x, y, lo.z}, {mid.x, y, hi.z}, {lo.x, y, mid.z}, {hi.x, y, mid.z}};
  // The two bars across are longer by one bar width, half at each end, which fills the corners
  // where they meet the side bars.
  const Vec3 sizes[4] = {{hi.x - lo.x + bar, bar, bar},
                         {hi.x - lo.x + bar, bar, bar},
                         {bar, bar, hi.z - lo.z},
                         {bar, bar, hi.z - lo.z}};
  for (size_t i = 0; i < 4 && i < t.ChildCount(); ++i) {
    t.GetChild(i).SetPosition(poses[i]);
    t.GetChild(i).SetLocalScale(sizes[i]);
  }
}

// ---- commands ----------------------------------------------------------------------------

void LevelEditor::Run(Command command, int argument, int second) {
  if (!session) return;
  switch (command) {
    case Command::Undo:
      return Undo();
    case Command::Redo:
      return Redo();
    case Command::Save:
      return Save();
    case Command::Play: {
      std::vector<std::string> errors;
      // A test play needs a record that converts to a level and a level that passes the check.
      // Otherwise the first problem goes to the status line and the editor stays open.
      std::optional<LevelTemplateData> level = Record().ToLevel(errors);
      if (level) errors = LevelFiles::Check(*level, session->file.filename().string());
      if (!level || !errors.empty()) {
        return SetStatus("Cannot play: " + (errors.empty() ? "?" : errors.front()), Tone::Error);
      }
      // Record() may be the manager's copy. The session is what remains during the test play, so
      // it must have the latest edits before the scene is left.
      session->record = Record();
      EditorScene::StartTestPlay(*session, *level);
      return;
    }
    case Command::ToggleView:
      session->topDown = !session->topDown;
      return Refresh();
    case Command::ZoomIn:
      // Zoom is half the height in view, so dividing it moves closer: 24 becomes 19.2. The limits
      // are 6 and 80 units.
      session->zoom = std::max(6.0f, session->zoom / 1.25f);
      return;
    case Command::ZoomOut:
      session->zoom = std::min(80.0f, session->zoom * 1.25f);
      return;
    case Command::ViewForward:
      // From above, one press moves by half of what the view shows, so part of the old stretch
      // stays visible. LateUpdate keeps the result in range.
      session->cursorZ += session->topDown ? session->zoom : 30;
      return;
    case Command::ViewBack:
      session->cursorZ -= session->topDown ? session->zoom : 30;
      return;
    case Command::SelectNext:
    case Command::SelectPrevious: {
      const int count = static_cast<int>(Record().ObjectCount());
      if (count == 0) return;
      const int step = command == Command::SelectNext ? 1 : -1;
      // With nothing selected, Next starts before the first object and Previous after the last, so
      // they land on 0 and count - 1. The remainder below wraps at both ends: with 5 objects, Next
      // from 4 gives 0.
      const int from = Selected() < 0 ? (step > 0 ? -1 : count) : Selected();
      return Select(((from + step) % count + count) % count, true);
    }
    case Command::Place:
      if (argument >= 0 && argument < static_cast<int>(kinds.size())) {
        Place(kinds[static_cast<size_t>(argument)]);
      }
      return;
    case Command::Done:
      return Select(-1, false);
    case Command::Delete:
      return Delete();
    case Command::Duplicate:
      return Duplicate();
    case Command::MoveMode:
      session->mode = EditorSession::Mode::Move;
      return RefreshInspector();
    case Command::RotateMode:
      session->mode = EditorSession::Mode::Rotate;
      return RefreshInspector();
    case Command::Axis:
      session->axis = std::clamp(argument, 0, 2);
      // Choosing an axis also switches to turning, since the axis has no effect on a move.
      session->mode = EditorSession::Mode::Rotate;
      return RefreshInspector();
    case Command::ParamLess:
      return StepParam(static_cast<size_t>(argument), -1);
    case Command::ParamMore:
      return StepParam(static_cast<size_t>(argument), 1);
    case Command::Nudge:
      // One unit of `argument` is half a unit across the track; one unit of `second` is a whole
      // unit along it.
      return Nudge(argument * 0.5f, second * 1.0f);
    case Command::Length:
      return StepLength(argument);
  }
}

void LevelEditor::LookAlong(float along) {
  if (!session) return;
  session->cursorZ = along * Record().trackLength;
}

// ---- the record ------------------------------------------------------------------------------

LevelData& LevelEditor::Record() {
  // The record being edited is the one the manager has loaded; the session's copy stands in while
  // there is none. Edits go through this reference, so a caller that wants an undo step has to
  // copy the record before changing it.
  LevelData* loaded = levelData ? levelData->LoadedLevelData() : nullptr;
  return loaded ? *loaded : session->record;
}

// Finds an object's scene node by its record index, which holds as long as the converter's
// children stay in record order. Gives null for -1 and for an index past the last child.
engine::GameObject* LevelEditor::ObjectAt(int index) const {
  const PrefabConverterToData* level = converter.Get();
  if (!level || index < 0) return nullptr;
  const engine::Transform& parent = level->transform();
  if (index >= static_cast<int>(parent.ChildCount())) return nullptr;
  return &parent.GetChild(static_cast<size_t>(index)).gameObject();
}

engine::GameObject* LevelEditor::SelectedObject() const { return ObjectAt(Selected()); }

// Clears the level's objects and builds them again from the record, for edits that change the
// record first. Pointers to the old objects should not be kept across this call.
void LevelEditor::Reload() {
  LevelDataManager* manager = levelData.Get();
  if (!manager) return;
  manager->ClearLevelObjects();
  manager->LoadLevel(0);
  // Every placed object can be picked, dragged and turned.
  if (const PrefabConverterToData* level = converter.Get()) {
    const engine::Transform& parent = level->transform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      engine::GameObject& object = parent.GetChild(i).gameObject();
      // Checked first so that an object that already has the component does not get a second one.
      if (!object.GetComponent<LevelEditorObject>()) object.AddComponent<LevelEditorObject>();
    }
  }
  ReadBack();
}

void LevelEditor::ReadBack() {
  // The objects stand where the record says; what the record learns from them is the wax
  // pools' palette slots and colours, and the finish line's place.
  LevelData& record = Record();
  if (const PrefabConverterToData* level = converter.Get()) {
    // The scene is read into a scratch record and only four fields are taken over, so the authored
    // positions, turns and parameters are not overwritten by what the scene reports.
    LevelData placed;
    level->GetDataFromLevelPrefab(placed);
    record._levelCandlePoolIDArray = placed._levelCandlePoolIDArray;
    record._levelPoolsColorArray = placed._levelPoolsColorArray;
    record._levelPoolsDarkColorArray = placed._levelPoolsDarkColorArray;
    record.lastCursorZPos = placed.lastCursorZPos;
  }
  // Keeps the session's copy level with the edited record, whether the change came through Reload
  // or from a drag.
  session->record = record;
  // An undone placement can leave the selection pointing past the last object. It is dropped here,
  // before anything uses it as an index.
  if (session->selected >= static_cast<int>(record.ObjectCount())) session->selected = -1;
}

// Ends an edit that has already been made; `before` is the record as it stood ahead of it. With
// more than 200 steps the oldest goes. Redo is cleared because its records do not contain the new
// edit.
void LevelEditor::Committed(const LevelData& before) {
  session->undo.push_back(before);
  if (session->undo.size() > kUndoSteps) session->undo.erase(session->undo.begin());
  session->redo.clear();
  CheckLevel();
  Refresh();
}

void LevelEditor::Undo() {
  if (session->undo.empty()) return SetStatus("Nothing to undo", Tone::Fine);
  // The current record has to be saved for redo before the next line overwrites it. Undo does not
  // end in Committed, which would clear the redo steps.
  session->redo.push_back(Record());
  Record() = session->undo.back();
  session->undo.pop_back();
  Reload();
  CheckLevel();
  Refresh();
}

void LevelEditor::Redo() {
  if (session->redo.empty()) return SetStatus("Nothing to redo", Tone::Fine);
  // The mirror of Undo: the current record goes back on the undo list, so undo and redo can be
  // stepped through in either direction.
  session->undo.push_back(Record());
  Record() = session->redo.back();
  session->redo.pop_back();
  Reload();
  CheckLevel();
  Refresh();
}

void LevelEditor::Save() {
  std::vector<std::string> errors;
  std::optional<LevelTemplateData> level = Record().ToLevel(errors);
  // The file is written only if the record converts to a level. Either step can fail, and the
  // first problem it reports is shown, or "?" if it gives none.
  if (level && LevelFiles::Save(*level, session->file, errors)) {
    return SetStatus("Saved " + session->file.filename().string(), Tone::Fine);
  }
  SetStatus("Not saved: " + (errors.empty() ? std::string("?") : errors.front()), Tone::Error);
}

void LevelEditor::Place(const std::string& kind) {
  const ObjectData* data = ObjectData::ForKind(kind);
  // An unknown kind returns before the record is touched, so it leaves no undo step.
  if (!data) return;
  const LevelData before = Record();
  // The cursor may stand before the start or past the end, but a new object goes on the track at a
  // whole unit: 37.4 gives 37 and -10 gives 0.
  const float z = std::clamp(Snap(session->cursorZ, 1), 0.0f, Record().trackLength);
  const size_t at = PlaceForNew();
  Record().InsertObject(at, data->objectID, {0, kind == "coin" ? 0.8f : 0.0f, z}, Vec3(0), Vec3(1),
                        nlohmann::ordered_json::object());
  Reload();
  session->selected = static_cast<int>(at);
  session->mode = EditorSession::Mode::Move;
  Committed(before);
}

void LevelEditor::Select(int index, bool centreView) {
  // -1 clears the selection, and so does an index past the last object. Selecting is not an edit,
  // so it adds no undo step.
  session->selected = index < static_cast<int>(Record().ObjectCount()) ? index : -1;
  if (centreView && session->selected >= 0) {
    session->cursorZ = Record()._levelObjectPosArray[static_cast<size_t>(index)].z;
  }
  Refresh();
}

size_t LevelEditor::PlaceForNew() {
  // Level files end with their finish line: a new object goes in before it.
  const LevelData& record = Record();
  const size_t n = record.ObjectCount();
  const ObjectData* last = n > 0 ? ObjectData::ForId(record._levelObjectIDArray[n - 1]) : nullptr;
  // With 12 objects and the finish last, the new one gets index 11 and the finish moves to 12.
  // Without a finish at the end, it is appended.
  return last && last->kind == "finish" ? n - 1 : n;
}

void LevelEditor::Delete() {
  if (Selected() < 0) return;
  const LevelData before = Record();
  Record().RemoveObject(static_cast<size_t>(Selected()));
  // The index would now name the object that followed the deleted one, so the selection is
  // cleared.
  session->selected = -1;
  Reload();
  Committed(before);
}

void LevelEditor::Duplicate() {
  const int i = Selected();
  if (i < 0) return;
  const LevelData before = Record();
  LevelData& record = Record();
  const size_t k = static_cast<size_t>(i);
  Vec3 position = record._levelObjectPosArray[k];
  // The copy does not go past the track's end: on a track of 200, an original at 198 gives a copy
  // at 200 rather than 202.
  position.z = std::min(position.z + kNewObjectStep, record.trackLength);
  const size_t at = PlaceForNew();
  record.InsertObject(at, record._levelObjectIDArray[k], position, record._levelObjectRotArray[k],
                      record._levelObjectScaleArray[k], record._levelObjectParamsArray[k]);
  Reload();
  // The copy becomes the selection, so pressing Duplicate again sets the next one a step further
  // on.
  session->selected = static_cast<int>(at);
  Committed(before);
}

void LevelEditor::Nudge(float dx, float dz) {
  const int i = Selected();
  if (i < 0) return;
  const LevelData before = Record();
  Vec3& p = Record()._levelObjectPosArray[static_cast<size_t>(i)];
  // The whole position is snapped, not just the part that moved. On a grid of 0.1, an x of 1.23
  // nudged by 0.5 becomes 1.7.
  p = Snap(p + Vec3(dx, 0, dz), kPositionGrid);
  Reload();
  Committed(before);
}

// Finds the parameter behind an inspector row through the keys RefreshInspector stored when it
// last filled the rows. Gives null when nothing is selected, the row is not in use or the kind has
// no schema, and callers must check for that.
const TrackObjectParam* LevelEditor::ParamOfRow(size_t row) const {
  const int i = Selected();
  if (i < 0 || row >= _rowKeys.size()) return nullptr;
  // Record() is not const because edits go through it; here it is only read.
  const ObjectData* data = ObjectData::ForId(
      const_cast<LevelEditor*>(this)->Record()._levelObjectIDArray[static_cast<size_t>(i)]);
  const TrackObjectRegistry::Kind* kind = data ? TrackObjectRegistry::Find(data->kind) : nullptr;
  if (!kind || !kind->schema) return nullptr;
  for (const TrackObjectParam& p : *kind->schema) {
    if (_rowKeys[row] == p.key) return &p;
  }
  return nullptr;
}

void LevelEditor::StepParam(size_t row, int direction) {
  const TrackObjectParam* p = ParamOfRow(row);
  if (!p) return;
  const LevelData before = Record();
  nlohmann::ordered_json& params =
      Record()._levelObjectParamsArray[static_cast<size_t>(Selected())];
  // A parameter the record does not hold yet steps from its default. The result is then written to
  // the record, so the inspector stops marking it as default.
  const nlohmann::ordered_json current =
      params.contains(p->key) ? params[p->key] : nlohmann::ordered_json(p->fallback);
  params[p->key] = Stepped(*p, nlohmann::json(current), direction);
  Reload();
  Committed(before);
}

void LevelEditor::StepLength(int direction) {
  const LevelData before = Record();
  // The length is snapped to tens before the step is added, so 134 goes to 140 on a step up and to
  // 120 on a step down. It stays between 20 and 2000.
  Record().trackLength =
      std::clamp(Snap(Record().trackLength, 10) + 10.0f * direction, 20.0f, 2000.0f);
  // The ground and its ruler are made for one length, so they are rebuilt. The objects keep their
  // places and need no Reload.
  BuildTrack();
  // ReadBack does not run on this path, so the session's copy is brought up to date here.
  session->record = Record();
  Committed(before);
}

// ---- the pointer -------------------------------------------------------------------------

void LevelEditor::OnPressed(LevelEditorObject* pressed) {
  // A press that comes with no object leaves the selection alone; the Done command is what clears
  // it.
  if (!pressed) return;
  // The sibling index is the object's index in the record, as in ObjectAt.
  session->selected = pressed->transform().SiblingIndex();
  if (session->mode == EditorSession::Mode::Move) {
    pressed->SelectObject();
  } else {
    pressed->RotateObject(session->axis, 2);
  }
  Refresh();
}

// Takes a dragged or turned object's pose back into the record. The pose is read without the
// offset and turn the object was built with; these are added again whenever the scene object is
// set.
void LevelEditor::OnReleased(LevelEditorObject& released) {
  InGameObject* placed = released.gameObject().GetComponent<InGameObject>();
  const int i = released.transform().SiblingIndex();
  LevelData& record = Record();
  if (!placed || i < 0 || i >= static_cast<int>(record.ObjectCount())) return;
  engine::Transform& t = released.transform();
  // On the editor's grid: positions to a tenth of a unit, angles to a degree.
  const size_t k = static_cast<size_t>(i);
  const Vec3 position = Snap(placed->AuthoredPosition(), kPositionGrid);
  const Vec3 angles = SnapAngles(placed->AuthoredEulerAngles(), kAngleGrid);
  const bool moved = position != record._levelObjectPosArray[k];
  // The record's angles are snapped for the comparison too. A file may hold -30 where the object
  // reads 330, and that must not count as a turn.
  const bool turned = angles != SnapAngles(record._levelObjectRotArray[k], kAngleGrid);
  if (!moved && !turned) {
    // A tap: the object goes back exactly where the record has it.
    t.SetPosition(record._levelObjectPosArray[k] + placed->builtOffset);
    t.SetLocalRotation(engine::EulerToQuat(record._levelObjectRotArray[k]) * placed->builtTurn);
    return;
  }
  // The scene object is moved onto the grid as well, so it stands exactly where the record will
  // say without a Reload.
  t.SetPosition(position + placed->builtOffset);
  t.SetLocalRotation(engine::EulerToQuat(angles) * placed->builtTurn);
  // Copied before the next lines write to `record`, which is a reference to the live record, so
  // the undo step holds the old pose.
  const LevelData before = record;
  record._levelObjectPosArray[k] = position;
  // After a plain move the record keeps its own angles, so a file's -30 is not rewritten as 330.
  if (turned) record._levelObjectRotArray[k] = angles;
  // The object already stands in place, so reading back is enough; it updates the fields that
  // depend on where objects are.
  ReadBack();
  Committed(before);
}

// ---- what shows --------------------------------------------------------------------------

void LevelEditor::SetStatus(std::string text, Tone tone) {
  // Text and tone are kept in the session, so Refresh can show them again, also in a new scene
  // after a test play.
  session->status = std::move(text);
  session->tone = tone;
  if (engine::Text* status = statusText.Get()) {
    status->SetText(session->status);
    status->color = tone == Tone::Error     ? ScreenKit::kRed
                    : tone == Tone::Warning ? ScreenKit::kOrange
                                            : ScreenKit::kGreen;
  }
}

// Tries the conversion and check that a test play needs and puts the outcome in the status line,
// replacing what was there. A problem is only a warning, since a level may be incomplete while it
// is being edited.
void LevelEditor::CheckLevel() {
  std::vector<std::string> errors;
  std::optional<LevelTemplateData> level = Record().ToLevel(errors);
  if (level) errors = LevelFiles::Check(*level, session->file.filename().string());
  if (errors.empty()) {
    SetStatus("Ready to save: " + std::to_string(Record().ObjectCount()) + " objects", Tone::Fine);
  } else {
    SetStatus("Save will refuse: " + errors.front(), Tone::Warning);
  }
}

// Brings the labels, panels and strip into line with the session and the record. It changes
// neither the record nor the undo steps, so it can be called after any change.
void LevelEditor::Refresh() {
  if (engine::Text* title = titleText.Get()) {
    title->SetText("<b>" + session->file.filename().string() + "</b>  " + Record().levelName);
  }
  if (engine::Text* status = statusText.Get()) status->SetText(session->status);
  SetStatus(session->status, session->tone);
  if (engine::Text* view = viewCaption.Get()) view->SetText(session->topDown ? "TOP" : "RUNNER");
  if (engine::Text* length = lengthText.Get()) {
    length->SetText("Track " + std::to_string(static_cast<int>(Record().trackLength)) + " long");
  }
  // Asks for the object in the scene, not just an index. The palette and the inspector take turns:
  // one shows exactly when the other is hidden.
  const bool chosen = SelectedObject() != nullptr;
  if (engine::GameObject* p = palette.Get()) p->SetActive(!chosen);
  if (engine::GameObject* i = inspector.Get()) i->SetActive(chosen);
  RefreshInspector();
  RefreshStrip();
}

void LevelEditor::RefreshInspector() {
  const int i = Selected();
  LevelData& record = Record();
  // With nothing selected the rows and their keys stay as they were; ParamOfRow checks the
  // selection itself before using them.
  if (i < 0 || i >= static_cast<int>(record.ObjectCount())) return;
  const size_t k = static_cast<size_t>(i);
  const ObjectData* data = ObjectData::ForId(record._levelObjectIDArray[k]);
  const std::string kind = data ? data->kind : "?";
  if (engine::Text* title = inspectorTitle.Get()) {
    title->SetText("<b>" + TrackKinds::Label(kind) + "</b>  object " + std::to_string(i));
  }
  if (engine::Text* pose = inspectorPose.Get()) {
    const Vec3 p = record._levelObjectPosArray[k];
    const Vec3 r = record._levelObjectRotArray[k];
    pose->SetText("x " + Fixed(p.x) + "   z " + Fixed(p.z) + "   turned " + Fixed(r.x) + " / " +
                  Fixed(r.y) + " / " + Fixed(r.z));
  }
  const bool rotating = session->mode == EditorSession::Mode::Rotate;
  if (engine::Image* b = moveModeButton.Get()) b->color = rotating ? kNotChosen : kChosen;
  if (engine::Image* b = rotateModeButton.Get()) b->color = rotating ? kChosen : kNotChosen;
  for (size_t a = 0; a < axisButtons.size(); ++a) {
    if (engine::Image* b = axisButtons[a].Get()) {
      // An axis is highlighted only while turning, although the session remembers the choice
      // during moves.
      b->color = rotating && session->axis == static_cast<int>(a) ? kChosen : kNotChosen;
    }
  }
  // Filled again in the order of the rows. The rows in use come first without gaps, so a row's
  // number is also its index in the keys, which ParamOfRow relies on.
  _rowKeys.clear();
  const TrackObjectRegistry::Kind* found = TrackObjectRegistry::Find(kind);
  const nlohmann::ordered_json& params = record._levelObjectParamsArray[k];
  for (size_t row = 0; row < paramRows.size(); ++row) {
    ParamRow& r = paramRows[row];
    // Rows beyond the kind's schema are hidden. If a schema has more parameters than there are
    // rows, the rest are not shown.
    const bool used = found && found->schema && row < found->schema->size();
    if (engine::GameObject* object = r.row.Get()) object->SetActive(used);
    if (!used) continue;
    const TrackObjectParam& p = (*found->schema)[row];
    _rowKeys.push_back(p.key);
    if (engine::Text* name = r.name.Get()) name->SetText(p.key);
    std::string shown;
    if (params.contains(p.key)) {
      shown = "<b>" + Shown(nlohmann::json(params[p.key])) + "</b>";
    } else {
      const std::string fallback = Shown(p.fallback);
      // An empty default has no text to show and appears as "auto"; others read like "1.5
      // (default)".
      shown = fallback.empty() ? "auto" : fallback + "  (default)";
    }
    if (engine::Text* value = r.value.Get()) {
      value->SetText(shown);
      // A colour shows in itself.
      const engine::Color ink = ScreenKit::kInk;
      value->color = p.type == TrackObjectParam::Type::Colour && params.contains(p.key)
                         ? engine::Color::FromHex(Shown(nlohmann::json(params[p.key])).c_str(), ink)
                         : ink;
    }
    // Scripts press a parameter's steps by its name.
    if (engine::GameObject* less = r.less.Get())
      less->SetName(std::string("EditorParamLess_") + p.key);
    if (engine::GameObject* more = r.more.Get())
      more->SetName(std::string("EditorParamMore_") + p.key);
  }
}

void LevelEditor::RefreshStrip() {
  EditorTrackStrip* s = strip.Get();
  if (!s) return;
  const LevelData& record = Record();
  const float span = std::max(1.0f, record.trackLength);
  std::vector<float> along;
  std::vector<engine::Color> colours;
  for (size_t i = 0; i < record.ObjectCount(); ++i) {
    // On a track of 200, an object at 50 gets its mark at 0.25. One beyond either end is marked at
    // that end rather than outside the strip.
    along.push_back(std::clamp(record._levelObjectPosArray[i].z / span, 0.0f, 1.0f));
    const ObjectData* data = ObjectData::ForId(record._levelObjectIDArray[i]);
    engine::Color c = TrackKinds::Colour(data ? data->kind : "");
    // The selected object's mark is white in place of its kind's colour, so the strip has to be
    // refreshed when the selection changes.
    if (static_cast<int>(i) == Selected()) c = engine::Color{1, 1, 1, 1};
    colours.push_back(c);
  }
  s->ShowMarks(along, colours);
}

void LevelEditor::BuildTrack() {
  engine::World& world = engine::World::Current();
  // The previous ground is removed first, so a change of length does not leave two tracks lying on
  // each other.
  if (engine::GameObject* old = track.Get()) world.Destroy(*old);
  const LevelData& record = Record();
  engine::GameObject& ground =
      TrackObjectRegistry::BuildTrack(record.trackLength, record.trackWidth, nullptr);
  // The level's ground group, as the level data names it.
  TextureSetter& look = ground.AddComponent<TextureSetter>();
  if (LevelDataManager* manager = levelData.Get())
    look.LoadObject(manager->GetGroundMaterials()[0]);
  // A ruler every ten units: a mark across the track and its distance beside it.
  engine::GameObject& ruler = world.CreateGameObject("Ruler", nullptr);
  // The ruler hangs under the ground, the object that `track` holds and the next build destroys.
  ruler.transform().SetParent(&ground.transform(), true);
  // Marks stop at the last full ten: a length of 134 gives 0 to 130.
  for (int z = 0; z <= static_cast<int>(record.trackLength); z += 10) {
    engine::GameObject& mark = world.CreateGameObject("Mark", &ruler.transform());
    mark.transform().SetPosition({0, 0.01f, float(z)});
    // Marks at multiples of 50 are about twice as thick as the rest, which makes distances easier
    // to count. Each spans the full track width.
    engine::SceneKit::AddBox(mark, {record.trackWidth, 0.02f, z % 50 == 0 ? 0.22f : 0.1f},
                             engine::Color{0.78f, 0.58f, 0.48f, 1});
    engine::GameObject& label = world.CreateGameObject("Distance", &ruler.transform());
    // The number stands 1.2 units outside the track's edge: at x 6.2 for a width of 10.
    label.transform().SetPosition({record.trackWidth * 0.5f + 1.2f, 0.05f, float(z)});
    label.transform().SetRotation(engine::EulerToQuat({90, 0, 0}));  // lying face up
    engine::Text3D& text = label.AddComponent<engine::Text3D>(std::to_string(z));
    text.fontSize = 16;
    text.alignment = engine::TextAlignment::Left;
    text.color = engine::Color{0.16f, 0.22f, 0.14f, 1};
  }
  // Remembered so that the next call can find this ground and replace it.
  track = ground;
}
