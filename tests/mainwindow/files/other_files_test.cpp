// The other kinds of file the main window opens: old geometry files, the motion path,
// packages, files named on the command line and suspension points files.

#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "core/text_file.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/files/points_files.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "tests/geometry/old_geo_file_writer.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/unwritable_folder.h"

using platform::Answer;
using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::TestCar;
using testing_support::WriteWholeFile;

namespace {

// Keeps the status line, so that tests read what a user would see.
class RecordingHooks : public tMainWindowHooks {
public:
  // Each call replaces the text before it, so a status check sees the last text set, whatever was
  // opened or saved earlier in the test.
  void SetStatusText(const std::string& text) override { status = text; }
  std::string status;
};

// Tests call the file commands with `hooks` and then read the results from the global
// MainWindowState, the scripted messages and the status text. The folder, the message script and
// the test cars come from the base fixture.
class OtherFilesTest : public MainWindowTest {
protected:
  // Runs before each test body. A test that resets the program state halfway has to initialise the
  // lists again itself, as the package tests do.
  OtherFilesTest() { UnusedRecentLists(); }
  // The recent lists the files open into, kept out of the settings file.
  static void UnusedRecentLists() {
    auto& recent = MainWindowState.RecentFiles;
    for (TFilenameHistory* list : {&recent.Package, &recent.LoadOld, &recent.PathFiles, &recent.Translate,
                                   &recent.Geometry, &recent.MapFiles, &recent.Table, &recent.QTable})
      list->Init("unused");
  }
  // A path of six positions saved as `name`; changed: its positions moved after the save.
  std::string WritePath(const std::string& name) {
    tPathData path;
    path.DefaultPathData();
    const std::string file = folder.File(name);
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a string.
    EXPECT_TRUE(path.SavePathData(file, true));
    return file;
  }
  // Writes an old format car of nine points a side, the left mirrored in Y. For k = 0 the right
  // point is (1, 10, 5) and the left (1, -10, 5); for k = 8 they are (9, 18, 13) and (9, -18, 13).
  std::string WriteOldCar(const std::string& name) {
    old_geo::Contents contents;
    for (int k = 0; k < 9; ++k) {
      contents.right[k] = {1.0 + k, 10.0 + k, 5.0 + k};
      contents.left[k] = {1.0 + k, -10.0 - k, 5.0 + k};
    }
    const std::string file = folder.File(name);
    WriteWholeFile(file, old_geo::Write(contents));
    return file;
  }
  // Passes the name as an argument. LoadPackageFile and ReadPointsFile take none and work on
  // MainWindowState.CurrentFileName, so tests set that before calling them.
  bool Open(const std::string& name) { return ProcessFileByType(name, hooks); }
  RecordingHooks hooks;
};

// Counts the texts that hold `part`, not its occurrences: a text holding it twice counts once. An
// empty `part` would match every text.
int CountContaining(const std::vector<std::string>& texts, const std::string& part) {
  return static_cast<int>(
      std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

}  // namespace

TEST_F(OtherFilesTest, EachFileOpensByTheFirstTypeItsNameContains) {
  const std::string car = TestCar("double_aarm_front.gem"), path = WritePath("Ride.pth"), old = WriteOldCar("old.GEO");
  EXPECT_TRUE(Open(old));
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  // Places in a recent list are counted from 1, with the file opened last in place 1.
  EXPECT_EQ(MainWindowState.RecentFiles.LoadOld.GetFilename(1), old);
  EXPECT_TRUE(MainWindowState.RecentFiles.LoadOld.InUse[1]);
  EXPECT_EQ(CountContaining(messages->Messages(), "RazOvuva finished LoadOldGeometry / LoadPellow file"), 1);
  EXPECT_TRUE(Open(car));
  // Geometry files are added, not replaced: the old file keeps slot 1 and this one takes slot 2.
  EXPECT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(MainWindowState.GeoFile(2).GetFileName(), car);
  EXPECT_TRUE(Open(path));
  EXPECT_TRUE(MainWindowState.PathOpen);
  // GetNumberPath gives the index of the last position, so the six positions 0 to 5 read as 5.
  EXPECT_EQ(OpenPath()->GetNumberPath(), 5);
  EXPECT_EQ(hooks.status, "Open Path file " + path);

  // Names of no known type, a package among them, are reported and open nothing.
  for (const std::string& name : {folder.File("notes.txt"), folder.File("work.pkg")}) {
    // Cleared on each pass, so that the size check below counts the messages of this name alone.
    messages->log.clear();
    EXPECT_FALSE(Open(name));
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0], "ProcessFileByType  Can not process " + name);
  }
  EXPECT_EQ(MainWindowState.nGeoFiles, 2);
}

// The type is the file's own: a folder whose name holds ".GEO" or ".MAP" changes nothing.
TEST_F(OtherFilesTest, AFileInAFolderNamedLikeAnotherTypeOpensByItsOwnName) {
  // Both folders must exist before the copy and the path save write into them.
  std::filesystem::create_directory(folder.File("old.GEOMETRY"));
  std::filesystem::create_directory(folder.File("laps.MAP"));
  // The full name holds ".GEO" in its folder part ahead of the real ".gem", so a search through
  // the whole name would choose the wrong type.
  const std::string car = folder.File("old.GEOMETRY/front.gem");
  std::filesystem::copy_file(TestCar("double_aarm_front.gem"), car);
  const std::string path = WritePath("laps.MAP/Ride.pth");
  EXPECT_TRUE(Open(car));
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), car);
  EXPECT_TRUE(Open(path));
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(hooks.status, "Open Path file " + path);
}

TEST_F(OtherFilesTest, APackageOfTwoFrontFilesAndAPathReopensTheSameSetInOrder) {
  const std::string a = TestCar("double_aarm_front.gem"), b = TestCar("macpherson_front.gem");
  const std::string path = WritePath("Ride.pth");
  for (const std::string& name : {a, b, path}) ASSERT_TRUE(Open(name));
  const std::string package = folder.File("work");  // no point: ".pkg" is appended
  ASSERT_TRUE(SavePackageFile(package, hooks));
  const std::string saved = package + ".pkg";
  // The first line names the package itself, then comes one full file name a line in the order the
  // files were opened. Every line ends in CR LF, the last one too.
  EXPECT_EQ(ReadWholeFile(saved), "Package file " + saved + "\r\n" + a + "\r\n" + b + "\r\n" + path + "\r\n");
  EXPECT_EQ(hooks.status, "Saved Package file " + saved);

  // Without this reset the path left open above would satisfy the path checks below even if the
  // package opened nothing.
  platform::ResetProgramState();
  MainWindowState.RecentFiles.Package.Init("unused");
  MainWindowState.RecentFiles.PathFiles.Init("unused");
  // LoadPackageFile finds the package through this field, so it has to be set before the call.
  MainWindowState.CurrentFileName = saved;
  LoadPackageFile(hooks);
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), a);
  EXPECT_EQ(MainWindowState.GeoFile(2).GetFileName(), b);
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), path);
  EXPECT_EQ(MainWindowState.RecentFiles.Package.GetFilename(1), saved);
  EXPECT_EQ(hooks.status, "Open Package file " + saved);
}

// A package lists every open file it can hold: the map, the path and both table files
// with the front files, in its order, and opening it gives each of them back. A package
// that could not be written leaves the proposed name as it was.
TEST_F(OtherFilesTest, APackageKeepsTheOpenMapPathAndBothTableFiles) {
  // Lives to the end of the test because the map is opened twice, once by name and once from the
  // package. No circuit.map is written to the folder; the fake opener stands in for it.
  const testing_support::ScopedFakeMapOpener maps(testing_support::RisingFrontTravels(4));
  const std::string car = TestCar("double_aarm_front.gem"), path = WritePath("Ride.pth");
  const std::string map = folder.File("circuit.map"), design = folder.File("mine.tbl"), quick = folder.File("mine.tbq");
  // The flag passed to Init goes with the kind of table file: true for the design tables in
  // mine.tbl, false for the quick tables in mine.tbq.
  for (const auto& [name, userTables] : {std::pair{design, true}, std::pair{quick, false}}) {
    tGeoTable tables;
    tables.Init(userTables);
    ASSERT_TRUE(tables.SaveGeoTable(name, false)) << name;
  }
  for (const std::string& name : {car, map, path, design, quick}) ASSERT_TRUE(Open(name)) << name;
  const std::string package = folder.File("work.pkg");
  ASSERT_TRUE(SavePackageFile(package, hooks));
  // The expected order is front file, map, path, design tables, quick tables.
  EXPECT_EQ(ReadWholeFile(package), "Package file " + package + "\r\n" + car + "\r\n" + map + "\r\n" + path + "\r\n" +
                                        design + "\r\n" + quick + "\r\n");
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  {
    testing_support::UnwritableFolder unwritable(locked);
    // The failing save is tried only where the folder really refuses writing. An account that
    // ignores folder permissions can still write there, and the check would then fail for no fault
    // of the save.
    if (!unwritable.Writable()) {
      EXPECT_FALSE(SavePackageFile((locked / "other.pkg").string(), hooks));
      // The name still is that of the last package that was written, not of the one that failed.
      EXPECT_EQ(MainWindowState.PackageFileName, package);
    }
  }

  platform::ResetProgramState();
  // The reset replaces the state the constructor prepared, so the lists are set up again before
  // the package opens files into them.
  UnusedRecentLists();
  MainWindowState.CurrentFileName = package;
  LoadPackageFile(hooks);
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), car);
  // Stops the test if no map is open, since the next line goes through the Map pointer.
  ASSERT_TRUE(MainWindowState.MapOpen);
  EXPECT_EQ(MainWindowState.Map->GetMapFileName(), map);
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), path);
  EXPECT_TRUE(MainWindowState.Display.DesignTablesOpen);
  EXPECT_EQ(TableFiles.DesignFile.GetFileName(), design);
  EXPECT_TRUE(MainWindowState.Display.QuickTablesOpen);
  EXPECT_EQ(TableFiles.QuickFile.GetFileName(), quick);
}

TEST_F(OtherFilesTest, APackageNamingAMissingFileOpensTheRestAndNamesItOnce) {
  const std::string a = TestCar("double_aarm_front.gem"), missing = folder.File("gone.gem");
  const std::string package = folder.File("work.pkg");
  // Written by hand because the package has to name a file that does not exist. The missing file
  // comes first, so the good one opens only if loading carries on after the failure.
  WriteWholeFile(package, "Package file " + package + "\r\n" + missing + "\r\n" + a + "\r\n");
  MainWindowState.CurrentFileName = package;
  LoadPackageFile(hooks);
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), a);
  EXPECT_EQ(CountContaining(messages->Messages(), missing), 1);

  // A package without entries opens nothing but is still remembered.
  messages->log.clear();
  WriteWholeFile(package, "Package file " + package + "\r\n");
  MainWindowState.CurrentFileName = package;
  LoadPackageFile(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There are no file entries in the PKG file."});
  // Still 1: the front file from the first package stays open when the empty one is loaded.
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.RecentFiles.Package.GetFilename(1), package);
}

TEST_F(OtherFilesTest, APackageEntryWithAControlCharacterIsRefusedAndNothingOpenChanges) {
  const std::string path = WritePath("Ride.pth"), car = TestCar("double_aarm_front.gem");
  ASSERT_TRUE(Open(path));
  // Read up to the NUL the entry would be the open car; its ".pth" would close the open path first.
  const std::string package = folder.File("work.pkg");
  // The NUL is added as a string of length one. Written inside a literal it would end the literal
  // there, and the ".pth" after it would be lost.
  WriteWholeFile(package, "Package file " + package + "\r\n" + car + std::string(1, '\0') + ".pth\r\n" + car + "\r\n");
  messages->log.clear();
  MainWindowState.CurrentFileName = package;
  LoadPackageFile(hooks);
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), path);
  // Exactly one: had the first entry been opened as the car, the count would be 2.
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);  // the good entry after it
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), car);
  EXPECT_EQ(CountContaining(messages->Messages(), "holds a control character (code 0) and is not opened"), 1);
}

TEST_F(OtherFilesTest, OpeningASecondPathOffersToSaveTheChangedOneFirst) {
  const std::string first = WritePath("First.pth"), second = WritePath("Second.pth");
  ASSERT_TRUE(Open(first));
  // Set by hand, since nothing in this test edits the path. It is what makes opening the second
  // path ask about saving.
  MainWindowState.Path.Changed = true;
  messages->answers = {Answer::No};
  ASSERT_TRUE(Open(second));
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to SAVE the Path file " + first});
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), second);
  EXPECT_EQ(hooks.status, "Open Path file " + second);
  EXPECT_FALSE(MainWindowState.RecentFiles.PathFiles.InUse[2]);  // the first one, pushed down
  EXPECT_EQ(MainWindowState.RecentFiles.PathFiles.GetFilename(2), first);

  // A path that does not read leaves the open one as it was, not offered for saving.
  const std::string broken = folder.File("broken.pth");
  WriteWholeFile(broken, "not a path\r\n");
  MainWindowState.Path.Changed = true;
  messages->log.clear();
  // No question about saving is expected. The answers only stand ready, and a question asked in
  // spite of that shows in the count at the end.
  messages->answers = {Answer::No, Answer::No, Answer::No};
  EXPECT_FALSE(Open(broken));
  EXPECT_TRUE(MainWindowState.PathOpen);
  ASSERT_NE(OpenPath(), nullptr);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), second);
  EXPECT_TRUE(MainWindowState.Path.Changed);
  EXPECT_TRUE(MainWindowState.RecentFiles.PathFiles.InUse[1]);
  EXPECT_EQ(CountContaining(messages->Questions(), "SAVE"), 0);
}

TEST_F(OtherFilesTest, APointsFileChangesExactlyThePointsItListsAndMarksTheFileChanged) {
  ASSERT_TRUE(Open(TestCar("double_aarm_front.gem")));
  // A reference to the open file's own record, so the checks after each ReadPointsFile see what
  // that call changed.
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const auto before = g.Points;
  const std::string points = folder.File("shims.gep");
  // Each line after the header is a point number with X, Y and Z: "3 10.5 12.25 8" puts point 3 at
  // X 10.5, Y 12.25.
  WriteWholeFile(points, "VEMO_GEP_FILE_01 After shims\r\n3 10.5 12.25 8\r\n104 1 -2 3\r\n");
  MainWindowState.CurrentFileName = points;
  ReadPointsFile(false, hooks);
  EXPECT_TRUE(g.GeometryChanged);
  // Compares 199 of the 201 points, leaving out the two listed in the file. The comparison is
  // exact because an untouched coordinate keeps its very value.
  for (int n = 0; n <= 200; ++n) {
    if (n == 3 || n == 104) continue;
    EXPECT_EQ(g.Points[n].X, before[n].X) << n;
    EXPECT_EQ(g.Points[n].Y, before[n].Y) << n;
    EXPECT_EQ(g.Points[n].Z, before[n].Z) << n;
  }
  EXPECT_EQ(g.Points[3].X, 10.5);
  EXPECT_EQ(g.Points[3].Y, 12.25);
  EXPECT_EQ(g.Points[104].Y, -2.0);
  EXPECT_EQ(MainWindowState.RecentFiles.Translate.GetFilename(1), points);

  // A line that does not read changes nothing.
  g.GeometryChanged = false;
  const auto kept = g.Points;
  // The line for point 3 is good and stands before the bad one, which lacks a coordinate. Point 3
  // must still keep 10.5 and not become 1: a points file is applied whole or not at all.
  WriteWholeFile(points, "VEMO_GEP_FILE_01 After shims\r\n3 1 1 1\r\n4 1 1\r\n");
  messages->log.clear();
  ReadPointsFile(false, hooks);
  EXPECT_FALSE(g.GeometryChanged);
  EXPECT_EQ(g.Points[3].X, kept[3].X);
  EXPECT_EQ(CountContaining(messages->Messages(), "does not read"), 1);
}

TEST_F(OtherFilesTest, APointsFileWithNoGeometryOpenIsOnlyRemembered) {
  const std::string points = folder.File("shims.gep");
  WriteWholeFile(points, "VEMO_GEP_FILE_01 x\r\n3 1 1 1\r\n");
  // Read twice to show that the same name does not take a second place in the list: place 2 stays
  // empty.
  for (int k = 0; k < 2; ++k) {
    MainWindowState.CurrentFileName = points;
    ReadPointsFile(false, hooks);
  }
  EXPECT_EQ(MainWindowState.RecentFiles.Translate.GetFilename(1), points);
  EXPECT_EQ(MainWindowState.RecentFiles.Translate.GetFilename(2), "");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(OtherFilesTest, FilesNamedOnTheCommandLineOpenByTheirTypes) {
  // The old file ends in lower case ".geo" here and in ".GEO" in the first test, so both spellings
  // have to be recognised.
  const std::string old = WriteOldCar("old.geo"), car = TestCar("pushrod_front.gem"), path = WritePath("Ride.pth");
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  // The names must be handed over before the window is shown. The last one is never created; it is
  // refused for its type.
  window->SetCommandLineFiles({old, car, path, folder.File("readme.txt")});
  window->show();
  // Lets the events waiting after show() run before the state is checked.
  QApplication::processEvents();
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  // The old format file in slot 1 shows that the files open in the order they were named.
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().OldFormatFile);
  EXPECT_EQ(MainWindowState.GeoFile(2).GetFileName(), car);
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(CountContaining(messages->Messages(), "ProcessFileByType  Can not process "), 1);
}
