/*
 * Holds the process-wide default font behind a mutex: the first Default call without one looks for
 * the font family, and while none is held the segment font stands in.
 */
#include "platform/ui/UIFont.h"

#include <mutex>

#include "platform/ui/FamilyFont.h"
#include "platform/ui/SegmentFont.h"

namespace engine {
namespace {
std::mutex g_fontMutex;
std::shared_ptr<UIFont> g_default;
bool g_looked = false;
}  // namespace

std::shared_ptr<UIFont> UIFont::Fallback() {
  static const std::shared_ptr<UIFont> fallback = std::make_shared<SegmentFont>();
  return fallback;
}

std::shared_ptr<UIFont> UIFont::Default() {
  std::lock_guard lock(g_fontMutex);
  if (!g_default && !g_looked) {
    g_looked = true;  // the font files are looked for once
    g_default = FamilyFont::FromDefaultFamily();
  }
  return g_default ? g_default : Fallback();
}

void UIFont::SetDefault(std::shared_ptr<UIFont> font) {
  std::lock_guard lock(g_fontMutex);
  // Set for null too, so Default then stays on the fallback instead of searching the font files.
  g_looked = true;
  g_default = std::move(font);
}

}  // namespace engine
