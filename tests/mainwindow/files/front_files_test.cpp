// The slots of the open front files: closing a file in the middle, units of later
// files, the iteration settings and the start steps of the keyboard.

#include <cstdlib>
#include <filesystem>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/iteration_limits.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// Loads test cars into the numbered slots of MainWindowState and checks what closing, unit
// conversion and the iteration settings leave there. Slots count from 1 to nGeoFiles, and closing
// one moves the later files down so that no gap remains. CloseMiddleFile needs a later file behind
// the one it closes, while CloseFileNumber also takes the last. Refusals and questions are read
// from the fixture's message log, and answers are queued before the call that asks. A test that
// redirects the temporary folder has TMPDIR put back by TearDown.
class FrontFilesTest : public MainWindowTest {
protected:
  // LoadGeometryFile takes no name; it reads CurrentFileName, which must therefore be set first.
  bool Load(const std::string& name) {
    MainWindowState.CurrentFileName = name;
    return LoadGeometryFile(false, hooks);
  }
  // A copy of a test car converted to millimetres.
  std::string MetricCar() {
    const std::string name = folder.File("metric.gem");
    tGeometryUnit unit;
    unit.Init(false);
    // Google Test's ASSERT macros return without a value, so a helper that returns a string can
    // only use EXPECT.
    EXPECT_TRUE(unit.ReadGeometryFile(TestCar("pushrod_front.gem"), false));
    unit.ConvertUnits(true);
    EXPECT_TRUE(unit.SaveGeometryFile(name, false, false, false));
    unit.Done();
    return name;
  }
  // Entries left in the temporary folder, which the test points at a folder of its own.
  int LeftInTemporaryFolder() const {
    int count = 0;
    // Counts the top level only, a subfolder as one entry. The iterator throws if the folder does
    // not exist, so UseOwnTemporaryFolder must have run.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temporary_)) ++count;
    return count;
  }
  void UseOwnTemporaryFolder() {
    std::filesystem::create_directory(temporary_);
    const char* old = std::getenv("TMPDIR");
    hadTemporary_ = old != nullptr;
    // The text is copied because setenv may invalidate the pointer from getenv. The separate flag
    // tells an unset variable from an empty one.
    oldTemporary_ = old ? old : "";
    changedTemporary_ = true;
    setenv("TMPDIR", temporary_.c_str(), 1);
  }
  // The environment belongs to the whole process, so without this later tests would still use this
  // test's folder.
  void TearDown() override {
    if (!changedTemporary_) return;
    if (hadTemporary_) setenv("TMPDIR", oldTemporary_.c_str(), 1);
    else unsetenv("TMPDIR");
  }
  // folder belongs to the base class and is built before this member, so it can be used here.
  std::string temporary_ = folder.File("tmp");
  std::string oldTemporary_;
  bool hadTemporary_ = false, changedTemporary_ = false;
  tMainWindowHooks hooks;
};

}  // namespace

TEST_F(FrontFilesTest, ClosingAMiddleFileMovesTheLaterFilesDownUnderTheirOwnNamesWithTheirChanges) {
  const std::string a = TestCar("double_aarm_front.gem"), b = TestCar("pushrod_front.gem"),
                    c = TestCar("macpherson_front.gem");
  MainWindowState.RecentFiles.Geometry.Init("Geometry");
  for (const std::string& name : {a, b, c}) ASSERT_TRUE(Load(name));
  MainWindowState.GeoFile(3).Geometry().GeometryChanged = true;
  // Read before the close, while the car is still in slot 3; it later identifies the moved car by
  // content as well as by name.
  const double strutTrack = MainWindowState.GeoFile(3).Geometry().Track_Loaded;
  // Redirected only after the three loads, so the count below covers what the close leaves behind.
  UseOwnTemporaryFolder();

  CloseMiddleFile(2, hooks);
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), a);
  EXPECT_EQ(MainWindowState.GeoFile(2).GetFileName(), c);
  EXPECT_EQ(MainWindowState.GeoFile(2).Geometry().Track_Loaded, strutTrack);
  // Unsaved work moved with the file and is still offered for saving.
  EXPECT_TRUE(MainWindowState.GeoFile(2).Geometry().GeometryChanged);
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  EXPECT_EQ(MainWindowState.nGeoFileX, 2);
  // The move goes through a temporary copy, which must be gone afterwards.
  EXPECT_EQ(LeftInTemporaryFolder(), 0);
  const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
  EXPECT_EQ(list.CountMarked(), 2);
  for (int place = 1; place <= 9; ++place)
    EXPECT_EQ(list.GetFilename(place).find("Temp"), std::string::npos) << list.GetFilename(place);
  EXPECT_EQ(LoadedFilesLines(), (std::vector<std::string>{"1  " + a, "2  " + c}));
}

TEST_F(FrontFilesTest, ClosingTheFirstOfTwoLeavesTheSecondCurrentInSlotOne) {
  ASSERT_TRUE(Load(TestCar("double_aarm_front.gem")));
  ASSERT_TRUE(Load(TestCar("pushrod_front.gem")));
  CloseMiddleFile(1, hooks);
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), TestCar("pushrod_front.gem"));
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  // Moving down does not itself mark an unchanged car as changed.
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
}

TEST_F(FrontFilesTest, ClosingTheLastFileOrANumberOutsideTheMiddleIsRefused) {
  ASSERT_TRUE(Load(TestCar("double_aarm_front.gem")));
  // With one file open, number 1 is also the last, so this call refuses it; number 2 in the next
  // call lies beyond nGeoFiles.
  CloseMiddleFile(1, hooks);
  CloseFileNumber(2, hooks);
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"ERROR in CloseMiddleFile( 1 ) with nGeoFiles 1\n"
                                      "This routine should not be applied to the LAST file",
                                      "RazOvuva  CloseFileNumber invalid nFile=2"}));
}

TEST_F(FrontFilesTest, ALaterFileInOtherUnitsIsConvertedOnlyWhenTheUserSaysYes) {
  const std::string metric = MetricCar();
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    messages->log.clear();
    ASSERT_TRUE(Load(TestCar("double_aarm_front.gem")));
    messages->answers = {yes ? platform::Answer::Yes : platform::Answer::No};
    ASSERT_TRUE(Load(metric));
    EXPECT_EQ(messages->Questions(),
              std::vector<std::string>{"RazOvuva  LoadGeometryFile( " + metric + " ) is metric\n"
                                       "but other files are not metric.  This will cause problems.\n"
                                       "Do you want to change to Standard units?"});
    // Yes converts the car to standard units, No leaves it metric.
    EXPECT_EQ(MainWindowState.GeoFile(2).Geometry().Metric_Units, !yes);
    EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().Metric_Units);
    // Only the first file sets the program's units; a later one leaves them alone, whatever the
    // answer.
    EXPECT_FALSE(ProgramOptions.MetricSetting);
    // The last file goes first. Closing number 1 first would move the other into its slot, and
    // number 2 would then be invalid. Each round must start with no file open.
    CloseFileNumber(2, hooks);
    CloseFileNumber(1, hooks);
  }
}

TEST_F(FrontFilesTest, TheFirstFileSetsTheUnitsAndTheIterationRanges) {
  ASSERT_TRUE(Load(MetricCar()));
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  EXPECT_EQ(MainWindowState.UpDownStep, 1.0);
  const auto& g = MainWindowState.GeoFile(1).Geometry();
  EXPECT_TRUE(MainWindowState.Iteration.RideActive);
  EXPECT_FALSE(MainWindowState.Iteration.RollActive);
  // Index 0 holds the start, 1 the finish and 2 the step of a range.
  EXPECT_EQ(MainWindowState.Iteration.Ride[0], g.Ride_Start);
  EXPECT_EQ(MainWindowState.Iteration.Steer[2], g.Steer_Delta);
  MainWindowState.Iteration.Roll[1] = 123.0;
  // Writes the settings back into the file, here Roll[1] into Roll_Finish, even though roll is not
  // active.
  SetIterationValues(1);
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Roll_Finish, 123.0);
  messages->log.clear();
  GetIterationValues(2);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva: GetIterationValues has invalid nFile=2"});
}

TEST(UpDownSteps, FollowTheUnitsAndTheEighthOption) {
  struct Case {
    bool metric, up8;
    double step, fine;
  };
  // The eighth option changes 0.1 to 0.125 in standard units and leaves the fine step at 0.05.
  // With metric units both steps are 1.0 even when the option is on.
  for (const Case c : {Case{false, false, 0.1, 0.05}, Case{false, true, 0.125, 0.05}, Case{true, true, 1.0, 1.0}}) {
    ProgramOptions.MetricSetting = c.metric;
    MainWindowSettings.Up8 = c.up8;
    SetUpDownSteps();
    EXPECT_EQ(MainWindowState.UpDownStep, c.step);
    EXPECT_EQ(MainWindowState.UpDownFineStep, c.fine);
  }
}
