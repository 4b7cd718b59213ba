// Files that cannot be read or written, met through the window: each failure is said
// once, and a failed save changes nothing the user relies on.

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>

#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::TestCar;
using testing_support::WriteWholeFile;

namespace {

// Everything a failed save must leave as it was.
struct tSaveState {
  std::string caption, saveItem, fileName;
  // SaveStateOf fills both lists in step, so entry 0 here is place 1 of the recent list and a name
  // and its mark share an index.
  std::vector<std::string> recentNames;
  std::vector<bool> recentMarks;
  bool changed = false;
  // The defaulted comparison takes in every field, so one added to this struct is checked by the
  // test as soon as SaveStateOf fills it.
  bool operator==(const tSaveState&) const = default;
};

// Describes file 1, so a file has to be open. The Save item's text is taken as it stands, which is
// why the test runs PrepareMenus before its first snapshot.
tSaveState SaveStateOf(const TMainForm& window) {
  tSaveState state{window.windowTitle().toStdString(), window.Command("FilesSaveMenu")->text().toStdString(),
                   MainWindowState.GeoFile(1).GetFileName(), {}, {}, MainWindowState.GeoFile(1).Geometry().GeometryChanged};
  const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
  // Places count from 1 up to and including Places().
  for (int place = 1; place <= list.Places(); ++place) {
    state.recentNames.push_back(list.Names[place]);
    state.recentMarks.push_back(list.InUse[place]);
  }
  return state;
}

}  // namespace

TEST_F(MainWindowTest, AFailedSaveAsChangesNothingAndTheNextSaveGoesToTheFileItsCaptionNames) {
  const std::string front = folder.File("front.gem");
  // Works on a copy, because the test later saves over the file it opened.
  WriteWholeFile(front, ReadWholeFile(TestCar("double_aarm_front.gem")));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", front);
  MainWindowState.GeoFile(1).Geometry().Description = "changed by hand";
  // The description was assigned straight to the record, so the flag is raised by hand; the failed
  // save then has a true value to preserve.
  MainWindowState.GeoFile(1).Geometry().GeometryChanged = true;
  window->PrepareMenus();
  const tSaveState before = SaveStateOf(*window);

  // A folder that cannot be written into (running as any user: it does not exist).
  messages->log.clear();
  RunWithFile(*window, "FilesSaveAsMenu", folder.File("no such folder/mac_saved2.gem"));
  EXPECT_EQ(messages->Texts().size(), 1u) << messages->Texts().back();
  EXPECT_TRUE(SaveStateOf(*window) == before) << window->windowTitle().toStdString();

  // Save writes where the caption says, over the file it names.
  messages->answers = {platform::Answer::Yes};
  Run(*window, "FilesSaveMenu");
  // The edited description serves as the marker: finding it in the first file shows that Save did
  // not go to the name that failed.
  EXPECT_NE(ReadWholeFile(front).find("changed by hand"), std::string::npos);
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);

  // A good Save As then moves the one mark to the new name.
  const std::string renamed = folder.File("renamed.gem");
  RunWithFile(*window, "FilesSaveAsMenu", renamed);
  const TFilenameHistory& list = MainWindowState.RecentFiles.Geometry;
  EXPECT_EQ(list.CountMarked(), 1);
  EXPECT_EQ(list.GetFilename(1), renamed);
  EXPECT_TRUE(list.InUse[1]);
  EXPECT_EQ(window->windowTitle().toStdString(), "Tarvix3: " + renamed);

  // Closing keeps each name once in the settings file.
  window->close();
  const platform::IniFile settings(SettingsFile());
  std::vector<std::string> saved;
  // An absent key reads as the empty string and is skipped, so fewer than nine names is no error.
  for (int k = 1; k <= 9; ++k) {
    const std::string name = settings.ReadString("Geometry", "Filename" + std::to_string(k), "");
    if (!name.empty()) saved.push_back(name);
  }
  // adjacent_find sees only neighbours, so sorting is what brings a repeated name together. It
  // also frees the last check from the order of places: "front.gem" sorts before "renamed.gem" in
  // the same folder.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(std::adjacent_find(saved.begin(), saved.end()), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{front, renamed}));
}

TEST_F(MainWindowTest, AFileThatCannotBeReadOrWrittenIsReportedOnce) {
  auto window = StartWindow();
  const std::string truncated = folder.File("truncated.gem");
  const std::string whole = ReadWholeFile(TestCar("double_aarm_front.gem"));
  WriteWholeFile(truncated, whole.substr(0, whole.size() / 3));
  // An empty expected text means that only the number of messages is checked for that case.
  const struct {
    std::string file, shown;
  } cases[] = {{folder.File("missing.gem"), "Geo_File ERROR The file \"" + folder.File("missing.gem") + "\" does not exist."},
               {truncated, ""}};
  for (const auto& test : cases) {
    // Opened from the recent list: the open dialog itself refuses a missing file.
    MainWindowState.RecentFiles.Geometry.AddFilename(test.file, false);
    // The name was added to the list alone; the menu has to be refreshed before its first recent
    // entry is run.
    window->UpdateGeometryFilenames(false);
    messages->log.clear();
    Run(*window, "FilesUsed1menu");
    // Neither case may leave a file open, so the second starts from the same state as the first.
    EXPECT_EQ(MainWindowState.nGeoFiles, 0) << test.file;
    ASSERT_EQ(messages->Texts().size(), 1u) << test.file << "\n" << messages->Texts().back();
    if (!test.shown.empty()) {
      EXPECT_EQ(messages->Texts().front(), test.shown);
    }
  }
  // A save into a place that cannot be written.
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Drops anything said while opening, so the count below belongs to the save.
  messages->log.clear();
  RunWithFile(*window, "FilesSaveAsMenu", folder.File("missing folder/copy.gem"));
  EXPECT_EQ(messages->Texts().size(), 1u) << messages->Texts().back();
}

TEST_F(MainWindowTest, AFileOfRandomBytesIsQuotedAsPrintableTextOnly) {
  auto window = StartWindow();
  std::string bytes;
  // 97 is odd, so the first 256 steps pass through every byte value once, zero and control
  // characters included: 13, 110, 207, 48 and so on.
  for (int k = 0; k < 400; ++k) bytes += static_cast<char>((k * 97 + 13) % 256);
  const std::string noise = folder.File("noise.gem");
  WriteWholeFile(noise, bytes);
  messages->answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No};
  RunWithFile(*window, "FilesOpenMenu", noise);
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  // With no message at all the loop below would check nothing and pass.
  ASSERT_FALSE(messages->Texts().empty());
  for (const std::string& text : messages->Texts())
    for (const char c : text) {
      // Plain char may be signed: byte 207 would then be -49, failing the first check for the
      // wrong reason and slipping through the second.
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\t' || c == '\r') << static_cast<int>(byte) << " in " << text;
      EXPECT_LT(byte, 0x80) << text;  // no part of the noise is valid UTF-8 text
    }
}

TEST_F(MainWindowTest, APrintedListingIsInAFixedPitchFontAndRedrawBringsThePictureBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ::testing::AssertionResult columns = ::testing::AssertionFailure() << "the print dialog was not shown";
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    // The memo is examined while the dialog is up, and the result is carried out by reference. It
    // starts as a failure, so a dialog that never appears fails the test with its own message.
    columns = testing_support::DrawsInFixedPitch(testing_support::Child<QPlainTextEdit>(dialog, "PrintMemo"));
  });
  Run(*window, "FilesPrintMenu");
  EXPECT_TRUE(columns);
  EXPECT_EQ(MainWindowState.CurrentForm, 9);
  EXPECT_FALSE(window->PaintBox1->isVisible());
  // The listing has hidden the paint box; this button has to restore both the picture and the form
  // number that goes with it.
  testing_support::Click(*window, "NotesRedrawButton");
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  EXPECT_TRUE(window->PaintBox1->isVisible());
}
