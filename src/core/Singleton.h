#pragma once
// Base of scene components addressed through one class-level Instance. The first live
// component of each class takes it; a destroyed instance reads as empty for the next one.
#include "platform/Component.h"
#include "platform/Object.h"

template <class T>
class Singleton : public engine::Component {
 public:
  /// The instance, or null when none lives.
  static T* Instance() { return _instance.Get(); }

  /// Creation step. A derived class that overrides it calls this first.
  void Awake() override {
    if (!_instance) _instance = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  static inline engine::Ref<T> _instance;
};
