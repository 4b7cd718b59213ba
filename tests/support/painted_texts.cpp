#include "tests/support/painted_texts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/forms/paint_box.h"

namespace testing_support {
namespace {

using platform::CanvasRect;

std::string BoxText(const CanvasRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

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

int Shared(int aFrom, int aTo, int bFrom, int bTo) { return std::min(aTo, bTo) - std::max(aFrom, bFrom); }

CanvasRect Intersected(const CanvasRect& a, const CanvasRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Two texts: more than a pixel shared up and down, and no clean pixel between them side by side.
bool TextsMeet(const CanvasRect& a, const CanvasRect& b) {
  return Shared(a.top, a.bottom, b.top, b.bottom) > 1 && Shared(a.left, a.right, b.left, b.right) >= 0;
}

bool TextOverGlyph(const CanvasRect& text, const CanvasRect& glyph) {
  return Shared(text.top, text.bottom, glyph.top, glyph.bottom) > 1 &&
         Shared(text.left, text.right, glyph.left, glyph.right) > 1;
}

// Takes away the boxes (and their devices alongside) for which `gone` holds.
template <typename Gone>
void EraseBoxes(std::vector<tPaintedBox>& boxes, std::vector<const QPaintDevice*>& from, Gone gone) {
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
  const QRect shown = widget.visibleRegion().boundingRect();
  return Intersected({0, 0, widget.width(), widget.height()},
                     {shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1});
}

}  // namespace

std::string Describe(const tPaintFault& fault) {
  std::string line = fault.Picture + ": " + fault.What + ": \"" + fault.First.What + "\" " + BoxText(fault.First.Box);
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

std::vector<tPaintFault> PictureFaults(const tPaintedPicture& picture) {
  std::vector<tPaintFault> faults;
  const auto& texts = picture.Texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!Inside(texts[i].Box, picture.Shown))
      faults.push_back({picture.Name, "text cut", texts[i], {"", picture.Shown}});
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (TextsMeet(texts[i].Box, texts[j].Box)) faults.push_back({picture.Name, "texts overlap", texts[i], texts[j]});
    for (const tPaintedBox& glyph : picture.Glyphs)
      if (TextOverGlyph(texts[i].Box, glyph.Box)) faults.push_back({picture.Name, "text over glyph", texts[i], glyph});
  }
  return faults;
}

tPaintedTexts::tPaintedTexts() : observing_(*this) {}

void tPaintedTexts::Add(tRecord& record, bool glyph, const QPaintDevice* from, const std::string& what,
                        const CanvasRect& box) {
  std::vector<tPaintedBox>& boxes = glyph ? record.Picture.Glyphs : record.Picture.Texts;
  std::vector<const QPaintDevice*>& froms = glyph ? record.GlyphFrom : record.TextFrom;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (froms[i] == from && boxes[i].What == what && boxes[i].Box == box) return;
  boxes.push_back({what, box});
  froms.push_back(from);
}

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
                         const std::string& text) {
  Add(RecordOf(device, picture), false, device, text, box);
}

void tPaintedTexts::Glyph(const QPaintDevice* device, const CanvasRect& box, const std::string& what) {
  Add(RecordOf(device, {}), true, device, what, box);
}

void tPaintedTexts::Fill(const QPaintDevice* device, const CanvasRect& rect) {
  tRecord* record = KnownRecordOf(device);
  if (!record) return;
  const auto covered = [&](const tPaintedBox& painted, const QPaintDevice*) { return Inside(painted.Box, rect); };
  EraseBoxes(record->Picture.Texts, record->TextFrom, covered);
  EraseBoxes(record->Picture.Glyphs, record->GlyphFrom, covered);
}

void tPaintedTexts::Begin(const QPaintDevice* device) {
  tRecord* record = KnownRecordOf(device);
  if (!record) return;
  const auto earlier = [&](const tPaintedBox&, const QPaintDevice* from) { return from == device; };
  EraseBoxes(record->Picture.Texts, record->TextFrom, earlier);
  EraseBoxes(record->Picture.Glyphs, record->GlyphFrom, earlier);
}

std::vector<tPaintedPicture> tPaintedTexts::Paint(QWidget& form) {
  QApplication::sendPostedEvents();
  const QList<TPaintBox*> boxes = form.findChildren<TPaintBox*>();
  boxes_.clear();
  boxes_.reserve(static_cast<std::size_t>(boxes.size()));
  byDevice_.clear();
  others_.clear();
  for (TPaintBox* box : boxes) {
    if (!box->isVisibleTo(&form) || box->size().isEmpty()) continue;
    boxes_.push_back({{PathOf(*box, form), ShownPart(*box), {}, {}}, {}, {}});
    current_ = &boxes_.back();
    box->PaintPicture();
    // A control stacked over the box hides what the box paints there: a glyph.
    for (const QWidget* child = box; child && child != &form; child = child->parentWidget()) {
      const QObjectList& siblings = child->parentWidget()->children();
      for (qsizetype k = siblings.indexOf(child) + 1; k < siblings.size(); ++k) {
        const auto* over = qobject_cast<const QWidget*>(siblings[k]);
        if (!over || !over->isVisibleTo(&form) || over->isWindow()) continue;
        const QRect at(box->mapFrom(over->parentWidget(), over->pos()), over->size());
        if (at.intersects(box->rect()))
          Add(boxes_.back(), true, nullptr, "the control " + PathOf(*over, form),
              {at.left(), at.top(), at.right() + 1, at.bottom() + 1});
      }
    }
    current_ = nullptr;
    byDevice_[&box->Picture()] = &boxes_.back();
  }
  // The widgets that paint themselves, and the boxes whose pictures are painted again (a
  // new paint of a picture stands in place of the one before).
  QImage image(form.size(), QImage::Format_RGB32);
  form.render(&image);
  std::vector<tPaintedPicture> pictures;
  pictures.reserve(boxes_.size() + others_.size());
  for (tRecord& record : boxes_) pictures.push_back(std::move(record.Picture));
  for (auto& [device, record] : others_) pictures.push_back(std::move(record.Picture));
  byDevice_.clear();
  others_.clear();
  boxes_.clear();
  return pictures;
}

std::vector<tPaintFault> tPaintedTexts::PaintFaults(QWidget& form) {
  std::vector<tPaintFault> faults;
  for (const tPaintedPicture& picture : Paint(form)) {
    auto found = PictureFaults(picture);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

}  // namespace testing_support
