#include "analyses/parts/halfshaft_analysis.h"

#include <cmath>
#include <numbers>

#include "analyses/parts/part_display_common.h"
#include "analyses/parts/shaft_geometry.h"
#include "body/attach_points.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"

namespace halfshaft_detail {

using namespace attach_points;
using namespace part_display;

// The shaft's joints in the record and in the model, and the local points of the upright.
constexpr int kInnerJoint = 37, kOuterJoint = 38;
constexpr int kContact = 5, kHub = 6, kHubExtension = 7;

struct tSideInput {
  bool right;
  const t3Dpart *shaft, *upright;
  t3Dpoint staticI, staticJ, otherI;
};

// A joint travel: -99 and the first miss remembered when the line misses the sphere.
double Travel(const t3Dpoint& C, const t3Dpoint& P1, const t3Dpoint& P2, double R, t3Dpoint& X, double& firstTerm,
              bool& missed) {
  double term = 0.0;
  const double travel = PointToLine(C, P1, P2, R, X, &term);
  if (travel == kShaftNoValue && term < 0.0 && !missed) missed = true, firstTerm = term;
  return travel;
}

tHalfshaftSide Measure(const tSideInput& in, double roll, double& firstTerm, bool& missed) {
  tHalfshaftSide s;
  const double r = roll * std::numbers::pi / 180.0, sign = in.right ? 1.0 : -1.0;
  s.StaticLength = Distance(in.staticI, in.staticJ);
  const t3Dpoint I = s.InnerJoint = SolvedPoint(in.shaft, 0);
  const t3Dpoint J = s.OuterJoint = SolvedPoint(in.shaft, 1);
  s.DynamicLength = Distance(J, I);
  s.Plunge = s.DynamicLength - s.StaticLength;
  s.RollProjected = I + s.DynamicLength * t3Dpoint{0.0, sign * std::cos(r), -sign * std::sin(r), 0};
  s.Midpoint = 0.5 * (J + s.RollProjected);
  const double vertical = VectorAngle(J.Y - I.Y, J.Z - I.Z), foreAft = VectorAngle(J.Y - I.Y, J.X - I.X);
  s.VerticalInclination = in.right ? vertical : 180.0 - vertical;
  s.ForeAftInclination = in.right ? foreAft : 180.0 - foreAft;
  s.Inclination3D = 2.0 * VectorAngle(Distance(I, s.Midpoint), Distance(J, s.Midpoint));
  s.ContactPoint = SolvedPoint(in.upright, kContact);
  const t3Dpoint H = s.HubCentre = SolvedPoint(in.upright, kHub);
  const t3Dpoint K = s.HubExtension = SolvedPoint(in.upright, kHubExtension);
  const double hub = VectorAngle(K.Y - H.Y, K.Z - H.Z);
  s.Camber = in.right ? -hub : hub - 180.0;
  s.InnerVerticalAngle = s.VerticalInclination + sign * roll;
  s.OuterVerticalAngle = s.VerticalInclination + s.Camber;
  s.InnerAngle = JointAngle(I, J, in.otherI, I, s.InnerAxisPoint);
  s.OuterAngle = JointAngle(J, I, H, K, s.OuterAxisPoint);
  // The inner joint slides along the line joining both inner joints, the outer one along
  // the line from its place to the hub centre.
  s.InnerTravel = Travel(J, I, in.otherI, s.StaticLength, s.InnerTravelPoint, firstTerm, missed);
  s.OuterTravel = Travel(I, J, H, s.StaticLength, s.OuterTravelPoint, firstTerm, missed);
  if (s.Plunge < 0.0) {
    if (s.InnerTravel != kShaftNoValue) s.InnerTravel = -s.InnerTravel;
    if (s.OuterTravel != kShaftNoValue) s.OuterTravel = -s.OuterTravel;
  }
  return s;
}

void WriteSide(const tHalfshaftSide& s, bool right, std::vector<std::string>& out) {
  out.push_back("");
  out.push_back(right ? "Right side:" : "Left side:");
  out.push_back("      Inner Halfshaft  I: " + PointText(s.InnerJoint));
  out.push_back("      Outer Halfshaft  O: " + PointText(s.OuterJoint));
  out.push_back("      I projected roll is " + PointText(s.RollProjected));
  out.push_back("      J midpoint is at    " + PointText(s.Midpoint));
  out.push_back("      Vertical Inclination" + R10(s.VerticalInclination));
  out.push_back("      Fore-aft Inclination" + R10(s.ForeAftInclination));
  out.push_back("      3-D inclination is  " + R10(s.Inclination3D));
  out.push_back("");
  out.push_back("      Half-shaft length   " + R10(s.StaticLength) + "  " + R10(s.DynamicLength) + "  Static");
  out.push_back("      Half-shaft plunge   " + R10(s.Plunge));
  if (right) {
    const t3Dpoint &I = s.InnerJoint, &J = s.OuterJoint;
    out.push_back("");
    out.push_back("Additional details for Dax:");
    out.push_back("      Vertical Inclination" + R10(s.VerticalInclination) + R10(J.Z - I.Z) + R10(J.Y - I.Y));
    out.push_back("      Fore-aft Inclination" + R10(s.ForeAftInclination) + R10(J.X - I.X) + R10(J.Y - I.Y));
    out.push_back("      3-D inclination is  " + R10(s.Inclination3D) + R10(Distance(J, s.Midpoint)) +
                  R10(Distance(I, s.Midpoint)));
  }
  out.push_back("");
  out.push_back("      Camber angle is     " + R10(s.Camber));
  out.push_back("Inner halfshaft angle is  " + R10(s.InnerAngle));
  out.push_back("Outer halfshaft angle is  " + R10(s.OuterAngle));
  out.push_back("Inner drive-shaft travel  " + R10(s.InnerTravel));
  out.push_back("Outer drive-shaft travel  " + R10(s.OuterTravel));
}

}  // namespace halfshaft_detail

bool HasHalfshafts(const TSuspensionGeometryRecord& g) { return g.Want_Halfshaft && !g.RearAxle_Type; }

tHalfshaftReport HalfshaftReport(const TSuspensionGeometryRecord& g) {
  using namespace halfshaft_detail;
  tHalfshaftReport report;
  auto& out = report.Lines;
  out = {"Halfshaft Angle Analysis of " + g.Suspension_File_Name, g.Dynamic_Text, ""};
  if (!g.Want_Halfshaft) {
    out.push_back("This data does not have a halfshaft or driveshaft.");
    return report;
  }
  out.push_back("Chassis Roll angle is " + R10(g.Current_Roll));
  const tKinematicModel* m = g.Model.get();
  const t3Dpart* shaftR = m ? m->pHalfsR.get() : nullptr;
  const t3Dpart* shaftL = m ? m->pHalfsL.get() : nullptr;
  const t3Dpoint rightI = SolvedPoint(shaftR, 0), leftI = SolvedPoint(shaftL, 0);
  double firstTerm = 0.0;
  bool missed = false;
  report.Right = Measure({true, shaftR, m ? m->pUprightR.get() : nullptr, Design(g.Points[kInnerJoint]),
                          Design(g.Points[kOuterJoint]), leftI},
                         g.Current_Roll, firstTerm, missed);
  WriteSide(report.Right, true, out);
  report.Left = Measure({false, shaftL, m ? m->pUprightL.get() : nullptr, Design(g.Points[LeftTwin(kInnerJoint)]),
                         Design(g.Points[LeftTwin(kOuterJoint)]), rightI},
                        g.Current_Roll, firstTerm, missed);
  WriteSide(report.Left, false, out);
  report.Computed = true;
  if (missed) platform::ShowMessage("PointToLine  Term=" + R10(firstTerm));
  return report;
}
