#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/progress_sink.h"
#include "platform/qt/progress_dialog_sink.h"

using namespace platform;

TEST(ProgressSink, InstalledSinkIsKeptUntilReplaced) {
  auto previous = InstallProgressSink(std::make_unique<RecordingProgressSink>());
  ProgressSink* installed = InstalledProgressSink();
  ASSERT_NE(installed, nullptr);
  EXPECT_FALSE(installed->CancelRequested());
  EXPECT_EQ(InstallProgressSink(std::move(previous)).get(), installed);
}

// The dialog of a run stands over the window; its Cancel button asks the run to stop, and
// the run's end closes it.
TEST(ProgressSink, DialogCancelsTheRunAndClosesAtItsEnd) {
  QWidget window;
  ProgressDialogSink sink(&window);
  sink.SetRange(0, 10);
  // A run is given its dialog only once it has lasted a moment.
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  sink.SetPosition(3);
  auto* dialog = window.findChild<QProgressDialog*>("ProgressDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->maximum(), 10);
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->value(), 3);
  EXPECT_FALSE(sink.CancelRequested());
  auto* cancel = dialog->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  EXPECT_TRUE(sink.CancelRequested());
  sink.SetPosition(10);
  EXPECT_EQ(window.findChild<QProgressDialog*>("ProgressDialog"), nullptr);
  EXPECT_FALSE(sink.CancelRequested());
  // The next run starts afresh.
  sink.SetRange(0, 4);
  EXPECT_FALSE(sink.CancelRequested());
}

// A run that ends within a moment makes no dialog at all: a sweep of a few dozen
// positions costs less than the dialog would.
TEST(ProgressSink, ShortRunMakesNoDialog) {
  QWidget window;
  ProgressDialogSink sink(&window);
  const auto started = std::chrono::steady_clock::now();
  sink.SetRange(0, 41);
  for (int k = 0; k <= 41; ++k) {
    sink.SetPosition(k);
    // Only while the run is short by the clock: a test paused by a busy machine may
    // rightly see the dialog.
    if (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(40)) {
      EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr) << k;
    }
    EXPECT_FALSE(sink.CancelRequested());
  }
}
