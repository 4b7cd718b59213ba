// Every command of the menus that opens a file of the program's folder (a Files > New or
// Rear > New template, a demonstration set, a course sample) leaves that file as shipped
// when the user saves: each file the command opened, front, rear or path, is a new design
// that its Save and the Yes of its close question cannot write over the shipped file: Yes
// asks for a name of the design's own (Cancel there keeps it open and changed), and the
// Save commands of the window ask for one too. So does Yes on a new, untitled table set.

#include <QFileDialog>
#include <QMessageBox>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/open_file_kind.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "geometry/sample_files.h"
#include "jigs/fixture_data.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/path_commands.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/files/sample_commands.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/message_boxes.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

std::string ItemOf(std::string_view handler) { return std::string(handler.substr(0, handler.size() - 5)); }

// What a menu item of the sample tables runs, as the window connects it.
std::map<std::string, std::function<void(tMainWindowHooks&)>> SampleCommandsByItem() {
  std::map<std::string, std::function<void(tMainWindowHooks&)>> commands;
  for (const tNewTemplate& entry : NewTemplates())
    commands[ItemOf(entry.Handler)] = [&entry](tMainWindowHooks& hooks) { OpenNewTemplate(entry, hooks); };
  for (const tRearTemplate& entry : RearTemplates())
    commands[ItemOf(entry.Handler)] = [&entry](tMainWindowHooks& hooks) { OpenRearTemplate(entry, hooks); };
  for (const tDemoSet& set : DemoSets())
    if (!set.Hidden) commands[ItemOf(set.Handler)] = [&set](tMainWindowHooks& hooks) { RunDemoSetByHandler(set.Handler, hooks); };
  for (const tCourseSample& sample : CourseSamples())
    commands[ItemOf(CourseSampleHandler(sample.Number))] = [n = sample.Number](tMainWindowHooks& hooks) {
      LoadVantelFile(n, hooks);
    };
  return commands;
}

// The user's edit of open file n of a kind: a new description.
void Change(const tOpenFileKind& kind, int n, const std::string& edit) {
  auto& st = MainWindowState;
  const std::string_view name = kind.Name;
  if (name == "path file") {
    st.Path.Data.Description = edit;
    st.Path.Changed = true;
    return;
  }
  ASSERT_TRUE(name == "front geometry file" || name == "rear geometry file") << name;
  tGeometryUnit& file = name == "rear geometry file" ? st.RearFile(n) : st.GeoFile(n);
  file.Geometry().Description = edit;
  file.AcceptEdit();
}

// A copy of the program's folder, each file as the build ships it, that the tests may
// find written over: a file written since (its time or size changed) or one that was not
// shipped (a backup or a rescue file beside a shipped one).
class tProgramFolder {
public:
  explicit tProgramFolder(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    for (const fs::directory_entry& entry : fs::directory_iterator(ZARIRIZ_PROGRAM_FOLDER))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), folder_ / entry.path().filename());
    shipped_ = Files();
  }
  std::string Dir() const { return folder_.string() + "/"; }
  std::vector<std::string> WrittenOver() const {
    std::vector<std::string> written;
    for (const auto& [file, stamp] : Files())
      if (const auto was = shipped_.find(file); was == shipped_.end() || was->second != stamp) written.push_back(file);
    return written;
  }

private:
  using tStamp = std::pair<fs::file_time_type, std::uintmax_t>;
  std::map<std::string, tStamp> Files() const {
    std::map<std::string, tStamp> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
      files[entry.path().string()] = {entry.last_write_time(), entry.is_regular_file() ? entry.file_size() : 0};
    return files;
  }

  fs::path folder_;
  std::map<std::string, tStamp> shipped_;
};

// The menus' commands of the sample tables, without a window: each one's files changed and
// saved by every save of the program that saves a file under its own name.
TEST(ShippedFiles, EveryCommandThatOpensAShippedFileLeavesItAsShippedWhenTheUserSaves) {
  testing_support::TempFolder folder;
  const tProgramFolder program(folder.Path() / "program");
  // What is solved plays no part in what a save writes: a solver that solves nothing keeps
  // the hundred commands cheap.
  const tSolverHook solver = InstallSolverHook({[](tGeometryUnit&, const tComputeRequest&) {},
                                                [](const tGeometryUnit&) { return false; },
                                                [](tGeometryUnit&, platform::Canvas*) {}});
  auto& st = MainWindowState;
  st.ProgramDir = program.Dir();
  // The rear templates open beside a front file of the user's.
  const std::string usersFront = folder.File("front.gem");
  fs::copy_file(testing_support::TestCar("double_aarm_front.gem"), usersFront);
  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;

  // Every item of the menu bar and the popups that the sample tables connect, in the menus' order.
  const auto commands = SampleCommandsByItem();
  std::set<std::string> run;
  std::set<std::string> kindsOpened;
  int edits = 0;
  for (const std::span<const tMenuEntry> table : {MainMenuTable(), PopupMenuTable()})
    for (const tMenuEntry& entry : table) {
      const auto command = commands.find(entry.Name);
      if (entry.Level == 0 || command == commands.end()) continue;
      SCOPED_TRACE(entry.Name);
      run.insert(entry.Name);
      if (std::string_view(entry.Name).starts_with("GeoRearNew")) {
        st.CurrentFileName = usersFront;
        ASSERT_TRUE(LoadGeometryFile(false, hooks));
      }
      command->second(hooks);
      for (const tOpenFileKind* kind : OpenFileKinds())
        for (int n = 1; n <= kind->Count(); ++n) {
          // The user's own file.
          if (kind->FileName(n) == usersFront) continue;
          kindsOpened.insert(kind->Name);
          const std::string_view name = kind->Name;
          // Save under its own name: the current file's Save, the path's Save.
          Change(*kind, n, "Saved " + std::to_string(++edits));
          if (name == "front geometry file") st.nGeoFeature = n, SaveCurrentFile();
          if (name == "rear geometry file") st.nRearFeature = n, SaveCurrentRearFile();
          if (name == "path file") SavePathFile(hooks);
          // Yes to the question of its close, and of leaving: the save dialog asks for a
          // name, and Cancel there keeps the design open and changed.
          for (const tSaveOffer why : {tSaveOffer::Closing, tSaveOffer::Leaving}) {
            Change(*kind, n, "Saved " + std::to_string(++edits));
            messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
            messages->saveNameQuestions.clear();
            EXPECT_EQ(OfferToSave(*kind, n, why), tOfferAnswer::Stay);
            EXPECT_EQ(messages->saveNameQuestions.size(), 1u) << "Yes asked for no name";
            messages->answers.clear();
            EXPECT_TRUE(kind->Changed(n)) << kind->FileName(n);
          }
          // A name given there: the design is saved under it and is the user's own from then on.
          const std::string mine =
              folder.File("mine" + std::to_string(++edits) + (name == "path file" ? ".pth" : ".gem"));
          Change(*kind, n, "Mine " + std::to_string(edits));
          messages->answers = {platform::Answer::Yes};
          messages->saveNames = {mine};
          EXPECT_EQ(OfferToSave(*kind, n, tSaveOffer::Closing), tOfferAnswer::Go);
          EXPECT_NE(ReadWholeFile(mine).find("Mine " + std::to_string(edits)), std::string::npos);
          EXPECT_EQ(kind->FileName(n), mine);
          EXPECT_FALSE(kind->Changed(n));
          messages->answers.clear();
        }
      EXPECT_THAT(program.WrittenOver(), testing::IsEmpty());
      // Every file let go, as the exit releases them.
      for (const tOpenFileKind* kind : OpenFileKinds())
        while (kind->Count() > 0) kind->Release(kind->Count());
      st.nGeoFeature = st.nRearFeature = 0;
    }
  InstallSolverHook(solver);
  for (const auto& [item, command] : commands) EXPECT_TRUE(run.contains(item)) << item << " is in no menu";
  EXPECT_THAT(kindsOpened, testing::IsSupersetOf({"front geometry file", "rear geometry file", "path file"}));
}

class ShippedFilesWindowTest : public testing_support::MainWindowTest {};

// Rear > Save and the path's Save, on a design started from shipped files, ask for a name
// as Save As does; saved there, the design's own file is saved from then on.
TEST_F(ShippedFilesWindowTest, TheSaveOfARearOrAPathStartedFromAShippedFileAsksForANameOfItsOwn) {
  const tProgramFolder program(folder.Path() / "program");
  auto window = StartWindow();
  auto& st = MainWindowState;
  st.ProgramDir = program.Dir();
  Run(*window, "NewStandardMenu");  // the rear opens beside a front file
  Run(*window, "GeoRearNewCoilOverMenu");
  ASSERT_EQ(st.nRearFiles, 1);
  Run(*window, "DemoPopupSingle");  // CoilDemo.gem with the demonstration path
  ASSERT_TRUE(st.PathOpen);
  struct tCase {
    const char* save;
    std::string name;
    std::function<void(const std::string&)> change;
    std::function<std::string()> fileName;
  };
  const tCase cases[] = {
      {"GeoRearSaveMenu", folder.File("my rear.gem"),
       [&](const std::string& edit) {
         st.RearFile(1).Geometry().Description = edit;
         st.RearFile(1).AcceptEdit();
       },
       [&] { return st.RearFile(1).GetFileName(); }},
      {"ReportSavePathMenu", folder.File("my path.pth"),
       [&](const std::string& edit) {
         st.Path.Data.Description = edit;
         st.Path.Changed = true;
       },
       [&] { return st.Path.GetPathFileName(); }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.save);
    c.change("my design");
    RunWithFile(*window, c.save, c.name);  // Save shows the Save As dialog
    EXPECT_EQ(c.fileName(), c.name);
    EXPECT_NE(ReadWholeFile(c.name).find("my design"), std::string::npos);
    // Now the design's own file: Save writes it without a dialog.
    c.change("my design, again");
    messages->answers = {platform::Answer::Yes};  // replace the design's file
    testing_support::ScopedFormScript noDialog(
        [](QDialog& dialog) { ADD_FAILURE() << dialog.objectName().toStdString(); });
    Run(*window, c.save);
    EXPECT_NE(ReadWholeFile(c.name).find("my design, again"), std::string::npos);
  }
  EXPECT_THAT(program.WrittenOver(), testing::IsEmpty());
}

// Yes at the window's close box, on a design started from Files > New, a new table set and
// a new fixture, through the desktop's own boxes: the save dialog asks where each goes; Cancel there
// keeps the window and everything in it, and a name saves the work there and nowhere else.
TEST_F(ShippedFilesWindowTest, YesAtTheCloseBoxOnANewDesignTableSetOrFixtureAsksWhereToSaveIt) {
  const tProgramFolder program(folder.Path() / "program");
  auto window = StartWindow();
  auto& st = MainWindowState;
  st.ProgramDir = program.Dir();
  Run(*window, "NewStandardMenu");
  Run(*window, "TableDesignNewMenu");
  Run(*window, "EditFixtureFileNew");
  ASSERT_EQ(st.nGeoFiles, 1);
  ASSERT_TRUE(FixtureFile.FixtureOpen);
  FixtureFile.FixtureData.Rec.Description = "my fixture";
  FixtureFile.FixtureData.Changed = true;
  ASSERT_TRUE(TableFiles.DesignFile.IsUntitled());
  st.GeoFile(1).Geometry().Description = "my design";
  st.GeoFile(1).AcceptEdit();
  TableLayouts.UserTableTitles[2] = "my tables";
  TableFiles.DesignFile.SetModified(true);

  const std::map<std::string, std::string> names = {{"Save a 3-D Geometry file", folder.File("my design.gem")},
                                                    {"Save a Geo Table file", folder.File("my tables.tbl")},
                                                    {"Save a Fixture (Hub/spindle) file", folder.File("my hub.fix")}};
  const std::string &design = names.at("Save a 3-D Geometry file"), &tables = names.at("Save a Geo Table file");
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel in the save dialog" : "a name given there");
    std::vector<std::string> dialogs;
    {
      platform::MessageBoxHandler boxes;
      platform::ScopedMessageRoute route(boxes);
      testing_support::ScopedFormScript script([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
          box->button(QMessageBox::Yes)->click();
          return;
        }
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        dialogs.push_back(files.windowTitle().toStdString());
        if (cancel) return dialog.reject();
        files.selectFile(QString::fromStdString(names.at(dialogs.back())));
        dialog.accept();
      });
      window->close();
    }
    EXPECT_THAT(program.WrittenOver(), testing::IsEmpty());
    EXPECT_FALSE(fs::exists("Untitled.tbl"));
    EXPECT_FALSE(fs::exists("Untitled.fix"));
    if (cancel) {
      EXPECT_EQ(dialogs, std::vector<std::string>{"Save a 3-D Geometry file"});
      EXPECT_TRUE(window->isVisible());
      EXPECT_FALSE(st.ExitDone);
      EXPECT_TRUE(st.GeoFile(1).Geometry().GeometryChanged);
      EXPECT_TRUE(TableFiles.DesignFile.Modified());
      EXPECT_FALSE(fs::exists(design));
    } else {
      EXPECT_EQ(dialogs, (std::vector<std::string>{"Save a 3-D Geometry file", "Save a Geo Table file",
                                                   "Save a Fixture (Hub/spindle) file"}));
      EXPECT_TRUE(st.ExitDone);
      EXPECT_NE(ReadWholeFile(design).find("my design"), std::string::npos);
      EXPECT_NE(ReadWholeFile(tables).find("my tables"), std::string::npos);
      EXPECT_NE(ReadWholeFile(names.at("Save a Fixture (Hub/spindle) file")).find("my fixture"), std::string::npos);
    }
  }
}

}  // namespace
