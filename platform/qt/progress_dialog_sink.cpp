#include "platform/qt/progress_dialog_sink.h"

#include <QProgressDialog>

namespace platform {
namespace {

constexpr int kShownAfterMilliseconds = 500;

}  // namespace

ProgressDialogSink::ProgressDialogSink(QWidget* parent) : parent_(parent) {}

ProgressDialogSink::~ProgressDialogSink() = default;

void ProgressDialogSink::SetRange(int minimum, int maximum) {
  // A fresh dialog per run: one made ahead of its run would show itself on its own time.
  dialog_ = std::make_unique<QProgressDialog>(QObject::tr("Computing"), QObject::tr("Cancel"), minimum, maximum, parent_);
  dialog_->setObjectName("ProgressDialog");
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(kShownAfterMilliseconds);
  dialog_->setValue(minimum);
}

void ProgressDialogSink::SetPosition(int position) {
  if (!dialog_) return;
  // A modal dialog processes the window's events here, the stop button's among them.
  dialog_->setValue(position);
  if (position >= dialog_->maximum()) dialog_.reset();
}

bool ProgressDialogSink::CancelRequested() { return dialog_ && dialog_->wasCanceled(); }

}  // namespace platform
