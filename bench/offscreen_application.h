#pragma once
// The Qt application of a benchmark that draws, made on its first use and offscreen, so
// that pictures are drawn alike on any machine, with a screen or without one.

#include <QGuiApplication>

namespace bench_support {

inline QGuiApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "zaririz-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

}  // namespace bench_support
