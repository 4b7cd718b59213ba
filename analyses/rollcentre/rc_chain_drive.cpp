// The chain drive swung about the side-view swing arm.

#include "analyses/rollcentre/rc_chain_drive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analyses/rollcentre/rc_vector.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

// Swings the solved hub about the side-view swing-arm point and works out how the chain and the
// wheel sprocket follow. LoadSide takes the hub, contact and swing-arm point from the solved
// position and calls ComputeChain, which stores the reference chain first and then has MoveRide
// build the moved one. That order matters, because the sprocket's turn is the moved total less the
// reference total. DrawChainDrive only reads the stored results, and leaves a blank background
// while Computed is false.
constexpr double kR2D = 57.29577951308232;

// Takes the horizontal part first, while the helper is handed the vertical one first; cos of the
// result goes with X and sin with Z.
double AngleOf(double u, double v) { return GeoMath::AngleOfVector(v, u); }
double DistanceXZ(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Z - b.Z); }

}  // namespace

void tChainDrive::LoadSide(const TSuspensionGeometryRecord& g) {
  Computed = false;
  FileName = g.Suspension_File_Name;
  // The sign flips, so a stored ride of 2 makes the moved hub aim 2 above the solved one.
  Ride = -g.Current_Ride;
  const auto corner = tSolvedPosition(g).Corner(RightSide);
  const auto svsa = corner ? corner->SideViewCentre() : std::nullopt;
  Closed = corner.has_value(), SvsaFound = svsa.has_value();
  C = corner ? corner->Point(13) : t3Dpoint{}, H = corner ? corner->Point(10) : t3Dpoint{};
  SvsaX = svsa ? svsa->X : -99.0, SvsaZ = svsa ? svsa->Z : -99.0;
  R = (RightSide ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload) * 0.5;
  ComputeChain();
}

double tChainDrive::ChainRun(const t3Dpoint& hub, bool moved) {
  tChainPosition& c = moved ? Moved : Reference;
  // A fresh position keeps its -99 marks when there are no tangent points; only DriveLength is
  // then a real figure.
  c = tChainPosition{};
  c.DriveLength = DistanceXZ(Sprockets.D, hub);
  c.Points = ChainTangent(Sprockets, hub);
  if (c.Points.Valid) {
    const t3Dpoint &d = c.Points.Drive, &w = c.Points.Wheel;
    // The vertical part is drive less wheel, so the angle is positive when the chain falls toward
    // the wheel.
    const double v = AngleOf(w.X - d.X, d.Z - w.Z);
    c.Angle = v * kR2D;
    // A level chain wraps a quarter turn on each sprocket, and a slope adds to one angle what it
    // takes from the other. With Rd 2 and an angle of 0.1 the drive wrap is 1.671 x 2 = 3.34.
    c.DriveWrap = (std::numbers::pi / 2.0 + v) * Sprockets.Rd;
    c.Run = c.Points.Run;
    c.WheelWrap = (std::numbers::pi / 2.0 - v) * Sprockets.Rw;
    c.Total = c.DriveWrap + c.Run + c.WheelWrap;
  }
  if (moved) {
    const bool both = Reference.Points.Valid && Moved.Points.Valid;
    // Length over radius gives radians: a total 0.3 longer on a wheel sprocket of radius 3 is a
    // turn of 0.1.
    Rotation = both ? (Moved.Total - Reference.Total) / Sprockets.Rw : 0.0;
  }
  return c.Run;
}

void tChainDrive::MoveRide() {
  if (!Closed || !SvsaFound) return;
  // Only the direction comes from the lowered point; the distance stays ArmLength, so the hub
  // keeps to its arc. A hub 30 from the centre and level with it, swung by a ride of 3, drops
  // 2.985 and draws in to 29.85.
  const double e = AngleOf(H.X - SvsaX, H.Z - Ride - SvsaZ);
  Hm = H;
  Hm.X = SvsaX + ArmLength * std::cos(e);
  Hm.Z = SvsaZ + ArmLength * std::sin(e);
  ChainRun(Hm, true);
  Qr = Hm;
  // Without rotation the mark lies R straight below the moved hub; a positive rotation carries it
  // toward larger X.
  Qr.X += R * std::sin(Rotation);
  Qr.Z -= R * std::cos(Rotation);
}

void tChainDrive::ComputeChain() {
  Computed = false;
  GearRotate = -99.0;
  // No hub to swing, or no point to swing it about: nothing is made of a mark.
  if (!Closed || !SvsaFound) return;
  // MoveRide places the hub with this length, so it has to be set before that call.
  ArmLength = std::hypot(SvsaX - H.X, SvsaZ - H.Z);
  ChainRun(H, false);
  // The moved chain of these sprockets, not of the ones before the edit.
  MoveRide();
  const t3Dpoint &w = Moved.Points.Wheel, &d = Moved.Points.Drive;
  const double z = Moved.Points.Valid ? GeoMath::InterpolateLinear(w.X, w.Z, d.X, d.Z, SvsaX) : -99.0;
  PFound = z != -99.0;
  P = {SvsaX, Sprockets.D.Y, z, 0};
  const bool both = Reference.Points.Valid && Moved.Points.Valid;
  // Unlike Rotation, this takes the straight run alone, without the wraps, and as a tangent: a run
  // 3 longer on a radius of 3 gives 45 degrees.
  GearRotate = both ? AngleOf(Sprockets.Rw, Moved.Run - Reference.Run) * kR2D : -99.0;
  Computed = true;
}

void tChainDrive::ContactBisector(const t3Dpoint& C, const t3Dpoint& Qr, double x1, double x2, double& z1, double& z2) {
  const double mx = (Qr.X + C.X) / 2.0, mz = (Qr.Z + C.Z) / 2.0;
  // The bisector is perpendicular to the movement, hence X over Z here and the minus below. From
  // (0, 0) to (1, 2) the slope is 0.5 about the middle (0.5, 1), so at x -9.5 the height is 6. The
  // 0.01 limit also keeps the division from a zero rise.
  const double slope = std::fabs(Qr.Z - C.Z) >= 0.01 ? (Qr.X - C.X) / (Qr.Z - C.Z) : 0.0;
  const bool level = std::fabs(slope) <= 0.0001;
  z1 = level ? mz : mz - (x1 - mx) * slope;
  z2 = level ? mz : mz - (x2 - mx) * slope;
}

void tChainDrive::DrawChainDrive(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  if (!Computed) return;
  const tSprockets& s = Sprockets;
  const t3Dpoint svsa{SvsaX, 0.0, SvsaZ, 0};
  // The drive sprocket always widens the view.
  const tSideBounds view = DrawChainSideFrame(Drawing, canvas, width, height, R, Scale, &svsa, &s);
  const double xMin = view.XMin, xMax = view.XMax;
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { Drawing.DrawLine3D(a, b, canvas); };
  const auto circle = [&](const t3Dpoint& c, double r) { Drawing.DrawSideTire(canvas, c.X, c.Y, c.Z, r); };
  const auto chain = [&](const tChainPosition& c, const t3Dpoint& hub) {
    circle(hub, s.Rw), circle(s.D, s.Rd);
    if (!c.Points.Valid) return;
    line(hub, c.Points.Wheel), line(s.D, c.Points.Drive), line(c.Points.Drive, c.Points.Wheel);
  };
  canvas.pen = {rc_colors::Red, 3};
  circle(H, R);
  canvas.pen = {rc_colors::Fuchsia, 3};
  chain(Reference, H);
  const int h = canvas.TextHeight("X");
  const char* names[] = {"Drive length ", "Drive degrees", "Drive diam.  ",
                         "Chain length ", "Wheel diam.  ", "Check length "};
  const auto values = [](const tChainPosition& c) {
    return std::array<double, 6>{c.DriveLength, c.Angle, c.DriveWrap, c.Run, c.WheelWrap, c.Total};
  };
  const auto reference = values(Reference), moved = values(Moved);
  const int right = width - canvas.TextWidth("123456.789") - 12;
  for (int k = 0; k < 6; ++k) {
    canvas.TextOut(2, (k + 1) * h, names[k] + ResultText10(reference[static_cast<std::size_t>(k)]));
    canvas.TextOut(right, (k + 1) * h, ResultText10(moved[static_cast<std::size_t>(k)]));
  }
  // Row 8 of the moved column, below the six lengths, shows the wheel sprocket's turn in degrees.
  canvas.TextOut(right, 8 * h, ResultText10(Rotation * kR2D));
  canvas.pen = {rc_colors::Blue, 3};
  line({0, 0, 0, 0}, svsa), line(Hm, svsa), circle(svsa, 1.0);
  canvas.pen = {rc_colors::Navy, 3};
  chain(Moved, Hm);
  canvas.pen = {rc_colors::Black, 1, platform::PenStyle::Dot};
  if (PFound) line(Moved.Points.Drive, P);
  canvas.pen = {rc_colors::Black, 1};
  circle(Hm, R), line(Hm, Qr), line(C, Qr);
  double zb1 = 0.0, zb2 = 0.0;
  ContactBisector(C, Qr, xMin, xMax, zb1, zb2);
  line({xMin, 0, zb1, 0}, {xMax, 0, zb2, 0});
  if (!Moved.Points.Valid) return;
  const t3Dpoint &w = Moved.Points.Wheel, &d = Moved.Points.Drive;
  const double zc1 = GeoMath::InterpolateLinear(w.X, w.Z, d.X, d.Z, xMin);
  const double zc2 = GeoMath::InterpolateLinear(w.X, w.Z, d.X, d.Z, xMax);
  // A vertical chain line has no single height at the sides of the view, so it is not extended.
  if (w.X == d.X) return;
  line({xMin, 0, zc1, 0}, {xMax, 0, zc2, 0});
  double ix = 0.0, iz = 0.0;
  if (!GeoMath::IntersectTwoLines(xMin, zc1, xMax, zc2, xMin, zb1, xMax, zb2, false, "ChainDrive", ix, iz)) return;
  circle({ix, 0.0, iz, 0}, 1.0);
  // A crossing outside the view is joined to both lines from the side it lies beyond; inside the
  // view the lines already pass through it.
  if (ix < xMin) line({ix, 0, iz, 0}, {xMin, 0, zc1, 0}), line({ix, 0, iz, 0}, {xMin, 0, zb1, 0});
  if (ix > xMax) line({ix, 0, iz, 0}, {xMax, 0, zc2, 0}), line({ix, 0, iz, 0}, {xMax, 0, zb2, 0});
}
