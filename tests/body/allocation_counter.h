#pragma once
// Counts the heap allocations made while a piece of code runs (the test executable
// replaces the global operator new to count them).

#include <functional>

namespace body_testing {

long CountAllocations(const std::function<void()>& code);

}  // namespace body_testing
