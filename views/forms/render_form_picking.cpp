// Picking in the shaded 3-D window's view boxes. A click in a plan or side box (any
// button) names the solved point drawn under the mouse, in whatever view the model is
// turned to; a click in empty space names none. A drag with the left button there turns
// the model, as the mouse pad's middle zone does, a quarter of a degree a pixel. In the
// rear box a drag with the left button measures between its corners and opens the point
// dialog on the points drawn there, and another button names the panel and the value
// under the mouse. Utility > "Show &Values" writes the values' labels over the rear box.

#include <QMouseEvent>
#include <cmath>
#include <cstdlib>

#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solver_model.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/point_picking.h"

namespace {

constexpr std::size_t kRear = 3;
// A press that moves no further than this is a click, not a drag.
constexpr int kClickSlack = 3;
constexpr int kTurningZone = 2;

}  // namespace

t3DsurfaceDraw* TDavOraviv3aForm::PickStore() { return Scene.Prime ? Scene.Prime : Scene.Demonstration(); }

bool TDavOraviv3aForm::ViewBoxMouse(std::size_t index, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  if (!Scene.DrawingEnabled) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const platform::CanvasPoint p{at.x(), at.y()};
  TPaintBox& box = *ViewBoxes[index];
  if (!PickStore()) return true;
  const bool left = mouse->button() == Qt::LeftButton;
  if (index == kRear) {
    if (type == QEvent::MouseButtonPress && !left) {
      RearPanelAndValue(p);
    } else if (type == QEvent::MouseButtonPress) {
      bandActive_ = true;
      bandStart_ = bandCurrent_ = p;
    } else if (bandActive_ && (type == QEvent::MouseMove || left)) {
      bandCurrent_ = p;
      box.update();
      if (type == QEvent::MouseButtonRelease) {
        bandActive_ = false;
        MeasureBand();
      }
    }
    return true;
  }
  if (type == QEvent::MouseButtonPress) {
    dragBox_ = static_cast<int>(index);
    dragButton_ = mouse->button();
    dragPress_ = dragLast_ = p;
    dragging_ = false;
    return true;
  }
  if (dragBox_ != static_cast<int>(index)) return true;
  if (type == QEvent::MouseMove) {
    if (dragButton_ != Qt::LeftButton) return true;
    dragging_ = dragging_ || std::abs(p.x - dragPress_.x) > kClickSlack || std::abs(p.y - dragPress_.y) > kClickSlack;
    if (dragging_) TurnByDrag(p);
    return true;
  }
  if (mouse->button() != dragButton_) return true;
  dragBox_ = -1;
  if (dragging_) {
    TurnByDrag(p);
    return true;
  }
  const std::int32_t picked = PickedPoint(index, dragPress_);
  if (picked >= 0) platform::ShowMessage(ClosestPointText(Geometry, picked));
  return true;
}

void TDavOraviv3aForm::TurnByDrag(platform::CanvasPoint to) {
  t3DsurfaceDraw* store = PickStore();
  if (!store || (to.x == dragLast_.x && to.y == dragLast_.y)) return;
  ApplyPadStep(Scene.View, *store, pad_, kTurningZone, dragLast_, to);
  dragLast_ = to;
  for (int which : {kElevation, kRotation, kSpin}) ShowViewValue(which, 1);
  ShowAngleBars();
  TransformAndRedraw();
}

std::int32_t TDavOraviv3aForm::PickedPoint(std::size_t index, platform::CanvasPoint p) {
  TPaintBox& box = *ViewBoxes[index];
  const tRenderBox drawn = kRenderBoxes[index];
  const int width = box.width(), height = box.height();
  return NearestDrawnPoint(Geometry, p, [&](const t3Dpoint& point) { return Scene.DrawnAt(drawn, point, width, height); });
}

void TDavOraviv3aForm::MeasureBand() {
  t3DsurfaceDraw* store = PickStore();
  TPaintBox& box = *ViewBoxes[kRear];
  const tSurfacePaintBox plot{box.width(), box.height(), Scene.View.Scale};
  store->SetViewPlot(0, plot.Width, 0, plot.Height);
  double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
  // A band that starts or ends outside the plot measures nothing.
  if (!store->PixelToYZ(plot, bandStart_, y1, z1) || !store->PixelToYZ(plot, bandCurrent_, y2, z2)) return;
  y1 += Scene.View.Yc, z1 += Scene.View.Zc, y2 += Scene.View.Yc, z2 += Scene.View.Zc;
  // The points drawn at the corners go to the dialog, which shows them: one box for the
  // measurement.
  const std::int32_t start = PickedPoint(kRear, bandStart_);
  const std::int32_t finish = PickedPoint(kRear, bandCurrent_);
  const double dy = std::fabs(y2 - y1), dz = std::fabs(z2 - z1);
  platform::ShowMessage("Start at  " + RealToText10(y1) + " " + RealToText10(z1) + "\r\nFinish at " +
                        RealToText10(y2) + " " + RealToText10(z2) + "\r\nsize is   " + RealToText10(dy) + " " +
                        RealToText10(dz) + "\r\nDiagonal  " + RealToText10(std::hypot(dy, dz)));
  TProcessPointForm dialog(this);
  dialog.Geometry = Geometry;
  dialog.DrawFont = DrawFont;
  dialog.Mode = kPickRear;
  dialog.Reals = {y1, z1, y2, z2};
  dialog.PointOne = start;
  dialog.PointTwo = finish;
  dialog.ValueIndex = -1;
  // What the dialog hands back (its action and its switch) is the main window's to use:
  // here every choice only closes it.
  platform::ShowModal(dialog);
}

void TDavOraviv3aForm::RearPanelAndValue(platform::CanvasPoint at) {
  TPaintBox& box = *ViewBoxes[kRear];
  std::vector<std::string> lines;
  if (Scene.Prime) {
    // The colour the box shows at the pixel: its picture as last painted.
    if (box.Picture().isNull()) box.PaintPicture();
    const std::int32_t value = platform::ColorValue(box.PixelAt(at.x, at.y));
    Scene.Prime->SetViewPlot(0, box.width(), 0, box.height());
    const tPanelPick pick = Scene.Prime->FindPanelAtPixelYZ({box.width(), box.height(), Scene.View.Scale}, at, value);
    if (pick.Index >= 0)
      lines.push_back("GetLastPanel for Mouse at " + std::to_string(at.x) + " " + std::to_string(at.y) +
                      "\r\nreturns " + std::to_string(pick.Index) + " of " + std::to_string(pick.Count) +
                      " IDcode=\"" + pick.ID + "\"");
  }
  if (Geometry.Model && Geometry.Model->pValues) {
    const t3Dvalues& values = *Geometry.Model->pValues;
    const std::int32_t k = values.ValueAtPixel(at.x, at.y);
    if (k >= 0) {
      std::string label;
      double first = 0.0, second = 0.0;
      values.GetValues(k, label, first, second);
      lines.push_back("GeoRender  GetPixelLocation returns " + std::to_string(k) + " " + label + "\r\nValue1 is " +
                      RealToText10(first) + "  Value2 is " + RealToText10(second));
    }
  }
  // The panel and the value of one click are said together.
  if (!lines.empty()) platform::ShowMessage(platform::Lines(lines));
}
