// The fixture computations form's Files menu and check panel, driven through the form as a
// designer does: a fixture made, saved under a name through the save dialog, closed and
// opened again from "Used 1" gives back its values, and the name stays in the main
// window's recent list; the preview lists the fixture folder's files; the checks and the
// diagnostics are there to choose.

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/forms/print_text_form.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/fixture_solid_model.h"

using testing_support::Child;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Works the fixture form through its own menu actions, from the Build command that opens it to the
// Cancel that leaves it. One script handles the form and also the file dialogs, preview and print
// form its actions bring up, telling them apart by dynamic_cast. The form's values sit in its
// Tool, while the open file and the recent list sit in the global FixtureFile and MainWindowState,
// so the tests look at both, during the script and after Run returns. SetUp and TearDown swap the
// solid model factory out and back around each test.
class FixtureFormFilesWindowTest : public MainWindowTest {
protected:
  void SetUp() override {
    InstallFixturePreviewForm();
    // Installing a factory hands back the one it replaces. The empty one put in here means a test
    // starts with no solid model.
    solidModel = InstallFixtureSolidModel({});
  }
  // Also undoes a factory that the test itself installed, so the next test finds what was there
  // before.
  void TearDown() override { InstallFixtureSolidModel(solidModel); }
  tFixtureSolidFactory solidModel;
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    messages->log.clear();
    return window;
  }
  // Returns after the action has run, including a dialog it opened, so its results can be checked
  // on the next line.
  static void Choose(TGeoFixtureForm& form, const char* item) { Child<QAction>(form, item).trigger(); }
};

TEST_F(FixtureFormFilesWindowTest, TheFilesMenuFollowsTheOpenFixtureAndTheChecksAreThere) {
  auto window = OpenCar();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    // These work with no fixture open.
    for (const char* item : {"FilesNew", "FilesOpen", "FilesSaveAs", "FilesSetDefault", "FilesPreview",
                             "FilesPrintGraphic", "UtilityCompareFixture", "UtilityCheckSum1", "UtilityCheckSum2",
                             "UtilityCheckSum3", "UtilityCheckSumAll", "UtilityShowHub", "UtilityShowSteer"})
      EXPECT_TRUE(Child<QAction>(fixture, item).isEnabled()) << item;
    // The four items that act on an open fixture, walked twice: disabled now, enabled straight
    // after FilesNew. The list's array lives as long as the variable, so it can be reused.
    const auto fixtureItems = {"FilesSave", "FilesClose", "FilesPrintText", "FilesCompare"};
    for (const char* item : fixtureItems) EXPECT_FALSE(Child<QAction>(fixture, item).isEnabled()) << item;
    QAction& solid = Child<QAction>(fixture, "UtilitySolidModel");
    // Follows from the empty factory installed in SetUp; the tooltip has to give the reason.
    EXPECT_FALSE(solid.isEnabled());
    EXPECT_FALSE(solid.toolTip().isEmpty());
    EXPECT_EQ(Child<QLabel>(fixture, "CheckLabel").text(), "OK");

    Choose(fixture, "FilesNew");
    for (const char* item : fixtureItems) EXPECT_TRUE(Child<QAction>(fixture, item).isEnabled()) << item;
    EXPECT_EQ(Child<QAction>(fixture, "FilesSave").text(), "&Save Untitled.fix");
    // From here on the log may hold only what the check command says. It is counted again after
    // the form has closed, where one more message on leaving would break the count of one.
    messages->log.clear();
    Choose(fixture, "UtilityCheckSumAll");
    // Said when the command ends, while the form is still open.
    EXPECT_EQ(messages->Messages().size(), 1u);
    // A new fixture counts as changed, and leaving it so would bring up an offer to save.
    FixtureFile.FixtureData.Changed = false;
    Child<QPushButton>(fixture, "CancelButton").click();
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  // The three checks' results come together in the action's one box.
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string box = messages->Messages()[0];
  // Counts how often the phrase occurs by searching again from one character past the last find.
  // Each of the three checks must have written it, so one failing check gives 2.
  std::size_t agree = 0;
  for (std::size_t at = box.find("No errors: All check sums agree"); at != std::string::npos;
       at = box.find("No errors: All check sums agree", at + 1))
    ++agree;
  EXPECT_EQ(agree, 3u) << box;
  // A fixture never stays open after the form.
  EXPECT_FALSE(FixtureFile.FixtureOpen);
}

TEST_F(FixtureFormFilesWindowTest, ASavedFixtureComesBackFromUsedOneAndStaysInTheMainWindowsList) {
  auto window = OpenCar();
  const std::string name = folder.File("corner.fix");
  std::string typedNote = "weld the steering arm last";
  tFixturePoints savedCoords{};
  ScopedFormScript form([&](QDialog& dialog) {
    // Save As opens this dialog while the script is still inside the branch below, so this part
    // runs nested in it. It must return before the reference cast, which throws for anything but
    // the fixture form.
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      EXPECT_EQ(files->windowTitle(), "Save a Fixture (Hub/spindle) file");
      files->selectFile(QString::fromStdString(name));
      dialog.accept();
      return;
    }
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation0").click();  // Enter: the notes are shown
    // Appended as the last line, which is where the checks after reopening look for it.
    Child<QPlainTextEdit>(fixture, "MemoNotes").appendPlainText(QString::fromStdString(typedNote));
    Choose(fixture, "FilesNew");
    Choose(fixture, "FilesSaveAs");
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(Child<QLineEdit>(fixture, "DescripEdit").text().toStdString(), name);
    EXPECT_EQ(MainWindowState.RecentFiles.Fixture.GetFilename(1), name);
    EXPECT_TRUE(MainWindowState.RecentFiles.Fixture.InUse[1]);
    QAction& used = Child<QAction>(fixture, "FilesUsed1");
    EXPECT_TRUE(used.isVisible());
    // The tick marks the file that is open: closing removes it, as checked below.
    EXPECT_TRUE(used.isChecked());
    // Taken after the save, so these are the values the file was given.
    savedCoords = fixture.Tool.Geometry.FIXcoords;
    const std::vector<std::string> notes = fixture.Tool.MemoNotes;

    Choose(fixture, "FilesClose");
    EXPECT_FALSE(FixtureFile.FixtureOpen);
    EXPECT_FALSE(used.isChecked());
    // The notes and one coordinate are spoiled while no fixture is open, so the right values can
    // return only from the file. The shift of 1.0 is far beyond the tolerance of 5e-4.
    Child<QPlainTextEdit>(fixture, "MemoNotes").setPlainText("something else");
    fixture.Tool.Geometry.FIXcoords[1][1].Z += 1.0;
    Choose(fixture, "FilesUsed1");
    EXPECT_TRUE(FixtureFile.FixtureOpen);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(fixture.Tool.Geometry.FIXcoords[1][k].Z, savedCoords[1][k].Z, 5e-4);
      EXPECT_NEAR(fixture.Tool.Geometry.FIXcoords[1][k].Y, savedCoords[1][k].Y, 5e-4);
    }
    // The tool's notes show that the file was read, and the edit's text on the next line shows
    // that the form was refreshed from it.
    EXPECT_EQ(fixture.Tool.MemoNotes.back(), typedNote);
    EXPECT_EQ(Child<QPlainTextEdit>(fixture, "MemoNotes").toPlainText().split('\n').last().toStdString(), typedNote);
    Child<QPushButton>(fixture, "CancelButton").click();
  });
  Run(*window, "BuildFixtureRightMenu");
  // The Changed flag is not cleared by hand in this test: leaving a fixture just reopened must ask
  // nothing.
  EXPECT_TRUE(messages->Questions().empty());
  // Edit > Fixture files shows the name the form saved.
  QAction* used = window->Command("EditFixtureFileUsed1");
  ASSERT_NE(used, nullptr);
  EXPECT_TRUE(used->isVisible());
  EXPECT_NE(used->text().toStdString().find("corner.fix"), std::string::npos) << used->text().toStdString();
}

TEST_F(FixtureFormFilesWindowTest, CancelInTheFileDialogsChangesNothing) {
  auto window = OpenCar();
  ScopedFormScript form([&](QDialog& dialog) {
    // Turns down both the open and the save dialog, and returns before the cast that a file dialog
    // would fail.
    if (dynamic_cast<QFileDialog*>(&dialog)) return dialog.reject();
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    const auto coords = fixture.Tool.Geometry.FIXcoords;
    Choose(fixture, "FilesOpen");
    EXPECT_FALSE(FixtureFile.FixtureOpen);
    Choose(fixture, "FilesSaveAs");  // a new fixture, left unnamed
    // Save As with no file open makes the fixture first and asks for its name second, so a
    // cancelled dialog still leaves one called Untitled.fix.
    EXPECT_EQ(FixtureFile.FixtureData.GetFileName(), "Untitled.fix");
    EXPECT_EQ(fixture.Tool.Geometry.FIXcoords, coords);
    // Only a name that was really saved or opened enters the recent list.
    EXPECT_TRUE(MainWindowState.RecentFiles.Fixture.GetFilename(1).empty());
    FixtureFile.FixtureData.Changed = false;  // nothing to offer for saving on leaving
    Child<QPushButton>(fixture, "CancelButton").click();
  });
  Run(*window, "BuildFixtureRightMenu");
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(FixtureFormFilesWindowTest, PreviewListsTheFixtureFolderAndPrintTextShowsTheListing) {
  auto window = OpenCar();
  // A complete fixture file from the test corpus, copied under a name the preview's lines can be
  // searched for.
  testing_support::WriteWholeFile(folder.File("kept.fix"),
                                  testing_support::ReadWholeFile(std::string(ZARIRIZ_TEST_DATA) +
                                                                 "/../../fuzz/corpus/fuzz_fixture_file/right_v3.fix"));
  // Set before the form runs, so that its preview looks in the test's own folder.
  MainWindowSettings.FixtureDir = folder.Path().string();
  // The forms' text is copied out to these while each dialog is up, to be checked after Run.
  std::vector<std::string> listed;
  std::string printed;
  ScopedFormScript form([&](QDialog& dialog) {
    // The pointer casts give null for another dialog and let the next kind be tried. The reference
    // cast throws on a mismatch, so the fixture form has to come last.
    if (auto* preview = dynamic_cast<TGeoPreviewForm*>(&dialog)) {
      listed = preview->Lines();
      EXPECT_FALSE(preview->CompareButton->isVisible());
      return;
    }
    if (auto* print = dynamic_cast<TPrintText*>(&dialog)) {
      printed = print->PrintMemo->toPlainText().toStdString();
      return;
    }
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Choose(fixture, "FilesPreview");
    Choose(fixture, "FilesNew");
    Choose(fixture, "FilesPrintText");
    FixtureFile.FixtureData.Changed = false;
    Child<QPushButton>(fixture, "CancelButton").click();
  });
  Run(*window, "BuildFixtureRightMenu");
  // The fixture form itself, the preview and the print form.
  ASSERT_EQ(form.Shown().size(), 3u);
  bool found = false;
  for (const std::string& line : listed) found = found || line.find("kept") != std::string::npos;
  EXPECT_TRUE(found);
  EXPECT_TRUE(printed.starts_with("Fixture file Untitled.fix")) << printed;
}

TEST_F(FixtureFormFilesWindowTest, SolidModelLaysTheCornerOverTheDrawingsAndIsReleasedWithTheForm) {
  // Replaces the empty factory from SetUp before the form is opened, which is what makes the Solid
  // Model item available.
  InstallFixtureSolid();
  auto window = OpenCar();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation3").click();  // Complete
    QAction& solid = Child<QAction>(fixture, "UtilitySolidModel");
    EXPECT_TRUE(solid.isEnabled());
    solid.trigger();
    EXPECT_TRUE(solid.isChecked());
    EXPECT_TRUE(fixture.Tool.SolidModelBuilt);
    // grab() paints the form at once, so a message raised while drawing would be in the log that
    // is checked at the end.
    fixture.grab();  // painted with the model, no box
    Child<QPushButton>(fixture, "CancelButton").click();
    // Read while the form object still exists: the model must go when the form is left, not merely
    // when it is destroyed.
    EXPECT_FALSE(fixture.Tool.SolidModelBuilt);
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_TRUE(messages->Texts().empty());
}

}  // namespace
