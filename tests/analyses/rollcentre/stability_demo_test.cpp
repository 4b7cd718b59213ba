// The ride run of the stability demonstration, the rows its slider chooses, and its
// dialog driven as a user drives it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stability_demo_form.h"
#include "analyses/rollcentre/rc_stability_demo.h"
#include "core/data_array.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::ModelRecord;
using report_testing::StoreVector;
using report_testing::tSolvedTestCar;
using ::testing::HasSubstr;

// Rows of ride (and roll), with FAP heights that rise with the ride.
TSuspensionGeometryRecord Sweep(std::initializer_list<std::pair<double, double>> rows) {
  TSuspensionGeometryRecord g = ModelRecord();
  for (const auto& [ride, roll] : rows)
    StoreVector(g, {{0, ride}, {1, roll}, {2, 0.0}, {73, 3.0 + 0.2 * ride}, {74, 3.0 + 0.2 * ride}});
  return g;
}

// 21 pure ride rows from `from` to `to`.
TSuspensionGeometryRecord Sweep(double from, double to) {
  TSuspensionGeometryRecord g = ModelRecord();
  for (int i = 0; i <= 20; ++i) {
    const double ride = from + (to - from) * i / 20.0;
    StoreVector(g, {{0, ride}, {1, 0.0}, {2, 0.0}, {73, 3.0 + 0.2 * ride}, {74, 3.0 + 0.2 * ride}});
  }
  return g;
}

// The test car swept in pure ride from -2 to 2.
void SweepRide(tSolvedTestCar& car) {
  car.g().Ride_Start = -2.0, car.g().Ride_Finish = 2.0, car.g().Ride_Delta = 0.2;
  car.g().Roll_Value = car.g().Steer_Value = 0.0;
  tComputeRequest request;
  request.nCompute = 2;
  car.unit.ComputeSuspension(request);
}

TEST(StabilityDemo, TheRunIsFoundWhicheverWayTheSweepWasStored) {
  platform::ScopedScriptedMessages messages;
  struct tCase {
    const char* name;
    TSuspensionGeometryRecord g;
    int minimum, maximum, zero;
    bool increasing;
  };
  tCase cases[] = {
      {"low to high", Sweep(-2.0, 2.0), 0, 20, 10, true},
      {"high to low", Sweep(2.0, -2.0), 20, 0, 10, false},
      // Without zero ride the zero point stays at the first row.
      {"above zero", Sweep(0.5, 2.5), 0, 20, 0, true},
  };
  for (tCase& c : cases) {
    tStabilityDemo d;
    EXPECT_TRUE(d.FindRideRun(c.g)) << c.name;
    EXPECT_EQ(d.Run.MinimumPoint, c.minimum) << c.name;
    EXPECT_EQ(d.Run.MaximumPoint, c.maximum) << c.name;
    EXPECT_EQ(d.Run.ZeroPoint, c.zero) << c.name;
    EXPECT_EQ(d.Run.Increasing(), c.increasing) << c.name;
    EXPECT_EQ(d.Run.Length, 20) << c.name;
    // The slider starts on the zero row.
    d.ChoosePoints(d.SliderStart());
    EXPECT_EQ(d.RightPoint, c.zero) << c.name;
  }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(StabilityDemo, ACombinedRunCountsItsPureRideRowsAndAKeyboardRowIsPassedOver) {
  platform::ScopedScriptedMessages messages;
  // Ride and roll rows interleaved, then a keyboard position at the end.
  TSuspensionGeometryRecord g = Sweep(
      {{-1.0, 0.0}, {-1.0, 2.0}, {-0.5, 0.0}, {-0.5, 2.0}, {0.0, 0.0}, {0.0, 2.0}, {0.5, 0.0}, {1.0, 0.0}, {0.0, 0.0}});
  tStabilityDemo d;
  ASSERT_TRUE(d.FindRideRun(g));
  EXPECT_EQ(d.Run.MinimumPoint, 0);
  EXPECT_EQ(d.Run.MaximumPoint, 7);
  EXPECT_EQ(d.Run.ZeroPoint, 4);
  // No run at all: said once, not valid.
  tStabilityDemo none;
  EXPECT_FALSE(none.FindRideRun(Sweep({{0.0, 1.0}, {0.0, 2.0}})));
  EXPECT_EQ(none.Run.Length, 3);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("you must make a Ride Iteration run"));
}

TEST(StabilityDemo, TheOptionsChooseEachSidesRow) {
  TSuspensionGeometryRecord g = Sweep(-2.0, 2.0);
  tStabilityDemo d;
  ASSERT_TRUE(d.FindRideRun(g));
  struct tCase {
    tStabilityOption option;
    int position, right, left;
  };
  const tCase cases[] = {
      {tStabilityOption::Ride, 5, 15, 15},
      {tStabilityOption::Right, 5, 15, 10},
      {tStabilityOption::Left, 5, 10, 15},
      {tStabilityOption::Roll, 7, 13, 7},
      // Roll at the top: the mirror row of the highest ride, which the run holds.
      {tStabilityOption::Roll, 0, 20, 0},
  };
  for (const tCase& c : cases) {
    d.Option = c.option;
    d.ChoosePoints(c.position);
    EXPECT_EQ(d.RightPoint, c.right) << static_cast<int>(c.option) << " at " << c.position;
    EXPECT_EQ(d.LeftPoint, c.left) << static_cast<int>(c.option) << " at " << c.position;
  }
  // A run stored from high to low: the slider runs down the rows the same way, and each
  // option still moves what it names.
  TSuspensionGeometryRecord falling = Sweep(2.0, -2.0);
  ASSERT_TRUE(d.FindRideRun(falling));
  d.Option = tStabilityOption::Right;
  d.ChoosePoints(5);
  EXPECT_EQ(d.RightPoint, 15);
  EXPECT_EQ(d.LeftPoint, 10);
  // Roll beyond the run's middle is held at its end.
  TSuspensionGeometryRecord above = Sweep(-1.0, 3.0);
  ASSERT_TRUE(d.FindRideRun(above));
  d.Option = tStabilityOption::Roll;
  d.ChoosePoints(0);
  EXPECT_EQ(d.RightPoint, 20);
  EXPECT_EQ(d.LeftPoint, 0);
}

TEST(StabilityDemo, OnTheSweptTestCarTheZeroRowHasNoChangeAndTheRollCentreOnTheCentreline) {
  tSolvedTestCar car;
  SweepRide(car);
  platform::ScopedScriptedMessages messages;
  tStabilityDemo d;
  ASSERT_TRUE(d.FindRideRun(car.g()));
  EXPECT_TRUE(d.Run.Increasing());
  EXPECT_NEAR(car.g().tResults->GetVectorValue(d.Run.ZeroPoint, 0), 0.0, 1e-9);
  d.ChoosePoints(d.SliderStart());
  for (const tStabilitySide& s : d.Side) EXPECT_NEAR(s.Change, 0.0, 1e-12);
  ASSERT_TRUE(d.KinematicFound);
  EXPECT_NEAR(d.KinematicY, 0.0, 1e-6);
  EXPECT_NEAR(d.KinematicZ, d.Side[0].Fap, 1e-6);
  // Up the sweep the two sides move alike.
  d.ChoosePoints(0);
  EXPECT_NEAR(d.Side[0].Ride, 2.0, 1e-9);
  EXPECT_NEAR(d.Side[0].Change, d.Side[1].Change, 1e-6);
  EXPECT_NEAR(d.KinematicY, 0.0, 1e-6);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(StabilityDemo, TheChangeCaptionStandsBetweenTheBarsWhereItFitsAndAboveThemWhereNot) {
  tSolvedTestCar car;
  SweepRide(car);
  platform::ScopedScriptedMessages messages;
  tStabilityDemo d;
  ASSERT_TRUE(d.FindRideRun(car.g()));
  // Bars close together at the fitted scale, far apart when magnified; up the sweep the
  // bars rise, at its middle they stand at the line.
  struct tCase {
    double Scale;
    int Row;
    bool Between;
  };
  const tCase cases[] = {{100.0, d.SliderStart(), false}, {100.0, 0, false}, {1000.0, d.SliderStart(), true}};
  for (const tCase& c : cases) {
    d.Scale = c.Scale;
    d.ChoosePoints(c.Row);
    platform::RecordingCanvas canvas(600, 220);
    d.DrawStabilityPlot(canvas, 600, 220);
    std::map<std::string, std::vector<platform::CanvasRect>> boxes;
    for (const std::string& call : canvas.CallsOf("TextOut")) {
      int x = 0, y = 0;
      char text[64] = {};
      ASSERT_EQ(std::sscanf(call.c_str(), "TextOut %d,%d '%63[^']'", &x, &y, text), 3) << call;
      boxes[text].push_back({x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)});
    }
    const std::string at = "scale " + std::to_string(c.Scale) + " row " + std::to_string(c.Row);
    ASSERT_EQ(boxes["Change in"].size(), 1u) << at;
    ASSERT_EQ(boxes["Moment Arm"].size(), 1u) << at;
    const platform::CanvasRect caption{boxes["Change in"][0].left, boxes["Change in"][0].top,
                                       std::max(boxes["Change in"][0].right, boxes["Moment Arm"][0].right),
                                       boxes["Moment Arm"][0].bottom};
    EXPECT_TRUE(caption.left >= 0 && caption.top >= 0 && caption.right <= 600) << at;
    for (const tStabilitySide& side : d.Side)
      for (const platform::CanvasRect& value : boxes[side.ChangeText]) {
        EXPECT_FALSE(caption.left < value.right && value.left < caption.right && caption.top < value.bottom &&
                     value.top < caption.bottom)
            << at << ": the caption meets " << side.ChangeText;
        EXPECT_EQ(caption.bottom <= value.top, !c.Between) << at;
      }
  }
}

TEST(StabilityDemoForm, ItsMenuItemOpensItOnTheZeroRowAndWithoutARunTheSliderIsOff) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRCstableMenu"), tItemReadiness::Ready);
  platform::ScopedScriptedMessages messages;
  for (const bool swept : {true, false}) {
    TSuspensionGeometryRecord g = swept ? Sweep(-2.0, 2.0) : Sweep({{0.0, 1.0}});
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRCstableDemoForm&>(dialog);
      EXPECT_EQ(form.RideScrollBar->isEnabled(), swept);
      if (!swept) return;
      EXPECT_EQ(form.windowTitle().toStdString(), "Stable Roll Center Demo of Case.gem");
      EXPECT_EQ(form.NumberPointsLabel->text(), "Number of Data Points is 20");
      EXPECT_EQ(form.RideScrollBar->value(), 10);
      EXPECT_EQ(form.Demo.RightPoint, 10);
      form.OptionRadioGroup->SetItemIndex(1);
      form.RideScrollBar->setValue(0);
      EXPECT_EQ(form.Demo.RightPoint, 20);
      EXPECT_EQ(form.Demo.LeftPoint, 10);
      EXPECT_NEAR(form.Demo.Side[0].Change, 2.0 - 0.4, 1e-9);
      // Every option paints without a box.
      for (int option = 0; option < 4; ++option) {
        form.OptionRadioGroup->SetItemIndex(option);
        form.RideScrollBar->setValue(option * 5);
        form.PaintBox1->PaintPicture();
      }
      testing_support::Type(form, "BarScaleEdit", "x");
      EXPECT_EQ(form.BarScaleEdit->Background(), QColor(Qt::red));
      EXPECT_EQ(form.Demo.BarScale, 3.0);
    });
    tAnalysisRequest request;
    request.Record = g;
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCstableDemoForm", request));
  }
  EXPECT_EQ(messages->Messages().size(), 1u);
  RemoveRollCentreForms();
}

}  // namespace
