/*
 * Walks the libraries loaded in the process and reopens the GL driver's with RTLD_NODELETE, so
 * that a later unload leaves them mapped.
 */
#include "backends/window/gl/GlDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace window {

void KeepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") ||
                     std::strstr(name, "libEGL_mesa"))) {
          // RTLD_NOLOAD keeps this from loading anything new: it only adds the flag.
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace window
