#include "flow/EventManager.h"
// The hub is header-only; this unit keeps the library's object list stable.
