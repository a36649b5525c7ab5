#include "AllocationCounter.h"

// The counting allocator of the allocation test, for every benchmark program.
#include "support/CountingNew.h"

size_t bench::Allocations() { return testsupport::Allocations(); }
