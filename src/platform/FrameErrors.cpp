/*
 * Counts each caught hook error, builds one line naming the component, its object and the hook,
 * logs it, then passes the same text to the reporter if one is set.
 */
#include "platform/FrameErrors.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so setting a reporter does not depend on static
// initialization order.
FrameErrors::Reporter& CurrentReporter() {
  static FrameErrors::Reporter reporter;
  return reporter;
}

long long g_count = 0;

}  // namespace

void FrameErrors::SetReporter(Reporter reporter) { CurrentReporter() = std::move(reporter); }

void FrameErrors::Caught(const Component& component, const char* hook, const char* what) {
  ++g_count;
  std::string message(component.TypeName());
  message += " on \"";
  message += component.gameObject().Name();
  message += "\" (";
  message += hook;
  message += "): ";
  message += what;
  Log::Error(message);
  if (const Reporter& reporter = CurrentReporter()) reporter(message);
}

long long FrameErrors::Count() { return g_count; }

}  // namespace engine
