/*
 * Measures each drive half shaft at the solved position and writes the results as report lines.
 * HalfshaftReport collects the design and solved points of a side, Measure turns them into a
 * tHalfshaftSide and WriteSide prints it, the right side before the left. The sides are linked,
 * because the inner joint's angle and travel need the inner joint of the opposite side. A travel
 * line that misses is noted in two variables shared by both sides and reported after them.
 */
#include "analyses/parts/halfshaft_analysis.h"

#include <cmath>
#include <numbers>

#include "analyses/parts/part_display_common.h"
#include "analyses/parts/shaft_geometry.h"
#include "body/attach_points.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace halfshaft_detail {

using namespace attach_points;
using namespace part_display;

// The shaft's joints in the record and in the model, and the local points of the upright.
constexpr int kInnerJoint = 37, kOuterJoint = 38;
constexpr int kContact = 5, kHub = 6, kHubExtension = 7;

// What Measure needs for one side: staticI and staticJ are design positions, while otherI is the
// solved inner joint opposite and has meaning only when otherClosed is true.
struct tSideInput {
  bool right;
  const t3Dpart *shaft, *upright;
  t3Dpoint staticI, staticJ, otherI;
  bool otherClosed;  // the other side closed: its inner joint exists
};

// A joint travel: -99 and the first miss remembered when the line misses the sphere.
double Travel(const t3Dpoint& C, const t3Dpoint& P1, const t3Dpoint& P2, double R, t3Dpoint& X, double& firstTerm,
              bool& missed) {
  double term = 0.0;
  const double travel = PointToLine(C, P1, P2, R, X, &term);
  // Only a negative term counts as a miss to report; a no-value result with any other term is
  // returned without being noted. Later misses leave firstTerm as it is.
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
  // The left shaft points towards negative Y, so its angle is taken from 180 to read like the
  // right one: 178 becomes 2.
  s.VerticalInclination = in.right ? vertical : 180.0 - vertical;
  s.ForeAftInclination = in.right ? foreAft : 180.0 - foreAft;
  s.Inclination3D = 2.0 * VectorAngle(Distance(I, s.Midpoint), Distance(J, s.Midpoint));
  s.ContactPoint = SolvedPoint(in.upright, kContact);
  const t3Dpoint H = s.HubCentre = SolvedPoint(in.upright, kHub);
  const t3Dpoint K = s.HubExtension = SolvedPoint(in.upright, kHubExtension);
  const double hub = VectorAngle(K.Y - H.Y, K.Z - H.Z);
  // The hub line is mirrored as well: 1.5 degrees on the right and 178.5 on the left both give a
  // camber of -1.5.
  s.Camber = in.right ? -hub : hub - 180.0;
  // The angle between the shaft and the rolled chassis line in rear view. At an inclination of 4
  // and a roll of 2 it is 6 on the right and 2 on the left.
  s.InnerVerticalAngle = s.VerticalInclination + sign * roll;
  // The hub line's own inclination is minus the camber, so adding the camber gives the angle
  // between shaft and hub line.
  s.OuterVerticalAngle = s.VerticalInclination + s.Camber;
  // The inner angle is measured against the line to the opposite inner joint, so without that
  // joint it becomes kShaftNoValue and InnerAxisPoint is not set.
  s.InnerAngle = in.otherClosed ? JointAngle(I, J, in.otherI, I, s.InnerAxisPoint) : kShaftNoValue;
  s.OuterAngle = JointAngle(J, I, H, K, s.OuterAxisPoint);
  // The inner joint slides along the line joining both inner joints, the outer one along
  // the line from its place to the hub centre.
  s.InnerTravel = in.otherClosed ? Travel(J, I, in.otherI, s.StaticLength, s.InnerTravelPoint, firstTerm, missed)
                                 : kShaftNoValue;
  s.OuterTravel = Travel(I, J, H, s.StaticLength, s.OuterTravelPoint, firstTerm, missed);
  // The travels take the sign of the plunge. The no-value number is left out, since negating it
  // would turn -99 into 99 and it would pass for a real travel.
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
  out.push_back("      Vertical Inclination" + ResultText10(s.VerticalInclination));
  out.push_back("      Fore-aft Inclination" + ResultText10(s.ForeAftInclination));
  out.push_back("      3-D inclination is  " + ResultText10(s.Inclination3D));
  out.push_back("");
  out.push_back("      Half-shaft length   " + ResultText10(s.StaticLength) + "  " + ResultText10(s.DynamicLength) + "  Static");
  out.push_back("      Half-shaft plunge   " + ResultText10(s.Plunge));
  // The right side also prints the differences and distances from which its three inclinations
  // were computed.
  if (right) {
    const t3Dpoint &I = s.InnerJoint, &J = s.OuterJoint;
    out.push_back("");
    out.push_back("Additional details for Dax:");
    out.push_back("      Vertical Inclination" + ResultText10(s.VerticalInclination) + ResultText10(J.Z - I.Z) + ResultText10(J.Y - I.Y));
    out.push_back("      Fore-aft Inclination" + ResultText10(s.ForeAftInclination) + ResultText10(J.X - I.X) + ResultText10(J.Y - I.Y));
    out.push_back("      3-D inclination is  " + ResultText10(s.Inclination3D) + ResultText10(Distance(J, s.Midpoint)) +
                  ResultText10(Distance(I, s.Midpoint)));
  }
  out.push_back("");
  out.push_back("      Camber angle is     " + ResultText10(s.Camber));
  out.push_back("Inner halfshaft angle is  " + ResultText10(s.InnerAngle));
  out.push_back("Outer halfshaft angle is  " + ResultText10(s.OuterAngle));
  out.push_back("Inner drive-shaft travel  " + ResultText10(s.InnerTravel));
  out.push_back("Outer drive-shaft travel  " + ResultText10(s.OuterTravel));
}

}  // namespace halfshaft_detail

// HalfshaftReport itself tests only Want_Halfshaft, so the axle type is weighed here.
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
  // A side that did not close has no solved shaft: it is said instead of measured, and the
  // other side's inner joint, which its own inner angle and travel need, is missing.
  const tSolvedPosition solved(g);
  const std::optional<tSolvedCorner> corners[2] = {solved.Corner(true), solved.Corner(false)};
  // A side that did not close has a null shaft; the loop below skips measuring it.
  const t3Dpart* shafts[2] = {corners[0] ? corners[0]->Part(tCornerPart::Halfshaft) : nullptr,
                              corners[1] ? corners[1]->Part(tCornerPart::Halfshaft) : nullptr};
  double firstTerm = 0.0;
  bool missed = false;
  for (const int k : {0, 1}) {
    const bool right = k == 0;
    // A side that is skipped keeps the default values of tHalfshaftSide in the report.
    tHalfshaftSide& side = right ? report.Right : report.Left;
    if (!corners[k]) {
      out.insert(out.end(), {"", right ? "Right side:" : "Left side:", solved.NotClosedLine(right)});
      continue;
    }
    // The right side uses the joint numbers as they stand, the left adds the offset to its twins.
    const int twin = right ? 0 : LeftTwin(0);
    side = Measure({right, shafts[k], corners[k]->Part(tCornerPart::Upright), Design(g.Points[kInnerJoint + twin]),
                    Design(g.Points[kOuterJoint + twin]), SolvedPoint(shafts[1 - k], 0), corners[1 - k].has_value()},
                   g.Current_Roll, firstTerm, missed);
    WriteSide(side, right, out);
  }
  // Both sides are required, because the drawing of either one also uses the inner joint of the
  // other.
  report.Computed = corners[0] && corners[1];
  if (missed) platform::ShowMessage("PointToLine  Term=" + R10(firstTerm));
  return report;
}
