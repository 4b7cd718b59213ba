#pragma once
// A print system of the test's own: the machine's scheduler (cupsd) started on folders of
// a temporary folder, listening on its own socket and a port of the loopback only, with
// A4 queues that keep each job's pages as a PDF file. No queue or setting of the machine is
// touched; the process talks to this scheduler alone while the object lives, and it is
// stopped when the object goes. Where the machine cannot run a scheduler, Start says why
// in one line and the test skips.
//
//   std::string why;
//   auto cups = tPrintScheduler::Start(why);
//   if (!cups) GTEST_SKIP() << why;
//   const std::string pages = cups->AddQueue("Bench");   // where its jobs' pages arrive

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct tQueuedJob {
  int Id = 0;
  std::string Queue, Title;
  bool Completed = false;
};

// Copies pages that arrived on a queue as they were laid out: a page laid out across the
// paper arrives turned onto the queue's upright paper, a turn it carries as its rotation,
// which the copy takes away so that the page reads as the same print to a file.
bool CopyPagesAsLaidOut(const std::filesystem::path& arrived, const std::filesystem::path& copy);

class tPrintScheduler {
public:
  static std::unique_ptr<tPrintScheduler> Start(std::string& why);
  ~tPrintScheduler();
  tPrintScheduler(const tPrintScheduler&) = delete;
  tPrintScheduler& operator=(const tPrintScheduler&) = delete;

  // Adds a PDF queue; the file its jobs' pages are written to (each job replaces it).
  // Extra lpadmin options set its defaults (e.g. "-o copies-default=2").
  std::filesystem::path AddQueue(const std::string& name, const std::string& options = "");
  // The print system's own commands, on this scheduler.
  bool Reject(const std::string& queue);
  bool Accept(const std::string& queue);
  bool Remove(const std::string& queue);
  // Stops the service (the object still restores the process's print settings).
  void Stop();

  // Every job the scheduler knows, oldest first.
  std::vector<tQueuedJob> Jobs() const;
  // Waits until the jobs are done (at most a few seconds); the jobs then.
  std::vector<tQueuedJob> WaitForJobs(std::size_t count) const;

private:
  tPrintScheduler() = default;
  bool Command(const std::string& line) const;

  std::filesystem::path folder_;
  std::string socket_;
  int pid_ = 0;
  bool hadServer_ = false;
  std::string oldServer_;
};

}  // namespace testing_support
