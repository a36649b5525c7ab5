#include "persistence/TrackObjectRegistry.h"

#include "persistence/TrackScenery.h"
#include "platform/SceneKit.h"
#include "platform/World.h"

std::map<std::string, TrackObjectRegistry::Kind>& TrackObjectRegistry::Kinds() {
  static std::map<std::string, Kind> kinds;
  return kinds;
}

void TrackObjectRegistry::Register(const std::string& name, Kind kind) {
  Kinds()[name] = std::move(kind);
}

const TrackObjectRegistry::Kind* TrackObjectRegistry::Find(const std::string& name) {
  auto it = Kinds().find(name);
  return it == Kinds().end() ? nullptr : &it->second;
}

engine::GameObject& TrackObjectRegistry::BuildTemplate(const LevelTemplateData& level) {
  engine::World& world = engine::World::Current();
  engine::GameObject& root = world.CreateTemplate(level.name.empty() ? "Level" : level.name);

  // The ground runs from a little behind the start to the end of the store street.
  engine::GameObject& track = world.CreateGameObject("Track", &root.transform());
  track.SetTag("Platform");
  const float length = level.trackLength + 120.0f;
  const engine::Vec3 size(level.trackWidth, 1.0f, length);
  track.transform().SetLocalPosition({0, -0.5f, length * 0.5f - 20.0f});
  engine::SceneKit::AddBox(track, size, engine::Color{0.93f, 0.74f, 0.62f, 1});
  engine::SceneKit::AddBoxCollider(track, size, false);
  // A thin trigger skin on the surface: a knocked-off candle learns it has landed.
  engine::SceneKit::AddBoxCollider(track, {size.x, 0.2f, size.z}, true, {0, 0.5f, 0});
  // What stands around the track, by the level's background (a theme may name its own).
  BuildTrackScenery(root, FindSceneryStyle(level.background), -20.0f, length - 20.0f,
                    level.trackWidth);

  for (const TrackObjectEntry& item : level.objects) {
    const Kind* kind = Find(item.kind);
    if (!kind) continue;  // the level check has reported it already
    engine::GameObject& object = world.CreateGameObject(item.kind, &root.transform());
    object.transform().SetLocalPosition(item.position);
    object.transform().SetLocalEulerAngles(item.rotation);
    object.transform().SetLocalScale(item.scale);
    kind->build(object, item);
  }
  return root;
}
