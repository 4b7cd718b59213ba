#pragma once
// The print system's queues, as a print sends its pages to one: a finished document is
// handed to the queue with the job's name and the copies the user chose, and the answer
// of the print system comes back, so that a job it does not take is said and never taken
// for printed. A queue's own defaults (copies, orientation) are read where it says them.
// Nothing here shows anything: the caller decides what the user is told.

#include <optional>
#include <string>

namespace platform {

// What a queue answered to a job.
struct tQueueAnswer {
  bool taken = false;
  int job = 0;           // the print system's number of the job, when taken
  std::string reason;    // the print system's own words, when not taken
};

struct tQueueJob {
  std::string queue;     // the queue's name as the print system lists it
  std::string file;      // a finished PDF document
  std::string title;     // the job's name, shown in queue windows and used for file names
  int copies = 1;
  bool collate = true;
  // The paper the pages were laid out on, as the print system names it ("A4", "Letter"),
  // and whether they stand across it: the queue puts them on that paper, turned as laid out.
  std::string media;
  bool landscape = false;
};

// Sends the document to the queue; the answer says whether the print system took it.
tQueueAnswer SendToPrintQueue(const tQueueJob& job);

// What the print system keeps as a queue's defaults, where it says them.
struct tQueueDefaults {
  std::optional<int> copies;
  std::optional<bool> landscape;
};
tQueueDefaults PrintQueueDefaults(const std::string& queue);

}  // namespace platform
