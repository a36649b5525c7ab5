/*
 * Finds the control on an object by testing its components in order with dynamic_cast; the caller
 * gets a borrowed pointer.
 */
#include "platform/Pressable.h"

#include "platform/GameObject.h"

namespace engine {

const Pressable* FindPressable(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (const auto* control = dynamic_cast<const Pressable*>(component.get())) return control;
  }
  return nullptr;
}

}  // namespace engine
