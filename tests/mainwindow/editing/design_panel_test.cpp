// Designs on the double A-arm car: a roll-centre target implemented and solved, the
// file given back by Cancel, a target no arm can reach, the slider stepping one arm's
// length with the solved car following, and what the panel shows for each design.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/design_slider.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/design_changes.h"
#include "suspension/design_geometry.h"
#include "suspension/unit_computation.h"

namespace {

using platform::Answer;

int ResultNumber(const char* name) {
  for (int k = 0; k < kResultVariableCount; ++k)
    if (GetResultDataName(k) == name) return k;
  return -1;
}

class DesignPanelTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    // The edit screen's layout shows the design panel beside the rows.
    MainWindowState.Display.KingpinDisplayShown = true;
    messages->log.clear();
  }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void PaintFiles() override { ++redraws; }
  void DrawDataGraphs() override { ++graphDraws; }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  double Solved(const char* name) {
    UpdateEditGraph(*this);
    return G().Results_Vector[static_cast<std::size_t>(ResultNumber(name))];
  }
  void Type(int line, double value) {
    DesignPanelState.EditText[static_cast<std::size_t>(line)] = std::to_string(value);
    DesignEditChange(line);
  }

  platform::ScopedScriptedMessages messages;
  int redraws = 0, graphDraws = 0;
};

TEST_F(DesignPanelTest, ARollCentreHeightTargetIsReachedAndCancelGivesTheFileBackBitForBit) {
  // A solve places the hub points from the wheel values: the file as opened is what
  // Cancel gives back.
  const TSuspensionGeometryRecord before = G();
  const double solvedBefore = Solved("RC_Hght");
  ASSERT_GT(solvedBefore, -99.0);
  ASSERT_TRUE(StartDesign(5, 0, 1, *this));
  const auto& panel = DesignPanelState;
  EXPECT_EQ(panel.Label[1], "R.C. width");
  EXPECT_EQ(panel.Label[2], "R.C. height");
  EXPECT_TRUE(panel.EditShown[2] && panel.UpDownShown[2] && panel.OrigShown[2] && !panel.EditShown[3]);
  EXPECT_TRUE(panel.ImplementShown && panel.CancelShown);
  // The design's roll centre of the static car is the one the solver finds.
  EXPECT_NEAR(panel.DesignValue[2], solvedBefore, 1e-3);
  EXPECT_EQ(panel.OrigText[2], BoxText(panel.DesignValue[2]) + " original");

  const double target = solvedBefore + 1.5;
  Type(2, target);
  ImplementButtonClick(*this);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_NEAR(Solved("RC_Hght"), target, 1e-3);
  EXPECT_NEAR(Solved("RC_Width"), 0.0, 1e-6);  // a symmetric car keeps it on the centreline
  // Only the inner pivots' heights moved, the same on both sides.
  for (int n : {1, 3, 4, 6}) {
    EXPECT_EQ(G().Points[n].X, before.Points[n].X);
    EXPECT_EQ(G().Points[n].Z, G().Points[LeftTwin(n)].Z);
  }
  EXPECT_EQ(G().Points[2], before.Points[2]);
  EXPECT_EQ(MainWindowState.EditNumber, 1);

  CancelDesignButtonClick(*this);
  EXPECT_EQ(G().Points, before.Points);
  EXPECT_TRUE(messages->Messages().empty());
}

// The up-down steps the value the box stands for, not its eight shown characters; a
// value typed in the box is stepped from what was typed.
TEST_F(DesignPanelTest, TheUpDownStepsTheHeldValueAndATypedOne) {
  ASSERT_TRUE(StartDesign(5, 0, 1, *this));
  auto& panel = DesignPanelState;
  const double step = MainWindowState.UpDownStep;
  panel.DesignValue[2] = -1234.5678;
  panel.EditText[2] = BoxText(panel.DesignValue[2]);
  DesignUpDownClick(2, true);
  DesignUpDownClick(2, false);
  EXPECT_NEAR(panel.DesignValue[2], -1234.5678, 1e-9);
  EXPECT_EQ(panel.EditText[2], BoxText(-1234.5678));

  Type(2, 10.0);
  DesignUpDownClick(2, true);
  EXPECT_NEAR(panel.DesignValue[2], 10.0 + step, 1e-12);
  EXPECT_TRUE(messages->Messages().empty());
}

// With a data graph shown, an implemented design sweeps the graph's X variable again and
// redraws the graphs; the keyboard's mode stands afterwards. Without one nothing is swept.
TEST_F(DesignPanelTest, AnImplementedDesignSweepsTheShownDataGraphsAgain) {
  auto& st = MainWindowState;
  st.Compute.CurrentCompute = st.Compute.DefaultCompute = st.Compute.CurrentCompCheck = 1;
  st.Compute.PreviousCompute = 1;
  ASSERT_TRUE(StartDesign(5, 0, 1, *this));
  Type(2, DesignPanelState.DesignValue[2] + 0.5);
  ImplementButtonClick(*this);
  EXPECT_EQ(graphDraws, 0);

  st.CurrentDataPanels = 1;
  st.DataGraphXVariable = 0;
  ASSERT_TRUE(StartDesign(5, 0, 1, *this));
  Type(2, DesignPanelState.DesignValue[2] + 0.5);
  ImplementButtonClick(*this);
  EXPECT_GE(graphDraws, 1);
  EXPECT_GT(G().tResults->GetNumberPoints(), 1);
  EXPECT_EQ(st.Compute.CurrentCompute, 1);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(DesignPanelTest, AnArmLengthNoFitCanReachIsSaidOnceAndChangesNothing) {
  ASSERT_TRUE(StartDesign(8, 0, 1, *this));
  const tPointTable before = G().Points;
  Type(5, 500.0);  // longer than the arm with its pivots on the centreline
  ImplementButtonClick(*this);
  ASSERT_EQ(messages->Messages().size(), 1u) << ::testing::PrintToString(messages->Messages());
  EXPECT_EQ(messages->Messages()[0].rfind("The Design Length of   500.000\nIs outside the bounds of", 0), 0u);
  EXPECT_NE(messages->Messages()[0].find("Geo_Dsgn  FitUpper"), std::string::npos);
  EXPECT_EQ(G().Points, before);
  EXPECT_FALSE(G().GeometryChanged);
}

TEST_F(DesignPanelTest, TheSliderStepsTheUpperArmByATenthOfItsScaleAndTheSolvedCarFollows) {
  ASSERT_TRUE(StartDesign(1, 1, 1, *this));
  EXPECT_EQ(DesignPanelState.SliderCaption, "1: Extend Upper A-arm");
  EXPECT_TRUE(DesignPanelState.SliderControlsShown);
  const double base = MainWindowState.DesignSlider.Base;
  EXPECT_NEAR(base, DesignPanelState.DesignValue[5], 1e-9);
  UpdateEditGraph(*this);
  const tGeoPoint solvedPivot = G().CurrentPoints[4];
  redraws = 0;

  DesignSliderUpDownClick(true, *this);
  EXPECT_DOUBLE_EQ(MainWindowState.DesignSlider.Base, base + 1.0);
  EXPECT_EQ(DesignPanelState.SliderText, BoxText(base + 1.0));
  LoadDesignPoints(G(), 0);
  ASSERT_TRUE(ComputeProjectedUpperBJ());
  // The moved points are kept to the thousandth the file holds.
  EXPECT_NEAR(GetUpperArmDesignLength(), base + 1.0, 1e-3);
  EXPECT_NEAR(DesignPanelState.DesignValue[5], base + 1.0, 1e-3);
  EXPECT_GE(redraws, 1);
  EXPECT_NE(G().CurrentPoints[4], solvedPivot);  // the solved car has the longer arm

  // The bar: each position is an offset from the base, scale 10 over the full travel.
  for (const auto& [position, length] : {std::pair{-100, base - 9.0}, {0, base + 1.0}, {100, base + 11.0}}) {
    DesignSliderScrollBarChange(position, *this);
    LoadDesignPoints(G(), 0);
    ComputeProjectedUpperBJ();
    EXPECT_NEAR(GetUpperArmDesignLength(), length, 1e-3) << position;
  }
  EXPECT_EQ(DesignPanelState.TimingText.rfind("Elapsed time: ", 0), 0u);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(DesignPanelTest, EachDesignShowsItsLinesAndAnUnknownNumberChangesNothing) {
  const struct {
    int design;
    const char* line1;
    bool box1, spin1, orig1, box5;
  } cases[] = {
      {3, "Inboard Tierod Height", false, false, true, false},
      {9, nullptr, true, false, false, false},
      {14, nullptr, false, false, true, true},
      {4, "I.C. length", true, true, true, false},
  };
  MainWindowState.EditNumber = 1;
  for (const auto& c : cases) {
    MainWindowState.Display.DesignNumber = c.design;
    PrepareDesignPanel();
    UpdateDesignPanel();
    const auto& p = DesignPanelState;
    EXPECT_EQ(p.EditShown[1], c.box1) << c.design;
    EXPECT_EQ(p.UpDownShown[1], c.spin1) << c.design;
    EXPECT_EQ(p.OrigShown[1], c.orig1) << c.design;
    EXPECT_EQ(p.EditShown[5], c.box5) << c.design;
    if (c.line1) {
      EXPECT_EQ(p.Label[1], c.line1) << c.design;
    }
  }
  const auto shown = DesignPanelState.EditShown;
  MainWindowState.Display.DesignNumber = 10;
  PrepareDesignPanel();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  PrepareDeisgnPanel  unknown DesignNumber=10"});
  EXPECT_EQ(DesignPanelState.EditShown, shown);
}

TEST_F(DesignPanelTest, ArmsParallelInTheSideViewGiveNoSwingArmAndNoBox) {
  // The test car has no anti-dive: its arms are parallel in the side view.
  ASSERT_TRUE(StartDesign(7, 0, 1, *this));
  EXPECT_EQ(DesignPanelState.Label[4], "SVSA length");
  EXPECT_EQ(DesignPanelState.DesignValue[4], -99.0);
  EXPECT_EQ(DesignPanelState.DesignValue[5], -99.0);
  EXPECT_EQ(DesignPanelState.EditText[4], " -99.000");
  EXPECT_GT(DesignPanelState.DesignValue[1], 0.0);  // the front view still has its instant centre
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(DesignPanelTest, TheInstantCentreAndHubDesignsReachTheirTargets) {
  // The instant centre 60 from the contact patch at a height of 4, asked and accepted.
  messages->answers = {Answer::Yes};
  ASSERT_TRUE(Design_InsCen(G(), 1, 60.0, 4.0));
  LoadDesignPoints(G(), 1);
  ComputeInstantCenter();
  EXPECT_NEAR(GetDesignICLength(), 60.0, 1e-9);
  EXPECT_NEAR(GetDesignICHeight(), 4.0, 1e-9);

  // Declined: nothing moves.
  const tPointTable before = G().Points;
  messages->answers = {Answer::No};
  EXPECT_FALSE(Design_InsCen(G(), 1, 80.0, 2.0));
  EXPECT_EQ(G().Points, before);

  // The hub: with the static contact at half the track and no wheelbase value added to
  // the trail, the steering axis gives back the targets.
  G().Points[12].Y = G().Track_Loaded / 2.0;
  G().Wheelbase_Loaded = 0.0;
  ASSERT_TRUE(Design_Hub(G(), 1, 8.0, 1.25, 6.0, 0.75));
  LoadDesignPoints(G(), 1);
  const tKingpinDesignValues k = ComputeKingpinValues(G());
  EXPECT_NEAR(k.KingpinAngle, 8.0, 1e-9);
  EXPECT_NEAR(k.ScrubRadius, 1.25, 1e-9);
  EXPECT_NEAR(k.CasterAngle, 6.0, 1e-9);
  EXPECT_NEAR(k.CasterTrail, 0.75, 1e-9);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(DesignPanelTest, TheSteeringAxisLinesFollowTheBallJoints) {
  // Upper minus lower ball joint: -1 in Y over 10 in Z is a kingpin angle of atan 0.1.
  G().Points[2] = {0.0, 24.0, 5.0};
  G().Points[5] = {0.0, 23.0, 15.0};
  MainWindowState.EditNumber = 1;
  UpdateDesignPanel();
  EXPECT_EQ(DesignPanelState.Label[1], "Kingpin axis    5.711 degrees");
  EXPECT_EQ(DesignPanelState.Label[3], "Caster          0.000 degrees");
  EXPECT_TRUE(DesignPanelState.PanelShown);
  EXPECT_EQ(DesignPanelState.Label[7].rfind("Track at ground ", 0), 0u);
}

}  // namespace

// An arm whose length cannot be found on this file (its pivots side by side across the
// car) shows N/A in its box, not the length last found on whatever file, and Implement
// leaves that arm as it is while it designs the other.
TEST_F(DesignPanelTest, AnArmWhoseLengthCannotBeFoundIsNAAndStaysAsItIs) {
  ASSERT_TRUE(StartDesign(8, 0, 1, *this));
  const double lower = DesignPanelState.DesignValue[6];
  for (int n : {6, 106}) G().Points[n].X = G().Points[n - 2].X;
  ASSERT_TRUE(StartDesign(8, 0, 1, *this));
  const auto& panel = DesignPanelState;
  EXPECT_EQ(panel.DesignValue[5], -99.0);
  EXPECT_EQ(panel.EditText[5], "     N/A");
  EXPECT_EQ(panel.OrigText[5], "     N/A original");
  EXPECT_NEAR(panel.DesignValue[6], lower, 1e-9);
  const tPointTable before = G().Points;
  Type(6, lower + 0.25);
  ImplementButtonClick(*this);
  for (int n : {4, 5, 6}) EXPECT_EQ(G().Points[n], before[n]) << n;
  EXPECT_NE(G().Points[1], before[1]);
}
