#pragma once
// Errors thrown by a component's frame hook (start, fixed update, update, late update) that
// the world caught: the frame goes on with the next component. The world logs each error
// once, naming the component and its object, and hands the same text to the reporter the
// process installed (the crash reporter), if any.
#include <functional>
#include <string>

namespace engine {

class Component;

class FrameErrors {
 public:
  using Reporter = std::function<void(const std::string& message)>;

  /// Process-wide; an empty function removes it.
  static void SetReporter(Reporter reporter);
  /// Logs one line for an error `hook` of `component` threw, and reports it.
  static void Caught(const Component& component, const char* hook, const char* what);
  /// Errors caught since the process started.
  static long long Count();
};

}  // namespace engine
