/*
 * Works out where a drive shaft sits at the solved position and sketches it in a side view of the
 * car. DriveshaftReport reads the design points and the solved corners from the record and fills
 * both the text lines and the numbers, returning early when there is no shaft or a corner did not
 * close. DrawDriveshaft takes that report, so it must be built first, and draws the car only when
 * its Computed flag is set. The sketch goes through a small view class that turns car coordinates
 * into pixels.
 */
#include "analyses/parts/driveshaft_analysis.h"

#include <cmath>
#include <numbers>

#include "analyses/parts/part_display_common.h"
#include "body/attach_points.h"
#include "core/fitted_texts.h"
#include "suspension/solved_values.h"

namespace driveshaft_detail {

using namespace part_display;

// The shaft's ends in the record; the axle's locked-wheel point and hub centre.
constexpr int kChassisEnd = 37, kAxleEnd = 38;
constexpr int kLockedWheel = 2, kAxleHub = 3;

// The side view: X to the left of the origin as the car runs forward, Z up.
class tSideView {
public:
  tSideView(platform::Canvas& c, double scale, int originX, int originY)
      : c_(c), s_(scale), x0_(originX), y0_(originY) {}

  // DrawSideLine
  void Line(double x1, double z1, double x2, double z2) const { Segment(c_, Place(x1, z1), Place(x2, z2)); }
  // DrawSideWheel: a circle of diameter d standing on the ground at x.
  void Wheel(double x, double d) const {
    // Draws 24 chords of 15 degrees, beginning at the top. For d = 24 the first starts at height
    // 24 above x, the seventh at x + 12 and height 12, and the thirteenth at the ground.
    for (int i = 1; i <= 24; ++i) {
      const double a = 15.0 * (i - 1) * std::numbers::pi / 180.0, b = 15.0 * i * std::numbers::pi / 180.0;
      Line(x + std::sin(a) * d / 2, d / 2 + std::cos(a) * d / 2, x + std::sin(b) * d / 2, d / 2 + std::cos(b) * d / 2);
    }
  }

private:
  // Both axes are subtracted: canvas rows grow downward, and X grows toward the rear, which is on
  // the left. With scale 2 and origin 200, 300, the point X -50, Z 10 lands on 300, 280.
  platform::CanvasPoint Place(double x, double z) const { return {x0_ - Nearest(s_ * x), y0_ - Nearest(s_ * z)}; }

  platform::Canvas& c_;
  double s_;
  int x0_, y0_;
};

}  // namespace driveshaft_detail

bool HasDriveshaft(const TSuspensionGeometryRecord& g) { return g.Want_Halfshaft && g.RearAxle_Type; }

tDriveshaftReport DriveshaftReport(const TSuspensionGeometryRecord& g) {
  using namespace driveshaft_detail;
  using namespace attach_points;
  tDriveshaftReport r;
  auto& out = r.Lines;
  out = {"Driveshaft Angle Analysis of " + g.Suspension_File_Name, g.Dynamic_Text, ""};
  if (!g.Want_Halfshaft) return r;
  out.push_back("Chassis Pitch angle is " + R10(g.Current_Pitch));
  // Comes from the design points alone, so it is known even when the report stops below for an
  // unsolved corner.
  r.StaticLength = Distance(Design(g.Points[kChassisEnd]), Design(g.Points[kAxleEnd]));
  // An axle that did not close has no solved shaft or hub: the report says so, once.
  const tSolvedPosition solved(g);
  const auto right = solved.Corner(true), left = solved.Corner(false);
  if (!right || !left) {
    // Passes true when the right corner failed, so if both failed the line is about the right one.
    out.push_back(solved.NotClosedLine(!right));
    return r;
  }
  const auto axleEnd = [&](const tSolvedCorner& corner, t3Dpoint& N, t3Dpoint& H, double& dx, double& caster) {
    const t3Dpart* axle = corner.Part(tCornerPart::RearAxle);
    N = SolvedPoint(axle, kLockedWheel), H = SolvedPoint(axle, kAxleHub);
    dx = H.X - N.X;
    // The height difference goes in first and the fore-aft difference second, the reverse of the
    // shaft's inclination below, so the two angles are taken from different axes.
    caster = VectorAngle(H.Z - N.Z, H.X - N.X);
  };
  axleEnd(*right, r.RightN, r.RightH, r.RightDX, r.RightCaster);
  axleEnd(*left, r.LeftN, r.LeftH, r.LeftDX, r.LeftCaster);
  // The shaft is read from the right corner alone; its point 0 is the chassis end and point 1 the
  // axle end.
  const t3Dpart* shaft = right->Part(tCornerPart::Halfshaft);
  r.I = SolvedPoint(shaft, 0), r.J = SolvedPoint(shaft, 1);
  r.Length = Distance(r.J, r.I);
  // Positive when the shaft is longer than in the design: 48.2 solved against 48.0 static gives
  // 0.2.
  r.Plunge = r.Length - r.StaticLength;
  r.Inclination = VectorAngle(r.J.X - r.I.X, r.J.Z - r.I.Z);
  out.push_back("");
  out.push_back("      Driveshaft car   I: " + PointText(r.I));
  out.push_back("      Driveshaft axle  J: " + PointText(r.J));
  out.push_back("      Inclination angle   " + R10(r.Inclination));
  out.push_back("");
  out.push_back("      Right Caster is     " + R10(r.RightCaster) + "  " + R10(r.RightDX));
  out.push_back("      Left Caster is      " + R10(r.LeftCaster) + "  " + R10(r.LeftDX));
  out.push_back("");
  out.push_back("      Drive-shaft length  " + R10(r.StaticLength) + "  " + R10(r.Length) + "  " + R10(r.Plunge));
  out.push_back("");
  out.push_back("      Right Locked Wheel  " + R10(r.RightN.X) + "  " + R10(r.RightN.Z));
  out.push_back("      Right Hub Center    " + R10(r.RightH.X) + "  " + R10(r.RightH.Z));
  // Set last, so every early return leaves it false and the drawing stops at the frame and texts.
  r.Computed = true;
  return r;
}

void DrawDriveshaft(const TSuspensionGeometryRecord& g, const tDriveshaftReport& r, long long multiple,
                    platform::Canvas& c) {
  using namespace driveshaft_detail;
  const int W = c.Width(), H = c.Height();
  c.brush = {kWhite};
  SetPen(c, kBlack, 1);
  c.Rectangle({0, 0, W, H});
  const int th = c.TextHeight("X"), dynamicEnd = c.TextWidth(g.Dynamic_Text) + 8;
  c.brush = {kYellow};
  // The name gets what the left box and one blank leave over: with W 600, a left box of 100 and a
  // blank of 4, that is 496 pixels. An empty result draws no box.
  const std::string name = FileNameThatFits(c, g.Suspension_File_Name, W - dynamicEnd - c.TextWidth(" "), 4);
  if (!name.empty()) {
    const int tw = c.TextWidth(name);
    c.Rectangle({W - tw - 8, 0, W, th + 8});
    c.TextOut(W - tw - 4, 4, name);
  }
  c.Rectangle({0, 0, dynamicEnd, th + 8});
  c.TextOut(4, 4, g.Dynamic_Text);
  c.brush = {kWhite};
  c.TextOut(2, H - th - 2, "Rear");
  c.TextOut(W - c.TextWidth("Front") - 2, H - th - 2, "Front");
  // The wheelbase sets the scale: without one there is nothing to scale the car by.
  if (!(g.Wheelbase > 0.0) || !r.Computed) return;
  // The per cent is taken in whole numbers before the cast: 150 times 601 over 100 is 901, and a
  // wheelbase of 100 then gives 4.505 pixels per unit.
  const double scale = static_cast<double>((multiple * W) / 100) / (2.0 * g.Wheelbase);
  // X = 0 is the rear wheel, a third of the way across. With W 600 and multiple 100 it stands at
  // 200 and the front wheel at 500.
  const tSideView side(c, scale, W / 3, (3 * H) / 4);
  const double D = g.Tire_Diameter_Loaded;
  side.Line(0.0, 0.0, -g.Wheelbase, 0.0);
  side.Wheel(0.0, D);
  side.Wheel(-g.Wheelbase, D);
  SetPen(c, kRed, 5);
  side.Line(r.I.X, r.I.Z, r.J.X, r.J.Z);
  SetPen(c, kGreen, 3);
  side.Line(r.RightH.X, r.RightH.Z, r.RightH.X, r.RightH.Z + D);
  // The line before is a vertical reference of height D; this one leans from it by twice RightDX.
  // When the hub is D / 2 above the locked-wheel point, that keeps the slope between the two.
  side.Line(r.RightH.X, r.RightH.Z, r.RightH.X + 2.0 * r.RightDX, r.RightH.Z + D);
  SetPen(c, kBlack, 1);
}
