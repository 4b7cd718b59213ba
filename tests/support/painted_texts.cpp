/*
 * Records what a form's widgets paint and checks each picture's texts against its shown part, its
 * other texts, its glyphs and its lines. Painting code reports through Text, Glyph, Line, Fill and
 * Begin, which work on the record found for the device. Paint drives this: it paints the paint
 * boxes one by one with current_ set, then renders the form with records looked up by device.
 * PictureFaults then judges the finished data without painting. Boxes are in pixels with right and
 * bottom exclusive, and each item shares its index with its source device in a parallel vector.
 */
#include "tests/support/painted_texts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/forms/paint_box.h"
#include "platform/qt/painter_canvas.h"

namespace testing_support {
namespace {

using platform::CanvasRect;

std::string BoxText(const CanvasRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Climbs from the widget to the form, putting each name in front. A widget without an object name
// shows its class: an unnamed QLabel in "panel" on "main" gives "main/panel/<QLabel>".
std::string PathOf(const QWidget& widget, const QWidget& form) {
  std::string path;
  for (const QWidget* w = &widget; w; w = w->parentWidget()) {
    const std::string name = w->objectName().isEmpty() ? std::string("<") + w->metaObject()->className() + ">"
                                                        : w->objectName().toStdString();
    path = path.empty() ? name : name + "/" + path;
    if (w == &form) break;
  }
  return path;
}

// Signed overlap of two spans: 0-10 and 8-20 give 10 - 8 = 2, while 0-10 and 12-20 give 10 - 12 =
// -2, a gap. Callers tell touching (0) from apart (negative), so the result must not be clamped.
int Shared(int aFrom, int aTo, int bFrom, int bTo) { return std::min(aTo, bTo) - std::max(aFrom, bFrom); }

CanvasRect Intersected(const CanvasRect& a, const CanvasRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Two texts: more than a pixel shared up and down, and no clean pixel between them side by side.
bool InksMeet(const CanvasRect& a, const CanvasRect& b) {
  // A text ending at x = 40 meets one starting at 40 (shared 0) but not one starting at 41 (shared
  // -1). A single shared row gives 1 and passes.
  return Shared(a.top, a.bottom, b.top, b.bottom) > 1 && Shared(a.left, a.right, b.left, b.right) >= 0;
}

bool TextOverGlyph(const CanvasRect& text, const CanvasRect& glyph) {
  return Shared(text.top, text.bottom, glyph.top, glyph.bottom) > 1 &&
         Shared(text.left, text.right, glyph.left, glyph.right) > 1;
}

// The stretch [enter, leave] of the segment's parameter (0 at its start, 1 at its end) that
// lies in the rectangle [left, right] x [top, bottom]; false where none does.
bool SegmentInside(const tPaintedLine& line, double left, double top, double right, double bottom, double& enter,
                   double& leave) {
  const double dx = line.ToX - line.FromX, dy = line.ToY - line.FromY;
  enter = 0.0;
  leave = 1.0;
  // Each edge (left, right, top, bottom) allows the t with p[k] * t <= q[k]. A negative p[k] means
  // the segment comes in across that edge and raises enter; a positive one lowers leave. From x =
  // 0 to 10 against left 2 and right 6, enter is -2 / -10 = 0.2 and leave is 6 / 10 = 0.6.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.FromX - left, right - line.FromX, line.FromY - top, bottom - line.FromY};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: the segment is beyond it along its whole length or not limited by it,
    // and dividing by 0 is avoided.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
  }
  // Touching in one point counts as inside. A rectangle turned inside out by a caller's margins
  // gives false.
  return enter <= leave;
}

tPaintedLine Stretch(const tPaintedLine& line, double from, double to) {
  const double dx = line.ToX - line.FromX, dy = line.ToY - line.FromY;
  tPaintedLine stretch = line;
  stretch.FromX = line.FromX + from * dx, stretch.FromY = line.FromY + from * dy;
  stretch.ToX = line.FromX + to * dx, stretch.ToY = line.FromY + to * dy;
  return stretch;
}

CanvasRect LineBox(const tPaintedLine& line) {
  // Ends are pixel middles, so x from 3.5 to 9.5 gives 3 to 10. The line's width is left out.
  const auto pixel = [](double middle) { return static_cast<int>(std::floor(middle)); };
  return {pixel(std::min(line.FromX, line.ToX)), pixel(std::min(line.FromY, line.ToY)),
          pixel(std::max(line.FromX, line.ToX)) + 1, pixel(std::max(line.FromY, line.ToY)) + 1};
}

// Takes away the boxes (and their devices alongside) for which `gone` holds.
template <typename Gone>
void EraseBoxes(std::vector<tPaintedBox>& boxes, std::vector<const QPaintDevice*>& from, Gone gone) {
  // Kept entries slide down in their old order, box and device together, so that an index still
  // names a matching pair.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (gone(boxes[i], from[i])) continue;
    if (kept != i) {
      boxes[kept] = std::move(boxes[i]);
      from[kept] = from[i];
    }
    ++kept;
  }
  boxes.resize(kept);
  from.resize(kept);
}

// The part of the widget that shows: all of it in a scrolled area (the rest is a scroll
// away), else what its parents leave of it.
CanvasRect ShownPart(const QWidget& widget) {
  for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(w)) return {0, 0, widget.width(), widget.height()};
  // The visible region is reduced to its bounding box, so holes in it do not show. QRect's right
  // and bottom name the last pixel, hence the 1 added. A widget that is not visible has an empty
  // region and gets an empty box.
  const QRect shown = widget.visibleRegion().boundingRect();
  return Intersected({0, 0, widget.width(), widget.height()},
                     {shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1});
}

}  // namespace

std::string Describe(const tPaintFault& fault) {
  std::string line = fault.Picture + ": " + fault.What + ": \"" + fault.First.What + "\" " + BoxText(fault.First.Box);
  // A cut text has a second box but no second text, so either one brings the second half: "Total"
  // (90,5)-(130,15) outside (0,0)-(120,40).
  if (!fault.Second.What.empty() || fault.Second.Box != CanvasRect{})
    line += fault.What == "text cut" ? " outside " + BoxText(fault.Second.Box)
                                     : " and \"" + fault.Second.What + "\" " + BoxText(fault.Second.Box);
  return line;
}

std::string Describe(const std::vector<tPaintFault>& faults) {
  std::string text;
  for (const tPaintFault& fault : faults) text += Describe(fault) + "\n";
  return text;
}

bool LineCrossesText(const tPaintedLine& line, const CanvasRect& text) {
  // The line's pixels reach half its width from its middle line; the text's box less its
  // outermost pixels is what they may not enter. A hair less each way keeps a line that
  // only touches those pixels out.
  const double reach = line.Width / 2.0 - 1e-6, inner = 1.0;
  double enter = 0, leave = 0;
  return text.Width() > 2 && text.Height() > 2 &&
         SegmentInside(line, text.left + inner - reach, text.top + inner - reach, text.right - inner + reach,
                       text.bottom - inner + reach, enter, leave);
}

std::vector<tPaintFault> PictureFaults(const tPaintedPicture& picture, tLinesJudged judged) {
  std::vector<tPaintFault> faults;
  const auto& texts = picture.Texts;
  // Starting j past i reports each pair once and keeps a text from meeting itself.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!Inside(texts[i].Box, picture.Shown))
      faults.push_back({picture.Name, "text cut", texts[i], {"", picture.Shown, {}}});
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (InksMeet(texts[i].Box, texts[j].Box)) faults.push_back({picture.Name, "texts overlap", texts[i], texts[j]});
    for (const tPaintedBox& glyph : picture.Glyphs)
      if (TextOverGlyph(texts[i].Box, glyph.Box)) faults.push_back({picture.Name, "text over glyph", texts[i], glyph});
    // One line through a text shows the fault; a curve of many segments through it is one.
    // A line through the blanks between its words crosses no ink.
    const auto crosses = [&](const tPaintedLine& line) {
      if (judged == tLinesJudged::Rules && !line.Rule) return false;
      if (texts[i].Words.empty()) return LineCrossesText(line, texts[i].Box);
      return std::ranges::any_of(texts[i].Words, [&](const CanvasRect& word) { return LineCrossesText(line, word); });
    };
    const auto crossing = std::ranges::find_if(picture.Lines, crosses);
    if (crossing != picture.Lines.end())
      faults.push_back({picture.Name, "text over line", texts[i], {"a line", LineBox(*crossing), {}}});
  }
  return faults;
}

// The rule observer lives outside this object, so the one found is kept for the destructor to put
// back. Objects whose lives overlap must therefore end in reverse order.
tPaintedTexts::tPaintedTexts() : observing_(*this), keptRules_(platform::RuleObserving.Observer) {
  // A rule drawn on a painter's canvas; one drawn through a canvas that draws on another
  // goes unseen.
  platform::RuleObserving.Observer = [](platform::Canvas& canvas, platform::CanvasPoint from,
                                        platform::CanvasPoint to) {
    if (auto* painter = dynamic_cast<platform::PainterCanvas*>(&canvas)) painter->ObserveRule(from, to);
  };
}

tPaintedTexts::~tPaintedTexts() { platform::RuleObserving.Observer = keptRules_; }

// A repeat has the same device, text and box; words are not compared, and those of the first stay.
void tPaintedTexts::Add(tRecord& record, bool glyph, const QPaintDevice* from, const std::string& what,
                        const CanvasRect& box, std::span<const CanvasRect> words) {
  std::vector<tPaintedBox>& boxes = glyph ? record.Picture.Glyphs : record.Picture.Texts;
  std::vector<const QPaintDevice*>& froms = glyph ? record.GlyphFrom : record.TextFrom;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (froms[i] == from && boxes[i].What == what && boxes[i].Box == box) return;
  boxes.push_back({what, box, {words.begin(), words.end()}});
  froms.push_back(from);
}

// While current_ is set it wins whatever the device, so an underlay lands in the box's own
// picture. Pointers into others_ survive later insertions, because std::map does not move its
// elements.
tPaintedTexts::tRecord* tPaintedTexts::KnownRecordOf(const QPaintDevice* device) {
  if (current_) return current_;
  if (const auto known = byDevice_.find(device); known != byDevice_.end()) return known->second;
  if (const auto other = others_.find(device); other != others_.end()) return &other->second;
  return nullptr;
}

tPaintedTexts::tRecord& tPaintedTexts::RecordOf(const QPaintDevice* device, const CanvasRect& rect) {
  if (tRecord* known = KnownRecordOf(device)) return *known;
  tRecord& added = others_[device];
  added.Picture.Shown = rect;
  added.Picture.Name = "an image";
  if (const auto* widget = dynamic_cast<const QWidget*>(device)) {
    added.Picture.Name = PathOf(*widget, *widget->window());
    added.Picture.Shown = Intersected(rect, ShownPart(*widget));
  }
  return added;
}

void tPaintedTexts::Text(const QPaintDevice* device, const CanvasRect& picture, const CanvasRect& box,
                         const std::string& text, std::span<const CanvasRect> words) {
  Add(RecordOf(device, picture), false, device, text, box, words);
}

void tPaintedTexts::Glyph(const QPaintDevice* device, const CanvasRect& box, const std::string& what) {
  Add(RecordOf(device, {}), true, device, what, box);
}

void tPaintedTexts::Line(const QPaintDevice* device, platform::CanvasPoint from, platform::CanvasPoint to,
                         const platform::Pen& pen, bool rule) {
  tRecord& record = RecordOf(device, {});
  // Half a pixel moves the ends to pixel middles, as SegmentInside's callers and LineBox expect:
  // (3,5) to (9,5) becomes (3.5,5.5) to (9.5,5.5).
  record.Picture.Lines.push_back({from.x + 0.5, from.y + 0.5, to.x + 0.5, to.y + 0.5, std::max(pen.width, 1), rule});
  record.LineFrom.push_back(device);
}

void tPaintedTexts::Fill(const QPaintDevice* device, const CanvasRect& rect) {
  tRecord* record = KnownRecordOf(device);
  if (!record) return;
  // A text or glyph goes when its entire box is under the fill; one partly covered stays whole,
  // whichever device painted it.
  const auto covered = [&](const tPaintedBox& painted, const QPaintDevice*) { return Inside(painted.Box, rect); };
  EraseBoxes(record->Picture.Texts, record->TextFrom, covered);
  EraseBoxes(record->Picture.Glyphs, record->GlyphFrom, covered);
  // What is left of each line: the stretches before and after the part whose pixels the
  // fill paints over.
  std::vector<tPaintedLine> kept;
  std::vector<const QPaintDevice*> keptFrom;
  // One line can become two, so the result cannot be packed into the old vector as EraseBoxes
  // does.
  kept.reserve(record->Picture.Lines.size());
  keptFrom.reserve(kept.capacity());
  for (std::size_t i = 0; i < record->Picture.Lines.size(); ++i) {
    const tPaintedLine& line = record->Picture.Lines[i];
    const double reach = line.Width / 2.0;
    double enter = 0, leave = 0;
    if (!SegmentInside(line, rect.left + reach, rect.top + reach, rect.right - reach, rect.bottom - reach, enter,
                       leave)) {
      kept.push_back(line);
      keptFrom.push_back(record->LineFrom[i]);
      continue;
    }
    // A fill over the middle leaves two pieces, over one end one, over the whole line none, as
    // pieces of no length are dropped.
    for (const auto& [from, to] : {std::pair(0.0, enter), std::pair(leave, 1.0)})
      if (to - from > 1e-9) {
        kept.push_back(Stretch(line, from, to));
        keptFrom.push_back(record->LineFrom[i]);
      }
  }
  record->Picture.Lines = std::move(kept);
  record->LineFrom = std::move(keptFrom);
}

// Removes this device's items alone. An underlay painted on another device stays, and so do the
// stacked controls, which Paint adds with a null device.
void tPaintedTexts::Begin(const QPaintDevice* device) {
  tRecord* record = KnownRecordOf(device);
  if (!record) return;
  const auto earlier = [&](const tPaintedBox&, const QPaintDevice* from) { return from == device; };
  EraseBoxes(record->Picture.Texts, record->TextFrom, earlier);
  EraseBoxes(record->Picture.Glyphs, record->GlyphFrom, earlier);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < record->Picture.Lines.size(); ++i) {
    if (record->LineFrom[i] == device) continue;
    record->Picture.Lines[kept] = record->Picture.Lines[i];
    record->LineFrom[kept++] = record->LineFrom[i];
  }
  record->Picture.Lines.resize(kept);
  record->LineFrom.resize(kept);
}

std::vector<tPaintedPicture> tPaintedTexts::Paint(QWidget& form) {
  // Layout changes still waiting in the event queue are carried out before sizes and places are
  // read.
  QApplication::sendPostedEvents();
  const QList<TPaintBox*> boxes = form.findChildren<TPaintBox*>();
  boxes_.clear();
  // current_ and byDevice_ point into boxes_, so it must not reallocate while it fills.
  boxes_.reserve(static_cast<std::size_t>(boxes.size()));
  byDevice_.clear();
  // Paint observed since the last call gathers here too and must not enter this result.
  others_.clear();
  for (TPaintBox* box : boxes) {
    if (!box->isVisibleTo(&form) || box->size().isEmpty()) continue;
    boxes_.push_back({{PathOf(*box, form), ShownPart(*box), {}, {}, {}}, {}, {}, {}});
    current_ = &boxes_.back();
    box->PaintPicture();
    // A control stacked over the box hides what the box paints there: a glyph.
    for (const QWidget* child = box; child && child != &form; child = child->parentWidget()) {
      // Children are listed in stacking order, so siblings after child lie above it. The climb
      // goes on to the form because a control over one of the box's parents hides the box as well.
      const QObjectList& siblings = child->parentWidget()->children();
      for (qsizetype k = siblings.indexOf(child) + 1; k < siblings.size(); ++k) {
        const auto* over = qobject_cast<const QWidget*>(siblings[k]);
        if (!over || !over->isVisibleTo(&form) || over->isWindow()) continue;
        // The parent of over is an ancestor of the box, as mapFrom requires; the result is in the
        // box's own coordinates, like its texts.
        const QRect at(box->mapFrom(over->parentWidget(), over->pos()), over->size());
        if (at.intersects(box->rect()))
          Add(boxes_.back(), true, nullptr, "the control " + PathOf(*over, form),
              {at.left(), at.top(), at.right() + 1, at.bottom() + 1});
      }
    }
    // Left set, it would draw the paint of later widgets into this box's record.
    current_ = nullptr;
    byDevice_[&box->Picture()] = &boxes_.back();
  }
  // The widgets that paint themselves, and the boxes whose pictures are painted again (a
  // new paint of a picture stands in place of the one before).
  QImage image(form.size(), QImage::Format_RGB32);
  // The image itself is thrown away; the render is run for what the widgets report while painting.
  form.render(&image);
  std::vector<tPaintedPicture> pictures;
  pictures.reserve(boxes_.size() + others_.size());
  for (tRecord& record : boxes_) pictures.push_back(std::move(record.Picture));
  for (auto& [device, record] : others_) pictures.push_back(std::move(record.Picture));
  // Device addresses can be reused by other widgets, so no record is carried over to the next
  // call.
  byDevice_.clear();
  others_.clear();
  boxes_.clear();
  return pictures;
}

// Pictures are judged one at a time, so texts of two different pictures are never compared.
std::vector<tPaintFault> tPaintedTexts::PaintFaults(QWidget& form, tLinesJudged judged) {
  std::vector<tPaintFault> faults;
  for (const tPaintedPicture& picture : Paint(form)) {
    auto found = PictureFaults(picture, judged);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace testing_support
