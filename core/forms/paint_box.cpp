#include "core/forms/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  platform::PainterCanvas canvas(painter, width(), height());
  canvas.font = CanvasFont;
  canvas.pen = CanvasPen;
  const platform::ScopedPaint painting;
  OnPaint(canvas);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}
