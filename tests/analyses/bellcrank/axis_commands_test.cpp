// The commands that move the pivot axis: each offers its P and Q and changes them only on
// Yes; the axis turned into the view, centred at a point's height, placed under a click.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "core/small_dialogs.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using platform::Answer;
using ::testing::HasSubstr;

namespace {

// Straight-line distance from X, Y and Z; the fourth field of a point plays no part.
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// A fresh car with its axis opened and the view turned. The car is declared before the axis
// because the axis is made from it, and members are built in this order and destroyed in reverse.
struct tOpenCar {
  tCrankCar car{TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0}};
  std::unique_ptr<tBellCrankAxis> axis = car.Open();
  tOpenCar() {
    // A view that looks along none of the car's axes.
    axis->View.Elevation = 23, axis->View.Rotation = 61, axis->View.Spin = -14;
  }
  // Uses the view as it stands at the call, so a place taken before the view or a point changes is
  // not brought up to date.
  tViewPlace At(const t3Dpoint& p) const { return axis->View.GetPixelLocation(p); }
};

// A command with the name that is printed when its check fails.
struct tCommand {
  const char* Name;
  std::function<void(tBellCrankAxis&)> Run;
};

// Commands that ask before they change the axis. The centring ones pass the present length, so
// they move the axis without resizing it. The mouse one has to click first, since applying without
// a click only gives a message and returns false.
const tCommand kMovers[] = {
    {"Align about Point P", [](tBellCrankAxis& a) { a.AlignAxisWithView(tAxisPivot::P); }},
    {"Align about Point Q", [](tBellCrankAxis& a) { a.AlignAxisWithView(tAxisPivot::Q); }},
    {"Align about P-Q midpoint", [](tBellCrankAxis& a) { a.AlignAxisWithView(tAxisPivot::Midpoint); }},
    {"Center about Point P", [](tBellCrankAxis& a) { a.CenterPatRod(); }},
    {"Rod: Center about point Q",
     [](tBellCrankAxis& a) { a.CenterAxisAtPoint(tAxisPivot::Q, tAxisTarget::M, a.AxisLength()); }},
    {"Spring: Center about P-Q Midpoint",
     [](tBellCrankAxis& a) { a.CenterAxisAtPoint(tAxisPivot::Midpoint, tAxisTarget::V, a.AxisLength()); }},
    {"Align P and Q about Mouse point",
     [](tBellCrankAxis& a) {
       a.MouseUp(300, 120);
       a.ApplyMousePoints();
     }},
};

}  // namespace

TEST(AxisCommands, NoLeavesEveryPointAsItWas) {
  for (const tCommand& command : kMovers) {
    // Opened anew for each command, so one that did move a point couldn't affect the checks of the
    // next.
    tOpenCar open;
    platform::ScopedScriptedMessages messages({Answer::No});
    const tCrankPoints before = open.axis->Static;
    command.Run(*open.axis);
    // Exactly one question shows that the command got as far as offering its change. A command
    // that gave up earlier would also leave the points alone.
    EXPECT_EQ(messages->Questions().size(), 1u) << command.Name;
    // Walks the six points through member pointers and compares bits, not distances: after No they
    // must not even be recomputed.
    for (const auto member : {&tCrankPoints::P, &tCrankPoints::Q, &tCrankPoints::M, &tCrankPoints::W,
                              &tCrankPoints::U, &tCrankPoints::V})
      EXPECT_TRUE(SameBits(open.axis->Static.*member, before.*member)) << command.Name;
  }
}

TEST(AxisCommands, AlignTurnsTheAxisIntoTheViewingDirection) {
  for (const tAxisPivot pivot : {tAxisPivot::P, tAxisPivot::Q, tAxisPivot::Midpoint}) {
    tOpenCar open;
    tBellCrankAxis& a = *open.axis;
    const double length = a.AxisLength();
    // Copied before the command, to tell afterwards which end was held.
    const t3Dpoint P = a.Static.P, Q = a.Static.Q, mid = a.Midpoint();
    platform::ScopedScriptedMessages messages({Answer::Yes});
    ASSERT_TRUE(a.AlignAxisWithView(pivot));
    EXPECT_THAT(messages->Questions().at(0), HasSubstr("Do you want to change Point Q?"));
    // In view coordinates Y runs across the screen and Z up it. When P and Q agree in both, only
    // the depth differs, so the axis points along the line of sight.
    EXPECT_NEAR(open.At(a.Static.P).Y, open.At(a.Static.Q).Y, 1e-9);
    EXPECT_NEAR(open.At(a.Static.P).Z, open.At(a.Static.Q).Z, 1e-9);
    EXPECT_NEAR(a.AxisLength(), length, 1e-9);
    // The end turned about must stay the same to the last bit. The midpoint is worked out anew
    // from two points that both moved, so it gets a tolerance.
    if (pivot == tAxisPivot::P) {
      EXPECT_TRUE(SameBits(a.Static.P, P));
    } else if (pivot == tAxisPivot::Q) {
      EXPECT_TRUE(SameBits(a.Static.Q, Q));
    } else {
      EXPECT_LT(Distance(a.Midpoint(), mid), 1e-9);
    }
    EXPECT_THAT(messages->Messages(), ::testing::IsEmpty()) << "the view turns back exactly";
  }
}

TEST(AxisCommands, AlignAboutPInAViewDownTheAxisKeepsQOnPsPixel) {
  tOpenCar open;
  tBellCrankAxis& a = *open.axis;
  platform::ScopedScriptedMessages messages({Answer::Yes});
  // The view already looks down the axis here, so there is next to nothing left to turn. Q must
  // still land on P's whole pixel and the length must not drift.
  a.ViewAlongAxis();
  const double length = a.AxisLength();
  ASSERT_TRUE(a.AlignAxisWithView(tAxisPivot::P));
  EXPECT_EQ(open.At(a.Static.Q).PixA, open.At(a.Static.P).PixA);
  EXPECT_EQ(open.At(a.Static.Q).PixB, open.At(a.Static.P).PixB);
  EXPECT_NEAR(a.AxisLength(), length, 1e-9);
}

TEST(AxisCommands, CentringBringsTheChosenPointToTheTargetsHeight) {
  tOpenCar open;
  tBellCrankAxis& a = *open.axis;
  // One Yes for each of the two commands that follow.
  platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes});
  const double length = a.AxisLength();
  const t3Dpoint P = a.Static.P;
  ASSERT_TRUE(a.CenterAxisAtPoint(tAxisPivot::Midpoint, tAxisTarget::V, length));
  EXPECT_NEAR(open.At(a.Midpoint()).Z, open.At(a.Static.V).Z, 1e-9);
  // Shows that it was the midpoint that was centred: had P been used instead, its own height would
  // match V's.
  EXPECT_GT(std::fabs(open.At(a.Static.P).Z - open.At(a.Static.V).Z), 1e-3) << "P itself stays off V's height";
  EXPECT_NEAR(a.AxisLength(), length, 1e-9);
  // Guards against a pass by chance: the axis really had to move to reach V's height.
  EXPECT_GT(Distance(a.Static.P, P), 1e-6);
  // P to the rod's height, the axis moved parallel to itself.
  const t3Dpoint axisBefore{a.Static.Q.X - a.Static.P.X, a.Static.Q.Y - a.Static.P.Y, a.Static.Q.Z - a.Static.P.Z, 0};
  ASSERT_TRUE(a.CenterPatRod());
  EXPECT_NEAR(open.At(a.Static.P).Z, open.At(a.Static.M).Z, 1e-9);
  // Both ends have shifted by the same amount when Q minus P is unchanged, so the axis kept its
  // direction.
  EXPECT_NEAR(a.Static.Q.X - a.Static.P.X, axisBefore.X, 1e-9);
  EXPECT_NEAR(a.Static.Q.Z - a.Static.P.Z, axisBefore.Z, 1e-9);
}

TEST(AxisCommands, CentringAboutQOnlyReports) {
  // Runs with either answer waiting, to show that neither is taken: this command has no question
  // and changes nothing.
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    tOpenCar open;
    platform::ScopedScriptedMessages messages({answer});
    const tCrankPoints before = open.axis->Static;
    open.axis->CenterQatRod();
    EXPECT_TRUE(SameBits(open.axis->Static.P, before.P) && SameBits(open.axis->Static.Q, before.Q));
    EXPECT_THAT(messages->Questions(), ::testing::IsEmpty());
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], HasSubstr("Center point Q about Pivot Rod"));
  }
}

TEST(AxisCommands, ANewLengthComesFromTheLengthDialogAndACancelOffersNothing) {
  tOpenCar open;
  tBellCrankAxis& a = *open.axis;
  tSmallDialogHooks hooks;
  double typed = 0.0;
  bool accept = false;
  // Stands in for the length dialog. It reads accept and typed by reference, so changing them
  // between the calls turns the same hook from a cancelled dialog into an accepted one. The value
  // is written only on acceptance.
  hooks.InputReal = [&](const std::string& caption, const std::string& prompt, double& value) {
    EXPECT_EQ(caption, "Get P-Q Pivot length");
    EXPECT_THAT(prompt, HasSubstr("Current P-Q Pivot length is "));
    if (accept) value = typed;
    return accept;
  };
  // Installing gives back the hooks that were there before. They are put back at the end, because
  // these lambdas refer to locals of this test. The checks in between are all EXPECTs, so a
  // failure doesn't skip that step.
  const tSmallDialogHooks kept = InstallSmallDialogHooks(hooks);
  platform::ScopedScriptedMessages messages({Answer::Yes});
  const tCrankPoints before = a.Static;
  EXPECT_FALSE(a.CenterWithNewLength(tAxisPivot::P, tAxisTarget::M));
  // No question and no message: after a cancelled dialog the waiting Yes is still unused, and it
  // serves the accepted call below.
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
  EXPECT_TRUE(SameBits(a.Static.P, before.P) && SameBits(a.Static.Q, before.Q));
  accept = true, typed = 4.5;
  EXPECT_TRUE(a.CenterWithNewLength(tAxisPivot::P, tAxisTarget::M));
  EXPECT_NEAR(a.AxisLength(), 4.5, 1e-9);
  // The length typed is also kept in the shared options, not just applied to this axis.
  EXPECT_EQ(BellCrankAxisOptions.NewAxisLength, 4.5);
  InstallSmallDialogHooks(kept);
}

TEST(AxisCommands, TheMousePointsLieUnderTheClick) {
  tOpenCar open;
  tBellCrankAxis& a = *open.axis;
  platform::ScopedScriptedMessages messages({Answer::Yes});
  // Before any click the command says so and returns false, without using up the Yes that the
  // later call needs.
  EXPECT_FALSE(a.ApplyMousePoints());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "No point has been selected with the mouse.");
  const tViewPlace p = open.At(a.Static.P);
  a.MouseUp(p.PixA, p.PixC);
  // A click has whole pixels, so the point found may miss P by a fraction of one. The tolerance is
  // the length that a single pixel covers at this scale.
  EXPECT_LT(Distance(a.MouseP, a.Static.P), 1.0 / a.View.PixelsPerUnit());
  ASSERT_TRUE(a.ApplyMousePoints());
  // The click is used up once applied, so it can't be applied a second time by mistake.
  EXPECT_FALSE(a.MouseSet);
  // The axis then stands along the screen's vertical.
  EXPECT_NEAR(open.At(a.Static.P).X, open.At(a.Static.Q).X, 1e-9);
  EXPECT_NEAR(open.At(a.Static.P).Y, open.At(a.Static.Q).Y, 1e-9);
}

TEST(AxisCommands, TheAimsPutSpringAndRodInOnePlane) {
  tOpenCar open;
  tBellCrankAxis& a = *open.axis;
  platform::ScopedScriptedMessages messages;
  const tCrankPoints before = a.Static;
  // Signed distance of p from the plane through the first three points: the cross product of two
  // edges gives the normal, and the dot product with it is divided by its length. For (0,0,0),
  // (1,0,0), (0,1,0) the normal is (0,0,1), so p = (5,5,2) gives 2. Three points in one line have
  // no normal and give no distance.
  const auto inPlane = [](const t3Dpoint& a1, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& p) {
    const double ux = b.X - a1.X, uy = b.Y - a1.Y, uz = b.Z - a1.Z, vx = c.X - a1.X, vy = c.Y - a1.Y, vz = c.Z - a1.Z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return ((p.X - a1.X) * nx + (p.Y - a1.Y) * ny + (p.Z - a1.Z) * nz) / std::sqrt(nx * nx + ny * ny + nz * nz);
  };
  const auto V = a.AimSpringAtRod();
  ASSERT_TRUE(V.has_value());
  // The aimed spring end must lie in the plane of the rod's end M, the pivot W and the spring's
  // other end U.
  EXPECT_NEAR(inPlane(a.Static.M, a.Static.W, a.Static.U, *V), 0.0, 1e-9);
  const auto M = a.AimRodAtSpring();
  ASSERT_TRUE(M.has_value());
  EXPECT_NEAR(inPlane(a.Static.U, a.Static.V, a.Static.W, *M), 0.0, 1e-9);
  EXPECT_EQ(messages->Messages().size(), 2u);
  // The aims only return where a point should go. The axis keeps its own V and M to the last bit,
  // so the second aim also started from the original points.
  EXPECT_TRUE(SameBits(a.Static.V, before.V) && SameBits(a.Static.M, before.M));
}
