/*
 * Balances a tire force against the links of a double A-arm suspension and compares the result
 * with the geometric prediction. Compute and Activate lead to ComputeAll, which shares the input
 * between the corners, lets ReadSides fetch the solved points and then solves the rear-view
 * balance of each side. Verify adds up what those balances left in Sides, and Spring subtracts the
 * springs from Verify's totals, so they belong in that order. ThreeDim and Vantel solve the right
 * corner in space on their own. Results go into the shared Labels, Red and Memo, and a failed step
 * leaves earlier labels standing.
 */
#include "analyses/forces/link_forces.h"

#include <cmath>

#include "analyses/forces/force_sketch.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

namespace {

constexpr double kMark = -99.0;
// The tolerance is absolute, in the unit of the compared value, so large forces have to agree as
// closely as small ones.
constexpr double kAgree = 0.001;

// Index 0 is the right side throughout, as in Sides and Springs. The words also begin the label
// names, so changing them changes the keys.
const char* const kSide[] = {"Right", "Left"};
const char* const kThreeDimHeader =
    "Variable       A-B        C-B        D-E        F-E        S-T      Jacking =    Input";
// The order is that of the unknowns in the six-column systems, with the jacking force last.
const char* const kForceLabels[] = {"ABforceLabel", "CBforceLabel", "DEforceLabel",
                                    "FEforceLabel", "STforceLabel", "JackingForceLabel"};
const char* const kForcePrefixes[] = {"A to B ", "C to B ", "D to E ", "F to E ", "T to S ", "Jacking"};

// The number is used directly as an index and is not checked, so it must be one that CurrentPoints
// holds.
t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}

// Blanks go between the values and not before the first; an empty list gives an empty text.
std::string Joined(const std::vector<double>& values, std::string (*text)(double)) {
  std::string s;
  for (std::size_t i = 0; i < values.size(); ++i) s += (i ? " " : "") + text(values[i]);
  return s;
}

}  // namespace

// Gives one link's column for a balance: its direction as a unit vector and the moment of a unit
// force along it about C. Multiplied by the link's force, these are its force and moment
// components.
tLinkVector LinkVector(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& C) {
  tLinkVector v;
  GeoMath::UnitVectorAndMoment(P, Q, C, DisplayOptions.ShowForces_SAEunits, v.ux, v.uy, v.uz, v.mz, v.mx, v.my);
  return v;
}

std::string BalanceRow(const std::string& name, const std::vector<double>& coefficients, double input,
                       std::string (*text)(double)) {
  return name + Joined(coefficients, text) + " = " + text(input);
}

// The text shown and the value judged are separate, because a label may show an arm while the
// comparison is of a height.
void CheckedLabel(std::map<std::string, std::string>& labels, std::map<std::string, bool>& red, const std::string& name,
                  double shown, double value, double expected) {
  labels[name] = RealToText10(shown);
  // Written as "not within", the test also turns red for NaN. A value of 12.3456 against 12.3460
  // passes; 12.3500 does not. A mark on either side is red, even when both are marks.
  red[name] = value == kMark || expected == kMark || !(std::fabs(value - expected) <= kAgree);
}

// Solves three equations for the lower link, the upper link and the jacking force, with the fourth
// entry of each row as its right side. On failure the three outputs keep what they held, and the
// false result tells the caller not to use them.
bool SolvePlaneBalance(const double (&rows)[3][4], const char* const (&names)[3], std::vector<std::string>& memo,
                       double& lower, double& upper, double& jacking) {
  tGaussJordan solver;
  tMatrix9x9 *A = nullptr, *B = nullptr;
  solver.Init(A, B, "Link2-D");
  memo.push_back("Variable         Lower           Upper           Jacking  =       Input");
  for (int r = 0; r < 3; ++r) {
    // The matrices count from 1, the arrays from 0.
    for (int c = 0; c < 3; ++c) (*A)(r + 1, c + 1) = rows[r][c];
    (*B)(r + 1, 1) = rows[r][3];
    // The rows are listed before the solver runs because it works in place.
    memo.push_back(BalanceRow(names[r], {rows[r][0], rows[r][1], rows[r][2]}, rows[r][3], RealToText15));
  }
  double det = 0.0;
  bool singular = false;
  const bool solved = solver.ProcessGaussJordan(*A, *B, det, 3, 1, singular, true, false);
  // The solver leaves the unknowns in B where the right side stood, so they have to be copied out
  // before Done releases the matrices.
  if (solved) lower = (*B)(1, 1), upper = (*B)(2, 1), jacking = (*B)(3, 1);
  else platform::ShowMessage("No solution");
  solver.Done(A, B);
  return solved;
}

// The moment about the origin of pa and pb of a force along (da, db). For da 3, db 4, length 5, pa
// 10, pb 2 and a force of 100 it is (40 - 6) / 5 * 100 = 680. The length is that of the whole
// link, so a link leaning out of the plane contributes just its part within it. A link without
// length gives 0.
double PlaneTorque(double da, double db, double length, double pa, double pb, double force) {
  return length > 0.001 ? (db * pa - da * pb) / length * force : 0.0;
}

double ListTorques(std::vector<std::string>& memo, double lower, double upper) {
  memo.push_back("Lower TRQ " + RealToText15(lower));
  memo.push_back("Upper TRQ " + RealToText15(upper));
  memo.push_back("Sum Torque" + RealToText15(lower + upper));
  return lower + upper;
}

// Starts from a clean input and zeroed link forces. The checks come before the question so that
// the user is not asked about a computation that cannot take place.
void tLinkForces::Activate() {
  DoubleAarm = !Record.MacPherson_Type && !Record.FiveLink_Type && !Record.RearAxle_Type;
  Input = {};
  Debug = false;
  DrawSprings = false;
  for (tLinkSide& s : Sides) s.Lower = s.Upper = s.Jacking = 0.0;
  // The question of the ball joints' X belongs to a computation: a suspension or a
  // position that gives none is said once instead.
  if (!DoubleAarm) return platform::ShowMessage("Force computations only apply to Double A-arm suspensions.");
  const tSolvedPosition solved(Record);
  if (solved.Computed() && !solved.BothClosed())
    return platform::ShowMessage(solved.NotClosedLine(!solved.Closed(true)));
  // No and Cancel have the same effect: the computation goes on with the ball joints where they
  // are.
  AdjustX = platform::AskQuestion(
                "GeoForceLinks  Some calculations work better if the X-axis values are zero\r\n"
                "Do you want to adjust the BallJoint.X values to zero?",
                platform::Buttons::YesNoCancel, platform::Answer::No) == platform::Answer::Yes;
  ComputeAll();
}

// Balance appends to Memo, so a repeated computation has to empty it first.
void tLinkForces::Compute() {
  Memo.clear();
  ComputeAll();
}

void tLinkForces::ComputeAll() {
  if (!DoubleAarm) {
    platform::ShowMessage("Force Calculations only work with Double A-arm suspensions.");
    return;
  }
  // ReadSides uses the shares for the geometric jacking and moment, so they are set before it.
  // With 60 percent on the right and a Y force of 1000 they are 600 and 400.
  Sides[0].Share = Input.RightPercent * Input.Y / 100.0;
  Sides[1].Share = (100 - Input.RightPercent) * Input.Y / 100.0;
  if (!ReadSides()) return;
  Balance(0);
  Balance(1);
}

// Fills the centre of gravity, the roll centre and both sides, and from them the geometric values
// that Balance is checked against. A false result means nothing was read, and ComputeAll then
// stops before the balances.
bool tLinkForces::ReadSides() {
  // Both corners carry the load, about the roll centre between them: a corner that did
  // not close leaves nothing to balance.
  const tSolvedPosition solved(Record);
  if (solved.Computed() && !solved.BothClosed()) {
    platform::ShowMessage(solved.NotClosedLine(!solved.Closed(true)));
    return false;
  }
  const tKinematicModel* m = SolvedModel(Record);
  // These four parts are used without a further test below, so a model lacking one of them ends
  // here, without a message.
  if (!m || !m->pChassisR || !m->pICright || !m->pICleft || !m->pRollCtr) return false;
  // Kept as a member because Balance, Verify and Spring take their torques or heights from it.
  G = PartPoint(*m->pChassisR, 20);
  Labels["CGwidthLabel"] = RealToText10(G.Y);
  Labels["CGheightLabel"] = RealToText10(G.Z);
  Labels["ChassisJackingLabel"] = RealToText10(Record.JackingData.Jacking);
  Labels["ChassisRollMomentLabel"] = RealToText10(Record.JackingData.Moment);
  RC = PartPoint(*m->pRollCtr, 4);
  Labels["RollCenterLabel"] = "Roll Center " + RealToText10(RC.Y) + " " + RealToText10(RC.Z);
  for (int side = 0; side < 2; ++side) {
    const tPartSlot& ic = side == 0 ? m->pICright : m->pICleft;
    tLinkSide& s = Sides[static_cast<std::size_t>(side)];
    s.LowerJoint = PartPoint(*ic, 2), s.UpperJoint = PartPoint(*ic, 5), s.UpperAxis = PartPoint(*ic, 6);
    // Moving the ball joints to the contact's plane makes the rear view a true one when
    // the joints stand off it; the axis points already lie there.
    if (AdjustX && (std::fabs(s.UpperJoint.X) > 0.001 || std::fabs(s.UpperAxis.X) > 0.001)) s.UpperJoint.X = 0.0;
    s.LowerAxis = PartPoint(*ic, 7);
    // The axis point has to be read before this test, which looks at both ends of the arm. Only
    // the joint is moved.
    if (AdjustX && (std::fabs(s.LowerJoint.X) > 0.001 || std::fabs(s.LowerAxis.X) > 0.001)) s.LowerJoint.X = 0.0;
    s.Centre = PartPoint(*ic, 8), s.Contact = PartPoint(*ic, 9);
    const t3Dpoint &K = s.Contact, &I = s.Centre;
    // In the rear view an arm acts along its trace in the contact's plane, from its axis
    // point through the instant centre; a ball joint off that plane (a tilted or swept
    // arm) is taken where the trace passes its Y, so that the balance and the centre
    // describe one geometry.
    const auto onTrace = [&](const t3Dpoint& axis, const t3Dpoint& joint) {
      const double dy = I.Y - axis.Y;
      // A trace with the centre at the axis point's own Y is vertical and has no single height at
      // the joint's Y, so the joint stays. The negated test catches NaN too.
      if (!(std::fabs(dy) > 1e-9)) return joint;
      return t3Dpoint{joint.X, joint.Y, axis.Z + (joint.Y - axis.Y) * (I.Z - axis.Z) / dy, 0};
    };
    // Runs after the X adjustment and keeps X and Y. With the axis at Y 10, Z 6, the centre at Y
    // -50, Z 12 and the joint at Y 28, the joint's Z becomes 6 + 18 * 6 / -60 = 4.2.
    s.LowerJoint = onTrace(s.LowerAxis, s.LowerJoint);
    s.UpperJoint = onTrace(s.UpperAxis, s.UpperJoint);
    // The height, above the contact, of the line from the contact through the instant
    // centre where it passes the centre of gravity.
    s.Under = MarkedRatio((K.Y - G.Y) * (I.Z - K.Z), K.Y - I.Y);
    // With the contact at Y 30, Z 0, the centre at Y -50, Z 5 and gravity at Y 0, Z 20, Under is
    // 1.875. A share of 600 then gives a jacking force of 600 * 1.875 / 30 = 37.5 and a moment of
    // 600 * 18.125 = 10875. Without a height both become marks, which CheckedLabel shows in red.
    s.GeoJacking = s.Under == kMark ? kMark : MarkedRatio(s.Share * s.Under, K.Y - G.Y);
    s.GeoMoment = s.Under == kMark ? kMark : s.Share * (G.Z - s.Under);
    const std::string p = kSide[side];
    Labels[p + "HalfTrackLabel"] = RealToText10(K.Y);
    Labels[p + "InclineLabel"] = RealToText10(s.Under);
    Labels[p + "JackingLabel"] = RealToText10(s.GeoJacking);
    Labels[p + "MomentLabel"] = RealToText10(s.GeoMoment);
  }
  return true;
}

// Finds the two link forces and the jacking force that balance one side's load in the rear view,
// then checks the jacking and the torque against the values of ReadSides. It relies on the points
// and shares set there.
void tLinkForces::Balance(int side) {
  tLinkSide& s = Sides[static_cast<std::size_t>(side)];
  // The percentage and not Share is used, since it divides the Z force and the torque as well as
  // the Y force.
  const double share = side == 0 ? Input.RightPercent : 100 - Input.RightPercent;
  // Moments are taken about the contact, where the tire force and the jacking force act. Neither
  // has an arm there, so the torque row holds the two links and the input torque alone.
  const tLinkVector lower = LinkVector(s.LowerAxis, s.LowerJoint, s.Contact);
  const tLinkVector upper = LinkVector(s.UpperAxis, s.UpperJoint, s.Contact);
  const double rows[3][4] = {{lower.uy, upper.uy, 0.0, share * Input.Y / 100.0},
                             {lower.uz, upper.uz, 1.0, share * Input.Z / 100.0},
                             {lower.mx, upper.mx, 0.0, share * Input.Torque / 100.0}};
  const char* const names[] = {"Y force   ", "Z force   ", "Torque YZ "};
  // Without a solution the side keeps its earlier torque and labels.
  if (!SolvePlaneBalance(rows, names, Memo, s.Lower, s.Upper, s.Jacking)) return;
  const std::string p = kSide[side];
  // The three labels without a side name are written by both sides, so they show the side balanced
  // last, the left one in ComputeAll.
  Labels["LowerLabel"] = "Lower" + RealToText10(s.Lower);
  Labels["UpperLabel"] = "Upper" + RealToText10(s.Upper);
  Labels["JackLabel"] = "Jack." + RealToText10(s.Jacking);
  Labels[p + "LowerLabel"] = RealToText10(s.Lower);
  Labels[p + "UpperLabel"] = RealToText10(s.Upper);
  CheckedLabel(Labels, Red, p + "VertLabel", s.Jacking, s.Jacking, s.GeoJacking);
  // Each link's torque about the centre of gravity, taken in the true axes.
  const auto torque = [&](const t3Dpoint& P, const t3Dpoint& Q, double force) {
    // The balance used the contact as its centre; these torques use the centre of gravity so that
    // they compare with GeoMoment.
    return PlaneTorque(P.Y - Q.Y, P.Z - Q.Z, GeoMath::PointDistance(P, Q), P.Y - G.Y, P.Z - G.Z, force);
  };
  const double lowerTorque = torque(s.LowerAxis, s.LowerJoint, s.Lower);
  const double upperTorque = torque(s.UpperAxis, s.UpperJoint, s.Upper);
  s.SumTorque = ListTorques(Memo, lowerTorque, upperTorque);
  CheckedLabel(Labels, Red, p + "TorqueLabel", s.SumTorque, s.SumTorque, s.GeoMoment);
  if (s.Share > 0.0) {
    // Torque divided by force is the height of the centre of gravity above the line of action, so
    // adding Under has to give G.Z: 10875 / 600 = 18.125, and 18.125 + 1.875 = 20. A share of zero
    // or less has no such arm.
    const double arm = s.SumTorque / s.Share;
    CheckedLabel(Labels, Red, p + "MoArmLabel", arm, s.Under == kMark ? kMark : arm + s.Under, G.Z);
  } else {
    Labels[p + "MoArmLabel"] = side == 0 ? "Not Avail" : "Not avail";
    // Clears a red state left by an earlier run, as there is nothing to compare.
    Red[p + "MoArmLabel"] = false;
  }
}

// Adds up the stored results of both balances without solving again, so it reflects the last
// computation. Spring needs the totals it leaves.
void tLinkForces::Verify() {
  Memo.clear();
  const double right = Sides[0].SumTorque, left = Sides[1].SumTorque;
  TotalTorque = left + right;
  TotalJacking = Sides[0].Jacking + Sides[1].Jacking;
  // Dividing the torque by the lateral force gives the effective arm: 18000 / 1000 = 18, which
  // under a centre of gravity at 20 means a roll centre height of 2. Without lateral force the arm
  // is set to 0 and the listed height equals G.Z.
  const double arm = std::fabs(Input.Y) <= 0.001 ? 0.0 : TotalTorque / Input.Y;
  Memo.push_back("Center of gravity is at " + RealToText10(G.Y) + " " + RealToText10(G.Z));
  Memo.push_back("Kinematic roll center   " + RealToText10(RC.Y) + " " + RealToText10(RC.Z));
  Memo.push_back("Moment arm in height is            " + RealToText10(G.Z - RC.Z));
  Memo.push_back("Total torque about CG is" + RealToText10(TotalTorque) + "  Left=" + RealToText10(left) +
                 "  Right=" + RealToText10(right));
  Memo.push_back("Effective moment arm is " + RealToText10(arm) + "  RC height is " + RealToText10(G.Z - arm));
  Memo.push_back("Total jacking force is  " + RealToText10(TotalJacking));
  // The totals are compared with the record's own jacking data, a separate result from the
  // per-side geometry checked in Balance.
  CheckedLabel(Labels, Red, "TotalVerticalLabel", TotalJacking, TotalJacking, Record.JackingData.Jacking);
  CheckedLabel(Labels, Red, "TotalTorqueLabel", TotalTorque, TotalTorque, Record.JackingData.Moment);
}

// Computes the springs' vertical force and torque and takes them off the link totals. Verify has
// to run first for those totals, and ReadSides for the centre of gravity.
void tLinkForces::Spring() {
  const tKinematicModel* m = SolvedModel(Record);
  const tSolvedPosition solved(Record);
  // The model is tested before its springs are looked at. Both corners must be closed because the
  // loop below uses solved.Corner for each side without testing it.
  if (!Record.MemberUse.Spring || !m || !m->pSpringR || !m->pSpringL || !solved.BothClosed()) {
    DrawSprings = false;
    return;
  }
  DrawSprings = true;
  Memo.clear();
  const char* const springs[] = {"Right spring ", "Left spring  "};
  const char* const forces[] = {"Right forces ", "Left forces  "};
  for (std::size_t side = 0; side < 2; ++side) {
    tSpringSide& s = Springs[side];
    const tPartSlot& part = side == 0 ? m->pSpringR : m->pSpringL;
    s.U = PartPoint(*part, 0), s.V = PartPoint(*part, 1);
    // The spring's change from design, whatever the display option shows as its length.
    const auto measure = solved.Corner(side == 0)->Member(tMember::Spring);
    // A spring without a measurement counts as undeflected and so gives no force. A displacement
    // of 1.5 at a rate of 200 gives 300.
    s.Displacement = measure ? measure->Displacement : 0.0;
    s.Rate = (side == 0 ? Record.RightSpring : Record.LeftSpring).SimpleRate;
    s.Force = s.Displacement * s.Rate;
    Memo.push_back(springs[side] + RealToText10(s.Displacement) + " " + RealToText10(s.Rate) + " " +
                   RealToText10(s.Force));
    // Taken about the centre of gravity, like the link torques, so that the two can be subtracted
    // below.
    const tLinkVector v = LinkVector(s.U, s.V, G);
    s.Vertical = s.Force * v.uz, s.Torque = s.Force * v.mx;
    Memo.push_back(forces[side] + RealToText10(s.Vertical) + " " + RealToText10(s.Torque));
  }
  SpringVertical = Springs[0].Vertical + Springs[1].Vertical;
  SpringTorque = Springs[0].Torque + Springs[1].Torque;
  Labels["SpringVerticalLabel"] = RealToText10(SpringVertical);
  Labels["SpringTorqueLabel"] = RealToText10(SpringTorque);
  Memo.push_back("Total forces " + RealToText10(SpringVertical) + " " + RealToText10(SpringTorque));
  Memo.push_back("Total calcul." + RealToText10(Record.JackingData.SpringVertical) + " " +
                 RealToText10(Record.JackingData.SpringMoment));
  // What remains is the part of the vertical force and torque that the springs do not take up.
  NetVertical = TotalJacking - SpringVertical, NetTorque = TotalTorque - SpringTorque;
  Labels["NetVerticalLabel"] = RealToText10(NetVertical);
  Labels["NetTorqueLabel"] = RealToText10(NetTorque);
  Memo.push_back("Net forces   " + RealToText10(NetVertical) + " " + RealToText10(NetTorque));
}

// Solves the right corner in space for six unknowns: four arm links, the tie rod and the jacking
// force. The columns are the unit vectors and moments of LinkVector, and the forces found are
// multiplied back afterwards as a check.
void tLinkForces::ThreeDim() {
  const auto P = [&](int n) { return Current(Record, n); };
  const t3Dpoint C{Record.RightContactPoint.X, Record.RightContactPoint.Y, Record.RightContactPoint.Z, 0};
  const std::pair<int, int> links[] = {{1, 2}, {3, 2}, {4, 5}, {6, 5}, {9, 8}};
  const char* const debug[] = {"Lower-forward A-B about Contact", "Lower-rearward C-B about Contact",
                               "Upper-forward D-E about Contact", "Upper-rearward F-E about Contact",
                               "Steering Tierod T-S about Contact"};
  tGaussJordan solver;
  tMatrix9x9 *A = nullptr, *B = nullptr;
  solver.Init(A, B, "Link3-D");
  std::array<tLinkVector, 5> v;
  for (int k = 0; k < 5; ++k) {
    if (Debug) platform::ShowMessage(debug[k]);
    v[static_cast<std::size_t>(k)] = LinkVector(P(links[k].first), P(links[k].second), C);
    const tLinkVector& u = v[static_cast<std::size_t>(k)];
    // The order of these entries fixes the meaning of the six rows; the right side and the row
    // names below follow it.
    const double column[] = {u.ux, u.uy, u.uz, u.mz, u.mx, u.my};
    for (int r = 0; r < 6; ++r) (*A)(r + 1, k + 1) = column[r];
  }
  (*A)(3, 6) = 1.0;
  // The moments are about the contact point, where the tire force acts, so that force has no
  // moment and only the input torque appears in the moment rows.
  const double rhs[] = {Input.X, Input.Y, Input.Z, 0.0, 0.0, Input.Torque};
  const char* const names[] = {"X force   ", "Y force   ", "Z force   ", "XY torque ", "XZ torque ", "YZ torque "};
  Memo.clear();
  Memo.push_back(kThreeDimHeader);
  for (int r = 0; r < 6; ++r) {
    (*B)(r + 1, 1) = rhs[r];
    std::vector<double> row;
    // Read back from the matrix while it still holds the equations, before the solver works on it.
    for (int c = 1; c <= 6; ++c) row.push_back((*A)(r + 1, c));
    Memo.push_back(BalanceRow(names[r], row, rhs[r], RealToText10));
  }
  double det = 0.0;
  bool singular = false;
  // On failure Memo already holds the new equations, while Labels, Forces and Totals still belong
  // to the run before. The matrices are released on this path too.
  if (!solver.ProcessGaussJordan(*A, *B, det, 6, 1, singular, true, false)) {
    platform::ShowMessage("No solution");
    solver.Done(A, B);
    return;
  }
  // The forces are copied out first because B is gone after Done.
  std::array<double, 6> F{};
  for (int k = 0; k < 6; ++k) F[static_cast<std::size_t>(k)] = (*B)(k + 1, 1);
  solver.Done(A, B);
  for (int k = 0; k < 6; ++k)
    Labels[kForceLabels[k]] = kForcePrefixes[k] + RealToText10(F[static_cast<std::size_t>(k)]);
  Memo.push_back("Results:    Force    Force-X    Force-Y    Force-Z  Torque-XY  Torque-YZ  Torque-ZX");
  std::array<double, 6> totals{};
  for (std::size_t k = 0; k < 6; ++k) {
    // The jacking force stands vertical at the contact: a Z component and no moment.
    const tLinkVector u = k < 5 ? v[k] : tLinkVector{0, 0, 1, 0, 0, 0};
    // Force times direction and moment gives a link's part in each equation. Summed over the six,
    // the parts should return the right side, which makes the totals a check on the solution.
    const std::array<double, 6> parts{F[k] * u.ux, F[k] * u.uy, F[k] * u.uz, F[k] * u.mz, F[k] * u.mx, F[k] * u.my};
    for (std::size_t c = 0; c < 6; ++c) totals[c] += parts[c];
    Memo.push_back(kForcePrefixes[k] +
                   Joined({F[k], parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]}, RealToText10));
  }
  Memo.push_back("Totals            " + Joined({totals.begin(), totals.end()}, RealToText10));
  // Vantel writes the same two members, so they hold whichever of the two ran last.
  Forces = F, Totals = totals;
}

// Sets up a second balance of the right corner, with a spring link and a lateral ground line in
// place of the tie rod and the vertical jacking force. Moments are about the upper ball joint E,
// so the two upper links, which end there, have no moment.
void tLinkForces::Vantel() {
  const auto P = [&](int n) { return Current(Record, n); };
  const t3Dpoint E = P(5);
  // The sixth column is a lateral line through the ground at the right contact point.
  const t3Dpoint N{Record.RightContactPoint.X, Record.RightContactPoint.Y, Record.RightContactPoint.Z, 0};
  // The distance to this second point has no effect, since LinkVector reduces the line to a unit
  // vector and its moment.
  const t3Dpoint inboard{N.X, N.Y - 27.158, N.Z, 0};
  const std::pair<t3Dpoint, t3Dpoint> links[] = {{P(1), P(2)}, {P(3), P(2)},   {P(4), P(5)},
                                                 {P(6), P(5)}, {P(27), P(28)}, {N, inboard}};
  const char* const debug[] = {"Lower-forward A-B about E", "Lower-rearward C-B about E",
                               "Upper-forward D-E about E", "Upper-rearward F-E about E",
                               "Spring U-V about E",        "Perpendicular above N about E"};
  tGaussJordan solver;
  tMatrix9x9 *A = nullptr, *B = nullptr;
  solver.Init(A, B, "Link3-D");
  std::array<tLinkVector, 6> v;
  for (std::size_t k = 0; k < 6; ++k) {
    if (Debug) platform::ShowMessage(debug[k]);
    v[k] = LinkVector(links[k].first, links[k].second, E);
    const double column[] = {-v[k].ux, -v[k].uy, -v[k].uz, v[k].mx, v[k].my, v[k].mz};
    for (int r = 0; r < 6; ++r) (*A)(r + 1, static_cast<int>(k) + 1) = column[r];
  }
  // The lateral force acts at the ground and the moments are about E, so its arm is the height of
  // E: 1000 at a height of 15 adds 15000 to the input torque.
  const double rhs[] = {Input.X, Input.Y, Input.Z, Input.Y * E.Z + Input.Torque, 0.0, 0.0};
  const char* const names[] = {"X force   ", "Y force   ", "Z force   ", "YZ torque ", "ZX torque ", "XY torque "};
  // Lists whatever A and B hold at the moment of the call: the equations before the solver has
  // run, and what it left in their place afterwards.
  const auto listMatrix = [&](const char* const* rowNames) {
    for (int r = 0; r < 6; ++r) {
      std::vector<double> row;
      for (int c = 1; c <= 6; ++c) row.push_back((*A)(r + 1, c));
      Memo.push_back(BalanceRow(rowNames[r], row, (*B)(r + 1, 1), RealToText10));
    }
  };
  Memo.clear();
  Memo.push_back(kThreeDimHeader);
  // B has to be filled before the listing, which prints its column as the input.
  for (int r = 0; r < 6; ++r) (*B)(r + 1, 1) = rhs[r];
  listMatrix(names);
  double det = 0.0;
  bool singular = false;
  if (!solver.ProcessGaussJordan(*A, *B, det, 5, 1, singular, true, false)) {
    platform::ShowMessage("No solution");
    solver.Done(A, B);
    return;
  }
  std::array<double, 6> F{};
  for (int k = 0; k < 6; ++k) F[static_cast<std::size_t>(k)] = (*B)(k + 1, 1);
  for (int k = 0; k < 6; ++k)
    Labels[kForceLabels[k]] = kForcePrefixes[k] + RealToText10(F[static_cast<std::size_t>(k)]);
  Memo.push_back("Inverse of matrix:");
  Memo.push_back(kThreeDimHeader);
  const char* const inverseNames[] = {"X force   ", "Y force   ", "Z force   ",
                                      "XY torque ", "YZ torque ", "ZZ torque "};
  // Has to come before Done, which gives the matrices up.
  listMatrix(inverseNames);
  solver.Done(A, B);
  Memo.push_back("Verify calculations:");
  Memo.push_back("Link     Solution    X-force    Y-force    Z-force  YZ-Torque  ZX-Torque  YZ-Torque");
  const char* const verifyNames[] = {"A to B ", "C to B ", "D to E ", "F to E ", "U to V ", "Jacking"};
  std::array<double, 6> sums{};
  for (std::size_t k = 0; k < 6; ++k) {
    // The link vectors were kept apart from the matrix, so the solver has not altered them and
    // they can serve for the check.
    const std::array<double, 6> parts{F[k] * v[k].ux, F[k] * v[k].uy, F[k] * v[k].uz,
                                      F[k] * v[k].mx, F[k] * v[k].my, F[k] * v[k].mz};
    for (std::size_t c = 0; c < 6; ++c) sums[c] += parts[c];
    Memo.push_back(verifyNames[k] +
                   Joined({F[k], parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]}, RealToText10));
  }
  Memo.push_back("Sums              " + Joined({sums.begin(), sums.end()}, RealToText10));
  Forces = F, Totals = sums;
}
