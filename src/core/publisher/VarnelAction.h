#pragma once
// The publisher's multicast action: an ordered list of callbacks, each named by the method it
// calls. Invoking calls them in order; one that throws is logged as
//   Error Method : OnGiveTierReward() | what went wrong
// and the next one still runs. A callback on a scene object holds it by id, so once the
// object is destroyed its callback is skipped and dropped; no pointer outlives it.
//
//   OnSkipTier.Add(*this, &BattlePassPanel::SkipTier, "SkipTier");
//   OnSkipTier.Remove(*this, &BattlePassPanel::SkipTier);
//   const auto key = OnAddBattlePassPoint.Add([](int n) { ... }, "LogPoints");
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Log.h"
#include "platform/Object.h"

template <class... Args>
class VarnelAction {
 public:
  using Callback = std::function<void(Args...)>;

  /// A free callback; the key removes it again.
  uint64_t Add(Callback callback, std::string methodName) {
    Listener l;
    l.key = ++_lastKey;
    l.call = std::move(callback);
    l.methodName = std::move(methodName);
    _listeners.push_back(std::move(l));
    return _lastKey;
  }

  /// `method` of a scene object (a component), called while the object lives.
  template <class T>
  void Add(T& receiver, void (T::*method)(Args...), std::string methodName) {
    Listener l;
    l.key = ++_lastKey;
    l.receiver = static_cast<const engine::Object&>(receiver).Id();
    l.method = &typeid(method);
    l.sameMethod = [method](const void* other) {
      return *static_cast<void (T::*const*)(Args...)>(other) == method;
    };
    const engine::ObjectId id = l.receiver;
    l.call = [id, method](Args... args) {
      if (engine::Object* object = engine::ResolveObject(id)) {
        (static_cast<T*>(object)->*method)(args...);
      }
    };
    l.methodName = std::move(methodName);
    _listeners.push_back(std::move(l));
  }

  void Remove(uint64_t key) {
    std::erase_if(_listeners, [key](const Listener& l) { return l.key == key; });
  }

  /// Takes out the callbacks of this receiver and method, if there are any.
  template <class T>
  void Remove(T& receiver, void (T::*method)(Args...)) {
    const engine::ObjectId id = static_cast<const engine::Object&>(receiver).Id();
    std::erase_if(_listeners, [&](const Listener& l) {
      return !l.receiver.IsNull() && l.receiver == id && *l.method == typeid(method) &&
             l.sameMethod(&method);
    });
  }

  /// Calls every callback in order. Callbacks added or removed meanwhile count from the next
  /// invocation.
  void Invoke(Args... args) { InvokeThen({}, args...); }

  /// As Invoke, then `onComplete` once after the last callback.
  void InvokeThen(const std::function<void()>& onComplete, Args... args) {
    std::erase_if(_listeners, [](const Listener& l) { return l.Gone(); });
    const std::vector<Listener> snapshot = _listeners;
    for (const Listener& l : snapshot) {
      try {
        l.call(args...);
      } catch (const std::exception& e) {
        engine::Log::Error("Error Method : " + l.methodName + "() | " + e.what());
      } catch (...) {
        engine::Log::Error("Error Method : " + l.methodName + "() | unknown failure");
      }
    }
    if (onComplete) onComplete();
  }

  void Clear() { _listeners.clear(); }
  /// Callbacks listed, those on destroyed objects included until the next invocation.
  size_t Count() const { return _listeners.size(); }

 private:
  struct Listener {
    uint64_t key = 0;
    engine::ObjectId receiver;  // null for a free callback
    const std::type_info* method = nullptr;
    std::function<bool(const void*)> sameMethod;
    Callback call;
    std::string methodName;

    bool Gone() const { return !receiver.IsNull() && !engine::ResolveObject(receiver); }
  };

  std::vector<Listener> _listeners;
  uint64_t _lastKey = 0;
};
