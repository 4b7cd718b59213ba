// The static and current analysis of a double A-arm car in the front view, run once as a
// roll-centre dialog opens: each side's inner points, arm lengths and angles, instant
// centre and roll centre under the centre of gravity, for the design corner and for the
// file's solved position (or, without ride movement, a simulated ride of 1.0); then the
// four-bar linkages and the desired points. The dialog's kind picks the steps.

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geo_point.h"
#include "jigs/jig_part.h"
#include "platform/messages.h"
#include "suspension/force_roll_centre.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

using namespace four_bar_values;
using front_view::Direction;
using front_view::OnAxisAt;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kNoMovement = 0.0001;
constexpr double kSimulatedRide = 1.0;

// Record point numbers of a corner.
enum : int {
  kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kG = 7, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12, kContact = 13,
  kCentreOfGravity = 199
};

// The arm's front-view angle; a left arm is measured as its right twin.
double ArmDirection(const t3Dpoint& joint, const t3Dpoint& inner, bool right) {
  return YAngle(right ? joint.Y - inner.Y : inner.Y - joint.Y, joint.Z - inner.Z) * kDegreesPerRadian;
}

// The inner points, lengths and angles of a corner's arms, at the design ball joints'
// stations.
struct tArms {
  t3Dpoint lowerInner, upperInner;
  double lowerLength, upperLength, lowerAngle, upperAngle;
};
tArms Arms(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, const t3Dpoint& D, const t3Dpoint& E,
           const t3Dpoint& F, double lowerStation, double upperStation, bool right) {
  tArms arms;
  arms.lowerInner = OnAxisAt(A, C, lowerStation);
  arms.upperInner = OnAxisAt(D, F, upperStation);
  arms.lowerLength = GeoMath::PointDistance(B, arms.lowerInner);
  arms.upperLength = GeoMath::PointDistance(E, arms.upperInner);
  arms.lowerAngle = ArmDirection(B, arms.lowerInner, right);
  arms.upperAngle = ArmDirection(E, arms.upperInner, right);
  return arms;
}

const char* SideName(bool right) { return right ? "Right" : "Left"; }

const t3Dpoint kMarkPoint{kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};
bool IsMarkPoint(const t3Dpoint& p) { return p.Y == kNoFourBarValue || p.Z == kNoFourBarValue; }

// Shorter than this (in either unit) a member gives no line.
constexpr double kShortestMember = 1e-6;

// The second line of a corner's instant centre in the front view: its upper arm's, inner
// point to ball joint, or on a strut the perpendicular to the strut axis at its top (the
// top moves with the chassis, the upright slides along the axis). False when the corner
// has neither: no upper arm, an arm of no length, a strut whose top is its axis point.
bool UpperLine(const tRcSide& s, const t3Dpoint& inner, const t3Dpoint& joint, const t3Dpoint& axis, t3Dpoint& p,
               t3Dpoint& q) {
  if (s.Strut) {
    const double dy = axis.Y - joint.Y, dz = axis.Z - joint.Z;
    if (std::hypot(dy, dz) < kShortestMember) return false;
    p = joint, q = {joint.X, joint.Y - dz, joint.Z + dy, 0};
    return true;
  }
  if (!s.UpperArm || IsMarkPoint(inner) || tFourBarTheory::DistanceYZ(inner, joint) < kShortestMember) return false;
  p = inner, q = joint;
  return true;
}

// The corner's instant centre as the solver found it at the stored position, lowered by
// the ride as the analysed solved points are; the mark where it found none.
t3Dpoint SolverCentre(const TSuspensionGeometryRecord& g, bool right, const t3Dpoint& contact, double ride) {
  if (const auto corner = tSolvedPosition(g).Corner(right))
    if (const auto ic = corner->FrontViewCentre()) return {contact.X, ic->Y, ic->Z - ride, 0};
  return kMarkPoint;
}

// What a corner without an upper arm line cannot give: its design instant centre and all
// that stands on it.
void MarkDesignCentre(tRcSide& s) {
  s.OrigKinematic = s.OrigKineUCG = s.OrigFootLowerICCP = s.OrigFootUpperICCP = kMarkPoint;
  s.OrigICtoLowerInner = s.CamberDeriv = s.ScrubDeriv = kNoFourBarValue;
}

// The static set-up of one linkage: its base and moving links, the added points and the
// auxiliary line.
struct tStaticLinkage {
  t3Dpoint b1, b2, m1, m2, moveAdd, baseAdd;
  int bas2Option;
  t3Dpoint extra1, extra2;
};
void SetUpStatic(tFourBarTheory& f, const tStaticLinkage& l, bool moveAddOnBaseTwo, const t3Dpoint& centreOfGravity) {
  f.SetBase(l.b1, l.b2);
  f.SetMove(l.m1, l.m2);
  f.SetMoveAdd(l.moveAdd, moveAddOnBaseTwo);
  f.SetBaseAdd(l.baseAdd);
  f.SetBas2Add(centreOfGravity, l.bas2Option);
  f.SetExtra(l.extra1, l.extra2);
}

// Reads whether each side closed at the stored result; a side that did not has its
// solved and desired figures marked, and the line that says so joins `notes`.
void MarkOpenSides(tRcSide& right, tRcSide& left, const std::vector<double>& v, std::vector<std::string>& notes) {
  const t3Dpoint mark{kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};
  for (const bool r : {true, false}) {
    tRcSide& s = r ? right : left;
    s.Closed = CornerClosedIn(v, r);
    if (s.Closed) continue;
    notes.push_back(NotClosedLine(v, r));
    for (t3Dpoint* p : {&s.CurrContact, &s.CurrAlowerF, &s.CurrBlowerBJ, &s.CurrClowerR, &s.CurrDupperF, &s.CurrEupperBJ,
                        &s.CurrFupperR, &s.CurrHubCent, &s.CurrLowerInner, &s.CurrUpperInner, &s.CurrFootUpper,
                        &s.CurrPerpUpper, &s.CurrKinematic, &s.CurrKineUCG, &s.WantKinematic, &s.WantUpperInner})
      *p = mark;
    for (double* d : {&s.CurrCamber, &s.CurrLowerAngle, &s.CurrUpperAngle, &s.CurrICtoLowerInner, &s.WantUpperLength,
                      &s.WantReverse, &s.WantAngle})
      *d = kNoFourBarValue;
  }
}

// The solved corner's figures built on its instant centre; the mark without one.
void CurrentCentreFigures(tRcSide& s, const t3Dpoint& centreOfGravity) {
  if (IsMarkPoint(s.CurrKinematic)) {
    s.CurrKinematic = s.CurrKineUCG = kMarkPoint;
    s.CurrICtoLowerInner = kNoFourBarValue;
    return;
  }
  s.CurrICtoLowerInner = GeoMath::PointDistance(s.CurrKinematic, s.CurrLowerInner);
  s.CurrKineUCG = {s.CurrContact.X, centreOfGravity.Y,
                   front_view::HeightAt(s.CurrKinematic, s.CurrContact, centreOfGravity.Y), 0};
}

}  // namespace

double SwingToHeight(const t3Dpoint& centre, const t3Dpoint& point, const t3Dpoint& target) {
  const double r = tFourBarTheory::DistanceYZ(centre, point);
  const double dz = centre.Z - target.Z;
  const double square = r * r - dz * dz;
  if (square < 0.0 || !std::isfinite(square)) return kNoFourBarValue;
  // The point stays on its side of the centre: the larger Y for a right corner, whose
  // joints and contact stand outboard of their centres, the smaller for a left one.
  return point.Y >= centre.Y ? centre.Y + std::sqrt(square) : centre.Y - std::sqrt(square);
}

void tRcAnalysis::Init(tRcForm form, const TSuspensionGeometryRecord& record) {
  *this = tRcAnalysis{};
  Form = form;
  FileName = record.Suspension_File_Name;
  Description = record.Description;
  Metric = record.Metric_Units;
  for (int n = 0; n < kRcFourBars; ++n)
    FourBars[static_cast<std::size_t>(n)].Init(kRcFourBarKinds[static_cast<std::size_t>(n)], Metric, FileName,
                                               kRcFourBarTitles[static_cast<std::size_t>(n)]);
  VehicleDrawing.Init(Metric);
  ResultsDrawing.Init(Metric);
  Record = &record;
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    const std::string side = right ? "_Right" : "_Left";
    ::Init(s.LowerJig, "Lower" + side);
    ::Init(s.UpperJig, "Upper" + side);
    ::Init(s.UprightJig, "Upright" + side);
  }
}

void tRcAnalysis::Done() {
  for (tFourBarTheory& f : FourBars) f.Done();
  VehicleDrawing.Done();
  ResultsDrawing.Done();
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    if (s.HaveJigSuspension) ::Done(s.JigSuspension);
    s.HaveJigSuspension = false;
    ::Done(s.LowerJig);
    ::Done(s.UpperJig);
    ::Done(s.UprightJig);
  }
}

void tRcAnalysis::PerformAnalysis(const TSuspensionGeometryRecord& g) {
  Trace("GeoRCmovementUnit  PerformAnalysis");
  const bool movement = Form == tRcForm::Movement, geometry = Form == tRcForm::Geometry;
  const bool debug = Form == tRcForm::Debug;
  // 1. The design points, left ones where they stand.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    const auto at = [&](int n) { return TrueDesignPoint(g, right ? n : LeftTwin(n)); };
    s.OrigContact = at(kContact), s.OrigAlowerF = at(kA), s.OrigBlowerBJ = at(kB), s.OrigClowerR = at(kC);
    s.OrigDupperF = at(kD), s.OrigEupperBJ = at(kE), s.OrigFupperR = at(kF), s.OrigHubCenter = at(kH);
    s.OrigSteerEx = at(kS), s.OrigSteerIn = at(kT), s.OrigHubExtension = at(kK), s.OrigStaticContact = at(kN);
    s.StaticCamber = right ? g.Camber_Setting_Loaded : g.Camber_Setting_Unload;
    s.TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
    s.TireWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    s.Strut = g.MacPherson_Type && !g.RearAxle_Type;
    s.UpperArm = !s.Strut && !g.RearAxle_Type && !g.FiveLink_Type;
    s.OrigStrutAxis = at(kG);
  }
  CenterGravity = DesignPoint(g, kCentreOfGravity);
  CenterGravity.X = Right.OrigContact.X;
  // 2, 3. The design arms.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    const tArms arms = Arms(s.OrigAlowerF, s.OrigBlowerBJ, s.OrigClowerR, s.OrigDupperF, s.OrigEupperBJ, s.OrigFupperR,
                            s.OrigBlowerBJ.X, s.OrigEupperBJ.X, right);
    s.OrigLowerInner = arms.lowerInner, s.OrigUpperInner = arms.upperInner;
    s.OrigLowerLength = arms.lowerLength, s.OrigUpperLength = arms.upperLength;
    s.OrigLowerAngle = arms.lowerAngle, s.OrigUpperAngle = arms.upperAngle;
    s.DesiredUpperLength = s.StaticUpperLength = s.OrigUpperLength;
    s.DesiredDupperF = s.StaticDupperF = s.OrigDupperF;
    s.DesiredFupperR = s.StaticFupperR = s.OrigFupperR;
    s.DesiredUpperIN = s.StaticUpperIN = s.OrigUpperInner;
  }
  MissingNotes.clear();
  const bool doubleAarm = !g.RearAxle_Type && !g.FiveLink_Type;
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    const bool degenerate = s.UpperArm && (IsMarkPoint(s.OrigUpperInner) || s.OrigUpperLength < kShortestMember);
    if (degenerate) {
      s.UpperArm = false;
      MissingNotes.push_back(std::string("The ") + (right ? "right" : "left") +
                             " upper A-arm has no pivot axis or no length: its instant centre, roll centre, upper arm "
                             "and what is built on them are N/A.");
    }
    if (s.Strut && std::hypot(s.OrigStrutAxis.Y - s.OrigEupperBJ.Y, s.OrigStrutAxis.Z - s.OrigEupperBJ.Z) < kShortestMember)
      MissingNotes.push_back(std::string("The ") + (right ? "right" : "left") +
                             " strut's top is its axis point: its instant centre and roll centre are N/A.");
    if (s.UpperArm) continue;
    s.OrigUpperInner = s.DesiredUpperIN = s.StaticUpperIN = kMarkPoint;
    s.OrigUpperLength = s.OrigUpperAngle = s.DesiredUpperLength = s.StaticUpperLength = kNoFourBarValue;
    s.WantKinematic = s.WantUpperInner = kMarkPoint;
    s.WantUpperLength = s.WantReverse = s.WantAngle = kNoFourBarValue;
  }
  if (Right.Strut)
    MissingNotes.insert(MissingNotes.begin(),
                        "This car has MacPherson struts, no upper A-arms: its instant centres are the struts' own, and "
                        "its upper arm figures, four-bar linkages and desired points are N/A.");
  if (!doubleAarm) MissingNotes.clear();  // the dialog has said it is not available on this car
  tRcSide& r = Right;
  double y = 0.0, z = 0.0;
  if (geometry && r.UpperArm) {
    ArmsAngle = r.OrigUpperAngle - r.OrigLowerAngle;
    r.OrigFootUpper = front_view::Foot(r.OrigEupperBJ, r.OrigUpperInner, r.OrigLowerInner);
    r.OrigPerpUpper = {r.OrigLowerInner.X, 0.0, 0.0, 0};
    if (GeoMath::IntersectPerpendicular(r.OrigUpperInner.Y, r.OrigUpperInner.Z, r.OrigEupperBJ.Y, r.OrigEupperBJ.Z,
                                        r.OrigLowerInner.Y, r.OrigLowerInner.Z, r.OrigBlowerBJ.Y, r.OrigBlowerBJ.Z, true,
                                        "Perp to UpperInner on Lower A-arm line R", y, z))
      r.OrigPerpUpper.Y = y, r.OrigPerpUpper.Z = z;
  } else if (!debug && r.UpperArm) {
    r.OrigPerpUpper = {r.OrigLowerInner.X, 0.0, 0.0, 0};
    if (GeoMath::IntersectPerpendicular(r.OrigLowerInner.Y, r.OrigLowerInner.Z, r.OrigBlowerBJ.Y, r.OrigBlowerBJ.Z,
                                        r.OrigEupperBJ.Y, r.OrigEupperBJ.Z, r.OrigUpperInner.Y, r.OrigUpperInner.Z, true,
                                        "Perp to LowerInner on Upper A-arm line R", y, z))
      r.OrigPerpUpper.Y = y, r.OrigPerpUpper.Z = z;
  }
  // 4, 5. The design instant centres and roll centres under the centre of gravity, each
  // at the centre of gravity's own lateral place.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    s.OrigKinematic = s.OrigContact;
    t3Dpoint p, q;
    if (!UpperLine(s, s.OrigUpperInner, s.OrigEupperBJ, s.OrigStrutAxis, p, q)) {
      MarkDesignCentre(s);
      continue;
    }
    // Lines that do not meet give a centre at infinity: no point.
    if (!front_view::Cross(s.OrigLowerInner, s.OrigBlowerBJ, p, q, s.OrigContact.X, true,
                           std::string(Form == tRcForm::Fundamental ? "GeoRCfundamentalUnit Orig Kinematic "
                                                                    : "GeoRCmovementUnit PerformAnalysis Orig Kinematic ") +
                               SideName(right),
                           s.OrigKinematic)) {
      MarkDesignCentre(s);
      continue;
    }
    s.OrigICtoLowerInner = GeoMath::PointDistance(s.OrigKinematic, s.OrigLowerInner);
    const double L = GeoMath::PointDistance(s.OrigKinematic, s.OrigContact);
    s.CamberDeriv = front_view::CamberRate(s.OrigKinematic, s.OrigContact, s.OrigLowerInner);
    s.ScrubDeriv = Quot(-(s.OrigKinematic.Z - s.OrigContact.Z), L);
    s.OrigFootLowerICCP = front_view::Foot(s.OrigContact, s.OrigKinematic, s.OrigLowerInner);
    s.OrigFootUpperICCP = front_view::Foot(s.OrigContact, s.OrigKinematic, s.OrigUpperInner);
    s.OrigKineUCG = {s.OrigContact.X, CenterGravity.Y,
                     front_view::HeightAt(s.OrigKinematic, s.OrigContact, CenterGravity.Y), 0};
  }
  if (Form == tRcForm::Fundamental) return PerformFundamental(g);
  // 6. The force application point of the design right corner.
  if (movement || Form == tRcForm::Numeric) {
    const tForceBasedResult forces =
        CalculateForceBased({r.OrigAlowerF, r.OrigBlowerBJ, r.OrigClowerR, r.OrigDupperF, r.OrigEupperBJ, r.OrigFupperR,
                             r.OrigSteerIn, r.OrigSteerEx, CenterGravity, r.OrigContact, true});
    OrigForceBased = forces.Solved ? -0.001 * forces.M : kNoFourBarValue;
  }
  if (Form == tRcForm::Numeric) {
    if (!MissingNotes.empty()) platform::ShowMessage(platform::Lines(std::span<const std::string>(MissingNotes)));
    if (r.UpperArm) SetUpStaticFourBars();
    return;
  }
  // 7. The solved position; a file without one is taken at its design position.
  const int last = LastResultPoint(g);
  HaveSolved = last >= 0;
  double ride = 0.0;
  std::vector<double> solvedVector;
  if (HaveSolved) {
    solvedVector = ResultVector(g, last);
    const std::vector<double>& v = solvedVector;
    ride = v[kRide], Roll = v[kRoll], Steer = v[kSteer];
  } else {
    Roll = Steer = 0.0;
    if (!debug)
      platform::ShowMessage("GeoRCmovementUnit  PerformAnalysis  " + FileName +
                            " has no solved position: its design position is analysed.");
  }
  CurrRide = FourBarMovement = ride;
  RideSimulated = false;
  std::vector<std::string> notes = MissingNotes;
  if (!debug) {
    // A corner without an upper arm has no arm to swing: it is analysed where the solver put it.
    if (std::fabs(ride) < kNoMovement && Right.UpperArm && Left.UpperArm) SimulateRideMovement();
    if (std::fabs(Roll) > kNoMovement) notes.push_back("This file has Roll " + ResultText15(Roll));
    if (std::fabs(Steer) > kNoMovement) notes.push_back("This file has Steer" + ResultText15(Steer));
  }
  Right.Closed = Left.Closed = true;
  if (!RideSimulated) {
    for (const bool right : {true, false}) {
      tRcSide& s = SideOf(right);
      const auto at = [&](int n) {
        if (!HaveSolved) return right ? DesignPoint(g, n) : TrueDesignPoint(g, LeftTwin(n));
        t3Dpoint p = SolvedPoint(g, right ? n : LeftTwin(n));
        p.Z -= CurrRide;
        return p;
      };
      s.CurrContact = at(kContact), s.CurrAlowerF = at(kA), s.CurrBlowerBJ = at(kB), s.CurrClowerR = at(kC);
      s.CurrDupperF = at(kD), s.CurrEupperBJ = at(kE), s.CurrFupperR = at(kF), s.CurrHubCent = at(kH);
      s.CurrCamber = HaveSolved ? g.Results_Vector.at(right ? kCamberRight : kCamberLeft) : s.StaticCamber;
    }
    if (HaveSolved) MarkOpenSides(Right, Left, solvedVector, notes);
  }
  if (!notes.empty()) platform::ShowMessage(platform::Lines(std::span<const std::string>(notes)));
  // A right corner that did not close has no solved linkage to analyse.
  if (!Right.Closed) return;
  if (geometry && r.UpperArm) {
    // The design lower inner point against the solved upper arm.
    r.CurrFootUpper = front_view::Foot(r.OrigUpperInner, r.CurrEupperBJ, r.OrigLowerInner);
    r.CurrPerpUpper = {r.OrigLowerInner.X, r.OrigPerpUpper.Y, r.OrigPerpUpper.Z, 0};
    if (GeoMath::IntersectPerpendicular(r.OrigUpperInner.Y, r.OrigUpperInner.Z, r.CurrEupperBJ.Y, r.CurrEupperBJ.Z,
                                        r.OrigLowerInner.Y, r.OrigLowerInner.Z, r.CurrBlowerBJ.Y, r.CurrBlowerBJ.Z, true,
                                        "Perp to Current UpperInner on Lower A-arm line R", y, z))
      r.CurrPerpUpper.Y = y, r.CurrPerpUpper.Z = z;
  }
  // 9, 10. The solved arms at the design ball joints' stations, their centres.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    if (!s.Closed) continue;
    const tArms arms = Arms(s.CurrAlowerF, s.CurrBlowerBJ, s.CurrClowerR, s.CurrDupperF, s.CurrEupperBJ, s.CurrFupperR,
                            s.OrigBlowerBJ.X, s.OrigEupperBJ.X, right);
    s.CurrLowerInner = arms.lowerInner, s.CurrUpperInner = arms.upperInner;
    s.CurrLowerAngle = arms.lowerAngle, s.CurrUpperAngle = arms.upperAngle;
    s.CurrKinematic = s.CurrContact;
    if (s.UpperArm) {
      if (!front_view::Cross(s.CurrLowerInner, s.CurrBlowerBJ, s.CurrUpperInner, s.CurrEupperBJ, s.CurrContact.X, true,
                             right ? "GeoRCmovementUnit Curr Kinematic Right"
                                   : "GeoRCmovementUnit PerformAnalysis Curr Kinematic Left",
                             s.CurrKinematic))
        s.CurrKinematic = kMarkPoint;
    } else {
      // No arm to construct it from: the centre is the one the solver found for this car
      // (the design one when nothing was solved).
      s.CurrUpperInner = kMarkPoint;
      s.CurrUpperAngle = kNoFourBarValue;
      s.CurrKinematic = HaveSolved ? SolverCentre(g, right, s.CurrContact, CurrRide) : s.OrigKinematic;
    }
    CurrentCentreFigures(s, CenterGravity);
  }
  if (debug) return;
  // 12 (geometry form first): the desired points of the solved position.
  const auto desired = [this](bool right, bool reverse, bool memo) {
    tRcSide& s = SideOf(right);
    if (!s.Closed || !s.UpperArm) return;
    tDesiredCall call;
    call.Right = right;
    call.Memo = memo;
    call.Reverse = reverse;
    call.Name = std::string(reverse ? "Reverse " : "Current ") + SideName(right);
    call.KeepRollCentre = reverse ? s.CurrKineUCG : s.OrigKineUCG;
    call.Contact = reverse ? s.OrigContact : s.CurrContact;
    call.LowerInner = reverse ? s.OrigLowerInner : s.CurrLowerInner;
    call.LowerBJ = reverse ? s.OrigBlowerBJ : s.CurrBlowerBJ;
    call.UpperBJ = reverse ? s.OrigEupperBJ : s.CurrEupperBJ;
    call.StoresWanted = true;
    CalculateDesired(call);
  };
  if (geometry) {
    desired(true, false, true);
    r.WantAngle = Direction(r.CurrEupperBJ, r.WantKinematic) - Direction(r.CurrBlowerBJ, r.WantKinematic);
    desired(false, false, true);
  }
  if (!Right.UpperArm) {
    // The linkages are the upper arm's: none to build.
    LowerAarmFourBarChange = LowerAarmContactChange = UpperAarmContactChange = kNoFourBarValue;
    if (movement)
      for (const bool reverse : {true, false}) desired(false, reverse, ShowNumbers);
    return;
  }
  // 11. The four linkages of the right corner, static and solved.
  const tRcSide& c = Right;
  struct tRow {
    tStaticLinkage linkage;
    t3Dpoint b1A, b2A, m1A, m2A, moveAddA, baseAddA;
  };
  // Each auxiliary line runs from its pivot to the point constructed on the other line:
  // the four-bar report measures that second end's offset along the arm from the upper
  // pivot, a leg of the right triangle it closes with the two inner pivots.
  const tRow rows[4] = {
      {{c.OrigLowerInner, c.OrigUpperInner, c.OrigBlowerBJ, c.OrigEupperBJ, c.OrigContact, c.OrigKineUCG, 0,
        c.OrigLowerInner, geometry ? c.OrigFootUpper : c.OrigPerpUpper},
       c.CurrLowerInner, c.CurrUpperInner, c.CurrBlowerBJ, c.CurrEupperBJ, c.CurrContact, c.CurrKineUCG},
      {{c.OrigLowerInner, c.OrigBlowerBJ, c.OrigUpperInner, c.OrigEupperBJ, c.OrigContact, c.OrigKineUCG, 0,
        geometry ? c.OrigUpperInner : c.OrigLowerInner, geometry ? c.OrigFootUpper : c.OrigPerpUpper},
       c.CurrLowerInner, c.CurrBlowerBJ, c.CurrUpperInner, c.CurrEupperBJ, c.CurrContact, c.CurrKineUCG},
      {{c.OrigLowerInner, c.OrigBlowerBJ, c.OrigKineUCG, c.OrigContact, c.OrigEupperBJ, c.OrigUpperInner, 1,
        c.OrigLowerInner, c.OrigFootLowerICCP},
       c.CurrLowerInner, c.CurrBlowerBJ, c.OrigKineUCG, c.CurrContact, c.CurrEupperBJ, c.CurrUpperInner},
      {{c.OrigUpperInner, c.OrigEupperBJ, c.OrigKineUCG, c.OrigContact, c.OrigBlowerBJ, c.OrigLowerInner, 1,
        c.OrigUpperInner, c.OrigFootUpperICCP},
       c.CurrUpperInner, c.CurrEupperBJ, c.OrigKineUCG, c.CurrContact, c.CurrBlowerBJ, c.CurrLowerInner},
  };
  for (int n = 0; n < 4; ++n) {
    tFourBarTheory& f = FourBars[static_cast<std::size_t>(n)];
    const tRow& row = rows[n];
    SetUpStatic(f, row.linkage, n > 0, CenterGravity);
    if (geometry && n == kChassisFourBar) {
      f.SetPerp(c.OrigLowerInner, c.OrigPerpUpper);
      f.SetExtraA(c.CurrLowerInner, c.CurrFootUpper);
      f.SetPerpA(c.OrigLowerInner, c.OrigPerpUpper);
    } else if (geometry && n == kLowerAarmFourBar) {
      f.SetPerp(c.OrigUpperInner, c.OrigPerpUpper);
      f.SetPerpA(c.OrigUpperInner, c.CurrPerpUpper);
    }
    f.Determine4barInstantCenter();
    f.Determine4barInverseCenter();
    f.SetBaseAlter(row.b1A, row.b2A, CurrRide);
    f.SetMoveAlter(row.m1A, row.m2A, false);
    f.SetMoveAddA(row.moveAddA);
    f.SetBaseAddA(row.baseAddA);
    f.SetBas2AddA(CenterGravity);
    f.Determine4barInstantCenterAlter();
    f.Determine4barInverseCenterAlter();
  }
  const double lowerTurn = c.OrigLowerAngle - c.CurrLowerAngle;
  FourBars[kChassisFourBar].EstimateMoveOneRotation("Camber change", lowerTurn);
  FourBars[kChassisFourBar].Calculate4barEstimates();
  const double g0 = Quot(GeoMath::PointDistance(c.OrigKinematic, c.OrigBlowerBJ),
                         GeoMath::PointDistance(c.OrigKinematic, c.OrigContact));
  const double deltaLower =
      Prod(-1.0, FourBars[kLowerAarmFourBar].EstimateBaseTwoRotation("LowerAarmFourBar: Upper A-arm change",
                                                                      Prod(CurrRide, g0)));
  FourBars[kLowerAarmFourBar].Calculate4barEstimates();
  const double deltaContact =
      FourBars[kLowerAarmContact].EstimateBaseTwoRotation("LowerAarmContact: IC-CP change", CurrRide);
  const double deltaUpper = FourBars[kUpperAarmContact].EstimateMoveOneRotation("Upper A-arm change", lowerTurn);
  FourBars[kUpperAarmContact].EstimateBaseTwoRotation("UpperAarmContact: Upper A-arm change", CurrRide);
  // How far each arc's radius changes for the angle change (-99 for arms parallel in
  // the front view).
  const double theta = c.OrigUpperAngle - c.OrigLowerAngle;
  const auto radiusChange = [theta](double chord, double delta) {
    return Diff(Quot(chord, Rad(Sum(theta, delta))), Quot(chord, Rad(theta)));
  };
  const double toUCG = GeoMath::PointDistance(c.OrigLowerInner, c.OrigKineUCG);
  LowerAarmFourBarChange = radiusChange(GeoMath::PointDistance(c.OrigUpperInner, c.OrigLowerInner), deltaLower);
  LowerAarmContactChange = Prod(-1.0, radiusChange(toUCG, deltaContact));
  UpperAarmContactChange = Prod(-1.0, radiusChange(toUCG, deltaUpper));
  // 12 (movement form): reverse, then current, each side.
  if (movement) {
    for (const bool right : {true, false}) {
      desired(right, true, ShowNumbers);
      desired(right, false, ShowNumbers);
    }
  }
}

void tRcAnalysis::SetUpStaticFourBars() {
  // The numeric method: the five linkages of the design corner, static only, their
  // estimates for the form's ride movement.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    s.OrigFootUpper = front_view::Foot(s.OrigEupperBJ, s.OrigUpperInner, s.OrigLowerInner);
    s.OrigFootLower = front_view::Foot(s.OrigBlowerBJ, s.OrigLowerInner, s.OrigUpperInner);
  }
  const tRcSide& c = Right;
  const tStaticLinkage rows[kRcFourBars] = {
      {c.OrigLowerInner, c.OrigUpperInner, c.OrigBlowerBJ, c.OrigEupperBJ, c.OrigContact, c.OrigKineUCG, 0,
       c.OrigUpperInner, c.OrigFootLower},
      {c.OrigLowerInner, c.OrigBlowerBJ, c.OrigUpperInner, c.OrigEupperBJ, c.OrigContact, c.OrigKineUCG, 0,
       c.OrigUpperInner, c.OrigFootLower},
      {c.OrigLowerInner, c.OrigBlowerBJ, c.OrigKineUCG, c.OrigContact, c.OrigEupperBJ, c.OrigUpperInner, 1,
       c.OrigLowerInner, c.OrigFootLowerICCP},
      {c.OrigUpperInner, c.OrigEupperBJ, c.OrigKineUCG, c.OrigContact, c.OrigBlowerBJ, c.OrigLowerInner, 1,
       c.OrigUpperInner, c.OrigFootUpperICCP},
      {c.OrigLowerInner, c.OrigBlowerBJ, c.DesiredUpperIN, c.OrigEupperBJ, c.OrigContact, c.OrigKineUCG, 0,
       c.OrigLowerInner, c.OrigFootUpper},
  };
  for (int n = 0; n < kRcFourBars; ++n) {
    tFourBarTheory& f = FourBars[static_cast<std::size_t>(n)];
    SetUpStatic(f, rows[n], n > 0, CenterGravity);
    f.Determine4barInstantCenter();
    f.Determine4barInverseCenter();
    f.SetStaticOnly(true);
  }
  const double g0 = Quot(GeoMath::PointDistance(c.OrigKinematic, c.OrigBlowerBJ),
                         GeoMath::PointDistance(c.OrigKinematic, c.OrigContact));
  FourBars[kChassisFourBar].Calculate4barEstimates();
  FourBars[kLowerAarmFourBar].EstimateBaseTwoRotation("LowerAarmFourBar: Upper A-arm change", Prod(RideMovement, g0));
  FourBars[kLowerAarmFourBar].Calculate4barEstimates();
  FourBars[kLowerAarmContact].EstimateBaseTwoRotation("LowerAarmContact: IC-CP change", RideMovement);
  FourBars[kUpperAarmContact].EstimateBaseTwoRotation("UpperAarmContact: Upper A-arm change", RideMovement);
}

void tRcAnalysis::SimulateRideMovement() {
  RideSimulated = true;
  CurrRide = kSimulatedRide;
  bool reached = true;
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    s.CurrContact = s.OrigContact, s.CurrAlowerF = s.OrigAlowerF, s.CurrBlowerBJ = s.OrigBlowerBJ;
    s.CurrClowerR = s.OrigClowerR, s.CurrDupperF = s.OrigDupperF, s.CurrEupperBJ = s.OrigEupperBJ;
    s.CurrFupperR = s.OrigFupperR, s.CurrHubCent = s.OrigHubCenter;
    // Each moving point lowered by the ride and swung about its centre to that height;
    // the left corner moves as the right one does.
    const auto swing = [&](t3Dpoint& current, const t3Dpoint& design, const t3Dpoint& centre) {
      current.Z = design.Z - CurrRide;
      current.Y = SwingToHeight(centre, design, current);
      reached = reached && current.Y != kNoFourBarValue;
    };
    swing(s.CurrContact, s.OrigContact, s.OrigKinematic);
    swing(s.CurrHubCent, s.OrigHubCenter, s.OrigKinematic);
    swing(s.CurrBlowerBJ, s.OrigBlowerBJ, s.OrigLowerInner);
    swing(s.CurrEupperBJ, s.OrigEupperBJ, s.OrigUpperInner);
    s.CurrCamber = Sum(Prod(CurrRide, s.CamberDeriv), s.StaticCamber);
  }
  const tRcSide& r = Right;
  const auto distance = [&](const t3Dpoint& p) { return ResultText10(GeoMath::PointDistance(r.OrigKinematic, p)); };
  platform::ShowMessage(platform::Lines(
      {"InsCenLength" + distance(r.OrigContact), "InsCen_HubCn" + distance(r.OrigHubCenter),
       "InsCen_LowBJ" + distance(r.OrigBlowerBJ), "InsCen_UppBJ" + distance(r.OrigEupperBJ),
       "CurrContact_R" + ResultVectorText10(r.CurrContact), "CurrHubCent_R" + ResultVectorText10(r.CurrHubCent),
       "CurrBlowerBJR" + ResultVectorText10(r.CurrBlowerBJ), "CurrEupperBJR" + ResultVectorText10(r.CurrEupperBJ),
       "CurrCamberR " + ResultText10(r.CurrCamber)}));
  if (!reached)
    platform::ShowMessage("GeoRCmovementUnit  SimulateRideMovement  a ride of 1.0 takes a point beyond the reach of "
                          "its arm: its place is -99.",
                          platform::MessageKind::Warning);
}

void tRcAnalysis::ShowRideDerivatives() {
  DerivativeLabels.clear();
  if (!(std::fabs(CurrRide) > kNoMovement) || !Right.Closed || !Right.UpperArm) return;
  const tRcSide& s = Right;
  const double lo = GeoMath::PointDistance(s.OrigKinematic, s.OrigContact);
  const double lc = GeoMath::PointDistance(s.CurrKinematic, s.CurrContact);
  const double lw = GeoMath::PointDistance(s.WantKinematic, s.CurrContact);
  WantRate = Quot(lw - lo, CurrRide);
  DerivativeLabels = {
      {"DerivIClengthLabel", "dLength/dRide" + ResultText10(Quot(lc - lo, CurrRide))},
      {"DerivWantLengthLabel", "dWant / dRide" + ResultText10(WantRate)},
      {"DerivOrigInclineLabel",
       "Orig Incline" + ResultText15(Quot(Quot(s.OrigKinematic.Z - s.OrigContact.Z, lo), CurrRide))},
      {"DerivCurrInclineLabel",
       "Curr Incline" + ResultText15(Quot(Quot(s.CurrKinematic.Z - s.CurrContact.Z, lc), CurrRide))},
      {"DerivWantInclineLabel",
       "Want Incline" + ResultText15(Quot(Quot(s.WantKinematic.Z - s.CurrContact.Z, lw), CurrRide))},
  };
}

void tRcAnalysis::PerformFundamental(const TSuspensionGeometryRecord& g) {
  // 7. The file's last stored position, its points lowered by its ride (at every ride:
  // nothing is simulated); a file without one is taken at its design position.
  const int last = LastResultPoint(g);
  HaveSolved = last >= 0;
  CurrRide = Roll = Steer = 0.0;
  Right.Closed = Left.Closed = true;
  std::vector<double> v;
  if (HaveSolved) {
    v = ResultVector(g, last);
    CurrRide = v[kRide], Roll = v[kRoll], Steer = v[kSteer];
    // Said once an opening or a report, in one box: the theory analysis reads the same position.
    RunNotes.Roll = std::fabs(Roll) > kNoMovement;
    RunNotes.Steer = std::fabs(Steer) > kNoMovement;
    std::vector<std::string> notes = MissingNotes;
    if (RunNotes.Roll) notes.push_back("This file has Roll " + ResultText15(Roll));
    if (RunNotes.Steer) notes.push_back("This file has Steer" + ResultText15(Steer));
    MarkOpenSides(Right, Left, v, notes);
    if (!notes.empty()) platform::ShowMessage(platform::Lines(std::span<const std::string>(notes)));
  } else {
    platform::ShowMessage("GeoRCfundamentalUnit  PerformAnalysis  " + FileName +
                          " has no solved position: its design position is analysed.");
  }
  FourBarMovement = CurrRide;
  RideSimulated = false;
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    if (!s.Closed) continue;
    const auto at = [&](int n) {
      if (!HaveSolved) return right ? DesignPoint(g, n) : TrueDesignPoint(g, LeftTwin(n));
      t3Dpoint p = SolvedPoint(g, right ? n : LeftTwin(n));
      p.Z -= CurrRide;
      return p;
    };
    s.CurrContact = at(kContact), s.CurrAlowerF = at(kA), s.CurrBlowerBJ = at(kB), s.CurrClowerR = at(kC);
    s.CurrDupperF = at(kD), s.CurrEupperBJ = at(kE), s.CurrFupperR = at(kF);
    s.CurrCamber = HaveSolved ? g.Results_Vector.at(right ? kCamberRight : kCamberLeft) : s.StaticCamber;
    // 9, 10. The arms at the solved lower and the design upper ball joint's station.
    const tArms arms = Arms(s.CurrAlowerF, s.CurrBlowerBJ, s.CurrClowerR, s.CurrDupperF, s.CurrEupperBJ, s.CurrFupperR,
                            s.CurrBlowerBJ.X, s.OrigEupperBJ.X, right);
    s.CurrLowerInner = arms.lowerInner, s.CurrUpperInner = arms.upperInner;
    s.CurrKinematic = s.CurrContact;
    if (s.UpperArm) {
      if (!front_view::Cross(s.CurrLowerInner, s.CurrBlowerBJ, s.CurrUpperInner, s.CurrEupperBJ, s.CurrContact.X, true,
                             std::string("GeoRCfundamentalUnit Curr Kinematic ") + SideName(right), s.CurrKinematic))
        s.CurrKinematic = kMarkPoint;
    } else {
      s.CurrUpperInner = kMarkPoint;
      s.CurrKinematic = HaveSolved ? SolverCentre(g, right, s.CurrContact, CurrRide) : s.OrigKinematic;
    }
    CurrentCentreFigures(s, CenterGravity);
  }
  // 12. The desired points of the stored position.
  for (const bool right : {true, false}) {
    tRcSide& s = SideOf(right);
    if (!s.Closed || !s.UpperArm) continue;
    tDesiredCall call;
    call.Right = right;
    call.Memo = true;
    call.Name = std::string("Current ") + SideName(right);
    call.KeepRollCentre = s.OrigKineUCG, call.Contact = s.CurrContact, call.LowerInner = s.CurrLowerInner;
    call.LowerBJ = s.CurrBlowerBJ, call.UpperBJ = s.CurrEupperBJ;
    call.StoresWanted = true;
    CalculateDesired(call);
  }
}
