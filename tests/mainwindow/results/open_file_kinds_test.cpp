// The table of open-file kinds, each kind's file offered for saving as leaving the program
// and every Close offer it: an unchanged file is not asked about; a changed one is asked
// about with its kind's own question, No leaves its file on disk as it was and the work
// marked, Yes saves it and clears the mark. A geometry file read from the old format is
// offered with the old-format question, and leaving saves the work beside a file whose
// overwrite the user refuses.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/file_path.h"
#include "core/open_file_kind.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "geometry/table_file.h"
#include "geometry/table_layouts.h"
#include "jigs/fixture_data.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testing_support::ReadWholeFile;

// How the test opens the file it offers of a kind (file n, its last), changes it as an
// edit would, and the question the kind asks about it.
struct tKindCase {
  const char* Kind;
  int File;
  void (*Open)(const testing_support::TempFolder& folder);
  void (*Change)();
  std::string (*Question)(const std::string& name);
};

void ReadInto(tGeometryUnit& slot, const std::string& file, const char* car) {
  fs::copy_file(testing_support::TestCar(car), file, fs::copy_options::overwrite_existing);
  slot.Init(false);
  ASSERT_TRUE(slot.ReadGeometryFile(file, false));
}

void ChangeGeometry(tGeometryUnit& file) {
  file.Geometry().Description = "An edit";
  file.AcceptEdit();
}

std::string GeometryQuestion(int n, const std::string& name) {
  return "Do you want to SAVE the geometry file number " + std::to_string(n) + " " + name;
}

void OpenTables(bool user, const std::string& file) {
  const tTableFileKind& kind = user ? UserTableFiles() : QuickTableFiles();
  kind.File().Init(user);
  kind.File().DefaultGeoTable();
  ASSERT_TRUE(kind.File().SaveGeoTable(file, true));
  kind.Open() = true;
}

const tKindCase kKindCases[] = {
    {"front geometry file", 2,
     [](const testing_support::TempFolder& folder) {
       ReadInto(MainWindowState.GeoFile(1), folder.File("first.gem"), "double_aarm_front.gem");
       ReadInto(MainWindowState.GeoFile(2), folder.File("front.gem"), "double_aarm_front.gem");
       MainWindowState.nGeoFiles = 2;
     },
     [] { ChangeGeometry(MainWindowState.GeoFile(2)); }, [](const std::string& name) { return GeometryQuestion(2, name); }},
    {"rear geometry file", 1,
     [](const testing_support::TempFolder& folder) {
       ReadInto(MainWindowState.RearFile(1), folder.File("rear.gem"), "four_link_panhard_rear.gem");
       MainWindowState.nRearFiles = 1;
     },
     [] { ChangeGeometry(MainWindowState.RearFile(1)); }, [](const std::string& name) { return GeometryQuestion(1, name); }},
    {"path file", 1,
     [](const testing_support::TempFolder& folder) {
       tPathData& path = MainWindowState.Path;
       path.DefaultPathData();
       ASSERT_TRUE(path.SavePathData(folder.File("moves.pth"), true));
       MainWindowState.PathOpen = true;
     },
     [] {
       MainWindowState.Path.AddCurrent(0, "Bump", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
       MainWindowState.Path.Changed = true;
     },
     [](const std::string& name) { return "Do you want to SAVE the Path file " + name; }},
    {"design table set", 1, [](const testing_support::TempFolder& folder) { OpenTables(true, folder.File("design.tbl")); },
     [] {
       TableLayouts.UserTableTitles[2] = "An edit";
       UserTableFiles().File().SetModified(true);
     },
     [](const std::string& name) { return "Do you want to SAVE the GeoTable file " + FileNamePart(name); }},
    {"quick table set", 1, [](const testing_support::TempFolder& folder) { OpenTables(false, folder.File("quick.tbq")); },
     [] {
       TableLayouts.QuickTableTitle = "An edit";
       QuickTableFiles().File().SetModified(true);
     },
     [](const std::string& name) { return "Do you want to SAVE the GeoTable file " + FileNamePart(name); }},
    {"fixture file", 1,
     [](const testing_support::TempFolder& folder) {
       tFixtureData& fixture = FixtureFile.FixtureData;
       fixture.Init();
       fixture.DefaultFixtureData();
       ASSERT_TRUE(fixture.SaveFixtureData(folder.File("hub.fix"), true, 1));
       FixtureFile.FixtureOpen = true;
     },
     [] {
       FixtureFile.FixtureData.Rec.Description = "An edit";
       FixtureFile.FixtureData.Changed = true;
     },
     [](const std::string& name) { return "Do you want to SAVE the fixture file " + name; }},
};

TEST(OpenFileKinds, EachKindAsksItsOwnQuestionAboutAChangedFileAndSavesItOnYesOnly) {
  for (const tOpenFileKind* kind : OpenFileKinds()) {
    SCOPED_TRACE(kind->Name);
    const tKindCase* test = nullptr;
    for (const tKindCase& c : kKindCases)
      if (std::string_view(c.Kind) == kind->Name) test = &c;
    ASSERT_NE(test, nullptr) << "no case opens a " << kind->Name;
    testing_support::TempFolder folder;
    {
      platform::ScopedScriptedMessages quiet;
      test->Open(folder);
    }
    const int n = test->File;
    ASSERT_EQ(kind->Count(), n);
    const std::string name = kind->FileName(n), saved = ReadWholeFile(name);
    ASSERT_FALSE(saved.empty());
    for (const tSaveOffer why : {tSaveOffer::Closing, tSaveOffer::Leaving}) {
      platform::ScopedScriptedMessages messages({Answer::Yes});
      EXPECT_FALSE(kind->Changed(n));
      EXPECT_EQ(OfferToSave(*kind, n, why), tOfferAnswer::Go);
      EXPECT_THAT(messages->Texts(), testing::IsEmpty()) << "an unchanged file is not asked about";
    }
    test->Change();
    {
      platform::ScopedScriptedMessages messages({Answer::No});
      EXPECT_EQ(OfferToSave(*kind, n, tSaveOffer::Closing), tOfferAnswer::Go);
      EXPECT_THAT(messages->Questions(), testing::ElementsAre(test->Question(name)));
      EXPECT_EQ(ReadWholeFile(name), saved) << "No writes nothing";
      EXPECT_TRUE(kind->Changed(n)) << "No keeps the work marked";
    }
    {
      platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes});  // save it; replace the old file
      EXPECT_EQ(OfferToSave(*kind, n, tSaveOffer::Leaving), tOfferAnswer::Go);
      EXPECT_EQ(messages->Questions().at(0), test->Question(name));
      EXPECT_NE(ReadWholeFile(name), saved) << "Yes saves the work";
      EXPECT_FALSE(kind->Changed(n));
    }
    while (kind->Count() > 0) kind->Release(kind->Count());
  }
}

TEST(OpenFileKinds, AnOldFormatFileIsOfferedAsSuchAndLeavingSavesBesideAFileNotReplaced) {
  testing_support::TempFolder folder;
  const std::string name = folder.File("front.gem");
  {
    platform::ScopedScriptedMessages quiet;
    ReadInto(MainWindowState.GeoFile(1), name, "double_aarm_front.gem");
  }
  MainWindowState.nGeoFiles = 1;
  MainWindowState.GeoFile(1).Geometry().OldFormatFile = true;
  const tOpenFileKind& front = FrontFileKind();
  ASSERT_TRUE(front.Changed(1));
  const std::string saved = ReadWholeFile(name);
  platform::ScopedScriptedMessages messages({Answer::Yes, Answer::No});  // save it; do not replace the file
  EXPECT_EQ(OfferToSave(front, 1, tSaveOffer::Leaving), tOfferAnswer::Go);
  EXPECT_EQ(messages->Questions().at(0),
            "This was originally a .GEO file as used by the old PELLOW program.\n"
            "You can save it as a new .GEM file.\nDo you want to SAVE the geometry file " + name);
  EXPECT_EQ(ReadWholeFile(name), saved);
  EXPECT_FALSE(ReadWholeFile(folder.File("frontClose.gem")).empty());
  front.Release(1);
}

}  // namespace
