// The demonstration sets that show more than their files, run from the popup of the
// main window as a user runs them: the roll-centre graphs, the Ackermann table stepped
// along its path, the ride sweep handed to the data-analysis window, front and rear side
// by side, and the demonstration map with its replay prepared. Each set shows no box
// but its own, in either unit setting.

#include <QComboBox>
#include <QDialog>
#include <QTableWidget>
#include <utility>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <tuple>
#include <vector>

#include "core/data_array.h"
#include "core/file_path.h"
#include "core/program_options.h"
#include "dataanalysis/track_map_install.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/table_layouts.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/open_map.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::ScopedFormScript;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr int kComputeScreen = 4, kOnePosition = 1, kFrontAndRearLayout = 121;

// What the data-analysis window was handed, each time it was shown.
struct tHandedOver {
  int arrays = 0, startMode = -99, lastPoint = -1;
};

class DemonstrationSetsTest : public testing_support::MainWindowTest {
protected:
  DemonstrationSetsTest() {
    previousOpener_ = InstallMapOpener({&OpenTrackMap});
    previousWindow_ = InstallDataAnalysisWindow([this](const tResultsHandOver& handed, int&) {
      handOver.push_back({static_cast<int>(handed.Arrays.size()), handed.StartMode,
                          handed.Arrays.empty() ? -1 : handed.Arrays.front()->GetNumberPoints()});
    });
  }
  ~DemonstrationSetsTest() override {
    InstallDataAnalysisWindow(std::move(previousWindow_));
    InstallMapOpener(std::move(previousOpener_));
  }

  std::unique_ptr<TMainForm> StartInProgramFolder(bool metric) {
    auto window = StartWindow();
    MainWindowState.ProgramDir = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
    ProgramOptions.MetricSetting = metric;
    messages->log.clear();
    return window;
  }

  std::vector<tHandedOver> handOver;

private:
  tMapOpener previousOpener_;
  tDataAnalysisWindow previousWindow_;
};

std::string OpenName(int n) { return FileNamePart(MainWindowState.GeoFile(n).GetFileName()); }
std::vector<std::string> OpenNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= MainWindowState.nGeoFiles; ++n) names.push_back(OpenName(n));
  return names;
}
std::string PathName() { return FileNamePart(MainWindowState.Path.GetPathFileName()); }
int ComboIndex(TMainForm& window, const char* name) {
  auto* combo = qobject_cast<QComboBox*>(window.ControlWidget(name));
  return combo && combo->isVisible() ? combo->currentIndex() : -2;
}
// The last stored position of file n's results.
int LastStored(int n) { return MainWindowState.GeoFile(n).Geometry().tResults->GetNumberPoints(); }

// A popup item, the names it opens in standard and metric units, and what else the user sees.
struct tDemoCase {
  const char* item;
  std::vector<std::string> standard, metric;
  const char* path;  // standard name; the metric name adds "Metric"
  std::function<void(TMainForm&, bool metric, const std::vector<tHandedOver>&)> check;
};

const std::vector<tDemoCase>& DemoCases() {
  static const std::vector<tDemoCase> cases{
      {"DemoPopupRollCenter",
       {"RollCenterDemo.GEM", "RollCenterZero.GEM"},
       {"RollCenterDemoMetric.GEM", "RollCenterZeroMetric.GEM"},
       "Rotate2x.PTH",
       [](TMainForm& window, bool, const std::vector<tHandedOver>&) {
         const auto& st = MainWindowState;
         EXPECT_EQ(st.CurrentDataPanels, 3);
         EXPECT_THAT(st.DataGraphVariables, ElementsAre(0, 14, 16, -1, -1, -1));
         // The boxes over the three graphs name them; the other three are not shown.
         EXPECT_EQ(ComboIndex(window, "DataYvarComboBox"), 0);
         EXPECT_EQ(ComboIndex(window, "DataYvar2ComboBox"), 14);
         EXPECT_EQ(ComboIndex(window, "DataYvar3ComboBox"), 16);
         EXPECT_EQ(ComboIndex(window, "DataYvar4ComboBox"), -2);
         // The graphs' ride sweep is stored in both files, the keyboard position after it.
         EXPECT_GT(st.CurrentDataLast, 2);
         for (int n = 1; n <= 2; ++n) EXPECT_GE(LastStored(n), st.CurrentDataLast) << n;
         EXPECT_EQ(st.Compute.CurrentCompute, kOnePosition);
         // Both cars' roll centres are marked where the keyboard position put them.
         EXPECT_TRUE(st.DudiRcOn);
         for (int n = 1; n <= 2; ++n) EXPECT_TRUE(MainWindowState.GeoFile(n).Geometry().ModelPointLists[0].On) << n;
       }},
      {"DemoPopupAckermann",
       {"AckDemo.GEM", "AckDemo2.GEM"},
       {"AckDemoMetric.GEM", "AckDemo2Metric.GEM"},
       "DemoAck.PTH",
       [](TMainForm& window, bool, const std::vector<tHandedOver>&) {
         auto& st = MainWindowState;
         EXPECT_TRUE(st.Display.TableShown);
         EXPECT_FALSE(st.Display.TableAsText);
         EXPECT_EQ(st.Display.TableNumber, 5);
         TableLayout ackermann;
         InitializeTable(5, ackermann);
         for (int k = 1; k <= kTableColumns; ++k) EXPECT_EQ(TableLayouts.StandardTable[k], ackermann[k]) << k;
         // The first entry, then one a step; the grid shows them under its headings.
         EXPECT_EQ(TableOfValues.Entries(), 7);
         auto* grid = qobject_cast<QTableWidget*>(window.ControlWidget("TableStringGrid"));
         ASSERT_NE(grid, nullptr);
         EXPECT_TRUE(grid->isVisible());
         EXPECT_EQ(grid->rowCount(), 8);
         // Six steps from the start of the path: the sixth position, solved in both files.
         tPathItem sixth;
         ASSERT_TRUE(st.Path.GetPathItem(5, sixth));
         EXPECT_EQ(st.Compute.Steer, sixth.Steer);
         EXPECT_NE(sixth.Steer, 0.0);
         for (int n = 1; n <= 2; ++n) EXPECT_EQ(st.GeoFile(n).Geometry().Steer_Posit, sixth.Steer) << n;
       }},
      {"DemoPopupRideIteration",
       {"CoilDemo.gem"},
       {"CoilDemoMetric.gem"},
       "Demo1.PTH",
       [](TMainForm&, bool, const std::vector<tHandedOver>& handOver) {
         const auto& st = MainWindowState;
         // The sweep went to the window as a ride sweep; the car came back to the keyboard
         // position, stored after the sweep.
         ASSERT_EQ(handOver.size(), 1u);
         EXPECT_EQ(handOver[0].arrays, 1);
         EXPECT_EQ(handOver[0].startMode, 0);
         EXPECT_GT(handOver[0].lastPoint, 2);
         EXPECT_EQ(LastStored(1), handOver[0].lastPoint + 1);
         EXPECT_EQ(st.Compute.CurrentCompute, kOnePosition);
         EXPECT_FALSE(st.ShowProgressBar);
       }},
      {"DemoPopupFrontRearStock",
       {"CoilDemo.gem", "TruckArmDemo.gem"},
       {"CoilDemoMetric.gem", "TruckArmDemoMetric.gem"},
       "Demo1.PTH",
       [](TMainForm&, bool, const std::vector<tHandedOver>&) {
         EXPECT_TRUE(MainWindowState.RearActive);
         EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Layout, kFrontAndRearLayout);
       }},
      {"DemoPopupFrontRearFormula",
       {"CoilDemo.gem", "CoilRear.GEM"},
       {"CoilDemoMetric.gem", "CoilRearMetric.GEM"},
       "Demo1.PTH",
       [](TMainForm&, bool, const std::vector<tHandedOver>&) {
         EXPECT_TRUE(MainWindowState.RearActive);
         EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Layout, kFrontAndRearLayout);
       }},
      {"DemoPopupDataMap",
       {"DemoUbar.GEM"},
       {"DemoUbarMetric.GEM"},
       "Demo1.PTH",
       [](TMainForm&, bool metric, const std::vector<tHandedOver>&) {
         const auto& st = MainWindowState;
         const auto& s = MapAnalysisSettings;
         ASSERT_TRUE(st.MapOpen);
         EXPECT_EQ(FileNamePart(st.Map->GetMapFileName()), "DemoMap.MAP");
         EXPECT_TRUE(MapView.FlyingCarpet);
         EXPECT_THAT(s.MapAdjust, ElementsAre(0.0, 0.0, 0.0, 0.0));
         const double multiple = metric ? 25.0 : 1.0;
         EXPECT_THAT(s.MapMultiple, ElementsAre(multiple, multiple, multiple, multiple));
         EXPECT_EQ(s.MapSuspensionEnd, 2);
         EXPECT_EQ(s.MapOption, 17);
         EXPECT_TRUE(s.MapSteering);
         EXPECT_EQ(s.MapSteerMultiple, 0.05);
         EXPECT_EQ(st.AnimationDelay, 250);
         EXPECT_TRUE(st.DudiRcOn);
         // The replay stands ready at its start, paused: the map buttons run it on.
         EXPECT_TRUE(st.MapReplayActive);
         EXPECT_EQ(st.DelayExec, kNoAnimation);
         EXPECT_EQ(st.DelayIndex, -1);
         EXPECT_EQ(st.DelayLast, st.Map->GetNumberPoints());
         EXPECT_EQ(st.Compute.CurrentCompute, 11);
         EXPECT_EQ(st.CurrentForm, kComputeScreen);
         EXPECT_FALSE(AnimationState.MapReplayWrap);
       }},
      {"DemoPopupTradeShow",
       {"DemoUbar.GEM", "TruckArmDemo.gem"},
       {"DemoUbarMetric.GEM", "TruckArmDemoMetric.gem"},
       "Demo1.PTH",
       [](TMainForm&, bool, const std::vector<tHandedOver>&) {
         const auto& st = MainWindowState;
         EXPECT_TRUE(st.RearActive);
         EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Layout, kFrontAndRearLayout);
         EXPECT_TRUE(AnimationState.MapReplayWrap);
         ASSERT_TRUE(st.MapOpen);
         EXPECT_TRUE(st.MapReplayActive);
         EXPECT_EQ(st.DelayExec, kNoAnimation);
         EXPECT_EQ(MapAnalysisSettings.MapSuspensionEnd, 2);
       }},
  };
  return cases;
}

// Each popup item in each unit setting.
class DemonstrationSetWindowTest : public DemonstrationSetsTest,
                                   public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

}  // namespace

TEST_P(DemonstrationSetWindowTest, TheSetRunsItsShowWithNoBoxButItsOwn) {
  const auto [index, metric] = GetParam();
  const tDemoCase& c = DemoCases()[index];
  auto window = StartInProgramFolder(metric);
  messages->answers = {platform::Answer::Yes, platform::Answer::No};
  // The limits dialog is accepted as it comes; no other form may show.
  ScopedFormScript forms([](QDialog& form) {
    if (form.objectName() == "GetIterForm") Click(form, "ComputeButton");
    else form.reject();
  });
  Run(*window, c.item);
  const bool iteration = std::string(c.item) == "DemoPopupRideIteration";
  EXPECT_EQ(forms.Shown(), iteration ? std::vector<std::string>{"GetIterForm"} : std::vector<std::string>{});
  EXPECT_THAT(messages->Messages(), IsEmpty());
  // The map's own questions: its units (standard), and whether to prepare its
  // animation, answered No: the set prepares the replay itself.
  if (MainWindowState.MapOpen) {
    EXPECT_THAT(messages->Questions(),
                ElementsAre(StartsWith("STANDARD units"), HasSubstr("Do you want to prepare Map Animation?")));
  } else {
    EXPECT_THAT(messages->Questions(), IsEmpty());
  }

  EXPECT_THAT(OpenNames(), ElementsAreArray(metric ? c.metric : c.standard));
  ASSERT_TRUE(MainWindowState.PathOpen);
  std::string path = c.path;
  if (metric) path.insert(path.find('.'), path == "Demo1.PTH" ? "metric" : "Metric");
  EXPECT_EQ(PathName(), path);
  c.check(*window, metric, handOver);
  // Every set leaves its cars solved.
  for (int n = 1; n <= MainWindowState.nGeoFiles; ++n)
    EXPECT_EQ(MainWindowState.GeoFile(n).Geometry().LoadStats, 99) << n;
}

INSTANTIATE_TEST_SUITE_P(PopupItems, DemonstrationSetWindowTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, DemoCases().size()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(DemoCases()[std::get<0>(info.param)].item) +
                                  (std::get<1>(info.param) ? "Metric" : "Standard");
                         });

// Cancel in the limits dialog: the car stays as the set opened it, nothing is swept and
// nothing goes to the data-analysis window.
TEST_F(DemonstrationSetsTest, TheRideIterationCancelledLeavesTheCarAsItWasOpened) {
  auto window = StartInProgramFolder(false);
  TSuspensionGeometryRecord before;
  int storedBefore = -2;
  ScopedFormScript forms([&](QDialog& form) {
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
    before = g;
    storedBefore = g.tResults->GetNumberPoints();
    Click(form, "CancelButton");
  });
  Run(*window, "DemoPopupRideIteration");
  ASSERT_EQ(forms.Shown(), std::vector<std::string>{"GetIterForm"});
  EXPECT_THAT(messages->Texts(), IsEmpty());
  EXPECT_THAT(handOver, IsEmpty());
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  EXPECT_EQ(g.tResults->GetNumberPoints(), storedBefore);
  EXPECT_EQ(g.Ride_Start, before.Ride_Start);
  EXPECT_EQ(g.Ride_Finish, before.Ride_Finish);
  EXPECT_EQ(g.Ride_Delta, before.Ride_Delta);
  EXPECT_EQ(g.Current_Ride, before.Current_Ride);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, kOnePosition);
}
