#include "views/steering_axis_panels.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/drawing_unit.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"
#include "views/panel_kept_values.h"
#include "views/upright_local_points.h"

namespace {

constexpr char kAngleTemplate[] = "-XX.XXX";

bool SteeringAxesApply(const TSuspensionGeometryRecord& record) {
  return !record.RearAxle_Type && !record.MacPherson_Type && record.tSuspenRight.pUpright != nullptr &&
         record.tSuspenLeft.pUpright != nullptr;
}

tSteeringAxis AxisOf(const t3Dpart& upright, const tGeoPoint& contact) {
  tSteeringAxis axis;
  upright.GetPointLocation3(kUprightLowerJoint, axis.B);
  upright.GetPointLocation3(kUprightUpperJoint, axis.E);
  axis.C = {contact.X, contact.Y, contact.Z, 0};
  // The axis crosses the ground plane: Z first, so the routine returns X and Y there
  // (those of B when the axis is level, after its message).
  double angleX = 0.0, angleY = 0.0;
  GeoMath::LineIntersectPlane(axis.B.Z, axis.B.X, axis.B.Y, axis.E.Z, axis.E.X, axis.E.Y, 0.0, true,
                              "CalculateSteerAxis", axis.G.X, axis.G.Y, angleX, angleY);
  axis.G.Z = 0.0;
  return axis;
}

// Selects the horizontal coordinate of the figure: X in the side view, Y in the front view.
using tAxisCoordinate = double t3Dpoint::*;

// Both steering axes, each about its own wheel: the tyre contact point stands at the
// origin of its half of the box, so that no track or wheelbase pushes the figure out of
// its place. The axis B-E wide, B-G and the trail C-G thin. The front view is seen from
// behind (`fromBehind`), so that each side's axis stands under its caption and leans the
// way it does on the car.
void DrawAxes(platform::Canvas& box, const TSuspensionGeometryRecord& record, tAxisCoordinate across,
              bool fromBehind) {
  tPanelMapping& mapping = SpecialPanels.Mapping;
  SetSketchMapping(mapping, 100, false);
  mapping.Scale = mapping.Percent * box.Width() / 100.0 / (2.0 * record.Tire_Diameter_Loaded);
  mapping.OriginB = box.Height() * 2 / 3;
  mapping.SignA = fromBehind ? -1 : 1;
  mapping.SignB = -1;
  for (const auto& [axis, origin] : {std::pair{&SpecialPanels.AxisRight, box.Width() * 3 / 4},
                                     std::pair{&SpecialPanels.AxisLeft, box.Width() / 4}}) {
    const double wheel = axis->C.*across;
    const auto line = [&](const t3Dpoint& from, const t3Dpoint& to) {
      SketchLine(mapping, box, from.*across - wheel, from.Z, to.*across - wheel, to.Z);
    };
    mapping.OriginA = origin;
    box.pen.width = 3;
    line(axis->B, axis->E);
    box.pen.width = 1;
    line(axis->B, axis->G);
    line(axis->C, axis->G);
  }
}

// The values of one steering panel: angles on the file's row, lengths on its row of the lower block.
struct tAxisPanel {
  const char* left;
  const char* title;
  const char* right;
  const char* lower;
  int angleRight, angleLeft, lengthRight, lengthLeft;
  tAxisCoordinate across;
  bool fromBehind;
};

void SketchAxisPanel(const tAxisPanel& panel, const TSuspensionGeometryRecord& record, int a,
                     platform::Canvas& box) {
  const int right = RightColumn(box, kAngleTemplate), lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, panel.left);
    box.TextOut(Centred(box, panel.title), 2, panel.title);
    box.TextOut(right, 2, panel.right);
    box.TextOut(2, lower, panel.lower);
  });
  const bool computed = CalculateSteerAxis(record);
  SetFileColor(box, a);
  box.TextOut(2, a * h + 2, Fixed7x3(ResultEntry(record, panel.angleLeft)));
  box.TextOut(right, a * h + 2, Fixed7x3(ResultEntry(record, panel.angleRight)));
  box.TextOut(2, lower + a * h, Fixed7x3(ResultEntry(record, panel.lengthLeft)));
  box.TextOut(right, lower + a * h, Fixed7x3(ResultEntry(record, panel.lengthRight)));
  if (computed) DrawAxes(box, record, panel.across, panel.fromBehind);
  EndPanel(box);
}

}  // namespace

bool CalculateSteerAxis(const TSuspensionGeometryRecord& record) {
  if (!SteeringAxesApply(record)) return false;
  SpecialPanels.AxisRight = AxisOf(*record.tSuspenRight.pUpright, record.RightContactPoint);
  SpecialPanels.AxisLeft = AxisOf(*record.tSuspenLeft.pUpright, record.LeftContactPoint);
  return true;
}

void SketchCamber(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  const int W = box.Width(), H = box.Height();
  const int right = RightColumn(box, kAngleTemplate);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "Left");
    box.TextOut(Centred(box, "Camber"), 2, "Camber");
    box.TextOut(right, 2, "Right");
    box.TextOut(2, H - CaptionPitch(box) - 2, "Camber angles shown multiplied by 10");
  });
  const double camberRight = ResultEntry(record, 3), camberLeft = ResultEntry(record, 4);
  SetFileColor(box, a);
  box.TextOut(2, a * h + 2, Fixed7x3(camberLeft));
  box.TextOut(right, a * h + 2, Fixed7x3(camberRight));

  // Ten times the angle, so that a degree shows; the sine keeps any value within the line's length.
  const int bottom = H * 4 / 5, top = H * 2 / 5, length = bottom - top;
  const auto run = [&](double camber) {
    return RoundPixel(std::sin(10.0 * camber * std::numbers::pi / 180.0) * length);
  };
  if (std::isfinite(camberRight)) {
    box.MoveTo(W * 2 / 3, bottom);
    box.LineTo(W * 2 / 3 + run(camberRight), top);
  }
  if (std::isfinite(camberLeft)) {
    box.MoveTo(W / 3, bottom);
    box.LineTo(W / 3 - run(camberLeft), top);
  }
  EndPanel(box);
}

void SketchCaster(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  SketchAxisPanel({"Rear", "Caster", "Front", "Caster Trail", 52, 53, 54, 55, &t3Dpoint::X, false}, record, a, box);
}

void SketchKingpin(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  SketchAxisPanel({"Left", "Kingpin", "Right", "Kingpin Offset / Scrub Radius", 56, 57, 58, 59, &t3Dpoint::Y, true},
                  record, a, box);
}
