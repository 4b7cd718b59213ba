#include "tests/mainwindow/support/edits_in_sequence.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "core/form_state_strings.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/record_changes.h"
#include "geometry/table_layouts.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/every_control.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

using platform::Answer;

namespace {

using Record = TSuspensionGeometryRecord;

tGeometryUnit& Car() { return MainWindowState.GeoFile(1); }

std::unique_ptr<Record> CopyOfCar() { return std::make_unique<Record>(Car().Geometry()); }

QWidget& PanelControl(TMainForm& window, const char* name) {
  QWidget* control = window.EditPanelControl(name);
  if (!control) control = window.ControlWidget(name);
  if (!control) control = window.findChild<QWidget*>(name);
  if (!control) throw std::runtime_error(std::string("no control named ") + name);
  return *control;
}

// The box's value plus `delta`, typed.
void TypeBy(TMainForm& window, const char* box, double delta) {
  auto& edit = dynamic_cast<QLineEdit&>(PanelControl(window, box));
  TypeAndEnter(edit, QString::number(edit.text().trimmed().toDouble() + delta, 'f', 3).toStdString());
}

void ClickPanel(TMainForm& window, const char* name) { dynamic_cast<QAbstractButton&>(PanelControl(window, name)).click(); }

// Runs a command whose forms are handed to `script`; any other form is closed by its close box.
void RunScripted(TMainForm& window, const char* command, const char* form, const std::function<void(QDialog&)>& script) {
  ScopedFormScript forms([&](QDialog& dialog) {
    if (dialog.objectName() == form) script(dialog);
    else dialog.close();
  });
  QAction* action = window.Command(command);
  if (!action) throw std::runtime_error(std::string("no command named ") + command);
  action->trigger();
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines in which two texts differ, for a failure that says where.
std::string LinesApart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::ostringstream out;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
    if (x != y) out << "\n  line " << k + 1 << ": " << x << "\n       vs " << y;
  }
  return out.str();
}

// The file is marked changed exactly when a save would now write other bytes than the
// file holds on disk.
::testing::AssertionResult MarkedExactly(const std::string& path, const std::string& scratch) {
  if (!Car().SaveGeometryFile(scratch, true, false, false)) return ::testing::AssertionFailure() << "no save";
  const std::string written = ReadWholeFile(scratch), held = ReadWholeFile(path);
  if (Car().Geometry().GeometryChanged == (written != held)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "marked " << Car().Geometry().GeometryChanged << ", the save would write"
                                       << LinesApart(LinesOf(written), LinesOf(held));
}

// The file's text without the lines every solve writes anew from the wheel values: the
// hub centres, their extensions and the tire contacts, and the points' check sum.
std::vector<std::string> EditedText(const Record& record) {
  std::vector<std::string> kept;
  for (const std::string& line : GeometryFileText(record)) {
    std::istringstream fields(line);
    int point = 0;
    const bool pointLine = static_cast<bool>(fields >> point) && line.size() == 35;
    if (pointLine && (point == -1 || (point % 100 >= 10 && point % 100 <= 13))) continue;
    kept.push_back(line);
  }
  return kept;
}

// Whether the car would be saved to the bytes `expected` would be, its solved points aside.
void ExpectFileText(const Record& expected, const std::string& what) {
  const std::vector<std::string> now = EditedText(Car().Geometry()), wanted = EditedText(expected);
  EXPECT_TRUE(now == wanted) << what << LinesApart(now, wanted);
}

// The stand-in for the spring and force editor: a stiffer right spring, accepted.
void StifferRightSpring(tForcesEditorRequest& request) {
  request.Record.RightSpring.SetSimpleRate(request.Record.RightSpring.GetSimpleRate() + 25.0);
  request.Accepted = true;
}

}  // namespace

void TypeAndEnter(QWidget& box, const std::string& text) {
  box.setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(&box)) edit->selectAll();
  for (const QChar c : QString::fromStdString(text)) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
}

void OpenEditPanel(TMainForm& window) {
  window.Command("FilesEditOneMenu")->trigger();
  ClickPanel(window, "SuspensionButton");
}

std::vector<tEditKind> MainWindowEditKinds() {
  return {
      {"upper ball joint Z typed",
       [](TMainForm& w) {
         OpenEditPanel(w);
         TypeBy(w, "Var5ZEdit", 0.5);
       },
       true},
      {"track typed",
       [](TMainForm& w) {
         OpenEditPanel(w);
         TypeBy(w, "Var7YEdit", 1.0);
       },
       true},
      {"lower ball joint X by its up-down",
       [](TMainForm& w) {
         OpenEditPanel(w);
         dynamic_cast<QToolButton&>(Child<QToolButton>(PanelControl(w, "Var2xUpDown"), "Up")).click();
       },
       true},
      {"fixture's upper A-arm location typed (the fixture built first)",
       [](TMainForm& w) {
         // The first value typed builds the fixture and waits; the second is taken.
         for (int typed = 0; typed < 2; ++typed) {
           OpenEditPanel(w);
           ClickPanel(w, "FixtureButton");
           TypeBy(w, "Var1XEdit", 0.25);
         }
       },
       true},
      {"spring attachment chosen",
       [](TMainForm& w) {
         OpenEditPanel(w);
         ClickPanel(w, "AuxiliaryButton");
         auto& combo = dynamic_cast<QComboBox&>(PanelControl(w, "EditComboBox1"));
         emit combo.textActivated("2 is Upper A-arm");
       }},
      {"notes typed",
       [](TMainForm& w) {
         OpenEditPanel(w);
         ClickPanel(w, "NotesButton");
         dynamic_cast<QPlainTextEdit&>(PanelControl(w, "EditMemo")).setPlainText("front end\nsecond try");
       }},
      {"spring rate in the forces editor", [](TMainForm& w) { w.Command("EditSpringForces")->trigger(); }},
      {"points moved (Build > Move points)",
       [](TMainForm& w) {
         RunScripted(w, "BuildMovePoints", "GeoMovePointsForm", [](QDialog& form) {
           Type(form, "ZaxisEdit", "0.5");
           Click(form, "ProcessButton");
           Click(form, "AcceptButton");
         });
       }},
      {"track width designed (Build > Track width)",
       [](TMainForm& w) {
         w.Command("BuildTrackWidthMenu")->trigger();
         TypeBy(w, "Design5Edit", 1.0);
         ClickPanel(w, "ImplementButton");
       }},
      {"units Metric and back to Standard",
       [](TMainForm& w) {
         w.Command("UtilityUnitsMetricMenu")->trigger();
         w.Command("UtilityUnitsStandardMenu")->trigger();
       }},
  };
}

EditsInSequenceTest::EditsInSequenceTest() {
  // A program that links the spring and force editor edits with it; the others with a
  // stand-in that accepts a stiffer right spring.
  if (!ForcesEditorInstalled()) {
    InstallForcesEditor(StifferRightSpring);
    standInEditor_ = true;
  }
}

EditsInSequenceTest::~EditsInSequenceTest() {
  if (window) window->close();
  window.reset();
  if (standInEditor_) InstallForcesEditor({});
}

std::string EditsInSequenceTest::OpenCopy(const std::string& car) {
  if (!window) window = StartWindow();
  const std::string path = folder.File("car" + std::to_string(++copies_) + ".gem");
  std::filesystem::copy_file(TestCar(car), path);
  RunWithFile(*window, "FilesOpenMenu", path);
  return path;
}

void EditsInSequenceTest::CloseAll() {
  // Nothing is kept: every offer to save is declined.
  messages->answers.assign(20, Answer::No);
  ScopedFormScript forms([](QDialog& dialog) { dialog.close(); });
  Run(*window, "FilesCloseAllMenu");
  messages->answers.clear();
}

void EditsInSequenceTest::CheckPair(const tEditKind& first, const tEditKind& second, const std::string& car) {
  SCOPED_TRACE(first.Name + ", then " + second.Name);
  const std::string path = OpenCopy(car);
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  const std::string scratch = folder.File("scratch.gem");
  // Every question the edits ask is answered Yes: the edit is wanted.
  messages->answers.assign(50, Answer::Yes);
  const auto opened = CopyOfCar();
  // A row whose controls are missing fails its pairs, not the whole table.
  const auto apply = [&](const tEditKind& kind) {
    try {
      kind.Apply(*window);
      return true;
    } catch (const std::exception& e) {
      ADD_FAILURE() << kind.Name << ": " << e.what();
      return false;
    }
  };
  if (!apply(first)) return CloseAll();
  EXPECT_TRUE(MarkedExactly(path, scratch)) << "after " << first.Name;
  const auto afterFirst = CopyOfCar();
  if (!apply(second)) return CloseAll();
  EXPECT_TRUE(MarkedExactly(path, scratch)) << "after " << second.Name;

  // "Undo editing" takes back the latest of the panel's own edits and nothing else, also
  // when the panel was left and opened again.
  const auto undo = [&] {
    OpenEditPanel(*window);
    ClickPanel(*window, "UndoEditButton");
  };
  if (second.PanelUndo) {
    undo();
    ExpectFileText(*afterFirst, "undo of " + second.Name);
    EXPECT_TRUE(MarkedExactly(path, scratch));
  }
  if (first.PanelUndo) {
    // What the first edit changed goes back, what the second changed of other fields stays.
    const auto expected = CopyOfCar();
    tRecordChanges::Between(*opened, *afterFirst).TakeBack(*expected);
    if (!second.PanelUndo) {
      EXPECT_NE(GeometryFileText(*expected), GeometryFileText(*afterFirst));
    }
    undo();
    ExpectFileText(*expected, "undo of " + first.Name);
    EXPECT_TRUE(MarkedExactly(path, scratch));
  }
  messages->answers.clear();

  // The file saved opens again with the bytes it was saved with.
  const std::vector<std::string> text = GeometryFileText(Car().Geometry());
  messages->answers.assign(5, Answer::Yes);
  Run(*window, "FilesSaveMenu");
  messages->answers.clear();
  EXPECT_FALSE(Car().Geometry().GeometryChanged);
  tGeometryUnit reopened;
  reopened.Init(Car().Geometry().Metric_Units);
  ASSERT_TRUE(reopened.ReadGeometryFile(path, false));
  EXPECT_EQ(GeometryFileText(reopened.Geometry()), text);
  reopened.Done();
  CloseAll();
}

void EditsInSequenceTest::ExpectEditsInSequenceKeepTheirWord(const std::vector<tEditKind>& kinds,
                                                             const std::string& car) {
  for (const tEditKind& first : kinds)
    for (const tEditKind& second : kinds) {
      if (&first == &second) continue;
      CheckPair(first, second, car);
      if (HasFatalFailure()) return;
    }
}

std::vector<std::string> EditsInSequenceTest::ProgramSnapshot() {
  std::vector<std::string> snapshot;
  EXPECT_TRUE(WriteProgramSettings());
  for (std::string& line : LinesOf(ReadWholeFile(SettingsFile()))) {
    // Where a form stood on the screen is remembered whatever its answer, in its state
    // string (the window's own, a form's or one a group of forms shares), and so is when
    // a recent file was opened.
    const std::string key = line.substr(0, line.find('='));
    if (key == "MainParms" || std::ranges::find(kFormStateKeys, key) != kFormStateKeys.end() ||
        line.find("=State=") != std::string::npos || key.starts_with("Opened"))
      continue;
    snapshot.push_back(std::move(line));
  }
  for (int k = 1; k <= MainWindowState.nGeoFiles; ++k)
    for (const std::string& line : GeometryFileText(MainWindowState.GeoFile(k).Geometry())) snapshot.push_back(line);
  // The result tables as their files would hold them.
  const auto table = [&](int number, const std::string& title, const TableLayout& layout) {
    std::string line;
    EncodeGeoTable(number, title, layout, line);
    snapshot.push_back(line);
  };
  table(0, "", TableLayouts.StandardTable);
  for (int n = 1; n <= 9; ++n) table(n, TableLayouts.UserTableTitles[n], TableLayouts.UserTables[n]);
  table(kQuickTableNumber, TableLayouts.QuickTableTitle, TableLayouts.QuickTable);
  return snapshot;
}

void EditsInSequenceTest::ExpectDialogsLeaveNoTrace(const std::vector<tDialogKind>& dialogs, const std::string& car) {
  for (const tDialogKind& d : dialogs) {
    SCOPED_TRACE(d.Name);
    const std::string path = OpenCopy(car);
    // Opens the dialog and hands it to `script`; forms it opens on its own are closed by
    // their close box, and every question is answered Yes.
    const auto drive = [&](const std::function<void(QDialog&)>& script) {
      bool driven = false;
      messages->answers.assign(100, Answer::Yes);
      {
        ScopedFormScript forms([&](QDialog& dialog) {
          if (!driven && dialog.objectName().toStdString() == d.Form) {
            driven = true;
            script(dialog);
          } else {
            dialog.close();
          }
        });
        d.Open(*window);
      }
      messages->answers.clear();
      EXPECT_TRUE(driven) << d.Form;
    };
    // What opening the dialog does (a screen, a mode) is not the dialog's: the state to
    // come back to is taken after one opening cancelled at once.
    std::vector<std::string> buttons;
    const auto openedOnce = [&] {
      drive([&](QDialog& dialog) {
        buttons.clear();
        for (const QPushButton* b : dialog.findChildren<QPushButton*>()) {
          const std::string name = b->objectName().toStdString();
          if (!name.empty() && name != d.Cancel && name != "HelpButton" && !d.Leave.count(name))
            buttons.push_back(name);
        }
        Click(dialog, d.Cancel.c_str());
      });
      return ProgramSnapshot();
    };
    const std::vector<std::string> before = openedOnce();
    const tTableLayouts tables = TableLayouts;
    const auto expectAsBefore = [&](const std::string& what) {
      const std::vector<std::string> now = ProgramSnapshot();
      EXPECT_TRUE(now == before) << what << LinesApart(now, before);
    };

    // Every control but the buttons, which have their own round below.
    drive([&](QDialog& dialog) {
      std::set<std::string> skip = d.Leave;
      for (const QPushButton* b : dialog.findChildren<QPushButton*>()) skip.insert(b->objectName().toStdString());
      ChangeEveryControl(dialog, skip);
      if (dialog.isVisible()) dialog.close();
    });
    expectAsBefore("every control changed, then the close box");

    for (const std::string& button : std::vector<std::string>(buttons)) {
      // A button that ends the dialog with its answer (Done, Accept) has no Cancel after
      // it: the car is opened again as it was for the next button.
      bool cancelled = false;
      drive([&](QDialog& dialog) {
        auto* pressed = dialog.findChild<QPushButton*>(QString::fromStdString(button));
        if (pressed && pressed->isEnabled()) pressed->click();
        if (!dialog.isVisible()) return;
        Click(dialog, d.Cancel.c_str());
        cancelled = true;
      });
      if (cancelled) {
        expectAsBefore(button + ", then Cancel");
        continue;
      }
      // Its answer may reach the program's tables; they are put back with the car.
      CloseAll();
      TableLayouts = tables;
      RunWithFile(*window, "FilesOpenMenu", path);
      const std::vector<std::string> again = openedOnce();
      EXPECT_TRUE(again == before) << "the car opened again for the button after " << button << LinesApart(again, before);
    }
    CloseAll();
  }
}

}  // namespace testing_support
