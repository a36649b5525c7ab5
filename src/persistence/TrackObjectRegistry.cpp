/*
 * Keeps a table of track object kinds by name and builds level objects with it. BuildTemplate
 * makes the root, lays the track and scenery, then passes each entry to BuildObject, which finds
 * the kind and runs its builder. Kinds must therefore be registered before a level is built, since
 * an entry of an unknown kind yields null and no object.
 */
#include "persistence/TrackObjectRegistry.h"

#include <cmath>

#include "persistence/InGameObject.h"
#include "persistence/ObjectData.h"
#include "persistence/TrackScenery.h"
#include "platform/SceneKit.h"
#include "platform/World.h"

std::map<std::string, TrackObjectRegistry::Kind>& TrackObjectRegistry::Kinds() {
  // Made at first use, so a Register call from another file's static initialiser finds the map
  // ready.
  static std::map<std::string, Kind> kinds;
  return kinds;
}

void TrackObjectRegistry::Register(const std::string& name, Kind kind) {
  // Registering a name again replaces the earlier kind.
  Kinds()[name] = std::move(kind);
}

const TrackObjectRegistry::Kind* TrackObjectRegistry::Find(const std::string& name) {
  auto it = Kinds().find(name);
  return it == Kinds().end() ? nullptr : &it->second;
}

std::vector<std::string> TrackObjectRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, kind] : Kinds()) names.push_back(name);
  return names;
}

engine::GameObject& TrackObjectRegistry::BuildTrack(float trackLength, float trackWidth,
                                                    engine::Transform* parent) {
  engine::GameObject& track = engine::World::Current().CreateGameObject("Track", parent);
  track.SetTag("Platform");
  // The box reaches past both ends of the level: for a trackLength of 100 it is 220 long with its
  // centre at z 90, so it runs from -20 to 200. BuildTemplate gives the scenery the same stretch,
  // so change both together. The top lies at y 0.
  const float length = trackLength + 120.0f;
  const engine::Vec3 size(trackWidth, 1.0f, length);
  track.transform().SetLocalPosition({0, -0.5f, length * 0.5f - 20.0f});
  engine::SceneKit::AddBox(track, size, kTrackColor);
  engine::SceneKit::AddBoxCollider(track, size, false);
  // A thin trigger skin on the surface: a knocked-off candle learns it has landed.
  engine::SceneKit::AddBoxCollider(track, {size.x, 0.2f, size.z}, true, {0, 0.5f, 0});
  return track;
}

engine::GameObject* TrackObjectRegistry::BuildObject(const TrackObjectEntry& item,
                                                     engine::Transform* parent) {
  const Kind* kind = Find(item.kind);
  if (!kind) return nullptr;  // the level check has reported it already
  engine::GameObject& object = engine::World::Current().CreateGameObject(item.kind, parent);
  object.transform().SetLocalPosition(item.position);
  object.transform().SetLocalEulerAngles(item.rotation);
  object.transform().SetLocalScale(item.scale);
  InGameObject& placed = object.AddComponent<InGameObject>();
  if (const ObjectData* data = ObjectData::ForKind(item.kind)) placed.myObjectData = *data;
  placed.params = item.params;
  placed.paramOrder = item.paramOrder;
  // The transform, parameters and data are set before this call, so the builder can read them and
  // may alter the transform. What it altered is measured straight afterwards.
  kind->build(object, item);
  const engine::Transform& t = object.transform();
  placed.builtOffset = t.LocalPosition() - item.position;
  placed.builtTurn = glm::inverse(engine::EulerToQuat(item.rotation)) * t.LocalRotation();
  // q and -q are the same rotation, hence the absolute value. A turn this close to none is
  // rounding and is stored as exactly none.
  if (std::abs(glm::dot(placed.builtTurn, engine::IdentityRotation)) > 1 - 1e-7f) {
    placed.builtTurn = engine::IdentityRotation;
  }
  for (int i = 0; i < 3; ++i) {
    // The builder's share is a factor: 2 asked for and 3 found gives 1.5. An axis scaled to 0
    // cannot be divided by and gets 1.
    placed.builtScale[i] = item.scale[i] != 0 ? t.LocalScale()[i] / item.scale[i] : 1;
  }
  return &object;
}

engine::GameObject& TrackObjectRegistry::BuildTemplate(const LevelTemplateData& level,
                                                       bool forPlay) {
  engine::World& world = engine::World::Current();
  engine::GameObject& root = world.CreateTemplate(level.name.empty() ? "Level" : level.name);
  BuildTrack(level.trackLength, level.trackWidth, &root.transform());
  // What stands around the track, by the level's background (a theme may name its own).
  BuildTrackScenery(root, FindSceneryStyle(level.background), -20.0f, level.trackLength + 100.0f,
                    level.trackWidth);
  for (const TrackObjectEntry& item : level.objects) {
    const Kind* kind = Find(item.kind);
    if (forPlay && kind && kind->placeOnly) continue;
    BuildObject(item, &root.transform());
  }
  return root;
}
