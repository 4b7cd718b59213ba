// The main window's side of the samples, run without a window: a Files > New template
// opens as the next front file in the program's units, a broken install names the file
// it looked for and changes nothing, a demonstration set lays out its screen and presets
// and loads its files, and a course sample that needs what is not built yet says so
// and loads nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/file_path.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sample_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/files/sample_commands.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The window's side: the screen modes laid out and the keyboard panels prepared, in order.
class tRecordingHooks : public tMainWindowHooks {
public:
  void PrepareForm(int mode) override {
    Forms.push_back(mode);
    tMainWindowHooks::PrepareForm(mode);
  }
  void PreparePanel(int n, bool) override { Panels.push_back(n); }
  void DudiRcAllFiles() override {
    Marked.push_back(MainWindowState.nGeoFiles);
    FilledAtMarking = Fills;
  }
  void FillDataVariableCombos() override { ++Fills; }
  std::vector<int> Forms, Panels, Marked;
  int Fills = 0, FilledAtMarking = -1;
};

class SampleCommands : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.ProgramDir = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  }
  void TearDown() override {
    for (int k = MainWindowState.nGeoFiles; k >= 1; --k) CloseFileNumber(k, hooks);
  }

  // The name part of the open file n.
  std::string OpenName(int n) {
    const std::string name = MainWindowState.GeoFile(n).GetFileName();
    return name.substr(name.find_last_of('/') + 1);
  }

  platform::ScopedScriptedMessages script;
  tRecordingHooks hooks;
};

}  // namespace

TEST_F(SampleCommands, EveryTemplateOpensQuietlyAsTheNextFrontFileInTheProgramsUnits) {
  for (const bool metric : {false, true}) {
    for (const tNewTemplate& entry : NewTemplates()) {
      SCOPED_TRACE(std::string(entry.Handler) + (metric ? " metric" : " standard"));
      ProgramOptions.MetricSetting = metric;
      ASSERT_TRUE(OpenNewTemplateByHandler(entry.Handler, hooks));
      ASSERT_EQ(MainWindowState.nGeoFiles, 1);
      EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Metric_Units, metric);
      if (entry.DemoNumber == 0) {
        EXPECT_EQ(OpenName(1), entry.File.For(metric));
      }
      EXPECT_THAT(script->Texts(), IsEmpty());
      CloseFileNumber(1, hooks);
    }
  }
}

TEST_F(SampleCommands, HowToAddATypeOnlyTellsTheSteps) {
  ShowHowToAddSuspensionType();
  ASSERT_EQ(script->Texts().size(), 2u);
  EXPECT_THAT(script->Texts()[0], HasSubstr("Files > New"));
  EXPECT_THAT(script->Texts()[1], HasSubstr("Reports menu"));
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
}

TEST_F(SampleCommands, AMissingTemplateNamesTheFileItLookedForAndOpensNothing) {
  testing_support::TempFolder brokenInstall;
  MainWindowState.ProgramDir = brokenInstall.Path().string() + "/";
  EXPECT_FALSE(OpenNewTemplateByHandler("NewStandardMenuClick", hooks));
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  ASSERT_FALSE(script->Texts().empty());
  EXPECT_THAT(script->Texts().front(), HasSubstr(MainWindowState.ProgramDir + "CoilDemo.gem"));
  // The next command still works once the file is there.
  MainWindowState.ProgramDir = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  EXPECT_TRUE(OpenNewTemplateByHandler("NewStandardMenuClick", hooks));
  EXPECT_FALSE(OpenNewTemplateByHandler("NoSuchMenuClick", hooks));
}

TEST_F(SampleCommands, ASetLaysOutTheComputeScreenWithItsPresetsAndLoadsItsFiles) {
  MainWindowState.View.ViewScale = 2.0;
  LoadDemoPackage(14, hooks);  // "Calculate forces"
  EXPECT_THAT(script->Texts(), IsEmpty());
  // The compute screen and its one-position panel, before the file's load lays out its own.
  ASSERT_FALSE(hooks.Forms.empty());
  EXPECT_EQ(hooks.Forms.front(), 4);
  EXPECT_THAT(hooks.Panels, ::testing::ElementsAre(1));
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.View.ViewScale, 0.8);
  EXPECT_EQ(MainWindowState.DefaultViewScale, 0.8);
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 3);  // display preset 7 shows the forces
  EXPECT_TRUE(MainWindowState.Compute.ComputeForceVectors);
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(OpenName(1), "CoilDemo.gem");

  // A set adds to the open files; a metric program takes the metric files.
  ProgramOptions.MetricSetting = true;
  EXPECT_TRUE(RunDemoSetByHandler("DemoPopupFixtureClick", hooks));
  EXPECT_EQ(MainWindowState.View.ViewScale, 0.031);
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(OpenName(2), "DemoFixtureMetric.GEM");
}

// The roll-centre set asks the window once to mark every file's roll centre, after
// both files are open and before the graphs' sweep, whose boxes it refills.
TEST_F(SampleCommands, TheRollCentreSetMarksTheOpenFilesOnceAndSweepsItsGraphs) {
  LoadDemoPackage(9, hooks);
  EXPECT_THAT(script->Texts(), IsEmpty());
  ASSERT_EQ(hooks.Marked, std::vector<int>{2}) << "files open at each marking";
  EXPECT_GE(hooks.Fills, 1);
  EXPECT_EQ(hooks.FilledAtMarking, 0) << "marked before the graphs' boxes were filled";
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 3);
  EXPECT_GT(MainWindowState.CurrentDataLast, 2);
  EXPECT_GT(MainWindowState.GeoFile(2).Geometry().tResults->GetNumberPoints(), 2);
  ASSERT_TRUE(MainWindowState.PathOpen);
}

TEST_F(SampleCommands, TheStandardDemoOpensItsCarAndTheStandardPath) {
  LoadDemoPackage(1, hooks);
  EXPECT_THAT(script->Texts(), IsEmpty());
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(OpenName(1), "CoilDemo.gem");
  ASSERT_TRUE(MainWindowState.PathOpen);
  EXPECT_GT(MainWindowState.Path.GetNumberPath(), 0);
}

TEST_F(SampleCommands, AnUnknownSetAndTheFutureSetOnlySaySo) {
  LoadDemoPackage(99, hooks);
  RunDemoSetByHandler("DemoPopupVehDyn9Click", hooks);
  EXPECT_THAT(script->Texts(),
              ::testing::ElementsAre("LoadDemoPackage unknown case 99", "VehDyn #9 for future development"));
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_FALSE(RunDemoSetByHandler("DemoPopupNoSuchClick", hooks));
}

TEST_F(SampleCommands, ACourseSampleOpensItsFrontSlotFileAndItsRearAsTheRear) {
  LoadVantelFile(3, hooks);  // a rear file opened in a front slot
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(OpenName(1), "Vrek Short Track rear.gem");
  EXPECT_THAT(script->Texts(), IsEmpty());
  LoadVantelFile(8, hooks);
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(OpenName(2), "Vrek Short Track front.gem");
  ASSERT_EQ(MainWindowState.nRearFiles, 1);
  EXPECT_EQ(FileNamePart(MainWindowState.RearFile(1).GetFileName()), "Vrek Short Track rear.gem");
  EXPECT_TRUE(MainWindowState.RearActive);
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Layout, 121);  // front and rear side by side
  LoadVantelFile(10, hooks);
  EXPECT_EQ(MainWindowState.nGeoFiles, 2);
  ASSERT_EQ(script->Texts().size(), 1u);
  EXPECT_THAT(script->Texts()[0], HasSubstr("unknown sample 10"));
  CloseRearFileNumber(1, hooks);
}

// Rear > New opens each template beside a front file: as the next rear file, the
// Watt's-link ones in the front slots. A template of a front suspension is offered the
// NoSteering mark and a centre of gravity ahead of the rear axle, and keeps its own when
// both are declined.
TEST_F(SampleCommands, EveryRearTemplateOpensBesideTheFrontFile) {
  ASSERT_TRUE(OpenNewTemplateByHandler("NewStandardMenuClick", hooks));
  for (const tRearTemplate& entry : RearTemplates()) {
    SCOPED_TRACE(entry.Handler);
    script->log.clear();
    const bool opened = OpenRearTemplate(entry, hooks);
    if (entry.File.Standard == nullptr) {
      EXPECT_FALSE(opened);
      EXPECT_THAT(script->Texts(), ::testing::ElementsAre("Rear Trail-Arm NYI"));
      continue;
    }
    ASSERT_TRUE(opened);
    for (const std::string& text : script->Texts())
      EXPECT_TRUE(text.starts_with("The Rear geometry file ") || text.starts_with("This Rear geometry file ")) << text;
    if (entry.AsFront) {
      ASSERT_EQ(MainWindowState.nGeoFiles, 2);
      EXPECT_EQ(OpenName(2), entry.File.Standard);
      CloseFileNumber(2, hooks);
    } else {
      ASSERT_EQ(MainWindowState.nRearFiles, 1);
      const TSuspensionGeometryRecord& g = MainWindowState.RearFile(1).Geometry();
      EXPECT_EQ(FileNamePart(g.Suspension_File_Name), entry.File.Standard);
      EXPECT_EQ(g.LoadStats, 99) << "computed at the keyboard position";
      CloseRearFileNumber(1, hooks);
    }
  }
}

TEST_F(SampleCommands, TheWattsCalculationSwitchHoldsUntilTheNextLoad) {
  SetWattsCalculation(true, hooks);
  EXPECT_TRUE(ProgramOptions.WattsCalculationSwitch);
  ASSERT_TRUE(OpenNewTemplateByHandler("NewWattsAxleMenuClick", hooks));
  EXPECT_FALSE(ProgramOptions.WattsCalculationSwitch);
}
