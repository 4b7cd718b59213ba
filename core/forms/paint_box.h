#pragma once
// A paint box: a plain area that the form draws on through the program's canvas
// whenever it needs painting, and that reports clicks. Every draw goes to the box's own
// back buffer, an image the size of the box in device pixels, through the same canvas
// and polygon filler as every other picture of the program; the buffer reaches the
// screen in one copy. A picture read back from the box (a picked colour, a test's pixel)
// is the buffer, which is what the screen shows.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/canvas.h"

class TPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // Draws the box; called on every paint with a canvas the size of the box.
  std::function<void(platform::Canvas&)> OnPaint;
  // A picture each paint starts from in place of the plain background; none while null.
  QImage Backdrop;
  // A picture under each paint that is kept between paints: drawn by OnPaintUnderlay only
  // when UnderlayKey gives another key than it was drawn for, or the box has another size
  // (a track map under the marks that move over it). None while OnPaintUnderlay is empty.
  std::function<void(platform::Canvas&)> OnPaintUnderlay;
  std::function<std::string()> UnderlayKey;
  // The font and pen the canvas starts each paint with.
  platform::Font CanvasFont;
  platform::Pen CanvasPen;

  // Paints the picture into the back buffer as a paint of the screen does (the box's
  // background, then OnPaint) and returns it; the screen is not touched.
  const QImage& PaintPicture();
  // The last picture painted, as the screen shows it (empty before the first paint).
  const QImage& Picture() const { return buffer_; }
  // The colour of the picture at a pixel of the box; white outside it or before a paint.
  platform::Color PixelAt(int x, int y) const;

  // A box that keeps its picture paints it again only when asked (Invalidate) or resized,
  // so that marks drawn over it with DrawOver stay on the screen until then.
  bool RetainPicture = false;
  void Invalidate();
  // Draws over the picture as it stands (painting it first when it is out of date) and
  // shows the result.
  void DrawOver(const std::function<void(platform::Canvas&)>& draw);
  // While this answers false a paint shows the last picture as it stands: what the box
  // draws is being computed, and a paint then (the window's, while a long run shows its
  // progress) would draw it half made.
  std::function<bool()> MayDraw;

signals:
  void Click();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool PictureCurrent() const;
  // Shows the notices the drawing held (platform::HoldNotice) once the paint is over.
  static void SayWhatThePaintFound();

  QImage buffer_;
  bool stale_ = true;
  QImage underlay_;
  std::string underlayKey_;
};
