#pragma once
// A paint box: a plain area that the form draws on through the program's canvas
// whenever it needs painting, and that reports clicks.

#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class TPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // Draws the box; called on every paint with a canvas the size of the box.
  std::function<void(platform::Canvas&)> OnPaint;
  // The font and pen the canvas starts each paint with.
  platform::Font CanvasFont;
  platform::Pen CanvasPen;

signals:
  void Click();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
