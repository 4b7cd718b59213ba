/*
 * Passes progress to the bar; repaint() paints immediately, where update() would wait for the
 * event loop.
 */
#include "platform/qt/progress_bar_sink.h"

#include <QProgressBar>

namespace platform {

void ProgressBarSink::SetRange(int minimum, int maximum) { bar_.setRange(minimum, maximum); }

void ProgressBarSink::SetPosition(int position) {
  bar_.setValue(position);
  bar_.repaint();
}

}  // namespace platform
