/*
 * Keeps one program-wide sink, created empty on first use and owned here until the next install
 * hands it to the caller.
 */
#include "platform/progress_sink.h"

namespace platform {
namespace {

std::unique_ptr<ProgressSink>& Installed() {
  static std::unique_ptr<ProgressSink> sink;
  return sink;
}

}  // namespace

std::unique_ptr<ProgressSink> InstallProgressSink(std::unique_ptr<ProgressSink> sink) {
  auto previous = std::move(Installed());
  Installed() = std::move(sink);
  return previous;
}

ProgressSink* InstalledProgressSink() { return Installed().get(); }

}  // namespace platform
