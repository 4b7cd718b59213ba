#pragma once
// A fixed set of worker threads that run one job at a time for the thread that asks
// (the program's). The job's task runs once on each of the workers it asks for, with the
// worker's number; the asking thread waits meanwhile and does for the workers what only
// it may do: it asks the user their questions (CallOnCaller) and looks after the
// progress between (the `between` routine, at every tick). The standard library's
// threads, mutex and condition variables, nothing more: what runs on a worker is the
// caller's, and what it shares the caller guards.
//
// A task that throws ends only itself: the first exception of a job is handed back to
// the caller, who decides what the other workers do (they read the caller's stop flag).
// One job at a time: a job asked for while one runs (from within `between`, say) is
// refused by Busy() and must be done on the asking thread.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

class tWorkerPool {
public:
  explicit tWorkerPool(int workers);
  ~tWorkerPool();
  tWorkerPool(const tWorkerPool&) = delete;
  tWorkerPool& operator=(const tWorkerPool&) = delete;

  int Workers() const;
  bool Busy() const;

  // Runs task(worker) for worker 0 to count - 1 (at most Workers()), each on its own
  // thread, and returns once every one has returned. Meanwhile the calling thread runs
  // what the workers hand it (CallOnCaller), and `between` (may be empty) every `tick`,
  // when a worker nudges it and once more at the end.
  // The first exception a task threw; none when every one returned.
  std::exception_ptr Run(int count, const std::function<void(int)>& task, const std::function<void()>& between,
                         std::chrono::milliseconds tick);

  // From a worker of the running job: runs `call` on the thread that waits in Run and
  // returns when it has. On the waiting thread itself (or with no job) it runs at once.
  void CallOnCaller(const std::function<void()>& call);
  // From a worker: has the waiting thread run `between` now (progress worth showing).
  void Nudge();

private:
  struct tShared;
  std::unique_ptr<tShared> shared_;
};
