/*
 * Measures how the hub and contact points stand from a steering axis, predicts from the axis's
 * lean how steeply each rises under steer, and sets that against an upright turned in a jig.
 * Results stay in the explanation object, so order matters: the static values come first, then
 * ExplainKingpinAxis on AdjB, AdjE and ContactIn, then ExplainSteering, which reads the
 * SlopeTheory formed before it. The two hub reports format what the last run left. A value of -99
 * marks one that could not be formed.
 */
#include "analyses/steering/kingpin_explain.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

namespace steering {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// The angle of the plane vector whose components are a (numerator) and b, in degrees.
double Angle(double a, double b) { return AngleOfDegrees(b, a); }

std::string R15(double v) { return RealToText15(v); }

}  // namespace

double SlopeAngle(double s) { return std::fabs(s) < 1.0 ? -std::asin(s) * kDeg : -99.0; }

void tKingpinExplanation::ReadSide(const TSuspensionGeometryRecord& g, bool right) {
  Right = right;
  // Left-side points are numbered 100 above the right ones, so 13 is read as 113.
  const int twin = right ? 0 : 100;
  const auto p = [&](int n) { return TrueDesignPoint(g, n + twin); };
  // The corner is filled by position, so these numbers must keep the order of its fields.
  Static = {p(13), p(10), p(11), p(2), p(5), p(1), p(3), p(4), p(6)};
  TireRadius = 0.5 * (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload);
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  CamberSetting = right ? g.Camber_Setting_Loaded : g.Camber_Setting_Unload;
  ToeSetting = right ? g.Toe_Setting_Loaded : g.Toe_Setting_Unload;
}

void tKingpinExplanation::ExplainKingpinAxis() {
  const tKingpinCorner& s = Static;
  Adjusted = KingpinAxisOf(AdjB, AdjE, ContactIn);
  Adjusted.Offset = s.N.Y - Adjusted.Ground.Y;

  // Where the hub axis passes the static steering axis closest.
  t3Dpoint onHub, onAxis, foot;
  // H and K both lie on the hub axis, so their plain distances to onHub are lengths along it. N
  // does not, and gets its perpendicular distance from the steering axis instead.
  GeoMath::MinimumDistanceBetweenLines(s.H, s.K, s.B, s.E, onHub, onAxis);
  H.Axis = GeoMath::PointDistance(s.H, onHub);
  K.Axis = GeoMath::PointDistance(s.K, onHub);
  N.Axis = GeoMath::PointToLineDistance(s.B, s.E, s.N, foot);
  for (auto [e, P] : {std::pair{&H, &s.H}, std::pair{&K, &s.K}, std::pair{&N, &s.N}}) {
    e->Dist = GeoMath::PointToLineDistance(s.B, s.E, *P, foot);
    e->AxisAngle = Angle(P->X - foot.X, P->Y - foot.Y);
  }

  // A B to E vector of 3, 4, 50 has plan length 5, TotalAngle 5.71 and PlanDir 53.13. The first
  // estimates project the vector, the second split TotalAngle by the plan direction; both give
  // -4.57 and 3.43 here, and they drift apart as the lean grows. TheorySlope is 0.06, the same as
  // dX / dZ.
  const double dX = AdjE.X - AdjB.X, dY = AdjE.Y - AdjB.Y, dZ = AdjE.Z - AdjB.Z, p = std::hypot(dX, dY);
  TotalAngle = Angle(p, dZ);
  PlanDir = Angle(dY, dX);
  KingpinEst1 = -Angle(dY, dZ);
  CasterEst1 = Angle(dX, dZ);
  KingpinEst2 = -std::sin(PlanDir / kDeg) * TotalAngle;
  CasterEst2 = std::cos(PlanDir / kDeg) * TotalAngle;
  TheorySlope = std::tan(TotalAngle / kDeg) * std::cos(PlanDir / kDeg);
  for (tExplainedPoint* e : {&H, &K, &N}) {
    // RelAngle is the plan angle from the point's arm to the lean of the axis. An arm in line with
    // the lean gets slope 0; one along +Y with a 10 degree lean towards +X has RelAngle -90 and
    // slope 0.174.
    e->RelAngle = e->AxisAngle + PlanDir - 90.0;
    e->SlopeTheory = -std::sin(e->RelAngle / kDeg) * std::sin(TotalAngle / kDeg);
  }
}

void tKingpinExplanation::ExplainSteering() {
  const tKingpinCorner& s = Static;
  // What the jig says while it places and steers the upright joins the check's box.
  platform::GatheredMessages said;
  bool placed = false;
  {
    // The route ends with this block, so the box shown at the end is not gathered itself.
    platform::ScopedMessageRoute route(said);
    placed = jig_.Place(AdjB, AdjE, s.H, s.K, s.N, TireRadius, "Jig-Adjust");
    if (placed) {
      Steered = jig_.Steer(Steer);
    } else {
      Steered = {};
      // Without a placement the static points stand in, so the measured moves below come out as
      // zero.
      Steered.H = s.H, Steered.K = s.K, Steered.N = s.N, Steered.Contact = s.N;
    }
    // Needs Redo from the steer above; a CamberIn of -99 counts as no camber, not as an angle.
    Outline = placed ? jig_.Outline(s.N, CamberIn == -99.0 ? 0.0 : CamberIn, Steered.Redo) : tTireOutline{};
  }
  SteeredCamber = HubCamber(Steered.H, Steered.K);
  ToeSteered = GetToeSteer(Steered.H, Steered.K);

  // The rate divides by Steer. Camber going from -1 to -1.5 over 10 degrees gives a rate of -0.05
  // and an angle of 2.87.
  if (std::fabs(Steer) > 0.001 && SteeredCamber != -99.0) {
    CamberRate = (SteeredCamber - CamberSetting) / Steer;
    CamberAngle = SlopeAngle(CamberRate);
  } else {
    CamberRate = CamberAngle = -99.0;
  }

  t3Dpoint foot;
  const double toRad = 1.0 / kDeg;
  for (auto [e, P, S] : {std::tuple{&H, &s.H, &Steered.H}, std::tuple{&K, &s.K, &Steered.K},
                         std::tuple{&N, &s.N, &Steered.N}}) {
    e->Steered = *S;
    e->SteerDist = GeoMath::PointToLineDistance(AdjB, AdjE, *S, foot);
    const double dX = S->X - P->X, dZ = S->Z - P->Z;
    e->SlopeFormed = std::fabs(dX) > 0.001;
    // Slope divides by dX, so below the limit the former values stay. Move is at least |dX|, so
    // Sin never divides by zero.
    if (e->SlopeFormed) {
      e->Slope = dZ / dX;
      e->Move = GeoMath::PointDistance(*S, *P);
      e->Sin = dZ / e->Move;
      // Arc length times slope: 100 from the axis, slope 0.1 and 10 degrees give 1.75. N is left
      // out because it gets its value after the loop, whether it moved or not.
      if (e != &N) e->TheoryMove = e->SteerDist * e->SlopeTheory * Steer * toRad;
    }
    e->Travel = GeoMath::PointDistance(*S, *P);
    e->Arc = e->SteerDist * Steered.Redo * toRad;
    e->TheoryRaw = e->Arc * e->SlopeTheory;
  }
  N.TheoryMove = N.SteerDist * N.SlopeTheory * Steer * toRad;

  // Said once: the steer input runs this at every step.
  if (problemSaid_) return;
  std::vector<std::string> texts;
  if (placed && !Steered.Rigid) texts.push_back(VerifyText());
  texts.insert(texts.end(), said.Texts().begin(), said.Texts().end());
  if (texts.empty()) return;
  // Set only when there is something to say, so steers without a complaint do not use up the one
  // report.
  problemSaid_ = true;
  platform::ShowMessage(platform::Lines(texts));
}

std::string tKingpinExplanation::VerifyText() const {
  const tKingpinCorner& s = Static;
  const auto before = UprightDistances(AdjB, AdjE, s.H, s.K),
             after = UprightDistances(AdjB, AdjE, Steered.H, Steered.K);
  // Paired by index with UprightDistances, so order and count must match it.
  const char* names[] = {"B - H", "E - H", "B - K", "E - K", "H - K"};
  std::vector<std::string> lines = {"ERROR AdjustJig: Verify current solution"};
  for (std::size_t k = 0; k < before.size(); ++k) lines.push_back(names[k] + R15(before[k]) + R15(after[k]));
  lines.push_back("Dist Error" + R15(Steered.DistanceError));
  lines.push_back("At steer " + RealToTrimmedText10(Steer));
  // Then the points it went by: the adjusted axis, and the static and steered upright.
  lines.push_back("");
  const std::pair<const char*, t3Dpoint> listed[] = {{"AdjustB", AdjB},      {"AdjustE", AdjE}, {"Point H", s.H},
                                                     {"Body-H ", Steered.H}, {"Point K", s.K},  {"Body-K ", Steered.K},
                                                     {"Body-N ", Steered.N}};
  for (const auto& [label, p] : listed) lines.push_back(label + VectorToText10(p));
  return platform::Lines(lines);
}

std::string tKingpinExplanation::HubCenText() const {
  // caster holds the sine of the angle, not the angle itself; c is the cosine of the kingpin.
  const double rad = 1.0 / kDeg, caster = std::sin(Adjusted.Caster * rad), c = std::cos(Adjusted.Kingpin * rad);
  const double half = std::tan(0.5 * Steer * rad);
  const double T = caster * H.SteerDist * Steer * rad, R = caster * H.SteerDist * Steered.Redo * rad;
  const std::string ratio = H.SteerDist > 0.001 ? R15(H.Move / H.SteerDist) : "            N/A";
  return platform::Lines({"Hub Cen movement", "CursorSteer" + R15(Steer) + R15(ToeSteered),
                          "Cursor Raw " + R15(Steered.Redo), "Axis to H" + R15(H.Axis),
                          "SlopeH is" + R15(H.Sin) + R15(caster * H.Axis * Steer * rad),
                          "Angle is " + R15(-std::asin(H.Sin) * kDeg), "", "DistH    " + R15(H.SteerDist),
                          "MoveH    " + R15(H.Move) + R15(2.0 * H.Axis * half) + R15(2.0 * H.SteerDist * half),
                          "Ratio is " + ratio, "Theory is" + R15(T) + R15(T * c),
                          "TheoryRaw" + R15(R) + R15(R * c) + R15(R * c * c)});
}

std::string tKingpinExplanation::HubExtText() const {
  const double rad = 1.0 / kDeg;
  const std::string ratio = K.SteerDist > 0.001 ? R15(K.Move / K.SteerDist) : "            N/A";
  return platform::Lines({"Hub Extension movement", "Axis to K" + R15(K.Axis), "SlopeK is" + R15(K.Sin),
                          "Angle is " + R15(-std::asin(K.Sin) * kDeg), "DistK    " + R15(K.SteerDist),
                          "MoveK    " + R15(K.Move), "Ratio is " + ratio,
                          "Theory is" + R15(std::sin(Adjusted.Caster * rad) * K.SteerDist * Steer * rad)});
}

}  // namespace steering
