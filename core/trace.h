#pragma once
// Where the program was: a ring of the last ten trace messages, the last file step,
// and the exit report that shows both when the program ends abnormally.
//
// Nearly every method calls Trace first ("O_SPRING  tSpringForces.Init"), so Trace
// only counts and copies into fixed storage; it never allocates. The exit report is
// written from a signal handler and therefore reads only that fixed storage.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kTraceRingSize = 10;
inline constexpr int kTraceMessageLength = 79;
inline constexpr std::size_t kTraceStepLength = 127;

// What the trace keeps, in fixed storage. Owner: the trace routines below; the main
// window's start-up restarts it with StartTrace. Empty at start: no message, no count
// and the last file step "none".
struct tTraceState {
  // Trace calls since StartTrace; wraps around instead of stopping the program.
  std::int32_t TraceCount = 0;
  char Ring[kTraceRingSize][kTraceMessageLength + 1] = {};
  int RingPosition = 0;  // entry of the newest message
  int RingFilled = 0;    // entries written since StartTrace, at most kTraceRingSize
  char LastStep[kTraceStepLength + 1] = "none";

  void Reset() { *this = tTraceState{}; }
};

extern tTraceState TraceState;

// Installs the exit report (once) and restarts the ring: the counter becomes 0 and
// entry 0 "OOP_TRAC Start of program".
void StartTrace();

// Stores the first 79 characters of the message in the next ring entry (1, 2, ... 9, 0, ...).
void Trace(std::string_view message);

// Ring entry 0 to 9 (empty text outside that range).
std::string TraceRingEntry(int index);

// The last file step that ran ("none" until the first one).
void SetLastIOprocess(std::string_view step);
std::string LastIOprocess();

// The exit report: "OOP_TRAC  abnormal program termination", then "  Last I/O process "
// and the step unless it is "none", then the trace messages from the oldest to the
// newest. Composes into the buffer (always terminated) and returns its length; safe in
// a signal handler.
std::size_t ComposeExitReport(char* buffer, std::size_t size);

// Writes the exit report to standard error (async-signal-safe).
void TraceExitProc();
