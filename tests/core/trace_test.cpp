/*
 * Checks the in-memory trace ring and the report written from it when the program ends abnormally.
 * The ring tests call the functions in-process and read the shared TraceState, so the fixture
 * restarts the trace before each test. The death tests run each ending in a child process and
 * match what it writes to standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "core/trace.h"

namespace {

// Builds the string from the returned length, so a wrong length shows up as missing or extra
// characters in the comparisons.
std::string ExitReport() {
  char buffer[2048];
  const auto length = ComposeExitReport(buffer, sizeof buffer);
  return std::string(buffer, length);
}

class TraceRing : public ::testing::Test {
protected:
  // The last step is global and outlives a test, so it is saved here and put back in TearDown.
  void SetUp() override {
    savedStep_ = LastIOprocess();
    StartTrace();
  }
  void TearDown() override { SetLastIOprocess(savedStep_); }

private:
  std::string savedStep_;
};

}  // namespace

TEST_F(TraceRing, StartsWithEntryZeroAndWrapsAfterTen) {
  EXPECT_EQ(TraceState.TraceCount, 0);
  EXPECT_EQ(TraceRingEntry(0), "OOP_TRAC Start of program");
  for (int i = 1; i <= 11; ++i) Trace("message " + std::to_string(i));
  EXPECT_EQ(TraceState.TraceCount, 11);
  // A message lands in the slot of its count modulo ten: number 10 replaces the start entry in
  // slot 0, number 11 goes to slot 1, and slot 2 still holds number 2.
  EXPECT_EQ(TraceRingEntry(0), "message 10");
  EXPECT_EQ(TraceRingEntry(1), "message 11");
  EXPECT_EQ(TraceRingEntry(2), "message 2");
  EXPECT_EQ(TraceRingEntry(-1), "");
  EXPECT_EQ(TraceRingEntry(10), "");
}

TEST_F(TraceRing, KeepsTheFirst79Characters) {
  const std::string longMessage(100, 'x');
  Trace(longMessage);
  EXPECT_EQ(TraceRingEntry(1), longMessage.substr(0, 79));
}

TEST_F(TraceRing, CounterWrapsWithoutStopping) {
  TraceState.TraceCount = 2147483647;
  Trace("after the largest count");
  EXPECT_EQ(TraceState.TraceCount, -2147483647 - 1);
  Trace("still counting");
  EXPECT_EQ(TraceState.TraceCount, -2147483647);
}

TEST_F(TraceRing, ExitReportNamesTheLastFileStepAndTheMessagesOldestFirst) {
  // The step "none" leaves the "Last I/O process" line out of the report.
  SetLastIOprocess("none");
  EXPECT_EQ(ExitReport(),
            "OOP_TRAC  abnormal program termination\n"
            "  Last trace messages, oldest first:\n"
            "    OOP_TRAC Start of program\n");
  // Twelve messages and the start entry make thirteen; the ring keeps ten, m3 to m12.
  for (int i = 1; i <= 12; ++i) Trace("m" + std::to_string(i));
  SetLastIOprocess("Readln");
  const std::string report = ExitReport();
  EXPECT_EQ(report.rfind("OOP_TRAC  abnormal program termination\n  Last I/O process Readln\n", 0), 0u);
  EXPECT_NE(report.find("    m3\n    m4\n"), std::string::npos);
  EXPECT_EQ(report.find("m2\n"), std::string::npos);  // pushed out of the ring
  EXPECT_EQ(report.substr(report.size() - 8), "    m12\n");
}

TEST_F(TraceRing, ExitReportFitsASmallBuffer) {
  char buffer[16];
  // Fifteen characters and the terminator fill the sixteen bytes; the returned length leaves the
  // terminator out.
  EXPECT_EQ(ComposeExitReport(buffer, sizeof buffer), 15u);
  EXPECT_EQ(std::string(buffer), "OOP_TRAC  abnor");
}

// The report of an abnormal end goes to standard error, then the process ends.
class ExitReportDeathTest : public ::testing::Test {
protected:
  // In this style the child runs the test binary anew up to the death statement instead of
  // continuing from a bare fork.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitReportDeathTest, FatalSignalsReportAndEndTheProcess) {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
    EXPECT_DEATH(
        {
          StartTrace();
          Trace("GEO_FILE  ReadGeometryFile");
          SetLastIOprocess("Readln");
          std::raise(signal);
        },
        "OOP_TRAC  abnormal program termination\n  Last I/O process Readln\n.*GEO_FILE  ReadGeometryFile\n")
        << "signal " << signal;
  }
}

TEST_F(ExitReportDeathTest, BeforeAnyFileStepOnlyTheFirstLineAndTheTrace) {
  EXPECT_DEATH(
      {
        SetLastIOprocess("none");
        StartTrace();
        std::raise(SIGSEGV);
      },
      "OOP_TRAC  abnormal program termination\n  Last trace messages");
}

TEST_F(ExitReportDeathTest, UncaughtExceptionReportsOnce) {
  EXPECT_DEATH(
      {
        StartTrace();
        Trace("O_SPRING  tSpringForces.Init");
        try {
          throw std::runtime_error("spring table broken");
        } catch (...) {
          // Called inside the handler, where the exception is still current and its text can be
          // read. An exception leaving the statement would be caught by the death test itself.
          std::terminate();
        }
      },
      "abnormal program termination\n.*O_SPRING  tSpringForces.Init\n  Uncaught exception: spring table broken\n");
}

TEST_F(ExitReportDeathTest, NormalExitShowsNothing) {
  EXPECT_EXIT(
      {
        StartTrace();
        Trace("OOP_IO  tIOresultHandler.Done");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("OOP_TRAC")));
}
