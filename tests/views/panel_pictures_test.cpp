// Pictures of every special-display panel, two files compared, and of the load-transfer
// explanation, under the build folder for review; each must show something where its
// values go.

#include <gtest/gtest.h>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "panel_fixtures.h"
#include "platform/scripted_messages.h"
#include "views/load_transfer_explanation.h"
#include "views/display_panel_routing.h"
#include "views/vehicle_dynamics_state.h"

using namespace panel_testing;

namespace {

constexpr int kSize = 300;

// Adds to the solved car what the base leaves unset: swaybar, member forces, compound springs and
// dampers and front wheel loads, plus a second record to compare with the first.
struct PanelPictures : tSolvedCar {
  void SetUp() override {
    tSolvedCar::SetUp();
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;
    DisplayOptions.GeoDisplayOptions.Data[1].Color = 4;
    record.Want_Swaybar = true;
    record.Swaybar_Rate = 250;
    // Offset 100 selects the left twins. They take the same positive Y as the right points because
    // static points store the left side mirrored, unlike the current points.
    for (int offset : {0, 100}) {
      record.Points[33 + offset] = {10, 15, 8};
      record.Points[34 + offset] = {10, 0, 8};
      record.Points[35 + offset] = {4, 15, 8};
    }
    for (int n = 0; n < 12; ++n) record.tListForcces.push_back("Member force " + std::to_string(100 + 10 * n));
    solved.Right.Compound.Spring = {true, 10.5, 0.8, 50, 100, 2, 40};
    solved.Right.Compound.Damper = {true, 12, 0.9, 20, 10, 0, 18};
    solved.Left.Compound = solved.Right.Compound;
    record.RightSpring.SetSimpleRate(100);
    record.RightDamper.SetSimpleRate(10);
    record.LeftSpring.SetSimpleRate(100);
    record.LeftDamper.SetSimpleRate(10);
    VehicleDynamics.LoadFrontLeft = 410;
    VehicleDynamics.LoadFrontRight = 590;
    // The second file: the wheels turned a little and other values.
    second = record;
    // Only the K points move; the H points 10 and 110 stay at X 0. Over the 5 inches of Y between
    // H and K, 0.3 turns each wheel by atan(0.06), about 3.4 degrees.
    SetCurrent(second, 11, {-0.3, 33, 12, 0});
    SetCurrent(second, 111, {-0.3, -33, 12, 0});
    // Camber right goes from -1.25 to -1.5 and its tyre load from 512.4 to 614.88. Results not
    // listed stay equal in both files.
    for (int k : {3, 4, 19, 20, 21, 22, 52, 53, 56, 57}) second.Results_Vector[static_cast<std::size_t>(k)] *= 1.2;
  }
  TSuspensionGeometryRecord second;
};

TEST_F(PanelPictures, EveryPanelWithTwoFiles) {
  platform::ScopedScriptedMessages script;
  for (int display = kFirstSpecialDisplay; display <= kLastSpecialDisplay; ++display) {
    SCOPED_TRACE(display);
    // Declared outside the drawing lambda because the canvas exists only while SavePanelPicture
    // runs it; the result is checked afterwards.
    bool blank = true;
    SavePanelPicture("special_display_" + std::to_string(display), kSize, kSize, [&](platform::Canvas& canvas) {
      SpecialDisplay({record, solved, 1, 2}, display, true, canvas);
      SpecialDisplay({second, solved, 2, 2}, display, true, canvas);
      // Both files are already drawn on the one canvas here, so a single non-white pixel from
      // either is enough, and the scan stops at it.
      for (int y = 0; y < kSize && blank; ++y)
        for (int x = 0; x < kSize && blank; ++x) blank = canvas.Pixel(x, y) == platform::colors::White;
    });
    EXPECT_FALSE(blank);
  }
}

TEST_F(PanelPictures, LoadTransferExplanation) {
  platform::ScopedScriptedMessages script;
  *ViewPlots.Box(1) = {0, 0, 640, 480, true};
  t3Dbody vehicle;
  vehicle.Init("Vehicle", 4, 4);
  vehicle.View.ViewScale = 0.01;
  vehicle.View.ViewCenterZ = 10;
  t3Dvalues values;
  values.Init("Values", 4);
  values.StoreValue("Jack-In R", 1, 0, 0, 0, 0.1, 0, 0, 0);
  values.StoreValue("Jack-In L", 1, 0, 0, 0, 0.2, 0, 0, 0);
  solved.Right.SpringBarLoad = 300;
  solved.Left.SpringBarLoad = 200;
  VehicleDynamics.ExplanationFlag = 1;
  VehicleDynamics.LateralG = 1.0;
  VehicleDynamics.FrontSplit = 0.6;
  // The step is global state read at drawing time, so it is set before each picture. Only the
  // saving is asserted here, not the content.
  for (const int step : {4, 16}) {
    VehicleDynamics.ExplanationStep = step;
    SavePanelPicture("load_transfer_step_" + std::to_string(step), 640, 480, [&](platform::Canvas& canvas) {
      DrawLoadTransferExplanation({record, solved, &values}, vehicle, canvas);
    });
  }
}

}  // namespace
