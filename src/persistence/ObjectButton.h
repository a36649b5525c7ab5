#pragma once
// A clickable object in the world (the store street's buttons): a pointer press over its
// collider, or a press of its name (scripts, the bot), runs its interact event while it is
// interactable. A press that lands on the UI stays with the UI.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Pressable.h"

class ObjectButton : public engine::Component, public engine::Pressable {
  ENGINE_COMPONENT(ObjectButton)

 public:
  /// One call of the interact event, held by reference: a destroyed target is skipped, and
  /// a copied template's button calls the copy's own component.
  struct Call {
    engine::Ref<engine::Component> target;
    std::function<void(engine::Component&)> invoke;
  };

  bool interactable = true;
  std::vector<Call> interactEvent;

  template <class T>
  void AddListener(T& target, void (T::*method)()) {
    interactEvent.push_back(
        {engine::Ref<engine::Component>(static_cast<engine::Component*>(&target)),
         [method](engine::Component& c) { (static_cast<T&>(c).*method)(); }});
  }
  /// A call with a fixed argument, e.g. the index of a store's button.
  template <class T>
  void AddListener(T& target, void (T::*method)(int), int argument) {
    interactEvent.push_back(
        {engine::Ref<engine::Component>(static_cast<engine::Component*>(&target)),
         [method, argument](engine::Component& c) { (static_cast<T&>(c).*method)(argument); }});
  }

  /// Runs the interact event when it can be pressed.
  void Interact();
  /// Interactable, active and enabled.
  bool CanBePressed() const override;
  /// Whether a press at `screenPoint` (pixels) reaches this object: no UI element lies
  /// under it, and the main camera's ray through it meets this object's collider first.
  bool IsUnderPointer(const engine::Vec2& screenPoint) const;

  void Update() override;
};
