#pragma once
// The OpenGL functions the renderer draws with: libepoxy on the desktop, OpenGL ES 3.0
// (WebGL2) in the browser build. Include this, never a GL header of its own.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
