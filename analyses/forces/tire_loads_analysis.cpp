/*
 * Computes each wheel's tire load from wheel travel and finds the travels that give wanted loads.
 * Activate copies the solved position out of Record into the members, bar and targets; after that
 * each load comes from SideLoad, which also leaves its shares and segment code behind for its
 * caller. One solver works on a single side, one halves a box of right and left travels, one
 * inverts the load slopes over that box, and two step ride and roll. They share the four bounds
 * (RightOne to LeftTwo) and the corner loads, which ComputeLoadCurves measures again, so the order
 * of these calls matters. DrawLoads paints whatever state the last step left.
 */
#include "analyses/forces/tire_loads_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "body/values_store.h"
#include "core/formatting.h"
#include "core/scale_steps.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "views/graph_axes.h"

namespace {

// Stands in a number's place where there is no result, so a value that may be missing has to be
// compared with it before it is used in arithmetic.
constexpr double kMark = tTireLoadsAnalysis::kMark;
// The anti-roll bar's rate reaches the wheels through this divisor in the load functions.
constexpr double kBarDivisor = 1.29;
// Results of the solved position: the bar's twist (degrees), the third spring's length
// change and motion ratio as each side measures it, and the bar arms' movements.
constexpr int kRollbarTwist = 23, kThirdSpringRight = 44, kThirdRatioRight = 46, kBarArmMovementRight = 48,
              kBarArmMovementLeft = 49;
// Both are in units of load. The one-side solver stops when its single error is under the first;
// the ride and roll searches need both wheels' errors under the second in the same step.
constexpr double kSideTolerance = 0.001, kSearchTolerance = 0.0001;
// With MidPoint set each step halves the travel bracket, so 29 steps shrink a range of 8 to about
// 0.000000015. The limit also ends a search whose target lies outside the loads of the range.
constexpr int kMaxSideSteps = 29;

std::string T10(double v) { return ResultText10(v); }
std::string T15(double v) { return ResultText15(v); }
// An infinity or a NaN becomes the mark here, so that it does not spread through later sums,
// minima and comparisons.
double Made(double v) { return std::isfinite(v) ? v : kMark; }

// The travel axis of a load panel `width` pixels wide: its steps chosen from the range as
// an automatic step chooses them, and labelled only where a value's label, centred on
// its line, stands whole inside the panel.
tDataAxis TravelAxis(double min, double max, int width, platform::Canvas& canvas) {
  tDataAxis axis{min, max, min, max, 1.0};
  double lowest = min, highest = max;
  GetDataScale(false, lowest, min, max, highest, axis.Delta);
  // Half a label plus one pixel, turned into travel units. For a range of -4 to 4 on 400 pixels
  // with a label 48 pixels wide this is 25 * 8 / 400 = 0.5; with a step of 1 the labels then run
  // from ceil(-3.5) = -3 to floor(3.5) = 3. A width of zero is raised to one to keep the division
  // valid.
  const double margin = (canvas.TextWidth("-000.00") / 2 + 1) * (max - min) / std::max(width, 1);
  axis.MinScale = std::ceil((min + margin) / axis.Delta) * axis.Delta;
  axis.MaxScale = std::floor((max - margin) / axis.Delta) * axis.Delta;
  return axis;
}

const char* const kMemberControl[] = {"Spring", "Damper", "Second"};
const char* const kSideWord[] = {"Right", "Left"};

// Gives a reference into the caller's record, which must outlive it. Side 0 is right and any other
// value left; member 0 is the spring, 1 the damper and any other value the second spring, the same
// order as Members and kMemberControl.
const tSpringForces& MemberSpring(const TSuspensionGeometryRecord& g, int side, int member) {
  if (side == 0) return member == 0 ? g.RightSpring : member == 1 ? g.RightDamper : g.RightSecond;
  return member == 0 ? g.LeftSpring : member == 1 ? g.LeftDamper : g.LeftSecond;
}

// Adds one log entry for each line of the text. A text without a line break gives one entry, and
// one that ends in a break gives an empty last entry.
void Lines(std::vector<std::string>& log, const std::string& text) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    log.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

const platform::Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kNavy{0, 0, 128}, kMaroon{128, 0, 0}, kLime{0, 255, 0},
    kFuchsia{255, 0, 255};

}  // namespace

// Half the track times the roll in radians: track / 2 * pi / 180 is track * pi / 360. Positive
// roll lowers the right travel and raises the left, each with its own track. With both tracks 60,
// ride 1 and roll 2 degrees the change is 1.047, so right is -0.047 and left 2.047.
double tTireLoadsAnalysis::RightTravelOf(double ride, double roll) const {
  return ride - roll * Record.Track_Loaded * std::numbers::pi / 360.0;
}
double tTireLoadsAnalysis::LeftTravelOf(double ride, double roll) const {
  return ride + roll * Record.Track_Unload * std::numbers::pi / 360.0;
}

// The load at one wheel for its own travel and that of the opposite wheel. Each usable member
// moves by travel times motion ratio, and its force comes back to the wheel through the same
// ratio. The third spring has no part in this sum. The call also overwrites the side's member
// travels, its segment code and its row of LastShares, so a caller that wants those must read them
// before the next call for that side.
double tTireLoadsAnalysis::SideLoad(int side, double own, double other) {
  const auto s = static_cast<std::size_t>(side);
  double sum = 0.0;
  int code = -1;
  tLoadShares& shares = LastShares[s];
  for (int m = 0; m < 3; ++m) {
    const tTireMember& member = Members[s][static_cast<std::size_t>(m)];
    if (!member.Usable()) continue;  // not wanted, or not measured by the solver
    const double d = own * member.Ratio;
    if (m == 0) (side == 0 ? SpringTravelRight : SpringTravelLeft) = d;
    if (m == 1) (side == 0 ? ShockTravelRight : ShockTravelLeft) = d;
    int segment = -1;
    double rate = 0.0;
    const double wheel = MemberSpring(Record, side, m).GetSpringForce(false, d, segment, rate) * member.Ratio;
    if (!std::isfinite(wheel)) continue;
    // Packs the segments in use into decimal digits: units for the spring, tens for the damper,
    // hundreds for the second spring. Spring segment 2 and damper segment 1 give 12. The max turns
    // the starting -1 into 0 when the spring gave no segment; -1 remains when no member gave one.
    // MidNext compares these codes between steps.
    if (segment >= 0) code = m == 0 ? segment : std::max(code, 0) + (m == 1 ? 10 : 100) * segment;
    sum += wheel;
    shares[static_cast<std::size_t>(m)] = wheel;
  }
  if (WantSwaybar) {
    // Only the difference between the two travels loads the bar, so equal travels give nothing.
    // With a rate of 129 and travels of 1 and -1 the share is 2 * 129 / 1.29 = 200 on this side
    // and -200 when the other side is computed.
    const double bar = (own - other) * BarRate / kBarDivisor;
    sum += bar;
    shares[3] = bar;
  }
  (side == 0 ? TireCodeRight : TireCodeLeft) = code;
  // The sum is the force on the wheel, and the load is its negative. The shares are kept with the
  // sign of the sum, which is why ComputeLoadCurves negates them.
  return Made(-sum);
}

double tTireLoadsAnalysis::RightTireLoad(double rightTravel, double leftTravel) {
  return SideLoad(0, rightTravel, leftTravel);
}
// Both functions take their own wheel's travel first, so the same position is asked as (right,
// left) above and as (left, right) here. Swapping the arguments turns the bar's share round and
// moves the members by the wrong wheel.
double tTireLoadsAnalysis::LeftTireLoad(double leftTravel, double rightTravel) {
  return SideLoad(1, leftTravel, rightTravel);
}

// Loads the dialog's state from Record. The wants and the bar rate come first because the member
// loop, the totals and the curves depend on them; the curves come last because they need the
// members, the range and the box.
void tTireLoadsAnalysis::Activate() {
  MinRange = Record.Ride_Start, MaxRange = Record.Ride_Finish;
  WantSpring = Record.Want_Spring, WantShock = Record.Want_Shock, WantDataPot = Record.Want_Data_Pot;
  WantSwaybar = Record.Want_Swaybar, WantThirdSpring = Record.Want_Third_Spring;
  BarRate = Record.Swaybar_Rate;
  // What the solver found, through the one door: a side whose corner did not close reads
  // nothing, and a member's displacement is its change from design whatever the display
  // option shows in its display value.
  const tSolvedPosition solved(Record);
  const auto first = [&](const char* label, int k) {
    const auto v = solved.Value(label, k);
    return v ? v->First : kMark;
  };
  const auto corner = [&](int side) { return solved.Corner(side == 0); };
  TravelRight = corner(0) ? first("Travel", 1) : kMark;
  TravelLeft = corner(1) ? first("Travel", 2) : kMark;
  LoadRight = corner(0) ? first("Load", 1) : kMark;
  LoadLeft = corner(1) ? first("Load", 2) : kMark;
  // The bar's load at each wheel is the one the solver found from the bar's twist through
  // the bar's own motion ratio; the totals add forces on the wheel, the load's negative.
  const auto barLoad = [&](int side) {
    const auto c = corner(side);
    const auto loads = c ? c->WheelLoads() : std::nullopt;
    // Zero rather than the mark when there is no bar load, because this value starts the totals
    // and must add nothing to them.
    return WantSwaybar && loads && loads->BarLoad != kMark ? Made(-loads->BarLoad) : 0.0;
  };
  StaticBarLoadRight = barLoad(0), StaticBarLoadLeft = barLoad(1);
  TotalLeft = StaticBarLoadLeft, TotalRight = StaticBarLoadRight;
  SpringTotalLeft = SpringTotalRight = 0.0;
  const bool wanted[] = {WantSpring, WantShock, WantDataPot};
  for (int m = 0; m < 3; ++m)
    for (int side : {1, 0}) {
      tTireMember& member = Members[static_cast<std::size_t>(side)][static_cast<std::size_t>(m)];
      member = {};
      member.Wanted = wanted[m];
      const auto c = corner(side);
      if (const auto measure = c ? c->Member(static_cast<tMember>(m)) : std::nullopt)
        member.Position = measure->Displacement, member.Ratio = measure->Ratio;
      // Position and ratio are already stored at this point, so a member that is switched off
      // still shows them in its label, but it gets no name or force and adds nothing to the
      // totals.
      if (!member.Wanted) continue;
      const tSpringForces& spring = MemberSpring(Record, side, m);
      member.Name = spring.GetSpringName();
      if (!member.Usable()) continue;
      member.Force = Made(spring.GetSpringForce(false, member.Position, member.Segment, member.Rate));
      member.WheelForce = Made(member.Force * member.Ratio);
      (side == 0 ? TotalRight : TotalLeft) += member.WheelForce;
      (side == 0 ? SpringTotalRight : SpringTotalLeft) += member.WheelForce;
    }
  Third = {};
  Third.Wanted = WantThirdSpring;
  if (const auto measure = solved.ThirdSpring()) Third.Position = measure->Displacement, Third.Ratio = measure->Ratio;
  if (Third.Wanted) {
    Third.Name = Record.ThirdSpring.GetSpringName();
    if (Third.Usable()) {
      Third.Force = Made(Record.ThirdSpring.GetSpringForce(false, Third.Position, Third.Segment, Third.Rate));
      Third.WheelForce = Made(Third.Force * Third.Ratio);
    }
    // The third spring works through the bar on both wheels: each carries half of the force
    // the spring has as its side measures it (the results' third spring of that side).
    if (WantSwaybar) {
      for (const int side : {0, 1}) {
        const auto c = corner(side);
        const auto position = c ? c->Result(kThirdSpringRight + side) : std::nullopt;
        const auto ratio = c ? c->Result(kThirdRatioRight + side) : std::nullopt;
        if (!position || !ratio) continue;
        int segment = -1;
        double rate = 0.0;
        // Half the force, brought to the wheel through the ratio: a force of 400 at a ratio of 0.5
        // puts 0.5 * 400 * 0.5 = 100 on this wheel. Third.WheelForce above is the whole force
        // instead, and without the bar neither total gets a share.
        const double half = Made(0.5 * Record.ThirdSpring.GetSpringForce(false, *position, segment, rate) * *ratio);
        (side == 0 ? TotalRight : TotalLeft) += half;
        (side == 0 ? SpringTotalRight : SpringTotalLeft) += half;
      }
    }
  }
  // A side that did not close has no totals to show.
  if (!corner(0)) TotalRight = SpringTotalRight = StaticBarLoadRight = kMark;
  // The marks are set after all additions. Set earlier they would be added to, and without them an
  // open side would show totals of zero as if they had been measured.
  if (!corner(1)) TotalLeft = SpringTotalLeft = StaticBarLoadLeft = kMark;
  drawing_.Init(Record.Metric_Units);
  CursorTravel = 0.0;
  RightOne = LeftOne = -4.0, RightTwo = LeftTwo = 4.0;
  // The targets start at the loads the solver found, so a search begun without an edit looks for
  // the present position. They are set before FillLabels, which prints them in the edit boxes.
  RightTarget = LoadRight, LeftTarget = LoadLeft;
  SideSteps.clear();
  FillLabels();
  WriteBox(tBoxText::Fixed);
  ComputeLoadCurves();
}

void tTireLoadsAnalysis::FillLabels() {
  auto& L = Labels;
  L["SolveRightEdit"] = T10(RightTarget), L["SolveLeftEdit"] = T10(LeftTarget);
  L["SolveTravelRightLabel"] = T10(TravelRight), L["SolveTravelLeftLabel"] = T10(TravelLeft);
  L["MinRangeEdit"] = " " + RealToTrimmedText10(MinRange), L["MaxRangeEdit"] = " " + RealToTrimmedText10(MaxRange);
  L["CursorEdit"] = "  0.000";
  L["ScaleLeftLabel"] = AddScaleWeight ? T10(Record.Corner_Weight_Left) : "Not used";
  L["ScaleRightLabel"] = AddScaleWeight ? T10(Record.Corner_Weight_Right) : "Not used";
  L["TravelLeftLabel"] = T10(TravelLeft), L["TravelRightLabel"] = T10(TravelRight);
  L["TireLoadLeftLabel"] = T10(LoadLeft) + T10(TotalLeft), L["TireLoadRightLabel"] = T10(LoadRight) + T10(TotalRight);
  L["DebugLeftLabel"] = T10(SpringTotalLeft) + T10(StaticBarLoadLeft);
  L["DebugRightLabel"] = T10(SpringTotalRight) + T10(StaticBarLoadRight);
  // The solver's shares of each tire load, where it computed them.
  const tSolvedPosition solved(Record);
  std::array<tWheelLoadParts, 2> loads{};
  std::array<double, 2> armMovement{kMark, kMark};
  for (const bool right : {true, false})
    if (const auto corner = solved.Corner(right)) {
      loads[right ? 0 : 1] = corner->WheelLoads().value_or(tWheelLoadParts{});
      armMovement[right ? 0 : 1] = corner->Result(right ? kBarArmMovementRight : kBarArmMovementLeft).value_or(kMark);
    }
  L["BarCrapLabel"] = T10(BarRate) + T10(solved.Result(kRollbarTwist).value_or(kMark));
  // The difference is taken only from two real travels. Two marks would subtract to 0 and look
  // like a level car, and one mark against a travel of 1 would give -100.
  const bool travels = TravelLeft != kMark && TravelRight != kMark;
  L["SwaybarLeftLabel"] = T10(travels ? TravelLeft - TravelRight : kMark);
  L["SwaybarRightLabel"] = T10(travels ? TravelRight - TravelLeft : kMark);
  // The static load in the totals, the solver's load at the wheel, the bar's own force and
  // the bar arm's movement of the results.
  L["SwaybarForceLeftLabel"] =
      T10(StaticBarLoadLeft) + T10(loads[1].BarLoad) + T10(loads[1].BarForce) + T10(armMovement[1]);
  L["SwaybarForceRightLabel"] =
      T10(StaticBarLoadRight) + T10(loads[0].BarLoad) + T10(loads[0].BarForce) + T10(armMovement[0]);
  for (int side : {0, 1})
    for (int m = 0; m < 3; ++m) {
      const tTireMember& member = Members[static_cast<std::size_t>(side)][static_cast<std::size_t>(m)];
      // The control names are put together from parts, such as "SpringRightLabel" and
      // "DamperForceLeftLabel", so the words in kMemberControl and kSideWord must match the names
      // of the window's controls.
      const std::string name = std::string(kMemberControl[m]);
      L[name + kSideWord[side] + "Label"] = T10(member.Position) + "  " + T10(member.Ratio) + "  " + member.Name;
      // The second spring's force label has no wheel-force column.
      L[name + "Force" + kSideWord[side] + "Label"] =
          T10(member.Force) + "  " + (m == 2 ? "" : T10(member.WheelForce) + "  ") + T10(member.Rate) + "  " +
          std::to_string(member.Segment);
    }
  // The third spring's panel shows it like the others: position, ratio, force, wheel force.
  L["ThirdPositionLabel"] = T10(Third.Position) + "  " + Third.Name;
  L["ThirdRatioLabel"] = T10(Third.Ratio);
  L["ThirdForceLabel"] = T10(Third.Force);
  L["ThirdWheelForceLabel"] = T10(Third.WheelForce);
}

// Writes the four bounds into their edit boxes: fixed for the starting box, trimmed after a
// halving, and with a leading blank during the ride and roll search. The Spaced case leaves the
// switch for the return below it, so the lambda returns a text for a value outside the cases too.
void tTireLoadsAnalysis::WriteBox(tBoxText style) {
  const auto text = [style](double v) {
    switch (style) {
      case tBoxText::Fixed: return RealToText7(v);
      case tBoxText::Trimmed: return RealToTrimmedText10(v);
      case tBoxText::Spaced: break;
    }
    return " " + RealToTrimmedText10(v);
  };
  Labels["RightOneEdit"] = text(RightOne);
  Labels["RightTwoEdit"] = text(RightTwo);
  Labels["LeftOneEdit"] = text(LeftOne);
  Labels["LeftTwoEdit"] = text(LeftTwo);
}

// In each name the first number is the wheel's own bound and the second that of the opposite
// wheel: RightOneTwo has right at RightOne and left at LeftTwo, while LeftOneTwo has left at
// LeftOne and right at RightTwo. The values hold only for the bounds at the time of the call.
void tTireLoadsAnalysis::CornerLoads() {
  RightOneOne = RightTireLoad(RightOne, LeftOne), RightOneTwo = RightTireLoad(RightOne, LeftTwo);
  RightTwoOne = RightTireLoad(RightTwo, LeftOne), RightTwoTwo = RightTireLoad(RightTwo, LeftTwo);
  LeftOneOne = LeftTireLoad(LeftOne, RightOne), LeftOneTwo = LeftTireLoad(LeftOne, RightTwo);
  LeftTwoOne = LeftTireLoad(LeftTwo, RightOne), LeftTwoTwo = LeftTireLoad(LeftTwo, RightTwo);
}

// Samples 101 points, both ends included; a range of -4 to 4 gives steps of 0.08 with travel 0 at
// index 50. Curves 0 and 1 are the right wheel against LeftOne and LeftTwo, curves 2 and 3 the
// left wheel against RightOne and RightTwo. It ends by measuring the corner loads for the present
// bounds, replacing those a caller had set.
void tTireLoadsAnalysis::ComputeLoadCurves() {
  // Starting from zero keeps the zero load inside the plotted height even when all loads have one
  // sign.
  CurveMin = CurveMax = 0.0;
  const double step = (MaxRange - MinRange) * 0.01;
  for (std::size_t i = 0; i <= 100; ++i) {
    const double x = MinRange + static_cast<double>(i) * step;
    Travels[i] = x;
    // Must follow its load call directly, because it reads the shares that call left in
    // LastShares. The load is an argument here, so it is computed before the body runs.
    const auto store = [&](std::size_t curve, int side, double load) {
      Curves[curve].Load[i] = load;
      for (std::size_t k = 0; k < 4; ++k) Curves[curve].Shares[i][k] = -LastShares[static_cast<std::size_t>(side)][k];
      CurveMin = std::min(CurveMin, load), CurveMax = std::max(CurveMax, load);
    };
    store(0, 0, RightTireLoad(x, LeftOne));
    store(1, 0, RightTireLoad(x, LeftTwo));
    store(2, 1, LeftTireLoad(x, RightOne));
    store(3, 1, LeftTireLoad(x, RightTwo));
  }
  CornerLoads();
}

// Both wheels are put at the same travel, so the bar adds nothing to the loads shown at the
// cursor.
void tTireLoadsAnalysis::SetCursor(double travel) {
  CursorTravel = travel;
  Labels["CursorLoadsLabel"] = T10(LeftTireLoad(travel, travel)) + T10(RightTireLoad(travel, travel));
  ComputeLoadCurves();
}

// Finds one wheel's travel for a target load with the other wheel held at travel 0, so the bar
// acts with this wheel's whole travel. The method relies on a load that runs in one direction over
// the range. MidPoint chooses between halving the bracket and interpolating on its end loads.
void tTireLoadsAnalysis::SolveSideTravel(int side, double target) {
  const auto load = [&](double t) { return side == 0 ? RightTireLoad(t, 0) : LeftTireLoad(t, 0); };
  Log.clear();
  double t1 = MinRange, l1 = load(MinRange), t2 = MaxRange, l2 = load(MaxRange);
  // Orders the ends by load, not by travel, so that the test against the target below works for
  // rising and falling loads. With 800 at -4, 0 at 4 and a target of 500, end 1 becomes travel 4.
  // Halving then tries 0 (400), -2 (600) and -1 (500) and stops; interpolation reaches -1 at once.
  if (l1 > l2) std::swap(t1, t2), std::swap(l1, l2);
  SideSteps.clear();
  double t = kMark, newLoad = kMark;
  for (int n = 0; n < kMaxSideSteps; ++n) {
    t = MidPoint ? (t1 + t2) * 0.5 : GeoMath::InterpolateLinear(l1, t1, l2, t2, target);
    newLoad = load(t);
    SideSteps.push_back({t1, l1, t2, l2, t, newLoad});
    char step[8];
    std::snprintf(step, sizeof step, "%3d", n);
    Log.push_back("Step " + std::string(step) + T10(t1) + T10(t2) + T10(t) + T10(target - newLoad));
    if (newLoad > target)
      t2 = t, l2 = newLoad;
    else
      t1 = t, l1 = newLoad;
    if (std::fabs(newLoad - target) < kSideTolerance) break;
  }
  // The label shows the index of the last step, counted from 0 as in the log, while the message
  // gives the number of steps, one more.
  const int last = static_cast<int>(SideSteps.size()) - 1;
  Labels[side == 0 ? "SolveTravelRightLabel" : "SolveTravelLeftLabel"] = T10(t) + "  " + std::to_string(last);
  platform::ShowMessage(std::string(side == 0 ? "Right" : "Left") + " travel" + T10(t) + "  load" + T10(newLoad) +
                        "  target" + T10(target) + "  after " + std::to_string(last + 1) + " steps");
}

// Only the bounds and their texts are reset. NextBox measures the corner loads itself before it
// uses the box.
void tTireLoadsAnalysis::StartBox() {
  RightOne = LeftOne = -4.0, RightTwo = LeftTwo = 4.0;
  WriteBox(tBoxText::Fixed);
}

// One halving of the box in both travels: it keeps the quarter in which both loads cross their
// targets, so widths of 8 become 4, then 2. On false the bounds stay as they were, either because
// a target lies outside its four corner loads or because no quarter fits.
bool tTireLoadsAnalysis::NextBox() {
  // SolveQ2 needs the bounds that belong to the corner loads measured next, and the bounds
  // themselves change before it runs.
  SavedRightOne = RightOne, SavedRightTwo = RightTwo, SavedLeftOne = LeftOne, SavedLeftTwo = LeftTwo;
  CornerLoads();
  const double SR = RightTarget, SL = LeftTarget;
  const auto within = [](double target, std::initializer_list<double> corners) {
    return std::min(corners) <= target && target <= std::max(corners);
  };
  if (!within(SR, {RightOneOne, RightOneTwo, RightTwoOne, RightTwoTwo}) ||
      !within(SL, {LeftOneOne, LeftOneTwo, LeftTwoOne, LeftTwoTwo})) {
    platform::ShowMessage("Either ValidLeft or ValidRight is FALSE");
    return false;
  }
  const double Rm = (RightOne + RightTwo) * 0.5, Lm = (LeftOne + LeftTwo) * 0.5;
  const double RightMiddle = RightTireLoad(Rm, Lm), LeftMiddle = LeftTireLoad(Lm, Rm);
  // The direction is judged on the right wheel alone, along the diagonal of the box, and used for
  // both sides.
  const bool decreasing = RightOneOne > RightTwoTwo;
  bool rightLower, rightUpper, leftLower, leftUpper;
  if (decreasing) {
    // Lower means that the target is crossed between the first bound and the middle. With falling
    // loads, 800 at the first bound, 400 in the middle and a target of 500, the crossing lies
    // there and RightTwo moves to the middle. A middle load equal to the target can satisfy lower
    // and upper together; the chain below then takes lower.
    rightLower = (RightOneOne > SR || RightOneTwo > SR) && RightMiddle <= SR;
    rightUpper = (RightTwoTwo < SR || RightTwoOne < SR) && RightMiddle >= SR;
    leftLower = (LeftOneOne > SL || LeftOneTwo > SL) && LeftMiddle <= SL;
    leftUpper = (LeftTwoTwo < SL || LeftTwoOne < SL) && LeftMiddle >= SL;
  } else {
    rightLower = (RightOneOne < SR || RightOneTwo < SR) && RightMiddle >= SR;
    rightUpper = (RightTwoTwo > SR || RightTwoOne > SR) && RightMiddle <= SR;
    leftLower = (LeftOneOne < SL || LeftOneTwo < SL) && LeftMiddle >= SL;
    leftUpper = (LeftTwoTwo > SL || LeftTwoOne > SL) && LeftMiddle <= SL;
  }
  if (rightLower && leftLower) {
    RightTwo = Rm, LeftTwo = Lm;
  } else if (rightLower && leftUpper) {
    RightTwo = Rm, LeftOne = Lm;
  } else if (rightUpper && leftLower) {
    RightOne = Rm, LeftTwo = Lm;
  } else if (rightUpper && leftUpper) {
    RightOne = Rm, LeftOne = Lm;
  } else {
    std::string text;
    if (decreasing)
      text = "No valid Quadrant: Right is DECREASING\nSolveRight " + T10(SR) + "\nRightOneOne" + T10(RightOneOne) +
             T10(RightOneTwo) + "\nRightTwoOne" + T10(RightTwoOne) + T10(RightTwoTwo) + "\nRightMiddle" +
             T10(RightMiddle) + "\nSolveLeft  " + T10(SL) + "\nLeftOneOne " + T10(LeftOneOne) + T10(LeftOneTwo) +
             "\nLeftTwoOne " + T10(LeftTwoOne) + T10(LeftTwoTwo) + "\nLeftMiddle " + T10(LeftMiddle);
    else
      text = "No valid Quadrant: Right is INCREASING\nSolveRight " + T10(SR) + "\nRightOneOne" + T10(RightOneOne) +
             "\nRightOneTwo" + T10(RightOneTwo) + "\nRightTwoOne" + T10(RightTwoOne) + "\nRightTwoTwo" +
             T10(RightTwoTwo) + "\nRightMiddle" + T10(RightMiddle) + "\nSolveLeft  " + T10(SL) + "\nLeftOneOne " +
             T10(LeftOneOne) + "\nLeftOneTwo " + T10(LeftOneTwo) + "\nLeftTwoOne " + T10(LeftTwoOne) +
             "\nLeftTwoTwo " + T10(LeftTwoTwo) + "\nLeftMiddle " + T10(LeftMiddle);
    platform::ShowMessage(text);
    return false;
  }
  WriteBox(tBoxText::Trimmed);
  const std::pair<const char*, double> corners[] = {
      {"LeftOneOneLabel", LeftOneOne},   {"LeftOneTwoLabel", LeftOneTwo},   {"LeftTwoOneLabel", LeftTwoOne},
      {"LeftTwoTwoLabel", LeftTwoTwo},   {"RightOneOneLabel", RightOneOne}, {"RightOneTwoLabel", RightOneTwo},
      {"RightTwoOneLabel", RightTwoOne}, {"RightTwoTwoLabel", RightTwoTwo}};
  for (const auto& [name, value] : corners) Labels[name] = T10(value);
  // SolveQ2 must come before ComputeLoadCurves: it pairs the saved bounds with the corner loads of
  // the box before the halving, and ComputeLoadCurves replaces those loads with the new box's.
  SolveQ2();
  ComputeLoadCurves();
  return true;
}

// Solves on the present box without halving it. The corner loads have to be those of the present
// bounds, since they are used here as they stand.
void tTireLoadsAnalysis::Q2Button() {
  SavedRightOne = RightOne, SavedRightTwo = RightTwo, SavedLeftOne = LeftOne, SavedLeftTwo = LeftTwo;
  SolveQ2();
}

// One linear step from the corner of the two first bounds. The corner loads give four slopes, of
// each load by each travel, and the inverted matrix turns the missing loads into travel changes.
// The result is exact only where the loads are straight across the box, so the message also shows
// the loads computed at the point found.
void tTireLoadsAnalysis::SolveQ2() {
  const double R1 = SavedRightOne, R2 = SavedRightTwo, L1 = SavedLeftOne, L2 = SavedLeftTwo;
  // Cleared before the checks, so that each early return leaves no point for DrawLoads to paint.
  HaveQ2 = false;
  // A box of no width on a side has no slopes to invert.
  if (R1 == R2 || L1 == L2) {
    platform::ShowMessage("Q2 solver\nThe box's two " + std::string(R1 == R2 ? "right" : "left") +
                          " bounds are equal: no slopes, no Q2 point");
    return;
  }
  // With bounds -4 and 4 and right loads of 800 and 0 the slope is 800 / -8 = -100. Without a bar
  // the cross slopes are 0 and the inverse is -0.01, so a target of 500 gives Rsolve = -4 - 0.01 *
  // (500 - 800) = -1.
  const double dRdR = (RightOneOne - RightTwoOne) / (R1 - R2), dRdL = (RightOneOne - RightOneTwo) / (L1 - L2);
  const double dLdL = (LeftOneOne - LeftTwoOne) / (L1 - L2), dLdR = (LeftOneOne - LeftOneTwo) / (R1 - R2);
  double N11 = 0, N21 = 0, N12 = 0, N22 = 0;
  if (!GeoMath::Invert2by2matrix(GeoMath::kJig, dRdR, dRdL, dLdR, dLdL, N11, N21, N12, N22)) {
    platform::ShowMessage("Q2 solver\nRight" + T10(dRdR) + T10(dRdL) + "\nLeft " + T10(dLdR) + T10(dLdL) +
                          "\nThe matrix of the load slopes can not be inverted: no Q2 point");
    return;
  }
  HaveQ2 = true;
  const double SR = RightTarget, SL = LeftTarget;
  Rsolve = R1 + N11 * (SR - RightOneOne) + N12 * (SL - LeftOneOne);
  Lsolve = L1 + N21 * (SR - RightOneOne) + N22 * (SL - LeftOneOne);
  platform::ShowMessage("Q2 solver\nRight" + T10(dRdR) + T10(dRdL) + "\nLeft " + T10(dLdR) + T10(dLdL) +
                        "\nR inv" + T15(N11) + T15(N12) + "\nL inv" + T15(N21) + T15(N22) + "\nRval1" +
                        T15(RightOne) + T10(RightOneOne) + "\nRsolve" + T15(Rsolve) +
                        T10(RightTireLoad(Rsolve, Lsolve)) + "\nLsolve" + T15(Lsolve) +
                        T10(LeftTireLoad(Lsolve, Rsolve)));
}

int tTireLoadsAnalysis::NewSearch() {
  // A search that sticks says why before it says how it ended: one box for the two.
  int steps = 0;
  platform::InOneBox([&] { steps = SearchRideAndRoll(); });
  return steps;
}

// Steps ride while both loads miss their targets in the same direction and roll while they miss in
// opposite directions. It relies on loads that fall as travel rises: too little load on both
// wheels lowers the ride. Returns the number of steps made, the converging one included.
int tTireLoadsAnalysis::SearchRideAndRoll() {
  double ride = 0.0, roll = 0.0, rideStep = 0.5, rollStep = 1.0;
  int previous = 0;
  bool halved = false;
  RightOne = RightTwo = LeftOne = LeftTwo = 0.0;
  RightOneOne = RightOneTwo = RightTwoOne = RightTwoTwo = 0.0;
  LeftOneOne = LeftOneTwo = LeftTwoOne = LeftTwoTwo = 0.0;
  Log.clear();
  FoundRight = FoundLeft = FoundErrorRight = FoundErrorLeft = kMark;
  int n = 0;
  bool converged = false, stuck = false;
  for (; n < kMaxSearchSteps && !converged && !stuck; ++n) {
    const double TR = RightTravelOf(ride, roll), TL = LeftTravelOf(ride, roll);
    WriteBox(tBoxText::Spaced);
    const double RL = RightTireLoad(TR, TL), LL = LeftTireLoad(TL, TR);
    const double ErrL = LeftTarget - LL, ErrR = RightTarget - RL;
    // Kept for the log, because ride and roll already hold the next guess when the text is made.
    const double stepRide = ride, stepRoll = roll;
    int which = 0;
    // An error of zero counts for either sign, so the order of the branches decides: two zero
    // errors land here as case 1. That still moves the ride, but the travels reported are those
    // just measured.
    if (ErrL >= 0 && ErrR >= 0) {
      which = 1;
      // The first reversal starts the halving, and it goes on while ride steps follow each other;
      // a roll step in between ends it, though rideStep keeps its size. From ride 0, cases 1, 1,
      // 2, 2 give -0.5, -1.0, -0.75 and -0.625. The roll step is halved only on a direct change
      // between cases 3 and 4.
      halved = previous == 2 || (previous == 1 && halved);
      if (halved) rideStep *= 0.5;
      ride -= rideStep;
    } else if (ErrL <= 0 && ErrR <= 0) {
      which = 2;
      halved = previous == 1 || (previous == 2 && halved);
      if (halved) rideStep *= 0.5;
      ride += rideStep;
    } else if (ErrL <= 0 && ErrR >= 0) {
      which = 3;
      if (previous == 4) rollStep *= 0.5;
      roll += rollStep;
      // The box follows the last two points at which roll was stepped: the old bound moves over
      // before the new point takes its place, so these lines can't be reordered. Each point has
      // one measured load, which fills both corner values of its bound. Ride steps leave the box
      // alone.
      RightOne = RightTwo, RightOneOne = RightOneTwo = RightTwoOne;
      LeftTwo = LeftOne, LeftTwoOne = LeftTwoTwo = LeftOneTwo;
      RightTwo = TR, RightTwoOne = RightTwoTwo = RL, LeftOne = TL, LeftOneOne = LeftOneTwo = LL;
    } else if (ErrL >= 0 && ErrR <= 0) {
      which = 4;
      if (previous == 3) rollStep *= 0.5;
      roll -= rollStep;
      RightTwo = RightOne, RightTwoOne = RightTwoTwo = RightOneOne;
      LeftOne = LeftTwo, LeftOneOne = LeftOneTwo = LeftTwoTwo;
      RightOne = TR, RightOneOne = RightOneTwo = RL, LeftTwo = TL, LeftTwoOne = LeftTwoTwo = LL;
    } else {
      // An error that is no number: every further step would be this one again.
      platform::ShowMessage("No known case with Errors" + T10(ErrL) + T10(ErrR));
      stuck = true;
    }
    const std::string text = "Analysis of step " + std::to_string(n) + T10(LeftTarget) + T10(RightTarget) +
                             "\nRide and Roll" + T10(stepRide) + T10(stepRoll) + "\nTravel Left and Right" +
                             T10(TL) + T10(TR) + "\nResults" + T10(LL) + T10(RL) + "\nErrors" + T10(ErrL) +
                             T10(ErrR) + " Case " + std::to_string(which) + "\nPrevious " +
                             std::to_string(previous) + "\nNext values" + T10(ride) + T10(roll);
    Lines(Log, text);
    Trace(text);
    if (which != 0) previous = which;
    // These are the travels the errors were measured at, not the next guess, so on convergence
    // they are the solution.
    FoundRight = TR, FoundLeft = TL, FoundErrorRight = ErrR, FoundErrorLeft = ErrL;
    converged = std::fabs(ErrR) < kSearchTolerance && std::fabs(ErrL) < kSearchTolerance;
  }
  WriteBox(tBoxText::Spaced);
  platform::ShowMessage(converged ? "Ride and roll search converged after " + std::to_string(n) + " steps\nTravel Left and Right" + T10(FoundLeft) + T10(FoundRight)
                                  : "Ride and roll search did not converge after " + std::to_string(n) + " steps\nErrors" + T10(FoundErrorLeft) + T10(FoundErrorRight));
  return n;
}

// Prepares the stepwise solver; each MidNext then makes one step. Resetting Compound brings back
// the starting guess and step sizes and clears Finis. The second bounds read "unknown" because
// they show the step before, which does not exist yet.
void tTireLoadsAnalysis::MidStart(bool interpolate) {
  tCompound& c = Compound;
  c = {};
  c.Interpolate = interpolate;
  Log.clear();
  Log.push_back("SolveCompoundTireLoads for " + Record.Suspension_File_Name);
  Log.push_back("Load Targets " + T10(LeftTarget) + T10(RightTarget));
  Log.push_back("Initial Estimate is GuessRide" + T15(c.GuessRide) + "  GuessRoll" + T15(c.GuessRoll));
  RightOne = RightTwo = LeftOne = LeftTwo = 0.0;
  Labels["RightOneEdit"] = Labels["LeftOneEdit"] = " 0.000";
  Labels["RightTwoEdit"] = Labels["LeftTwoEdit"] = " unknown";
  ComputeLoadCurves();
}

void tTireLoadsAnalysis::MidNext() {
  tCompound& c = Compound;
  if (c.Finis) {
    platform::ShowMessage("FINIS is true: solution found");
    ComputeLoadCurves();
    return;
  }
  // The first bounds hold this step and the second the step before, so they must be moved over
  // before RightOne and LeftOne are computed.
  RightTwo = RightOne, LeftTwo = LeftOne;
  RightTwoOne = RightTwoTwo = c.LastLoadRight, LeftTwoOne = LeftTwoTwo = c.LastLoadLeft;
  const double ride = c.GuessRide, roll = c.GuessRoll;
  RightOne = RightTravelOf(ride, roll), LeftOne = LeftTravelOf(ride, roll);
  const double RL = RightTireLoad(RightOne, LeftOne);
  // Read at once, because the loads computed for the next guess further down overwrite both codes.
  const int codeRight = TireCodeRight;
  const double LL = LeftTireLoad(LeftOne, RightOne);
  const int codeLeft = TireCodeLeft;
  c.LastLoadRight = RL, c.LastLoadLeft = LL;
  const double ErrL = LeftTarget - LL, ErrR = RightTarget - RL;
  Labels["RightOneOneLabel"] = T10(RL), Labels["LeftOneOneLabel"] = T10(LL);
  // The interpolated guess assumes one straight piece of every spring: the point of this
  // step and the point of the step before must sit on the same segments.
  const bool sameCodes = codeRight == c.PrevCodeRight && codeLeft == c.PrevCodeLeft;
  bool useInterpolation = false;
  const int p = c.StepCase;
  int which = 0;
  if ((ErrL >= 0 && ErrR >= 0) || (ErrL <= 0 && ErrR <= 0)) {
    which = ErrL >= 0 && ErrR >= 0 ? 1 : 2;
    // The step is halved on a reversal and on each later step along the same axis. Both conditions
    // require the step before to have been a ride step too, so PrevErr and PrevRide belong to ride
    // and roll has not changed since.
    if ((which == 1 && (p == 2 || (p == 1 && c.Halved))) || (which == 2 && (p == 1 || (p == 2 && c.Halved)))) {
      c.RideStep *= 0.5;
      c.Halved = true;
      // The ride at which the summed error would be zero on a line through the last two points.
      // With a sum of 200 at ride -0.5 and -100 at ride -1 this is -0.833; plain halving of a step
      // of 0.5 would go to -0.75.
      c.InterRide = GeoMath::InterpolateLinear(c.PrevErr, c.PrevRide, ErrL + ErrR, c.GuessRide, 0.0);
      useInterpolation = c.Interpolate && sameCodes;
    } else {
      c.Halved = false;
    }
    // The old guess and error are saved before the guess moves; the next step interpolates from
    // them.
    c.PrevPrevErr = c.PrevErr, c.PrevRide = c.GuessRide, c.PrevErr = ErrL + ErrR;
    c.GuessRide = useInterpolation ? c.InterRide : c.GuessRide + (which == 1 ? -c.RideStep : c.RideStep);
  } else if ((ErrL <= 0 && ErrR >= 0) || (ErrL >= 0 && ErrR <= 0)) {
    which = ErrL <= 0 && ErrR >= 0 ? 3 : 4;
    if ((which == 3 && (p == 4 || (p == 3 && c.Halved))) || (which == 4 && (p == 3 || (p == 4 && c.Halved)))) {
      c.RollStep *= 0.5;
      c.Halved = true;
      // For roll the errors have opposite signs, so their difference measures the miss: 60 right
      // and -40 left give 100, where a sum would partly cancel. PrevErr holds a sum after a ride
      // step and a difference after a roll step, and the condition above ensures it is the latter
      // here.
      c.InterRoll = GeoMath::InterpolateLinear(c.PrevErr, c.PrevRoll, ErrR - ErrL, c.GuessRoll, 0.0);
      useInterpolation = c.Interpolate && sameCodes;
    } else {
      c.Halved = false;
    }
    c.PrevPrevErr = c.PrevErr, c.PrevRoll = c.GuessRoll, c.PrevErr = ErrR - ErrL;
    c.GuessRoll = useInterpolation ? c.InterRoll : c.GuessRoll + (which == 3 ? c.RollStep : -c.RollStep);
  } else {
    platform::ShowMessage("No known case with Errors" + T10(ErrL) + T10(ErrR));
  }
  if (which != 0) c.StepCase = which;
  // The next guess is evaluated now so that DrawLoads can mark where the coming step will land.
  c.NextRight = RightTravelOf(c.GuessRide, c.GuessRoll), c.NextLeft = LeftTravelOf(c.GuessRide, c.GuessRoll);
  c.NextLoadRight = RightTireLoad(c.NextRight, c.NextLeft);
  c.NextLoadLeft = LeftTireLoad(c.NextLeft, c.NextRight);
  Log.insert(Log.end(),
             {"--------", "Analysis of step " + std::to_string(c.StepCount) + T10(LeftTarget) + T10(RightTarget),
              "Show   Ride, Roll" + T15(ride) + T15(roll),
              "Inter  Ride, Roll" + T15(c.InterRide) + T15(c.InterRoll) + "  " +
                  (useInterpolation ? "True" : "False"),
              "Wheel Travel     " + T15(LeftOne) + T15(RightOne),
              "Tire Codes: Left " + std::to_string(codeLeft) + " " + std::to_string(c.PrevCodeLeft) + "  Right " +
                  std::to_string(codeRight) + " " + std::to_string(c.PrevCodeRight),
              "Springs:" + T10(SpringTravelLeft) + "  Right" + T10(SpringTravelRight),
              "Shocks: " + T10(ShockTravelLeft) + "  Right" + T10(ShockTravelRight), "Results" + T15(LL) + T15(RL),
              "Errors" + T15(ErrL) + T15(ErrR) + " Case " + std::to_string(c.StepCase) + " Prev" + T10(c.PrevErr) +
                  " " + T10(c.PrevPrevErr),
              "Guess  Ride, Roll" + T15(c.GuessRide) + T15(c.GuessRoll)});
  Labels["RightOneTwoLabel"] = Labels["RightOneOneLabel"], Labels["LeftOneTwoLabel"] = Labels["LeftOneOneLabel"];
  // Replaced only after the log entry, which prints the old codes beside the new ones.
  c.PrevCodeRight = codeRight, c.PrevCodeLeft = codeLeft;
  c.ErrorRight = ErrR, c.ErrorLeft = ErrL;
  ++c.StepCount;
  // Set by the step limit as well as by convergence. The errors tested are those of the travels in
  // RightOne and LeftOne, not of the next guess.
  c.Finis = c.StepCount >= kMaxSearchSteps || (std::fabs(ErrR) < kSearchTolerance && std::fabs(ErrL) < kSearchTolerance);
  ComputeLoadCurves();
}

// Lists what the solver stored in Record.Measured, not the members this dialog computed, with the
// left side first. The spring's text is made whether or not the spring is wanted and carries the
// total tire load; the others depend on their wants.
std::vector<std::string> tTireLoadsAnalysis::RecordMessages() const {
  std::vector<std::string> messages;
  const auto& m = Record.Measured;
  for (int side : {1, 0}) {
    const auto s = static_cast<std::size_t>(side);
    const std::string word = side == 0 ? "RIGHT" : "LEFT";
    const auto member = [&](const char* kind, const tMemberForce& f, bool total) {
      const std::string k = kind;
      const auto pad = [&](const std::string& what) {
        std::string label = k + "_" + what;
        // Pads to 19 characters, the length of "Spring_Motion_Ratio", so that the numbers line up.
        // The max keeps a longer label from being cut.
        label.resize(std::max<std::size_t>(label.size(), 19), ' ');
        return label;
      };
      std::string text = "Tire Load Detail - " + word + " " + k + "\n" + k + "_Displacement" + T10(f.Length) + "\n" +
                         pad("Motion_Ratio") + T10(f.Ratio) + "\n" + pad("Force") + T10(f.Force) + "\n" +
                         pad("Rate") + T10(f.Rate) + "  segment " + std::to_string(f.Segment) + "\n" + pad("Load") +
                         T10(f.WheelForce);
      if (total) text += "\nTotal_Tire_Load    " + T10(m.TireLoadValid[s] ? m.TireLoad[s] : kMark);
      messages.push_back(text);
    };
    member("Spring", m.SpringMember[s], true);
    if (WantShock) member("Damper", m.ShockMember[s], false);
    if (WantDataPot) member("Second", m.PotenMember[s], false);
    if (WantSwaybar) {
      const tWheelLoadParts& bar = m.WheelLoads[s];
      const double arm = side == 0 ? Record.BarOffsetRight : Record.BarOffsetLeft;
      // Load over force gives the ratio, for example 150 / 200 = 0.75. A force of zero or a
      // missing one gives the mark instead of a division.
      const double ratio = bar.BarForce != 0.0 && bar.BarForce != kMark ? Made(bar.BarLoad / bar.BarForce) : kMark;
      // The solver keeps no twist for this listing: the twist and the load made from it read -99.
      const double twist = kMark, verify = kMark;
      messages.push_back("Tire Load Detail - " + word + " Swaybar\nSwaybar_Twist      " + T10(twist) +
                         "\nSwaybar_Arm_Length " + T10(arm) + "\nSwaybar_Motion_Rat " + T10(ratio) +
                         "\nSwaybar_Force      " + T10(bar.BarForce) + "\nSwaybar_Rate       " + T10(BarRate) +
                         "\nSwaybar_Tire_Load  " + T10(bar.BarLoad) + "\nVerify Load" + T10(verify) + T10(verify));
    }
  }
  return messages;
}

// Paints one wheel's panel from the stored curves, box and solver steps; it computes no loads
// itself. Later shapes cover earlier ones. With solvePlot the view closes in on the solver's
// points, otherwise it spans the whole range.
void tTireLoadsAnalysis::DrawLoads(int side, bool solvePlot, platform::Canvas& canvas, int width, int height) {
  const bool right = side == 0;
  canvas.brush = {platform::colors::White};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, width, height});
  const double target = right ? RightTarget : LeftTarget;
  double xMin = MinRange, xMax = MaxRange, yMin = CurveMin, yMax = CurveMax;
  if (solvePlot) {
    const double one = right ? RightOne : LeftOne, two = right ? RightTwo : LeftTwo;
    const double next = right ? Compound.NextRight : Compound.NextLeft;
    const double lo = std::min({one, two, next}), hi = std::max({one, two, next});
    // At least one ride step wide, so points that coincide still leave a view: three points at 0
    // with a step of 0.5 show -0.5 to 0.5. The margin on each side equals the span, as it does for
    // the loads below, where 300 to 500 is shown as 100 to 700.
    const double span = std::max(std::fabs(hi - lo), Compound.RideStep);
    xMin = lo - span, xMax = hi + span;
    const std::array<double, 5> corners = right ? std::array{RightOneOne, RightOneTwo, RightTwoOne, RightTwoTwo, target}
                                                : std::array{LeftOneOne, LeftOneTwo, LeftTwoOne, LeftTwoTwo, target};
    const auto [lowest, highest] = std::minmax_element(corners.begin(), corners.end());
    const double ylo = *lowest, yhi = *highest;
    yMin = ylo - (yhi - ylo), yMax = yhi + (yhi - ylo);
  }
  // A range of no width (no member at all) is drawn one unit wide about its value.
  if (!(xMax > xMin)) xMin -= 1, xMax += 1;
  if (!(yMax > yMin)) yMin -= 1, yMax += 1;
  const tDataAxis x = TravelAxis(xMin, xMax, width, canvas), y{yMin, yMax, yMin, yMax, -1};
  drawing_.SetDataScales(1, "Loads", x, y, y, "Load2", y, "Load3", 1, right ? "Right Tire Loads" : "Left Tire Loads",
                         width, height, canvas);
  const auto pen = [&](platform::Color color, int w, platform::PenStyle style = platform::PenStyle::Solid) {
    canvas.pen = {color, w, style};
  };
  const auto curve = [&](const std::array<double, 101>& values) {
    for (std::size_t i = 1; i <= 100; ++i)
      drawing_.DrawPanelLine(1, canvas, Travels[i - 1], values[i - 1], Travels[i], values[i]);
  };
  const auto shares = [&](const tLoadCurve& c, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k <= to; ++k) {
      std::array<double, 101> v{};
      for (std::size_t i = 0; i <= 100; ++i) v[i] = c.Shares[i][k];
      curve(v);
    }
  };
  const auto box = [&](int size, double px, double py) { drawing_.DrawBoxPanel(1, size, px, py, canvas); };
  pen(platform::colors::Black, 3);
  drawing_.DrawPanelLine(1, canvas, xMin, target, xMax, target);
  // The red curve has the opposite wheel at its first bound, the blue one at its second. The boxes
  // follow the same pairing, so with corner loads from CornerLoads they sit on their own curve.
  const tLoadCurve& first = Curves[right ? 0 : 2];
  const tLoadCurve& second = Curves[right ? 1 : 3];
  const double one = right ? RightOne : LeftOne, two = right ? RightTwo : LeftTwo;
  pen(kRed, 3);
  curve(first.Load);
  box(8, one, right ? RightOneOne : LeftOneOne);
  box(4, two, right ? RightTwoOne : LeftTwoOne);
  pen(kRed, 1);
  // Shares 0 to 2 are the spring, damper and second spring; share 3 is the bar, drawn apart in its
  // own color.
  shares(first, 0, 2);
  pen(right ? kMaroon : kNavy, 1);
  shares(first, 3, 3);
  pen(kBlue, 3);
  curve(second.Load);
  box(6, one, right ? RightOneTwo : LeftOneTwo);
  box(4, two, right ? RightTwoTwo : LeftTwoTwo);
  pen(kBlue, 1);
  shares(second, 0, 2);
  pen(kNavy, 1);
  shares(second, 3, 3);
  const double travel = right ? TravelRight : TravelLeft, load = right ? LoadRight : LoadLeft;
  const double total = right ? TotalRight : TotalLeft;
  // Marks the solved position twice: by the solver's load, and by the total added up in Activate,
  // negated because totals are forces on the wheel. A gap between the marks is load that the total
  // does not account for.
  const auto position = [&] {
    box(4, travel, load);
    box(-4, travel, -total);
  };
  if (!right) pen(kNavy, 1), position();
  pen(kLime, 3);
  box(8, right ? Compound.NextRight : Compound.NextLeft, right ? Compound.NextLoadRight : Compound.NextLoadLeft);
  if (right) pen(kRed, 3), position();
  pen(platform::colors::Black, 1, platform::PenStyle::Dot);
  const int cx = drawing_.GetDataXpixel(CursorTravel);
  canvas.MoveTo(cx, 0);
  canvas.LineTo(cx, height);
  if (HaveQ2) {
    pen(kLime, 3);
    // Drawn at the target load, not at the load computed there, so it shows the travel the linear
    // step proposes.
    box(6, right ? Rsolve : Lsolve, target);
  }
  pen(kLime, 3, platform::PenStyle::Dot);
  for (std::size_t i = 0; i < SideSteps.size(); ++i) {
    const tSideStep& s = SideSteps[i];
    // Each step shows the line between its bracket ends, a box at the travel tried and a vertical
    // line to the target, whose length is the remaining error. The last step changes the color for
    // its box and vertical line.
    drawing_.DrawPanelLine(1, canvas, s.Travel1, s.Load1, s.Travel2, s.Load2);
    if (i + 1 == SideSteps.size()) canvas.pen.color = kFuchsia;
    box(6, s.NewTravel, s.NewLoad);
    drawing_.DrawPanelLine(1, canvas, s.NewTravel, s.NewLoad, s.NewTravel, target);
  }
  pen(platform::colors::Black, 1);
}
