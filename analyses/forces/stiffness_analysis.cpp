/*
 * Works out what each spring does at the tires, from the measured motion ratios and the spring
 * rates. Activate has FillValues copy the record's values into the two sides, and
 * UpdateCalculations then makes the rate labels, the spring forces and a front-view balance for
 * each side; a changed rate or movement mode runs that second step again. ComputeDetail3d adds the
 * three-dimensional member forces on request and fills the memo. The drawing methods read the
 * stored balances and texts without recalculating. An unknown value travels through all of this as
 * -99.
 */
#include "analyses/forces/stiffness_analysis.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "suspension/member_force_run.h"
#include "suspension/member_forces_axle.h"
#include "suspension/member_forces_corner.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "suspension/stiffness_runs.h"

namespace {

constexpr double kMark = tStiffnessAnalysis::kMark;
const std::string kEquals = "===============================================";
// Where the stiffness block keeps each value.
enum tBlock : std::size_t {
  kLoadRideRate = 0,
  kLoadRollRate = 1,
  kDynLoad = 2,
  kDynSpring = 5,
  kSpringRideRate = 6,
  kSpringRollRate = 8
};

// Both the mark and a number that is not finite count as unknown, so callers test once before they
// calculate.
bool Known(double v) { return v != kMark && std::isfinite(v); }
// A product or quotient of measured values: -99 when any of them is, or when it is no number.
double Made(double v) { return std::isfinite(v) ? v : kMark; }

// The front view uses Y across and Z up, which become the X and Y of the plane balance.
t2Dpoint Front(const t3Dpoint& p) { return {p.Y, p.Z}; }
// Gives a second point straight above p, so that a vertical link can be defined from one point.
t2Dpoint Raised(t2Dpoint p, double by) { return {p.X, p.Y + by}; }

// The point of the line through p and q at the fore-aft coordinate x.
t2Dpoint AxisPoint(const t3Dpoint& p, const t3Dpoint& q, double x) {
  return {GeoMath::InterpolateLinear(p.X, p.Y, q.X, q.Y, x), GeoMath::InterpolateLinear(p.X, p.Z, q.X, q.Z, x)};
}

std::string NowText() {
  // localtime returns a pointer to storage shared by its callers, so the time is formatted into
  // text at once.
  const std::time_t now = std::time(nullptr);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return buffer;
}

tForceRun Run(const TSuspensionGeometryRecord& g, std::vector<std::string>& list) {
  const tKinematicModel* m = g.Model.get();
  // Without a solved model both rod pointers are null.
  return {g, list, nullptr, nullptr, m ? m->pRodR.get() : nullptr, m ? m->pRodL.get() : nullptr};
}

// The balance of the drawing data's points: torques about the body end of link 2 (P6),
// the spring's force along U to V at V, and the drawing data made from the answer.
void SolveFrontView(t2Dforces& balance, const std::array<const char*, 3>& names, double springForce) {
  // The points must already be filled in: 0 is the result point, 2 and 3 carry the spring's line,
  // and each link takes the next pair, so link 1 uses 4 and 5 and link 3 uses 8 and 9.
  t2DdrawData& d = balance.DrawData;
  balance.DefineCenter(d.P[6]);
  balance.DefineResultPoint(d.P[0]);
  for (int n = 1; n <= 3; ++n)
    balance.DefineLink(n, d.P[static_cast<std::size_t>(2 + 2 * n)], d.P[static_cast<std::size_t>(3 + 2 * n)],
                       names[static_cast<std::size_t>(n - 1)]);
  balance.DefineInputForce(d.P[2], d.P[3], springForce);
  balance.ComputeForces();
  // The link forces can be read only after ComputeForces has run.
  balance.Force1 = balance.GetLinkForce(1), balance.Force2 = balance.GetLinkForce(2);
  balance.Force3 = balance.GetLinkForce(3);
  // The answer is copied into the drawing data, from which DrawStiffnessPanel paints it later.
  d.Amount = springForce, d.F1 = balance.Force1, d.F2 = balance.Force2, d.F3 = balance.Force3, d.Multiplier = 1;
}

const char* const kSideName[] = {"Right", "Left"};

}  // namespace

// Side 1 with "CheckLabel" gives "LeftCheckLabel". Detail3dSolidAxle writes some of these keys out
// in full, so the prefixes must stay the same.
std::string StiffnessLabelName(int side, const std::string& name) { return kSideName[side] + name; }

void tStiffnessAnalysis::Activate() {
  SolidAxle = Record.RearAxle_Type;
  ShowSide = MoveMode = 0;
  // FillValues sets one of these two fields, depending on the axle type. Clearing both keeps a
  // value from an earlier record of the other type from surviving.
  for (tStiffnessSide& s : Sides) s.HubRatio = s.AxleFactor = 0.0;
  Show3dResults = false;
  Text3d = {};
  Memo.clear();
  // The order matters: UpdateCalculations works on the ratios, the rates and the initialised
  // balances that this call sets up.
  FillValues();
  UpdateCalculations();
}

// Ends the balances that FillValues started with Init.
void tStiffnessAnalysis::Deactivate() {
  for (t2Dforces& b : Balances) b.Done();
}

void tStiffnessAnalysis::FillValues() {
  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
    const auto& block = right ? Record.Stiffness_Right : Record.Stiffness_Left;
    s.DynSpring = block[kDynSpring], s.DynLoad = block[kDynLoad];
    s.LoadRideRate = block[kLoadRideRate], s.SpringRideRate = block[kSpringRideRate];
    s.LoadRollRate = block[kLoadRollRate], s.SpringRollRate = block[kSpringRollRate];
    const auto label = [&](const char* name, double v) { Labels[StiffnessLabelName(side, name)] = ResultText10(v); };
    label("DynSpringValueLabel", s.DynSpring);
    label("DynLoadValueLabel", s.DynLoad);
    label("LoadRideRateLabel", s.LoadRideRate);
    label("SpringRideRateLabel", s.SpringRideRate);
    label("LoadRollRateLabel", s.LoadRollRate);
    label("SpringRollRateLabel", s.SpringRollRate);
    // The measured rates serve as the motion ratios from here on. The roll rate is kept together
    // with the spring rate it belongs to, so that an edited spring rate can be scaled from that
    // pair.
    s.RideMotionRatio = s.SpringRideRate, s.RollMotionRatio = s.SpringRollRate, s.LoadRollRate0 = s.LoadRollRate;
    s.SpringRate = s.SpringRate0 = (right ? Record.RightSpring : Record.LeftSpring).GetSimpleRate();
    Labels[StiffnessLabelName(side, "SpringRateEdit")] = RealToText10(s.SpringRate);
    const double halfTrack = (right ? Record.Track_Loaded : Record.Track_Unload) * 0.5;
    // The arc for one degree of roll at half the track: 30 gives about 0.524. A ride motion ratio
    // of 0.8 then estimates about 0.419 of spring travel per degree.
    const double perDegree = halfTrack * std::numbers::pi / 180.0;
    label("TrackValueLabel", halfTrack);
    label("TravelValueLabel", perDegree);
    label("RollEstValueLabel", Known(s.RideMotionRatio) ? Made(s.RideMotionRatio * perDegree) : kMark);
    // The units of the file's numbers beside them: lengths, loads and the spring rate.
    const bool metric = Record.Metric_Units;
    for (const char* length : {"DynSpringUnitsLabel", "TrackUnitsLabel", "TravelUnitsLabel"})
      Labels[StiffnessLabelName(side, length)] = metric ? "mm" : "inches";
    // The metric conversion scales lengths only: loads stay pounds, rates pounds per mm.
    Labels[StiffnessLabelName(side, "DynLoadUnitsLabel")] = "Pounds";
    Labels[StiffnessLabelName(side, "SpringRateUnitsLabel")] = metric ? "Pounds / mm" : "Pounds / inch";
    s.SpringLateral = SidePoint(Record, kForceU, right).Y;
    // A corner that did not close has no contact and carries no force to its hub.
    const tSolvedPosition solved(Record);
    // When nothing has been computed there is no failed corner to report, so the corner counts as
    // closed.
    const bool closed = !solved.Computed() || solved.Closed(right);
    // The mark set here also makes SpanRatio unavailable and keeps Detail3dIndependent from
    // running the hub forces.
    s.ContactLateral = closed ? PlacedContact(Record, right).Y : kMark;
    if (SolidAxle) {
      // A solid axle has no hub ratio; its factor of 1 leaves the loads divided by it unchanged.
      s.AxleFactor = 1.0;
    } else if (!closed) {
      s.HubRatio = kMark;
    } else {
      // The force run writes a listing, which is dropped here because just the ratio is wanted.
      std::vector<std::string> scratch;
      s.HubRatio = Made(0.001 * ComputeForcesUprightHub(Run(Record, scratch), right));
    }
    Labels[StiffnessLabelName(side, "CheckLabel")] = "";
  }
  const char* names[] = {"Spring Right", "Spring Left", "Lateral Force"};
  for (std::size_t i = 0; i < 3; ++i) Balances[i].Init(1, names[i]);
}

void tStiffnessAnalysis::UpdateCalculations() {
  for (int side = 0; side < 2; ++side) {
    tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
    const double k = s.SpringRate;
    const bool ride = Known(s.RideMotionRatio);
    // A rate of 200 and a ratio of 0.8 show 160 here and, with the ratio applied twice, 128 in the
    // next label.
    Labels[StiffnessLabelName(side, "CalcRideLabel")] = ResultText10(ride ? Made(k * s.RideMotionRatio) : kMark);
    Labels[StiffnessLabelName(side, "CalcSquareLabel")] =
        ResultText10(ride ? Made(k * s.RideMotionRatio * s.RideMotionRatio) : kMark);
    // No rate of its own to scale from: the scaled roll stiffness is not known.
    const bool roll = Known(s.LoadRollRate0) && s.SpringRate0 != 0.0;
    // The roll rate grows in proportion to the edited spring rate: 500 measured at a rate of 200
    // becomes 625 at 250.
    Labels[StiffnessLabelName(side, "CalcRollLabel")] =
        ResultText10(roll ? Made(s.LoadRollRate0 * k / s.SpringRate0) : kMark);
    // Mode 0 takes the ride ratio and mode 1 the roll ratio; the spring force below, and so both
    // balances, follow this choice.
    const double ratio = MoveMode == 0 ? s.RideMotionRatio : s.RollMotionRatio;
    s.SpringForce = Known(ratio) ? Made(k * ratio) : kMark;
  }
  // What the two sides' balances find wrong (each solver says it step by step) is one box.
  platform::InOneBox([this] {
    for (int side = 0; side < 2; ++side) {
      tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
      // Cleared first, so a side skipped for want of a spring force is drawn blank and does not
      // show its previous balance.
      s.Balanced = false;
      if (!Known(s.SpringForce)) continue;
      if (SolidAxle)
        Calculate_2dSolidAxle(side, Balances[static_cast<std::size_t>(side)], s.SpringForce);
      else
        Calculate_2d(side, Balances[static_cast<std::size_t>(side)], s.SpringForce);
      s.Balanced = Balances[static_cast<std::size_t>(side)].Solved;
    }
  });
  ShowCalcSquare = SolidAxle;
  // This has to wait until both sides are balanced, because each tire's total takes one load from
  // either spring.
  if (SolidAxle) ShowAxleLoads();
}

// Fills the drawing points for one corner seen from the front and balances them. The three links
// depend on where the spring is attached.
void tStiffnessAnalysis::Calculate_2d(int side, t2Dforces& balance, double springForce) {
  const bool right = side == 0;
  const auto point = [&](int n) { return SidePoint(Record, n, right); };
  const t3Dpoint B = point(kForceB), E = point(kForceE);
  const t2Dpoint contact = Front(PlacedContact(Record, right));
  // An arm's chassis end in the front view is the point of its axis level with its outer end, fore
  // and aft. It is interpolated at that end's X between the two axis points.
  const t2Dpoint axisE = AxisPoint(point(kForceD), point(kForceF), E.X);
  const t2Dpoint axisB = AxisPoint(point(kForceA), point(kForceC), B.X);
  t2DdrawData& d = balance.DrawData;
  d.P[0] = Front(RecordPoint(Record, kForceCenterOfGravity));
  d.P[2] = Front(point(kForceV)), d.P[3] = Front(point(kForceU));
  d.P[4] = Front(E), d.P[5] = axisE;
  d.P[6] = Front(B), d.P[7] = axisB;
  d.P[1] = contact;
  // With the spring on this attachment, link 1 runs from E to its axis and link 3 stands
  // vertically at the tire contact.
  if (Record.Attach_Spring == 1) {
    d.P[8] = contact, d.P[9] = Raised(contact, 5);
  } else {
    // The spring loads an arm: the arm is held at its chassis axis and at the ball joint.
    d.P[8] = Front(B), d.P[9] = Raised(Front(B), 5);
    // This replaces the first link set above, so it must come after it. The link along the arm,
    // points 6 and 7, is the same in both cases.
    d.P[4] = axisB, d.P[5] = Raised(axisB, 5);
  }
  SolveFrontView(balance, {"Chassis", "Lateral", "Vertical"}, springForce);
}

// Both contacts are used whichever spring is loaded; just the spring's line depends on the side.
// Link 2 is therefore the right tire and link 3 the left in either balance, which ShowAxleLoads
// relies on.
void tStiffnessAnalysis::Calculate_2dSolidAxle(int side, t2Dforces& balance, double springForce) {
  const bool right = side == 0;
  t2DdrawData& d = balance.DrawData;
  d.P[0] = d.P[1] = Front(RecordPoint(Record, kForceCenterOfGravity));
  d.P[2] = Front(SidePoint(Record, kForceV, right)), d.P[3] = Front(SidePoint(Record, kForceU, right));
  d.P[4] = Front(RecordPoint(Record, kForceJ)), d.P[5] = Front(RecordPoint(Record, kForceI));
  // Point 6 is also the torque centre in SolveFrontView, so both springs' torques are taken about
  // the right contact.
  d.P[6] = Front(PlacedContact(Record, true)), d.P[7] = Raised(d.P[6], 5);
  d.P[8] = Front(PlacedContact(Record, false)), d.P[9] = Raised(d.P[8], 5);
  SolveFrontView(balance, {"Panhard", "R Tire", "L Tire"}, springForce);
}

void tStiffnessAnalysis::ShowAxleLoads() {
  auto& right = Sides[0];
  auto& left = Sides[1];
  // Each spring loads its own tire (direct) and the other (opposite).
  const bool r = right.Balanced, l = left.Balanced;
  // If the right spring puts 120 on the right tire and 40 on the left, and the left spring 35 on
  // the right and 100 on the left, the right tire totals 120 + 35 = 155 and the left 100 + 40 =
  // 140.
  right.DirectLoad = r ? Balances[0].GetLinkForce(2) : kMark;
  left.OppositeLoad = r ? Balances[0].GetLinkForce(3) : kMark;
  left.DirectLoad = l ? Balances[1].GetLinkForce(3) : kMark;
  right.OppositeLoad = l ? Balances[1].GetLinkForce(2) : kMark;
  for (int side = 0; side < 2; ++side) {
    const tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
    const double f = s.AxleFactor;
    // An unknown load stays unknown, and a factor of zero gives the mark instead of a division.
    const auto cell = [&](double v) { return ResultText10(Known(v) && f != 0.0 ? Made(v / f) : kMark); };
    const double total = Known(s.DirectLoad) && Known(s.OppositeLoad) ? s.DirectLoad + s.OppositeLoad : kMark;
    Labels[StiffnessLabelName(side, "DirectValueLabel")] = ResultText10(s.DirectLoad);
    Labels[StiffnessLabelName(side, "Direct3dLabel")] = cell(s.DirectLoad);
    Labels[StiffnessLabelName(side, "OppoValueLabel")] = ResultText10(s.OppositeLoad);
    Labels[StiffnessLabelName(side, "Oppo3dLabel")] = cell(s.OppositeLoad);
    Labels[StiffnessLabelName(side, "TotalValueLabel")] = ResultText10(total);
    Labels[StiffnessLabelName(side, "Total3dLabel")] = cell(total);
  }
}

void tStiffnessAnalysis::ComputeDetail3d(bool memoVisible) {
  if (!memoVisible) {
    platform::ShowMessage("Memo1 is not visible");
    return;
  }
  // The run writes into its own list, so the heading can go first and the old memo is replaced as
  // a whole. A solid axle covers both springs, an independent suspension the shown side.
  std::vector<std::string> list;
  if (SolidAxle)
    Detail3dSolidAxle(list);
  else
    Detail3dIndependent(ShowSide, list);
  Memo = {"Stiffness analysis of " + FileName, "Date and time " + NowText()};
  Memo.insert(Memo.end(), list.begin(), list.end());
}

void tStiffnessAnalysis::Detail3dIndependent(int side, std::vector<std::string>& list) {
  const bool right = side == 0;
  tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
  const tForceRun run = Run(Record, list);
  // A corner that did not close (no contact) carries no force.
  s.HubRatio = Known(s.ContactLateral) ? Made(0.001 * ComputeForcesUprightHub(run, right)) : kMark;
  // The input is the ride force, whatever movement mode is chosen.
  double input = Known(s.RideMotionRatio) ? Made(s.SpringRate * s.RideMotionRatio) : kMark;
  // The text is taken now because input may be replaced below by the force after the arm, while
  // the panel shows the spring's own.
  const std::string inputText = RealToText10(input);
  double hub = 0.0, tire = kMark;
  // With an unknown input no force run is made, and the tire force stays at the mark.
  if (Known(input)) {
    if (Record.Attach_Spring == 3) {
      list.insert(list.end(), {" ", kEquals, "ComputeSpringLowerAarm"});
      // On this attachment the spring's force first passes through the lower arm, and what comes
      // out is the force applied to the hub.
      input = ComputeSpringLowerAarm(run, right, input);
      hub = input;
      list.push_back("Returns InputForce" + RealToText10(input));
      list.push_back(kEquals);
    }
    list.push_back("ComputeSpringUprightHub:  Input spring force " + RealToText10(input));
    tire = Made(ComputeSpringUprightHub(run, right, input));
    list.push_back("Returns PassForce" + RealToText10(tire));
    list.push_back(kEquals);
  }
  Labels[StiffnessLabelName(side, "CheckLabel")] = ResultText10(tire);
  Show3dResults = true;
  Text3d = {"Input Force" + inputText, "", "", ""};
  // The hub force stays zero when no arm was involved, and then its line is left out of the panel.
  if (std::fabs(hub) > 0.001) {
    Text3d[1] = "Hub force  " + ResultText10(hub);
    Text3d[2] = "Tire Force " + ResultText10(tire);
  } else {
    Text3d[1] = "Tire Force " + ResultText10(tire);
  }
}

void tStiffnessAnalysis::Detail3dSolidAxle(std::vector<std::string>& list) {
  const tForceRun run = Run(Record, list);
  // This attachment also lists the rear axle's own member forces before the springs are worked
  // through.
  if (Record.Attach_Spring == 9) {
    ComputeForcesRearaxle(run);
    list.push_back(" ");
  }
  // Each spring's force gives both tire forces; the truck arm passes its spring's force on first.
  struct tSpring {
    double input = kMark, hub = 0.0;
    tAxleTireForces tires{kMark, kMark};
  } springs[2];
  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    tSpring& sp = springs[side];
    const tStiffnessSide& s = Sides[static_cast<std::size_t>(side)];
    sp.input = Known(s.RideMotionRatio) ? Made(s.SpringRate * s.RideMotionRatio) : kMark;
    // The side's tire forces keep the mark from their initial values, and the sums below carry it
    // on.
    if (!Known(sp.input)) continue;
    double input = sp.input;
    if (Record.Attach_Spring == 8) {
      list.insert(list.end(), {" ", kEquals, "ComputeSpringTruckArm"});
      input = ComputeSpringTruckArm(run, right, input);
      sp.hub = input;
      list.push_back((right ? "Returns InputRight" : "Returns InputLeft") + RealToText10(input));
      list.push_back(" ");
    }
    list.push_back(kEquals);
    list.push_back(std::string(right ? "ComputeSpringRearaxle:  Input spring force RIGHT "
                                     : "ComputeSpringRearaxle:  Input spring force LEFT  ") +
                   RealToText10(input));
    sp.tires = ComputeSpringRearaxle(run, right, input);
    // Each tire force is checked separately, so one that is no number does not spoil the other.
    sp.tires = {Made(sp.tires.Right), Made(sp.tires.Left)};
    list.push_back("Returns ForceL, R" + RealToText10(sp.tires.Left) + RealToText10(sp.tires.Right));
    list.push_back("Total ForceL + R " + RealToText10(sp.tires.Left + sp.tires.Right));
  }
  list.push_back(kEquals);
  const auto sum = [](double a, double b) { return Known(a) && Known(b) ? a + b : kMark; };
  // The letter names the tire and the digit the spring: L1 is the left tire's force from the right
  // spring.
  const double R1 = springs[0].tires.Right, L1 = springs[0].tires.Left;
  const double R2 = springs[1].tires.Right, L2 = springs[1].tires.Left;
  // The check labels add up one spring over both tires, the totals one tire over both springs.
  // With 120 and 40 from the right spring and 35 and 100 from the left, the checks are 160 and 135
  // and the totals 155 and 140.
  Labels["RightCheckLabel"] = RealToText10(sum(R1, L1));
  Labels["LeftCheckLabel"] = RealToText10(sum(R2, L2));
  // These are the labels that ShowAxleLoads fills from the front-view balance, so the next
  // UpdateCalculations overwrites the values written here.
  Labels["RightDirect3dLabel"] = RealToText10(R1);
  Labels["RightOppo3dLabel"] = RealToText10(R2);
  Labels["RightTotal3dLabel"] = RealToText10(sum(R1, R2));
  Labels["LeftDirect3dLabel"] = RealToText10(L2);
  Labels["LeftOppo3dLabel"] = RealToText10(L1);
  Labels["LeftTotal3dLabel"] = RealToText10(sum(L2, L1));
  Show3dResults = true;
  const tSpring& sp = springs[ShowSide];
  const bool right = ShowSide == 0;
  // The shown spring's own tire is listed first, the opposite one after it.
  const double own = right ? sp.tires.Right : sp.tires.Left, other = right ? sp.tires.Left : sp.tires.Right;
  const std::string ownText = right ? "Tire ForceR" : "Tire ForceL", otherText = right ? "Tire ForceL" : "Tire ForceR";
  Text3d = {"Input Force" + RealToText10(sp.input), "", "", ""};
  if (std::fabs(sp.hub) > 0.001) {
    Text3d[1] = "Hub force  " + RealToText10(sp.hub);
    Text3d[2] = ownText + RealToText10(own);
    Text3d[3] = otherText + RealToText10(other);
  } else {
    Text3d[1] = ownText + RealToText10(own);
    Text3d[2] = otherText + RealToText10(other);
  }
}

// Both sides are already calculated, so nothing is worked out again. The 3D texts belong to the
// side shown before and are hidden.
void tStiffnessAnalysis::SetShowSide(int side) {
  ShowSide = std::clamp(side, 0, 1);
  Show3dResults = false;
}

void tStiffnessAnalysis::SetMoveMode(int mode) {
  MoveMode = std::clamp(mode, 0, 1);
  Show3dResults = false;
  // The mode selects the ratio behind the spring force, so both balances have to be made again.
  UpdateCalculations();
}

// The side must be 0 or 1, as it is not clamped here. The starting rate is kept, so roll stiffness
// still scales from the measured pair.
void tStiffnessAnalysis::SetSpringRate(int side, double rate) {
  Sides[static_cast<std::size_t>(side)].SpringRate = rate;
  UpdateCalculations();
}

// Springs at 18 and -18 over contacts at 30 and -30 give 36 / 60 = 0.6. An unknown contact, or two
// at the same place, gives the mark.
double tStiffnessAnalysis::SpanRatio() const {
  if (!Known(Sides[0].ContactLateral) || !Known(Sides[1].ContactLateral)) return kMark;
  const double contacts = Sides[0].ContactLateral - Sides[1].ContactLateral;
  if (contacts == 0.0) return kMark;
  return Made((Sides[0].SpringLateral - Sides[1].SpringLateral) / contacts);
}

double tStiffnessAnalysis::SpringTravelPerDegree() const {
  // Half the distance between the springs times one degree in radians, hence 360: a distance of 36
  // gives about 0.314.
  return (Sides[0].SpringLateral - Sides[1].SpringLateral) * std::numbers::pi / 360.0;
}

void tStiffnessAnalysis::RedrawPaintBox(platform::Canvas& canvas, int width, int height) {
  // The panel paints its own area, so the 3D texts have to be written after it.
  DrawStiffnessPanel(canvas, 0, 0, width, height);
  if (!Show3dResults) return;
  int widest = canvas.TextWidth("3d results");
  for (const std::string& t : Text3d) widest = std::max(widest, canvas.TextWidth(t));
  // The block is set against the right edge by its widest text. An empty first text would have no
  // height to space the lines by, so a letter stands in for it.
  const int x = width - 4 - widest, line = canvas.TextHeight(Text3d[0].empty() ? "X" : Text3d[0]) + 6;
  canvas.font.color = {255, 0, 0};
  canvas.TextOut(x, 2, "3d results");
  for (int i = 1; i <= 4; ++i) canvas.TextOut(x, i * line, Text3d[static_cast<std::size_t>(i - 1)]);
  // Black is restored so that the panel's texts do not turn red at the next painting.
  canvas.font.color = platform::colors::Black;
}

void tStiffnessAnalysis::DrawStiffnessPanel(platform::Canvas& canvas, int left, int top, int right, int bottom) {
  const auto side = static_cast<std::size_t>(ShowSide);
  t2Dforces& balance = Balances[side];
  const tStiffnessSide& s = Sides[side];
  const std::string title = ShowSide == 0 ? "R Spring" : "L Spring";
  if (s.Balanced) {
    balance.Draw(balance.DrawData, SolidAxle ? 2 : 1, false, left, top, right, bottom, canvas);
    const std::array<std::string, 3> names =
        SolidAxle ? std::array<std::string, 3>{"Panhard", "R Tire", "L Tire"}
                  : std::array<std::string, 3>{"Chassis", "Lateral", "Vertical"};
    balance.DrawForceTexts(balance.DrawData, title, names, left, top, right, bottom, canvas);
    const int y = top + 4 * (canvas.TextHeight("X") + 4) + 8;
    // The ratio is a divisor in the line below, so an unknown or nearly zero one leaves the text
    // out.
    if (!SolidAxle && Known(s.HubRatio) && std::fabs(s.HubRatio) >= 0.001)
      canvas.TextOut(2, y, RealToText10(balance.Force3 / s.HubRatio) + " Hub-Adjusted Vertical");
    if (SolidAxle && std::fabs(s.AxleFactor) >= 0.001 && Known(s.DirectLoad) && Known(s.OppositeLoad))
      canvas.TextOut(2, y, RealToText10((s.DirectLoad + s.OppositeLoad) / s.AxleFactor) + " Hub-Adjusted Vertical");
  } else {
    // A side whose measure failed has no balance to draw.
    canvas.brush = {platform::colors::White};
    canvas.Rectangle({left, top, right, bottom});
  }
  // The bottom block has three rows: the heading above y0, the ride values on it and the roll
  // values below.
  const int h2 = canvas.TextHeight("X") + 2, y0 = bottom - 3 * h2;
  const int column = right - canvas.TextWidth("Ride   X.XXX ");
  const auto centred = [&](int y, const std::string& text) {
    canvas.TextOut((right - left - canvas.TextWidth(text)) / 2, y, text);
  };
  const auto ratio = [](double v) { return Known(v) ? RealToText7(v) : std::string("    N/A"); };
  centred(y0 - h2, "Span");
  // The number's padding is trimmed first, since it would push the text off centre.
  centred(y0, TrimBlanks(ResultText10(SpanRatio())));
  // The left column always belongs to the left side and the right column to the right, whichever
  // spring is shown above.
  canvas.TextOut(left + 12, y0, "Spring Ride" + ratio(Sides[1].RideMotionRatio));
  canvas.TextOut(column, y0, "Ride " + ratio(Sides[0].RideMotionRatio));
  centred(y0 + h2, TrimBlanks(RealToText10(SpringTravelPerDegree())));
  canvas.TextOut(left + 12, y0 + h2, "Spring Roll" + ratio(Sides[1].RollMotionRatio));
  canvas.TextOut(column, y0 + h2, "Roll " + ratio(Sides[0].RollMotionRatio));
}
