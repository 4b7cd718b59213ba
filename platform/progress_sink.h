#pragma once
// The progress bar of a long computation as model code sees it: a range and a
// position. The program puts a Qt progress bar behind it (platform/qt/progress_bar_sink.h),
// tests a recording sink; a computation without a bar passes none.

#include <vector>

namespace platform {

class ProgressSink {
public:
  virtual ~ProgressSink() = default;
  virtual void SetRange(int minimum, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
};

// Records every call in order, for tests: the range set and each position shown.
class RecordingProgressSink : public ProgressSink {
public:
  int Minimum = 0, Maximum = 0;
  std::vector<int> Positions;

  void SetRange(int minimum, int maximum) override {
    Minimum = minimum;
    Maximum = maximum;
  }
  void SetPosition(int position) override { Positions.push_back(position); }
};

}  // namespace platform
