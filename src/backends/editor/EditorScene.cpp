/*
 * Builds the level editor's scene in code and switches between it and a test play of the edited
 * level. Begin fills the session from a level, Register gives the scene system a builder bound to
 * that session, and the builder makes the managers, links them to a LevelEditor and adds its
 * screens. The session is passed by reference throughout and lives outside the scenes, so the
 * record is still there when a test play returns.
 */
#include "backends/editor/EditorScene.h"

#include "backends/editor/EditorScreens.h"
#include "backends/editor/LevelEditor.h"
#include "backends/editor/LevelFiles.h"
#include "backends/editor/TestPlayOverlay.h"
#include "core/publisher/RemoteConfig.h"
#include "flow/GameScenes.h"
#include "liveops/SceneBackdrop.h"
#include "persistence/LevelDataManager.h"
#include "persistence/LevelEditorManager.h"
#include "persistence/LevelEditorPointer.h"
#include "persistence/ObjectData.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/PoolManager.h"
#include "persistence/PrefabConverterToData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/EventSystem.h"

using engine::GameObject;
using engine::World;

namespace {

// Two ground groups of three materials each: the track's top, its sides, its skin.
std::vector<std::shared_ptr<engine::Material>> GroundMaterials() {
  static std::vector<std::shared_ptr<engine::Material>> materials;
  // The materials are made on the first call only; later calls return a new vector that shares
  // them.
  if (materials.empty()) {
    const engine::Color colours[] = {{0.93f, 0.74f, 0.62f, 1}, {0.8f, 0.62f, 0.52f, 1},
                                     {0.93f, 0.74f, 0.62f, 1}, {0.78f, 0.8f, 0.86f, 1},
                                     {0.62f, 0.65f, 0.72f, 1}, {0.78f, 0.8f, 0.86f, 1}};
    for (const engine::Color& c : colours) {
      auto material = std::make_shared<engine::Material>("Lit", "Ground");
      material->SetMainColor(c);
      materials.push_back(material);
    }
  }
  return materials;
}

// A pool per kind, made in advance with as many objects as the level has of it.
std::vector<PoolObject> Pools(const LevelData& record) {
  GameObject& prefabs = World::Current().CreateTemplate("EditorPrefabs");
  std::vector<PoolObject> pools;
  for (const ObjectData& data : ObjectData::All()) {
    PoolObject pool;
    TrackObjectEntry item;
    item.kind = data.kind;
    // A kind without a prefab still gets its pool, so the pools keep the order and number of
    // ObjectData::All().
    if (GameObject* prefab = TrackObjectRegistry::BuildObject(item, &prefabs.transform())) {
      pool.prefab = *prefab;
    }
    // The size is how often the kind's id occurs in the record: for ids 2, 5, 2 the kind with id 2
    // gets 2, the one with id 5 gets 1 and the rest get 0.
    pool.size = static_cast<int>(std::count(record._levelObjectIDArray.begin(),
                                            record._levelObjectIDArray.end(), data.objectID));
    pools.push_back(pool);
  }
  return pools;
}

void BuildEditorScene(EditorSession& session) {
  World& world = World::Current();
  // The time scale is global, so whatever the scene before left behind is reset.
  engine::Time::SetTimeScale(1);
  // An event system that is already there is kept rather than joined by a second.
  if (!world.FindObjectOfType<engine::EventSystem>()) {
    world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
  }
  world.CreateGameObject("LevelEditorManager").AddComponent<LevelEditorManager>();

  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(cameraObject);
  engine::Camera& camera = *cameraObject.GetComponent<engine::Camera>();
  camera.farClip = 600;
  BuildSceneBackdrop(900);

  GameObject& level = world.CreateGameObject("Level");
  PrefabConverterToData& converter = level.AddComponent<PrefabConverterToData>();
  GameObject& poolObject = world.CreateGameObject("PoolManager");
  PoolManager& pools = poolObject.AddComponent<PoolManager>();
  // The pools are sized from the record, so Begin has to fill the session before this scene is
  // built.
  pools._pools = Pools(session.record);
  GameObject& dataObject = world.CreateGameObject("LevelDataManager");
  LevelDataManager& levelData = dataObject.AddComponent<LevelDataManager>();
  // Level objects go under the same object that carries the converter.
  levelData._levelParent = level.transform();
  levelData._groundMaterials = GroundMaterials();
  LevelEditorPointer& pointer =
      world.CreateGameObject("EditorPointer").AddComponent<LevelEditorPointer>();

  // A frame over the chosen object: four bars the editor fits around it every frame.
  GameObject& marker = world.CreateGameObject("Selection");
  for (const char* side : {"Front", "Back", "Left", "Right"}) {
    GameObject& bar = world.CreateGameObject(side, &marker.transform());
    engine::SceneKit::AddBox(bar, {1, 1, 1}, engine::Color{0.2f, 0.85f, 1.0f, 1});
  }

  GameObject& editorObject = world.CreateGameObject("LevelEditor");
  LevelEditor& editor = editorObject.AddComponent<LevelEditor>();
  // The editor keeps a plain pointer and does not own the session.
  editor.session = &session;
  editor.levelData = levelData;
  editor.pools = pools;
  editor.pointer = pointer;
  editor.converter = converter;
  editor.camera = camera;
  editor.selectionMarker = marker;
  // The screens come last: their buttons refer to this editor, and building them fills its text,
  // image and sheet fields.
  EditorScreens::Build(editor);
}

}  // namespace

// Replaces the record and drops all that referred to the old one: undo and redo steps belong to
// the previous level, and -1 is no valid index, so nothing is selected.
void EditorScene::Begin(EditorSession& session, const LevelTemplateData& level) {
  session.record = LevelFiles::ToLevelData(level);
  session.undo.clear();
  session.redo.clear();
  session.selected = -1;
  session.cursorZ = 20;
}

void EditorScene::Register(EditorSession& session) {
  World::Current().scenes().Register(kEditorScene, "LevelEditor",
                                     [&session] { BuildEditorScene(session); });
}

void EditorScene::Open(EditorSession& session) {
  Register(session);
  World::Current().LoadSceneNow(kEditorScene);
}

void EditorScene::StartTestPlay(EditorSession& session, const LevelTemplateData& level) {
  if (!session.content) return;
  GameContent& content = *session.content;
  // The game's content is changed before it is registered, so the scenes get the single level and
  // the overlay however Register keeps the content.
  content.levels = {level};
  content.levelSequenceFile.clear();  // one level: nothing to sequence
  content.extendGameScene = [&session] { TestPlayOverlay::Build(session); };
  GameScenes::Register(content);
  // Every test play starts from a fresh record, in the editor's own data folder.
  std::error_code ec;
  // The error_code form does not throw, and a save that does not exist, as before a first play, is
  // simply passed over.
  std::filesystem::remove(engine::DataDirectory::Path() / "Saves" / "app_data.dat", ec);
  // This is set before the preload scene is asked for, so the shorter duration is there when that
  // scene starts.
  RemoteConfig::GetInstance().Set("android_loading_duration", 0.5);
  session.testPlays += 1;
  World::Current().scenes().LoadScene(GameScenes::kPreloadScene);
}

void EditorScene::BackToEditor(EditorSession& session) {
  World& world = World::Current();
  // The game's managers are removed by hand before the editor scene loads. If a play ended before
  // the root was made, there is nothing to remove.
  if (PersistentManagerRoot* root = world.FindObjectOfType<PersistentManagerRoot>()) {
    world.Destroy(root->gameObject());
  }
  // A play can be left while the game has changed the time scale.
  engine::Time::SetTimeScale(1);
  session.status = "Back from the test play";
  session.tone = EditorSession::Tone::Fine;
  world.scenes().LoadScene(kEditorScene);
}
