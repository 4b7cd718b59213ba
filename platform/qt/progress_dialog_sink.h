#pragma once
// The progress of a long computation in a window-modal dialog over the program's window,
// with a button that stops it. The dialog appears only once a run takes longer than half
// a second, and closes when the run reaches its end; each run gets a fresh one, made only
// once the run has lasted a twentieth of a second (a short run makes none). While it
// is up the computation lets the window process its events at each step, so that the
// stop button answers: the window itself takes no input then.

#include <chrono>
#include <memory>

#include "platform/progress_sink.h"

class QProgressDialog;
class QWidget;

namespace platform {

class ProgressDialogSink : public ProgressSink {
public:
  // The parent is borrowed and must outlive the sink.
  explicit ProgressDialogSink(QWidget* parent);
  ~ProgressDialogSink() override;
  void SetRange(int minimum, int maximum) override;
  void SetPosition(int position) override;
  bool CancelRequested() override;

private:
  QWidget* parent_;
  std::unique_ptr<QProgressDialog> dialog_;
  int minimum_ = 0, maximum_ = 0;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
