// Opening, listing, closing, saving and printing front geometry files through the main
// window's Files menu, and the recent-file list across a restart.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <filesystem>

#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/ini_file.h"
#include "platform/program_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/paths/build_paths.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

std::string NotesOf(const TMainForm& window) { return window.NotesMemo->toPlainText().toStdString(); }

}  // namespace

TEST_F(MainWindowTest, TwoCarsOpenedTheFirstClosedTheSecondSavedUnderANewNameAndListedAfterARestart) {
  const std::string front = TestCar("double_aarm_front.gem"), strut = TestCar("macpherson_front.gem");
  const std::string renamed = folder.File("renamed.gem");
  {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", front);
    RunWithFile(*window, "FilesOpenMenu", strut);
    EXPECT_EQ(MainWindowState.nGeoFiles, 2);
    EXPECT_EQ(MainWindowState.nGeoFeature, 2);
    EXPECT_EQ(NotesOf(*window), "1  " + front + "\n2  " + strut);

    Run(*window, "FilesCloseFirstMenu");
    ASSERT_EQ(MainWindowState.nGeoFiles, 1);
    EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), strut);
    EXPECT_EQ(MainWindowState.nGeoFeature, 1);
    EXPECT_EQ(NotesOf(*window), "1  " + strut);
    const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
    EXPECT_EQ(list.CountMarked(), 1);

    RunWithFile(*window, "FilesSaveAsMenu", renamed);
    EXPECT_TRUE(std::filesystem::exists(renamed));
    EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), renamed);
    EXPECT_EQ(list.GetFilename(1), renamed);
    EXPECT_TRUE(list.InUse[1]);
    EXPECT_EQ(list.CountMarked(), 1);
    EXPECT_EQ(window->Command("FilesUsed1menu")->text().toStdString(), "&1 " + renamed);
    window->close();
    EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
    EXPECT_TRUE(MainWindowState.ExitDone);
    EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  }
  // A new run of the program: nothing carries over but the settings file.
  platform::ResetProgramState();
  auto window = StartWindow();
  EXPECT_EQ(MainWindowSettings.NumberRuns, 2);
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.GetFilename(1), renamed);
  QAction* used1 = window->Command("FilesUsed1menu");
  EXPECT_EQ(used1->text().toStdString(), "&1 " + renamed);
  EXPECT_TRUE(used1->isVisible());
  EXPECT_FALSE(used1->isChecked());
  // The entry opens the file again.
  Run(*window, "FilesUsed1menu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), renamed);
  EXPECT_TRUE(used1->isChecked());
}

TEST_F(MainWindowTest, AChangedFileOffersItsSaveOnExitAndStayingKeepsEverythingOpen) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("pushrod_front.gem"));
  MainWindowState.GeoFile(1).Geometry().GeometryChanged = true;
  const std::string save = "Do you want to SAVE the geometry file number 1 " + TestCar("pushrod_front.gem");

  messages->answers = {platform::Answer::No, platform::Answer::No};
  Run(*window, "FilesExitMenu");
  EXPECT_EQ(messages->Questions(), (std::vector<std::string>{save, "Leave Tarvix3?"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(MainWindowState.ExitDone);
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_TRUE(MainWindowState.PermitAutoPaint);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));

  // Closing the window asks about the file but not whether to leave.
  messages->log.clear();
  messages->answers = {platform::Answer::No};
  window->close();
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{save});
  EXPECT_TRUE(MainWindowState.ExitDone);
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(MainWindowTest, ExitWithNothingOpenAsksNothingAndWritesTheSettings) {
  auto window = StartWindow();
  Run(*window, "FilesExitMenu");
  EXPECT_TRUE(messages->Texts().empty());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(platform::IniFile(SettingsFile()).ReadInteger("Constants", "NumberRuns", 0), 1);
}

TEST_F(MainWindowTest, FrontFilesAreReleasedLastFirstAndTheirQuestionsComeInThatOrder) {
  auto window = StartWindow();
  for (const char* car : {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem"})
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
  for (int k = 1; k <= 3; ++k) MainWindowState.GeoFile(k).Geometry().GeometryChanged = true;
  messages->answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No, platform::Answer::Yes};
  Run(*window, "QuitQuit");
  const auto questions = messages->Questions();
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_EQ(questions[0].substr(0, 47), "Do you want to SAVE the geometry file number 3 ");
  EXPECT_EQ(questions[2].substr(0, 47), "Do you want to SAVE the geometry file number 1 ");
  EXPECT_EQ(questions[3], "Leave Tarvix3?");
  EXPECT_TRUE(MainWindowState.ExitDone);
}

TEST_F(MainWindowTest, AFileThatCannotBeReadLeavesTheOpenFilesAsTheyWere) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::string broken = folder.File("broken.gem");
  testing_support::WriteWholeFile(broken, "not a geometry file\n");
  RunWithFile(*window, "FilesOpenMenu", broken);
  // The reader has its say (here, whether to go on with a file of another kind).
  EXPECT_FALSE(messages->Texts().empty());
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.CountMarked(), 1);
  EXPECT_EQ(NotesOf(*window), "1  " + TestCar("double_aarm_front.gem"));
  EXPECT_TRUE(MainWindowState.PermitAutoPaint);
}

TEST_F(MainWindowTest, ASixthFileIsRefusedAndFiveStayListed) {
  auto window = StartWindow();
  for (int k = 1; k <= 5; ++k) RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_EQ(MainWindowState.nGeoFiles, 5);
  messages->log.clear();
  RunWithFile(*window, "FilesOpenMenu", TestCar("pushrod_front.gem"));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You can only load 5 Geometry files"});
  EXPECT_EQ(MainWindowState.nGeoFiles, 5);
  EXPECT_EQ(window->NotesMemo->toPlainText().split('\n').size(), 5);
}

TEST_F(MainWindowTest, CommandsThatNeedAFileSaySoAndChangeNothing) {
  auto window = StartWindow();
  // With nothing open the menu offers none of these.
  for (const char* command : {"FilesSaveMenu", "FilesSaveAsMenu", "FilesCloseMenu", "FilesPrintMenu"}) {
    EXPECT_FALSE(window->Command(command)->isEnabled()) << command;
    Run(*window, command);
  }
  EXPECT_TRUE(messages->Messages().empty());
  // Those reached by other ways still refuse.
  const std::pair<const char*, const char*> cases[] = {
      {"FilesCloseAllMenu", "You must open a file before you close"},
      {"FilesCloseFirstMenu", "You must open two files before you close file #1"},
      {"FilesCloseFourthMenu", "You must open five files before you close file #4"},
      {"FilesEdit3Menu", "File 3 is not Open"},
  };
  for (const auto& [command, text] : cases) {
    messages->log.clear();
    Run(*window, command);
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{text}) << command;
  }
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  // An empty recent entry does nothing.
  messages->log.clear();
  Run(*window, "FilesUsed4menu");
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(MainWindowTest, CloseAllClosesEveryFileAndReturnsTheKeyboardToItsStart) {
  auto window = StartWindow();
  for (const char* car : {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem"})
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
  MainWindowState.Compute.Ride = 1.5;
  MainWindowState.View.Elevation = 30.0;
  Run(*window, "FilesCloseAllMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_EQ(MainWindowState.nGeoFeature, 0);
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.0);
  EXPECT_EQ(MainWindowState.View.Elevation, 0.0);
  // With nothing open the start screen (a first start: the welcome screen) is back.
  EXPECT_EQ(MainWindowState.CurrentForm, StartScreenMode());
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.CountMarked(), 0);
  EXPECT_EQ(NotesOf(*window), "No Geometry files loaded.");
}

TEST_F(MainWindowTest, PrintListsTheCurrentFileAndHandsItToThePrintDialog) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::string printed;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    printed = testing_support::Child<QPlainTextEdit>(dialog, "PrintMemo").toPlainText().toStdString();
  });
  Run(*window, "FilesPrintMenu");
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"PrintText"});
  EXPECT_EQ(MainWindowState.CurrentForm, 9);
  EXPECT_NE(printed.find("File:           " + TestCar("double_aarm_front.gem")), std::string::npos) << printed;
  EXPECT_NE(printed.find("Track"), std::string::npos);
  EXPECT_EQ(printed, NotesOf(*window));
}

TEST_F(MainWindowTest, TheWindowWithAFileOpenDrawsItAndIsPicturedForReview) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  window->showNormal();
  window->resize(1000, 700);
  const QImage box = window->PaintBox1->grab().toImage();
  int drawn = 0;
  for (int y = 0; y < box.height(); y += 2)
    for (int x = 0; x < box.width(); x += 2)
      if (box.pixelColor(x, y) != Qt::white) ++drawn;
  EXPECT_GT(drawn, 50);
  // The file was solved as it opened: the status line times that computation.
  EXPECT_TRUE(window->statusBar()->currentMessage().startsWith("Calculation time: "));
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  EXPECT_TRUE(window->grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/main_window.png"));
}

TEST_F(MainWindowTest, SaveWritesTheCurrentFileUnderItsOwnNameAndClearsItsChangedMark) {
  const std::string copy = folder.File("front.gem");
  testing_support::WriteWholeFile(copy, testing_support::ReadWholeFile(TestCar("double_aarm_front.gem")));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", copy);
  MainWindowState.GeoFile(1).Geometry().Description = "changed by hand";
  MainWindowState.GeoFile(1).Geometry().GeometryChanged = true;
  messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
  Run(*window, "FilesSaveMenu");
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
  EXPECT_NE(testing_support::ReadWholeFile(copy).find("changed by hand"), std::string::npos);
  // Nothing is left to offer at exit.
  messages->log.clear();
  window->close();
  EXPECT_TRUE(messages->Questions().empty());
}

// Files > New starts a design from a copy of the shipped template beside the program:
// Save asks for a name as Save As does, so does the close's Yes, which never writes over
// the template, and the design saved under its new name is saved there from then on.
TEST_F(MainWindowTest, ADesignStartedFromATemplateIsSavedUnderANewNameAndTheTemplateStays) {
  const std::string shipped = folder.File("CoilDemo.gem"), design = folder.File("my design.gem");
  testing_support::WriteWholeFile(shipped, testing_support::ReadWholeFile(build_paths::Source("samples/CoilDemo.gem")));
  const std::string asShipped = testing_support::ReadWholeFile(shipped);
  auto window = StartWindow();
  Run(*window, "NewStandardMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  ASSERT_EQ(file.GetFileName(), shipped);
  file.Geometry().Description = "my design";
  file.MarkChangedByContent();
  messages->log.clear();

  // The close asks; Yes asks for a name, and the dialog cancelled keeps the design open
  // and changed, the template as shipped.
  messages->answers = {platform::Answer::Yes};
  Run(*window, "FilesCloseMenu");
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0], "Do you want to SAVE the geometry file number 1 " + shipped);
  ASSERT_EQ(messages->saveNameQuestions.size(), 1u);
  EXPECT_EQ(messages->saveNameQuestions[0].Title, "Save a 3-D Geometry file");
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_TRUE(file.Geometry().GeometryChanged);
  EXPECT_EQ(testing_support::ReadWholeFile(shipped), asShipped);

  messages->log.clear();
  RunWithFile(*window, "FilesSaveMenu", design);  // Save shows the Save As dialog
  EXPECT_EQ(file.GetFileName(), design);
  EXPECT_FALSE(file.Geometry().GeometryChanged);
  EXPECT_NE(testing_support::ReadWholeFile(design).find("my design"), std::string::npos);
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.GetFilename(1), design);
  // Now the design's own file: Save writes it without a dialog.
  file.Geometry().Description = "my design, again";
  file.MarkChangedByContent();
  messages->answers = {platform::Answer::Yes};  // overwrite the design's file
  testing_support::ScopedFormScript noDialog(
      [](QDialog& dialog) { ADD_FAILURE() << dialog.objectName().toStdString(); });
  Run(*window, "FilesSaveMenu");
  EXPECT_NE(testing_support::ReadWholeFile(design).find("my design, again"), std::string::npos);
  EXPECT_EQ(testing_support::ReadWholeFile(shipped), asShipped);
}

// Closing a file before the design moves it down a slot through a copy: it is still the
// template's design, which Save asks a name for.
TEST_F(MainWindowTest, ADesignMovedDownByTheCloseOfAFileBeforeItStaysNew) {
  const std::string shipped = folder.File("CoilDemo.gem");
  testing_support::WriteWholeFile(shipped, testing_support::ReadWholeFile(build_paths::Source("samples/CoilDemo.gem")));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "NewStandardMenu");
  Run(*window, "FilesCloseFirstMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), shipped);
  EXPECT_TRUE(MainWindowState.GeoFile(1).IsNewDesign());
}

TEST_F(MainWindowTest, SaveCurrentCarEntersTheRecentListUnmarked) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::string car = folder.File("current.gem");
  RunWithFile(*window, "FilesSaveCurrentCarMenu", car);
  EXPECT_TRUE(std::filesystem::exists(car));
  const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
  EXPECT_EQ(list.GetFilename(1), TestCar("double_aarm_front.gem"));
  EXPECT_TRUE(list.InUse[1]);
  EXPECT_EQ(list.GetFilename(2), car);
  EXPECT_FALSE(list.InUse[2]);
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
}

// One car opened twice: the second opening says so once, naming the file and both copies'
// numbers; a copy whose file the other copy saved since asks before its save replaces it,
// and No keeps the other copy's work on disk and this copy's in the window.
TEST_F(MainWindowTest, TheSameFileOpenedTwiceIsSaidOnceAndTheStaleCopyAsksBeforeItsSaveReplacesTheFile) {
  using testing_support::ReadWholeFile;
  auto window = StartWindow();
  // A folder of the user's, not the program's own.
  std::filesystem::create_directories(folder.Path() / "cars");
  const std::string car = (folder.Path() / "cars" / "car.gem").string();
  testing_support::WriteWholeFile(car, ReadWholeFile(TestCar("double_aarm_front.gem")));
  RunWithFile(*window, "FilesOpenMenu", car);
  EXPECT_TRUE(messages->Texts().empty());
  RunWithFile(*window, "FilesOpenMenu", car);
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  ASSERT_EQ(messages->Texts().size(), 1u);
  const std::string said = messages->Texts().front();
  for (const std::string& part : {car, std::string("front file number 1"), std::string("front file number 2")})
    EXPECT_NE(said.find(part), std::string::npos) << said;

  const auto edit = [&](int n, const std::string& description) {
    MainWindowState.GeoFile(n).Geometry().Description = description;
    MainWindowState.GeoFile(n).AcceptEdit();
    SetFeatureFile(n, *window);
    messages->log.clear();
  };
  edit(2, "the second copy's work");
  messages->answers = {platform::Answer::Yes};  // replace the old file
  Run(*window, "FilesSaveMenu");
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_NE(ReadWholeFile(car).find("the second copy's work"), std::string::npos);

  edit(1, "the first copy's work");
  messages->answers = {platform::Answer::No};
  Run(*window, "FilesSaveMenu");
  ASSERT_FALSE(messages->Questions().empty());
  EXPECT_EQ(messages->Questions().front().rfind("The file " + car + " has been written since", 0), 0u)
      << messages->Questions().front();
  EXPECT_NE(ReadWholeFile(car).find("the second copy's work"), std::string::npos) << "No keeps the file on disk";
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);

  messages->log.clear();
  messages->answers = {platform::Answer::Yes, platform::Answer::Yes};  // replace it; replace the old file
  Run(*window, "FilesSaveMenu");
  EXPECT_NE(ReadWholeFile(car).find("the first copy's work"), std::string::npos);
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
  // Its own file now: the next save asks only whether to replace the old file.
  edit(1, "the first copy's work, again");
  messages->answers = {platform::Answer::Yes};
  Run(*window, "FilesSaveMenu");
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_NE(ReadWholeFile(car).find("again"), std::string::npos);
}

// Close 1st file with three cars open: the two behind it are reopened from copies, and
// the recent list and the settings written at exit name every car once, the two open ones
// first and marked, no copy among them.
TEST_F(MainWindowTest, ClosingTheFirstOfThreeCarsLeavesEachCarListedOnce) {
  auto window = StartWindow();
  std::vector<std::string> cars;
  for (const char* car : {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem"}) {
    cars.push_back(folder.File(car));
    testing_support::WriteWholeFile(cars.back(), testing_support::ReadWholeFile(TestCar(car)));
    RunWithFile(*window, "FilesOpenMenu", cars.back());
  }
  Run(*window, "FilesCloseFirstMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
  std::vector<std::string> listed;
  for (int place = 1; place <= list.Places(); ++place)
    if (!list.Names[place].empty()) listed.push_back(list.Names[place]);
  EXPECT_EQ(listed, (std::vector<std::string>{cars[1], cars[2], cars[0]}));
  EXPECT_TRUE(list.InUse[1] && list.InUse[2] && !list.InUse[3]);
  window->close();
  const platform::IniFile ini(SettingsFile());
  std::vector<std::string> written;
  for (int place = 1; place <= TFilenameHistory::kPlaces; ++place) {
    const std::string name = ini.ReadString(list.Section, "Filename" + std::to_string(place), "");
    if (!name.empty()) written.push_back(name);
  }
  EXPECT_EQ(written, listed);
}

