// The current file: making a file current, what it ends and what it keeps, and the
// start of editing with the compute state put aside.

#include <gtest/gtest.h>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"

namespace {

// Two open copies of the double A-arm test car (file 2 current); the window's side
// counts what it is asked.
class CurrentFileTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    for (int k = 0; k < 2; ++k) {
      MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
      ASSERT_TRUE(LoadGeometryFile(false, *this));
    }
    messages->log.clear();
    menus = 0;
  }
  void PrepareMenus() override { ++menus; }
  void StopAnimation() override { ++stops; }

  platform::ScopedScriptedMessages messages;
  tMainWindowState& st = MainWindowState;
  int menus = 0, stops = 0;
};

}  // namespace

TEST_F(CurrentFileTest, ANumberThatNamesNoOpenFileIsReportedAndChangesNothing) {
  for (int n : {3, 0}) {
    messages->log.clear();
    EXPECT_FALSE(SetFeatureFile(n, *this));
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0], "RazOvuva  invalid Feature file " + std::to_string(n) + "  nGeoFiles is 2");
    EXPECT_EQ(st.nGeoFeature, 2);
  }
  EXPECT_EQ(menus, 0);
}

TEST_F(CurrentFileTest, AnotherFileEndsTheEditOfTheLastOneTheSameFileKeepsIt) {
  st.EditNumber = 4, st.EditJigMode = 2;
  EXPECT_TRUE(SetFeatureFile(2, *this));
  EXPECT_EQ(st.EditNumber, 4);
  EXPECT_EQ(st.EditJigMode, 2);
  EXPECT_EQ(menus, 1);  // the menus are refreshed all the same

  st.nGeoReportFile = 2;
  EXPECT_TRUE(SetFeatureFile(1, *this));
  EXPECT_EQ(st.EditNumber, 0);
  EXPECT_EQ(st.EditJigMode, 0);
  EXPECT_EQ(st.nGeoFeature, 1);
  EXPECT_EQ(st.nGeoReportFile, 1);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(CurrentFileTest, EditingPutsTheComputeStateAsideAndTakesTheAttachmentsTheFileWants) {
  auto& c = st.Compute;
  c.CurrentCompute = 11, c.Ride = 1.5, c.Roll = -2.0, c.Pitch = 0.5, c.Steer = 3.0;
  TSuspensionGeometryRecord& g = st.GeoFile(2).Geometry();
  g.Want_Spring = false;
  g.Attach_Spring = 3;
  g.Want_Shock = true;
  g.Attach_Shock = 3;
  EXPECT_TRUE(EditFeatureFile(*this));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(st.CurrentForm, 7);
  EXPECT_EQ(c.CurrentCompute, 1);
  EXPECT_EQ(c.Ride, 0.0);
  EXPECT_EQ(c.Roll, 0.0);
  EXPECT_EQ(c.Pitch, 0.0);
  EXPECT_EQ(c.Steer, 0.0);
  EXPECT_EQ(c.SavedComputeState.Mode, 11);
  EXPECT_EQ(c.SavedComputeState.Ride, 1.5);
  EXPECT_EQ(c.SavedComputeState.Steer, 3.0);
  EXPECT_EQ(st.Display.JigAttachCodes[0], -1);  // no spring, whatever its code
  EXPECT_EQ(st.Display.JigAttachCodes[1], 3);
  EXPECT_EQ(st.Display.EditIsMacPherson, g.MacPherson_Type);
  EXPECT_EQ(st.Display.DesignNumber, 0);

  st.nGeoFeature = 3;
  messages->log.clear();
  EXPECT_FALSE(EditFeatureFile(*this));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "RazOvuva bug with nGeoFeature=3");
  EXPECT_EQ(stops, 1);
}
