// Leaving the program and closing a file, over every kind of file a user changes (the
// table of open-file kinds) and every way out the menus offer (their Close, Exit, Quit
// and Shut Down items) and the window's close box: a changed file is asked about with Yes,
// No and Cancel, Yes saves it, No lets it go unsaved, Cancel keeps everything, an
// unchanged file is not asked about; Enter, Esc and the question box's own close button
// keep the work, on the program's real boxes; and a save that fails while leaving ends
// nothing.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <QAction>
#include <QMessageBox>

#include "core/file_path.h"
#include "core/open_file_kind.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "geometry/table_file.h"
#include "jigs/fixture_data.h"
#include "mainwindow/build_menu/fixture_files.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_menu_commands.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/modal.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/typing.h"
#include "tests/support/unwritable_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::TestCar;
using testing_support::WriteWholeFile;

// ---- the files of every kind ----

// How the test opens a file of a kind and changes an open one as an edit of the user
// would (its save then writes other bytes than its file holds). Every kind of the table
// of open-file kinds needs a row here: a kind added there without one fails the tests.
struct tKindCase {
  const char* Kind;                // the kind's name in the table
  std::vector<const char*> Files;  // the files of the kind the test keeps open
  void (*Open)(TMainForm& window, const std::string& file);
  void (*Change)(int n, const std::string& edit);
};

void OpenFront(TMainForm& window, const std::string& file) {
  MainWindowState.CurrentFileName = file;
  LoadGeometryFile(false, window);
}

void ChangeGeometry(tGeometryUnit& file, const std::string& edit) {
  file.Geometry().Description = edit;
  file.AcceptEdit();
}

const tKindCase kKindCases[] = {
    {"front geometry file",
     {"front1.gem", "front2.gem"},
     OpenFront,
     [](int n, const std::string& edit) { ChangeGeometry(MainWindowState.GeoFile(n), edit); }},
    {"rear geometry file",
     {"rear.gem"},
     [](TMainForm& window, const std::string& file) {
       MainWindowState.CurrentFileName = file;
       LoadGeoRearFile(false, window);
     },
     [](int n, const std::string& edit) { ChangeGeometry(MainWindowState.RearFile(n), edit); }},
    {"path file",
     {"moves.pth"},
     [](TMainForm& window, const std::string& file) {
       MainWindowState.CurrentFileName = file;
       OpenPathFile(window);
     },
     [](int, const std::string& edit) {
       MainWindowState.Path.Data.Description = edit;
       MainWindowState.Path.Changed = true;
     }},
    {"design table set",
     {"design.tbl"},
     [](TMainForm& window, const std::string& file) {
       MainWindowState.CurrentFileName = file;
       LoadTableFile(window);
     },
     [](int, const std::string& edit) {
       TableLayouts.UserTableTitles[2] = edit;
       TableFiles.DesignFile.SetModified(true);
     }},
    {"quick table set",
     {"quick.tbq"},
     [](TMainForm& window, const std::string& file) {
       MainWindowState.CurrentFileName = file;
       LoadQuickTableFile(window);
     },
     [](int, const std::string& edit) {
       TableLayouts.QuickTableTitle = edit;
       TableFiles.QuickFile.SetModified(true);
     }},
    {"fixture file",
     {"hub.fix"},
     [](TMainForm& window, const std::string& file) { LoadFixtureFile(file, window); },
     [](int, const std::string& edit) {
       FixtureFile.FixtureData.Rec.Description = edit;
       FixtureFile.FixtureData.Changed = true;
     }},
};

const tKindCase& CaseOf(const tOpenFileKind& kind) {
  for (const tKindCase& test : kKindCases)
    if (std::string_view(test.Kind) == kind.Name) return test;
  ADD_FAILURE() << "no test case opens a " << kind.Name;
  return kKindCases[0];
}

// One open file as the table of kinds gives it, with what its file on disk holds.
struct tOpenFile {
  const tOpenFileKind* Kind;
  std::string Name, Question, Disk;
  bool Changed;
  bool operator==(const tOpenFile&) const = default;
};

void PrintTo(const tOpenFile& file, std::ostream* out) {
  *out << file.Kind->Name << " " << file.Name << (file.Changed ? " (changed)" : "");
}

std::string ButtonsWord(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo: return "Yes, No";
    case Buttons::YesNoCancel: return "Yes, No, Cancel";
    case Buttons::YesNoHelp: return "Yes, No, Help";
    case Buttons::OkCancel: return "OK, Cancel";
  }
  return "";
}

std::vector<tOpenFile> OpenFiles() {
  std::vector<tOpenFile> files;
  for (const tOpenFileKind* kind : OpenFileKinds())
    for (int n = 1; n <= kind->Count(); ++n) {
      const bool changed = kind->Changed(n);
      files.push_back(
          {kind, kind->FileName(n), changed ? kind->Question(n) : "", ReadWholeFile(kind->FileName(n)), changed});
    }
  return files;
}

const tOpenFile* Find(const std::vector<tOpenFile>& files, const tOpenFile& file) {
  for (const tOpenFile& open : files)
    if (open.Kind == file.Kind && open.Name == file.Name) return &open;
  return nullptr;
}

// The files of every kind in one folder: two front files, a rear file, a path, both
// table sets and a fixture, written once through the program's own writers.
class tEveryKind {
public:
  explicit tEveryKind(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    for (const char* front : {"front1.gem", "front2.gem"})
      WriteWholeFile(File(front), ReadWholeFile(TestCar("double_aarm_front.gem")));
    WriteWholeFile(File("rear.gem"), ReadWholeFile(TestCar("four_link_panhard_rear.gem")));
    tPathData path;
    path.DefaultPathData();
    path.AddCurrent(0, "Bump", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_TRUE(path.SavePathData(File("moves.pth"), true));
    for (const bool user : {true, false}) {
      tGeoTable tables;
      tables.Init(user);
      tables.DefaultGeoTable();
      EXPECT_TRUE(tables.SaveGeoTable(File(user ? "design.tbl" : "quick.tbq"), true));
    }
    tFixtureData fixture;
    fixture.Init();
    fixture.DefaultFixtureData();
    EXPECT_TRUE(fixture.SaveFixtureData(File("hub.fix"), true, 1));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
      originals_[entry.path().string()] = ReadWholeFile(entry.path().string());
  }

  std::string File(const char* name) const { return (folder_ / name).string(); }
  const fs::path& Folder() const { return folder_; }

  // Opens, kind by kind in the table's order, each of the files above that is not open.
  void OpenWhatIsClosed(TMainForm& window) const {
    for (const tOpenFileKind* kind : OpenFileKinds()) {
      const tKindCase& test = CaseOf(*kind);
      for (const char* name : test.Files) {
        bool open = false;
        for (int n = 1; n <= kind->Count(); ++n) open = open || kind->FileName(n) == File(name);
        if (!open) test.Open(window, File(name));
      }
    }
    window.PrepareMenus();
  }

  // Every open file changed by an edit no earlier one made.
  void ChangeEveryFile() {
    for (const tOpenFileKind* kind : OpenFileKinds()) ChangeFilesOf(*kind);
  }
  void ChangeFilesOf(const tOpenFileKind& kind) {
    for (int n = 1; n <= kind.Count(); ++n) CaseOf(kind).Change(n, "Edit" + std::to_string(++edits_));
  }
  // Every open file saved that holds a change (replacing its old file).
  static void SaveEveryFile();

  // The folder as it was written, the files as they were.
  void PutBack() const {
    std::error_code ignored;
    fs::remove(folder_, ignored);
    fs::create_directories(folder_);
    for (const auto& [name, bytes] : originals_) WriteWholeFile(name, bytes);
  }

private:
  fs::path folder_;
  std::map<std::string, std::string> originals_;
  int edits_ = 0;
};

// ---- the user who answers ----

// How the user answers: the save questions, and "Leave Tarvix3?". A Cancel where the
// question offers none is No.
struct tAnswers {
  const char* Name;
  bool Changed;  // the files are changed before the way out is taken
  Answer Save, Leave;
};

// Answers the program's questions as the answers say (Yes to replacing an old file, even
// one written since it was read, each other question its safe answer) and hears everything said, while it lives.
class tAnsweringUser : public platform::MessageHandler {
public:
  struct tAsked {
    std::string Text;
    Buttons Offered;
  };

  explicit tAnsweringUser(tAnswers answers) : answers_(answers), route_(*this) {}

  void Show(platform::MessageKind, const std::string& text) override { Said.push_back(text); }
  Answer Ask(const std::string& text, Buttons buttons, Answer safe) override {
    Asked.push_back({text, buttons});
    if (text == "Leave Tarvix3?") return answers_.Leave;
    if (IsSaveQuestion(text)) {
      const Answer answer = ForFile ? ForFile(text) : answers_.Save;
      return answer == Answer::Cancel && buttons != Buttons::YesNoCancel ? Answer::No : answer;
    }
    // Replace the old file, also one written since it was read (the test puts files back).
    if (text.find("already exists") != std::string::npos || text.find("has been written since") != std::string::npos)
      return Answer::Yes;
    return safe;
  }

  static bool IsSaveQuestion(const std::string& text) {
    return text.rfind("Do you want to SAVE", 0) == 0 || text.rfind("This was originally a .GEO", 0) == 0;
  }
  bool WasAsked(const std::string& question) const {
    return std::any_of(Asked.begin(), Asked.end(), [&](const tAsked& asked) { return asked.Text == question; });
  }
  const tAsked* AskedAbout(const tOpenFile& file) const {
    for (const tAsked& asked : Asked)
      if (asked.Text == file.Question) return &asked;
    return nullptr;
  }

  std::vector<tAsked> Asked;
  std::vector<std::string> Said;
  // Another answer for some files' questions.
  std::function<Answer(const std::string& question)> ForFile;

private:
  tAnswers answers_;
  platform::ScopedMessageRoute route_;
};

void tEveryKind::SaveEveryFile() {
  tAnsweringUser user({"", true, Answer::Yes, Answer::Yes});
  for (const tOpenFileKind* kind : OpenFileKinds())
    for (int n = 1; n <= kind->Count(); ++n)
      if (kind->Changed(n)) {
        EXPECT_TRUE(kind->Save(n, tSaveOffer::Closing)) << kind->FileName(n);
      }
}

// ---- the ways out ----

// Every item of the menus that closes or leaves something: its caption says Close, Exit,
// Quit or Shut Down. "" stands for the window's close box.
std::vector<std::string> WaysOut() {
  std::vector<std::string> ways;
  for (const std::span<const tMenuEntry> table : {MainMenuTable(), PopupMenuTable()})
    for (std::size_t k = 0; k < table.size(); ++k) {
      const tMenuEntry& entry = table[k];
      const bool opensSubmenu = k + 1 < table.size() && table[k + 1].Level > entry.Level;
      if (entry.Level == 0 || IsSeparator(entry) || opensSubmenu) continue;
      std::string caption = entry.Caption;
      std::erase(caption, '&');
      for (const char* word : {"Close", "Exit", "Quit", "Shut Down"})
        if (caption.find(word) != std::string::npos) {
          ways.push_back(entry.Name);
          break;
        }
    }
  ways.push_back("");
  return ways;
}

// Whether the way out leaves the program (its caption is Exit, Quit or Shut Down ...; the
// close box) rather than closing files of one kind.
bool LeavesTheProgram(const std::string& way) {
  if (way.empty()) return true;
  for (const std::span<const tMenuEntry> table : {MainMenuTable(), PopupMenuTable()})
    for (const tMenuEntry& entry : table)
      if (way == entry.Name) {
        std::string caption = entry.Caption;
        std::erase(caption, '&');
        return caption == "Exit" || caption == "Quit" || caption.find("Shut Down") != std::string::npos;
      }
  return false;
}

std::string Shown(const std::string& way) { return way.empty() ? "the close box" : way; }

void TakeWayOut(TMainForm& window, const std::string& way) {
  if (way.empty()) {
    window.close();
    return;
  }
  QAction* action = window.Command(way.c_str());
  ASSERT_NE(action, nullptr) << way;
  action->trigger();
}

class LeavingTest : public MainWindowTest {
protected:
  // What is solved plays no part in what is offered for saving: a solver that solves
  // nothing keeps each of the many openings cheap.
  LeavingTest() : files(folder.Path() / "cars") {
    InstallSolverHook({[](tGeometryUnit&, const tComputeRequest&) {}, [](const tGeometryUnit&) { return false; },
                       [](tGeometryUnit&, platform::Canvas*) {}});
  }

  // A started window with every kind of file open. A window the program left is shown
  // again as the Shut Down Test leaves it, with every file let go: a new start costs a
  // tenth of a second each time, and starts nothing this test is about.
  TMainForm& WindowWithEveryKind() {
    if (!window) window = StartWindow();
    if (!window->isVisible()) {
      MainWindowState.ExitDone = false;
      window->show();
    }
    files.OpenWhatIsClosed(*window);
    return *window;
  }

  tEveryKind files;
  std::unique_ptr<TMainForm> window;
};

TEST_F(LeavingTest, EveryWayOutAndEveryCloseOffersEachChangedFileOfEveryKindAsTheUserAnswers) {
  const tAnswers kAnswers[] = {{"Yes", true, Answer::Yes, Answer::Yes},
                               {"No", true, Answer::No, Answer::Yes},
                               {"Cancel", true, Answer::Cancel, Answer::No},
                               {"unchanged", false, Answer::Yes, Answer::Yes}};
  // The kinds each Close of a kind's own (not leaving the program) asked about and closed.
  std::set<std::string> closedByTheirOwnClose;
  for (const std::string& way : WaysOut()) {
    // A way that asks nothing hears no answer; one that offers no Cancel and does not ask
    // whether to leave hears Cancel as No. Their runs would repeat the one before.
    bool asksToSave = true, offersAWayBack = true;
    for (const tAnswers& answers : kAnswers) {
      if (answers.Changed && answers.Save != Answer::Yes && !asksToSave) continue;
      if (answers.Save == Answer::Cancel && !offersAWayBack) continue;
      SCOPED_TRACE(Shown(way) + " answered " + answers.Name);
      TMainForm& shown = WindowWithEveryKind();
      if (answers.Changed) files.ChangeEveryFile();
      else tEveryKind::SaveEveryFile();
      const std::vector<tOpenFile> before = OpenFiles();
      ASSERT_EQ(before.size(), 7u);
      std::vector<tOpenFile> after;
      bool leaving = false, keptEverything = false;
      {
        tAnsweringUser user(answers);
        TakeWayOut(shown, way);
        after = OpenFiles();
        const bool leaveAsked = user.WasAsked("Leave Tarvix3?");
        leaving = way.empty() || leaveAsked;
        bool cancelOffered = false;
        for (const auto& asked : user.Asked) cancelOffered = cancelOffered || asked.Offered == Buttons::YesNoCancel;
        keptEverything =
            (answers.Save == Answer::Cancel && cancelOffered) || (leaveAsked && answers.Leave == Answer::No);
        if (answers.Save == Answer::Yes && answers.Changed)
          asksToSave = std::any_of(user.Asked.begin(), user.Asked.end(),
                                   [](const auto& asked) { return tAnsweringUser::IsSaveQuestion(asked.Text); });
        if (answers.Save == Answer::No) offersAWayBack = cancelOffered || leaveAsked;

        if (!answers.Changed) {
          for (const tOpenFile& file : before) EXPECT_FALSE(file.Changed) << file.Name;
          for (const auto& asked : user.Asked) EXPECT_FALSE(tAnsweringUser::IsSaveQuestion(asked.Text)) << asked.Text;
        }
        for (const tOpenFile& file : before) {
          SCOPED_TRACE(file.Name);
          const tOpenFile* now = Find(after, file);
          const std::string disk = ReadWholeFile(file.Name);
          const tAnsweringUser::tAsked* asked = file.Changed ? user.AskedAbout(file) : nullptr;
          if (!asked) {
            // Nobody asked: an unchanged file may go; a changed one stays open, changed.
            EXPECT_EQ(disk, file.Disk);
            if (!file.Changed) continue;
            ASSERT_NE(now, nullptr) << "closed without a question";
            EXPECT_TRUE(now->Changed);
            continue;
          }
          // The question names the file; every way out offers Cancel.
          EXPECT_NE(asked->Text.find(FileNamePart(file.Name)), std::string::npos) << asked->Text;
          EXPECT_EQ(ButtonsWord(asked->Offered), ButtonsWord(Buttons::YesNoCancel)) << asked->Text;
          if (keptEverything) {
            EXPECT_EQ(after, before) << "Cancel keeps every file open, changed and unsaved";
          } else if (answers.Save == Answer::Yes) {
            EXPECT_NE(disk, file.Disk) << "Yes saves the file";
            EXPECT_TRUE(now == nullptr || !now->Changed);
          } else {
            EXPECT_EQ(disk, file.Disk) << "No leaves the file on disk as it was";
            EXPECT_EQ(now, nullptr) << "No lets the file go";
            if (!leaving && now == nullptr) closedByTheirOwnClose.insert(file.Kind->Name);
          }
        }
      }
      if (leaving && !keptEverything) {
        EXPECT_TRUE(after.empty()) << "leaving lets every file go";
      }
    }
  }
  for (const tOpenFileKind* kind : OpenFileKinds())
    EXPECT_TRUE(closedByTheirOwnClose.contains(kind->Name)) << "no Close asked about and closed a " << kind->Name;
}

// A user who ends a question box without choosing Yes or No: the default button taken
// with Enter, Esc, or the box closed by its title bar's button.
struct tUnchosenEnd {
  const char* Name;
  void (*End)(QMessageBox& box);
};

QWidget& KeyTarget(QMessageBox& box) { return box.focusWidget() ? *box.focusWidget() : box; }

const tUnchosenEnd kUnchosenEnds[] = {
    {"Enter", [](QMessageBox& box) { testing_support::PressKey(KeyTarget(box), Qt::Key_Return); }},
    {"Esc", [](QMessageBox& box) { testing_support::PressKey(KeyTarget(box), Qt::Key_Escape); }},
    {"its close button", [](QMessageBox& box) { box.close(); }},
};

TEST_F(LeavingTest, EnterEscOrClosingTheSaveQuestionAtAnyWayOutKeepsEveryFileOfEveryKind) {
  // The kinds whose question each way out asked.
  std::map<std::string, std::set<std::string>> askedAt;
  for (const tOpenFileKind* kind : OpenFileKinds()) {
    SCOPED_TRACE(kind->Name);
    WindowWithEveryKind();
    tEveryKind::SaveEveryFile();
    files.ChangeFilesOf(*kind);
    for (const std::string& way : WaysOut())
      for (const tUnchosenEnd& end : kUnchosenEnds) {
        SCOPED_TRACE(Shown(way) + ", the question ended by " + end.Name);
        TMainForm& shown = WindowWithEveryKind();
        const std::vector<tOpenFile> before = OpenFiles();
        const int screen = MainWindowState.CurrentForm;
        std::vector<std::string> questions;
        {
          // The program's own boxes, each shown and ended as the user ends it; any
          // other dialog is cancelled.
          platform::MessageBoxHandler boxes;
          platform::ScopedMessageRoute route(boxes);
          platform::ScopedModalRunner runner([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box) return static_cast<int>(QDialog::Rejected);
            box->show();
            // What a way out only says (nothing to close) is read and let go.
            if (!box->button(QMessageBox::Yes)) {
              testing_support::PressKey(KeyTarget(*box), Qt::Key_Return);
              return box->result();
            }
            questions.push_back(box->text().toStdString());
            EXPECT_NE(box->button(QMessageBox::Cancel), nullptr) << questions.back();
            end.End(*box);
            EXPECT_FALSE(box->isVisible()) << end.Name << " did not end " << questions.back();
            return box->result();
          });
          TakeWayOut(shown, way);
        }
        // A Close of another kind may close its own unchanged files.
        const std::vector<tOpenFile> after = OpenFiles();
        for (const tOpenFile& file : before) {
          if (!file.Changed) continue;
          const tOpenFile* now = Find(after, file);
          ASSERT_NE(now, nullptr) << file.Name << " closed";
          EXPECT_EQ(*now, file) << "it stays changed, its file on disk untouched";
        }
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FALSE(MainWindowState.ExitDone);
        EXPECT_FALSE(fs::exists(SettingsFile()));
        // Staying leaves the user on the screen the way out was taken from.
        if (LeavesTheProgram(way)) {
          EXPECT_EQ(MainWindowState.CurrentForm, screen);
        }
        for (const std::string& question : questions) {
          EXPECT_TRUE(tAnsweringUser::IsSaveQuestion(question)) << question;
          for (const tOpenFile& file : before)
            if (file.Question == question) askedAt[kind->Name].insert(way);
        }
      }
  }
  for (const tOpenFileKind* kind : OpenFileKinds()) {
    SCOPED_TRACE(kind->Name);
    // Its question came at the close box, at Files > Exit and at a Close of its own.
    EXPECT_TRUE(askedAt[kind->Name].contains(""));
    EXPECT_TRUE(askedAt[kind->Name].contains("FilesExitMenu"));
    EXPECT_GE(askedAt[kind->Name].size(), 3u);
  }
}

TEST_F(LeavingTest, ASaveThatFailsWhileLeavingOrClosingIsSaidOnceAndEndsAndClosesNothing) {
  TMainForm& shown = WindowWithEveryKind();
  files.ChangeEveryFile();
  // Faults that stop a save whoever runs the test (root writes into a read-only folder).
  struct tFault {
    const char* Name;
    void (*Make)(const fs::path& folder);
  };
  const tFault kFaults[] = {
      {"its folder removed", [](const fs::path& folder) { fs::remove_all(folder); }},
      {"its folder replaced by a file",
       [](const fs::path& folder) {
         fs::remove_all(folder);
         WriteWholeFile(folder.string(), "not a folder");
       }},
      {"a read-only folder", nullptr},
  };
  // The ways out that asked about a file of each kind.
  std::map<std::string, std::set<std::string>> askedBy;
  for (const tFault& fault : kFaults) {
    SCOPED_TRACE(fault.Name);
    std::optional<testing_support::UnwritableFolder> locked;
    if (fault.Make) {
      fault.Make(files.Folder());
    } else {
      locked.emplace(files.Folder());
      if (locked->Writable()) continue;  // nothing to show where the folder stays writable
    }
    const std::vector<tOpenFile> before = OpenFiles();
    for (const tOpenFileKind* failing : OpenFileKinds())
      for (const std::string& way : WaysOut()) {
        SCOPED_TRACE(Shown(way) + ", saving the " + failing->Name);
        // Yes for the failing kind's files; the others are kept by a Close (Cancel) and left
        // unsaved while leaving (No), so that the walk reaches the failing file.
        const Answer others = LeavesTheProgram(way) ? Answer::No : Answer::Cancel;
        tAnsweringUser user({"", true, others, Answer::Yes});
        std::string failed;
        user.ForFile = [&](const std::string& question) {
          for (const tOpenFile& file : before)
            if (file.Kind == failing && file.Question == question) {
              failed = file.Name;
              return Answer::Yes;
            }
          return others;
        };
        TakeWayOut(shown, way);
        EXPECT_EQ(OpenFiles(), before) << "every file stays open and changed";
        EXPECT_FALSE(user.WasAsked("Leave Tarvix3?"));
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FALSE(MainWindowState.ExitDone);
        EXPECT_FALSE(fs::exists(SettingsFile()));
        if (failed.empty()) continue;
        askedBy[failing->Name].insert(way);
        const auto naming = std::count_if(user.Said.begin(), user.Said.end(), [&](const std::string& text) {
          return text.find(FileNamePart(failed)) != std::string::npos;
        });
        EXPECT_EQ(naming, 1) << "the failure is said once";
        for (const std::string& text : user.Said)
          if (text.find(FileNamePart(failed)) != std::string::npos) {
            EXPECT_EQ(text.rfind("Did NOT save " + failed, 0), 0u) << text;
          }
      }
    locked.reset();
    files.PutBack();
  }
  for (const tOpenFileKind* kind : OpenFileKinds()) {
    EXPECT_TRUE(askedBy[kind->Name].contains("")) << "the close box asked about no " << kind->Name;
    EXPECT_GE(askedBy[kind->Name].size(), 2u) << kind->Name;
  }

  // The folder back, the work is all there to be saved.
  const std::vector<tOpenFile> kept = OpenFiles();
  {
    tAnsweringUser user({"", true, Answer::Yes, Answer::Yes});
    TakeWayOut(shown, "FilesExitMenu");
  }
  EXPECT_TRUE(MainWindowState.ExitDone);
  for (const tOpenFile& file : kept) EXPECT_NE(ReadWholeFile(file.Name), file.Disk) << file.Name;
}

}  // namespace
