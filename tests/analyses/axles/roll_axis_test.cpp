// The roll axis of a live axle from hand-built links: the lower links' plan-view centre at
// their mean height, each lateral locator's upper point, the slope and the height over
// the contact points as worked by hand, and no axis where a point cannot be found.

#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/roll_axis_form.h"
#include "analyses/axles/roll_axis.h"
#include "core/drawing_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/bound_canvas.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;

namespace {

// Lower links from the chassis (20, +-15, 5) back to the axle (0, +-20, 4): in plan view
// Y = 20 - X / 4 crosses the centre plane at X = 80, where the side view gives Z = 8.
// Upper links (15, +-5, 12) to (0, +-10, 11) cross at X = 30, Z = 13. The Panhard rod
// runs from (-2, 15, 9) on the axle to (2, -15, 11): it crosses Y = 0 at (0, 0, 10). The
// Watt's pivot stands from (-5, 0, 9) to (-5, 0, 11). Contact points at (0, +-30, 0).
TSuspensionGeometryRecord LiveAxle(tLateralLocator locator) {
  TSuspensionGeometryRecord r;
  r.RearAxle_Type = true;
  r.NoLateral_Type = locator == tLateralLocator::UpperLinks;
  r.WattsPivot_Type = locator == tLateralLocator::Watts;
  const auto both = [&](int n, double x, double y, double z) {
    r.CurrentPoints[n] = {x, y, z};
    r.CurrentPoints[n + 100] = {x, -y, z};
  };
  both(1, 20, 15, 5);
  both(5, 0, 20, 4);
  both(9, 15, 5, 12);
  both(8, 0, 10, 11);
  both(13, 0, 30, 0);
  r.CurrentPoints[71] = {-2, 15, 9};
  r.CurrentPoints[72] = {2, -15, 11};
  r.CurrentPoints[29] = {-5, 0, 9};
  r.CurrentPoints[30] = {-5, 0, 11};
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 24;
  r.Rim_Width_Loaded = 8;
  r.Track_Loaded = 60;
  r.RightContactPoint = {0, 30, 0};
  return r;
}

tRollAxis Computed(const TSuspensionGeometryRecord& r, bool ic = false, bool dudi = false) {
  tRollAxis a;
  LoadRollAxis(r, a);
  a.IcOption = ic;
  a.DudiBrevon = dudi;
  ComputeRollAxis(a);
  return a;
}

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, const char* what) {
  EXPECT_NEAR(p.X, x, 1e-9) << what;
  EXPECT_NEAR(p.Y, y, 1e-9) << what;
  EXPECT_NEAR(p.Z, z, 1e-9) << what;
}

}  // namespace

TEST(RollAxis, EachLateralLocatorGivesItsUpperPointAndTheAxisByHand) {
  struct Case {
    tLateralLocator locator;
    double x, z, slope, height;
  };
  const Case cases[] = {
      {tLateralLocator::UpperLinks, 30, 13, -0.1, 16},
      {tLateralLocator::Panhard, 0, 10, -0.025, 10},
      {tLateralLocator::Watts, -5, 10, 2.0 / -85, 8 + 2.0 / -85 * -80},
  };
  for (const Case& c : cases) {
    const tRollAxis a = Computed(LiveAxle(c.locator));
    ASSERT_TRUE(a.LowerValid && a.UpperValid && a.AxisValid) << int(c.locator);
    ExpectPoint(a.Lower, 80, 0, 8, "lower");
    ExpectPoint(a.Upper, c.x, 0, c.z, "upper");
    EXPECT_NEAR(a.Slope, c.slope, 1e-12);
    EXPECT_NEAR(a.Percent, 100 * c.slope, 1e-10);
    EXPECT_NEAR(a.Height, c.height, 1e-9);
    EXPECT_NEAR(a.RollCentre.Z, c.height, 1e-9);
  }
  EXPECT_EQ(RollAxisTexts(Computed(LiveAxle(tLateralLocator::Panhard))),
            (std::array<std::string, 3>{"Slope   -0.025", "    -2.5 %", "  10.000 height at tire contact point"}));
}

TEST(RollAxis, TheOptionsMoveTheLowerPointAndDudiBrevonWins) {
  const auto r = LiveAxle(tLateralLocator::Panhard);
  ExpectPoint(Computed(r, true).Lower, 20, 0, 5, "chassis ends' mid-point");
  // From the chassis ends to the contact points: Y = 30 - 0.75 X crosses at X = 40; the
  // lines to the footprints' rear ends (-12, 0) stand 5 (40 + 12) / 32 high there.
  for (const bool ic : {false, true}) ExpectPoint(Computed(r, ic, true).Lower, 40, 0, 8.125, "Dudi Brevon");
}

TEST(RollAxis, ALevelAxisReadsZeroAndAMissingPointNoAxis) {
  auto level = LiveAxle(tLateralLocator::Panhard);
  level.CurrentPoints[71].Z = 7;  // the rod now crosses the centre plane at 8
  level.CurrentPoints[72].Z = 9;
  EXPECT_EQ(RollAxisTexts(Computed(level)),
            (std::array<std::string, 3>{"Slope    0.000", "     0.0 %", "   8.000 height at tire contact point"}));

  auto parallelRod = LiveAxle(tLateralLocator::Panhard);
  parallelRod.CurrentPoints[72].Y = 15;
  auto parallelLinks = LiveAxle(tLateralLocator::Panhard);
  parallelLinks.CurrentPoints[1].Y = 20;  // both lower links straight fore and aft
  parallelLinks.CurrentPoints[101].Y = -20;
  auto noXdifference = LiveAxle(tLateralLocator::Watts);
  noXdifference.CurrentPoints[29].X = noXdifference.CurrentPoints[30].X = 80;
  for (const auto& r : {parallelRod, parallelLinks, noXdifference}) {
    const tRollAxis a = Computed(r);
    EXPECT_FALSE(a.AxisValid);
    EXPECT_EQ(a.Slope, -99.0);
    EXPECT_EQ(RollAxisTexts(a), (std::array<std::string, 3>{"Slope N/A", "N/A", "N/A"}));
  }
  EXPECT_FALSE(Computed(parallelRod).UpperValid);
  EXPECT_FALSE(Computed(parallelLinks).LowerValid);
}

TEST(RollAxis, TheAxisIsDrawnWherePlanAndSideMapItAndNotWithoutIt) {
  // A 400 x 300 box: scale min(180 / (4 + 30), 270 / 24, 270 / 60) = 4.5, origin X -24,
  // origin Z 12. Lower (80, 0, 8), upper (0, 0, 10).
  const tRollAxis a = Computed(LiveAxle(tLateralLocator::Panhard));
  const auto axisLines = [](const tRollAxis& axis, tRollAxisView view) {
    platform::RecordingCanvas canvas(400, 300);
    DrawRollAxisView(axis, view, canvas, 400, 300);
    std::vector<std::string> thick;
    for (const auto& call : canvas.CallsOf("LineTo"))
      if (call.find("pen=0,0,0/3/") != std::string::npos) thick.push_back(call.substr(0, call.find(" pen")));
    return thick;
  };
  const auto plan = axisLines(a, tRollAxisView::Plan);
  EXPECT_NE(std::find(plan.begin(), plan.end(), "LineTo -268,150-92,150"), plan.end())
      << ::testing::PrintToString(plan);
  const auto side = axisLines(a, tRollAxisView::Side);
  EXPECT_NE(std::find(side.begin(), side.end(), "LineTo -268,168-92,159"), side.end())
      << ::testing::PrintToString(side);

  auto parallelRod = LiveAxle(tLateralLocator::Panhard);
  parallelRod.CurrentPoints[72].Y = 15;
  EXPECT_TRUE(axisLines(Computed(parallelRod), tRollAxisView::Plan).empty());
}

// A four-link rear whose Panhard rod lost both its points (a file without lines 71 and 72)
// solved over a ride sweep to +-1 has its lateral locator nowhere: its views still draw
// every point within the drawing unit's far-pixel bound, the wheels' ellipses included.
TEST(RollAxis, ALocatorWithoutPointsDrawsWithinTheFarPixelBound) {
  for (const double ride : {-1.0, 1.0}) {
    report_testing::tSolvedTestCar car("TestCaseRear.gem", ZARIRIZ_SAMPLES_SOURCE);
    car.g().Points[71] = car.g().Points[72] = {};
    car.Compute(0.0, ride);
    tRollAxis axis;
    LoadRollAxis(car.g(), axis);
    ComputeRollAxis(axis);
    for (const std::string& text : RollAxisTexts(axis)) EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    for (const auto view : {tRollAxisView::Plan, tRollAxisView::Side}) {
      testing_support::BoundCanvas canvas(400, 300);
      DrawRollAxisView(axis, view, canvas, 400, 300);
      EXPECT_LE(canvas.largest, 2LL * kFarPixel) << ride;
    }
  }
}

namespace {

void OpenRollAxis(const TSuspensionGeometryRecord& record, const std::function<void(TGeoRollAxisForm&)>& drive) {
  InstallAxleForms();
  tAnalysisRequest request;
  request.Record = record;
  request.Record.Suspension_File_Name = "axle.gem";
  bool ran = false;
  testing_support::ScopedFormScript script([&](QDialog& shown) {
    ran = true;
    drive(dynamic_cast<TGeoRollAxisForm&>(shown));
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoRollAxisForm", request));
  EXPECT_TRUE(ran);
}

std::string Text(QWidget& form, const char* name) {
  return testing_support::Child<QLabel>(form, name).text().toStdString();
}

}  // namespace

TEST(RollAxisForm, TheOptionsRecomputeAndTheScaleTakesAnyWholeNumber) {
  platform::ScopedScriptedMessages said;
  OpenRollAxis(LiveAxle(tLateralLocator::Panhard), [&](TGeoRollAxisForm& form) {
    using testing_support::Click;
    EXPECT_EQ(form.windowTitle(), "Live Axle Roll Axis analysis of axle.gem");
    EXPECT_EQ(form.UpperGroupLabel->text(), "Panhard rod");
    EXPECT_EQ(form.UpperPointLabel->text(), "Mid-Point");
    EXPECT_TRUE(testing_support::Child<QLabel>(form, "UpperRightAxleXLabel").isHidden());
    EXPECT_EQ(Text(form, "UpperLeftChassisXLabel"), "  -2.000") << "J in the chassis row";
    EXPECT_EQ(Text(form, "LowerPointXLabel"), "  80.000");
    EXPECT_EQ(Text(form, "UpperPointZLabel"), "  10.000");
    EXPECT_EQ(Text(form, "RollAxisSlopeLabel"), "Slope   -0.025");
    Click(form, "ICCheckBox");
    EXPECT_EQ(Text(form, "LowerPointXLabel"), "  20.000");
    Click(form, "DudiBrevonCheckBox");
    EXPECT_EQ(Text(form, "LowerPointXLabel"), "  40.000") << "Dudi Brevon over the IC option";
    EXPECT_EQ(Text(form, "LowerPointZLabel"), "   8.125");

    testing_support::Type(form, "MultipleEdit", "abc");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Axis().Multiple, 100.0);
    // No scale of 0 or below: the views would vanish or turn inside out.
    for (const char* scale : {"0", "-50"}) {
      testing_support::Type(form, "MultipleEdit", scale);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << scale;
    }
    EXPECT_EQ(form.Axis().Multiple, 100.0);
    form.PlanPaintBox->PaintPicture();
    form.SidePaintBox->PaintPicture();
    EXPECT_TRUE(said->Messages().empty());
    Click(form, "PrintButton");
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"Print NYI"});
    Click(form, "DoneButton");
  });
}

TEST(RollAxisForm, ANonAxleFileIsSaidOnceAndAParallelRodHasNoAxis) {
  platform::ScopedScriptedMessages said;
  auto record = LiveAxle(tLateralLocator::Panhard);
  record.RearAxle_Type = false;
  record.CurrentPoints[72].Y = 15;
  OpenRollAxis(record, [&](TGeoRollAxisForm& form) {
    EXPECT_EQ(Text(form, "RollAxisSlopeLabel"), "Slope N/A");
    EXPECT_EQ(Text(form, "RollAxisIntersectLabel"), "N/A");
    form.PlanPaintBox->PaintPicture();
    testing_support::Click(form, "ICCheckBox");
    testing_support::Click(form, "DoneButton");
  });
  EXPECT_EQ(said->Messages(),
            std::vector<std::string>{"Can only do Force calculations for solid rear axle suspensions."});
}

TEST(RollAxisForm, TheUpperLinksShowBothSidesAndTheirCentre) {
  OpenRollAxis(LiveAxle(tLateralLocator::UpperLinks), [&](TGeoRollAxisForm& form) {
    EXPECT_EQ(form.UpperGroupLabel->text(), "Upper Links");
    EXPECT_EQ(form.UpperPointLabel->text(), "Instant Center");
    EXPECT_FALSE(testing_support::Child<QLabel>(form, "UpperRightAxleXLabel").isHidden());
    EXPECT_EQ(Text(form, "UpperRightChassisXLabel"), "  15.000");
    EXPECT_EQ(Text(form, "UpperPointXLabel"), "  30.000");
    testing_support::Click(form, "DoneButton");
  });
}
