// The tire and wheel solid.

#include "views/solid_tire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// Builds a wheel as numbered points on one rigid part, then turns the placed part into panels.
// CreateSurfaceTirePart writes three alignment points and nine rings; once the caller has placed
// the part, CreateSurfaceTire reads the rings back and joins them in pairs. The two share no state
// but the part, so they rely on the same numbering: TireStations, LastPoint and RingStart must
// agree with the order in which the points are defined.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr std::int32_t kPointID = -1;
constexpr std::int32_t kFirstRingPoint = 3, kTireRings = 5, kHubRings = 4;

// The file's mark of a value that is not set.
double SetOrZero(double value) { return std::fabs(value + 99.0) <= 0.001 ? 0.0 : value; }

// Each ring has one point more than its stations, since its first is repeated at the end. For 24
// and 12 stations this gives 3 + 5 * 25 + 4 * 13 - 1 = 179.
std::int32_t LastPoint(const tTireStations& n) {
  return kFirstRingPoint + kTireRings * (n.Tire + 1) + kHubRings * (n.Hub + 1) - 1;
}

// The first point of ring k (1 to 9).
std::int32_t RingStart(std::int32_t k, const tTireStations& n) {
  // Rings 1 to 5 have the tire's stations, 6 to 9 the hub's. With 24 and 12, ring 2 starts at
  // point 28 and ring 6 at 128.
  return k <= kTireRings ? kFirstRingPoint + (k - 1) * (n.Tire + 1)
                         : kFirstRingPoint + kTireRings * (n.Tire + 1) + (k - kTireRings - 1) * (n.Hub + 1);
}

bool Finite(const tTireSizes& s) {
  for (double v : {s.CentreX, s.CentreY, s.Diameter, s.RimWidth, s.WheelOffset, s.WheelSpacer, s.KNdistance,
                   s.Sidewall, s.BrakeDisc, s.HubDiameter, s.HubLength})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

tTireStations TireStations(std::int32_t DetailLevel, const tTireDrawing& drawing) {
  const std::int32_t level = drawing.OutlineTire ? 0 : DetailLevel;
  // Levels above 3 get the finest rings and those below 1 the coarsest, so no clamp is needed.
  // Each count must divide 360, as the ring step is a whole number of degrees, and the tire's must
  // divide by 4 for the quarter points CreateSurfaceTire uses.
  if (level >= 3) return {72, 36};
  if (level == 2) return {36, 36};
  if (level == 1) return {24, 24};
  return {24, 12};
}

void CreateSurfaceTirePart(std::int32_t side, std::int32_t DetailLevel, std::string_view name, const tTireSizes& sizes,
                           const tTireDrawing& drawing, tShapePart& part) {
  tShapeProblems problems;
  const bool right = side == kRightSide;
  // Tested before FreePart, so that a refused call still leaves the earlier part in place.
  if (!Finite(sizes)) {
    problems.Add("size", std::string("ERROR  O_3surface  CreateSurfaceTirePart ") + std::string(name) + kLineBreak +
                             "A wheel size is not a number: the wheel is left as it was.");
    return;
  }
  const tTireStations n = TireStations(DetailLevel, drawing);
  FreePart(part);
  part = std::make_unique<t3Dpart>();
  part->Init(name, -1, LastPoint(n));

  const double X = sizes.CentreX, Y = sizes.CentreY, D = sizes.Diameter, W = sizes.RimWidth, K = sizes.KNdistance;
  const double O = SetOrZero(sizes.WheelOffset), P = SetOrZero(sizes.WheelSpacer);
  std::int32_t next = 0;
  // A right wheel as it stands; a left one the mirror image of it.
  const auto define = [&](const t3Dpoint& p) {
    // next advances with each point, so the order of the define calls is the numbering that
    // RingStart counts on.
    if (right)
      part->Define3LocalPoint(next++, {p.X, p.Y, p.Z, kPointID}, kPointID);
    else
      part->Define3unLocalPoint(next++, {p.X, p.Y, p.Z, kPointID}, kPointID);
  };
  define(Point(X, Y, D / 2));
  double pointOneZ = 0.0;
  if (D > 0.0001)
    pointOneZ = (K * K - 25 + D * D / 4) / D;
  else
    problems.Add("tire", std::string("ERROR  ") + (right ? "Right" : "Left") + " Tire_Diameter is" + RealToText10(D) +
                             kLineBreak + "O_3surface  CreateSurfaceTirePart");
  define(Point(X, Y + 5, pointOneZ));
  define(Point(X, Y, 0));
  const double rim = (D - 2 * sizes.Sidewall) / 2;
  // Radius and Y plane of rings 1 to 9; their order here is what the ring numbers in
  // CreateSurfaceTire mean. Y + W / 2 is the outboard edge, and the left wheel gets its own by
  // mirroring.
  const std::array<std::pair<double, double>, kTireRings + kHubRings> rings{{
      {D / 2, Y},
      {D / 2, Y + W / 2},
      {D / 2, Y - W / 2},
      {rim, Y + W / 2},
      {rim, Y - W / 2},
      {sizes.HubDiameter / 2, Y + O - P},
      {0.8 * sizes.HubDiameter / 2, Y + O - P - sizes.HubLength},
      {sizes.BrakeDisc / 2, Y + O},
      {sizes.BrakeDisc / 2, Y + O - P},
  }};
  for (std::size_t k = 0; k < rings.size(); ++k) {
    const auto& [r, plane] = rings[k];
    const std::int32_t stations = k < kTireRings ? n.Tire : n.Hub, step = 360 / stations;
    // From the lowest point, through the front first.
    for (std::int32_t i = 0; i <= stations; ++i) {
      // The remainder makes the last station use angle 0 again, so the ring closes on exactly its
      // first point, without rounding.
      const double a = (i % stations) * step * kDegrees;
      // With D = 24, 24 stations and r = 12, station 6 is at 90 degrees: 12 units ahead of the
      // centre and 12 above the ground.
      define(Point(X + r * std::sin(a), plane, D / 2 - r * std::cos(a)));
    }
  }
  part->SetRotationPoint(0);
}

void CreateSurfaceTire(const tTireColors& colors, double WheelOffset, double WheelSpacer, std::int32_t Spokes,
                       std::int32_t side, std::int32_t DetailLevel, const tTireDrawing& drawing, std::string_view ID,
                       const t3Dpart* part, t3DsurfaceDraw& store) {
  if (!part) return;
  // A part built at another level is read as it was built.
  tTireStations n = TireStations(DetailLevel, drawing);
  // The four levels end at points 179, 227, 335 and 515, so the last point number alone tells how
  // the part was built.
  for (std::int32_t level = 0; level <= 3 && LastPoint(n) != part->GetNumberPoints(); ++level)
    n = TireStations(level, {});
  if (LastPoint(n) != part->GetNumberPoints()) {
    tShapeProblems problems;
    problems.Add("part", "O_3surface  CreateSurfaceTire  " + part->GetPartName() + " is not a wheel part.");
    return;
  }
  const double s = side == kRightSide ? 1.0 : -1.0;
  const double O = SetOrZero(WheelOffset), P = SetOrZero(WheelSpacer);
  const auto placed = [&](std::int32_t k) {
    t3Dpoint p;
    part->GetPointLocation3(k, p);
    return Point(p.X, p.Y, p.Z);
  };
  const auto ring = [&](std::int32_t k, std::int32_t j) { return placed(RingStart(k, n) + j); };
  const t3Dpoint H0 = placed(0);
  // The wheel's outward axis as placed: offsets along it follow the wheel through camber
  // and steer. The tread's plane turns the other way round on the left, its mirror image.
  const t3Dpoint turn = Cross(ring(1, n.Tire / 4) - ring(1, 0), ring(1, n.Tire / 2) - ring(1, 0));
  // For an upright right wheel turn points toward -Y, so the minus sign gives +Y, outboard; s
  // reverses it for the left wheel.
  const t3Dpoint out = -s * Unit(turn);
  // From a point in toward the axis, square to it.
  const auto inward = [&](const t3Dpoint& p) {
    const t3Dpoint d = H0 - p;
    return d - Dot(d, out) * out;
  };
  const auto onGround = [](t3Dpoint p) {
    if (p.Z < 0) p.Z = 0;
    return p;
  };

  struct tPass {
    std::int32_t color1, color2;
  };
  // Entry pass - 1 belongs to the case of that number in rows, so the two lists must be kept in
  // step.
  const std::array<tPass, 10> passes{{{colors.Tread, colors.Tread},
                                      {colors.Tread, colors.Tread},
                                      {colors.Sidewall, colors.Sidewall},
                                      {colors.Sidewall, colors.Sidewall},
                                      {colors.Rim, colors.Rim},
                                      {colors.Face, colors.Face},
                                      {colors.Disc, colors.Face},
                                      {colors.Hub, colors.Hub},
                                      {colors.Disc, colors.Disc},
                                      {colors.Disc, colors.Disc}}};
  // The two rows of a pass at index j, before they are put on the ground.
  const auto rows = [&](int pass, std::int32_t j) -> std::pair<t3Dpoint, t3Dpoint> {
    switch (pass) {
      case 1:
        // Giving the same ring twice makes panels without width, which leaves just the centre
        // line.
        return {ring(1, j), drawing.Circumference ? ring(1, j) : ring(2, j)};
      case 2:
        return {ring(1, j), ring(3, j)};
      case 3:
        return {ring(2, j), ring(4, j)};
      case 4:
        return {ring(3, j), ring(5, j)};
      case 5:
        return {ring(4, j), ring(5, j)};
      case 6:
        // The midpoint of the two rim edges lies in the wheel's middle plane; the offset then
        // moves both rows out to the face.
        return {Midpoint(ring(4, j), ring(5, j)) + O * out, H0 + O * out};
      case 7:
        return {ring(8, j), H0 + O * out};
      case 8:
        return {ring(6, j), ring(7, j)};
      case 9:
        return {ring(8, j), ring(9, j)};
      default:
        return {ring(9, j), H0 + (O - P) * out};
    }
  };
  // Picks a point on the side of the panel that should not be seen, measured from the placed wheel
  // so that it holds under camber and steer.
  const auto innerOf = [&](int pass, const t3Dpoint& A) {
    switch (pass) {
      case 1:
      case 2:
        return A + 0.5 * inward(A);  // inside the tread
      case 3:
      case 4:
        return A + Dot(H0 - A, out) * out;  // on the wheel's middle plane
      case 5:
        return A - 0.5 * inward(A);  // outside the rim, inside the tire
      case 6:
        return A - out;  // behind the face
      case 7:
        // The opposite side from pass 6: the face is seen from outboard, this surface from
        // inboard.
        return A + out;
      default:
        return H0;
    }
  };
  // Open sectors between the spokes, a spoke being q stations wide; a count past what the
  // face can hold gives as many as it can.
  const std::int32_t q = Spokes > 0 ? std::max(n.Tire / (2 * Spokes), 1) : 0;

  t3DpanelDefinition panel;
  panel.IDsurface = std::string(ID);
  panel.DrawOption = kDrawAlways;
  panel.ComputePlanePoint = true;
  const int lastPass = drawing.Circumference ? 1 : 10;
  for (int pass = 1; pass <= lastPass; ++pass) {
    const std::int32_t stations = pass <= 6 ? n.Tire : n.Hub;
    panel.Color1 = passes[static_cast<std::size_t>(pass - 1)].color1;
    panel.Color2 = passes[static_cast<std::size_t>(pass - 1)].color2;
    // The row at station 0 starts the pass. The last station repeats it, so the final panel closes
    // the ring.
    auto [lastA, lastB] = rows(pass, 0);
    lastA = onGround(lastA), lastB = onGround(lastB);
    for (std::int32_t j = 1; j <= stations; ++j) {
      auto [A, B] = rows(pass, j);
      A = onGround(A), B = onGround(B);
      if (pass != 6 || q == 0 || (j / q) % 2 == 1) {
        panel.Corners = {A, B, lastB, lastA};
        panel.Inner = innerOf(pass, A);
        panel.Centre = H0 + Dot(A - H0, out) * out;
        store.DefineElement(panel);
      }
      // Moves on for open sectors too; otherwise the next spoke's first panel would stretch back
      // across the opening.
      lastA = A, lastB = B;
    }
  }
}
