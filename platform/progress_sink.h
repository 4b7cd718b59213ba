#pragma once
// The progress bar of a long computation as model code sees it: a range, a position
// and whether the user asked to stop. The program installs a Qt progress dialog behind
// it where its window starts (platform/qt/progress_dialog_sink.h), tests a recording
// sink; without one a computation shows no progress and runs to its end.

#include <memory>
#include <vector>

namespace platform {

class ProgressSink {
public:
  virtual ~ProgressSink() = default;
  virtual void SetRange(int minimum, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  // True once the user has asked to stop the computation; asked after each step.
  virtual bool CancelRequested() { return false; }
};

// Installs the program's sink and returns the one it replaces (nullptr for none).
std::unique_ptr<ProgressSink> InstallProgressSink(std::unique_ptr<ProgressSink> sink);
// The installed sink; nullptr when none is.
ProgressSink* InstalledProgressSink();

// Records every call in order, for tests: the range set and each position shown. It
// asks to stop once CancelAfter positions have been shown (never when negative).
class RecordingProgressSink : public ProgressSink {
public:
  int Minimum = 0, Maximum = 0;
  std::vector<int> Positions;
  int CancelAfter = -1;

  void SetRange(int minimum, int maximum) override {
    Minimum = minimum;
    Maximum = maximum;
  }
  void SetPosition(int position) override { Positions.push_back(position); }
  bool CancelRequested() override {
    return CancelAfter >= 0 && static_cast<int>(Positions.size()) >= CancelAfter;
  }
};

}  // namespace platform
