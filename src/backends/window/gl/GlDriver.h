#pragma once
// Process-wide care of the GL driver.

namespace window {

/// GLFW unloads the GL driver when it terminates; the driver's allocations for the life of
/// the process then look leaked to the leak checker. Call once a context exists: the driver
/// stays mapped until exit, which keeps them reachable.
void KeepGlDriverLoaded();

}  // namespace window
