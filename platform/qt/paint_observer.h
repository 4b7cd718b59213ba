#pragma once
// Who watches what the pictures paint: a test installs an observer, and every painter
// canvas tells it of each text it paints (the box its glyphs take at the font in use),
// each drawing a text must keep off (a glyph: an axis triad, the steering wheel, an inset
// frame, a legend's box), each straight line it draws with a pen that paints (grid lines,
// axes, leaders, frames), the lines it marks as rules of its grids and scales, and each
// solid fill (which covers what was painted under it);
// and, as a canvas is made on a device, that a new paint of the device begins (what an
// earlier paint of it put there is painted over). With no observer installed a canvas pays
// one pointer test a call.

#include <span>
#include <string>

#include "platform/canvas.h"

class QPaintDevice;

namespace platform {

class PaintObserver {
public:
  virtual ~PaintObserver() = default;
  // `picture` is the canvas's rectangle (0, 0, width, height); `box` runs from the text's
  // left edge to the end of its advance and, up and down, over the ink of its glyphs;
  // `words` are the ink boxes of its words, the blanks between them left out.
  virtual void Text(const QPaintDevice* device, const CanvasRect& picture, const CanvasRect& box,
                    const std::string& text, std::span<const CanvasRect> words) = 0;
  virtual void Glyph(const QPaintDevice* device, const CanvasRect& box, const std::string& what) = 0;
  // A line from one pixel to another (both painted) in the pen given; `rule` where the
  // picture marks it as a rule of a grid or scale (drawn as well as an ordinary line).
  virtual void Line(const QPaintDevice* device, CanvasPoint from, CanvasPoint to, const Pen& pen, bool rule) = 0;
  virtual void Fill(const QPaintDevice* device, const CanvasRect& rect) = 0;
  virtual void Begin(const QPaintDevice* device) = 0;
};

struct tPaintObserving {
  PaintObserver* Observer = nullptr;
  void Reset() { Observer = nullptr; }
};
extern tPaintObserving PaintObserving;

// Installs an observer for the life of the scope.
class ScopedPaintObserver {
public:
  explicit ScopedPaintObserver(PaintObserver& observer) : kept_(PaintObserving.Observer) {
    PaintObserving.Observer = &observer;
  }
  ~ScopedPaintObserver() { PaintObserving.Observer = kept_; }
  ScopedPaintObserver(const ScopedPaintObserver&) = delete;
  ScopedPaintObserver& operator=(const ScopedPaintObserver&) = delete;

private:
  PaintObserver* kept_;
};

}  // namespace platform
