#pragma once
// A Qt progress bar behind the model's progress sink. The bar is borrowed and must
// outlive the sink; each position is painted at once, since a computation holds the
// event loop until it ends.

#include "platform/progress_sink.h"

class QProgressBar;

namespace platform {

class ProgressBarSink : public ProgressSink {
public:
  explicit ProgressBarSink(QProgressBar& bar) : bar_(bar) {}
  void SetRange(int minimum, int maximum) override;
  void SetPosition(int position) override;

private:
  QProgressBar& bar_;
};

}  // namespace platform
