#include "platform/qt/progress_dialog_sink.h"

#include <algorithm>

#include <QProgressDialog>

namespace platform {
namespace {

constexpr int kShownAfterMilliseconds = 500;
// Before this the dialog is not even made: most runs (a sweep of a few dozen positions)
// end well inside it, and a dialog made for them costs more than the run's own steps.
// The dialog could not show before it anyway: it waits this long to judge a run's length.
constexpr int kMadeAfterMilliseconds = 50;

int MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

ProgressDialogSink::ProgressDialogSink(QWidget* parent) : parent_(parent) {}

ProgressDialogSink::~ProgressDialogSink() = default;

void ProgressDialogSink::SetRange(int minimum, int maximum) {
  // A fresh dialog per run: one made ahead of its run would show itself on its own time.
  dialog_.reset();
  minimum_ = minimum;
  maximum_ = maximum;
  start_ = std::chrono::steady_clock::now();
}

void ProgressDialogSink::SetPosition(int position) {
  if (position >= maximum_) {
    dialog_.reset();
    return;
  }
  if (!dialog_) {
    const int elapsed = MillisecondsSince(start_);
    if (elapsed < kMadeAfterMilliseconds) return;
    dialog_ = std::make_unique<QProgressDialog>(QObject::tr("Computing"), QObject::tr("Cancel"), minimum_, maximum_,
                                                parent_);
    dialog_->setObjectName("ProgressDialog");
    dialog_->setWindowModality(Qt::WindowModal);
    // The run's first moments count towards the half second.
    dialog_->setMinimumDuration(std::max(0, kShownAfterMilliseconds - elapsed));
    dialog_->setValue(minimum_);
  }
  // A modal dialog processes the window's events here, the stop button's among them.
  dialog_->setValue(position);
}

bool ProgressDialogSink::CancelRequested() { return dialog_ && dialog_->wasCanceled(); }

}  // namespace platform
