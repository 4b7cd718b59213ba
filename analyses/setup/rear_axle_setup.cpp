/*
 * Moves the rear link lengths between a setup record and an editable array, and draws the car in
 * plan view with those lengths on it. ReadLinkPositions collects the link ends from the model, and
 * DrawRearSetup takes them as an optional, so a car without a model still gets its axles and
 * tires. Every line of the drawing goes through RearSetupPixel with the one scale from
 * RearSetupScale, which keeps all parts in proportion.
 */
#include "analyses/setup/rear_axle_setup.h"

#include <cmath>

#include "body/rigid_part.h"
#include "platform/canvas.h"
#include "suspension/solver_model.h"

namespace {

constexpr platform::Color kMaroon{128, 0, 0}, kRed{255, 0, 0}, kNavy{0, 0, 128}, kBlue{0, 0, 255},
    kPurple{128, 0, 128};

t3Dpoint At(const t3Dpart& part, int local) {
  t3Dpoint p;
  part.GetPointLocation3(local, p);
  return p;
}

// Holds the canvas by reference and one scale, so it must not outlive the canvas it draws on.
struct tPlan {
  platform::Canvas& canvas;
  double scale;

  void Line(double x0, double y0, double x1, double y1) {
    const tPlanPixel a = RearSetupPixel(x0, y0, scale, canvas.Width(), canvas.Height());
    const tPlanPixel b = RearSetupPixel(x1, y1, scale, canvas.Width(), canvas.Height());
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
  }
  void Line(const t3Dpoint& a, const t3Dpoint& b) { Line(a.X, a.Y, b.X, b.Y); }
  // Draws the outline around the center x0, y0, with the diameter along the car and the width
  // across it.
  void Tire(double x0, double y0, double d, double w) {
    Line(x0 + d / 2, y0 + w / 2, x0 + d / 2, y0 - w / 2);
    Line(x0 + d / 2, y0 - w / 2, x0 - d / 2, y0 - w / 2);
    Line(x0 - d / 2, y0 - w / 2, x0 - d / 2, y0 + w / 2);
    Line(x0 - d / 2, y0 + w / 2, x0 + d / 2, y0 + w / 2);
  }
  void Pen(platform::Color color, int width) { canvas.pen = {color, width, platform::PenStyle::Solid}; }
};

}  // namespace

// Lengths 0 to 3 lie side by side in the record, and a higher number maps to the push-pull entry.
// Show and Store both use this mapping, so a length returns to the slot it came from.
int RearSetupIndex(int k) { return k < 4 ? kPartPositionLinks + k : kPartPositionPushPull; }

std::optional<tRearLinkPositions> ReadLinkPositions(const TSuspensionGeometryRecord& g) {
  const tKinematicModel* m = g.Model.get();
  // One absent part is enough to return nothing, so a caller gets either all the points or none.
  if (!m || !m->pChassisR || !m->pChassisL || !m->pRearaxleR || !m->pRearaxleL) return std::nullopt;
  tRearLinkPositions p;
  p.ChassisR0 = At(*m->pChassisR, 0), p.ChassisR4 = At(*m->pChassisR, 4), p.ChassisR19 = At(*m->pChassisR, 19);
  p.ChassisL0 = At(*m->pChassisL, 0), p.ChassisL4 = At(*m->pChassisL, 4);
  p.AxleR0 = At(*m->pRearaxleR, 0), p.AxleR1 = At(*m->pRearaxleR, 1), p.AxleR6 = At(*m->pRearaxleR, 6);
  p.AxleL0 = At(*m->pRearaxleL, 0), p.AxleL1 = At(*m->pRearaxleL, 1);
  return p;
}

void tRearAxleSetup::ShowLinkValues(const tPartPosition& setup) {
  for (int k = 0; k < kRearSetupLengths; ++k)
    Lengths[static_cast<std::size_t>(k)] = setup.Values[static_cast<std::size_t>(RearSetupIndex(k))];
}

void tRearAxleSetup::StoreLinkValues(tPartPosition& setup) const {
  for (int k = 0; k < kRearSetupLengths; ++k)
    setup.Values[static_cast<std::size_t>(RearSetupIndex(k))] = Lengths[static_cast<std::size_t>(k)];
}

double RearSetupScale(const TSuspensionGeometryRecord& g, int multiplier, int formWidth) {
  // A file without a wheelbase draws at one pixel a unit rather than dividing by zero.
  if (g.Wheelbase <= 0.0) return 1.0;
  // The product is divided by 100 in whole numbers, so fractions are dropped: 33 percent of 640
  // gives 211. Three wheelbases fill that width, so a wheelbase of 100 at 100 percent of 600 gives
  // 2 pixels a unit.
  return static_cast<double>((multiplier * formWidth) / 100) / (3.0 * g.Wheelbase);
}

tPlanPixel RearSetupPixel(double x, double y, double scale, int width, int height) {
  // The origin lies a third of the way across and halfway down; x grows to the left and y
  // downwards. On a canvas of 600 by 400 at scale 2, the point -100, 30 falls on pixel 400, 260.
  return {width / 3 - static_cast<int>(std::lround(scale * x)), height / 2 + static_cast<int>(std::lround(scale * y))};
}

void DrawRearSetup(platform::Canvas& canvas, const TSuspensionGeometryRecord& g, const tRearAxleSetup& setup,
                   const std::optional<tRearLinkPositions>& links, int formWidth) {
  const int W = canvas.Width(), H = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.Rectangle({0, 0, W, H});
  const int textHeight = canvas.TextHeight("Rear");
  canvas.TextOut(2, H - textHeight - 2, "Rear");
  canvas.TextOut(W - canvas.TextWidth("Front") - 2, H - textHeight - 2, "Front");

  const double b = g.Wheelbase;
  tPlan plan{canvas, RearSetupScale(g, setup.Multiplier, formWidth)};
  // The rear axle is at x = 0 and the front at -b, which the pixel mapping puts to the right.
  plan.Line(0, 0, -b, 0);
  for (const double x : {0.0, -b}) {
    plan.Line(x, g.Track_Loaded / 2, x, -g.Track_Unload / 2);
    plan.Tire(x, g.Track_Loaded / 2, g.Tire_Diameter_Loaded, g.Rim_Width_Loaded);
    plan.Tire(x, -g.Track_Unload / 2, g.Tire_Diameter_Unload, g.Rim_Width_Unload);
  }
  const tPlanPixel origin = RearSetupPixel(0, 0, plan.scale, W, H);
  canvas.TextOut(origin.X - canvas.TextWidth("Rear") / 2, origin.Y + 2, "Rear");
  // The axles and tires are already drawn by now, and the pen is still the thin black one.
  if (!links) return;
  const tRearLinkPositions& p = *links;
  plan.Pen(kMaroon, 3);
  plan.Line(p.ChassisR0, p.AxleR0);
  plan.Line(p.ChassisR4, p.AxleR1);
  plan.Pen(kRed, 7);
  // The thick bar shows the length entered, laid along x from the chassis end of the link, so a
  // positive length points to the left.
  plan.Line(p.ChassisR0.X, p.ChassisR0.Y, p.ChassisR0.X + setup.Lengths[0], p.ChassisR0.Y);
  plan.Pen(kNavy, 3);
  plan.Line(p.ChassisL0, p.AxleL0);
  plan.Line(p.ChassisL4, p.AxleL1);
  plan.Pen(kBlue, 7);
  plan.Line(p.ChassisL0.X, p.ChassisL0.Y, p.ChassisL0.X + setup.Lengths[1], p.ChassisL0.Y);
  plan.Pen(kPurple, 3);
  plan.Line(p.ChassisR19, p.AxleR6);
  // The canvas belongs to the caller, so the pen goes back to thin black after the colored links.
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
}
