#pragma once
// What the pictures of a form paint, as a person sees it: every text with the box its
// glyphs take at the installed font, and the drawings no text may lie over (glyphs), each
// picture on its own. A text lies over another when their boxes share more than a pixel
// up and down (the ink of a descender may touch the line below) and touch side by side
// (two texts with no clean pixel between them read as one); over a glyph when they share
// more than a pixel each way; and it is cut when its box leaves the part of the picture
// that shows. The same text at the same place twice is one text painted again; a solid
// fill over a text covers it; and a new paint of a device takes away all its earlier paint
// left, so that each paint of a picture is judged on its own (a paint under a layout since
// changed never meets the glyphs of the one after it).
//
//   testing_support::tPaintedTexts painted;           // observes every canvas while it lives
//   for (const auto& fault : painted.PaintFaults(form)) ADD_FAILURE() << Describe(fault);

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/paint_observer.h"

namespace testing_support {

struct tPaintedBox {
  std::string What;  // the text, or what the glyph is
  platform::CanvasRect Box;
};

struct tPaintedPicture {
  std::string Name;            // the painting widget's path of object names
  platform::CanvasRect Shown;  // the part of the picture that shows
  std::vector<tPaintedBox> Texts, Glyphs;
};

struct tPaintFault {
  std::string Picture;
  std::string What;  // "texts overlap", "text over glyph", "text cut"
  tPaintedBox First, Second;  // Second is empty for a cut text
};

std::string Describe(const tPaintFault& fault);
std::string Describe(const std::vector<tPaintFault>& faults);

// The faults of one picture.
std::vector<tPaintFault> PictureFaults(const tPaintedPicture& picture);

class tPaintedTexts : public platform::PaintObserver {
public:
  tPaintedTexts();

  // Paints every visible picture of the form anew, as a paint of the screen does: each
  // paint box through its own paint, then the whole form rendered offscreen (the widgets
  // that paint themselves); and returns what each painted.
  std::vector<tPaintedPicture> Paint(QWidget& form);
  // The same, judged.
  std::vector<tPaintFault> PaintFaults(QWidget& form);

  void Text(const QPaintDevice* device, const platform::CanvasRect& picture, const platform::CanvasRect& box,
            const std::string& text) override;
  void Glyph(const QPaintDevice* device, const platform::CanvasRect& box, const std::string& what) override;
  void Fill(const QPaintDevice* device, const platform::CanvasRect& rect) override;
  void Begin(const QPaintDevice* device) override;

private:
  // A picture with the device each of its texts and glyphs was painted on (none for the
  // controls stacked over a paint box).
  struct tRecord {
    tPaintedPicture Picture;
    std::vector<const QPaintDevice*> TextFrom, GlyphFrom;
  };
  static void Add(tRecord& record, bool glyph, const QPaintDevice* from, const std::string& what,
                  const platform::CanvasRect& box);
  tRecord& RecordOf(const QPaintDevice* device, const platform::CanvasRect& rect);
  tRecord* KnownRecordOf(const QPaintDevice* device);

  platform::ScopedPaintObserver observing_;
  // While a paint box paints, all it paints is its picture (its underlay included).
  tRecord* current_ = nullptr;
  std::map<const QPaintDevice*, tRecord*> byDevice_;
  std::map<const QPaintDevice*, tRecord> others_;
  std::vector<tRecord> boxes_;
};

}  // namespace testing_support
