/*
 * Paints a widget through a back buffer held in device pixels. A paint event normally has
 * PaintPicture rebuild the buffer in layers (background, cached underlay, backdrop, then OnPaint)
 * and copies it to the screen. Invalidate and DrawOver change the buffer's state and then request
 * such an event. Notices raised while drawing are shown later, from the message loop.
 */
#include "core/forms/paint_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // The buffer covers the whole box at every paint: nothing behind it need be drawn first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& TPaintBox::PaintPicture() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)));
  // At ratio 1.5 a box 101 wide needs qRound(151.5) = 152 pixels. The floor of 1 keeps the image
  // valid when the box has no width or height.
  if (buffer_.size() != pixels || buffer_.devicePixelRatio() != ratio) {
    buffer_ = QImage(pixels, QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(ratio);
  }
  buffer_.fill(palette().color(backgroundRole()));
  // Cleared before the callbacks run, so an Invalidate made while drawing still counts afterwards.
  stale_ = false;
  if (OnPaintUnderlay) {
    const std::string key = UnderlayKey ? UnderlayKey() : std::string();
    if (underlay_.size() != pixels || underlay_.devicePixelRatio() != ratio || key != underlayKey_) {
      underlay_ = buffer_.copy();
      underlay_.setDevicePixelRatio(ratio);
      QPainter painter(&underlay_);
      platform::PainterCanvas canvas(painter, width(), height(), &underlay_);
      canvas.font = CanvasFont;
      canvas.pen = CanvasPen;
      {
        // This scope must close before SayWhatThePaintFound, which returns early while a paint is
        // in progress.
        const platform::ScopedPaint painting;
        OnPaintUnderlay(canvas);
      }
      underlayKey_ = key;
      SayWhatThePaintFound();
    }
    buffer_ = underlay_.copy();
  }
  if (!OnPaint && Backdrop.isNull()) return buffer_;
  QPainter painter(&buffer_);
  if (!Backdrop.isNull()) painter.drawImage(QPoint(0, 0), Backdrop);
  if (!OnPaint) return buffer_;
  platform::PainterCanvas canvas(painter, width(), height(), &buffer_);
  canvas.font = CanvasFont;
  canvas.pen = CanvasPen;
  {
    const platform::ScopedPaint painting;
    OnPaint(canvas);
  }
  SayWhatThePaintFound();
  return buffer_;
}

void TPaintBox::SayWhatThePaintFound() {
  // What the drawing held for the user is shown once the paint is over, from the message
  // loop, in one box.
  if (!platform::NoticesHeld() || platform::PaintInProgress()) return;
  QTimer::singleShot(0, qApp, [] {
    // Asked again because another paint may be running by now, or an earlier timer may have taken
    // the notices.
    if (platform::PaintInProgress() || !platform::NoticesHeld()) return;
    platform::ShowMessage(platform::Lines(platform::TakeHeldNotices()));
  });
}

platform::Color TPaintBox::PixelAt(int x, int y) const {
  const qreal ratio = buffer_.devicePixelRatio();
  const QPoint at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
  if (!buffer_.valid(at)) return platform::colors::White;
  return platform::FromQColor(buffer_.pixelColor(at));
}

bool TPaintBox::PictureCurrent() const {
  const qreal ratio = devicePixelRatioF();
  // The size must be computed as in PaintPicture, or a retained picture would never count as
  // current.
  return !stale_ && buffer_.size() == QSize(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)));
}

void TPaintBox::Invalidate() {
  stale_ = true;
  update();
}

void TPaintBox::DrawOver(const std::function<void(platform::Canvas&)>& draw) {
  if (!PictureCurrent()) PaintPicture();
  {
    QPainter painter(&buffer_);
    platform::PainterCanvas canvas(painter, width(), height(), &buffer_);
    canvas.font = CanvasFont;
    canvas.pen = CanvasPen;
    draw(canvas);
  }
  // The paint this requests keeps the marks only with RetainPicture set; otherwise paintEvent
  // rebuilds the buffer without them.
  update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With no buffer yet there is nothing to show, so the first paint draws even if MayDraw answers
  // false.
  if (MayDraw && !buffer_.isNull() && !MayDraw()) {
    // What a resize uncovered meanwhile shows the background.
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawImage(QPoint(0, 0), buffer_);
    return;
  }
  if (!RetainPicture || !PictureCurrent()) PaintPicture();
  painter.drawImage(QPoint(0, 0), buffer_);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

#include "moc_paint_box.cpp"
