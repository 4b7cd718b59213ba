// The Parts menus' part editors on the road of the Analysis menu: the spring from the menu
// and from a picked point, the rear links, the lateral link of a Panhard-rod axle, the tie
// rod of a drag-link file, the items without a file or without the part, the compute-mode
// message, picking the current file, and the upright editor that is not built.

#include <gmock/gmock.h>

#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/analysis_menu/part_editors.h"
#include "mainwindow/shell/mouse_box.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"

using ::testing::ElementsAre;
using namespace analysis_testing;

namespace {

struct tOpened {
  int first, second, sides, attach;
  friend bool operator==(const tOpened&, const tOpened&) = default;
};

class PartEditorsTest : public AnalysisMenuTest {
protected:
  std::vector<tOpened> Opened() const {
    std::vector<tOpened> opened;
    for (const tShown& s : shown)
      if (s.dialog == "TGeoEdit2pointsForm")
        opened.push_back({s.request.FirstPoint, s.request.SecondPoint, s.request.Sides, s.request.Attach});
    return opened;
  }
};

// An accepted edit: the first end moved by 1 in X.
void MoveFirstEnd(const std::string&, tAnalysisRequest& r) {
  r.Record.Points[static_cast<std::size_t>(r.FirstPoint)].X += 1.0;
  r.Accepted = true;
}

TEST_F(PartEditorsTest, TheSpringIsEditedFromTheMenuAndFromAPickedPoint) {
  RunMenuItem("EditPartsSpringBothMenu", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("There are no files Open"));
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  ASSERT_TRUE(g.Want_Spring);
  g.Attach_Spring = 3;
  const double x = g.Points[27].X;
  g.Current_Ride = 9.0;  // not the keyboard's: the solve after the edit sets it back
  act = MoveFirstEnd;
  RunMenuItem("EditPartsSpringRightMenu", hooks);
  EXPECT_THAT(Opened(), ElementsAre(tOpened{27, 28, 1, 3}));
  EXPECT_TRUE(shown[0].request.WholeFile);
  EXPECT_EQ(shown[0].request.Font.name, "Courier");
  EXPECT_DOUBLE_EQ(g.Points[27].X, x + 1.0);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(g.Current_Ride, 0.0) << "solved again after the edit";
  EXPECT_TRUE(messages->Messages().empty());

  // The right spring alone moved: the car is asymmetric, so a picked left end opens the
  // editor on the left side, in the right side's numbers.
  auto& st = MainWindowState;
  st.PickedStartPoint = st.PickedEndPoint = 128;
  EXPECT_FALSE(ProcessEditJigPoints(2, hooks));
  EXPECT_THAT(Opened(), ElementsAre(tOpened{27, 28, 1, 3}, tOpened{27, 28, 2, 3}));
  g.Want_Shock = false;
  RunMenuItem("EditPartsShockBothMenu", hooks);
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_THAT(messages->Messages(), ElementsAre("This suspension does not have a shock"));
}

TEST_F(PartEditorsTest, ACancelledEditorChangesNothingAndSolvesNothing) {
  Open({kDoubleAarm});
  const int computations = MainWindowState.ComputeCount;
  const tGeoPoint spring = File(1).Points[27];
  act = [](const std::string&, tAnalysisRequest& r) { r.Record.Points[27].X += 5.0; };
  RunMenuItem("EditPartsSpringBothMenu", hooks);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(File(1).Points[27], spring);
  EXPECT_FALSE(File(1).GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computations);
}

TEST_F(PartEditorsTest, EachPartItemHandsTheEditorItsPointsSidesAndAttachment) {
  Open({kSolidAxle, Sample("DragDemo.gem"), kDoubleAarm});
  auto& st = MainWindowState;
  st.nGeoFeature = 1;  // the Panhard-rod axle
  for (const char* item : {"EditPartsLateralLinkMenu", "EditPartsRearLowerLinkLeftMenu",
                           "EditPartsRearUpperLinksBothMenu"})
    RunMenuItem(item, hooks);
  st.nGeoFeature = 2;  // drag-link steering
  RunMenuItem("EditOldPartsSteerRightMenu", hooks);
  st.nGeoFeature = 3;
  RunMenuItem("EditOldPartsSteerBothMenu", hooks);
  EXPECT_THAT(Opened(), ElementsAre(tOpened{72, 71, 1, -1}, tOpened{8, 9, 2, 1}, tOpened{1, 5, 0, 9},
                                    tOpened{8, 55, 1, -1}, tOpened{8, 9, 0, 1}));
  EXPECT_TRUE(messages->Messages().empty());
  // Without a lateral rod: a double A-arm, a Watt's link, an axle without a lateral link.
  File(3).RearAxle_Type = false;
  RunMenuItem("EditPartsLateralLinkMenu", hooks);
  File(3).RearAxle_Type = true;
  File(3).WattsPivot_Type = true;
  RunMenuItem("EditPartsLateralLinkMenu", hooks);
  File(3).WattsPivot_Type = false;
  File(3).NoLateral_Type = true;
  RunMenuItem("EditPartsLateralLinkMenu", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("This suspension does not have a lateral link",
                                                "This suspension does not have a lateral link",
                                                "This suspension does not have a lateral link"));
  EXPECT_EQ(Opened().size(), 5u);
}

TEST_F(PartEditorsTest, WithoutAFileThePartItemsSaySoAndTheNoticesSpeakOnce) {
  for (const char* item : {"EditPartsLateralLinkMenu", "EditPartsRearaxleMenu", "EditPartsWattsLinkMenu",
                           "EditOldPartsAdjustBothMenu", "EditOldPartsSteerLeftMenu", "EditPartsRearLowerLinksBothMenu"})
    RunMenuItem(item, hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>(6, "There are no files Open"));
  messages->log.clear();
  RunMenuItem("EditPartsPickFile3", hooks);
  RunMenuItem("EditOldPartsJigMenu", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("File 3 is not Open", "Show JIG not available without Vererodevo"));
  Open({kDoubleAarm});
  for (const char* item : {"EditPartsRearaxleMenu", "EditPartsWattsLinkMenu", "EditOldPartsAdjustLeftMenu"})
    RunMenuItem(item, hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("Edit Parts: Rearaxle", "Edit Parts: Watts", "ProcessPartAdjust not available"));
  EXPECT_TRUE(shown.empty());
}

TEST_F(PartEditorsTest, PickingAFileMakesItCurrentAndEditsIt) {
  Open({kDoubleAarm, kStrut});
  RunMenuItem("EditPartsPickFile1", hooks);
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  EXPECT_EQ(MainWindowState.CurrentForm, 7) << "the edit screen";
  // A file that is not open is reported by the pick itself, and nothing is edited.
  MainWindowState.CurrentForm = 0;
  RunMenuItem("EditPartsPickFile3", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  invalid Feature file 3  nGeoFiles is 2"));
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  EXPECT_EQ(MainWindowState.CurrentForm, 0);
}

TEST_F(PartEditorsTest, AnEditThatLeavesTheComputeModeChangedSaysSo) {
  Open({kDoubleAarm});
  act = [](const std::string& dialog, tAnalysisRequest& r) {
    MoveFirstEnd(dialog, r);
    MainWindowState.Compute.CurrentCompute = 2;  // the editor left another mode behind
  };
  ProcessPart2points(27, 28, 0, 3, hooks);
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_EQ(messages->Messages().back(),
            "222 ProcessPart2points( nPoint1=27 nPoint2=28, PassSides=0 )\nCurrentCompute 2\nTempCC is 1");
}

TEST_F(PartEditorsTest, TheUprightEditorIsNotBuiltAndItsItemsSayWhatTheyWaitFor) {
  const tAnalysisDialog fake = InstallAnalysisDialog("TGeoEditFixtureForm", {});
  EXPECT_EQ(MenuItemReadiness("EditOldPartsUprightLeftMenu"), tItemReadiness::Waiting);
  EXPECT_EQ(MenuItemReason("EditOldPartsUprightLeftMenu", "&Left side"),
            "Needs the upright, hub, wheel and tire editor, not built yet.");
  // Once installed it opens on the sides of its item.
  InstallAnalysisDialog("TGeoEditFixtureForm", fake);
  Open({kDoubleAarm});
  RunMenuItem("EditOldPartsUprightLeftMenu", hooks);
  ASSERT_THAT(ShownDialogs(), ElementsAre("TGeoEditFixtureForm"));
  EXPECT_EQ(shown[0].request.Sides, 2);
}

}  // namespace
