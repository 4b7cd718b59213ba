// The solid-axle path of the verification report: the axle's options, the links and rods
// that hold it, a steered axle's tie rods, the Watt's link, the hub blocks, the alignment
// of the two axle halves, the Watt's solver and the kingpin fixtures. It ends the report.

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/torque_arm_slide.h"
#include "tables/verify_computations.h"

namespace {

// Local points of the chassis halves as the axle uses them.
constexpr int kChassisLowerLink = 0, kChassisUpperLink = 4, kChassisWattsFirst = 17, kChassisLateral = 19;
// A change of this size or less is not written, but it still counts in the link's solved length.
constexpr double kLinkChangeShown = 0.001;
constexpr int kFixtureTarget = 2;  // the steer hub S on a kingpin fixture

// The point is taken by value, so the caller's own point keeps its place. An empty point stays
// empty.
tMaybePoint SlidX(tMaybePoint p, double slide) {
  if (p) p->X += slide;
  return p;
}

// The sign is kept: the result is positive when a has the larger X, so the order of the arguments
// matters.
tMaybeValue DifferenceX(const tMaybePoint& a, const tMaybePoint& b) {
  if (!a || !b) return std::nullopt;
  return a->X - b->X;
}

// Links are counted from 1, so link 1 reads the first link slot and link 3 the one two places on.
// The number is not checked; the calls here pass 1 to 3.
double LinkChange(const TSuspensionGeometryRecord& g, int link) {
  return g.PartPositionRight.Values[static_cast<std::size_t>(kPartPositionLinks + link - 1)];
}

}  // namespace

// The order matters beyond the layout of the report. The links, the steering and the Watts links
// feed MaxError and MaxWattsError, and AxleAlignment writes both, so a member that is to count
// must be checked before that call. The two sections after it count in neither.
void tVerifyComputations::SolidAxlePath() {
  SolidAxleDescription();
  tKingpinFixture right, left;
  // The fixtures are built once and shared by the steering, the hub blocks and the kingpin
  // section. Without steer they stay as constructed and are not read, since each use stands behind
  // the same option.
  if (g_.SolidAxle_Steer) right = KingpinFixture(true), left = KingpinFixture(false);
  SolidAxleLinks();
  if (g_.SolidAxle_Steer) SolidAxleSteering(right, left);
  if (g_.WattsPivot_Type) WattsLinks();

  const double deflectionR = DeflectionOf(true), deflectionL = DeflectionOf(false);
  if (g_.SolidAxle_Steer) {
    ReportHubContact(false, right.H, right.K, deflectionR);
    ReportHubContact(true, right.H, right.K, deflectionR);
    // The left side shows its own fixture twice, as the right does: a symmetric axle
    // gives mirror blocks.
    ReportHubContact(false, left.H, left.K, deflectionL);
    ReportHubContact(true, left.H, left.K, deflectionL);
  } else {
    // Without steer the hub and its extension are points of the axle halves themselves, so no
    // fixture is needed and each side gets one call.
    ReportHubContact(true, Solved(m_->pRearaxleR, kAxleHub), Solved(m_->pRearaxleR, kAxleHubExtension), deflectionR);
    ReportHubContact(true, Solved(m_->pRearaxleL, kAxleHub), Solved(m_->pRearaxleL, kAxleHubExtension), deflectionL);
  }
  AxleAlignment();
  if (g_.WattsPivot_Type) WattsSolver();
  if (g_.SolidAxle_Steer) KingpinSection(right, left);
}

void tVerifyComputations::SolidAxleDescription() {
  const auto either = [this](bool option, const char* yes, const char* no) { Line(option ? yes : no); };
  Line("Solid Rearaxle suspension:");
  if (g_.SolidAxle_Steer) Line("      This Solid-Axle FRONT steers with a Kingpin axis");
  either(g_.Truckarm_Type, "      Truckarm suspension with A=T and ability to mount springs on Truckarms.",
         "      Links do not allow springs or shocks attached to links.");
  either(g_.TwistAxle_Type, "      The rear axle does twist in the middle (true four-link)",
         "      The rear axle does not twist in the middle (three link)");
  either(g_.BendAxle_Type, "      The rear axle does bend in the middle (Trailing Twist-Axle)",
         "      The rear axle does not bend in the middle");
  either(g_.NoLateral_Type, "      The rear axle does NOT have a lateral link.",
         "      The rear axle does use a lateral link.");
  if (g_.TorqueArm_Type) Line("      The rear axle has a rigid Torque-Arm, using the Left Lower link.");
  if (g_.WattsPivot_Type) {
    Line("      Lateral location is by Watts link");
    either(g_.WattsOnAxle_Type, "      The Watts link is mounted on the axle",
           "      The Watts link is mounted on the chassis");
  } else {
    Line("      Lateral location is by Panhard rod");
  }
  Empty();
}

void tVerifyComputations::SolidAxleLinks() {
  const tKinematicModel& m = *m_;
  // The slide is the distance the upper links' frame points are moved in X, and both sides use the
  // same value.
  const double slide = TorqueArmSlide(g_);
  // A link whose length the setup changes shows the change and adds it to the solved length.
  const auto change = [this](int link) {
    // The value is returned whatever its size: a change of 0.0005 writes no line but is still
    // passed to the check.
    const double value = LinkChange(g_, link);
    if (std::fabs(value) > kLinkChangeShown)
      Line("   Link-" + std::to_string(link) + " length chenge  " + VerifyField(value));
    return value;
  };

  Point("A  Right Lower link frame", Solved(m.pChassisR, kChassisLowerLink));
  Point("E  Right Lower link axle ", Solved(m.pRearaxleR, kAxleLowerLink));
  // This start must come before the first check that counts in the maximum. WattsLinks adds to it
  // later without starting it again.
  MaxWattsError.Start();
  // change(1) is evaluated as an argument, before Check runs, so a line about a changed length
  // stands above the check line it belongs to.
  Check("A-E distance right", Solved(m.pChassisR, kChassisLowerLink), Solved(m.pRearaxleR, kAxleLowerLink), 1, 5,
        {&MaxError, &MaxWattsError}, change(1));
  Empty();

  const tMaybePoint TR = Solved(m.pChassisR, kChassisUpperLink);
  Point("T  Right Upper link frame", TR);
  if (g_.TorqueArm_Type) Point("T  Right Upper arm slide ", SlidX(TR, slide));
  Point("S  Right Upper link axle*", Solved(m.pRearaxleR, kAxleUpperLink));
  // The right upper link holds the axle only when the axle twists or a torque arm
  // carries it; otherwise the solution does not keep it and it counts in no maximum.
  tMaxima upper{};
  // The twist option is tested first, so an axle with both options counts this link in both
  // maxima. A torque arm alone leaves the Watts maximum out, and with neither option the link is
  // shown without being counted.
  if (g_.TwistAxle_Type) {
    upper = {&MaxError, &MaxWattsError};
  } else if (g_.TorqueArm_Type) {
    upper = {&MaxError, nullptr};
  }
  // The frame point is moved by the slide before the distance is taken, so the link is measured
  // from where the arm has slid to. TR itself still holds the unmoved point shown above.
  Check("S-T distance right", SlidX(TR, slide), Solved(m.pRearaxleR, kAxleUpperLink), 9, 8, upper);
  // The note follows the choice of maxima made above. An axle that does not twist and has neither
  // a torque arm nor a lateral link gets no note, although this distance counts in no maximum.
  if (!g_.TwistAxle_Type && g_.TorqueArm_Type) {
    Line("The above S-T distance is part of the Torque-arm.");
    Line("   Torque arm ptT slides " + VerifyField(slide));
  } else if (!g_.TwistAxle_Type && !g_.NoLateral_Type) {
    Line("The above S-T distance is advisory only: it is not a constraint for the solution.");
  }
  Empty();

  Point("A  Left Lower link frame ", Solved(m.pChassisL, kChassisLowerLink));
  Point("E  Left Lower link axle  ", Solved(m.pRearaxleL, kAxleLowerLink));
  Check("A-E distance left", Solved(m.pChassisL, kChassisLowerLink), Solved(m.pRearaxleL, kAxleLowerLink), 101, 105,
        {&MaxError, &MaxWattsError}, change(2));
  Empty();

  const tMaybePoint TL = Solved(m.pChassisL, kChassisUpperLink);
  Point("T  Left Upper link frame ", TL);
  if (g_.TorqueArm_Type) Point("T  Left Upper arm slide  ", SlidX(TL, slide));
  Point("S  Left Upper link axle* ", Solved(m.pRearaxleL, kAxleUpperLink));
  // Unlike the right upper link, this one counts in both maxima for every type of axle. Its length
  // change is link 3, after 1 for the right lower and 2 for the left lower; the right upper link
  // takes none.
  Check("S-T distance left", SlidX(TL, slide), Solved(m.pRearaxleL, kAxleUpperLink), 109, 108,
        {&MaxError, &MaxWattsError}, change(3));
  Empty();

  // A Watts link takes the place of the Panhard rod, and its lengths are checked later in
  // WattsLinks. The numbers 72 and 71 follow the order of the solved ends, chassis first and axle
  // second.
  if (!g_.NoLateral_Type && !g_.WattsPivot_Type) {
    Point("I  Panhard rod chassis   ", Solved(m.pChassisR, kChassisLateral));
    Point("J  Panhard rod on axle   ", Solved(m.pRearaxleR, kAxleLateralLink));
    Check("I-J Panhard rod length", Solved(m.pChassisR, kChassisLateral), Solved(m.pRearaxleR, kAxleLateralLink), 72,
          71, {&MaxError, &MaxWattsError});
    Empty();
  }
  // This test stands apart from the one above, so a bending axle can show both rods.
  if (g_.BendAxle_Type) {
    Point("I  Opposite rod chassis  ", Solved(m.pChassisL, kChassisLateral));
    Point("J  Opposite rod on axle  ", Solved(m.pRearaxleL, kAxleLateralLink));
    Check("I-J Opposite rod length", Solved(m.pChassisL, kChassisLateral), Solved(m.pRearaxleL, kAxleLateralLink), 172,
          171, {&MaxError, &MaxWattsError});
    Empty();
  }
}

// Returns the fixture untouched when the record has no jig part for that side; otherwise it fills
// the hub, wheel and contact points and the two angles. The steer hub S is read from the fixture's
// own local point, while H, K and C start from the defined points 10, 11 and 13.
tKingpinFixture tVerifyComputations::KingpinFixture(bool right) const {
  tKingpinFixture f;
  if (!(right ? g_.Have_JigPartOne : g_.Have_JigPartTwo)) return f;
  const tJigPart& fixture = right ? g_.JigPartOne : g_.JigPartTwo;
  const int side = right ? 0 : kLeftTwinOffset;
  // The defined point, or its left twin, is first expressed on the jig part and then mounted on
  // the part's dynamic body, so it moves with the fixture.
  const auto mounted = [&](int n) { return MountOnDynamicBody(fixture, PointOnJig(fixture, Defined(n + side))); };
  f.S = MountOnDynamic(fixture, kFixtureTarget);
  f.H = mounted(10);
  f.K = mounted(11);
  f.C = mounted(13);
  double camber = 0.0, toe = 0.0;
  // The radius is half the diameter, so 26 gives 13. Each side reads its own field, the right one
  // Tire_Diameter_Loaded and the left one Tire_Diameter_Unload.
  const double radius = 0.5 * (right ? g_.Tire_Diameter_Loaded : g_.Tire_Diameter_Unload);
  // H and K were set just above, so they can be read without a test. The call fills camber and toe
  // through its arguments, and for that reason they are copied to the fixture only afterwards.
  f.N = GeoMath::CalculateTireContact(*f.H, *f.K, !right, radius, ProgramOptions.UseNewSteer, camber, toe);
  f.Camber = camber, f.Toe = toe;
  return f;
}

void tVerifyComputations::SolidAxleSteering(const tKingpinFixture& right, const tKingpinFixture& left) {
  Line("Solid-Axle Steer with Attach_CrossTie " + std::to_string(g_.Attach_CrossTie) + "   Attach_Tierod " +
       std::to_string(g_.Attach_Tierod));
  const tMaybePoint TR = Current(19), TL = Current(119);
  // The cross-tie joins the two steer hubs, so both its ends come from the fixtures and no rack
  // point takes part.
  const auto crossTie = [&] {
    Point("S  Steer Hub  - Left     ", left.S);
    Point("S  Steer Hub  - Right    ", right.S);
    Check("S-T Kingpin Tie-Rod Left ", left.S, right.S, 118, 18, {&MaxError});
  };
  const int code = g_.Attach_CrossTie;
  // Attach_CrossTie picks two rods, one in this block and one in the next. Code 1 gives the right
  // tie rod and the cross-tie, 2 the cross-tie and the left tie rod, 3 a proportional right rod
  // and the cross-tie, 4 the cross-tie and a proportional left rod. Any other code gives each side
  // its own tie rod. The two blocks must be changed together, or a code could show the cross-tie
  // twice or not at all.
  if (code == 2 || code == 4) {
    crossTie();
  } else if (code == 3) {
    ProportionalTieRod(true, right, left);
  } else {
    Point("S  Steer Hub  - Right    ", right.S);
    Point("T  Steer Rack - Right    ", TR);
    Check("S-T Kingpin Tie-Rod Right", right.S, TR, 18, 19, {&MaxError});
  }
  Empty();
  if (code == 1 || code == 3) {
    crossTie();
  } else if (code == 4) {
    ProportionalTieRod(false, right, left);
  } else {
    Point("S  Steer Hub  - Left     ", left.S);
    Point("T  Steer Rack - Left     ", TL);
    Check("S-T Kingpin Tie-Rod Left ", left.S, TL, 118, 119, {&MaxError});
  }
  Empty();
}

void tVerifyComputations::ProportionalTieRod(bool right, const tKingpinFixture& fixtureR,
                                             const tKingpinFixture& fixtureL) {
  // The setting is a percentage measured towards the rod's own side. With 25 the right rod's point
  // is a quarter of the right hub plus three quarters of the left one; with 100 it lies on the
  // right hub.
  const double P = g_.Propor_Tierod, f = 0.01 * P;
  Line("Solid-Axle Steer with Propor_Tierod " + RealToText10(P));
  const t3Dpoint hubR = Defined(18), hubL = Defined(118);
  const tMaybePoint staticPoint = right ? PointBetween(f, hubR, hubL) : PointBetween(f, hubL, hubR);
  const t3Dpoint staticRack = Defined(right ? 19 : 119);
  // Both defined hubs are plain points, so the point between them cannot be empty and is read
  // without a test.
  const double L0 = GeoMath::PointDistance(*staticPoint, staticRack);
  Point("S  Tie-Link *** - Static ", staticPoint);
  Line(PointLine("T  Steering Rack -Static ", staticRack) + RealToText10(L0) + " length");
  // The fraction and the order of the hubs must match the static point above, or the two lengths
  // would belong to different places on the cross-tie. If either fixture is missing, the point is
  // empty and so is the distance.
  const tMaybePoint solved = right ? PointBetween(f, fixtureR.S, fixtureL.S) : PointBetween(f, fixtureL.S, fixtureR.S);
  const tMaybePoint rack = Current(right ? 19 : 119);
  Point(right ? "S  Tie-Link *** - Right  " : "S  Tie-Link *** - Left   ", solved);
  Point(right ? "T  Steer Rack - Right    " : "T  Steer Rack - Left     ", rack);
  // The rod's end on the cross-tie has no point number of its own, so the solved and defined
  // lengths are worked out here and handed over as values.
  CheckValues(right ? "S-T Kingpin Tie-Rod Right" : "S-T Kingpin Tie-Rod Left ", DistanceOf(solved, rack), L0,
              {&MaxError});
}

void tVerifyComputations::WattsLinks() {
  const tKinematicModel& m = *m_;
  // The links run from the pivot to the other body: a pivot on the axle has its W points on the
  // chassis, and a pivot on the chassis has them on the axle. The second link's W is the next
  // local point of the same part.
  const tMaybePoint W =
      g_.WattsOnAxle_Type ? Solved(m.pChassisR, kChassisWattsFirst) : Solved(m.pRearaxleR, kAxleWattsFirst);
  const tMaybePoint W2 =
      g_.WattsOnAxle_Type ? Solved(m.pChassisR, kChassisWattsFirst + 1) : Solved(m.pRearaxleR, kAxleWattsFirst + 1);
  Point("P  Watts Pivot point     ", Solved(m.pWatts, 0));
  Point("Q  Watts Pivot axis      ", Solved(m.pWatts, 1));
  Point("M  Watts link 1          ", Solved(m.pWatts, 2));
  Point("W  Watts link on axle    ", W);
  Point("M* Watts link 2          ", Solved(m.pWatts, 3));
  Point("W* Watts link on axle    ", W2);
  Check("M-W Watts link 1 length", Solved(m.pWatts, 2), W, 31, 32, {&MaxError, &MaxWattsError});
  Check("M*W Watts link 2 length", Solved(m.pWatts, 3), W2, 75, 76, {&MaxError, &MaxWattsError});
  Empty();
}

tMaybePoint tVerifyComputations::OppositeAxleEnd() const {
  const tMaybePoint middle = Solved(m_->pRearaxleR, kAxleCentre), end = Solved(m_->pRearaxleR, kAxleHub);
  if (!middle || !end) return std::nullopt;
  // The right end is mirrored through the middle of the axle: a middle at Y = 1 and an end at Y =
  // 30 give 2 - 30 = -28.
  return t3Dpoint{2.0 * middle->X - end->X, 2.0 * middle->Y - end->Y, 2.0 * middle->Z - end->Z, -1};
}

void tVerifyComputations::AxleAlignment() {
  const tKinematicModel& m = *m_;
  // Both ends are the axle's own, a steered axle's too (its wheels' hubs turn on the
  // knuckles): the left end is measured from the right end's opposite through the middle.
  const tMaybePoint rightEnd = Solved(m.pRearaxleR, kAxleHub), leftEnd = Solved(m.pRearaxleL, kAxleHub);
  const tMaybePoint opposite = OppositeAxleEnd();
  Line("Alignment of axles:  ===================================");
  Point("End-of-Axle Center: Right", rightEnd);
  Point("Middle-of-Axle / Right   ", Solved(m.pRearaxleR, kAxleCentre));
  Point("Opposite Axle from Right ", opposite);
  // The distance at the end of this line is the misalignment of the halves; it is zero when the
  // left end lies where the right half's mirrored end does.
  Line(PointLine("End-of-Axle Center: Left ", leftEnd) + "  " + VerifyField(DistanceOf(leftEnd, opposite)));
  Line(" ");
  // The fore-aft offset of a half's upper link mount from its lower: the half's caster.
  const auto caster = [&](const tPartSlot& half, const char* lower, const char* upper) {
    const tMaybePoint E = Solved(half, kAxleLowerLink), S = Solved(half, kAxleUpperLink);
    Point(lower, E);
    // The offset is the lower mount's X less the upper one's, so it is negative when the upper
    // mount has the larger X.
    const tMaybeValue offset = DifferenceX(E, S);
    Line(PointLine(upper, S) + "  " + VerifyField(offset));
    return offset;
  };
  // Each call writes its two lines as well as returning the offset, so the order of these
  // statements is the order in the report.
  const tMaybeValue dL = caster(m.pRearaxleL, "Left Link Lower <Caster> ", "Left Link Upper <Caster> ");
  const tMaybeValue dR = caster(m.pRearaxleR, "Right Link Lower <Caster>", "Right Link Upper <Caster>");
  // The twist is the right offset less the left: 1.5 and 1.2 give 0.3. If either half lacks a
  // point there is no twist to show, and the field gets the mark.
  const tMaybeValue twist = dR && dL ? tMaybeValue(*dR - *dL) : std::nullopt;
  Line("Twist axle is            " + VerifyField(dL) + "  " + VerifyField(dR) + "  " + VerifyField(twist));
  Empty();
  MaximumLine(MaxError);
  // MaxWattsError also collects link errors on an axle without a Watts link, but it is written
  // only when there is one.
  if (g_.WattsPivot_Type) MaximumLine(MaxWattsError, "Mximum Watts-Link error");
  Empty();
}

void tVerifyComputations::WattsSolver() {
  const tKinematicModel& m = *m_;
  Section("Verify Watts solver.");
  // The rows are all six pairs of the Watts part's four points, so a change in its shape shows in
  // at least one distance. Local points 0, 1, 2 and 3 go with the record's numbers 29, 30, 31 and
  // 75, and a and b must be matched to p and q that way. The checks pass no maximum, since both
  // were written before this section.
  const struct {
    const char* label;
    int a, b, p, q;
  } rows[] = {{"Watts Pivot P to Q       ", 0, 1, 29, 30}, {"            P to Mrod1   ", 0, 2, 29, 31},
              {"            P to Wwts1   ", 0, 3, 29, 75}, {"Watts Pivot Q to Mrod1   ", 1, 2, 30, 31},
              {"            Q to Mwat    ", 1, 3, 30, 75}, {"Watts Link Mrod to Mwat  ", 2, 3, 31, 75}};
  for (const auto& row : rows)
    Check(row.label, Solved(m.pWatts, row.a), Solved(m.pWatts, row.b), row.p, row.q, {}, 0.0, tCheckForm::Short);
}

void tVerifyComputations::KingpinSection(const tKingpinFixture& right, const tKingpinFixture& left) {
  const tKinematicModel& m = *m_;
  for (const bool isRight : {true, false}) {
    // Where a side has no jig part, its fixture was returned unfilled, and its block is written
    // all the same.
    const tKingpinFixture& f = isRight ? right : left;
    Line(isRight ? "Solid_Steer_RIGHT  Upright and Fixture" : "Solid_Steer_LEFT   Upright and Fixture");
    Line(VectorLine("   Kingpin Upright: Hub S", f.S));
    Line(VectorLine("   Kingpin Hub Center    ", f.H));
    Line(VectorLine("   Kingpin Hub Extend    ", f.K));
    Line(VectorLine("   Kingpin Locked Wheel  ", f.C));
    Line(VectorLine("   Kingpin Tire Contact  ", f.N));
    Line(VerifyLabel("   Camber and Toesteer   ") + VerifyField(f.Camber) + VerifyField(f.Toe));
    Empty();
  }
  const tMaybePoint rightEnd = Solved(m.pRearaxleR, kAxleHub), leftEnd = Solved(m.pRearaxleL, kAxleHub);
  const tMaybePoint opposite = OppositeAxleEnd();
  const tMaybeValue a = DistanceOf(leftEnd, opposite);
  Line(VectorLine("Axle Alignment: Right    ", rightEnd));
  Line(VectorLine("Axle Alignment: Middle   ", Solved(m.pRearaxleR, kAxleCentre)));
  Line(VectorLine("Axle Alignment: Opposite ", opposite));
  Line(VectorLine("Axle Alignment: Left     ", leftEnd) + "  " + VerifyField(a));
  Line(" ");
  // The halves' checksums: the axle holds them unless it twists. Their largest error,
  // starting from the misalignment of the halves, is the axle's own measure; no member
  // of the maxima above.
  tErrorMaximum twist;
  // An empty distance cannot serve as the starting value, so the maximum begins at 0 and the
  // missing value is handed to it on the next line. The maximum thus learns of it in the same way
  // as of a checksum without a result.
  twist.Start(a.value_or(0.0));
  if (!a) twist.Take(std::nullopt);
  // The place of the upper kingpin point depends on the axle and the side, so it is looked up for
  // each half. The lower point is the one that follows it.
  const int upperR = AxleKingpinUpper(g_, tSide::Right), upperL = AxleKingpinUpper(g_, tSide::Left);
  const auto checksum = [&](const char* label, const tPartSlot& first, int i, const tPartSlot& second, int j, int p,
                            int q) {
    // The result of the check goes to the local maximum, while the empty braces keep it out of the
    // report's shared ones.
    twist.Take(Check(label, Solved(first, i), Solved(second, j), p, q, {}, 0.0, tCheckForm::Packed));
  };
  checksum("Axle End-to-end checksum ", m.pRearaxleR, kAxleHub, m.pRearaxleL, kAxleHub, 15, 115);
  if (g_.TwistAxle_Type) Line("This Axle can Twist: following checksums will not be zero.");
  checksum("Axle Kingpin Lower check ", m.pRearaxleR, upperR + 1, m.pRearaxleL, upperL + 1, 17, 117);
  checksum("Axle Kingpin Upper check ", m.pRearaxleR, upperR, m.pRearaxleL, upperL, 16, 116);
  checksum("Axle Lower-Link checksum ", m.pRearaxleR, kAxleLowerLink, m.pRearaxleL, kAxleLowerLink, 5, 105);
  checksum("Axle Upper-Link checksum ", m.pRearaxleR, kAxleUpperLink, m.pRearaxleL, kAxleUpperLink, 8, 108);
  Empty();
  // The five checksums above span the two halves. These two stay within one half, from its lower
  // link mount to its upper, and show whether the half has kept its own shape.
  checksum("Axle Upper-Llower Right  ", m.pRearaxleR, kAxleLowerLink, m.pRearaxleR, kAxleUpperLink, 5, 8);
  checksum("Axle Upper-Llower Left   ", m.pRearaxleL, kAxleLowerLink, m.pRearaxleL, kAxleUpperLink, 105, 108);
  MaximumLine(twist, "Maximum Twist-axle error");
}
