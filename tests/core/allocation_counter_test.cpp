// The tests' allocation counter replaces every form of operator new and delete: each
// form is counted, keeps its alignment, and is released by its own counterpart (a
// sanitized build stops on a mismatch).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

#include "tests/support/allocation_counter.h"

namespace {

struct alignas(64) tWideAligned {
  double values[8];
};

// An optimising compiler may leave out a new that is deleted at once; a pointer that
// was kept somewhere must have been allocated.
void* volatile kept = nullptr;
template <typename T>
T* Kept(T* p) {
  kept = p;
  return p;
}

}  // namespace

TEST(AllocationCounter, CountsEveryFormOfNewAndKeepsItsAlignment) {
  EXPECT_EQ(testing_support::CountAllocations([] { delete Kept(new int(1)); }), 1);
  EXPECT_EQ(testing_support::CountAllocations([] { delete[] Kept(new int[3]); }), 1);
  EXPECT_EQ(testing_support::CountAllocations([] { delete Kept(new (std::nothrow) int(1)); }), 1);
  EXPECT_EQ(testing_support::CountAllocations([] { delete[] Kept(new (std::nothrow) int[3]); }), 1);
  EXPECT_EQ(testing_support::CountAllocations([] {
              auto wide = std::make_unique<tWideAligned>();
              EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 64, 0u);
              auto row = std::make_unique<tWideAligned[]>(3);
              EXPECT_EQ(reinterpret_cast<std::uintptr_t>(row.get()) % 64, 0u);
            }),
            2);
  EXPECT_EQ(testing_support::CountAllocations([] {
              void* p = ::operator new(100, std::align_val_t{128}, std::nothrow);
              EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 128, 0u);
              ::operator delete(p, std::align_val_t{128}, std::nothrow);
            }),
            1);
  EXPECT_EQ(testing_support::CountAllocations([] {}), 0);
}

// std::stable_partition takes its buffer with the nothrow form and gives it back with
// the plain one.
TEST(AllocationCounter, ABufferOfTheStandardLibraryIsTakenAndGivenBackAlike) {
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 0);
  EXPECT_GE(testing_support::CountAllocations(
                [&] { std::stable_partition(numbers.begin(), numbers.end(), [](int n) { return n % 3 == 0; }); }),
            1);
  EXPECT_EQ(numbers[1], 3);
  EXPECT_EQ(numbers[334], 1);
}
