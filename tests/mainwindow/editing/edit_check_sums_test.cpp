// The check sums beside the editor's rows (lengths and angles of the points shown), the
// option boxes and the rows they enable, the points that trailing and truck arms make,
// and the option panels with their combo boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_check_sums.h"
#include "mainwindow/editing/edit_option_panels.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

namespace {

class CheckSumsTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void Open(const char* car = "double_aarm_front.gem") {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    messages->log.clear();
  }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void Select(int n) {
    SetEditNumber(n, *this);
    ::PrepareEditPanel(*this);
  }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  const std::string& Check(int r) { return EditPanelState.Row(r).CheckText; }
  const tOptionPanel& Option(int k) { return EditPanelState.OptionPanels[static_cast<std::size_t>(k - 1)]; }
  double Distance(int a, int b) {
    const tGeoPoint &p = G().Points[static_cast<std::size_t>(a)], &q = G().Points[static_cast<std::size_t>(b)];
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z));
  }

  platform::ScopedScriptedMessages messages;
};

// A check measure is the distance of the two points its rows show, written as the rows
// write a value after a seven-character name.
TEST_F(CheckSumsTest, CheckMeasuresAreTheDistancesOfTheirPoints) {
  Open();
  const struct {
    int number, check, a, b;
    const char* prefix;
  } cases[] = {
      {1, 1, 1, 2, "A to B="}, {1, 2, 3, 2, "C to B="}, {1, 6, 4, 6, "D to F="}, {1, 9, 2, 5, "B to E="},
      {3, 1, 27, 28, "U to V="}, {5, 3, 31, 32, "M to W="}, {11, 4, 2, 7, "B to G="}, {15, 3, 3, 73, "C to B*"},
      {24, 8, 86, 88, "6 - 8 ="}, {102, 3, 4, 6, "D to F="},
  };
  for (const auto& c : cases) {
    Select(c.number);
    EXPECT_EQ(Check(c.check), (c.prefix + BoxText(Distance(c.a, c.b))).substr(0, 15)) << c.number << "/" << c.check;
  }
  // The swaybar's length runs across the car: the left point's Y is mirrored.
  G().Points[33] = {1.0, 10.0, 5.0};
  G().Points[133] = {1.0, 10.0, 5.0};
  Select(4);
  EXPECT_EQ(Check(2), "Length=  20.000");
  // Rollout and the track of the other kind than row 7 shows.
  G().Tire_Diameter_Loaded = 24.0;
  G().Track_Loaded = 60.0;
  G().Camber_Setting_Loaded = 0.0;
  Select(1);
  EXPECT_EQ(Check(7), "Rollout  75.398");
  EXPECT_EQ(Check(8), "HubTrak  30.000");
  MainWindowSettings.Theight = true;
  Select(1);
  EXPECT_EQ(Check(8), "TrakGnd  60.000");
  EXPECT_EQ(EditPanelState.CheckSumsCaption, "Check distance");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(CheckSumsTest, InclineAnglesReplaceDistancesWhereTheCheckAllows) {
  Open();
  MainWindowSettings.Incline = true;
  // B two inches below A and ten inches away horizontally.
  G().Points[1] = {0.0, 10.0, 7.0};
  G().Points[2] = {0.0, 20.0, 5.0};
  Select(1);
  EXPECT_EQ(Check(1), "A to B=  11.310");
  EXPECT_EQ(EditPanelState.CheckSumsCaption, "Incline angle");
  // The spring's length stays a length whatever the setting.
  Select(3);
  EXPECT_EQ(Check(1), "U to V=" + BoxText(Distance(27, 28)));
  EXPECT_EQ(EditPanelState.CheckSumsCaption, "Check sums");
}

TEST_F(CheckSumsTest, OptionBoxesShowThePartsOptionsAndEnableItsRows) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Want_Swaybar = false;
  Select(4);
  EXPECT_EQ(Option(1).CheckCaption, "Want_Swaybar False");
  EXPECT_FALSE(Option(1).Checked);
  for (int r = 1; r <= 4; ++r) EXPECT_FALSE(EditPanelState.Row(r).Enabled) << r;
  g.Want_Swaybar = true;
  Select(4);
  EXPECT_EQ(Option(1).CheckCaption, "Want_Swaybar True");
  EXPECT_TRUE(EditPanelState.Row(1).Enabled);

  g.DragLink_Type = false;
  Select(2);
  EXPECT_EQ(Option(1).CheckCaption, "Draglink_Type False");
  EXPECT_TRUE(EditPanelState.Row(2).Enabled);
  EXPECT_FALSE(EditPanelState.Row(3).Enabled);
  EXPECT_EQ(Check(3), "");
  EXPECT_EQ(Check(8), "in / 360 degrees");
  g.DragLink_Type = true;
  Select(2);
  EXPECT_FALSE(EditPanelState.Row(2).Enabled);
  EXPECT_TRUE(EditPanelState.Row(7).Enabled);
  EXPECT_EQ(Check(8), "Deg / Deg");

  g.NoSteering_Type = false;
  Select(9);
  EXPECT_EQ(Option(1).CheckCaption, "Steerable (Yes/ Front)");
  EXPECT_TRUE(Option(1).Checked);
  g.NoSteering_Type = true;
  Select(9);
  EXPECT_EQ(Option(1).CheckCaption, "Steerable (No / Rear)");
  EXPECT_FALSE(Option(1).Checked);

  // Third spring and cross rocker together: said once, in the rebuild's one box.
  g.Want_Third_Spring = g.Want_CrossRocker = true;
  Select(10);
  const std::string both = "You can not have both Third_Spring and Cross-Rocker\r\nChoose one or the other";
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{both});
}

TEST_F(CheckSumsTest, TrailingAndTruckArmsMakeTheirFollowingPoints) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Track_Loaded = 60.0;
  g.Rim_Width_Loaded = 8.0;
  g.Tire_Diameter_Loaded = 24.0;
  const double w = 26.0, r = 12.0;
  const struct {
    bool metric;
    double k;
  } units[] = {{false, 2.0}, {true, 50.0}};
  for (const auto& u : units) {
    ProgramOptions.MetricSetting = u.metric;
    Select(22);
    EXPECT_EQ(g.Points[2], (tGeoPoint{0.0, w, r - u.k}));
    EXPECT_EQ(g.Points[73], (tGeoPoint{0.0, w - u.k, r - u.k}));
    EXPECT_EQ(g.Points[74], (tGeoPoint{0.0, w, r - 2 * u.k}));
    EXPECT_EQ(g.Points[3], g.Points[1]);
  }
  ProgramOptions.MetricSetting = false;
  Select(16);
  EXPECT_EQ(g.Points[4], g.Points[1]);
  EXPECT_EQ(g.Points[5], (tGeoPoint{0.0, w, r + 2.0}));
  EXPECT_EQ(g.Points[8], (tGeoPoint{g.Points[3].X - g.Points[1].X, w + g.Points[3].Y - g.Points[1].Y, r}));
  // Both sides edited: the left twins follow from the left wheel.
  EXPECT_EQ(g.Points[105].Z, g.Tire_Diameter_Unload / 2.0 + 2.0);

  g.Truckarm_Type = true;
  Select(12);
  EXPECT_EQ(g.Points[9], g.Points[1]);
  EXPECT_EQ(g.Points[8].Z, g.Points[5].Z + 6.0);
  // No row shows S and T of a truck arm: their checks stay empty.
  EXPECT_EQ(Check(3), "");
  EXPECT_EQ(Check(4), "");
}

TEST_F(CheckSumsTest, NumbersWithoutChecksAreSaid) {
  Open();
  MainWindowState.EditNumber = 217;
  UpdateEditCheckSums();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  UpdateEditCheckSums has EditNumber=217"});
}

// ---- option panels and combo boxes ----

TEST_F(CheckSumsTest, OptionPanelsOfferTheCodesTheFileAllows) {
  Open();
  Select(3);
  EXPECT_EQ(Option(1).Caption, "Attach_Spring is:");
  EXPECT_EQ(Option(1).Position, 5);
  EXPECT_EQ(Option(3).Caption, "Attach_Data_Pot is:");
  ASSERT_FALSE(Option(1).Items.empty());
  EXPECT_EQ(Option(1).Items.front(), "0 is None");
  // Each further item is a code the unit's spring check accepts.
  const tGeometryUnit& unit = MainWindowState.GeoFile(1);
  for (std::size_t k = 1; k < Option(1).Items.size(); ++k) {
    const int code = Option(1).Items[k][0] - '0';
    EXPECT_TRUE(unit.ValidAttachSpring(code, false)) << Option(1).Items[k];
  }
  ProgramOptions.SecondShockNames = true;
  Select(3);
  EXPECT_EQ(Option(3).Caption, "Attach_2nd shock is:");

  Select(4);
  EXPECT_TRUE(Option(2).Visible);
  EXPECT_FALSE(Option(2).ComboShown);
  EXPECT_EQ(Option(2).Caption, "Swaybar is a standard U-bar");
  Select(6);
  EXPECT_FALSE(Option(2).Visible);
  G().RearAxle_Type = true;
  Select(6);
  EXPECT_EQ(Option(2).Items, (std::vector<std::string>{"0 Outboard", "1 Inboard"}));
  EXPECT_FALSE(Option(2).CheckShown);
  G().RearAxle_Type = false;
  // The cross tie offers its codes and has no option to tick.
  Select(25);
  EXPECT_EQ(Option(1).Items.front(), "0 is Two Tie-rods");
  EXPECT_FALSE(Option(1).CheckShown);
  Select(1);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Option(k).Visible);
  // The origin's explanation and the file's notes in the memo.
  Select(9);
  EXPECT_TRUE(EditPanelState.MemoShown);
  EXPECT_EQ(EditPanelState.MemoLines.front(), "This is the location of the Vemo coordinate system in YOUR coordinate");
  // The notes down to the last line that says something.
  for (int k = 1; k <= 10; ++k) G().Data_Description[k].clear();
  G().Data_Description[1] = "first note";
  G().Data_Description[3] = "third note";
  Select(40);
  EXPECT_TRUE(EditPanelState.DescriptionShown);
  EXPECT_EQ(EditPanelState.Description, G().Description);
  EXPECT_EQ(EditPanelState.MemoLines, (std::vector<std::string>{"first note", "", "third note"}));
}

TEST_F(CheckSumsTest, ComboBoxesShowTheRecordsCodes) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Attach_Spring = 3;
  g.Attach_Shock = 7;
  g.Attach_Poten = -1;
  Select(3);
  EXPECT_EQ(Option(1).Text, "3 is Lower A-arm");
  EXPECT_EQ(Option(2).Text, "7 is Lower-Link");
  // A data pot without a code gets none in the record.
  EXPECT_EQ(g.Attach_Poten, 0);
  EXPECT_EQ(Option(3).Text, "0 is None");
  EXPECT_TRUE(messages->Messages().empty());

  // A code outside its list is said once; the box keeps what it showed.
  g.Attach_Spring = 12;
  Select(3);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"RazOvuva  UpdateComboBoxes has Attach_Spring=12\r\nEditNumber 3"});
  EXPECT_EQ(Option(1).Text, "3 is Lower A-arm");

  const struct {
    int number;
    std::function<void()> set;
    int box;
    const char* text;
  } cases[] = {
      {2, [&] { g.Attach_Tierod = 8; }, 1, "8 is Cross-Link"},
      {4, [&] { g.Attach_Swaybar = 9; }, 1, "9 is Rearaxle"},
      {6, [&] { g.Want_Halfshaft = true; }, 1, "1 is True"},
      {6, [&] { g.Inboard_Drive_Right = false; }, 2, "0 is Outboard"},
      {7, [&] { g.Sketch_Vehicle = 4; }, 1, "4 is US Stock Car"},
      {10, [&] { g.Want_Third_Spring = true, g.Want_CrossRocker = false; }, 2, "0 is None"},
      {10, [&] { g.Want_Third_Spring = true; }, 1, "1 is Swaybar"},
      {19, [&] { g.Attach_Push_Pull = 4; }, 1, "4 is Pivot Bell-crank"},
      {25, [&] { g.Attach_CrossTie = 2; }, 1, "2 is Tie-Rod to Left"},
  };
  for (const auto& c : cases) {
    c.set();
    Select(c.number);
    EXPECT_EQ(Option(c.box).Text, c.text) << c.number;
  }
  messages->log.clear();
  g.Attach_Swaybar = 5;
  Select(4);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  UpdateComboBoxes has Attach_Swaybar=5"});
}

}  // namespace
