// Picking in the shaded 3-D window's view boxes: a click in a plan or side box names the
// geometry point nearest to it; in the rear box a left drag measures between its corners
// and opens the point dialog, and another button names the panel and the value under the
// mouse. Utility > "Show &Values" writes the values' labels over the rear box.

#include <QMouseEvent>
#include <cmath>

#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solver_model.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/point_picking.h"

namespace {

constexpr std::size_t kPlanYX = 0, kPlanXY = 1, kSide = 2, kRear = 3;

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
  t3DsurfaceDraw* store = PickStore();
  if (!store) return true;
  const tSurfacePaintBox plot{box.width(), box.height(), Scene.View.Scale};
  const tRenderView& v = Scene.View;
  if (index == kRear) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      bandActive_ = true;
      bandStart_ = bandCurrent_ = p;
    } else if (type == QEvent::MouseMove && bandActive_) {
      bandCurrent_ = p;
      box.update();
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && bandActive_) {
      bandCurrent_ = p;
      bandActive_ = false;
      box.update();
      MeasureBand();
    } else if (type == QEvent::MouseButtonPress) {
      RearPanelAndValue(p);
    }
    return true;
  }
  if (type != QEvent::MouseButtonPress) return true;
  store->SetViewPlot(0, plot.Width, 0, plot.Height);
  double a = 0.0, b = 0.0;
  if (index == kSide) {
    if (store->PixelToXZ(plot, p, a, b)) FindClosestPoint(Geometry, kPickSide, a + v.Xc, b + v.Zc);
  } else if (index == kPlanXY || index == kPlanYX) {
    const tPlanAxes axes = index == kPlanYX ? tPlanAxes::Swapped : tPlanAxes::Normal;
    if (store->PixelToXY(plot, p, axes, a, b)) FindClosestPoint(Geometry, kPickPlan, a + v.Xc, b + v.Yc);
  }
  return true;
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
  // The nearest points go to the dialog, which shows them: one box for the measurement.
  const std::int32_t start = FindClosestPoint(Geometry, kPickRear, y1, z1, false);
  const std::int32_t finish = FindClosestPoint(Geometry, kPickRear, y2, z2, false);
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
  platform::ShowModal(dialog);
}

void TDavOraviv3aForm::RearPanelAndValue(platform::CanvasPoint at) {
  TPaintBox& box = *ViewBoxes[kRear];
  std::vector<std::string> lines;
  if (Scene.Prime) {
    const QColor colour = box.grab().toImage().pixelColor(at.x, at.y);
    const std::int32_t value = platform::ColorValue({static_cast<std::uint8_t>(colour.red()),
                                                     static_cast<std::uint8_t>(colour.green()),
                                                     static_cast<std::uint8_t>(colour.blue())});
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
