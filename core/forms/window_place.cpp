#include "core/forms/window_place.h"

#include <QGuiApplication>
#include <QRect>

void KeepWindowPlace(const QWidget& window, tParameterString& place) {
  place.HasFormSize = true;
  place.State = window.isMaximized() ? 2 : window.isMinimized() ? 1 : 0;
  if (place.State != 0) return;
  const QRect bounds = window.geometry();
  place.Left = bounds.x();
  place.Top = bounds.y();
  place.Width = bounds.width();
  place.Height = bounds.height();
}

tWindowPlacing PutWindowInPlace(QWidget& window, const tParameterString& place, QSize least) {
  if (place.State == 2) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return tWindowPlacing::Maximized;
  }
  if (!place.HasFormSize || place.State != 0) return tWindowPlacing::None;
  // Bounds from the settings file are taken only when they make a usable window on a screen.
  const QSize size(place.Width, place.Height);
  if (size.width() < 50 || size.height() < 50 || size.width() > 16384 || size.height() > 16384)
    return tWindowPlacing::None;
  const QRect bounds(QPoint(place.Left, place.Top), size.expandedTo(least));
  if (!QGuiApplication::screenAt(bounds.topLeft() + QPoint(20, 20))) {
    window.resize(bounds.size());
    return tWindowPlacing::Sized;
  }
  // The window's own area, not its frame's corner: see the head of the header.
  window.setGeometry(bounds);
  return tWindowPlacing::Placed;
}
