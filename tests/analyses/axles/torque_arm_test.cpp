// The torque arm on its demonstration car: at the design position nothing has changed;
// a slide alone changes the upper links and the diagonals by what it adds to their
// lengths and is drawn as fuchsia lines of its length; the units follow the file.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/torque_arm_form.h"
#include "analyses/axles/torque_arm.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "suspension/torque_arm_slide.h"
#include "tests/analyses/axles/axle_dialogs.h"
#include "tests/analyses/axles/view_lines.h"
#include "tests/support/form_driver.h"
#include "tests/tables/verify_fixture.h"

using namespace axles;
using axle_tests::LinesBetween;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;
using View = tDrawingUnit::tView;
using GeoMath::PointDistance;

namespace {

// Set up during static initialisation, before the tests run. The verify fixture takes this path,
// while DesignPosition names the same sample by its bare file name.
const std::string kDemo = verify_testing::SampleFile("TorqueArmDemo.gem");

// Hands out a record by value, so a test can change its units or points without touching what
// another test reads.
TSuspensionGeometryRecord DesignPosition() { return axle_tests::DesignPositionOf("TorqueArmDemo.gem"); }

// Takes p by value, so the caller's point stays where it is. The slide runs along X alone; Y and Z
// are kept.
t3Dpoint SlidX(t3Dpoint p, double s) {
  p.X += s;
  return p;
}

}  // namespace

TEST(TorqueArm, SolvedAtItsDesignPositionNothingHasChanged) {
  verify_testing::tVerifiedCar car(kDemo);
  ASSERT_TRUE(car.loaded);
  ASSERT_TRUE(car.g().TorqueArm_Type);
  ASSERT_TRUE(car.Solve(0.0, 0.0, 0.0));
  // These figures follow a solve, so they are held to 1e-5 and 1e-4; the next test hands over an
  // unsolved record and can ask for 1e-12.
  EXPECT_NEAR(TorqueArmSlide(car.g()), 0.0, 1e-5);
  tTorqueArm a;
  LoadTorqueArm(car.g(), TorqueArmSlide(car.g()), a);
  for (double change : {a.SteerChange, a.RotationChange, a.Movement, a.MovementAngle, a.CheckRight, a.CheckLeft,
                        a.DiagonalRight, a.DiagonalLeft})
    EXPECT_NEAR(change, 0.0, 1e-4);
}

TEST(TorqueArm, ASlideAloneChangesTheLinksByWhatItAddsAndIsDrawnAtItsLength) {
  const double s = 0.75;
  tTorqueArm a;
  // The slide is passed in directly on an unsolved design record, so whatever changes in the links
  // can come from the slide alone.
  LoadTorqueArm(DesignPosition(), s, a);
  EXPECT_NEAR(a.SteerChange, 0.0, 1e-12);
  EXPECT_NEAR(a.RotationChange, 0.0, 1e-12);
  EXPECT_NEAR(a.Movement, 0.0, 1e-12);
  for (const auto* side : {&a.RightStatic, &a.LeftStatic}) {
    // The loop runs over pointers into a, so comparing addresses tells which side's result to
    // check.
    const bool right = side == &a.RightStatic;
    const t3Dpoint& T = side->T;
    // The change is new length minus old, negative when the link shortens. With S 3 ahead in X and
    // 4 across from T, the length 5 becomes sqrt(2.25² + 4²) = 4.589 after a slide of 0.75, a
    // change of -0.411.
    const double check = PointDistance(SlidX(T, s), side->S) - PointDistance(T, side->S);
    const double diagonal = PointDistance(SlidX(T, s), side->E) - PointDistance(T, side->E);
    EXPECT_NEAR(right ? a.CheckRight : a.CheckLeft, check, 1e-12);
    EXPECT_NEAR(right ? a.DiagonalRight : a.DiagonalLeft, diagonal, 1e-12);
    // Guards the comparison above: were the expected change zero, a result that ignored the slide
    // would pass as well.
    EXPECT_NE(check, 0.0);
  }
  a.Diagonal = true;
  // Each view keeps its own drawing unit, because LinesBetween maps model points through the unit
  // that drew them. The lookups must therefore come after the draw calls.
  tDrawingUnit plan, sideView;
  plan.Init(false), sideView.Init(false);
  platform::RecordingCanvas pc(700, 500), sc(700, 300);
  DrawTorqueArmPlan(a, plan, pc, 700, 500);
  DrawTorqueArmSide(a, sideView, sc, 700, 300);
  const std::string fuchsia = "pen=255,0,255/3/Solid";
  // The whole list is compared, so a second line between these two points, in whatever pen, would
  // fail.
  EXPECT_EQ(LinesBetween(pc, plan, View::Plan, a.RightDynamic.T, a.RightSlid), std::vector<std::string>{fuchsia});
  EXPECT_EQ(LinesBetween(pc, plan, View::Plan, a.RightDynamic.E, a.RightSlid),
            std::vector<std::string>{"pen=255,0,0/1/Dot"})
      << "the right diagonal, dotted";
  // In the side view the symmetric car's two slides fall on one another.
  EXPECT_EQ(LinesBetween(sc, sideView, View::Side, a.RightDynamic.T, a.RightSlid),
            (std::vector<std::string>{fuchsia, fuchsia}));
  // Its length on the screen is the slide at the view's scale.
  const auto p0 = sideView.MapPoint(View::Side, a.RightDynamic.T).Pixel;
  const auto p1 = sideView.MapPoint(View::Side, a.RightSlid).Pixel;
  // The difference is taken without sign, as the slide may run left or right on the screen. One
  // pixel of tolerance leaves room for rounding at both ends: 15.2 pixels may come out as 15 or
  // 16.
  EXPECT_NEAR(std::abs(p1.x - p0.x), s * sideView.SideBox.ScaleH, 1.0);
}

TEST(TorqueArm, TheUnitsFollowTheFileAndAnArmOnTheAxleLineHasNoAngle) {
  for (bool metric : {false, true}) {
    auto r = DesignPosition();
    r.Metric_Units = metric;
    tTorqueArm a;
    LoadTorqueArm(r, 0.5, a);
    const tTorqueArmTexts t = TorqueArmTexts(a);
    const std::string unit = metric ? " mm" : " in";
    EXPECT_EQ(t.Slide, RealToText10(0.5) + unit);
    // The number fills the first ten characters, so the rest must be the unit and nothing else.
    EXPECT_EQ(t.Ride.substr(10), unit);
  }
  auto r = DesignPosition();
  // T on the line through the two E points: no arm to turn the movement into an angle.
  const tGeoPoint e = r.Points[5];
  // X and Z are those of the right E and Y is 0. On a symmetric car the line through both E points
  // keeps one X and one Z, so this point lies on it.
  r.Points[9] = {e.X, 0.0, e.Z};
  tTorqueArm a;
  LoadTorqueArm(r, 0.0, a);
  // -99 marks an angle that does not exist, and it is compared exactly because it is a mark and
  // not a computed value.
  EXPECT_EQ(a.MovementAngle, -99.0);
  // Eighteen characters are the ten columns of the number, here N/A set to the right, and the
  // eight of " degrees".
  EXPECT_EQ(TorqueArmTexts(a).Movement.substr(TorqueArmTexts(a).Movement.size() - 18), "       N/A degrees");
}

TEST(TorqueArmForm, ListsTheDesignPositionAndRefusesAScaleOfNothing) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record = DesignPosition();
  axle_tests::OpenAxleDialog<TGeoTorqueArmForm>("TGeoTorqueArmForm", request, [&](TGeoTorqueArmForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Torque Arm Analysis of " + request.Record.Suspension_File_Name);
    EXPECT_EQ(Child<QLabel>(form, "RightCheckLabel").text().toStdString(), RealToText10(0.0));
    EXPECT_EQ(Child<QLabel>(form, "SteerChangeLabel").text().toStdString(), RealToText10(0.0) + " degrees");
    // A multiple of zero turns the edit red and leaves the last good value, 100, in force.
    Type(form, "MultipleEdit", "0");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Arm().Multiple, 100.0);
    form.DiagonalCheckBox->click();
    EXPECT_TRUE(form.Arm().Diagonal);
    EXPECT_FALSE(form.PlanPaintBox->PaintPicture().isNull());
    EXPECT_FALSE(form.SidePaintBox->PaintPicture().isNull());
    // Closing the dialog comes last, as the checks above need the form open.
    Click(form, "DoneButton");
  });
  EXPECT_TRUE(said->Messages().empty());
}
