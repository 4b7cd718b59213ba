/*
 * Steers one corner's upright about its current steering axis and about an axis turned to a new
 * kingpin angle, and keeps the heights that result. ReadSide fills the corner's points,
 * ComputeKingpinAxes measures the axes and places the steering jig, and ComputeKingpinAdjustment
 * builds the adjusted axis, its jig, the sweep, the cursor and the tire outline. They must run in
 * that order, as each reads members the one before it left. RotateJig, AdjustJig and the two
 * listings only read the jigs, so they can be called at any steer angle afterwards.
 */
#include "analyses/steering/kingpin_theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analyses/steering/tire_plane.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

namespace steering {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

std::string Point10(const t3Dpoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

// The upright as it stands: what a steering gives when there is no jig to turn it on.
tSteeredUpright Unsteered(const tKingpinCorner& c) {
  // The members not set here keep their defaults, and the locked-wheel point stands in for the
  // tire's contact, so callers can use the result like that of a real steering.
  tSteeredUpright s;
  s.H = c.H, s.K = c.K, s.N = c.N, s.Contact = c.N;
  return s;
}

// The check of one steering: the five distances that keep the upright rigid, before and
// after, and the largest change.
std::string VerifyText(std::vector<std::string> lines, const t3Dpoint& B, const t3Dpoint& E,
                       const tKingpinCorner& c, const tSteeredUpright& s, const std::string& unit) {
  // Both results hold the distances in the order of the names below; a change of order in
  // UprightDistances must be matched there.
  const auto before = UprightDistances(B, E, c.H, c.K), after = UprightDistances(B, E, s.H, s.K);
  const char* names[] = {"B - H", "E - H", "B - K", "E - K", "H - K"};
  for (std::size_t k = 0; k < before.size(); ++k)
    lines.push_back(names[k] + RealToText15(before[k]) + RealToText15(after[k]));
  lines.push_back("Dist Error" + RealToText15(s.DistanceError));
  lines.push_back(unit);
  return platform::Lines(lines);
}

std::string SteerAngles(const std::vector<int>& angles) {
  std::string text = "At steer angles";
  for (const int a : angles) text += " " + std::to_string(a);
  return text;
}

}  // namespace

tKingpinAxis KingpinAxisOf(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& contact) {
  // Measured at the contact's own level rather than at zero, so Ground takes the contact's Z.
  const tAxisOnGround a = MeasureSteerAxis(B, E, contact.Z, contact);
  return {a.Kingpin, a.Caster, a.Offset, {a.GroundX, a.GroundY, contact.Z, 0}};
}

void tKingpinTheory::ReadSide(const TSuspensionGeometryRecord& g, bool right) {
  Right = right;
  const int twin = right ? 0 : 100;
  // The numbers follow the member order of tKingpinCorner (N, H, K, B, E, A, C, D, F), because the
  // braces fill it by position. On the left N is point 113 and B is point 102.
  const auto read = [&](auto&& point) {
    return tKingpinCorner{point(13), point(10), point(11), point(2), point(5),
                          point(1),  point(3),  point(4),  point(6)};
  };
  Static = read([&](int n) { return TrueDesignPoint(g, n + twin); });
  Current = read([&](int n) { return SolvedPoint(g, n + twin); });
  // The Loaded fields serve the right side and the Unload fields the left. The record holds a
  // diameter: 24 gives a radius of 12.
  TireRadius = 0.5 * (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload);
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  CamberSetting = right ? g.Camber_Setting_Loaded : g.Camber_Setting_Unload;
}

void tKingpinTheory::ComputeKingpinAxes() {
  StaticAxis = KingpinAxisOf(Static.B, Static.E, Static.N);
  CurrentCamber = HubCamber(Current.H, Current.K);
  CurrentAxis = KingpinAxisOf(Current.B, Current.E, Current.N);
  // Placed on the current upright whatever Dynamic says, since Dynamic only chooses where the
  // adjustment starts.
  steerJig_.Place(Current.B, Current.E, Current.H, Current.K, Current.N, TireRadius, "Jig-Steer");
}

void tKingpinTheory::MoveAlongArm(const t3Dpoint& moved, const t3Dpoint& pivot1, const t3Dpoint& pivot2,
                                  const t3Dpoint& other, t3Dpoint& joint) const {
  // The arm's pivot line where it passes the joint's fore-aft place, seen from the front.
  // Pivots at one fore-aft place, or an arm line along the new axis, leave the joint
  // where the sideways move put it.
  if (pivot1.X == pivot2.X) return;
  // The pivot line's Y and Z at the joint's X: pivots at X 0 and 10 with Y 5 and 7 give Y 6 for a
  // joint at X 5.
  const double y = GeoMath::InterpolateLinear(pivot1.X, pivot1.Y, pivot2.X, pivot2.Y, moved.X);
  const double z = GeoMath::InterpolateLinear(pivot1.X, pivot1.Z, pivot2.X, pivot2.Z, moved.X);
  double yI = 0.0, zI = 0.0;
  // Cuts the line from the old joint to that pivot place with the new axis through joint and
  // other. Only Y and Z are replaced, so the joint keeps its X and the axis its new front-view
  // angle.
  if (GeoMath::IntersectTwoLines(moved.Y, moved.Z, y, z, joint.Y, joint.Z, other.Y, other.Z, false,
                                 &joint == &AdjB ? "Lower A-arm" : "Upper A-arm", yI, zI))
    joint.Y = yI, joint.Z = zI;
}

void tKingpinTheory::ComputeKingpinAdjustment() {
  // Cleared until the whole result stands, because the views take this flag as leave to read the
  // sweep and the outline.
  SweepReady = false;
  ++sweeps_;
  const tKingpinCorner& base = Dynamic ? Current : Static;
  const tKingpinAxis& axis = Dynamic ? CurrentAxis : StaticAxis;
  BaseCamber = Dynamic ? CurrentCamber : CamberSetting;
  const t3Dpoint &B0 = base.B, &E0 = base.E, &G0 = axis.Ground;
  AdjB = B0, AdjE = E0;
  // The sideways run per unit of height at the new angle. A kingpin of 8 with a change of 2 gives
  // 0.176, so joints 10 apart in height end 1.76 apart in Y, the lower one at the larger Y.
  const double T = std::tan((axis.Kingpin + AdjustValue) / kDeg);
  switch (Maintain) {
    case tKingpinMaintain::Upper: AdjB.Y = E0.Y - T * (B0.Z - E0.Z); break;
    case tKingpinMaintain::Lower: AdjE.Y = B0.Y - T * (E0.Z - B0.Z); break;
    case tKingpinMaintain::Offset:
      // The new axis meets the contact's level where the old one did: the offset is kept
      // whatever the height of the contact.
      AdjB.Y = G0.Y - T * (B0.Z - G0.Z);
      AdjE.Y = G0.Y - T * (E0.Z - G0.Z);
      break;
  }
  if (Movement == tKingpinMovement::AarmPlane) {
    // With the offset kept, both joints slide. The lower one lands on the new axis, so the upper
    // one, moved second, is still cut with the same front-view line.
    if (Maintain != tKingpinMaintain::Lower) MoveAlongArm(B0, base.A, base.C, AdjE, AdjB);
    if (Maintain != tKingpinMaintain::Upper) MoveAlongArm(E0, base.D, base.F, AdjB, AdjE);
  }
  AdjustedAxis = KingpinAxisOf(AdjB, AdjE, base.N);
  adjustJig_.Place(AdjB, AdjE, Current.H, Current.K, Current.N, TireRadius, "Jig-Adjust");

  // Up to 122 steerings and the cursor's: what they say is said once, with the angles.
  platform::GatheredMessages said;
  std::vector<int> rotateBad, adjustBad;
  std::string rotateCheck, adjustCheck;
  {
    // Catches the messages of the steerings until this block ends. The box at the end of the
    // method must stay outside it, or it would be gathered too.
    platform::ScopedMessageRoute route(said);
    // Angles outside the chosen range keep zero points, not those of an earlier sweep.
    Sweep.fill({}), AdjSweep.fill({});
    HeightMin = HeightMax = 0.0;
    const auto take = [&](const tSteeredUpright& s) {
      HeightMin = std::min(HeightMin, s.N.Z), HeightMax = std::max(HeightMax, s.N.Z);
      if (AdjCon) HeightMin = std::min(HeightMin, s.Contact.Z), HeightMax = std::max(HeightMax, s.Contact.Z);
    };
    // Held to -30 to 30, since Index maps these to 0 to 60 and the arrays have 61 places.
    for (int i = std::max(RangeMin, -kSweepEnd); i <= std::min(RangeMax, kSweepEnd); ++i) {
      const tSteeredUpright s = RotateJig(i), a = AdjustJig(i);
      Sweep[Index(i)] = {s.H, s.N, s.Contact};
      AdjSweep[Index(i)] = {a.H, a.N, a.Contact};
      take(s), take(a);
      // Only the first failing angle is written out in full, so this test must come before the
      // angle is added to the list below.
      if (!s.Rigid && rotateBad.empty())
        rotateCheck = VerifyText({"RotateJig: Verify current solution",
                                  "Angle" + RealToText10(i) + "  RedoAngle" + RealToText10(s.Redo)},
                                 steerJig_.B(), steerJig_.E(), Current, s, "GeoKingpinTheoryUnit  RotateJig");
      if (!a.Rigid && adjustBad.empty())
        adjustCheck = VerifyText({"AdjustJig: Verify current solution"}, AdjB, AdjE, Current, a,
                                 "GeoKingpinTheoryUnit  AdjustJig");
      if (!s.Rigid) rotateBad.push_back(i);
      if (!a.Rigid) adjustBad.push_back(i);
    }
    // Keeps the graph's height span open when the heights hardly change: a radius of 12 gives at
    // least -0.06 to 0.06.
    HeightMin = std::min(HeightMin, -0.005 * TireRadius);
    HeightMax = std::max(HeightMax, 0.005 * TireRadius);
    // Steered inside the block so that its messages are gathered with those of the sweep.
    Cursor = AdjustJig(CursorSteer);
  }
  // The mark -99 of a degenerate hub axis is no angle to draw with, so the tire stands upright
  // instead.
  OutlineCamber = BaseCamber == -99.0 ? 0.0 : BaseCamber;
  // Uses the cursor's corrected turn, Redo, and so must follow the cursor's steering.
  Outline = adjustJig_.Placed() ? adjustJig_.Outline(Current.N, OutlineCamber, Cursor.Redo) : tTireOutline{};
  SweepReady = true;

  std::vector<std::string> texts;
  if (!rotateBad.empty()) texts.push_back(rotateCheck + platform::kLineBreak + SteerAngles(rotateBad));
  if (!adjustBad.empty()) texts.push_back(adjustCheck + platform::kLineBreak + SteerAngles(adjustBad));
  if (!said.Texts().empty())
    texts.push_back(said.Texts().front() + platform::kLineBreak + "Said at " + std::to_string(said.Texts().size()) +
                    " steerings of the sweep");
  if (texts.empty() || problemSaid_) return;
  // Set before the box opens, so a new sweep started while it is up adds no second box.
  problemSaid_ = true;
  platform::ShowMessage(platform::Lines(texts));
}

tSteeredUpright tKingpinTheory::RotateJig(double a) const {
  return steerJig_.Placed() ? steerJig_.Steer(a) : Unsteered(Current);
}

tSteeredUpright tKingpinTheory::AdjustJig(double a) const {
  return adjustJig_.Placed() ? adjustJig_.Steer(a) : Unsteered(Current);
}

namespace {

// The two listings of one steering on its jig: the first trial at the wanted toe a, and
// the corrected turn with what it gives.
std::string JigDetails(const tUprightJig& jig, const tKingpinCorner& c, double a, bool adjusted) {
  if (!jig.Placed()) return "The ball joints and the hub centre make no jig to steer on.";
  // The steering holds the corrected turn in Redo, while H1 and K1 below are the points turned by
  // the wanted toe itself. Comparing the two toe values shows what the correction did.
  const tSteeredUpright s = jig.Steer(a);
  const t3Dpoint H1 = jig.Turned(c.H, a), K1 = jig.Turned(c.K, a);
  const std::string unit = adjusted ? "GeoKingpinTheoryUnit  AdjustJig" : "GeoKingpinTheoryUnit  RotateJig";
  std::vector<std::string> first = {"RotateTarget( " + RealToText10(a)};
  if (!adjusted) first.push_back("Hub_H" + Point10(H1));
  first.push_back("JigH " + Point10(jig.OnJig(c.H)));
  if (adjusted) first.push_back("JigK " + Point10(jig.OnJig(c.K)));
  first.insert(first.end(), {"BodyRotH" + Point10(H1), "BodyRotK" + Point10(K1),
                             "Toesteer" + RealToText15(GetToeSteer(H1, K1)), unit});
  std::vector<std::string> second = {(adjusted ? "AdjustJig: RotateTarget( " : "RotateJig: RotateTarget( ") +
                                     RealToText10(s.Redo) + " )"};
  if (!adjusted) second.push_back("Hub_H" + Point10(H1));
  second.push_back("JigH " + Point10(jig.OnJig(c.H)));
  if (adjusted) second.insert(second.end(), {"JigK " + Point10(jig.OnJig(c.K)), "JigN " + Point10(jig.OnJig(c.N))});
  second.insert(second.end(), {"BodyRotH" + Point10(s.H), "BodyRotK" + Point10(s.K), "BodyRotN" + Point10(s.N),
                               "Contact " + Point10(s.Contact),
                               "Toesteer" + RealToText15(GetToeSteer(s.H, s.K)), unit});
  return platform::Lines(first) + platform::kLineBreak + platform::kLineBreak + platform::Lines(second);
}

}  // namespace

std::string tKingpinTheory::RotateJigDetails(double a) const {
  return JigDetails(steerJig_, Current, a, false);
}

std::string tKingpinTheory::AdjustJigDetails(double a) const {
  return JigDetails(adjustJig_, Current, a, true);
}

// Linear in the steer angle, so it changes sign with it and is zero straight ahead. A caster of 5,
// an offset of 2 and a steer of 30 give 0.0872 * 2 * 0.5236, about 0.091.
double tKingpinTheory::Theory(double s) const {
  return std::sin(StaticAxis.Caster / kDeg) * StaticAxis.Offset * s / kDeg;
}

}  // namespace steering
