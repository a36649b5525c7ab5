#pragma once
// A listener list keyed by (receiving object, handler method), as the event hub needs:
// removing builds the same pair again, adding a pair twice lists it twice. A raise calls the
// listeners as they were when it began and allocates nothing: one removed meanwhile still
// hears this raise, one added meanwhile hears the next.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

template <class... Args>
class GameEvent {
 public:
  template <class T>
  void Add(T* receiver, void (T::*method)(Args...)) {
    _listeners.push_back(std::make_unique<Listener>(
        Listener{receiver, Key(method),
                 [receiver, method](Args... args) { (receiver->*method)(args...); }}));
  }

  /// Removes the last listener added with this pair; nothing when there is none.
  template <class T>
  void Remove(T* receiver, void (T::*method)(Args...)) {
    MethodKey key = Key(method);
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
      Listener& l = **it;
      if (l.removedAt != kListening || l.receiver != receiver || !(l.key == key)) continue;
      if (_raising > 0) {
        l.removedAt = _lastRaise;  // still heard by the raises that have begun
      } else {
        _listeners.erase(std::next(it).base());
      }
      return;
    }
  }

  /// Calls every listener in the order added. Listeners added or removed meanwhile take
  /// effect from the next raise.
  void Raise(Args... args) const {
    if (_listeners.empty()) return;
    const uint64_t raise = ++_lastRaise;
    const size_t count = _listeners.size();
    ++_raising;
    for (size_t i = 0; i < count; ++i) {
      // Each listener lives on the heap, so it stays put while the list grows.
      const Listener& l = *_listeners[i];
      if (l.removedAt >= raise) l.call(args...);
    }
    if (--_raising == 0) {
      std::erase_if(_listeners, [](const auto& l) { return l->removedAt != kListening; });
    }
  }

  size_t ListenerCount() const {
    size_t count = 0;
    for (const auto& l : _listeners) count += l->removedAt == kListening;
    return count;
  }

 private:
  static constexpr uint64_t kListening = UINT64_MAX;

  struct MethodKey {
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
      return *a.type == *b.type && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
    }
  };
  struct Listener {
    const void* receiver;
    MethodKey key;
    std::function<void(Args...)> call;
    uint64_t removedAt = kListening;  // the last raise begun before it was removed
  };

  template <class M>
  static MethodKey Key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "unexpected member pointer size");
    MethodKey key;
    key.type = &typeid(M);
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  // Raising does not change who listens, so a const event can be raised.
  mutable std::vector<std::unique_ptr<Listener>> _listeners;
  mutable uint64_t _lastRaise = 0;
  mutable int _raising = 0;
};
