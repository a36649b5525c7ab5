#pragma once
// A listener list keyed by (receiving object, handler method), as the event hub needs:
// removing builds the same pair again, adding a pair twice lists it twice.
#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

template <class... Args>
class GameEvent {
 public:
  template <class T>
  void Add(T* receiver, void (T::*method)(Args...)) {
    _listeners.push_back({receiver, Key(method),
                          [receiver, method](Args... args) { (receiver->*method)(args...); }});
  }

  /// Removes the last listener added with this pair; nothing when there is none.
  template <class T>
  void Remove(T* receiver, void (T::*method)(Args...)) {
    MethodKey key = Key(method);
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
      if (it->receiver == receiver && it->key == key) {
        _listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  /// Calls every listener in the order added. Listeners added or removed meanwhile take
  /// effect from the next raise.
  void Raise(Args... args) const {
    if (_listeners.empty()) return;
    std::vector<Listener> snapshot = _listeners;
    for (const Listener& l : snapshot) l.call(args...);
  }

  size_t ListenerCount() const { return _listeners.size(); }

 private:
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
  };

  template <class M>
  static MethodKey Key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "unexpected member pointer size");
    MethodKey key;
    key.type = &typeid(M);
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  std::vector<Listener> _listeners;
};
