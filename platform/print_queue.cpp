/*
 * Turns a job's settings into CUPS options, submits the file, and reads a queue's defaults back
 * from the same kind of options. Both routines use the default CUPS connection. Failure comes back
 * in the result: a reason text for a job, unset fields for defaults.
 */
#include "platform/print_queue.h"

#include <cups/cups.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// The reason the print system gave for the last request, in its own words.
std::string LastReason() {
  const char* said = cupsLastErrorString();
  if (said != nullptr && *said != '\0') return said;
  return "the print system gave no reason";
}

}  // namespace

tQueueAnswer SendToPrintQueue(const tQueueJob& job) {
  tQueueAnswer answer;
  cups_option_t* options = nullptr;
  int count = 0;
  const std::string copies = std::to_string(job.copies < 1 ? 1 : job.copies);
  // cupsAddOption may move the array and returns its new length, so both are carried through each
  // call.
  count = cupsAddOption("copies", copies.c_str(), count, &options);
  if (job.copies > 1)
    count = cupsAddOption("multiple-document-handling",
                          job.collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies",
                          count, &options);
  if (!job.media.empty()) count = cupsAddOption("media", job.media.c_str(), count, &options);
  count = cupsAddOption("orientation-requested", job.landscape ? "4" : "3", count, &options);
  answer.job = cupsPrintFile2(CUPS_HTTP_DEFAULT, job.queue.c_str(), job.file.c_str(), job.title.c_str(), count,
                              options);
  cupsFreeOptions(count, options);
  answer.taken = answer.job > 0;
  // Read before another CUPS request can replace the last error.
  if (!answer.taken) answer.reason = LastReason();
  return answer;
}

tQueueDefaults PrintQueueDefaults(const std::string& queue) {
  tQueueDefaults defaults;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (dest == nullptr) return defaults;
  if (const char* copies = cupsGetOption("copies", dest->num_options, dest->options)) {
    const int n = std::atoi(copies);
    // atoi gives 0 for text that is no number, so such a default stays unset.
    if (n >= 1) defaults.copies = n;
  }
  if (const char* orientation = cupsGetOption("orientation-requested", dest->num_options, dest->options)) {
    // 3 portrait, 4 landscape, 5 reverse landscape, 6 reverse portrait.
    const int n = std::atoi(orientation);
    // 5 gives true, 6 false; 7 leaves it unset.
    if (n >= 3 && n <= 6) defaults.landscape = n == 4 || n == 5;
  }
  // The option strings read above belong to dest, so it is freed last.
  cupsFreeDests(1, dest);
  return defaults;
}

}  // namespace platform
