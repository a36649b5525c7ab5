#pragma once
// Marks a placed track object: its kind (with the kind's identifier) and the parameters it
// was built with, so a level can be read back from its objects (PrefabConverterToData).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/ObjectData.h"
#include "platform/Component.h"

class InGameObject : public engine::Component {
  ENGINE_COMPONENT(InGameObject)

 public:
  ObjectData myObjectData;
  nlohmann::json params = nlohmann::json::object();
  /// The order the parameters were written in, so a level file reads the same when saved.
  std::vector<std::string> paramOrder;
};
