#pragma once
// What the pictures of a form paint, as a person sees it: every text with the box its
// glyphs take at the installed font, the drawings no text may lie over (glyphs) and the
// straight lines drawn (grid lines, axes, leaders, frames), each picture on its own. A
// text lies over another when their boxes share more than a pixel up and down (the ink of
// a descender may touch the line below) and touch side by side (two texts with no clean
// pixel between them read as one); over a glyph when they share more than a pixel each
// way; over a line (a rule of its grids and scales, or any line where asked) when the line's pixels
// run through its box with a pixel taken off each side (a caption set along its axis, or a
// leader ending at its label, may touch the outermost pixels of the ink, never cross it);
// and it is cut when its box leaves the part
// of the picture that shows. The same text at the same place twice is one text painted again; a solid
// fill over a text covers it, and the part of a line under it; and a new paint of a device
// takes away all its earlier paint left, so that each paint of a picture is judged on its
// own (a paint under a layout since changed never meets the glyphs of the one after it).
//
//   testing_support::tPaintedTexts painted;           // observes every canvas while it lives
//   for (const auto& fault : painted.PaintFaults(form)) ADD_FAILURE() << Describe(fault);

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/label_places.h"
#include "platform/qt/paint_observer.h"

namespace testing_support {

struct tPaintedBox {
  std::string What;  // the text, or what the glyph is
  platform::CanvasRect Box;
  std::vector<platform::CanvasRect> Words;  // a text's words' inks: a line may pass between them
};

// The middle line of a straight line's pixels, from the middle of its first pixel to the
// middle of its last (a fill may have left only a stretch of it), and its width.
struct tPaintedLine {
  double FromX = 0, FromY = 0, ToX = 0, ToY = 0;
  int Width = 1;
  bool Rule = false;  // a rule of a grid or a scale, as the picture marks it
};

struct tPaintedPicture {
  std::string Name;            // the painting widget's path of object names
  platform::CanvasRect Shown;  // the part of the picture that shows
  std::vector<tPaintedBox> Texts, Glyphs;
  std::vector<tPaintedLine> Lines;
};

struct tPaintFault {
  std::string Picture;
  std::string What;           // "texts overlap", "text over glyph", "text over line", "text cut"
  tPaintedBox First, Second;  // Second is empty for a cut text; a line's box runs end to end
};

std::string Describe(const tPaintFault& fault);
std::string Describe(const std::vector<tPaintFault>& faults);

// Which lines a text may not lie over: the rules of the picture's grids and scales, as it
// marks them; or every line, those of the drawing itself (links, outlines, axes,
// construction lines) among them.
enum class tLinesJudged { Rules, All };

// The faults of one picture.
std::vector<tPaintFault> PictureFaults(const tPaintedPicture& picture, tLinesJudged judged = tLinesJudged::Rules);
// Whether the line runs through the box of a text's ink with its outermost pixels taken off.
bool LineCrossesText(const tPaintedLine& line, const platform::CanvasRect& text);

class tPaintedTexts : public platform::PaintObserver {
public:
  // Observes the rules of grids and scales too (platform::RuleObserving) while it lives.
  tPaintedTexts();
  ~tPaintedTexts() override;

  // Paints every visible picture of the form anew, as a paint of the screen does: each
  // paint box through its own paint, then the whole form rendered offscreen (the widgets
  // that paint themselves); and returns what each painted.
  std::vector<tPaintedPicture> Paint(QWidget& form);
  // The same, judged.
  std::vector<tPaintFault> PaintFaults(QWidget& form, tLinesJudged judged = tLinesJudged::Rules);

  void Text(const QPaintDevice* device, const platform::CanvasRect& picture, const platform::CanvasRect& box,
            const std::string& text, std::span<const platform::CanvasRect> words) override;
  void Glyph(const QPaintDevice* device, const platform::CanvasRect& box, const std::string& what) override;
  void Line(const QPaintDevice* device, platform::CanvasPoint from, platform::CanvasPoint to, const platform::Pen& pen,
            bool rule) override;
  void Fill(const QPaintDevice* device, const platform::CanvasRect& rect) override;
  void Begin(const QPaintDevice* device) override;

private:
  // A picture with the device each of its texts and glyphs was painted on (none for the
  // controls stacked over a paint box).
  struct tRecord {
    tPaintedPicture Picture;
    std::vector<const QPaintDevice*> TextFrom, GlyphFrom, LineFrom;
  };
  static void Add(tRecord& record, bool glyph, const QPaintDevice* from, const std::string& what,
                  const platform::CanvasRect& box, std::span<const platform::CanvasRect> words = {});
  tRecord& RecordOf(const QPaintDevice* device, const platform::CanvasRect& rect);
  tRecord* KnownRecordOf(const QPaintDevice* device);

  platform::ScopedPaintObserver observing_;
  decltype(platform::RuleObserving.Observer) keptRules_;
  // While a paint box paints, all it paints is its picture (its underlay included).
  tRecord* current_ = nullptr;
  std::map<const QPaintDevice*, tRecord*> byDevice_;
  std::map<const QPaintDevice*, tRecord> others_;
  std::vector<tRecord> boxes_;
};

}  // namespace testing_support
