/*
 * Hands the save folder to the page's persist callback, if the page defines one, after atomic
 * writes in that folder and when the page is hidden or left.
 */
#include "backends/web/PageSaves.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/files/AtomicFile.h"

namespace web {
namespace {

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) PageSaves::Persist();
  return EM_FALSE;
}

}  // namespace

void PageSaves::Install() {
  // The added slash makes this a folder test: "/saves/a" passes, "/saves2/a" does not.
  engine::SetAfterAtomicWrite([](const std::filesystem::path& path) {
    // Only the save folder is in IndexedDB.
    if (path.string().rfind(std::string(kFolder) + "/", 0) == 0) Persist();
  });
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
  EM_ASM({
    addEventListener(
        'pagehide', function() {
          if (Module.candlesPersist) Module.candlesPersist();
        });
  });
}

void PageSaves::Persist() {
  EM_ASM({
    if (Module.candlesPersist) Module.candlesPersist();
  });
}

}  // namespace web
