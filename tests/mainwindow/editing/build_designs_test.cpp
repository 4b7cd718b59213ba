// The design panel's build targets and solid-axle link placements, implemented as the
// user implements them: the solved car meets the typed track, an upright turn adds the
// typed camber about the chosen point, and a link end reaches the typed length.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

class BuildDesignsTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void Open(const char* name) {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    MainWindowState.Display.KingpinDisplayShown = true;
    messages->log.clear();
  }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  void Type(int line, double value) {
    DesignPanelState.EditText[static_cast<std::size_t>(line)] = std::to_string(value);
    DesignEditChange(line);
  }

  platform::ScopedScriptedMessages messages;
};

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

TEST_F(BuildDesignsTest, ATypedHalfTrackIsTheSolvedTrackAndCancelGivesTheFileBack) {
  Open("double_aarm_front.gem");
  MainWindowSettings.Track = true;
  const TSuspensionGeometryRecord before = G();
  ASSERT_TRUE(StartDesign(12, 0, 1, *this));
  EXPECT_EQ(DesignPanelState.Label[5], "Half-track");
  EXPECT_NEAR(DesignPanelState.DesignValue[5], before.Track_Loaded / 2.0, 1e-9);
  Type(5, 29.0);
  ImplementButtonClick(*this);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  UpdateEditGraph(*this);
  EXPECT_NEAR(G().RightContactPoint.Y - G().LeftContactPoint.Y, 58.0, 1e-6);
  CancelDesignButtonClick(*this);
  EXPECT_EQ(G().Points, before.Points);
}

TEST_F(BuildDesignsTest, ACamberTargetTurnsTheUprightAboutTheChosenPoint) {
  Open("double_aarm_front.gem");
  const TSuspensionGeometryRecord before = G();
  MainWindowState.Display.BuildRotation = 2;  // the lower ball joint
  ASSERT_TRUE(StartDesign(13, 0, 1, *this));
  Type(6, 0.75);
  ImplementButtonClick(*this);
  EXPECT_EQ(G().Points[2], before.Points[2]);
  EXPECT_EQ(G().Points[102], before.Points[102]);
  EXPECT_NE(G().Points[5], before.Points[5]);
  EXPECT_NEAR(G().Camber_Setting_Loaded, before.Camber_Setting_Loaded + 0.75, 1e-12);
  EXPECT_NEAR(G().Camber_Setting_Unload, before.Camber_Setting_Unload + 0.75, 1e-12);
  // The one question offers the hub points; declined, nothing more is shown.
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(BuildDesignsTest, ALinkPlacementGivesTheTypedLengthAndAnUnreachableOneChangesNothing) {
  Open("four_link_panhard_rear.gem");
  ASSERT_TRUE(StartDesign(19, 0, 12, *this));
  EXPECT_EQ(DesignPanelState.Label[3], "Lower length");
  const double length = DesignPanelState.DesignValue[3] + 0.5;
  Type(3, length);
  ImplementButtonClick(*this);
  // The placed points are kept to the thousandth the file holds.
  EXPECT_NEAR(Distance(G().Points[5], G().Points[1]), length, 1e-3);
  EXPECT_EQ(MainWindowState.EditNumber, 12);

  G().GeometryChanged = false;
  const tPointTable placed = G().Points;
  Type(3, 0.1);
  ImplementButtonClick(*this);
  EXPECT_EQ(G().Points, placed);
  EXPECT_FALSE(G().GeometryChanged);
}
