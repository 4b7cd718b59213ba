// The ground plane of deflected tyres on the double A-arm test car at its static position
// (hub centres 11.35 above the ground, instant centres at (-+30.722, 7.439)), and the
// dialog driven by the tyre rates typed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/tire_deflect_form.h"
#include "analyses/rollcentre/rc_tire_deflect.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;

// Degrees in one radian, 180 / pi.
constexpr double kR2D = 57.29577951308232;

// The solved test car with tyres of rate 1000 each carrying 575.
TSuspensionGeometryRecord Loaded(tSolvedTestCar& car) {
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord g = car.g();
  // The numbers are chosen to be easy to follow: a load of 575 on a rate of 1000 deflects a tyre
  // by 0.575. They go into a copy, so the car keeps its own values.
  g.Tire_Stiffness_Right = g.Tire_Stiffness_Left = 1000.0;
  g.Measured.TireLoad = {575.0, 575.0};
  return g;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// Counts the line segments drawn on a canvas of fixed size. The tests compare counts between
// drawings, so they do not depend on how many lines the plain picture has.
std::size_t Lines(tTireDeflection& d) {
  platform::RecordingCanvas canvas(800, 400);
  d.DisplayRC(canvas, 800, 400);
  return canvas.CallsOf("LineTo").size();
}

// The symmetric case: both tyres give by the same amount, so the ground plane moves without
// rolling and the roll centre stays on the centreline.
TEST(TireDeflection, EqualRatesAndLoadsLowerTheGroundPlaneAndMoveTheRollCentre) {
  tSolvedTestCar car;
  tTireDeflection d;
  ASSERT_TRUE(d.Load(Loaded(car)));
  for (int k = 0; k < 2; ++k) {
    const tDeflectSide& s = d.Sides[static_cast<std::size_t>(k)];
    EXPECT_NEAR(s.Deflection, -0.575, 1e-12);
    // On the line from the hub centre through N, at the deflected radius from the hub.
    EXPECT_NEAR(Distance(s.Effective, s.UprightH), 11.35 - 0.575, 1e-9);
    // The two distances add up to the whole length only if the point lies on the segment between
    // the hub and N, so this checks direction as well as radius.
    EXPECT_NEAR(Distance(s.Effective, s.UprightH) + Distance(s.Effective, s.UprightN), Distance(s.UprightH, s.UprightN),
                1e-9);
    // The coordinates written here are rounded to three decimals, hence the tolerance of half a
    // unit in the last place. Identities such as the radius are held to 1e-9.
    EXPECT_NEAR(s.Effective.Y, k == 0 ? 27.745 : -27.745, 5e-4);
    EXPECT_NEAR(s.Effective.Z, 0.575, 5e-4);
    EXPECT_NEAR(s.DynamicRadius(), 11.35 - 0.575, 1e-9);
    EXPECT_NEAR(s.DynamicCamber, s.Camber, 1e-9);
  }
  EXPECT_NEAR(d.PlaneRise, 0.575, 5e-4);
  EXPECT_NEAR(d.PlaneRoll, 0.0, 1e-9);
  // The plane rises towards the car by the amount that the ride falls, so the two have opposite
  // signs.
  EXPECT_NEAR(d.DynamicRide, -0.575, 5e-4);
  // The lines from the deflected contacts through the unchanged instant centres.
  ASSERT_TRUE(d.DeflectedCentreFound);
  EXPECT_NEAR(d.DeflectedCentreY, 0.0, 1e-6);
  // The right line runs from (27.745, 0.575) to (-30.722, 7.439), a slope of 6.864 / -58.467 =
  // -0.1174. At Y = 0 it has climbed 27.745 * 0.1174 = 3.257, which gives 3.832. The left line
  // mirrors it and crosses there.
  EXPECT_NEAR(d.DeflectedCentreZ, 3.832, 5e-4);
}

TEST(TireDeflection, UnequalRatesRollThePlaneAndTheCambersByItsAngle) {
  tSolvedTestCar car;
  tTireDeflection d;
  ASSERT_TRUE(d.Load(Loaded(car)));
  d.Sides[0].TireRate = 2000.0;
  // Setting a rate on a side changes nothing by itself; the deflections and the plane follow when
  // they are computed again. The right tyre now gives 575 / 2000 = 0.2875 and the left still
  // 0.575.
  d.ComputeDeflection();
  const t3Dpoint &R = d.Sides[0].Effective, &L = d.Sides[1].Effective;
  EXPECT_NEAR(d.Sides[0].Deflection, -0.2875, 1e-12);
  const double angle = std::atan2(R.Z - L.Z, R.Y - L.Y) * kR2D;
  EXPECT_GT(std::fabs(angle), 0.1);
  // The right contact ends about 0.2875 lower than the left over a width of about 55.5, an angle
  // near -0.3 degrees. The plane's roll carries the opposite sign, about +0.3.
  EXPECT_NEAR(d.PlaneRoll, -angle, 1e-9);
  EXPECT_NEAR(d.DynamicRoll, d.Roll - d.PlaneRoll, 1e-12);
  // Camber is measured from each car side outwards, so the same plane roll is subtracted on the
  // right and added on the left.
  EXPECT_NEAR(d.Sides[0].DynamicCamber, d.Sides[0].Camber - d.PlaneRoll, 1e-12);
  EXPECT_NEAR(d.Sides[1].DynamicCamber, d.Sides[1].Camber + d.PlaneRoll, 1e-12);
  // Rates in series: the softer tyre makes the corner softer.
  EXPECT_LT(d.Sides[1].Dynamic, d.Sides[0].Dynamic);
  // Springs in series add their reciprocals. A wheel rate of 200 on a tyre of 2000 would give 1 /
  // (0.005 + 0.0005), about 181.8, always below the softer of the two.
  EXPECT_NEAR(1.0 / d.Sides[0].Dynamic, 1.0 / d.Sides[0].WheelRate + 1.0 / 2000.0, 1e-12);
}

// The transform needs just the ride and the roll, so the test sets them by hand and loads no car.
TEST(TireDeflection, TheChassisFrameTakesOutTheRideAndTurnsBackTheRoll) {
  tTireDeflection d;
  d.Ride = 1.0;
  const t3Dpoint p = d.ToChassisFrame({2.0, 3.0, 4.0, 0});
  EXPECT_EQ(p.X, 2.0);
  EXPECT_EQ(p.Y, 3.0);
  // The ride is taken off the height: 4.0 - 1.0 = 3.0. X and Y stay exact because the roll is
  // zero.
  EXPECT_EQ(p.Z, 3.0);
  d.Ride = 0.0, d.Roll = 90.0;
  const t3Dpoint q = d.ToChassisFrame({0.0, 1.0, 0.0, 0});
  // The cosine of 90 degrees is not quite zero in floating point, about 6e-17, so the result is
  // near zero and not equal to it.
  EXPECT_NEAR(q.Y, 0.0, 1e-15);
  EXPECT_NEAR(q.Z, 1.0, 1e-15);
}

TEST(TireDeflection, APositionSolvedWithDeflectingTyresTriesNoFurtherDeflection) {
  tSolvedTestCar car;
  TSuspensionGeometryRecord g = Loaded(car);
  // With this option the solved position already contains the tyres' give, and deflecting them
  // again would count it twice.
  g.Tire_Deflection_Option = true;
  tTireDeflection d;
  ASSERT_TRUE(d.Load(g));
  for (const tDeflectSide& s : d.Sides) {
    // A rate of 0 stands for no deflection, so the load is not divided by it and the hub keeps its
    // full radius of 11.35.
    EXPECT_EQ(s.TireRate, 0.0);
    EXPECT_EQ(s.Deflection, 0.0);
    EXPECT_NEAR(Distance(s.Effective, s.UprightH), 11.35, 1e-9);
    // The combined rate still uses the record's tyre rate of 1000, although the trial rate is 0.
    // The dynamic rate follows the trial rate and so stays at the wheel rate.
    EXPECT_NEAR(1.0 / s.Combined, 1.0 / s.WheelRate + 1.0 / 1000.0, 1e-12);
    EXPECT_EQ(s.Dynamic, s.WheelRate);
  }
}

TEST(TireDeflection, TheDrawingLeavesOutClearanceFeetAndACentreOfParallelLines) {
  tSolvedTestCar car;
  TSuspensionGeometryRecord g = Loaded(car);
  tTireDeflection d;
  ASSERT_TRUE(d.Load(g));
  // The line count without options, which the later drawings are measured against.
  const std::size_t plain = Lines(d);
  g.Want_Clearance = true;
  ASSERT_TRUE(d.Load(g));
  // Clearance adds two lines to the picture, and both sides then hold a real clearance instead of
  // the -99.0 that marks none.
  EXPECT_EQ(Lines(d), plain + 2);
  for (const tDeflectSide& s : d.Sides) EXPECT_NE(s.DynamicClearance, -99.0);
  // Lines through the instant centres that never cross mark no deflected centre.
  g.Want_Clearance = false;
  ASSERT_TRUE(d.Load(g));
  // Both instant centres are put 10 to the same side of their contact and 1 above it. Both lines
  // therefore slope at 1 / -10 = -0.1 from contacts far apart, and they never cross.
  for (tDeflectSide& s : d.Sides) s.InstantCentre = {0.0, s.Effective.Y - 10.0, s.Effective.Z + 1.0, 0};
  d.ComputeDeflection();
  EXPECT_FALSE(d.DeflectedCentreFound);
  // The picture loses the two lines that mark the deflected centre.
  EXPECT_EQ(Lines(d), plain - 2);
  // Without a wheel rate the rates cannot be formed.
  d.Sides[0].WheelRate = 0.0;
  d.ComputeDeflection();
  // A series rate needs the reciprocal of the wheel rate, so a rate of 0 gives -99.0 for both
  // values and not a division by zero.
  EXPECT_EQ(d.Sides[0].Combined, -99.0);
  EXPECT_EQ(d.Sides[0].Dynamic, -99.0);
}

TEST(TireDeflectionForm, ItsMenuItemOpensItAndATyreRateKeystrokeMovesThePlane) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisTireSquish"), tItemReadiness::Ready);
  tSolvedTestCar car;
  const TSuspensionGeometryRecord g = Loaded(car);
  platform::ScopedScriptedMessages messages;
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoTireDeflectForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Tire Deflection Analysis of " + g.Suspension_File_Name);
      EXPECT_GE(form.width(), 880);
      EXPECT_EQ(form.RightTireEdit->text(), "    1000");
      EXPECT_EQ(form.LabelNamed("RightTireRateLabel")->text(), "     0.0");
      // The form opens with the deflection already worked out from the record's rates and loads,
      // before anything is typed.
      EXPECT_EQ(form.LabelNamed("LeftDynRadiusChangeLabel")->text().toStdString(), R10(-0.575));
      EXPECT_EQ(form.LabelNamed("DynRollLabel")->text().toStdString(), R10(0.0));
      EXPECT_FALSE(form.LabelNamed("LeftClearanceLabel")->isVisibleTo(&form));
      EXPECT_THAT(form.Memo1->toPlainText().toStdString(), ::testing::HasSubstr("Tire Deflection and Suspension"));
      form.PaintBox1->PaintPicture();
      testing_support::Type(form, "RightTireEdit", "2000");
      // Typing alone is enough to recompute: 575 / 2000 = 0.2875 on the right. With the left tyre
      // unchanged the plane now rolls, as the next check shows.
      EXPECT_EQ(form.LabelNamed("RightDynRadiusChangeLabel")->text().toStdString(), R10(-0.2875));
      EXPECT_NE(form.LabelNamed("DynRollLabel")->text().toStdString(), R10(0.0));
      testing_support::Type(form, "LeftTireEdit", "soft");
      EXPECT_EQ(form.LeftTireEdit->Background(), QColor(Qt::red));
      // The left value still comes from the last valid rate of 1000, as text that is no number is
      // not taken.
      EXPECT_EQ(form.LabelNamed("LeftDynRadiusChangeLabel")->text().toStdString(), R10(-0.575));
      // A tyre that would lift under its load is no rate: refused, said once as the box is left.
      testing_support::Type(form, "LeftTireEdit", "-5");
      EXPECT_EQ(form.LeftTireEdit->Background(), QColor(Qt::red));
      EXPECT_EQ(form.LabelNamed("LeftDynRadiusChangeLabel")->text().toStdString(), R10(-0.575));
      // While a bad rate is being typed the box just turns red; the message waits until the box is
      // left.
      testing_support::Leave(form, "LeftTireEdit");
      EXPECT_THAT(messages->Messages(),
                  ::testing::ElementsAre("The tire spring rate must be at least 0: -5 was not taken."));
      // The expected message is removed, so the check after the dialog finds the log empty and the
      // last count starts from zero.
      messages->log.clear();
    });
    tAnalysisRequest request;
    request.Record = g;
    EXPECT_TRUE(ShowAnalysisDialog("TGeoTireDeflectForm", request));
  }
  EXPECT_TRUE(messages->Messages().empty());
  // A file never computed has no uprights to lock: one message and no dialog.
  bool shown = false;
  testing_support::ScopedFormScript script([&](QDialog&) { shown = true; });
  // A default request holds a record that was never solved, which is the case to be refused.
  tAnalysisRequest uncomputed;
  ShowAnalysisDialog("TGeoTireDeflectForm", uncomputed);
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages->Messages().size(), 1u);
  RemoveRollCentreForms();
}

}  // namespace
