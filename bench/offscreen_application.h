#pragma once
// The Qt application of a benchmark that draws, made on its first use and offscreen, so
// that pictures are drawn alike on any machine, with a screen or without one.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/painter_canvas.h"

namespace bench_support {

inline QGuiApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "zaririz-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

// Draws on the image through the program's canvas.
template <class Draw>
void DrawOnImage(QImage& image, Draw&& draw) {
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(static_cast<platform::Canvas&>(canvas));
}

}  // namespace bench_support
