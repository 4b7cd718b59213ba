#include "core/solver_work.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/program_state.h"

tSolverWorkTally SolverWorkTally;

namespace {

enum tCounter { kAttempts, kIterations, kPasses, kCutoffs, kCounters };

// One thread's counters. Only their thread writes them, so a count is a load and a store;
// they are atomic for the reader on another thread.
struct tCounters {
  std::array<std::atomic<std::int64_t>, kCounters> Count{};
  bool InUse = false;  // under the registry's lock
};

// Every thread's counters, kept after their thread ends (its counts stay in the total)
// and handed to the next thread that starts counting.
struct tRegistry {
  std::mutex Lock;
  std::vector<std::unique_ptr<tCounters>> Blocks;
};

// Never destroyed: a thread may count while the program's statics go.
tRegistry& Registry() {
  static tRegistry* const registry = new tRegistry;
  return *registry;
}

// This thread's counters, taken from the registry when it first counts and given back
// when it ends.
class tThreadCounters {
public:
  tThreadCounters() {
    tRegistry& r = Registry();
    const std::lock_guard<std::mutex> hold(r.Lock);
    for (const auto& block : r.Blocks)
      if (!block->InUse) {
        counters_ = block.get();
        break;
      }
    if (!counters_) counters_ = r.Blocks.emplace_back(std::make_unique<tCounters>()).get();
    counters_->InUse = true;
  }
  ~tThreadCounters() {
    tRegistry& r = Registry();
    const std::lock_guard<std::mutex> hold(r.Lock);
    counters_->InUse = false;
  }
  tThreadCounters(const tThreadCounters&) = delete;
  tThreadCounters& operator=(const tThreadCounters&) = delete;

  void Add(tCounter c) {
    std::atomic<std::int64_t>& count = counters_->Count[c];
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }

private:
  tCounters* counters_ = nullptr;
};

tThreadCounters& Mine() {
  thread_local tThreadCounters counters;
  return counters;
}

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SolverWorkTally.Reset(); });

}  // namespace

tSolverWork tSolverWorkTally::Total() const {
  std::array<std::int64_t, kCounters> sum{};
  tRegistry& r = Registry();
  const std::lock_guard<std::mutex> hold(r.Lock);
  for (const auto& block : r.Blocks)
    for (int c = 0; c < kCounters; ++c) sum[c] += block->Count[c].load(std::memory_order_relaxed);
  return {sum[kAttempts], sum[kIterations], sum[kPasses], sum[kCutoffs]};
}

void tSolverWorkTally::Reset() {
  tRegistry& r = Registry();
  const std::lock_guard<std::mutex> hold(r.Lock);
  for (const auto& block : r.Blocks)
    for (auto& count : block->Count) count.store(0, std::memory_order_relaxed);
}

void tSolverWorkTally::CountAttempt(bool cutoff) {
  tThreadCounters& mine = Mine();
  mine.Add(kAttempts);
  if (cutoff) mine.Add(kCutoffs);
}

void tSolverWorkTally::CountIteration() { Mine().Add(kIterations); }

void tSolverWorkTally::CountDerivativePass() { Mine().Add(kPasses); }
