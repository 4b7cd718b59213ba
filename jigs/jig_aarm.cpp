// The A-arm jig record: placing the part, its extra and auxiliary points, names and
// flags, the checks that the points still fit, and the turns of steering arms.

#include "jigs/jig_aarm.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/date_time_value.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// Tolerance in the length unit of the points. AcceptChanges applies it to each point,
// VerifyJigAarm to the sum of three distances, and RotateToPoint to the target's distance from the
// jig Z axis.
constexpr double kSame = 0.001;

// A template so that one switch serves both the const and the plain accessor: the returned
// reference is const when Jig is. Aux6 has no case of its own, so a new enumerator without a case
// would silently share Jig6.
template <class Jig>
auto& JigSlot(Jig& jig, tAarmPoint which) {
  switch (which) {
    case tAarmPoint::A: return jig.JigA;
    case tAarmPoint::B: return jig.JigB;
    case tAarmPoint::C: return jig.JigC;
    case tAarmPoint::B2: return jig.JigB2;
    case tAarmPoint::P: return jig.JigP;
    case tAarmPoint::Q: return jig.JigQ;
    case tAarmPoint::MoveA: return jig.JigMoveA;
    case tAarmPoint::MoveB: return jig.JigMoveB;
    case tAarmPoint::MoveC: return jig.JigMoveC;
    case tAarmPoint::Aux1: return jig.Jig1;
    case tAarmPoint::Aux2: return jig.Jig2;
    case tAarmPoint::Aux3: return jig.Jig3;
    case tAarmPoint::Aux4: return jig.Jig4;
    case tAarmPoint::Aux5: return jig.Jig5;
    default: return jig.Jig6;
  }
}

// The aux body points are in an array, not in separate fields: Aux1 gives index 0 and Aux6 index
// 5, which holds only while the six stay consecutive in the enumeration.
template <class Jig>
auto& BodySlot(Jig& jig, tAarmPoint which) {
  switch (which) {
    case tAarmPoint::A: return jig.BodyA;
    case tAarmPoint::B: return jig.BodyB;
    case tAarmPoint::C: return jig.BodyC;
    case tAarmPoint::B2: return jig.BodyB2;
    case tAarmPoint::P: return jig.BodyP;
    case tAarmPoint::Q: return jig.BodyQ;
    case tAarmPoint::MoveA: return jig.MoveA;
    case tAarmPoint::MoveB: return jig.MoveB;
    case tAarmPoint::MoveC: return jig.MoveC;
    default: return jig.BodyAux[static_cast<std::size_t>(static_cast<int>(which) - static_cast<int>(tAarmPoint::Aux1))];
  }
}

// The enumerator's value is the place in InitialBody and InitialJig: A is 0, MoveA 6, Aux1 9.
// Reordering tAarmPoint moves entries in both tables.
std::size_t Index(tAarmPoint which) { return static_cast<std::size_t>(which); }

// Stores a body point and its jig point (and, when asked, both as initial points).
void StoreBodyPoint(tJigAarmData& jig, tAarmPoint which, const t3Dpoint& body, tInitial initial) {
  // The jig point comes from the placement the part has now, so SetAarmPoints must have succeeded
  // first.
  AarmBodyPoint(jig, which) = ToGeo(body);
  AarmJigPoint(jig, which) = ToGeo(PointOnJig(jig.Part, body));
  if (initial == tInitial::Set) {
    jig.InitialBody[Index(which)] = AarmBodyPoint(jig, which);
    jig.InitialJig[Index(which)] = AarmJigPoint(jig, which);
  }
}

std::string Cut(const std::string& text, std::size_t n) { return text.substr(0, n); }

}  // namespace

tGeoPoint& AarmJigPoint(tJigAarmData& jig, tAarmPoint which) { return JigSlot(jig, which); }
const tGeoPoint& AarmJigPoint(const tJigAarmData& jig, tAarmPoint which) { return JigSlot(jig, which); }
tGeoPoint& AarmBodyPoint(tJigAarmData& jig, tAarmPoint which) { return BodySlot(jig, which); }
const tGeoPoint& AarmBodyPoint(const tJigAarmData& jig, tAarmPoint which) { return BodySlot(jig, which); }

void Init(tJigAarmData& jig, const std::string& description, bool metric, bool leftSide) {
  std::vector<std::string> notes = std::move(jig.Notes);
  jig = tJigAarmData{};
  jig.Notes = std::move(notes);
  jig.Notes.clear();
  jig.Metric = metric;
  jig.LeftSide = leftSide;
  jig.AarmDescrip = Cut(description, 80);
  jig.CreatedTime = DateTimeNow();
  // Only the body moves start at zero; the jig moves are set by the first ClearMoves.
  jig.JigMoveA = jig.JigMoveB = jig.JigMoveC = kJigPointNotSet;
  jig.InitialBody.fill(kJigPointNotSet);
  jig.InitialJig.fill(kJigPointNotSet);
  ::Init(jig.Part, "O_Jig_Aarm_Unit = " + Cut(description, 38));
}

void Done(tJigAarmData& jig) {
  jig.Notes.clear();
  ::Done(jig.Part);
}

void SetTrace(tJigAarmData& jig, bool on) { ::SetTrace(jig.Part, on); }

// Success replaces the frame and jig A, B and C, yet B2, P, Q and the aux points keep jig
// coordinates worked out in the previous frame. SetExtraPoints and SetAuxPoints must follow to
// bring them into the new one.
bool SetAarmPoints(tJigAarmData& jig, const tAarmBodyPoints& points, tJigAxes axes, int xoffsetMode,
                   tInitial initial) {
  // The frame first: points that define none leave the part, and so the record, as they were.
  if (!RotateToJig(jig.Part, {points.A, points.C, points.B}, axes, xoffsetMode)) return false;
  jig.PointsTime = DateTimeNow();
  jig.BodyA = ToGeo(points.A);
  jig.BodyB = ToGeo(points.B);
  jig.BodyC = ToGeo(points.C);
  if (initial == tInitial::Set) {
    jig.InitialBody[Index(tAarmPoint::A)] = jig.BodyA;
    jig.InitialBody[Index(tAarmPoint::B)] = jig.BodyB;
    jig.InitialBody[Index(tAarmPoint::C)] = jig.BodyC;
  }
  // The moves turn into the body by the new placement.
  ClearMoves(jig);
  // Read back from the part, since an axis passed as 0 has been replaced by the part's own choice.
  // VerifyJigAarm and RotatePointP need the axes really used.
  const tJigAxes chosen = GetAxisNumbers(jig.Part);
  jig.AarmMajor = chosen.Major;
  jig.AarmMinor = chosen.Minor;
  jig.XoffsetMode = xoffsetMode;
  for (tAarmPoint which : {tAarmPoint::A, tAarmPoint::B, tAarmPoint::C}) {
    AarmJigPoint(jig, which) = ToGeo(PointOnJig(jig.Part, To3D(AarmBodyPoint(jig, which))));
    if (initial == tInitial::Set) jig.InitialJig[Index(which)] = AarmJigPoint(jig, which);
  }
  return true;
}

void SetExtraPoints(tJigAarmData& jig, const tAarmExtraPoints& points, tInitial initial) {
  StoreBodyPoint(jig, tAarmPoint::B2, points.B2, initial);
  StoreBodyPoint(jig, tAarmPoint::P, points.P, initial);
  StoreBodyPoint(jig, tAarmPoint::Q, points.Q, initial);
  jig.HaveB2 = points.HaveB2;
  jig.HaveP = points.HaveP;
  jig.HaveQ = points.HaveQ;
}

void SetAuxPoints(tJigAarmData& jig, const std::array<t3Dpoint, 6>& aux, tInitial initial) {
  for (int n = 1; n <= 6; ++n) StoreBodyPoint(jig, AuxPoint(n), aux[static_cast<std::size_t>(n - 1)], initial);
}

void SetSpecialDirection(tJigAarmData& jig, const t3Dpoint& point) {
  jig.Special = ToGeo(point);
  ::SetSpecialDirection(jig.Part, point);
}

// The body moves are turned through the part's current placement, so this belongs after
// RotateToJig. The move entries of InitialJig are zeroed, those of InitialBody are left alone.
void ClearMoves(tJigAarmData& jig) {
  for (tAarmPoint move : {tAarmPoint::MoveA, tAarmPoint::MoveB, tAarmPoint::MoveC}) {
    AarmJigPoint(jig, move) = tGeoPoint{};
    jig.InitialJig[Index(move)] = tGeoPoint{};
    AarmBodyPoint(jig, move) = ToGeo(VectorToBody(jig.Part, t3Dpoint{}));
  }
}

void SetAuxiliaryFlags(tJigAarmData& jig, const std::array<int, 6>& attach, int armCode,
                       const std::array<bool, 6>& have) {
  // Each flag is overwritten, so an attachment from an earlier call is dropped. With armCode 2,
  // attach {2, 1, 2, ...} and have {true, true, false, ...}, Aux1 is attached, Aux2 has another
  // code and Aux3 is absent.
  for (std::size_t i = 0; i < 6; ++i) jig.AuxAttached[i] = have[i] && attach[i] == armCode;
}

void SetPointNames(tJigAarmData& jig, const std::string& a, const std::string& b, const std::string& c) {
  // PointNames holds A, B, C, P, Q in slots 0 to 4, cut to four characters: "Front" becomes
  // "Fron". Index does not fit this table, because B2 comes between C and P in tAarmPoint.
  jig.PointNames[0] = Cut(a, 4);
  jig.PointNames[1] = Cut(b, 4);
  jig.PointNames[2] = Cut(c, 4);
}

void SetExtraPointNames(tJigAarmData& jig, const std::string& p, const std::string& q) {
  jig.PointNames[3] = Cut(p, 4);
  jig.PointNames[4] = Cut(q, 4);
}

void SetAux1Name(tJigAarmData& jig, const std::string& name) { jig.AuxNames[0] = Cut(name, 15); }

void RenamePointNumber(tJigAarmData& jig, int n, const std::string& name) {
  // Tested before the cast below, where 0 - 1 would turn into a huge index.
  if (n < 1 || n > 6) {
    platform::ShowMessage("O_Jig_Aarm_Unit  RenamePointNumber( " + std::to_string(n) + " ... ) undefined");
    return;
  }
  jig.AuxNames[static_cast<std::size_t>(n - 1)] = Cut(name, 15);
}

tJigAxes GetAxisSettings(const tJigAarmData& jig, int& xoffsetMode) {
  xoffsetMode = jig.XoffsetMode;
  return {jig.AarmMajor, jig.AarmMinor};
}

bool CheckAxes(const tJigAarmData& jig, int major, int minor) {
  if (jig.AarmMajor == major && jig.AarmMinor == minor) return true;
  platform::ShowMessage(platform::Lines(
      {"A-arm Axis unexpected", "AarmDescrip= " + jig.AarmDescrip,
       "Major " + std::to_string(jig.AarmMajor) + " vs. " + std::to_string(major) + " expected",
       "Minor " + std::to_string(jig.AarmMinor) + " vs. " + std::to_string(minor) + " expected"}));
  return false;
}

t3Dpoint GetMovedPointA(const tJigAarmData& jig) { return To3D(jig.BodyA + jig.MoveA); }
t3Dpoint GetMovedPointC(const tJigAarmData& jig) { return To3D(jig.BodyC + jig.MoveC); }
// Taken between jig points, so SetAarmPoints or ReadAarmFile must have filled them.
double GetLengthAB(const tJigAarmData& jig) { return Distance(jig.JigA, jig.JigB); }
double GetLengthCB(const tJigAarmData& jig) { return Distance(jig.JigC, jig.JigB); }

bool VerifyJigAarm(const tJigAarmData& jig, const tAarmBodyPoints& points, tJigShow show,
                   tConstrained constrained) {
  // A separate part is placed, so the check leaves jig.Part as it is. The stored axes and offset
  // mode are reused because another choice could give the same arm other jig coordinates.
  tJigPart verify;
  ::Init(verify, "Verify");
  // Points that define no frame fit no jig (RotateToJig says why).
  if (!RotateToJig(verify, {points.A, points.C, points.B}, {jig.AarmMajor, jig.AarmMinor}, jig.XoffsetMode))
    return false;
  const tGeoPoint a = ToGeo(PointOnJig(verify, points.A));
  const tGeoPoint b = ToGeo(PointOnJig(verify, points.B));
  const tGeoPoint c = ToGeo(PointOnJig(verify, points.C));
  // The three misfits are added, not tested singly: 0.0004 at each point gives 0.0012 and fails,
  // though each alone is under 0.001.
  const double sum = Distance(a, jig.JigA) + Distance(b, jig.JigB) + Distance(c, jig.JigC);
  if (show == tJigShow::Show) {
    platform::ShowMessage(platform::Lines(
        {"Verify " + jig.AarmDescrip + " A-arm  Dist=" + RealToText15(sum),
         constrained == tConstrained::Yes ? "This A-Arm is CONSTRAINED" : "This A-Arm is NOT constrained",
         "JigPointA" + VectorToText10(jig.JigA), "VerifyA" + VectorToText10(a),
         "JigPointB" + VectorToText10(jig.JigB), "VerifyB" + VectorToText10(b),
         "JigPointC" + VectorToText10(jig.JigC), "VerifyC" + VectorToText10(c), "O_Jig_Aarm_unit  VerifyJigAarm"}));
  }
  return sum < kSame;
}

bool AcceptChanges(const tJigAarmData& jig) {
  std::vector<std::string> lines{jig.AarmDescrip + " changes"};
  bool any = false;
  // Works on body points, so a new placement that alters only jig coordinates does not count as a
  // change.
  auto compare = [&](tAarmPoint which, const std::string& label) {
    const tGeoPoint& now = AarmBodyPoint(jig, which);
    const tGeoPoint& initial = jig.InitialBody[Index(which)];
    if (Distance(now, initial) <= kSame) return;
    any = true;
    lines.push_back("Orig " + label + VectorToText10(initial));
    lines.push_back("Move " + label + VectorToText10(now));
  };
  compare(tAarmPoint::A, "A");
  compare(tAarmPoint::B, "B");
  compare(tAarmPoint::C, "C");
  // P and Q are compared only when present, and an aux point only when attached to this arm. B2
  // takes no part in the list.
  if (jig.HaveP) compare(tAarmPoint::P, "P");
  if (jig.HaveQ) compare(tAarmPoint::Q, "Q");
  for (int n = 1; n <= 6; ++n)
    if (jig.AuxAttached[static_cast<std::size_t>(n - 1)]) compare(AuxPoint(n), std::to_string(n));
  // The question follows even when nothing changed, so the caller can still get false.
  if (!any) lines.push_back("NO POINTS CHANGED");
  lines.push_back("Do you ACCEPT these changes?");
  return platform::AskYesNo(platform::Lines(lines));
}

t3Dpoint RotatePointP(const tJigAarmData& jig, const t3Dpoint& jigPoint, double Angle) {
  const std::string axes = "AarmMajor " + std::to_string(jig.AarmMajor);
  const std::string minor = "AarmMinor " + std::to_string(jig.AarmMinor);
  if (jig.AarmMajor == 3 && jig.AarmMinor == 2) {
    // Polar form in the jig XY plane: the radius stays and Angle is added to the direction, while
    // Z and ID carry over. For (3, 4) turned by 90 degrees, r is 5 and the direction goes from
    // 53.13 to 143.13 degrees, giving (-4, 3).
    const double r = std::hypot(jigPoint.X, jigPoint.Y);
    const double theta = GeoMath::AngleOfVector(jigPoint.Y, jigPoint.X) + Angle * std::numbers::pi / 180.0;
    return MountOnBody(jig.Part, {r * std::cos(theta), r * std::sin(theta), jigPoint.Z, jigPoint.ID});
  }
  if (jig.AarmMajor == 3) {
    platform::ShowMessage(platform::Lines({"RotatePointP in O_Jig_Aarm_Unit", axes, minor + " NYI"}));
  } else if (jig.AarmMajor == 1) {
    platform::ShowMessage(platform::Lines({"MoveAxis=1      O_Jig_Aarm_Unit", axes, minor}));
    platform::ShowMessage(platform::Lines(
        {"RotatePointP in O_Jig_Aarm_Unit", "JigPointA" + VectorToText10(jig.JigA),
         "JigPointC" + VectorToText10(jig.JigC), "JigPointB" + VectorToText10(jig.JigB),
         "JigPointP" + VectorToText10(jig.JigP), "SteerAngle" + RealToText10(Angle),
         "Dist is =" + RealToText10(std::hypot(jig.JigP.X, jig.JigP.Y))}));
  } else if (jig.AarmMajor == 2) {
    platform::ShowMessage(platform::Lines({"MoveAxis=2 NYI  O_Jig_Aarm_Unit", axes, minor}));
  } else {
    platform::ShowMessage(platform::Lines({"RotatePoint has unknown AarmMajor " + std::to_string(jig.AarmMajor), minor}));
  }
  return NotSet(jigPoint.ID);
}

t3Dpoint RotateP(const tJigAarmData& jig, double Angle) { return RotatePointP(jig, To3D(jig.JigP), Angle); }
t3Dpoint RotateQ(const tJigAarmData& jig, double Angle) { return RotatePointP(jig, To3D(jig.JigQ), Angle); }

bool RotateToPoint(const tJigAarmData& jig, const t3Dpoint& Target, double Distance, tAarmTurnedPoint& result) {
  // Cleared first so that each early return leaves both points not set, whatever the caller passed
  // in.
  result = {NotSet(), NotSet()};
  if (jig.AarmMajor != 3) {
    platform::ShowMessage(jig.AarmMajor == 1   ? "RotateToPoint with AarmMajor=1 X-axis Fore-aft NYI"
                          : jig.AarmMajor == 2 ? "RotateToPoint with AarmMajor=2 Y-axis Lateral  NYI"
                                               : "O_Jig_Aarm_Unit  RotateToPoint undefined AarmMajor " +
                                                     std::to_string(jig.AarmMajor) + " NYI");
    return false;
  }
  // Target comes in body coordinates. The triangle is solved in the jig frame, seen along Z, with
  // its corners at the axis, T and B.
  const t3Dpoint T = PointOnJig(jig.Part, Target);
  const tGeoPoint& B = jig.JigB;
  const double dz = std::fabs(T.Z - B.Z);
  const double distAT = std::hypot(T.X, T.Y);
  const double distAB = std::hypot(B.X, B.Y);
  // B keeps its height in the turn, so only the horizontal part of Distance counts: 13 with a
  // height difference of 5 leaves 12. If Distance is less than dz the root is NaN, x becomes NaN
  // too, and the negated comparison below rejects it.
  const double distBT = std::sqrt(Distance * Distance - dz * dz);
  const double thetaB = GeoMath::AngleOfVector(B.Y, B.X);
  const double thetaT = GeoMath::AngleOfVector(T.Y, T.X);
  // A target on the Z axis is equally far from B at every turn, and distAT is a divisor below.
  if (std::fabs(distAT) <= kSame) {
    platform::ShowMessage("SolveTriangle fails because DistAT" + RealToText10(distAT));
    return false;
  }
  // Law of cosines: x is how far the turned B lies along the line from the axis to T, and y is its
  // offset from that line. With distAT 10, distAB 6 and distBT 8, x is 72 / 20 = 3.6, y is 4.8 and
  // gamma is 53.13 degrees.
  const double x = (distAT * distAT + distAB * distAB - distBT * distBT) / (2.0 * distAT);
  // A distance shorter than the height difference leaves no triangle either.
  if (!(std::fabs(x) <= distAB)) {
    platform::ShowMessage(platform::Lines({"SolveTriangle fails because X" + RealToText10(x),
                                           "DistAB" + RealToText10(distAB), "DistAT" + RealToText10(distAT),
                                           "DistBT" + RealToText10(distBT)}));
    return false;
  }
  const double y = std::sqrt(distAB * distAB - x * x);
  const double gamma = GeoMath::AngleOfVector(y, x);
  // The turn is measured from B, the side of T on which B lies: with B on the jig X
  // axis this is the angle from that axis; B elsewhere must not put the arm off by
  // B's own angle.
  const double d = std::remainder(thetaB - thetaT, 2.0 * std::numbers::pi);
  // gamma is the angle B must have from T and d the one it has, so phi is the turn. With gamma
  // 53.13, B at 0 and T at 30 degrees, phi is 23.13: first lands 6.87 degrees from T, second the
  // needed 53.13.
  const double phi = std::fabs(gamma) - std::fabs(d);
  const tGeoPoint first{distAB * std::cos(thetaB + phi), distAB * std::sin(thetaB + phi), B.Z};
  const tGeoPoint second{distAB * std::cos(thetaB - phi), distAB * std::sin(thetaB - phi), B.Z};
  const tGeoPoint t = ToGeo(T);
  // Both senses of the turn are tried in place of tracking the sign of d, and the one whose
  // distance to T in space is nearer the request wins. The qualified name is needed because the
  // parameter Distance hides the function.
  const tGeoPoint& chosen =
      std::fabs(jig_vector::Distance(first, t) - Distance) < std::fabs(jig_vector::Distance(second, t) - Distance)
          ? first
          : second;
  result.Jig = To3D(chosen);
  result.Body = MountOnBody(jig.Part, result.Jig);
  return true;
}
