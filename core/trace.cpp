#include "core/trace.h"

#include "core/trace_ring.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <unistd.h>

#include "platform/program_state.h"

tTraceState TraceState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { TraceState.Reset(); });

// The ring of this thread when it keeps one of its own (none: the program's). Plain and
// thread-local, so that the exit report may read it from a signal handler.
thread_local tTraceState* threadRing = nullptr;

tTraceState& Ring() { return threadRing ? *threadRing : TraceState; }

void CopyBounded(char* target, std::size_t capacity, std::string_view text) {
  const std::size_t length = text.size() < capacity ? text.size() : capacity;
  // Word by word, then the last word again where it overlaps: Trace runs at every pass of
  // the solver, and a string instruction's start-up costs more than these few moves.
  if (length >= 8) {
    for (std::size_t i = 0; i + 8 < length; i += 8) std::memcpy(target + i, text.data() + i, 8);
    std::memcpy(target + length - 8, text.data() + length - 8, 8);
  } else {
    for (std::size_t i = 0; i < length; ++i) target[i] = text[i];
  }
  target[length] = '\0';
}

// Appends to a fixed buffer, silently stopping when it is full.
struct ReportBuffer {
  char* data;
  std::size_t size;
  std::size_t used = 0;

  void Append(const char* text) {
    while (*text && used + 1 < size) data[used++] = *text++;
    if (size) data[used] = '\0';
  }
};

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
struct sigaction previousActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
std::terminate_handler previousTerminate = nullptr;
std::atomic<bool> reported{false};
alignas(16) char alternateStack[64 * 1024];

void WriteAll(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Reports once: an uncaught exception ends in abort, whose signal must not report again.
bool FirstReport() { return !reported.exchange(true); }

void OnFatalSignal(int signal) {
  if (FirstReport()) TraceExitProc();
  // Hand on to what was installed before: restore it and raise the signal again.
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  std::raise(signal);
}

void OnTerminate() {
  if (FirstReport()) {
    TraceExitProc();
    if (auto current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& exception) {
        const char* prefix = "  Uncaught exception: ";
        WriteAll(prefix, std::strlen(prefix));
        WriteAll(exception.what(), std::strlen(exception.what()));
        WriteAll("\n", 1);
      } catch (...) {
      }
    }
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

void InstallExitReport() {
  // A stack overflow must still be reported: give the handler its own stack unless
  // someone (a sanitizer) already did.
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &action, &previousActions[i]);
  previousTerminate = std::set_terminate(OnTerminate);
}

}  // namespace

void StartTrace() {
  static bool installed = false;
  if (!installed) {
    InstallExitReport();
    installed = true;
  }
  tTraceState& t = TraceState;
  t.TraceCount = 0;
  t.RingPosition = 0;
  t.RingFilled = 1;
  CopyBounded(t.Ring[0], kTraceMessageLength, "OOP_TRAC Start of program");
}

tScopedTraceRing::tScopedTraceRing(tTraceState& ring) : previous_(threadRing) { threadRing = &ring; }

tScopedTraceRing::~tScopedTraceRing() { threadRing = previous_; }

void Trace(std::string_view message) {
  tTraceState& t = Ring();
  t.TraceCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.TraceCount) + 1u);
  t.RingPosition = (t.RingPosition + 1) % kTraceRingSize;
  if (t.RingFilled < kTraceRingSize) ++t.RingFilled;
  CopyBounded(t.Ring[t.RingPosition], kTraceMessageLength, message);
}

std::string TraceRingEntry(int index) {
  if (index < 0 || index >= kTraceRingSize) return {};
  return TraceState.Ring[index];
}

void SetLastIOprocess(std::string_view step) { CopyBounded(TraceState.LastStep, kTraceStepLength, step); }

std::string LastIOprocess() { return TraceState.LastStep; }

std::size_t ComposeExitReport(char* buffer, std::size_t size) {
  const tTraceState& t = Ring();
  ReportBuffer report{buffer, size};
  report.Append("OOP_TRAC  abnormal program termination\n");
  if (std::strcmp(t.LastStep, "none") != 0) {
    report.Append("  Last I/O process ");
    report.Append(t.LastStep);
    report.Append("\n");
  }
  if (t.RingFilled > 0) {
    report.Append("  Last trace messages, oldest first:\n");
    for (int k = t.RingFilled - 1; k >= 0; --k) {
      report.Append("    ");
      report.Append(t.Ring[(t.RingPosition - k + kTraceRingSize) % kTraceRingSize]);
      report.Append("\n");
    }
  }
  return report.used;
}

void TraceExitProc() {
  char buffer[2048];
  WriteAll(buffer, ComposeExitReport(buffer, sizeof buffer));
}
