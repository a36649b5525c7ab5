#pragma once
// Marks a placed track object: its kind (with the kind's identifier) and the parameters it
// was built with, so a level can be read back from its objects (PrefabConverterToData).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/ObjectData.h"
#include "platform/Component.h"
#include "platform/Math.h"

class InGameObject : public engine::Component {
  ENGINE_COMPONENT(InGameObject)

 public:
  ObjectData myObjectData;
  nlohmann::json params = nlohmann::json::object();
  /// The order the parameters were written in, so a level file reads the same when saved.
  std::vector<std::string> paramOrder;
  // How the kind's builder changed the authored pose (a candle sets its own size and
  // height): the object as placed, less these, is the pose the level file holds.
  engine::Vec3 builtOffset{0};
  engine::Quat builtTurn = engine::IdentityRotation;
  engine::Vec3 builtScale{1};

  /// The authored local pose of the object as it stands now.
  engine::Vec3 AuthoredPosition() const;
  engine::Vec3 AuthoredEulerAngles() const;
  engine::Vec3 AuthoredScale() const;
};
