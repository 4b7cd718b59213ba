/*
 * Turns one trial set of a solid axle's variables into the measures its solver compares with
 * goals. Both evaluators run PlaceAxle first, which moves the halves and reads hubs, contacts and
 * the Watt's bar into a tAxleTrial, and end in WriteTargets, which measures the links between the
 * parts. The steered one places the knuckles in between, because their kingpins ride on the moved
 * halves. Conditions met on the way go to the thread's RearAxleNotices and the evaluation carries
 * on.
 */
#include "suspension/rear_axle_evaluator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/messages.h"
#include "suspension/rear_axle_notices.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/watts_location.h"

namespace {

constexpr double kVanishingAxis = 1e-5;
constexpr double kCrossTieSettled = 1e-9;
constexpr int kCrossTiePasses = 9;

// Chassis local points.
constexpr int kChassisA = 0, kChassisT = 4, kChassisWattsFirst = 17, kChassisLateral = 19;

t3Dpoint PointOf(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint SlidX(t3Dpoint p, double slide) {
  p.X += slide;
  return p;
}

// The halves as a trial places them and the points the targets read.
struct tAxleTrial {
  double extra = 0.0;  // the option's variable
  double slide = 0.0;  // of the upper links' chassis ends
  t3Dpoint rightHub, leftHub, centre;
  double contactR = 0.0, contactL = 0.0;  // from the axle halves' hubs
  tWattsBarEnds bar{};
  t3Dpoint wattsRight, wattsLeft;  // the links' other ends W
};

// The height of the tire's lowest point on the hub axis H-K; a hub on the wrong side is
// noticed (the height stands all the same).
double ContactHeight(const t3Dpart& axle, double tireDiameter, bool right, const char* routine) {
  const t3Dpoint H = PointOf(axle, kAxleHub), K = PointOf(axle, kAxleHubExtension);
  const double d = Distance(H, K);
  // s is the sine of the hub axis's tilt out of level, so the root below is its cosine and
  // shortens the drop from hub to ground. A steered axle defines H and K as the same point, which
  // gives s = 0 and the full radius.
  const double s = d > kVanishingAxis ? (K.Z - H.Z) / d : 0.0;
  // The right side has positive Y; a hub exactly on the centre line passes as right but is noticed
  // as left.
  if (right ? H.Y < 0.0 : H.Y >= 0.0) {
    RearAxleNotices.Meet(right ? tRearAxleNotice::RightHubOnWrongSide : tRearAxleNotice::LeftHubOnWrongSide, [&] {
      return std::string("O_RIVUZE  ") + routine + (right ? "  Dist_Right using wrong side: rHy="
                                                          : "  Dist_Left using wrong side: lHy=") +
             RealToText10(H.Y);
    });
  }
  // With H.Z = 12, a diameter of 24 and s = 0.6 the root is 0.8 and the height is 12 - 9.6 = 2.4.
  // The max guards the root when rounding lifts s * s above 1.
  return H.Z - tireDiameter * 0.5 * std::sqrt(std::max(0.0, 1.0 - s * s));
}

// Steps 1 to 5 of an evaluation: zeroing, placing the halves and the bar, reading.
tAxleTrial PlaceAxle(tSolverArray& v, const tRearAxleParts& parts, const tRearAxleTerms& terms, bool first,
                     const char* routine) {
  // The goal call clears the placement in the solver's own array, so the caller sees the zeros
  // too. With a Watt's pivot alone v[8] is not cleared, and the goals are measured with the bar
  // movement it holds.
  if (first) {
    for (int i = 0; i < 6; ++i) v[i] = 0.0;
    if (terms.AlignHalves) {
      v[6] = v[7] = 0.0;
      if (terms.TwistAxle || terms.TorqueArm) v[8] = 0.0;
    }
    // Without a lateral link the right upper link's length becomes target 2, and a twisting axle
    // uses the same length as its extra measure, so two targets would state one condition.
    if (terms.NoLateral && terms.TwistAxle)
      RearAxleNotices.Meet(tRearAxleNotice::NoLateralWithTwist,
                           [] { return std::string("O_RivUze has NoLateral=true, TwistAxle=true PROBLEM"); });
  }
  tAxleTrial trial;
  const double bendXY = terms.AlignHalves ? v[6] : 0.0, bendYZ = terms.AlignHalves ? v[7] : 0.0;
  trial.extra = v[terms.AlignHalves ? 8 : 6];
  const double twist = terms.TwistAxle ? trial.extra : 0.0;
  trial.slide = terms.TorqueArm ? trial.extra : 0.0;
  const double move = terms.WattsPivot ? trial.extra : 0.0;

  // Both halves share the translation, and the left adds its own angles: with XY = 2 and a bend of
  // 0.5 the right stands at 2 degrees, the left at 2.5.
  const tPartPlacement right{v[0], v[1], v[2], v[3], v[4], v[5]};
  parts.AxleR->MovePart(right);
  parts.AxleL->MovePart({v[0], v[1], v[2], v[3] + bendXY, v[4] + twist, v[5] + bendYZ});
  // A bar carried by the axle has to ride along before its ends are read below; a bar on the body
  // is not moved here.
  if (terms.WattsPivot && terms.WattsOnAxle && parts.Watts) parts.Watts->MovePart(right);

  trial.rightHub = PointOf(*parts.AxleR, kAxleHub);
  trial.leftHub = PointOf(*parts.AxleL, kAxleHub);
  trial.centre = PointOf(*parts.AxleR, kAxleCentre);
  trial.contactR = ContactHeight(*parts.AxleR, terms.TireDiameterR, true, routine);
  trial.contactL = ContactHeight(*parts.AxleL, terms.TireDiameterL, false, routine);
  if (terms.WattsPivot && parts.Watts) {
    // The bar turns about an axis on the axle and reaches to the body, or the reverse.
    const t3Dpart& axis = terms.WattsOnAxle ? *parts.AxleR : *parts.ChassisR;
    // The same local slots hold either the pivot axis or the links' ends. With the bar on the
    // axle, the axis is 14 and 15 of the axle half and the links end at 17 and 18 of the chassis.
    const int axisFirst = terms.WattsOnAxle ? int{kAxleWattsFirst} : kChassisWattsFirst;
    const t3Dpart& ends = terms.WattsOnAxle ? *parts.ChassisR : *parts.AxleR;
    const int endsFirst = terms.WattsOnAxle ? kChassisWattsFirst : int{kAxleWattsFirst};
    trial.bar = ComputeWattsLocation(PointOf(axis, axisFirst), PointOf(axis, axisFirst + 1),
                                     PointOf(*parts.Watts, 2), PointOf(*parts.Watts, 3), move, RearAxleNotices);
    trial.wattsRight = PointOf(ends, endsFirst);
    trial.wattsLeft = PointOf(ends, endsFirst + 1);
  }
  return trial;
}

// Each slot must keep its meaning between the goal call and the trials, since the solver compares
// them index by index. Contact heights are arguments so that a steered axle can pass those of its
// turned hubs.
void WriteTargets(tSolverArray& out, const tAxleTrial& t, const tRearAxleParts& parts, const tRearAxleTerms& terms,
                  double contactR, double contactL) {
  const t3Dpart &cR = *parts.ChassisR, &cL = *parts.ChassisL, &aR = *parts.AxleR, &aL = *parts.AxleL;
  const auto& change = terms.LinkChange;
  const double upperRight = Distance(SlidX(PointOf(cR, kChassisT), t.slide), PointOf(aR, kAxleUpperLink));
  out[0] = Distance(PointOf(cR, kChassisA), PointOf(aR, kAxleLowerLink)) + change[0];
  out[1] = Distance(PointOf(cL, kChassisA), PointOf(aL, kAxleLowerLink)) + change[1];
  if (terms.WattsPivot) {
    out[2] = Distance(t.wattsRight, t.bar.Right);
  } else if (terms.NoLateral) {
    out[2] = upperRight;
  } else {
    out[2] = Distance(PointOf(cR, kChassisLateral), PointOf(aR, kAxleLateralLink)) + terms.WattsAdjust;
  }
  out[3] = Distance(SlidX(PointOf(cL, kChassisT), t.slide), PointOf(aL, kAxleUpperLink)) + change[2];
  out[4] = contactR;
  out[5] = contactL;

  double extraMeasure = 0.0;
  if (terms.WattsPivot) extraMeasure = Distance(t.wattsLeft, t.bar.Left);
  if (terms.TwistAxle || terms.TorqueArm) extraMeasure = upperRight;
  if (!terms.AlignHalves) {
    out[6] = extraMeasure;
    return;
  }
  // The right hub mirrored through the axle centre must meet the left hub.
  const t3Dpoint mirrored{2.0 * t.centre.X - t.rightHub.X, 0.0, 2.0 * t.centre.Z - t.rightHub.Z, -1};
  // With the right hub at X = 0.2 and the centre at 0.5 the mirrored X is 0.8, and a left hub
  // there gives 0. A bent axle without a Watt's pivot trades this X condition for its second rod's
  // length; the Z condition stays.
  out[6] = terms.BendAxle && !terms.WattsPivot
               ? Distance(PointOf(cL, kChassisLateral), PointOf(aL, kAxleLateralLink))
               : mirrored.X - t.leftHub.X;
  out[7] = mirrored.Z - t.leftHub.Z;
  if (terms.WattsPivot || terms.TwistAxle || terms.TorqueArm) out[8] = extraMeasure;
}

// Turns one knuckle about its kingpin Q-P until its arm point lies `length` from
// `other`, and carries the hub along. False when the arm cannot reach.
bool PlaceKnuckle(tJigPart& knuckle, const t3Dpoint& Q, const t3Dpoint& P, const tKnucklePoints& design,
                  const t3Dpoint& other, double length, bool left, double tireDiameter, bool useNewSteer,
                  tKnucklePoints& placed) {
  // Starting from the design arm point keeps the starting angle independent of the trial before.
  AlignJigToDynamic(knuckle, {Q, P, design.S}, 0);
  const tJigDualSolution turn = RotateJigToPointDual(knuckle, other, tJigBody::Moved, length, tJigShow::Quiet);
  // Without a usable problem the turn gives nothing: the arm keeps its last place.
  if (turn.Success || turn.Angle != -99.0) placed.S = turn.BodyB;
  // Aligning again with the turned arm point is what carries the hub along: PointOnJig takes its
  // place on the jig from the design, and MountOnDynamicBody brings that to the turned knuckle.
  // placed.S must hold a usable point beforehand, in case the turn gives none.
  AlignJigToDynamic(knuckle, {Q, P, placed.S}, 0);
  placed.H = MountOnDynamicBody(knuckle, PointOnJig(knuckle, design.H));
  placed.K = MountOnDynamicBody(knuckle, PointOnJig(knuckle, design.K));
  double camber = 0.0, toe = 0.0;
  placed.N = GeoMath::CalculateTireContact(placed.H, placed.K, left, tireDiameter * 0.5, useNewSteer, camber, toe);
  return turn.Success;
}

// Places both knuckles for one trial. Kingpins and rack ends are read once, in the constructor, so
// an object must be built after the halves have moved and serves that trial only.
class tKnuckles {
public:
  tKnuckles(const tRearAxleParts& parts, const tRearAxleTerms& terms, const tSolidAxleSteering& steering)
      : terms_(terms), s_(steering), placed_(*steering.Placed) {
    kingpin_[0] = {PointOf(*parts.AxleR, steering.KingpinR + 1), PointOf(*parts.AxleR, steering.KingpinR)};
    kingpin_[1] = {PointOf(*parts.AxleL, steering.KingpinL + 1), PointOf(*parts.AxleL, steering.KingpinL)};
    rack_[0] = PointOf(*steering.RackR, 0);
    rack_[1] = PointOf(*steering.RackL, 0);
  }

  void Place(bool first) {
    const double third = s_.ThirdLink, p = s_.Percent;
    switch (s_.AttachCrossTie) {
      case 0: Side(0, rack_[0], s_.RightLink), Side(1, rack_[1], s_.LeftLink); break;
      // The right knuckle goes first because the left link ends at its arm point; reversed, the
      // left would follow the previous placement.
      case 1: Side(0, rack_[0], s_.RightLink), Side(1, placed_[0].S, s_.LeftLink); break;
      case 2: Side(1, rack_[1], s_.LeftLink), Side(0, placed_[1].S, s_.RightLink); break;
      case 3:
      case 4: {
        // The driven arm's link is lengthened until the cross tie's point at the
        // percentage lies the third length from the driven side's tie rod.
        const int driven = s_.AttachCrossTie == 3 ? 0 : 1, follower = 1 - driven;
        const double drivenLink = driven == 0 ? s_.RightLink : s_.LeftLink;
        const double followerLink = driven == 0 ? s_.LeftLink : s_.RightLink;
        double x = 0.0;
        for (int pass = 1; pass <= kCrossTiePasses; ++pass) {
          Side(driven, rack_[driven], drivenLink + x);
          Side(follower, placed_[driven].S, followerLink);
          const t3Dpoint& a = placed_[driven].S;
          const t3Dpoint& b = placed_[follower].S;
          // The percentage weights the driven arm: at 25, with the driven arm at Y = 20 and the
          // follower at -20, C lies at Y = -10. CrossTieLengths has to weight the same way for the
          // third length to fit the design.
          const t3Dpoint C{(p * a.X + (100.0 - p) * b.X) * 0.01, (p * a.Y + (100.0 - p) * b.Y) * 0.01,
                           (p * a.Z + (100.0 - p) * b.Z) * 0.01, -1};
          // The whole miss goes into the driven link: a third length of 30 against a distance of
          // 29.9 adds 0.1 for the next pass. The goal call stops after one pass, with the link at
          // its given length.
          const double error = third - Distance(C, rack_[driven]);
          x += error;
          if (first || std::fabs(error) < kCrossTieSettled) break;
        }
        break;
      }
      default:
        RearAxleNotices.Meet(tRearAxleNotice::CrossTieUndefined, [&] {
          return platform::Lines({"O_RivUze  EvalSolidAxleSteer  unknown Attach_Cross " +
                                      std::to_string(s_.AttachCrossTie),
                                  "Attach_Tie is " + std::to_string(s_.AttachTierod)});
        });
        break;
    }
  }

private:
  // An arm out of reach is only noticed; the placement PlaceKnuckle left is kept, so the targets
  // can still be measured.
  void Side(int side, const t3Dpoint& other, double length) {
    tJigPart& knuckle = side == 0 ? *s_.KnuckleR : *s_.KnuckleL;
    const double tire = side == 0 ? terms_.TireDiameterR : terms_.TireDiameterL;
    const auto& [Q, P] = kingpin_[side];
    if (PlaceKnuckle(knuckle, Q, P, s_.Design[side], other, length, side == 1, tire, s_.UseNewSteer, placed_[side]))
      return;
    RearAxleNotices.Meet(tRearAxleNotice::KnuckleOutOfReach, [&] {
      return std::string("O_RivUze  EvalSolidAxleSteer  the ") + (side == 0 ? "right" : "left") +
             " steering arm cannot reach its link of length " + RealToTrimmedText10(length);
    });
  }

  const tRearAxleTerms& terms_;
  const tSolidAxleSteering& s_;
  std::array<tKnucklePoints, 2>& placed_;
  std::array<std::pair<t3Dpoint, t3Dpoint>, 2> kingpin_{};  // Q, P
  std::array<t3Dpoint, 2> rack_{};
};

}  // namespace

void EvalRearaxle(tSolverArray& Values, tSolverArray& Target, const tRearAxleParts& parts,
                  const tRearAxleTerms& terms, bool first) {
  const tAxleTrial trial = PlaceAxle(Values, parts, terms, first, "EvalRearaxle");
  WriteTargets(Target, trial, parts, terms, trial.contactR, trial.contactL);
}

void EvalSolidAxleSteer(tSolverArray& Values, tSolverArray& Target, const tRearAxleParts& parts,
                        const tRearAxleTerms& terms, const tSolidAxleSteering& steering, bool first) {
  if (terms.WattsPivot)
    RearAxleNotices.Meet(tRearAxleNotice::WattsWithSteering, [] { return std::string("WattsPivot_Type needs work"); });
  const tAxleTrial trial = PlaceAxle(Values, parts, terms, first, "EvalSolidAxleSteer");
  tKnuckles(parts, terms, steering).Place(first);
  const auto& placed = *steering.Placed;
  // The heights PlaceAxle took at the axle ends are passed over for those under the turned hubs.
  WriteTargets(Target, trial, parts, terms, placed[0].N.Z, placed[1].N.Z);
}
