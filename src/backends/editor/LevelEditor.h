#pragma once
// The level editor: the level of one file as placed objects (LevelDataManager from its
// LevelData record, objects from the PoolManager), a top-down and a runner's-eye view, a
// palette of every kind of the registry, and pick, drag (Mover), rotate (Rotator, three
// axes), nudge, delete, duplicate and parameter steps, with undo and redo. Every change goes
// through the record; the record is read back from the objects (PrefabConverterToData).
// Save writes the level file when it passes the level check, and names what is wrong when
// it does not. A test play runs the level from the start and comes back.
#include <array>
#include <string>
#include <vector>

#include "backends/editor/EditorButton.h"
#include "backends/editor/EditorSession.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class EditorTrackStrip;
class LevelDataManager;
class LevelEditorObject;
class LevelEditorPointer;
class PoolManager;
class PrefabConverterToData;
struct LevelData;
struct TrackObjectParam;

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class LevelEditor : public engine::Component {
  ENGINE_COMPONENT(LevelEditor)

 public:
  static constexpr size_t kParamRows = 5;
  static constexpr float kPositionGrid = 0.1f;  // world units
  static constexpr float kAngleGrid = 1;        // degrees

  struct ParamRow {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::GameObject> less;
    engine::Ref<engine::GameObject> more;
  };

  EditorSession* session = nullptr;  // owned by the tool's process, outlives the scene
  engine::Ref<LevelDataManager> levelData;
  engine::Ref<PoolManager> pools;
  engine::Ref<LevelEditorPointer> pointer;
  engine::Ref<PrefabConverterToData> converter;  // on the level parent
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> selectionMarker;
  engine::Ref<engine::GameObject> track;
  // The screen.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> viewCaption;
  engine::Ref<engine::Text> lengthText;
  engine::Ref<engine::GameObject> palette;
  engine::Ref<engine::GameObject> inspector;
  engine::Ref<engine::Text> inspectorTitle;
  engine::Ref<engine::Text> inspectorPose;
  engine::Ref<engine::Image> moveModeButton;
  engine::Ref<engine::Image> rotateModeButton;
  std::array<engine::Ref<engine::Image>, 3> axisButtons;
  std::array<ParamRow, kParamRows> paramRows;
  engine::Ref<EditorTrackStrip> strip;
  /// The kinds of the palette, in its order.
  std::vector<std::string> kinds;

  void Start() override;
  void LateUpdate() override;

  void Run(EditorButton::Command command, int argument, int second);
  /// Moves the view to `along` (0..1) of the track.
  void LookAlong(float along);

  // The operations behind the controls.
  void Undo();
  void Redo();
  void Save();
  void Place(const std::string& kind);
  void Select(int index, bool centreView);
  void Delete();
  void Duplicate();
  void StepParam(size_t row, int direction);
  void Nudge(float dx, float dz);
  void StepLength(int direction);

  /// The record being edited.
  LevelData& Record();
  int Selected() const { return session ? session->selected : -1; }
  engine::GameObject* SelectedObject() const;
  engine::GameObject* ObjectAt(int index) const;

 private:
  void OnPressed(LevelEditorObject* pressed);
  void OnReleased(LevelEditorObject& released);
  /// Places the record's objects again (after a change made in the record).
  void Reload();
  /// Reads the record back from the placed objects (after a drag, and after a reload).
  void ReadBack();
  /// Keeps `before` for undo and refreshes what shows.
  void Committed(const LevelData& before);
  void Refresh();
  void RefreshInspector();
  void RefreshStrip();
  void BuildTrack();
  size_t PlaceForNew();
  static void FrameAround(const engine::GameObject& chosen, engine::GameObject& frame);
  void SetStatus(std::string text, EditorSession::Tone tone);
  void CheckLevel();
  const TrackObjectParam* ParamOfRow(size_t row) const;
  std::vector<std::string> _rowKeys;
};
