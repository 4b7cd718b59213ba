/*
 * Paints a panel that has no car in it yet, and turns a view, a scale and the choice of units into
 * the seven numbers a car is plotted with.
 */
#include "mainwindow/tools/geo_edit_drawing.h"

#include <string>

namespace {

constexpr int kMargin = 4;

void Caption(platform::Canvas& c, const std::string& text, int x, int y) { c.TextOut(x, y, text); }

}  // namespace

void DrawEmptyEditView(tEditView view, platform::Canvas& c) {
  const int w = c.Width(), h = c.Height();
  static constexpr platform::Color kBlue{0, 0, 255}, kRed{255, 0, 0};
  const platform::Color fill = view == tEditView::Plan ? kBlue : view == tEditView::Rear ? platform::colors::White : kRed;
  const char* title = view == tEditView::Plan ? "Plan View" : view == tEditView::Rear ? "Rear View" : "Side View";
  c.brush = {fill, platform::BrushStyle::Solid};
  c.FillRect({0, 0, w, h});
  // Leaves one text height and the margin below: with h = 125 and text 13 high, the lower captions
  // start at y 108.
  const int bottom = h - c.TextHeight("X") - kMargin;
  Caption(c, title, (w - c.TextWidth(title)) / 2, kMargin);
  if (view == tEditView::Plan) {
    Caption(c, "Front", kMargin, kMargin);
    Caption(c, "Rear", kMargin, bottom);
  } else if (view == tEditView::Side) {
    Caption(c, "Rear", kMargin, bottom);
    Caption(c, "Front", w - c.TextWidth("Front") - kMargin, bottom);
  }
}

double SpecialEditStartScale(bool metric) { return metric ? 0.031 : 0.8; }
double SpecialEditCentreHeight(bool metric) { return metric ? 300.0 : 12.0; }

// Plan differs from Rear only in elevation, Side only in rotation. For Plan at scale 0.8 in
// non-metric units the result is {90, 0, 0, 0, 0, 12, 0.008}.
std::array<double, 7> EditViewValues(tEditView view, double scale, bool metric) {
  const double elevation = view == tEditView::Plan ? 90.0 : 0.0, rotation = view == tEditView::Side ? 90.0 : 0.0;
  return {elevation, rotation, 0.0, 0.0, 0.0, SpecialEditCentreHeight(metric), scale / 100.0};
}
