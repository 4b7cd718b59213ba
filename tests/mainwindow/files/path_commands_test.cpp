// The Reports menu's path commands and result arrays: generated, new, saved and printed
// paths, positions added by hand and by the map replay, and the count and clearing of
// the open files' results.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_array.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/path_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

using platform::Answer;

namespace {

struct tLimits {
  double start, finish, step;
};

// The fixture is itself the hooks object: tests pass *this to the commands, and the overrides
// below record the status, forms, notes and dialog modes they are called with.
class PathCommandsTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.RecentFiles.PathFiles.Init("unused");
  }
  // The dialog hooks installed by tests capture local variables by reference, so they must be gone
  // before the next test can call them.
  void TearDown() override { InstallSmallDialogHooks({}); }
  // Adds a front file, so calling it twice gives two open files. A failed ASSERT leaves only this
  // function; the calling test goes on.
  void Open() {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    // Drops whatever loading reported, so that a test sees only the messages of its own commands.
    messages->log.clear();
  }
  // The iteration limits dialog: accepted with `limits` for the swept motion, or cancelled.
  bool GetIterationLimits(int mode, TSuspensionGeometryRecord& record, int& orderChanged) override {
    // Written before the accept check, so the caller gets a value on a cancel too. The mode is
    // likewise recorded in both cases.
    orderChanged = -1;
    modes.push_back(mode);
    if (!accept) return false;
    // One row for each motion, holding the addresses of its start, finish and step in the record.
    double* fields[3][3] = {{&record.Ride_Start, &record.Ride_Finish, &record.Ride_Delta},
                            {&record.Roll_Start, &record.Roll_Finish, &record.Roll_Delta},
                            {&record.Steer_Start, &record.Steer_Finish, &record.Steer_Delta}};
    // Modes 2, 3 and 4 choose rows 0, 1 and 2, so mode 3 writes the roll limits. No other mode has
    // a row.
    double** f = fields[mode - 2];
    *f[0] = limits.start, *f[1] = limits.finish, *f[2] = limits.step;
    return true;
  }
  void SetStatusText(const std::string& text) override { status = text; }
  void PrepareForm(int mode) override { forms.push_back(mode); }
  void ShowNotes(const std::vector<std::string>& lines) override { notes = lines; }

  // Copies the positions in use, 0 to GetNumberPath inclusive, hence the + 1: a last index of 8
  // gives nine values. The column must hold at least that many.
  std::vector<double> Column(const std::vector<double>& column) const {
    const int n = MainWindowState.Path.GetNumberPath();
    return {column.begin(), column.begin() + n + 1};
  }

  platform::ScopedScriptedMessages messages;
  testing_support::TempFolder folder;
  bool accept = true;
  tLimits limits{-2.0, 2.0, 0.5};
  std::vector<int> modes, forms;
  std::string status;
  std::vector<std::string> notes;
};

}  // namespace

TEST_F(PathCommandsTest, AGeneratedSweepHoldsAPositionAtEachStepOfTheAcceptedLimits) {
  // Called before any file is open, to show that the command then only reports it.
  GeneratePath(tGeneratedPath::Ride, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must open a file before creating a ride path."});
  Open();
  struct tCase {
    tGeneratedPath kind;
    int mode;
    const char* status;
    // A pointer to the member, so that one loop can read a different column for each kind of path.
    const std::vector<double> TPathDataRecord::*column;
  };
  const tCase cases[] = {{tGeneratedPath::Ride, 2, "New Ride Path file", &TPathDataRecord::Ride},
                         {tGeneratedPath::Roll, 3, "New Roll Path file", &TPathDataRecord::Roll},
                         {tGeneratedPath::Steer, 4, "New Steer Path file", &TPathDataRecord::Steer}};
  for (const tCase& c : cases) {
    modes.clear();
    GeneratePath(c.kind, *this);  // "go both Up and Down?" unanswered: No
    EXPECT_EQ(modes, std::vector<int>{c.mode});
    ASSERT_TRUE(MainWindowState.PathOpen);
    EXPECT_EQ(status, c.status);
    const TPathDataRecord& d = MainWindowState.Path.Data;
    // From -2 to 2 in steps of 0.5 is 8 steps and so 9 positions. These values are exact in
    // binary, which allows comparing without a tolerance.
    EXPECT_EQ(Column(d.*c.column), (std::vector<double>{-2.0, -1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5, 2.0}));
    // The limits are the program's and file 1's from now on.
    EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Ride_Finish, c.mode == 2 ? 2.0 : MainWindowState.Iteration.Ride[1]);
  }
}

TEST_F(PathCommandsTest, AGeneratedPathOffersTheChangedOneForSavingAndACancelKeepsIt) {
  Open();
  GeneratePath(tGeneratedPath::Ride, *this);
  tPathData& path = MainWindowState.Path;
  // Marks the path as changed and adds a tenth position, which the generated roll path must not
  // keep.
  path.AddCurrent(0, "Extra", 3.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  // The path as text, so that one comparison covers all that would be saved.
  const std::vector<std::string> before = PathFileLines(path);
  messages->log.clear();
  accept = false;
  GeneratePath(tGeneratedPath::Roll, *this);
  EXPECT_EQ(PathFileLines(MainWindowState.Path), before);
  EXPECT_TRUE(MainWindowState.Path.Changed);
  // A cancel brings no question at all: the limits come first, and saving is offered only once
  // they are accepted.
  EXPECT_TRUE(messages->Questions().empty());

  accept = true;
  messages->log.clear();
  messages->answers = {Answer::No};  // do not save the changed path
  GeneratePath(tGeneratedPath::Roll, *this);
  ASSERT_FALSE(messages->Questions().empty());
  // Searching backwards from 0 can match only at index 0, so this checks how the question begins.
  // The file name after it is left open.
  EXPECT_EQ(messages->Questions()[0].rfind("Do you want to SAVE the Path file", 0), 0u);
  EXPECT_EQ(MainWindowState.Path.GetNumberPath(), 8);
  EXPECT_EQ(MainWindowState.Path.Data.Roll[0], -2.0);
}

TEST_F(PathCommandsTest, AddingThePositionTakesTheTargetsOfASolveForMode) {
  AddPathPosition(false, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There is no Path Data Open"});
  NewPathFile(*this);
  EXPECT_EQ(status, "New Path file");
  auto& c = MainWindowState.Compute;
  // All six values differ, so a value stored in the wrong column shows.
  c.Ride = 0.25, c.Roll = 0.75, c.Steer = 10.0, c.Pitch = 0.1, c.LeftValue = 1.5, c.RightValue = -0.5;
  std::string asked;
  tSmallDialogHooks dialogs;
  dialogs.InputName = [&](const std::string&, const std::string& prompt, std::string& name) {
    asked = prompt;
    name = "Apex";
    return true;
  };
  InstallSmallDialogHooks(dialogs);
  c.CurrentCompute = 1;
  // True asks for a name through the InputName hook. The later call with false does not, and its
  // position gets an empty name.
  AddPathPosition(true, *this);
  EXPECT_EQ(asked, "Name the current position");
  MainWindowState.Path.Data.PathOption = 11;  // a path of solve-for positions
  c.CurrentCompute = 11;
  AddPathPosition(false, *this);
  const TPathDataRecord& d = MainWindowState.Path.Data;
  // A new path holds positions 0 to 5, so the two added ones are 6 and 7.
  ASSERT_EQ(d.NumberPath, 7);
  EXPECT_EQ(d.Name[6], "Apex");
  EXPECT_EQ((std::vector<double>{d.Ride[6], d.Roll[6], d.Left[6], d.Right[6]}),
            (std::vector<double>{0.25, 0.75, 1.5, -0.5}));
  EXPECT_EQ(d.Name[7], "");
  // In mode 11 the pairs change places: Ride and Roll take LeftValue 1.5 and RightValue -0.5,
  // while Left and Right take the ride 0.25 and the roll 0.75. Steer and Pitch stay where they
  // were.
  EXPECT_EQ((std::vector<double>{d.Ride[7], d.Roll[7], d.Steer[7], d.Pitch[7], d.Left[7], d.Right[7]}),
            (std::vector<double>{1.5, -0.5, 10.0, 0.1, 0.25, 0.75}));
  EXPECT_TRUE(MainWindowState.Path.Changed);
}

TEST_F(PathCommandsTest, APathSavedClosedAndReopenedHoldsTheSameItems) {
  NewPathFile(*this);
  MainWindowState.Compute.Ride = 1.25;
  AddPathPosition(false, *this);
  const std::vector<std::string> before = PathFileLines(MainWindowState.Path);
  // Given without an extension; the checks below expect ".pth" to be added.
  const std::string file = folder.File("laps");
  ASSERT_TRUE(SavePathFileAs(file, *this));
  EXPECT_EQ(status, "Saved Path file " + file + ".pth");
  EXPECT_EQ(MainWindowState.RecentFiles.PathFiles.GetFilename(1), file + ".pth");
  ASSERT_TRUE(ClosePathFile(*this));
  EXPECT_TRUE(messages->Questions().empty());  // saved: nothing to offer
  MainWindowState.CurrentFileName = file + ".pth";
  ASSERT_TRUE(OpenPathFile(*this));
  auto lines = PathFileLines(MainWindowState.Path);
  // The first line differs because the path was untitled when `before` was taken. It is replaced
  // by the present one, so only the other lines are really compared.
  EXPECT_EQ(lines, [&] {
    auto expected = before;
    expected[0] = PathFileLines(MainWindowState.Path)[0];  // the header names the file now
    return expected;
  }());
  EXPECT_EQ(MainWindowState.Path.Data.Ride[6], 1.25);
  // Saves without being given a name, to the file the path was opened from.
  EXPECT_TRUE(SavePathFile(*this));
  EXPECT_EQ(status, "Saved Path file " + file + ".pth");
}

TEST_F(PathCommandsTest, APathThatFailsToSaveStaysOpenUnderItsOldName) {
  EXPECT_FALSE(SavePathFile(*this));
  EXPECT_FALSE(SavePathFileAs(folder.File("x.pth"), *this));
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"Must Open a Path file before saving.",
                                                            "Must Open a Path file before saving."}));
  NewPathFile(*this);
  // The folder "missing" is never created, so the file cannot be written.
  const std::string file = (folder.Path() / "missing" / "laps.pth").string();
  messages->log.clear();
  EXPECT_FALSE(SavePathFileAs(file, *this));
  EXPECT_EQ(messages->Messages().back(), "Did NOT save Path file " + file);
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), "UNTITLED.pth");
  EXPECT_EQ(MainWindowState.RecentFiles.PathFiles.GetFilename(1), "");
  // Still the text from NewPathFile: a failed save leaves the status line alone.
  EXPECT_EQ(status, "New Path file");
}

TEST_F(PathCommandsTest, TheReplayRecordsTheSolvedPositionAsANumberedPoint) {
  EXPECT_FALSE(AddPathPoint());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There is no Path Data Open"});
  Open();
  NewPathFile(*this);
  auto& c = MainWindowState.Compute;
  c.Ride = 0.5, c.Roll = 1.0, c.Pitch = 0.2, c.LeftValue = 3.0, c.RightValue = 4.0;
  // Must come before AddPathPoint, which records the ride and roll file 1 was solved at. Pitch,
  // left and right are expected as set in Compute.
  GEOkeyboardCompute(*this);
  ASSERT_TRUE(AddPathPoint());
  const TPathDataRecord& d = MainWindowState.Path.Data;
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  ASSERT_EQ(d.NumberPath, 6);
  // The number in the name is one below the index of the position: the point stored at 6 is "Point
  // 5".
  EXPECT_EQ(d.Name[6], "Point 5");
  EXPECT_EQ((std::vector<double>{d.Ride[6], d.Roll[6], d.Pitch[6], d.Left[6], d.Right[6]}),
            (std::vector<double>{g.Current_Ride, g.Current_Roll, 0.2, 3.0, 4.0}));
  EXPECT_EQ(g.Current_Ride, 0.5);
  // A path of another option refuses the point, once, with its reason.
  MainWindowState.Path.Data.PathOption = 11;
  messages->log.clear();
  EXPECT_FALSE(AddPathPoint());
  EXPECT_EQ(messages->Messages().size(), 1u);
  // `d` refers to the open path itself, so this reads the count after the refusal.
  EXPECT_EQ(d.NumberPath, 6);
}

TEST_F(PathCommandsTest, PrintingListsThePathInTheNotesScreenAndTheTextDialog) {
  PrintPathFile(*this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must open a Path file before printing"});
  NewPathFile(*this);
  std::vector<std::string> printed;
  tSmallDialogHooks dialogs;
  dialogs.PrintText = [&](const std::vector<std::string>& lines) { printed = lines; };
  InstallSmallDialogHooks(dialogs);
  PrintPathFile(*this);
  EXPECT_EQ(forms.back(), 9);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed, notes);
  EXPECT_EQ(printed[0], "Path filename is UNTITLED.pth");
  // The listing gives the number of positions, one more than the last index of 5.
  EXPECT_EQ(printed[3], "There are 6 entries.");
}

TEST_F(PathCommandsTest, ClearingAsksForEachFileOfTwoOrMorePointsAndNoKeepsThem) {
  ClearZepArrays(true);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a file before clearing ZEP"});
  Open();
  Open();
  // Looks the file's results up again at each call, by slot number from 1.
  auto results = [](int k) { return MainWindowState.GeoFile(k).Geometry().tResults; };
  // Empties both arrays, so that the counts below depend only on the rows stored here.
  for (int k = 1; k <= 2; ++k) results(k)->ClearData();
  const std::vector<double> row(80, 1.0);
  results(1)->StoreNextVector(row);
  for (int p = 0; p < 3; ++p) results(2)->StoreNextVector(row);
  // Makes file 2 the one whose points ShowZepCount reports, hence 3 and not the 1 of file 1.
  MainWindowState.nGeoFeature = 2;
  messages->log.clear();
  ShowZepCount();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"ZEP points 3"});
  messages->answers = {Answer::No};
  ClearZepArrays(true);
  // File 1's one point goes without a question; file 2's three stay on No.
  EXPECT_EQ(messages->Questions(),
            std::vector<std::string>{"The ZEP array has 3 elements.\nDo you want to clear this array?"});
  // GetNumberPoints is the index of the last point: -1 is empty, and the three points of file 2
  // read as 2.
  EXPECT_EQ(results(1)->GetNumberPoints(), -1);
  EXPECT_EQ(results(2)->GetNumberPoints(), 2);
  // One answer is enough, because file 1 is already empty and only file 2 is asked about.
  messages->answers = {Answer::Yes};
  ClearZepArrays(true);
  EXPECT_EQ(results(2)->GetNumberPoints(), -1);
}
