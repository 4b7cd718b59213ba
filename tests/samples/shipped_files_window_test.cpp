// Every command of the menus that opens a file of the program's folder (a Files > New or
// Rear > New template, a demonstration set, a course sample) leaves that file as shipped
// when the user saves: each file the command opened, front, rear or path, is a new design
// that its Save and the Yes of its close question cannot write over the shipped file, and
// the Save commands of the window ask for a name of the design's own.

#include <QFileDialog>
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
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/path_commands.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/files/sample_commands.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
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
          // The user's own file, and a built-in demonstration, which no file holds.
          if (!kind->FileName(n).starts_with(program.Dir())) continue;
          kindsOpened.insert(kind->Name);
          const std::string_view name = kind->Name;
          // Save under its own name: the current file's Save, the path's Save.
          Change(*kind, n, "Saved " + std::to_string(++edits));
          if (name == "front geometry file") st.nGeoFeature = n, SaveCurrentFile();
          if (name == "rear geometry file") st.nRearFeature = n, SaveCurrentRearFile();
          if (name == "path file") SavePathFile(hooks);
          // Yes to the question of its close, and of leaving (which saves beside a file
          // whose overwrite is refused).
          for (const tSaveOffer why : {tSaveOffer::Closing, tSaveOffer::Leaving}) {
            Change(*kind, n, "Saved " + std::to_string(++edits));
            messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
            EXPECT_EQ(OfferToSave(*kind, n, why), tOfferAnswer::Stay);
            messages->answers.clear();
            EXPECT_TRUE(kind->Changed(n)) << kind->FileName(n);
          }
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

}  // namespace
