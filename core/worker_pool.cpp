/*
 * Runs one job at a time on a fixed set of threads while the asking thread waits in Run. Run
 * publishes the task under the lock and raises the generation; each worker wakes on the new
 * number, works if it is within the count, and lowers the running total. Meanwhile Run serves the
 * calls that workers queue through CallOnCaller, and runs the between routine on ticks and nudges.
 * All shared fields are guarded by one mutex, which is released around every task, call and
 * between routine.
 */
#include "core/worker_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A call handed to the waiting thread, and whether it has been made.
struct tCallerCall {
  const std::function<void()>* call = nullptr;
  bool done = false;
  std::exception_ptr error;
};

}  // namespace

struct tWorkerPool::tShared {
  std::mutex lock;
  std::condition_variable start;   // a job is there, or the pool ends
  std::condition_variable caller;  // a worker finished, or handed the caller a call
  std::condition_variable called;  // a handed call has been made
  std::vector<std::thread> threads;
  std::thread::id callerThread;
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  unsigned long generation = 0;
  int running = 0;
  bool ending = false;
  bool nudged = false;
  std::exception_ptr error;
  std::deque<tCallerCall*> calls;

  void Work(int worker) {
    unsigned long seen = 0;
    for (;;) {
      const std::function<void(int)>* job = nullptr;
      {
        std::unique_lock<std::mutex> hold(lock);
        start.wait(hold, [&] { return ending || generation != seen; });
        if (ending) return;
        seen = generation;
        // With a count of 2 in a pool of 4, workers 2 and 3 only note the generation and wait
        // again; they were never counted in running.
        if (worker >= count) continue;
        job = task;
      }
      std::exception_ptr thrown;
      try {
        (*job)(worker);
      } catch (...) {
        thrown = std::current_exception();
      }
      {
        const std::lock_guard<std::mutex> hold(lock);
        if (thrown && !error) error = thrown;
        // Lowered only after the task has returned or thrown, so Run cannot leave while a worker
        // still uses its task reference.
        --running;
      }
      caller.notify_one();
    }
  }

  // Makes the calls handed over so far, on the waiting thread; `hold` is released meanwhile.
  void MakeCalls(std::unique_lock<std::mutex>& hold) {
    while (!calls.empty()) {
      tCallerCall* next = calls.front();
      calls.pop_front();
      // Released so that other workers can queue calls or finish while this one runs.
      hold.unlock();
      try {
        (*next->call)();
      } catch (...) {
        next->error = std::current_exception();
      }
      hold.lock();
      // Once done is set and the lock released, the worker may destroy the record, so it is not
      // touched after this.
      next->done = true;
      called.notify_all();
    }
  }
};

tWorkerPool::tWorkerPool(int workers) : shared_(std::make_unique<tShared>()) {
  const int n = workers < 1 ? 1 : workers;
  shared_->threads.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) shared_->threads.emplace_back([s = shared_.get(), k] { s->Work(k); });
}

tWorkerPool::~tWorkerPool() {
  {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    // Set under the lock, so that a worker between testing its condition and falling asleep cannot
    // miss the wake-up.
    shared_->ending = true;
  }
  shared_->start.notify_all();
  for (std::thread& thread : shared_->threads) thread.join();
}

int tWorkerPool::Workers() const { return static_cast<int>(shared_->threads.size()); }

bool tWorkerPool::Busy() const {
  const std::lock_guard<std::mutex> hold(shared_->lock);
  return shared_->task != nullptr;
}

std::exception_ptr tWorkerPool::Run(int count, const std::function<void(int)>& task,
                                    const std::function<void()>& between, std::chrono::milliseconds tick) {
  tShared& s = *shared_;
  std::unique_lock<std::mutex> hold(s.lock);
  s.task = &task;
  s.count = count < 0 ? 0 : (count > Workers() ? Workers() : count);
  s.running = s.count;
  s.error = nullptr;
  s.callerThread = std::this_thread::get_id();
  ++s.generation;
  hold.unlock();
  s.start.notify_all();
  hold.lock();
  for (;;) {
    s.MakeCalls(hold);
    if (s.running == 0) break;
    const bool woken =
        s.caller.wait_for(hold, tick, [&] { return s.running == 0 || !s.calls.empty() || s.nudged; });
    // Waiting calls go first; a nudge that came with them stays set for the next round.
    if (!s.calls.empty()) continue;
    if (woken && !s.nudged) continue;  // every worker has returned
    s.nudged = false;
    if (between) {
      hold.unlock();
      between();
      hold.lock();
    }
  }
  s.nudged = false;
  if (between) {
    hold.unlock();
    between();
    hold.lock();
  }
  s.task = nullptr;
  s.callerThread = {};
  return std::exchange(s.error, nullptr);
}

void tWorkerPool::Nudge() {
  {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->nudged = true;
  }
  shared_->caller.notify_one();
}

void tWorkerPool::CallOnCaller(const std::function<void()>& call) {
  tShared& s = *shared_;
  std::unique_lock<std::mutex> hold(s.lock);
  if (!s.task || s.callerThread == std::this_thread::get_id()) {
    hold.unlock();
    call();
    return;
  }
  // The record lives on the worker's stack and stays valid because the worker waits here until
  // done.
  tCallerCall handed;
  handed.call = &call;
  s.calls.push_back(&handed);
  s.caller.notify_one();
  s.called.wait(hold, [&] { return handed.done; });
  // A failure of the call surfaces in the worker; if the task does not catch it, it becomes a
  // candidate for the job's error.
  if (handed.error) std::rethrow_exception(handed.error);
}
