/*
 * Steers the two uprights of a solid axle by rigid-body frames instead of closed formulas.
 * StartSolidSteer sets the order: initialise the parts, load points and build the chassis and axle
 * frames, place both kingpins, then steer. Each later change of rack travel needs just
 * ProcessSteering, which moves the rack ends and turns the uprights in the order the tie-link
 * option demands. All of it shares one tSolidSteer, where each step reads what earlier ones left
 * and also writes label texts. AcceptSolidSteer is the way back into a record, and EndSolidSteer
 * releases the parts.
 */
#include "analyses/axles/solid_steer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/messages.h"

namespace axles {
namespace {

constexpr int kH = 10, kK = 11, kN = 12, kContact = 13, kP = 16, kQ = 17, kS = 18, kT = 19;
constexpr int kA = 1, kI = 72, kJ = 71;
// Added to a point number for the left side, so P is 16 on the right and 116 on the left.
constexpr int kLeftTwin = 100;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoValue = -99.0;
constexpr double kTolerance = 0.001;
const t3Dpoint kNoPoint{kNoValue, kNoValue, kNoValue, 0};

// The name starts the label keys, as in "Right" + "SteerToeLabel", so changing it breaks the
// lookup of the texts.
const char* SideName(int side) { return side == kSteerRight ? "Right" : "Left"; }
std::size_t At(int side) { return static_cast<std::size_t>(side); }

// The angle of (x, y) in degrees, with 180 added for a negative x.
double Degrees(double y, double x) { return GeoMath::AngleOfVector(y, x) * kDegrees; }

// t = 0 gives a and t = 1 gives b; t is not clamped, so a value outside that range lands beyond
// the ends.
t3Dpoint Lerp(const t3Dpoint& a, const t3Dpoint& b, double t) {
  return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z), 0};
}

// One prefix fills three labels: "LeftAxle" writes LeftAxleXLabel, LeftAxleYLabel and
// LeftAxleZLabel.
void SetPoint(tSolidSteer& st, const std::string& prefix, const t3Dpoint& p) {
  st.Labels[prefix + "XLabel"] = ResultText10(p.X);
  st.Labels[prefix + "YLabel"] = ResultText10(p.Y);
  st.Labels[prefix + "ZLabel"] = ResultText10(p.Z);
}

// A body point carried by a frame's static transform and mounted on its moved body.
t3Dpoint Carried(const tJigPart& frame, const t3Dpoint& p) { return MountOnDynamicBody(frame, PointOnJig(frame, p)); }

// The differences are taken in opposite order on the two sides so that, with K outboard of H, the
// second argument stays positive and no 180 is added. A K that lies 6 outboard and 0.1 further in
// X gives -0.955 on either side.
double ToeOf(const t3Dpoint& h, const t3Dpoint& k, int side) {
  return side == kSteerLeft ? Degrees(h.X - k.X, h.Y - k.Y) : -Degrees(k.X - h.X, k.Y - h.Y);
}

// Whether the side's upright follows the other one through the tie link.
bool DrivenByTieLink(int option, int side) {
  // The option names the side that has the tierod, so the left upright follows under the two Right
  // options and the right one under the two Left options.
  return side == kSteerLeft ? option == kTieLinkRight || option == kTieLinkPRight
                            : option == kTieLinkLeft || option == kTieLinkPLeft;
}
// Whether the side's own tierod is the proportional one, lengthened by the extra length.
bool LengthenedTierod(int option, int side) {
  return side == kSteerLeft ? option == kTieLinkPLeft : option == kTieLinkPRight;
}

// Overwrites the steered points and their labels on both sides, so that figures from an earlier
// rack travel do not stay on show after a failed move.
void ClearSteered(tSolidSteer& st) {
  for (int side : {kSteerRight, kSteerLeft}) {
    tSteerSide& s = st.Side[At(side)];
    s.SteerT = s.SteerS = s.SteerH = s.SteerK = s.SteerContact = kNoPoint;
    s.SteerToe = s.SteerCamber = kNoValue;
    const std::string name = SideName(side);
    SetPoint(st, name + "SteerInput", kNoPoint);
    SetPoint(st, name + "SteeringDyn", kNoPoint);
    st.Labels[name + "SteerToeLabel"] = ResultText10(kNoValue) + " Toe steer";
    st.Labels[name + "SteerCamberLabel"] = ResultText10(kNoValue) + " Camber";
    st.Labels[name + "SteerTireLabel"] = ResultText10(kNoValue) + " TireZ";
  }
}

void SayMovedDistance(int side, const char* which, const t3Dpoint& current, const t3Dpoint& moved) {
  const double d = GeoMath::PointDistance(moved, current);
  // Written as a negation so that a distance that is not a number is reported too; exactly 0.001
  // is also reported.
  if (!(d < kTolerance)) {
    const bool right = side == kSteerRight;
    platform::ShowMessage(std::string("Verify Axle Kingpin ") + which + " " + SideName(side) + "   Distance" +
                          RealToText15(d) + "\r\n" + (right ? "pRearAxleRight CurrentCar" : "pRearAxleLeft CurrentCar") +
                          VectorToText15(current) + "\r\n" +
                          (right ? "Jig Rotation to Dynamic  " : "Jig Rotation to Dynamic ") + VectorToText15(moved));
  }
}

}  // namespace

void StartSolidSteer(const TSuspensionGeometryRecord& r, tSolidSteer& st) {
  st.TieLink = r.Attach_CrossTie;
  // The record holds a percentage: 75 becomes 0.75 here, and AcceptSolidSteer multiplies it back.
  st.Proportion = r.Propor_Tierod * 0.01;
  st.Rack = 0.0;
  st.ExtraLength = 0.0;
  Init(st.Chassis, "Chassis");
  Init(st.Axle[kSteerRight], "Axle_Right");
  Init(st.Axle[kSteerLeft], "Axle_Left");
  Init(st.Upright[kSteerRight], "Upright_Right");
  Init(st.Upright[kSteerLeft], "Upright_Left");
  LoadSteeringPoints(r, st);
  // Both kingpins have to be placed before any steering, because a tie link ties one side's arm
  // end to the other's.
  PlaceKingpin(st, kSteerLeft);
  PlaceKingpin(st, kSteerRight);
  ProcessSteering(st);
}

// Pairs each Init of StartSolidSteer with one Done, for the chassis and for both sides' axle and
// upright parts.
void EndSolidSteer(tSolidSteer& st) {
  Done(st.Chassis);
  for (int side : {kSteerRight, kSteerLeft}) {
    Done(st.Axle[side]);
    Done(st.Upright[side]);
  }
}

void LoadSteeringPoints(const TSuspensionGeometryRecord& r, tSolidSteer& st) {
  for (int side : {kSteerRight, kSteerLeft}) {
    const int twin = side == kSteerLeft ? kLeftTwin : 0;
    // Left design points are stored as right-hand ones and are mirrored here, while the solved
    // points are read as they are. Both sets then lie at their true places, which the frames need
    // since they mix points of both sides.
    const auto design = [&](int n) {
      const t3Dpoint p = PointOf(r.Points[static_cast<std::size_t>(n + twin)]);
      return side == kSteerLeft ? MirrorPoint(p) : p;
    };
    const auto current = [&](int n) { return PointOf(r.CurrentPoints[static_cast<std::size_t>(n + twin)]); };
    tSteerSide& s = st.Side[At(side)];
    s.H = design(kH), s.K = design(kK), s.N = design(kN), s.P = design(kP), s.Q = design(kQ);
    s.S = design(kS), s.T = design(kT), s.A = design(kA), s.I = design(kI), s.J = design(kJ);
    s.DynH = current(kH), s.DynK = current(kK), s.DynN = current(kN), s.DynContact = current(kContact);
    s.DynA = current(kA), s.DynI = current(kI), s.DynJ = current(kJ), s.CurP = current(kP), s.CurQ = current(kQ);
    s.Diameter = side == kSteerRight ? r.Tire_Diameter_Loaded : r.Tire_Diameter_Unload;
    s.Rim = side == kSteerRight ? r.Rim_Width_Loaded : r.Rim_Width_Unload;
    s.ToeStatic = side == kSteerRight ? r.Toe_Setting_Loaded : r.Toe_Setting_Unload;
  }
  tSteerSide& right = st.Side[kSteerRight];
  tSteerSide& left = st.Side[kSteerLeft];
  // The frame is built from three static points and then aligned to the same three in their solved
  // places. The two lists must keep the same order, because the points are matched by position.
  RotateToJig(st.Chassis, {right.A, left.A, right.I}, {2, 1});
  AlignJigToDynamic(st.Chassis, {right.DynA, left.DynA, right.DynI}, 0);
  // Each axle frame uses the H of both sides, so this cannot be merged into the loading loop
  // above, where the left side is not yet read when the right one is handled.
  for (int side : {kSteerRight, kSteerLeft}) {
    const tSteerSide& own = st.Side[At(side)];
    const tSteerSide& other = st.Side[At(1 - side)];
    RotateToJig(st.Axle[side], {own.H, other.H, own.N}, {2, 3});
    AlignJigToDynamic(st.Axle[side], {own.DynH, other.DynH, own.DynN}, 0);
  }

  // Plan-view angle of the line from the left H to the right H. If the right one lies 1 further in
  // X over a Y distance of 60, the axle steer is 0.955 degrees.
  st.AxleSteer = Degrees(right.DynH.X - left.DynH.X, right.DynH.Y - left.DynH.Y);
  st.Labels["AxleSteerLabel"] = ResultText10(st.AxleSteer) + " Axle steer";
  for (int side : {kSteerRight, kSteerLeft}) {
    tSteerSide& s = st.Side[At(side)];
    const std::string name = SideName(side);
    // Side-view angle of H over N, 0 when H stands straight above N; an X offset of 0.5 over a
    // height of 12 gives 2.39 degrees.
    s.Rotation = Degrees(s.DynH.X - s.DynN.X, s.DynH.Z - s.DynN.Z);
    s.ToeDynamic = ToeOf(s.DynH, s.DynK, side);
    SetPoint(st, name + "TireStatic", s.N);
    st.Labels[name + "ToeStaticLabel"] = ResultText10(s.ToeStatic);
    SetPoint(st, name + "TireDyn", s.DynContact);
    // The dynamic tyre row's toe column shows the solved toe of its side.
    st.Labels[name + "ToeDynamicLabel"] = ResultText10(s.ToeDynamic);
    SetPoint(st, name + "LockDyn", s.DynN);
    st.Labels[name + "RotationLabel"] = "Rotation " + ResultTrimmedText10(s.Rotation);
    SetPoint(st, name + "Axle", s.H);
    st.Labels[name + "SteerDynLabel"] = ResultText10(s.ToeDynamic) + " Toe dyn";
  }
}

// Needs the frames made by LoadSteeringPoints. The carried points and the upright frame follow an
// edit of P, Q, S or T only when this runs again.
void PlaceKingpin(tSolidSteer& st, int side) {
  tSteerSide& s = st.Side[At(side)];
  const tJigPart& axle = st.Axle[side];
  s.DynP = Carried(axle, s.P);
  // The record's own solved P is used just for this comparison; the steering goes on with the
  // carried point whatever the distance.
  SayMovedDistance(side, "Upper", s.CurP, s.DynP);
  s.DynQ = Carried(axle, s.Q);
  SayMovedDistance(side, "Lower", s.CurQ, s.DynQ);
  s.DynS = Carried(axle, s.S);
  // The rack end rides on the chassis, not on the axle, so it goes through the other frame. The
  // distance from S to T can therefore change between the static and the solved position.
  s.DynT = Carried(st.Chassis, s.T);
  const std::string name = SideName(side);
  SetPoint(st, name + "UpperDynamic", s.DynP);
  SetPoint(st, name + "LowerDynamic", s.DynQ);
  SetPoint(st, name + "SteerHubDyn", s.DynS);
  SetPoint(st, name + "SteerRackDyn", s.DynT);

  tJigPart& upright = st.Upright[side];
  // Q and P lie on the kingpin and S fixes the turn about it. The alignments here and in
  // SteerUpright pass their points in this same order.
  RotateToJig(upright, {s.Q, s.P, s.S}, {3, 1});
  SetSpecialDirection(upright, s.T);
  AlignBaseToDynamic(upright, {s.DynQ, s.DynP, s.DynS});

  // Side-view lean of the kingpin, positive when P has the larger X: 1 in X over a height of 8
  // gives 7.13 degrees.
  s.CasterStatic = Degrees(s.P.X - s.Q.X, s.P.Z - s.Q.Z);
  s.CasterDynamic = Degrees(s.DynP.X - s.DynQ.X, s.DynP.Z - s.DynQ.Z);
  st.Labels[name + "CasterStaticLabel"] = ResultText10(s.CasterStatic) + " Caster";
  st.Labels[name + "CasterDynamicLabel"] = ResultText10(s.CasterDynamic) + " dyn";
}

bool MoveRack(tSolidSteer& st) {
  tSteerSide& right = st.Side[kSteerRight];
  tSteerSide& left = st.Side[kSteerLeft];
  const double a = GeoMath::PointDistance(left.T, right.T);
  // The length is a divisor below; the negated test also stops a length that is not a number.
  if (!(a > 0.0)) {
    ClearSteered(st);
    platform::ShowMessage("The steering rack ends coincide (rack length 0): the rack cannot be moved.",
                          platform::MessageKind::Warning);
    return false;
  }
  const t3Dpoint& l = left.DynT;
  const t3Dpoint& rr = right.DynT;
  // Static length scales the travel: with a = 20 and a rack input of 0.5, f is 0.025, and a solved
  // rack 20 long moves by 0.5. A negative input moves it to the right.
  const double f = st.Rack / a;
  const t3Dpoint step{f * (l.X - rr.X), f * (l.Y - rr.Y), f * (l.Z - rr.Z), 0};
  // Both ends take the same step, so the rack keeps its length and direction.
  left.SteerT = GeoMath::AddVectors(l, step);
  right.SteerT = GeoMath::AddVectors(rr, step);
  SetPoint(st, "LeftSteerInput", left.SteerT);
  SetPoint(st, "RightSteerInput", right.SteerT);
  return true;
}

// Needs SteerT from MoveRack and the solved points from PlaceKingpin. It can be repeated for the
// same side, as the passes of ProcessSteering do.
void SteerUpright(tSolidSteer& st, int side) {
  tSteerSide& s = st.Side[At(side)];
  const tSteerSide& other = st.Side[At(1 - side)];
  double rod = 0.0;
  t3Dpoint reference;
  if (DrivenByTieLink(st.TieLink, side)) {
    // The tie link keeps its static length between the two arm ends. The other side must already
    // be steered, since its SteerS is the point this arm has to reach.
    rod = GeoMath::PointDistance(s.S, other.S);
    reference = other.SteerS;
  } else {
    rod = GeoMath::PointDistance(s.S, s.T) + (LengthenedTierod(st.TieLink, side) ? st.ExtraLength : 0.0);
    reference = s.SteerT;
  }
  tJigPart& upright = st.Upright[side];
  // An earlier call left the upright turned, so it is put back to the solved position first; the
  // turn then starts from the same place each time.
  AlignJigToDynamic(upright, {s.DynQ, s.DynP, s.DynS}, 0);
  s.SteerS = RotateJigToPointDual(upright, reference, tJigBody::Moved, rod, tJigShow::Show).BodyB;
  // Aligning again with the new arm end takes the turn into the frame, so that H and K below are
  // carried with it. Q and P stay put because they lie on the turning axis.
  AlignJigToDynamic(upright, {s.DynQ, s.DynP, s.SteerS}, 0);
  s.SteerH = Carried(upright, s.H);
  s.SteerK = Carried(upright, s.K);
  // Camber and toe come back through the last two arguments, so the labels below must be written
  // after this call.
  s.SteerContact =
      GeoMath::CalculateTireContact(s.SteerH, s.SteerK, side == kSteerLeft, s.Diameter / 2.0, true, s.SteerCamber,
                                    s.SteerToe);
  const std::string name = SideName(side);
  SetPoint(st, name + "SteeringDyn", s.SteerS);
  st.Labels[name + "SteerToeLabel"] = ResultText10(s.SteerToe) + " Toe steer";
  st.Labels[name + "SteerCamberLabel"] = ResultText10(s.SteerCamber) + " Camber";
  st.Labels[name + "SteerTireLabel"] = ResultText10(s.SteerContact.Z) + " TireZ";
}

// Both uprights must be steered first, as the link point is taken between their arm ends. With the
// other arm at Y -20, the driving one at 20 and p = 0.75, the static point lies at Y 10.
void BalanceTieLink(tSolidSteer& st, int driving) {
  const tSteerSide& d = st.Side[At(driving)];
  const tSteerSide& o = st.Side[At(1 - driving)];
  const double p = st.Proportion;
  tTieLinkDistances& link = st.Link;
  // p = 1 puts the link point at the driving side's arm end.
  link.StaticPoint = Lerp(o.S, d.S, p);
  link.DynamicPoint = Lerp(o.DynS, d.DynS, p);
  link.SteeredPoint = Lerp(o.SteerS, d.SteerS, p);
  link.Static = GeoMath::PointDistance(d.T, link.StaticPoint);
  link.Dynamic = GeoMath::PointDistance(d.DynT, link.DynamicPoint);
  link.Steered = GeoMath::PointDistance(d.SteerT, link.SteeredPoint);
}

void ProcessSteering(tSolidSteer& st) {
  const int option = st.TieLink;
  // The test relies on the enum running without gaps from kTwoTierods to kTieLinkPLeft, and it
  // leaves just the two proportional options for the default case. An option outside the range
  // keeps the previous steered values.
  if (option < kTwoTierods || option > kTieLinkPLeft) {
    platform::ShowMessage("ProcessSteering TieLink_Option " + std::to_string(option) + " not defined.");
    return;
  }
  platform::GatheredMessages said;
  {
    // Messages are gathered only inside this block. The route has to end before the closing
    // ShowMessage, or that box would be gathered as well instead of shown.
    platform::ScopedMessageRoute route(said);
    if (MoveRack(st)) {
      switch (option) {
        case kTwoTierods:
          SteerUpright(st, kSteerLeft);
          SteerUpright(st, kSteerRight);
          break;
        case kTieLinkRight:
        case kTieLinkLeft: {
          // The side with the tierod goes first; the other then takes its reference from that
          // fresh arm end.
          const int driving = option == kTieLinkRight ? kSteerRight : kSteerLeft;
          SteerUpright(st, driving);
          SteerUpright(st, 1 - driving);
          break;
        }
        default: {
          // The tierod meets the tie link at p of its length: lengthen the driving tierod
          // until its steered distance equals the solved one (five passes, as designed).
          const int driving = option == kTieLinkPRight ? kSteerRight : kSteerLeft;
          // Each call starts from the plain tierod length, so the result does not depend on
          // earlier rack positions. The other options ignore this value, because LengthenedTierod
          // is false for them.
          st.ExtraLength = 0.0;
          for (int pass = 0; pass < 5; ++pass) {
            SteerUpright(st, driving);
            SteerUpright(st, 1 - driving);
            BalanceTieLink(st, driving);
            // A solved distance of 15 against a steered 14.8 adds 0.2 to the rod for the next
            // pass; a steered distance that is too long shortens it.
            st.ExtraLength += st.Link.Dynamic - st.Link.Steered;
          }
        }
      }
    }
  }
  // Repeated passes say the same complaint again: one box keeps each text once.
  std::vector<std::string> seen;
  // Texts keep the order in which they were first said.
  for (const std::string& text : said.Texts())
    if (std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
  if (!seen.empty()) platform::ShowMessage(platform::Lines(seen), platform::MessageKind::Warning);
}

// Writes static points only, so PlaceKingpin and ProcessSteering have to follow before the other
// values match. The sign points inboard: on the right, with diameter 24, rim 10 and H at Y 30, P
// gets Y 25 and Z 16, and Q gets Y 25.45 and Z 8.
void SetDefaultPoints(tSolidSteer& st, int side) {
  tSteerSide& s = st.Side[At(side)];
  const double d = s.Diameter, w = s.Rim, sign = side == kSteerRight ? -1.0 : 1.0;
  s.P = {d / 24.0, s.H.Y + sign * w / 2.0, 2.0 * d / 3.0, 0};
  s.Q = {-d / 24.0, s.H.Y + sign * w / 2.2, d / 3.0, 0};
  s.S = {s.H.X - w / 2.0, s.H.Y + sign * w / 2.2, d / 3.0, 0};
  s.T = {s.H.X - w / 2.0, -sign * w / 2.2, d / 3.0, 0};
}

// Gives the distances that PlaceKingpin checks, but whatever their size, so a good match can be
// read as well as a bad one.
std::string KingpinVerifyText(const tSolidSteer& st, int side) {
  const tSteerSide& s = st.Side[At(side)];
  const bool right = side == kSteerRight;
  const std::string car = right ? "pRearAxleRight CurrentCar" : "pRearAxleLeft CurrentCar";
  const std::string jig = right ? "Jig Rotation to Dynamic  " : "Jig Rotation to Dynamic ";
  return std::string("Verify Axle Kingpin ") + (right ? "RIGHT" : "LEFT") + "\r\n" + car + VectorToText15(s.CurP) +
         "\r\n" + jig + VectorToText15(s.DynP) + "\r\n" + "Verify Upper" +
         RealToText15(GeoMath::PointDistance(s.CurP, s.DynP)) + "\r\n" + car + VectorToText15(s.CurQ) + "\r\n" + jig +
         VectorToText15(s.DynQ) + "\r\n" + "Verify Lower" + RealToText15(GeoMath::PointDistance(s.CurQ, s.DynQ));
}

std::string KnuckleVerifyText(const tSolidSteer& st, int side, const tJigPart* knuckle) {
  const std::string have = side == kSteerRight ? "Have_SolidSteerRight" : "Have_SolidSteerLeft";
  // Null is an expected case and yields this single line; the part is only read here.
  if (knuckle == nullptr) return have + " is false";
  const char* kinds[3] = {"Type Jig Attach (Upper)", "Type Jig Attach (Lower)", "Type Jig Attach (Hub-S)"};
  std::string text = have + " is TRUE";
  for (int k = 0; k < 3; ++k) {
    const t3Dpoint solved = MountOnDynamic(*knuckle, k);
    const t3Dpoint ours = MountOnDynamic(st.Upright[side], k);
    text += "\r\n" + std::string(kinds[k]) + VectorToText15(solved) + "\r\nSolidAxle_Steer value " +
            std::to_string(k) + VectorToText15(ours) + "\r\nVerify_" + std::to_string(k) +
            RealToText15(GeoMath::PointDistance(solved, ours));
  }
  return text;
}

std::string TierodVerifyText(const tSolidSteer& st) {
  const tSteerSide& s = st.Side[kSteerRight];
  return "Tie-rod between Rack and Hub\r\nStatic " + RealToText15(GeoMath::PointDistance(s.S, s.T)) +
         "\r\nDynamic" + RealToText15(GeoMath::PointDistance(s.DynS, s.DynT)) + "\r\nDySteer" +
         RealToText15(GeoMath::PointDistance(s.SteerS, s.DynT));
}

// Writes static points only; carried and steered ones are results and stay in the state.
void AcceptSolidSteer(const tSolidSteer& st, TSuspensionGeometryRecord& r) {
  for (int side : {kSteerRight, kSteerLeft}) {
    const tSteerSide& s = st.Side[At(side)];
    const int twin = side == kSteerLeft ? kLeftTwin : 0;
    const t3Dpoint points[4] = {s.P, s.Q, s.S, s.T};
    const int numbers[4] = {kP, kQ, kS, kT};
    for (int k = 0; k < 4; ++k) {
      // Undoes the mirroring of LoadSteeringPoints, so a left point that was not edited returns to
      // the record as it was read.
      const t3Dpoint p = side == kSteerLeft ? MirrorPoint(points[k]) : points[k];
      r.Points[static_cast<std::size_t>(numbers[k] + twin)] = {p.X, p.Y, p.Z};
    }
  }
  r.Attach_CrossTie = st.TieLink;
  r.Propor_Tierod = st.Proportion * 100.0;
}

}  // namespace axles
