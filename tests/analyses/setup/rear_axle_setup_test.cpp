// The rear axle's setup form: the five typed lengths reach the request's record and ask
// for the computation, Cancel hands back nothing, the sketch's scale steps, and the
// link-1 mark points the way its change goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/setup/forms/rear_axle_setup_form.h"
#include "analyses/setup/rear_axle_setup.h"
#include "geometry/geometry_unit.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// The four-link rear car, computed once so that its model holds the link ends.
class RearAxleSetupTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSolver();
    unit.Init(false);
    ASSERT_TRUE(unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/four_link_panhard_rear.gem", false));
    tComputeRequest request;
    request.nCompute = 1;
    unit.ComputeSuspension(request);
    ASSERT_TRUE(unit.Geometry().Model);
  }
  void TearDown() override { unit.Done(); }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
};

}  // namespace

TEST_F(RearAxleSetupTest, TheFiveLengthsReachTheRecordAndComputeIsAsked) {
  TGeoVuduzIdirForm form;
  form.Record = unit.Geometry();
  form.Setup.Values[kPartPositionLinks] = 0.25;  // link 1 as it was
  form.Setup.Values[0] = 0.5;                    // not the form's: stays
  const std::string caption = "Geometry Setup for " + unit.Geometry().Suspension_File_Name;
  ScopedFormScript script([&caption](QDialog& dialog) {
    using testing_support::Leave;
    EXPECT_EQ(dialog.windowTitle().toStdString(), caption);
    EXPECT_EQ(testing_support::Child<QLineEdit>(dialog, "Link1Edit").text().trimmed(), "0.250");
    const char* edits[] = {"Link1Edit", "Link2Edit", "Link3Edit", "Link4Edit", "LateralEdit"};
    for (int k = 0; k < 5; ++k) {
      Type(dialog, edits[k], QString::number(0.1 * (k + 1)));
      Leave(dialog, edits[k]);
    }
    Type(dialog, "Link4Edit", "x");  // refused: keeps 0.4
    // Compute waits while the box is red; 0.4 typed again lets it go.
    Click(dialog, "ComputeButton");
    EXPECT_TRUE(dialog.isVisible());
    Type(dialog, "Link4Edit", "0.4");
    Click(dialog, "ComputeButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(form.Accepted);
  EXPECT_TRUE(form.DoCompute);
  for (int k = 0; k < 4; ++k)
    EXPECT_DOUBLE_EQ(form.Setup.Values[static_cast<std::size_t>(kPartPositionLinks + k)], 0.1 * (k + 1)) << k;
  EXPECT_DOUBLE_EQ(form.Setup.Values[kPartPositionPushPull], 0.5);
  EXPECT_EQ(form.Setup.Values[0], 0.5);
}

TEST_F(RearAxleSetupTest, CancelHandsBackNothingAndTheScaleStepsByHalves) {
  TGeoVuduzIdirForm form;
  form.Record = unit.Geometry();
  ScopedFormScript script([](QDialog& dialog) {
    Type(dialog, "Link1Edit", "3");
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_FALSE(form.Accepted);
  EXPECT_EQ(form.Setup, tPartPosition{});

  tRearAxleSetup s;
  std::vector<int> steps;
  for (int k = 0; k < 3; ++k) s.MultiplierUp(), steps.push_back(s.Multiplier);
  s.Multiplier = 100;
  for (int k = 0; k < 3; ++k) s.MultiplierDown(), steps.push_back(s.Multiplier);
  EXPECT_EQ(steps, (std::vector<int>{150, 225, 337, 66, 44, 29}));
  s.Multiplier = 1;
  s.MultiplierDown();
  EXPECT_EQ(s.Multiplier, 0);
}

TEST_F(RearAxleSetupTest, TheLinkOneMarkRunsRearwardForALongerLink) {
  const auto links = ReadLinkPositions(unit.Geometry());
  ASSERT_TRUE(links);
  const double scale = RearSetupScale(unit.Geometry(), 100, 640);
  const tPlanPixel start = RearSetupPixel(links->ChassisR0.X, links->ChassisR0.Y, scale, 600, 300);
  for (const double change : {0.5, -0.5}) {
    SCOPED_TRACE(change);
    tRearAxleSetup s;
    s.Lengths[0] = change;
    platform::RecordingCanvas canvas(600, 300);
    DrawRearSetup(canvas, unit.Geometry(), s, links, 640);
    // The red mark is the one line seven pixels wide in red.
    std::string mark;
    for (const std::string& call : canvas.CallsOf("LineTo"))
      if (call.find("pen=255,0,0/7/") != std::string::npos) mark = call;
    ASSERT_FALSE(mark.empty());
    const std::string from = std::to_string(start.X) + "," + std::to_string(start.Y) + "-";
    EXPECT_NE(mark.find(from), std::string::npos) << mark;
    const tPlanPixel end = RearSetupPixel(links->ChassisR0.X + change, links->ChassisR0.Y, scale, 600, 300);
    EXPECT_NE(mark.find(std::to_string(end.X) + "," + std::to_string(end.Y)), std::string::npos) << mark;
    // Rearward (larger X) is toward "Rear" at the left of the sketch.
    EXPECT_EQ(end.X < start.X, change > 0);
  }
}
