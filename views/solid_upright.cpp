// The upright solid.

#include "views/solid_upright.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/jig_records.h"
#include "platform/messages.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// Builds an upright as a numbered list of points in the wheel frame, and later turns a part
// holding those points into panels. Both ways of creating it bring the joints and steering point
// into the wheel frame by a conversion of their own, check the input, then share one point builder
// and one part filler; the fixture's points go through the local one. The panel maker knows the
// shape by point number alone, reading the points back from the placed part, so the order in which
// they are added binds the two halves together. Refused input leaves the part untouched because
// the check comes before the fill.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kNoReach = 0.001;
// The 3 reference points, 8 hub block points, 8 for each of two joint blocks and 6 steering block
// points (3 + 8 + 16 + 6) take numbers 0 to 32, so the rings start at 33. Points added or removed
// ahead of the rings must change this number too.
constexpr std::int32_t kFirstRingPoint = 33, kRings = 5;
// kOuterOnly goes in as the second colour of panels drawn with kDrawOuterSide; the kDrawAlways
// panels give a real colour for both.
constexpr std::int32_t kSilver = 0xC0C0C0, kOuterOnly = 0xFFFF;

// Any side other than kLeftSide counts as the right.
std::int32_t SideSign(std::int32_t side) { return side == kLeftSide ? -1 : 1; }

bool FiniteSizes(const tUprightSizes& s) {
  for (double v : {s.TireDiameter, s.WheelOffset, s.WheelSpacer, s.RimWidth, s.HubLength, s.RingSize, s.BlockSize,
                   s.SteeringBlockSize})
    if (!std::isfinite(v)) return false;
  return true;
}

// Joints, steering point and z of point 1 in the wheel frame, ready to build from.
struct tWheelFrame {
  t3Dpoint Joint1, Joint2, Steering;
  double PointOneZ = 0.0;
};

// Says what is wrong with the input, once; true when the upright can be built.
bool Usable(const std::array<t3Dpoint, 3>& fromCentre, const std::array<t3Dpoint, 4>& points,
            const tUprightSizes& sizes, std::string_view routine, std::string_view name) {
  tShapeProblems problems;
  // `points` holds the coordinates as the caller gave them, for this test and the message, while
  // `fromCentre` is measured from the wheel centre. Finiteness needs its own test: std::max below
  // keeps the old reach when a length is not a number.
  const bool finite = FiniteSizes(sizes) && std::all_of(points.begin(), points.end(), IsFinitePoint);
  double reach = 0.0;
  // The farthest of the three points decides, so a joint may sit at the wheel centre as long as
  // another point is at least kNoReach away.
  for (const t3Dpoint& p : fromCentre) reach = std::max(reach, Length(p));
  if (finite && reach >= kNoReach && sizes.BlockSize > 0.0 && sizes.SteeringBlockSize > 0.0 && sizes.RingSize > 0.0)
    return true;
  problems.Add("shape", "ERROR  O_3surface  " + std::string(routine) + " " + std::string(name) + kLineBreak +
                            "Joint1" + VectorToText10(points[1]) + kLineBreak + "Joint2" + VectorToText10(points[2]) +
                            kLineBreak + "Steer " + VectorToText10(points[3]) + kLineBreak + "Block " +
                            RealToText10(sizes.BlockSize) + RealToText10(sizes.SteeringBlockSize) +
                            RealToText10(sizes.RingSize) + kLineBreak +
                            "An upright needs its joints away from the wheel centre and sizes above zero: it is "
                            "left as it was.");
  return false;
}

// Point numbers: 0 wheel centre, 1 and 2 alignment points, 3 to 6 the hub block's face at Yf, 7 to
// 10 its inboard face, 11 to 18 the block of Joint1, 19 to 26 that of Joint2, 27 to 32 the
// steering block, then the rings. CreateSurfaceUpright picks its corners by these numbers, so the
// order of the push_back calls must not change.
std::vector<t3Dpoint> UprightPoints(const tWheelFrame& w, const tUprightSizes& s, double sg, std::int32_t n) {
  const double Yf = (s.WheelOffset - s.WheelSpacer - s.HubLength) * sg;
  const double c2 = s.BlockSize / 2, c4 = s.BlockSize / 4, bs = s.SteeringBlockSize / 2;
  // The 5 here is the distance whose square, 25, PointOneZ takes off; the two must stay equal.
  std::vector<t3Dpoint> p{Point(0, 0, 0), Point(0, 5 * sg, w.PointOneZ), Point(0, 0, -s.TireDiameter / 2)};
  for (double y : {Yf, Yf - c2 * sg})
    for (const auto& [x, z] : {std::pair{-c2, c2}, {-c2, -c2}, {c2, -c2}, {c2, c2}}) p.push_back(Point(x, y, z));
  // Each joint block reaches from the joint toward the hub face, a third of the way but
  // at least half a block and at most a whole one.
  for (const t3Dpoint& J : {w.Joint1, w.Joint2}) {
    // Usable has made sure that BlockSize is above zero, which keeps the lower bound c2 below the
    // upper one, as std::clamp requires. With a block of 2, Yf = -1.75 and J.Y = -6.25 the third
    // is 1.5 and stands; a joint 1.5 from the face would give 0.5 and be raised to 1.
    const double d = std::clamp(std::fabs(Yf - J.Y) / 3, c2, s.BlockSize);
    for (const t3Dpoint& q : {Point(J.X - c2, J.Y, J.Z + c4), Point(J.X - c2, J.Y, J.Z - c4),
                              Point(J.X + c2, J.Y, J.Z - c4), Point(J.X + c2, J.Y, J.Z + c4),
                              Point(J.X - c2, J.Y + d * sg, J.Z + c4), Point(J.X - c2, J.Y + (d + c2) * sg, J.Z - c4),
                              Point(J.X + c2, J.Y + (d + c2) * sg, J.Z - c4), Point(J.X + c2, J.Y + d * sg, J.Z + c4)})
      p.push_back(q);
  }
  const t3Dpoint& S = w.Steering;
  const double e = S.X > 0 ? bs : -bs;
  for (const t3Dpoint& q : {Point(S.X - bs, S.Y, S.Z + bs), Point(S.X - bs, S.Y, S.Z - bs),
                            Point(S.X + bs, S.Y, S.Z - bs), Point(S.X + bs, S.Y, S.Z + bs),
                            Point(S.X + e, S.Y + bs * sg, S.Z + bs), Point(S.X + e, S.Y + bs * sg, S.Z - bs)})
    p.push_back(q);
  // The spindle: from the hub face out past the wheel's mounting face.
  const std::array<std::pair<double, double>, kRings> rings{{
      {0.1 * s.RingSize, Yf},
      {0.1 * s.RingSize, Yf + s.HubLength / 2 * sg},
      {s.RingSize / 15, Yf + s.HubLength * sg},
      {s.RingSize / 15, Yf + s.WheelSpacer * sg},
      {s.RingSize / 24, (s.WheelOffset + 0.05 * s.RimWidth) * sg},
  }};
  // Whole degrees: 12, 24 and 36 stations give 30, 15 and 10. A station count that does not divide
  // 360 would leave the ring open.
  const std::int32_t step = 360 / n;
  for (const auto& [D, y] : rings)
    for (std::int32_t k = 0; k <= n; ++k) {
      // Station n repeats station 0 exactly, so each ring holds n + 1 points and panels can join k
      // - 1 to k without wrapping round. Station 0 is at the top, since the sine goes to X and the
      // cosine to Z.
      const double a = (k % n) * step * kDegrees;
      p.push_back(Point(std::sin(a) * D / 2, y, std::cos(a) * D / 2));
    }
  return p;
}

// `name` is used just when a new part is made; a part kept because its size matches is cleared and
// refilled without it. Part sizes are given as the last point number, one less than the count.
void DefineUpright(const std::vector<t3Dpoint>& points, std::string_view name, tShapePart& part) {
  const auto last = static_cast<std::int32_t>(points.size()) - 1;
  // A part made at another detail level has room for another number of points.
  if (part && part->MaximumPoints != last) FreePart(part);
  if (!part) {
    part = std::make_unique<t3Dpart>();
    part->Init(name, -1, last);
  } else {
    part->ClearPart();
  }
  for (std::int32_t n = 0; n <= last; ++n) {
    const t3Dpoint& p = points[static_cast<std::size_t>(n)];
    part->DefineLocalPoint(n, p.X, p.Y, p.Z);
  }
}

// Says a tire diameter of zero or less; point 1 then stands at the wheel centre's height.
double PointOneZ(double KN, double D, std::string_view routine) {
  // Point 1 is KN from point 2, the tire's bottom, and 5 to the side, so its exact height is
  // sqrt(KN * KN - 25) - D / 2. This is one Newton step toward that root from D / 2: exact when
  // point 1 is level with the wheel centre (D = 24, KN = 13 gives 0), close near it (KN = 14 gives
  // 1.125 against 1.077), and with no root of a negative number when KN is below 5.
  if (D > 0.0001) return (KN * KN - 25 + D * D / 4) / D - D / 2;
  tShapeProblems problems;
  problems.Add("tire", "ERROR  Tire_Diameter is" + RealToText10(D) + kLineBreak + "O_3surface  " +
                           std::string(routine));
  return 0.0;
}

}  // namespace

// Levels below 2, zero and negative ones included, get the coarsest ring.
std::int32_t UprightRingStations(std::int32_t DetailLevel) {
  return DetailLevel >= 3 ? 36 : DetailLevel == 2 ? 24 : 12;
}

// A camber or KNdistance that is not finite returns false ahead of Usable, so without its message.
bool CreateUpright(const tUprightPoints& points, double camber, double KNdistance, const tUprightSizes& sizes,
                   std::int32_t side, std::int32_t DetailLevel, std::string_view name, tShapePart& part) {
  const double sg = SideSign(side), c = std::cos(camber * kDegrees), s = std::sin(camber * kDegrees);
  // Relative to the hub, turned back by the camber about the fore-aft axis.
  const auto toWheel = [&](const t3Dpoint& p) {
    const t3Dpoint d = p - points.Hub;
    // The design Y counts the same way on both sides, and sg mirrors it after the turn. With a
    // camber of 2 degrees, a joint at Y -4 and Z -5 from the hub goes to Y -3.823 on the right and
    // 3.823 on the left, with Z -5.137 on both.
    return Point(d.X, (d.Y * c - d.Z * s) * sg, d.Z * c + d.Y * s);
  };
  const std::array<t3Dpoint, 3> fromHub{points.Joint1 - points.Hub, points.Joint2 - points.Hub,
                                        points.Steering - points.Hub};
  if (!std::isfinite(camber) || !std::isfinite(KNdistance) ||
      !Usable(fromHub, {points.Hub, points.Joint1, points.Joint2, points.Steering}, sizes, "CreateUpright", name))
    return false;
  // Worked out after Usable, so that an upright refused there does not also report its tire
  // diameter.
  tWheelFrame w{toWheel(points.Joint1), toWheel(points.Joint2), toWheel(points.Steering),
                PointOneZ(KNdistance, sizes.TireDiameter, "CreateUpright")};
  DefineUpright(UprightPoints(w, sizes, sg, UprightRingStations(DetailLevel)), name, part);
  return true;
}

bool CreateUprightLocal(const tUprightPoints& points, const tUprightSizes& sizes, std::int32_t side,
                        std::int32_t DetailLevel, std::string_view name, tShapePart& part) {
  const double sg = SideSign(side);
  const auto toWheel = [&](const t3Dpoint& p) {
    // The mounting face stands at WheelOffset - WheelSpacer from the wheel centre. With 1 and
    // 0.25, a joint at Y -4 lands at -3.25 on the right and 3.25 on the left.
    return Point(p.X, (sizes.WheelOffset - sizes.WheelSpacer + p.Y) * sg, p.Z);
  };
  // There is no KN distance here, so point 1 stays at the wheel centre's height.
  tWheelFrame w{toWheel(points.Joint1), toWheel(points.Joint2), toWheel(points.Steering), 0.0};
  if (!Usable({w.Joint1, w.Joint2, w.Steering}, {Point(0, 0, 0), points.Joint1, points.Joint2, points.Steering}, sizes,
              "CreateUprightLocal", name))
    return false;
  DefineUpright(UprightPoints(w, sizes, sg, UprightRingStations(DetailLevel)), name, part);
  return true;
}

bool FixtureDefinesUpright(const tJigUprightData& fixture) {
  const auto set = [](const tGeoPoint& p) { return !(p == kJigPointNotSet); };
  return set(fixture.JigB) && set(fixture.JigE) && set(fixture.JigS);
}

bool CreateFixtureUpright(const tJigUprightData& fixture, const tUprightSizes& sizes, std::int32_t side,
                          std::int32_t DetailLevel, std::string_view name, tShapePart& part) {
  if (!FixtureDefinesUpright(fixture)) return false;
  const auto point = [](const tGeoPoint& p) { return Point(p.X, p.Y, p.Z); };
  // The lower joint must go in as Joint1 and the upper as Joint2: the panels tie the block of
  // Joint1 to the hub block's lower corners 4, 5, 8 and 9, and that of Joint2 to the upper ones 3,
  // 6, 7 and 10.
  const tUprightPoints points{Point(0, 0, 0), point(fixture.JigB), point(fixture.JigE), point(fixture.JigS)};
  return CreateUprightLocal(points, sizes, side, DetailLevel, name, part);
}

void CreateSurfaceUpright(std::int32_t colorA, std::int32_t colorB, [[maybe_unused]] std::int32_t side,
                          std::string_view ID, const t3Dpart* part, t3DsurfaceDraw& surface) {
  if (!part) return;
  // The ring stations follow from the part itself, so that a part built at another
  // detail level is read as it was built.
  const std::int32_t n = (part->GetNumberPoints() + 1 - kFirstRingPoint) / kRings - 1;
  // With 12 stations the last point is 97, and (97 + 1 - 33) / 5 - 1 gives 12 back. The division
  // drops a remainder, so the count is rebuilt and compared: 100 points would also give 12, but 33
  // + 5 * 13 is 98. Passing this test also guarantees that the fixed corner numbers below exist.
  if (n < 2 || kFirstRingPoint + kRings * (n + 1) != part->GetNumberPoints() + 1) {
    tShapeProblems problems;
    problems.Add("part", "O_3surface  CreateSurfaceUpright  " + part->GetPartName() + " is not an upright part.");
    return;
  }
  std::vector<t3Dpoint> p(static_cast<std::size_t>(part->GetNumberPoints() + 1));
  for (std::size_t k = 0; k < p.size(); ++k) part->GetPointLocation3(static_cast<std::int32_t>(k), p[k]);
  const auto at = [&](int k) { return p[static_cast<std::size_t>(k)]; };
  // The upright's own axes as placed (X fore, Z up, sY outward on either side), so that
  // its faces look out of it however it is cambered and steered.
  const t3Dpoint X = Unit(at(5) - at(4)), Z = Unit(at(3) - at(4)), sY = Unit(at(3) - at(7));
  // (The mirror image is in the points: the outward axis read from them serves either side.)
  // The steering arm joins the hub block's side toward the steering point.
  const bool forward = Dot(at(27) - at(0), X) > 0;

  // Corners, innerFrom and centre are point numbers. innerFrom plus the offset, one unit long,
  // gives a point on the inner side of the panel; the offset tells the side and need not be square
  // to a slanting panel.
  struct tFace {
    std::array<int, 4> corners;
    int innerFrom;
    t3Dpoint offset;
    std::int32_t color1, color2, drawOption;
    bool planePoint;
    int centre;
  };
  const std::int32_t A = colorA, B = colorB;
  // In order: 8 panels of the steering arm, 9 of each joint block and 4 of the hub block. A corner
  // number given twice makes a triangle of a four-cornered panel.
  const std::array<tFace, 30> faces{{
      {{27, 30, forward ? 10 : 7, forward ? 10 : 7}, 27, -1.0 * Z, B, B, kDrawAlways, true, 27},
      {{27, 31, forward ? 6 : 3, forward ? 10 : 7}, 27, -1.0 * Z, B, B, kDrawAlways, true, 27},
      {{28, 29, forward ? 9 : 8, forward ? 9 : 8}, 28, X, B, B, kDrawAlways, true, 28},
      {{28, 32, forward ? 5 : 4, forward ? 9 : 8}, 28, X, B, B, kDrawAlways, true, 28},
      {forward ? std::array{28, 27, 10, 9} : std::array{29, 30, 7, 8}, forward ? 28 : 29, sY, B, kOuterOnly,
       kDrawOuterSide, false, forward ? 28 : 29},
      {forward ? std::array{31, 32, 5, 6} : std::array{31, 32, 4, 3}, 31, -1.0 * sY, B, kOuterOnly, kDrawOuterSide,
       false, 31},
      {{27, 28, 29, 30}, 27, sY, B, B, kDrawAlways, false, 27},
      {{27, 28, 32, 31}, 27, forward ? -1.0 * X : X, B, B, kDrawAlways, false, 27},
      {{15, 16, 4, 8}, 15, X, A, kOuterOnly, kDrawOuterSide, false, 16},
      {{15, 16, 12, 11}, 15, X, A, kOuterOnly, kDrawOuterSide, false, 16},
      {{18, 17, 5, 9}, 18, -1.0 * X, A, kOuterOnly, kDrawOuterSide, false, 16},
      {{18, 17, 13, 14}, 18, -1.0 * X, A, kOuterOnly, kDrawOuterSide, false, 16},
      {{18, 15, 8, 9}, 18, sY, A, kOuterOnly, kDrawOuterSide, false, 18},
      {{18, 15, 11, 14}, 18, -1.0 * Z, A, kOuterOnly, kDrawOuterSide, false, 18},
      {{17, 16, 4, 5}, 17, -1.0 * sY, A, kOuterOnly, kDrawOuterSide, false, 17},
      {{17, 16, 12, 13}, 17, Z, A, kOuterOnly, kDrawOuterSide, false, 17},
      {{11, 12, 13, 14}, 11, sY, A, kOuterOnly, kDrawOuterSide, false, 11},
      {{24, 23, 3, 7}, 24, X, A, kOuterOnly, kDrawOuterSide, false, 24},
      {{24, 23, 19, 20}, 24, X, A, kOuterOnly, kDrawOuterSide, false, 24},
      {{25, 26, 6, 10}, 25, -1.0 * X, A, kOuterOnly, kDrawOuterSide, false, 22},
      {{25, 26, 22, 21}, 25, -1.0 * X, A, kOuterOnly, kDrawOuterSide, false, 22},
      {{25, 24, 7, 10}, 25, sY, A, kOuterOnly, kDrawOuterSide, false, 25},
      {{25, 24, 20, 21}, 25, Z, A, kOuterOnly, kDrawOuterSide, false, 25},
      {{26, 23, 3, 6}, 26, -1.0 * sY, A, kOuterOnly, kDrawOuterSide, false, 26},
      {{26, 23, 19, 22}, 26, -1.0 * Z, A, kOuterOnly, kDrawOuterSide, false, 26},
      {{19, 20, 21, 22}, 19, sY, A, kOuterOnly, kDrawOuterSide, false, 19},
      {{3, 4, 5, 6}, 3, -1.0 * sY, A, kOuterOnly, kDrawOuterSide, false, 3},
      {{7, 8, 9, 10}, 7, sY, A, kOuterOnly, kDrawOuterSide, false, 7},
      {{3, 4, 8, 7}, 3, X, A, kOuterOnly, kDrawOuterSide, false, 3},
      {{5, 6, 10, 9}, 5, -1.0 * X, A, kOuterOnly, kDrawOuterSide, false, 5},
  }};
  // One panel is reused throughout, so a field that a loop does not set keeps its value from the
  // panel before; the spindle panels keep IDsurface this way.
  t3DpanelDefinition panel;
  panel.IDsurface = std::string(ID);
  for (const tFace& face : faces) {
    for (std::size_t k = 0; k < 4; ++k) panel.Corners[k] = at(face.corners[k]);
    panel.Inner = at(face.innerFrom) + face.offset;
    panel.Centre = at(face.centre);
    panel.Color1 = face.color1;
    panel.Color2 = face.color2;
    panel.DrawOption = face.drawOption;
    panel.ComputePlanePoint = face.planePoint;
    surface.DefineElement(panel);
  }

  // The spindle, ring to ring.
  const t3Dpoint& centre = at(0);
  panel.Color1 = kSilver;
  panel.Color2 = colorA;
  panel.DrawOption = kDrawAlways;
  panel.ComputePlanePoint = true;
  const auto ring = [&](int r, int k) { return at(kFirstRingPoint + r * (n + 1) + k); };
  for (int r = 0; r + 1 < kRings; ++r)
    for (int k = 1; k <= n; ++k) {
      // The rings are centred on the spindle, so taking the part along sY out of fromCentre leaves
      // the radius, and centre + along is the axis point level with q.
      const t3Dpoint q = ring(r, k), fromCentre = q - centre, along = Dot(fromCentre, sY) * sY;
      panel.Corners = {q, ring(r + 1, k), ring(r + 1, k - 1), ring(r, k - 1)};
      panel.Inner = q - 0.5 * (fromCentre - along);  // halfway in toward the spindle's axis
      panel.Centre = centre + along;
      surface.DefineElement(panel);
    }
}
