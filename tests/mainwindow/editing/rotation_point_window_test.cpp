// Compute > Rotation Point: the chassis origin's movement and the turned pivots for the
// worked cases, the dialog driven as a user drives it (a typed value applies on leaving
// its edit unless values update on change, the ride steps by the file's unit), Compute
// writing the new point 97 into the file and solving it, and Cancel changing nothing.

#include <QLabel>
#include <cstring>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/forms/rotation_point_form.h"
#include "mainwindow/editing/rotation_point.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

void ExpectPoint(const tGeoPoint& p, const tGeoPoint& want) {
  EXPECT_NEAR(p.X, want.X, 1e-9);
  EXPECT_NEAR(p.Y, want.Y, 1e-9);
  EXPECT_NEAR(p.Z, want.Z, 1e-9);
}

}  // namespace

TEST(RotationPoint, TheChassisOriginMovesAsTheRollAboutThePointTurnsIt) {
  TSuspensionGeometryRecord g;
  g.Points[1] = {-7.5, 11, 6};
  g.Points[101] = {-7.5, 11, 6};
  struct tCase {
    tGeoPoint r;
    double roll;
    tGeoPoint adjust;
  };
  for (const tCase c : {tCase{{0, 0, 100}, 90, {0, -100, 100}}, tCase{{0, 0, 0}, 37, {0, 0, 0}},
                        tCase{{0, 5, 12}, 0, {0, 0, 0}}}) {
    g.Points[kRotationPoint] = c.r;
    tRotationPointAnalysis a = StartRotationPoint(g, 1.5, c.roll, 2.0);
    ExpectPoint(a.Adjust, c.adjust);
    EXPECT_DOUBLE_EQ(a.EffectiveRide, 1.5 + c.adjust.Z);
    // Both pivots keep their distance from the centre they turn about.
    const auto distance = [](const tGeoPoint& p, const tGeoPoint& k, double lift) {
      return std::hypot(p.Y - k.Y, p.Z - lift - k.Z);
    };
    EXPECT_NEAR(distance(a.TR, a.R, 1.5), distance(a.AR, a.R, 0), 1e-9);
    EXPECT_NEAR(distance(a.TL, a.R, 1.5), distance(a.AL, a.R, 0), 1e-9);
  }
  tRotationPointAnalysis still = StartRotationPoint(g, 1.5, 0, 0);
  ExpectPoint(still.TR, {-7.5, 11, 7.5});
  ExpectPoint(still.UL, {-7.5, -11, 7.5});
}

TEST(RotationPoint, ACarWithoutATrackDrawsOnlyTheFrame) {
  TSuspensionGeometryRecord g;
  platform::RecordingCanvas canvas(600, 300);
  DrawRotation(StartRotationPoint(g, 0, 3, 0), 0.0, canvas);
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Chassis Movement x10"});
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 1u);
  EXPECT_TRUE(canvas.CallsOf("Ellipse").empty());
}

TEST(RotationPoint, TheRearViewDrawsAtTheTracksScaleAndTheEnlargedMovementBesideIt) {
  TSuspensionGeometryRecord g;
  g.Points[1] = g.Points[101] = {-7.5, 11, 6};
  g.Points[kRotationPoint] = {0, 0, 100};
  platform::RecordingCanvas canvas(600, 300);
  DrawRotation(StartRotationPoint(g, 0, 90, 0), 60.0, canvas);
  const std::vector<std::string> lines = canvas.CallsOf("LineTo");
  ASSERT_GE(lines.size(), 2u);
  // 20 pixels an inch (the width over half the track) from a third across and four fifths down.
  EXPECT_EQ(lines[1], "LineTo 420,120--20,120 pen=0,0,0/3/Solid");
  // The origin's movement (0, -100, 100), ten times enlarged in the right third.
  EXPECT_EQ(lines.back(), "LineTo 500,150--19500,-19850 pen=0,128,0/1/Solid");
}

class RotationPointTest : public MainWindowTest {
protected:
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
};

TEST_F(RotationPointTest, ComputeWritesTheEditedPointAndSolvesTheFileAgain) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  g().GeometryChanged = false;
  MainWindowSettings.UpOnChange = false;
  const int computed = MainWindowState.ComputeCount;
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TRotationPointForm&>(dialog);
    Type(form, "RotateYEdit", "0");
    Type(form, "RotateZEdit", "100");
    Type(form, "RollEdit", "90");
    // Typed values wait for the edit to be left.
    EXPECT_EQ(form.Analysis().Roll, 0.0);
    for (TNumberEdit* edit : {form.RotateYEdit, form.RotateZEdit, form.RollEdit}) Q_EMIT edit->editingFinished();
    EXPECT_EQ(form.AdjustYLabel->text().toStdString(), RealToText10(-100));
    EXPECT_EQ(form.AdjustZLabel->text().toStdString(), RealToText10(100));
    const double ride = form.Analysis().Ride;
    Click(*form.RideUpDown, "Up");
    EXPECT_NEAR(form.Analysis().Ride, ride + 0.1, 1e-12);  // an inch file steps by 0.1
    Click(form, "ComputeButton");
  });
  Run(*window, "ComputeRotationPointMenu");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"RotationPointForm"});
  EXPECT_EQ(g().Points[kRotationPoint].Y, 0.0);
  EXPECT_EQ(g().Points[kRotationPoint].Z, 100.0);
  EXPECT_TRUE(g().GeometryChanged);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  EXPECT_GT(MainWindowState.ComputeCount, computed);
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(RotationPointTest, CancelLeavesTheFileAndComputesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  g().GeometryChanged = false;
  const tPointTable before = g().Points;
  const int computed = MainWindowState.ComputeCount;
  ScopedFormScript script([](QDialog& dialog) {
    Type(dialog, "RotateZEdit", "40");
    Click(dialog, "CancelButton");
  });
  Run(*window, "ComputeRotationPointMenu");
  EXPECT_EQ(std::memcmp(&g().Points, &before, sizeof before), 0);
  EXPECT_FALSE(g().GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed);
}

TEST_F(RotationPointTest, WithoutAFileTheCommandSaysSo) {
  auto window = StartWindow();
  bool opened = false;
  ComputeRotationPointMenuClick(*window, [&](TSuspensionGeometryRecord&, double, double, double) {
    return opened = true;
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages->Texts(),
            std::vector<std::string>{"RazOvuva  You must open a file before doing Compute: Rotation Point"});
}
