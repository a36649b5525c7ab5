#pragma once
// A control that scripts and bots press by its object's name (a UI button, a button in the
// world): whether a press now would do anything, so a scripted press can wait for it.
namespace engine {

class GameObject;

class Pressable {
 public:
  virtual ~Pressable() = default;
  virtual bool CanBePressed() const = 0;
};

/// The first pressable control on `object`, or null.
const Pressable* FindPressable(const GameObject& object);

}  // namespace engine
