// The rows of the point editor for every edit number: which variable each row shows at
// which position, with which label and values, how the boxes follow the undo copy, the
// value rows and the track cells, and what a panel shows when the file lacks its part.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/edit_rows.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

namespace {

class EditRowsTest : public ::testing::Test, public tMainWindowHooks {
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
  // Selects a jig panel with the attachment codes and upright rows given, as if editing
  // had started on a file with those members.
  void SelectWithJigRows(int n, std::array<std::int32_t, 6> codes, std::array<bool, 4> rows = {}) {
    SetEditNumber(n, *this);
    MainWindowState.Display.JigAttachCodes = codes;
    MainWindowState.Display.JigRowFlags = rows;
    ::PrepareEditPanel(*this);
  }
  void EditLeft() {
    G().Want_Asymmetric = true;
    MainWindowState.Display.EditSides = 2;
  }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  tEditRow& Row(int r) { return EditPanelState.Row(r); }
  int Var(int r) { return EditPanelState.RowVariable[static_cast<std::size_t>(r)]; }

  // The rows shown, in the notation r:code(position); an empty line shows as code -9.
  std::string Shown() {
    std::string text;
    for (int r = 1; r <= kEditRows; ++r) {
      if (!Row(r).Visible) {
        EXPECT_EQ(Var(r), -1) << "hidden row " << r;
        continue;
      }
      const int code = Row(r).ControlsShown ? Var(r) : -9;
      text += (text.empty() ? "" : " ") + std::to_string(r) + ":" + std::to_string(code) + "(" +
              std::to_string(Row(r).Position) + ")";
    }
    return text;
  }

  platform::ScopedScriptedMessages messages;
};

struct tRowsCase {
  int number;
  const char* rows;
  bool left = false;
};

// Every edit number of the panel on a double A-arm car, on the right side and (where the
// left differs) the left: the rows named and nothing else.
TEST_F(EditRowsTest, EveryEditNumberShowsItsRowsAtTheirPositions) {
  const tRowsCase cases[] = {
      {0, ""},
      {1, "1:1(1) 2:2(3) 3:3(5) 4:4(8) 5:5(10) 6:6(12) 7:300(15) 8:301(17) 9:303(19)"},
      {1, "1:101(1) 2:102(3) 3:103(5) 4:104(8) 5:105(10) 6:106(12) 7:300(15) 8:301(17) 9:303(19)", true},
      {2, "1:8(1) 2:9(3) 3:51(6) 4:52(8) 5:53(10) 6:54(12) 7:55(14) 8:302(18)"},
      {2, "1:108(1) 2:109(3) 3:151(6) 4:152(8) 5:153(10) 6:154(12) 7:155(14)", true},
      {3, "1:27(1) 2:28(3) 3:61(8) 4:62(10) 5:63(15) 6:64(17)"},
      {4, "1:33(1) 2:34(3) 3:35(5) 4:36(7)"},
      {5, "1:129(1) 2:130(3) 3:131(6) 4:132(8)", true},
      {6, "1:37(1) 2:38(3)"},
      {7, "1:310(1) 2:311(3) 3:312(5) 4:313(7) 5:314(9) 6:315(11)"},
      {8, "1:41(1) 2:42(3) 3:43(5) 4:44(7) 5:199(13)"},
      {8, "1:141(1) 2:142(3) 3:143(5) 4:144(7)", true},
      {9, "1:0(1)"},
      {10, "1:39(1) 2:40(3) 3:34(6) 4:33(8) 5:39(14)"},
      {11, "1:1(1) 2:2(3) 3:3(5) 4:7(7) 5:5(10) 7:300(15) 8:301(17) 9:303(19)"},
      {12, "1:1(1) 2:5(3) 3:9(6) 4:8(8) 7:300(15) 8:301(17) 9:303(19)"},
      {13, "1:72(1) 2:71(3)"},
      {14, "1:411(1) 2:412(3) 3:413(5) 4:414(7) 5:401(11) 7:402(15) 8:403(17)"},
      {15, "1:101(1) 2:102(3) 3:103(5) 4:173(7) 5:104(10) 6:105(12) 7:106(14) 8:174(16) 9:303(19)", true},
      {16, "1:1(1) 3:3(3) 7:300(15) 8:301(17) 9:303(19)"},
      {17, "1:29(1) 2:30(3) 3:31(6) 4:32(8) 5:75(11) 6:76(13)"},
      {17, "1:108(1) 2:109(3)", true},
      {18, "1:97(1)"},
      {19, "1:29(1) 3:31(4) 4:32(6)"},
      {21, "1:1(1) 2:2(3) 3:3(5) 4:73(7) 5:7(9) 6:5(12) 7:300(15) 8:301(17) 9:303(19)"},
      {22, "1:1(1) 2:5(4) 3:4(6) 4:8(9) 5:9(11) 7:300(15) 8:301(17) 9:303(19)"},
      {23, "1:101(1) 2:191(3) 3:103(5) 4:193(7) 5:104(10) 6:194(12) 7:106(14) 8:196(16) 9:303(19)", true},
      {24, "1:81(1) 2:82(3) 3:83(5) 4:84(7) 5:85(10) 6:86(12) 7:87(14) 8:88(16)"},
      {25, "1:8(1) 2:9(3) 3:51(6) 4:52(8) 8:302(12)"},
      {26, "1:15(1) 2:16(3) 3:17(5) 4:18(8) 5:19(10)"},
      {40, ""},
      {101, "1:1(1) 2:2(3) 3:3(5)"},
      {102, "1:104(1) 2:105(3) 3:106(5)", true},
      {103, "1:300(1) 2:301(3) 9:303(5)"},
      {104, "1:8(1) 2:9(3) 8:302(6)"},
      {108, "1:41(1) 5:199(5)"},
      {109, "1:0(1)"},
      {110, "1:5(1) 7:300(5) 8:301(7)"},
      {110, "1:105(1) 7:300(15) 8:301(17)", true},
      {111, "1:1(1) 2:2(3) 3:3(5) 4:7(7)"},
      {112, "1:1(1) 2:5(3) 3:9(6) 4:8(8)"},
      {113, "1:72(1) 2:71(3)"},
      {121, "1:127(1) 2:128(3)", true},
      {140, ""},
      // Jig and setup panels; without members on the arm, rows 4 and 5 stand empty.
      {201, "1:601(1) 2:602(3) 3:603(5) 4:-9(7) 5:-9(9)"},
      {201, "1:701(1) 2:702(3) 3:703(5) 4:-9(7) 5:-9(9)", true},
      {202, "1:621(1) 2:622(3) 3:623(5) 4:-9(7) 5:-9(9)"},
      {203, "1:641(1) 2:642(3) 3:643(5) 4:380(7)"},
      {203, "1:741(1) 2:742(3) 3:743(5) 4:381(7)", true},
      {206, "1:607(1) 3:609(5)"},
      {207, "1:627(1) 3:629(5)"},
      {208, "1:661(1) 2:662(3) 3:663(5)"},
      {211, "1:661(1) 2:663(3) 3:664(5) 4:665(7)"},
      {212, "1:661(1) 2:663(3) 3:662(5) 4:664(7)"},
      {213, "1:761(1) 2:763(3) 3:762(5) 4:764(7) 5:765(9)", true},
      {214, "1:661(1) 2:663(3) 3:662(5) 4:664(7) 5:665(9) 6:671(11)", true},
      {215, "1:661(1) 2:663(3) 3:664(5) 4:665(7)"},
      {217, "1:627(1)"},
      {221, "1:661(1) 2:664(3) 3:665(5) 4:675(7)"},
      {221, "1:761(1) 2:764(3) 3:765(5)", true},
      {222, "1:1(1) 2:5(3) 3:9(6) 4:8(8) 5:72(11) 6:71(13) 7:300(16) 8:301(18)"},
      {222, "1:101(1) 2:105(3) 3:109(6) 4:108(8) 7:300(16) 8:301(18)", true},
      {223, "1:661(1) 2:663(3) 3:662(5) 4:671(7) 5:672(9) 6:673(11) 7:674(13) 8:675(15)"},
      {226, "1:661(1) 2:662(3) 3:663(5)"},
      {502, "1:509(1)"},
      {502, "1:559(1)", true},
  };
  Open();
  for (const tRowsCase& c : cases) {
    MainWindowState.EditJigMode = 0;
    G().Want_Asymmetric = c.left;
    MainWindowState.Display.EditSides = c.left ? 2 : 0;
    // No member attached to a jig part, no optional upright rows.
    SelectWithJigRows(c.number, {-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(Shown(), c.rows) << "edit number " << c.number << (c.left ? " left" : "");
    // A point row shows the point's description and its place in the measuring system.
    for (int r = 1; r <= kEditRows && c.number < 200; ++r) {
      const int code = Var(r);
      if (code < 0 || code > MaxPointNumber || (c.number == 10 && r == 5)) continue;
      EXPECT_EQ(Row(r).Label, GetPointDescription(code)) << c.number << " row " << r;
      const tGeoPoint& origin = G().Points[0];
      const tGeoPoint& p = code == 0 ? tGeoPoint{} : G().Points[static_cast<std::size_t>(code)];
      EXPECT_EQ(Row(r).Text, (std::array<std::string, 3>{BoxText(origin.X + p.X), BoxText(origin.Y + p.Y),
                                                          BoxText(origin.Z + p.Z)}))
          << c.number << " row " << r;
    }
  }
}

TEST_F(EditRowsTest, RowsThatFollowTheFilesOptionsAndTheMembersOnAJig) {
  Open();
  G().RearAxle_Type = true;
  Select(6);
  EXPECT_EQ(Shown(), "1:37(1) 2:38(3) 3:69(11) 4:65(14) 5:66(16)");
  G().RearAxle_Type = false;
  G().Truckarm_Type = true;
  Select(12);
  EXPECT_EQ(Shown(), "1:1(1) 2:5(3) 7:300(15) 8:301(17) 9:303(19)");
  G().PitmanArm_Type = true;
  Select(25);
  EXPECT_EQ(Shown(), "1:18(1) 2:19(3) 3:51(6) 4:52(8) 8:302(12)");
  EXPECT_EQ(Row(3).Label, "Pitman arm steering upper   P");
  EXPECT_EQ(Row(4).Label, "Pitman arm steering lower   Q");

  // Members attached to the part being edited take the next rows, two positions apart.
  SelectWithJigRows(201, {3, -1, -1, -1, -1, -1});
  EXPECT_EQ(Shown(), "1:601(1) 2:602(3) 3:603(5) 4:611(7) 5:-9(9)");
  EXPECT_EQ(Row(4).Label, "Jig: Lower Arm: Spring      V");
  EXPECT_TRUE(EditPanelState.VarNameShown);
  EXPECT_EQ(EditPanelState.VarNamePosition, 11);
  // The shock alone is shown, not blanked by the empty line under a short list.
  SelectWithJigRows(201, {-1, 3, -1, -1, -1, -1});
  EXPECT_EQ(Shown(), "1:601(1) 2:602(3) 3:603(5) 5:612(7)");
  // On the bell crank a third spring replaces the swaybar in row 8.
  SelectWithJigRows(211, {-1, -1, -1, 4, 4, -1});
  EXPECT_EQ(Shown(), "1:661(1) 2:663(3) 3:664(5) 4:665(7) 8:675(11)");
  EXPECT_FALSE(EditPanelState.VarNameShown);
  SelectWithJigRows(203, {1, -1, -1, -1, -1, -1}, {false, false, false, true});
  EXPECT_EQ(Shown(), "1:641(1) 2:642(3) 3:643(5) 4:380(7) 5:651(11) 8:647(9)");
  EXPECT_EQ(Row(8).Label, "Jig: halfshaft outer        J");
  EXPECT_EQ(Row(4).Label, "Offset, Spacer, Tire Size");
  EXPECT_TRUE(EditPanelState.JigDrawShown);
}

TEST_F(EditRowsTest, LinesAroundTheRowsPerEditNumber) {
  Open();
  Select(14);
  EXPECT_TRUE(EditPanelState.HeadingsShown);
  EXPECT_EQ(EditPanelState.HeadingsPosition, 13);
  EXPECT_EQ(EditPanelState.Headings, (std::array<std::string, 3>{"Length", "Offset", "Shaft"}));
  EXPECT_EQ(EditPanelState.FilenameLinePosition, 19);
  EXPECT_EQ(EditPanelState.FilenameLine, "Filename: " + MainWindowState.GeoFile(1).GetFileName());
  EXPECT_TRUE(EditPanelState.UndoEditShown);
  Select(10);
  EXPECT_EQ(Row(5).Label, "Cross-Rocker on Pivot");
  EXPECT_FALSE(EditPanelState.HeadingsShown);
  Select(111);
  EXPECT_FALSE(EditPanelState.FilenameLineShown);
  Select(208);
  EXPECT_EQ(EditPanelState.FilenameLinePosition, 18);
  EXPECT_FALSE(EditPanelState.UndoEditShown);
  EXPECT_EQ(Row(1).Label, "Setup: Upright  Upper BJ      E");
}

// The value rows: their labels and values on each side, by the track settings.
TEST_F(EditRowsTest, ValueRowsShowTheSidesValuesUnderTheirLabels) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Points[0] = {10.0, 0.0, 1.0};
  g.Track_Loaded = 63.5;
  g.Track_Unload = 61.0;
  g.Wheelbase_Offset = 0.75;
  g.Tire_Diameter_Unload = 23.0;
  Select(1);
  EXPECT_EQ(Row(1).Text[0], BoxText(10.0 + g.Points[1].X));
  EXPECT_EQ(Row(7).Label, "Wheelbase, track, tire diameter");
  EXPECT_EQ(Row(7).Text, (std::array<std::string, 3>{BoxText(g.Wheelbase), "  63.500", BoxText(g.Tire_Diameter_Loaded)}));
  EXPECT_EQ(Row(9).Label, "Tire contact patch");
  EXPECT_EQ(Row(9).Text, (std::array<std::string, 3>{BoxText(10.0 + g.Wheelbase_Loaded), "  31.750",
                                                     BoxText(1.0 + g.TireBottom_Loaded)}));
  EditLeft();
  Select(1);
  EXPECT_EQ(Row(7).Label, "Wheelbase_Offset, track, tire diameter");
  EXPECT_EQ(Row(7).Text, (std::array<std::string, 3>{"   0.750", "  61.000", "  23.000"}));
  EXPECT_EQ(Row(9).Text[0], BoxText(10.75));
  Select(104);
  EXPECT_EQ(Var(8), -1);  // the left side of the short steering panel has no row 8

  MainWindowState.Display.EditSides = 2;
  PrepareVariable8(302, 18);
  EXPECT_EQ(Row(8).Label, "Toe-inch span, Steering Box");
  EXPECT_EQ(Row(8).Text[0], "");
  EXPECT_EQ(Row(8).Text[2], "not used");
  MainWindowState.Display.EditSides = 0;
  g.SKP[1][1] = 9.0;
  g.SKP[1][3] = 2.5;
  g.SKP[2][5] = 1.25;
  Select(7);
  EXPECT_EQ(Row(2).Text, (std::array<std::string, 3>{BoxText(g.Tire_Aspect_Ratio), "", "   9.000"}));
  EXPECT_EQ(Row(3).Text[0], "");
  EXPECT_EQ(Row(3).Text[1], "   2.500");
  EXPECT_EQ(Row(6).Text, (std::array<std::string, 3>{BoxText(g.SKP[2][4]), "   1.250", ""}));
}

TEST_F(EditRowsTest, TheTrackFollowsTheHalfTrackAndHubHeightSettings) {
  Open();
  G().Track_Loaded = 63.5;
  G().Camber_Setting_Loaded = 0.0;
  auto& s = MainWindowSettings;
  const struct {
    bool theight, track;
    const char* label;
  } cases[] = {{false, false, "Wheelbase, track, tire diameter"},
               {false, true, "Wheelbase, half-track, tire diam"},
               {true, false, "Wheelbase, track/hub, tire diam"},
               {true, true, "Wheelbase, half-track/hub, tire diam"}};
  for (const auto& c : cases) {
    s.Theight = c.theight;
    s.Track = c.track;
    Select(1);
    // Without camber the hub stands over the contact patch: the hub track is the track.
    EXPECT_EQ(Row(7).Label, c.label);
    EXPECT_EQ(Row(7).Text[1], c.track ? "  31.750" : "  63.500") << c.label;
    EXPECT_EQ(Row(9).Text[1], "  31.750") << c.label;
  }
  // With camber the hub leans in: its track differs from the ground's.
  G().Camber_Setting_Loaded = -2.0;
  Select(1);
  const double hub = HubHalfTrack(G(), false);
  EXPECT_LT(hub, 31.75);
  EXPECT_EQ(Row(7).Text[1], BoxText(hub));

  // The track cells: the row just typed keeps its text, the other is rewritten.
  s.Theight = false;
  s.Track = true;
  Row(7).Text[1] = "typed";
  Row(9).Text[1] = "typed";
  RefreshTrackCells(1, "test");
  EXPECT_EQ(Row(7).Text[1], "typed");
  EXPECT_EQ(Row(9).Text[1], "  31.750");
  Row(9).Text[1] = "typed";
  RefreshTrackCells(2, "test");
  EXPECT_EQ(Row(7).Text[1], "  31.750");
  EXPECT_EQ(Row(9).Text[1], "typed");
  EXPECT_TRUE(MainWindowState.EditsLive);
  // Rows on other codes are left alone.
  Select(2);
  Row(7).Text[1] = "kept";
  RefreshTrackCells(0, "test");
  EXPECT_EQ(Row(7).Text[1], "kept");
}

TEST_F(EditRowsTest, BoxesTurnYellowWhenTheyLeaveTheUndoCopy) {
  Open();
  Select(1);
  TSuspensionGeometryRecord& g = G();
  const struct {
    double move;
    tBoxColor color;
  } cases[] = {{0.0004, tBoxColor::White}, {0.0005, tBoxColor::Yellow}, {-0.0006, tBoxColor::Yellow}};
  const double x = g.Points[2].X;
  for (const auto& c : cases) {
    g.Points[2].X = x + c.move;
    PrepareVariable2(2, 3);
    EXPECT_EQ(Row(2).Color[0], c.color) << c.move;
    EXPECT_EQ(Row(2).Color[1], tBoxColor::White);
  }
  MainWindowState.Display.DesignRefresh = true;
  PrepareVariable2(2, 3);
  EXPECT_EQ(Row(2).Color[0], tBoxColor::White);
  MainWindowState.Display.DesignRefresh = false;
  // A rebuild takes a fresh copy: the moved point is the reference again.
  Select(1);
  EXPECT_EQ(Row(2).Color[0], tBoxColor::White);
  // The steering setup point is measured against no move.
  MainWindowState.Compute.SetupChangesRight.Values[13] = 0.25;
  Select(502);
  EXPECT_EQ(Row(1).Label, GetPointDescription(9));
  EXPECT_EQ(Row(1).Text[1], "   0.250");
  EXPECT_EQ(Row(1).Color, (std::array<tBoxColor, 3>{tBoxColor::White, tBoxColor::Yellow, tBoxColor::White}));
}

TEST_F(EditRowsTest, JigPointsShowTheJigAndItsMadeBoxesInTheChangedColour) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Have_RightUpper = true;
  g.RightUpperJig.JigA = {1.0, 2.0, 3.0};
  g.RightUpperJig.JigB = {4.0, 5.0, 6.0};
  g.RightUpperJig.JigC = {7.0, 2.0, 3.0};
  Select(202);
  EXPECT_EQ(Row(1).Text, (std::array<std::string, 3>{"   1.000", "   2.000", "   3.000"}));
  EXPECT_EQ(Row(1).Label, "Jig: Upper Arm: forward     D");
  // The joint and the arm's ends: Y and Z of D and F, X and Z of E are made by the jig.
  EXPECT_EQ(Row(1).Color, (std::array<tBoxColor, 3>{tBoxColor::White, tBoxColor::Yellow, tBoxColor::Yellow}));
  EXPECT_EQ(Row(2).Color, (std::array<tBoxColor, 3>{tBoxColor::Yellow, tBoxColor::White, tBoxColor::Yellow}));
  EXPECT_EQ(Row(3).Color, (std::array<tBoxColor, 3>{tBoxColor::White, tBoxColor::Yellow, tBoxColor::Yellow}));
  // A set-up panel of the same jig colours nothing.
  Select(207);
  EXPECT_EQ(Row(1).Color, (std::array<tBoxColor, 3>{}));
  EXPECT_TRUE(messages->Messages().empty());
}

// A panel whose part the file lacks shows its own rows and labels with empty boxes, says
// what is missing once, and never shows another part's points.
TEST_F(EditRowsTest, APanelWhosePartTheFileLacksShowsEmptyRows) {
  Open();
  TSuspensionGeometryRecord& g = G();
  g.Have_RightLower = true;
  g.RightLowerJig.JigA = {1.0, 2.0, 3.0};
  EditLeft();
  // Entering the jig edit makes the jigs from the car; the file then loses its left one.
  SetEditNumber(201, *this);
  G().Have_LeftLower = false;
  messages->log.clear();
  ::PrepareEditPanel(*this);
  EXPECT_EQ(Shown(), "1:701(1) 2:702(3) 3:703(5) 4:-9(7) 5:-9(9)");
  EXPECT_EQ(Row(1).Label, "Jig: Lower Arm: forward     A");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(r).Text, (std::array<std::string, 3>{})) << r;
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(r).CheckText, "") << r;
  EXPECT_EQ(EditPanelState.VarName, "");
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "Need A-Arm JIG for Lower Left\nO_Geomty  GetJigPoint( 201, 701 )");
  // The right side's jig is there and shows.
  MainWindowState.Display.EditSides = 1;
  Select(201);
  EXPECT_EQ(Row(1).Text[2], "   3.000");
}

}  // namespace
