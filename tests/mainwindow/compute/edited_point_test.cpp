// The point being edited on the main picture: only the current file shown while the
// option is on, the point and its left twin in the two columns with a marker on each,
// a symmetric file's twin checked within a thousandth, and nothing at all with the
// option off.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

class EditedPointTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    InstallSolvedVehicleDrawing();
  }
  void OpenCars(int count) {
    for (int k = 0; k < count; ++k) {
      MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
      ASSERT_TRUE(LoadGeometryFile(false, *this));
    }
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    DoComputeButton(*this);
    // The picture is drawn, so the points have their pixels.
    platform::RecordingCanvas picture(1000, 700);
    DrawMainPicture(picture);
    messages->log.clear();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (int k = 1; k <= MainWindowState.nGeoFiles; ++k) shown.push_back(FileShown(k));
    return shown;
  }
  TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  platform::ScopedScriptedMessages messages;
};

TEST_F(EditedPointTest, TheSingleFileDisplayShowsOnlyTheCurrentFileUntilItEnds) {
  OpenCars(3);
  MainWindowState.nGeoFeature = 2;
  StartSingleFileDisplay();  // the option is off: nothing changes
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  MainWindowSettings.ShowEditPoint = true;
  DisplayOptions.GeoDisplayOptions.SolidHighlight = true;
  StartSingleFileDisplay();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(DisplayOptions.GeoDisplayOptions.SolidHighlight);
  StartSingleFileDisplay();  // already on: what was put aside stays
  RestoreAllFilesDisplay();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(DisplayOptions.GeoDisplayOptions.SolidHighlight);
  EXPECT_FALSE(MainWindowState.SingleFileDisplay);
}

TEST_F(EditedPointTest, ARightPointAndItsTwinAreWrittenAndMarkedInTheTwoColumns) {
  OpenCars(1);
  GEOmarkPointUpdate(5, *this);  // the option is off
  EXPECT_FALSE(EditedPointDisplay.Right.Shown);
  MainWindowSettings.ShowEditPoint = true;
  GEOmarkPointUpdate(5, *this);
  const TSuspensionGeometryRecord& g = Current();
  const tPointColumn& right = EditedPointDisplay.Right;
  const tPointColumn& left = EditedPointDisplay.Left;
  ASSERT_TRUE(right.Shown && left.Shown);
  EXPECT_EQ(right.Number, 5);
  EXPECT_EQ(left.Number, 105);
  EXPECT_EQ(left.Y, -g.Points[105].Y);
  EXPECT_EQ(PointColumnLines(right)[0], "Point 5");
  EXPECT_EQ(PointColumnLines(left)[2], "Y lateral " + RealToText10(-g.Points[105].Y));
  EXPECT_TRUE(right.Marker && left.Marker);
  // The twins stand apart across the car.
  EXPECT_NE(right.PixelX, left.PixelX);
  EXPECT_TRUE(messages->Messages().empty());

  platform::RecordingCanvas canvas(1000, 700);
  DrawEditedPoint(canvas);
  const std::vector<std::string> texts = canvas.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Point 105"), texts.end());
  // Two squares of four sides and two leaders, three pixels wide.
  const std::vector<std::string> lines = canvas.CallsOf("LineTo");
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_NE(lines.front().find("/3/"), std::string::npos);
  EXPECT_EQ(canvas.pen.width, 1);

  // Editing the left side only clears the right column; an unknown row clears both.
  MainWindowState.Display.EditSides = 2;
  GEOmarkPointUpdate(105, *this);
  EXPECT_FALSE(right.Shown);
  EXPECT_EQ(left.Number, 105);
  GEOmarkPointUpdate(-1, *this);
  EXPECT_FALSE(left.Shown);
}

TEST_F(EditedPointTest, ASymmetricFilesTwinMayDifferByAThousandth) {
  OpenCars(1);
  MainWindowSettings.ShowEditPoint = true;
  TSuspensionGeometryRecord& g = Current();
  ASSERT_FALSE(g.Want_Asymmetric);
  g.Points[107].Z = g.Points[7].Z + 0.0009;
  GEOmarkPointUpdate(7, *this);
  EXPECT_TRUE(messages->Messages().empty());
  g.Points[107].Z = g.Points[7].Z + 0.0011;
  GEOmarkPointUpdate(7, *this);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("ERROR  Symmetric file has Asymmetric point 7\n", 0), 0u);
  // Reported only: the twin is shown as it stands.
  EXPECT_EQ(EditedPointDisplay.Left.Z, g.Points[7].Z + 0.0011);
  g.Want_Asymmetric = true;
  GEOmarkPointUpdate(7, *this);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

}  // namespace
