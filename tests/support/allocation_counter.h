#pragma once
// Counts the heap allocations made while a piece of code runs. A test executable that
// uses it takes this unit's global operator new, which counts while asked to.

#include <functional>

namespace testing_support {

long CountAllocations(const std::function<void()>& code);

}  // namespace testing_support
