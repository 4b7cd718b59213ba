// The worker pool: each worker of a job runs on a thread of its own while the asking
// thread waits, makes the calls the workers hand it, and gets back the first exception a
// task threw once every worker has returned; the pool serves job after job.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "core/worker_pool.h"

using namespace std::chrono_literals;

TEST(WorkerPool, EachWorkerRunsOnItsOwnThreadAndHandedCallsRunOnTheCaller) {
  tWorkerPool pool(4);
  const std::thread::id caller = std::this_thread::get_id();
  for (int job = 0; job < 3; ++job) {
    std::mutex lock;
    std::set<std::thread::id> workers;
    std::atomic<int> onCaller{0}, between{0};
    const std::exception_ptr error = pool.Run(
        4,
        [&](int) {
          {
            const std::lock_guard<std::mutex> hold(lock);
            workers.insert(std::this_thread::get_id());
          }
          pool.CallOnCaller([&] {
            if (std::this_thread::get_id() == caller) ++onCaller;
          });
          pool.Nudge();
        },
        [&] { ++between; }, 1000ms);
    EXPECT_FALSE(error);
    EXPECT_EQ(workers.size(), 4u) << "job " << job;
    EXPECT_EQ(workers.count(caller), 0u);
    EXPECT_EQ(onCaller, 4);
    EXPECT_GE(between, 1) << "at least once at the end";
  }
}

TEST(WorkerPool, TheFirstExceptionIsHandedBackOnceEveryWorkerHasReturned) {
  tWorkerPool pool(3);
  std::atomic<int> finished{0};
  const std::exception_ptr error = pool.Run(
      3,
      [&](int worker) {
        if (worker == 1) throw std::runtime_error("worker 1");
        std::this_thread::sleep_for(20ms);
        ++finished;
      },
      {}, 5ms);
  ASSERT_TRUE(error);
  EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
  EXPECT_EQ(finished, 2);
  // The pool serves the next job as before.
  EXPECT_FALSE(pool.Run(2, [&](int) { ++finished; }, {}, 5ms));
  EXPECT_EQ(finished, 4);
}
