#include "analyses/bars/indep_limits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_suspension_steering.h"
#include "platform/messages.h"

namespace bars {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr int kTwin = 100;
// The auxiliary slots of the corner.
constexpr int kAuxSpring = 1, kAuxShock = 2, kAuxPoten = 3, kAuxSwaybar = 5, kAuxBellCrank = 6;

tLimitsTravelState& S() { return LimitsTravelState; }

t3Dpoint Stored(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, n};
}

}  // namespace

t3Dpoint tIndepLimits::Model(const t3Dpoint& vehicle) const { return RightSide ? vehicle : MirrorPoint(vehicle); }

void tIndepLimits::Release() {
  if (built_) Done(corner_);
  built_ = false;
}

void tIndepLimits::Open(const TSuspensionGeometryRecord& record, bool steeringWheelDegrees) {
  record_ = record;
  tLimitsTravelState& s = S();
  s.Correl_Valid = false;
  s.LimitType = kRangeNone;
  s.MinLimit = -4.0, s.MaxLimit = 4.0;
  s.XVariable = kCorrelXLowerAngle, s.YVariable = kRangeUpperAngle;
  s.XName = "Lower angle", s.YName = "Upper angle";
  s.numAnalysis = -1;
  s.RangeOption = 0;
  s.LowerMin = -60, s.LowerMax = 60;
  s.PlanView = s.CamberToeView = false;
  s.Multiple = 100.0;
  s.ViewingElevation = s.ViewingRotation = 0.0;
  s.SecondRegressValid = false;
  AcceptRight = AcceptLeft = {};
  TireSolveCode = 0;
  TireSolveMessage.clear();
  RightSide = true;
  SteeringWheelDegrees = steeringWheelDegrees;
  BuildJigSuspension();
}

void tIndepLimits::LoadCopies() {
  const TSuspensionGeometryRecord& g = record_;
  tLimitsTravelState& s = S();
  const int twin = RightSide ? 0 : kTwin;
  const auto copy = [&](int n) { return RightSide ? Stored(g, n) : MirrorPoint(Stored(g, n + twin)); };
  s.StaticA = copy(1), s.StaticB = copy(2), s.StaticC = copy(3), s.StaticD = copy(4), s.StaticE = copy(5);
  s.StaticF = copy(6), s.StaticG = copy(7), s.StaticS = copy(8), s.StaticT = copy(9), s.StaticH = copy(10);
  s.StaticK = copy(11), s.StaticN = copy(12);
  s.StaticToppo = RightSide ? MirrorPoint(Stored(g, 109)) : Stored(g, 9);
  s.StaticDragP = MirrorPoint(Stored(g, 151)), s.StaticDragQ = MirrorPoint(Stored(g, 152));
  s.StaticDragX = MirrorPoint(Stored(g, 153)), s.StaticDragY = MirrorPoint(Stored(g, 154));
  s.StaticDragR = MirrorPoint(Stored(g, 109));
  s.StaticIdleP = Stored(g, 51), s.StaticIdleQ = Stored(g, 52), s.StaticIdleX = Stored(g, 53);
  s.StaticIdleR = Stored(g, 9);
  s.TireDiameter = RightSide ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  s.TireWidth = RightSide ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  s.SideSign = RightSide ? 1.0 : -1.0;
  s.SteeringBoxRation = g.Steering_BoxRatio;
  s.HaveDragLink = g.DragLink_Type;
  s.HaveMacPherson = g.MacPherson_Type;
  s.Draw_Spring = g.Want_Spring, s.SpringAttach = g.Attach_Spring;
  s.StaticU = copy(27), s.StaticV = copy(28);
  s.Draw_Shock = g.Want_Shock, s.ShockAttach = g.Attach_Shock;
  s.StaticUshk = copy(61), s.StaticVshk = copy(62);
  s.Draw_Poten = g.Want_Data_Pot, s.PotenAttach = g.Attach_Poten;
  s.StaticUpot = copy(63), s.StaticVpot = copy(64);
  s.Draw_Swaybar = g.Want_Swaybar || g.Want_Tbar, s.SwaybarAttach = g.Attach_Swaybar;
  s.StaticX = copy(33), s.StaticY = copy(34), s.StaticZ = copy(35), s.StaticR = copy(36);
  s.Draw_BellCrank = g.Want_Shock_Pivot, s.BellCrankAttach = g.Attach_Push_Pull;
  s.StaticP = copy(29), s.StaticQ = copy(30), s.StaticM = copy(31), s.StaticW = copy(32);
  s.SolveSpringDist = s.SolveShockDist = s.SolvePotenDist = 0.0;
  s.SolveSwaybarAngle = s.SolveBellCrankAngle = 0.0;
}

void tIndepLimits::BuildJigSuspension() {
  const TSuspensionGeometryRecord& g = record_;
  Release();
  Init(corner_, "Tarvix3_Limits", "Tarvix3 Limits", {g.Metric_Units, !RightSide, g.MacPherson_Type});
  built_ = true;
  LoadCopies();
  tLimitsTravelState& s = S();
  // The model takes the side as the record keeps it; its left-side flag says which it is.
  const int twin = RightSide ? 0 : kTwin;
  const auto stored = [&](int n) { return Stored(g, n + twin); };
  DeclareSuspensionPoints(corner_, {stored(1), stored(2), stored(3), stored(4), stored(5), stored(6), stored(8),
                                    stored(9), stored(10), stored(11), stored(12), s.TireDiameter});
  if (g.DragLink_Type) {
    DeclareDraglinkSteering(corner_, {s.StaticDragP, s.StaticDragQ, s.StaticDragX, s.StaticDragY, s.StaticDragR,
                                      s.StaticIdleP, s.StaticIdleQ, s.StaticIdleX, s.StaticIdleR, g.Steer_Arm});
  } else {
    SetRackPoints(corner_, stored(9), MirrorPoint(Stored(g, 9 + (kTwin - twin))));
  }
  SetOptions(corner_, {SteeringWheelDegrees, false, g.Steering_BoxRatio, g.Steering_Box_Sign, 0.0});
  if (g.MacPherson_Type) DeclareStrutPoint(corner_, stored(7));
  s.LowerAngle = 0.0;
  SweepMin = -60.0, SweepMax = 60.0;
  SteerInput = 0.0;
  s.SteerAngle = 0.0;
  SteeringRange = SteeringWheelDegrees ? 180.0 : 1.0;
  ProcessOneAngle();
  ProcessAllAngles();
}

void tIndepLimits::ProcessAuxiliaries(int& code) {
  const TSuspensionGeometryRecord& g = record_;
  tLimitsTravelState& s = S();
  AuxiliaryText.clear();
  // A point fixed to a part, carried to where the solve put the part, in vehicle terms.
  const auto moved = [&](const t3Dpoint& point, int slot, int attach) {
    DeclareAuxiliaryPoint(corner_, Model(point), slot, attach);
    t3Dpoint p = Model(point);
    ProcessAuxiliaryPoint(corner_, slot, p);
    return Model(p);
  };
  if (s.Draw_BellCrank) {
    const t3Dpoint w = moved(s.StaticW, kAuxBellCrank, g.Attach_Push_Pull);
    DeclareBellCrank(corner_, Model(s.StaticP), Model(s.StaticQ), Model(s.StaticM), Model(s.StaticW));
    tJigFollower crank;
    const int c = ProcessBellCrank(corner_, Model(w), crank);
    if (code == 0) code = c;
    s.SolveBellCrankAngle = crank.Angle;
    s.SolveBellCrankM = Model(crank.ArmEnd);
    s.SolveBellCrankW = w;
    AuxiliaryText = ("Bell-Crank " + RealToTrimmedText10(crank.Angle)).substr(0, 21);
  }
  const auto length = [&](const t3Dpoint& u, const t3Dpoint& v, int slot, int attach, t3Dpoint& solved, double& change,
                          const char* name) {
    solved = moved(v, slot, attach);
    change = GeoMath::PointDistance(u, solved) - GeoMath::PointDistance(u, v);
    AuxiliaryText += std::string("  ") + name + " " + RealToTrimmedText10(change);
  };
  if (s.Draw_Spring)
    length(s.StaticU, s.StaticV, kAuxSpring, g.Attach_Spring, s.SolveSpringV, s.SolveSpringDist, "Spring");
  if (s.Draw_Shock)
    length(s.StaticUshk, s.StaticVshk, kAuxShock, g.Attach_Shock, s.SolveShockV, s.SolveShockDist, "Shock");
  if (s.Draw_Poten)
    length(s.StaticUpot, s.StaticVpot, kAuxPoten, g.Attach_Poten, s.SolvePotenV, s.SolvePotenDist, "Poten");
  if (s.Draw_Swaybar) {
    const t3Dpoint r = moved(s.StaticR, kAuxSwaybar, g.Attach_Swaybar);
    DeclareSwaybar(corner_, s.StaticX, s.StaticY, s.StaticZ, s.StaticR, g.Want_Tbar);
    tJigFollower bar;
    const int c = ProcessSwaybar(corner_, r, bar);
    s.SolveSwaybarAngle = bar.Angle;
    s.SolveSwaybarZ = bar.ArmEnd;
    s.SolveSwaybarR = r;
    if (code == 0) {
      code = c;
      AuxiliaryText += "  Swaybar " + RealToTrimmedText10(bar.Angle);
    }
  }
}

void tIndepLimits::ProcessOneAngle() {
  if (!built_) return;
  tLimitsTravelState& s = S();
  SetProblem(corner_, ("LowerAngle" + RealToText10(s.LowerAngle)).substr(0, 20));
  t3Dpoint movedT;
  const int steerCode = ProcessSteering(corner_, SteerInput, movedT);
  const tJigSteeringResults steering = GetSteeringResults(corner_);
  s.SteerAngle = SteerInput;
  s.SolveSteerT = steering.MovedT;
  s.RackTravel = steering.RackTravel;
  s.HandWheelAngle = steering.SteerAngle;
  if (record_.DragLink_Type) {
    const auto d = GetDragLinkPoints(corner_);
    s.SolveDragP = d[0], s.SolveDragQ = d[1], s.SolveDragX = d[2], s.SolveDragY = d[3], s.SolveDragR = d[4];
    s.SolveIdleP = d[5], s.SolveIdleQ = d[6], s.SolveIdleX = d[7], s.SolveIdleR = d[8];
  }
  tJigCornerSolve solve;
  int code = ProcessLowerAngle(corner_, s.LowerAngle, solve);
  s.UpperAngle = solve.UpperAngle;
  s.Camber = solve.Camber;
  s.Toe = solve.Toe;
  s.SolveContact = solve.TireContact;
  GetOverCenter(corner_, s.LowerOverCen, s.UpperOverCen);
  GetBallJoints(corner_, s.LowerBJ, s.UpperBJ, s.SolveSteerS);
  if (record_.MacPherson_Type) GetStrutPoints(corner_, s.SolveLowerG, s.SolveUprigG);
  t3Dpoint third;
  GetHubPoints(corner_, s.SolveHubH, s.SolveHubK, third);
  code = std::max(code, steerCode);
  ProcessAuxiliaries(code);
  s.ErrorCode = code;
  s.ErrorText = GetProblemText(corner_, code);
  // The left corner is solved in its mirror image: its points come back across the centre
  // plane, while its camber and toe already read as the main window reads a left wheel
  // (top out and toe out the same sign on both sides), so a symmetric car shows one value.
  if (!RightSide) {
    for (t3Dpoint* p :
         {&s.LowerBJ, &s.UpperBJ, &s.SolveSteerS, &s.SolveSteerT, &s.SolveContact, &s.SolveHubH, &s.SolveHubK})
      p->Y = -p->Y;
  }
}

void tIndepLimits::ProcessAllAngles() {
  if (!built_) return;
  ++Sweeps;
  tLimitsTravelState& s = S();
  const double current = s.LowerAngle;
  s.RangeMin = SweepMin, s.RangeMax = SweepMax;  // what the range plot runs over
  s.Correl_Valid = false;
  ClearRangeStatistics();
  bool first = true;
  double tireAtZero = 0.0;
  t3Dpoint lowerAtZero, upperAtZero;
  const auto step = [&](int angle) {
    s.LowerAngle = angle;
    ProcessOneAngle();
    if (angle == 0) tireAtZero = s.SolveContact.Z, lowerAtZero = s.LowerBJ, upperAtZero = s.UpperBJ;
    if (angle >= kFirstStep && angle <= kLastStep) StoreRangeStep(angle, first);
  };
  for (int a = 0; a <= static_cast<int>(std::lround(SweepMax)); ++a) step(a);
  for (int a = -1; a >= static_cast<int>(std::lround(SweepMin)); --a) step(a);
  // An end that never left the static position is the static position: the heights an
  // earlier sweep left there belong to another setting.
  if (s.MinLimitAngle == 0.0) s.TireAtMinLimit = tireAtZero, s.LowerBJAtMin = lowerAtZero, s.UpperBJAtMin = upperAtZero;
  if (s.MaxLimitAngle == 0.0) s.TireAtMaxLimit = tireAtZero, s.LowerBJAtMax = lowerAtZero, s.UpperBJAtMax = upperAtZero;
  if (s.nSum >= 2) ProcessRange();

  const double ny = s.StaticN.Y;
  const auto roll = [ny](double height) { return ny != 0.0 ? kDeg * height / ny : 0.0; };
  if (RightSide) {
    MinRoll = -roll(s.TireAtMinLimit), MaxRoll = -roll(s.TireAtMaxLimit);
  } else {
    MinRoll = roll(s.TireAtMaxLimit), MaxRoll = roll(s.TireAtMinLimit);
  }
  // The wheel rises (plus travel) where the lower arm turns down: the heights are those of
  // the tyre under a fixed chassis, so the chassis travels by their negatives. The same
  // signs hold for a side analysed on its own, or its minus travel would lie above its plus.
  const tWheelTravel travel{true, -s.TireAtMinLimit, -s.TireAtMaxLimit};
  if (!record_.Want_Asymmetric || RightSide) AcceptRight = travel;
  if (!record_.Want_Asymmetric || !RightSide) AcceptLeft = travel;

  s.LowerAngle = current;
  ProcessOneAngle();
}

int tIndepLimits::SolveTireHeight(double height) {
  if (!built_) return 0;
  tLimitsTravelState& s = S();
  TireSolveMessage.clear();
  SetProblem(corner_, ("Solve for" + RealToText10(height)).substr(0, 19));
  t3Dpoint movedT;
  ProcessSteering(corner_, SteerInput, movedT);
  double angle = s.LowerAngle;
  // The ground line Z = Y tan(0) - GroundHeight: level at the height typed.
  TireSolveCode = SolveForTireZ(corner_, angle, -height, 0.0);
  s.LowerAngle = angle;
  if (TireSolveCode != 0) {
    TireSolveMessage = platform::Lines({("ERROR solving for TireZ" + RealToText10(height)).substr(0, 33),
                                        "ErrorCode " + std::to_string(TireSolveCode)}) +
                       GetResultsText(corner_);
    platform::ShowMessage(TireSolveMessage);
  }
  ProcessOneAngle();
  return TireSolveCode;
}

bool tIndepLimits::ShortRange(int part, tShortRange& line) {
  tLimitsTravelState& s = S();
  line = {};
  tJigCorrel* correl = nullptr;
  switch (part) {
    case 0: line.Name = "Lower A-arm"; break;
    case 1: line.Name = "Upper A-arm", correl = &corner_.UpperCorrel; break;
    case 2: line.Name = "Upright", correl = &corner_.UprightCorrel; break;
    case 6: line.Name = "Swaybar", correl = &corner_.SwaybarCorrel; break;
    case 7: line.Name = "Bell-Crank", correl = &corner_.BellCrankCorrel; break;
    default: s.SecondRegressValid = false; return false;
  }
  line.Fact = 1.0;
  if (correl && built_) {
    CorrelProcess(*correl);
    GetRegression(*correl, line.Corr, line.Fact, line.Coef);
    line.Regressed = true;
  }
  s.SecondRegressValid = true;
  s.SecondRegressFact = line.Fact;
  s.SecondRegressCoef = line.Coef;
  return true;
}

void tIndepLimits::CorrelationMessages() {
  if (!built_) return;
  DisplayMatrix(corner_.LowerArm);
  const std::pair<const char*, tJigCorrel*> parts[] = {{"Upper A-arm Correlation", &corner_.UpperCorrel},
                                                       {"Upright Correlation", &corner_.UprightCorrel},
                                                       {"Swaybar Correlation", &corner_.SwaybarCorrel}};
  for (const auto& [title, correl] : parts) {
    double corr = 0.0, fact = 0.0, coef = 0.0;
    CorrelProcess(*correl);
    GetRegression(*correl, corr, fact, coef);
    platform::ShowMessage(platform::Lines({title, "Correlation " + RealToText15(corr),
                                           "Regress Fact" + RealToText15(fact), "Regress Coef" + RealToText15(coef)}));
  }
}

const tJigPart& tIndepLimits::AnalysisPart(int code, std::string& refusal) const {
  refusal.clear();
  switch (code) {
    case 0: return corner_.LowerArm;
    case 1: return corner_.UpperArm;
    case 2: return corner_.Upright;
    case 6: return corner_.Swaybar;
    case 7: return corner_.BellCrank;
    case 8: return corner_.PitmanArm;
    case 9: return corner_.IdlerArm;
    case 10: return corner_.CrossTie;
    default:
      refusal = "numAnalysis " + std::to_string(code) + " is not defined\nUse the Lower A-arm as a default";
      return corner_.LowerArm;
  }
}

}  // namespace bars
