// What a designer relies on, for every kind of edit the panel, the design panel, the
// Build and Edit menus and the spring and force editor offer, on a symmetric car and on
// an asymmetric one:
//   edit, undo, save: the file holds its original bytes;
//   edit, save, reopen: the edited values come back exactly;
//   the file is marked changed exactly when a save would write other bytes;
//   a value the file cannot write is refused with a red box and changes nothing;
//   the other side of an asymmetric car stays as it was.
// A new kind of edit is one more line in kEditKinds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/geometry_value_fields.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_option_edits.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_row_handlers.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Answer;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

// How an edit of the kind is taken back: the panel's undo button, the design panel's
// Cancel, or the copy of the file taken when it became current.
enum class tUndo { Row, Cancel, FileCopy };

class EditInvariantsTest;
using tEdit = std::function<void(EditInvariantsTest&)>;

struct tEditKind {
  const char* name;
  const char* car;
  int editNumber;  // the panel shown before the edit; 0 none
  tEdit edit;
  tUndo undo;
  // A box of the panel that must refuse a value the file cannot write; row 0 none.
  int refuseRow = 0;
  tAxis refuseAxis = tAxis::X;
};

constexpr const char* kDoubleAarm = "double_aarm_front.gem";
constexpr const char* kStrut = "macpherson_front.gem";

class EditInvariantsTest : public ::testing::TestWithParam<bool>, public tMainWindowHooks {
public:
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }

  TSuspensionGeometryRecord& G(int file = 1) { return MainWindowState.GeoFile(file).Geometry(); }
  tEditRow& Row(int row) { return EditPanelState.Row(row); }

  // Types the value the box shows plus `delta`, as a designer types it, and leaves the box.
  void TypeBy(int row, tAxis axis, double delta) {
    const double shown = std::stod(Row(row).BoxText(axis));
    Type(row, axis, FixedPointText(shown + delta, 0, 3));
  }
  void Type(int row, tAxis axis, const std::string& text) {
    Row(row).BoxText(axis) = text;
    VarEditExit(row, axis, *this);
  }
  void Design(int design, int line, double delta) {
    ASSERT_TRUE(StartDesign(design, 0, 1, *this));
    const auto k = static_cast<std::size_t>(line);
    DesignPanelState.EditText[k] = FixedPointText(DesignPanelState.DesignValue[k] + delta, 0, 3);
    DesignEditChange(line);
    ImplementButtonClick(*this);
  }

  // The car of the case as its own file, written by the program (an asymmetric twin has
  // its left side moved apart), opened and edited on the right side alone when
  // asymmetric.
  void OpenCase(const tEditKind& kind) {
    InstallSolver();
    const bool asymmetric = GetParam();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + kind.car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    if (asymmetric) {
      G().Want_Asymmetric = true;
      G().Points[102].Z += 0.25;
      // A strut's D and F are its one upper mount with E: they move together, as the
      // solver keeps them.
      for (const int n : {104, 105, 106})
        if (n == 105 || G().MacPherson_Type) G().Points[n].Y -= 0.125;
      G().Track_Unload += 0.5;
      // The file holds the hub and contact points its wheel values give, as the program
      // writes them.
      MainWindowState.GeoFile(1).UpdateHubPoints();
    }
    path = folder.File((asymmetric ? "asymmetric" : "symmetric") + std::to_string(++cases) + ".gem");
    ASSERT_TRUE(SaveCurrentFileAs(path, false, *this));
    CloseFileNumber(1, *this);
    original = ReadWholeFile(path);
    MainWindowState.CurrentFileName = path;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    ASSERT_TRUE(EditFeatureFile(*this));
    MainWindowState.Display.EditSides = asymmetric ? 1 : 0;
    MainWindowState.Display.KingpinDisplayShown = true;
    if (kind.editNumber > 0) {
      SetEditNumber(kind.editNumber, *this);
      ::PrepareEditPanel(*this);
    }
    ASSERT_FALSE(G().GeometryChanged);
  }

  void Undo(tUndo undo) {
    switch (undo) {
      case tUndo::Row: UndoEditButtonClick(*this); break;
      case tUndo::Cancel: CancelDesignButtonClick(*this); break;
      case tUndo::FileCopy: RestoreUndoPoints(1, -1, *this); break;
    }
  }

  bool MarkedExactly() { return G().GeometryChanged == (GeometryFileText(G()) != GeometryFileText(saved)); }

  TempFolder folder;
  std::string path, original;
  int cases = 0;
  TSuspensionGeometryRecord saved;
  platform::ScopedScriptedMessages messages;
};

// The spring and force editor as a user accepts it: a stiffer right spring.
void StifferSpring(EditInvariantsTest& t) {
  const tForcesEditorWindow kept = InstallForcesEditor([](tForcesEditorRequest& request) {
    request.Record.RightSpring.SetSimpleRate(request.Record.RightSpring.GetSimpleRate() + 25.0);
    request.Accepted = true;
  });
  DoEditForces(0, t);
  InstallForcesEditor(kept);
}

const tEditKind kEditKinds[] = {
    {"upper ball joint Z", kDoubleAarm, 1, [](auto& t) { t.TypeBy(5, tAxis::Z, 0.5); }, tUndo::Row, 5, tAxis::Z},
    {"lower ball joint X by its up-down", kDoubleAarm, 1, [](auto& t) { VarUpDownClick(2, tAxis::X, true, t); },
     tUndo::Row},
    {"strut top Z with D and F", kStrut, 11, [](auto& t) { t.TypeBy(5, tAxis::Z, 0.75); }, tUndo::Row, 5, tAxis::Z},
    {"origin Z", kDoubleAarm, 9, [](auto& t) { t.TypeBy(1, tAxis::Z, -2.0); }, tUndo::Row, 1, tAxis::Z},
    {"wheelbase", kDoubleAarm, 1, [](auto& t) { t.TypeBy(7, tAxis::X, 2.0); }, tUndo::Row, 7, tAxis::X},
    {"track", kDoubleAarm, 1, [](auto& t) { t.TypeBy(7, tAxis::Y, 1.0); }, tUndo::Row, 7, tAxis::Y},
    {"tire diameter", kDoubleAarm, 1, [](auto& t) { t.TypeBy(7, tAxis::Z, 1.0); }, tUndo::Row, 7, tAxis::Z},
    {"camber", kDoubleAarm, 1, [](auto& t) { t.TypeBy(8, tAxis::X, 0.5); }, tUndo::Row, 8, tAxis::X},
    {"contact patch half track", kDoubleAarm, 1, [](auto& t) { t.TypeBy(9, tAxis::Y, 0.5); }, tUndo::Row, 9,
     tAxis::Y},
    {"rim width", kDoubleAarm, 7, [](auto& t) { t.TypeBy(1, tAxis::X, 0.5); }, tUndo::Row, 1, tAxis::X},
    {"solid-model size", kDoubleAarm, 7, [](auto& t) { t.TypeBy(4, tAxis::Y, 0.25); }, tUndo::Row, 4, tAxis::Y},
    {"fixture wheel offset", kDoubleAarm, 14, [](auto& t) { t.TypeBy(5, tAxis::X, 0.125); }, tUndo::Row, 5,
     tAxis::X},
    {"spring attachment", kDoubleAarm, 3, [](auto& t) { EditComboBox1Change("2 is Upper A-arm", t); },
     tUndo::FileCopy},
    {"notes", kDoubleAarm, 40,
     [](auto&) {
       std::vector<std::string> lines{"first", "second", "third", "4", "5", "6", "7", "8", "9", "tenth"};
       EditMemoChange(lines);
     },
     tUndo::FileCopy},
    {"description", kDoubleAarm, 40, [](auto&) { DesignDescripEditChange("Front end, second try"); },
     tUndo::FileCopy},
    {"Build: tire diameter", kDoubleAarm, 0, [](auto& t) { t.Design(11, 5, 1.0); }, tUndo::Cancel},
    {"Build: track width", kDoubleAarm, 0, [](auto& t) { t.Design(12, 5, 1.0); }, tUndo::Cancel},
    {"Design: instant centre", kDoubleAarm, 0, [](auto& t) { t.Design(4, 2, 0.5); }, tUndo::Cancel},
    {"spring and force editor", kDoubleAarm, 0, StifferSpring, tUndo::FileCopy},
};

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The hub centre, its extension and the tire contacts, which every solve places anew
// from the wheel values.
bool SolvedHubPoint(int n) { return n % 100 >= 10 && n % 100 <= 13; }

// Everything the file holds, compared exactly (the solved wheel points to the file's
// three decimals).
void ExpectSameFileContent(const TSuspensionGeometryRecord& a, const TSuspensionGeometryRecord& b) {
  EXPECT_EQ(a.Description, b.Description);
  for (int n = 0; n <= MaxPointNumber; ++n) {
    if (!SolvedHubPoint(n)) {
      EXPECT_EQ(a.Points[n], b.Points[n]) << "point " << n;
    }
  }
  for (const tValueField& field : ValueFields()) {
    if (field.Member) {
      EXPECT_TRUE(SameValue(a.*field.Member, b.*field.Member)) << ValueLineName(field.Line) << " " << field.Position;
    }
  }
  for (const tOptionField& field : OptionFields()) {
    if (field.Flag) {
      EXPECT_EQ(a.*field.Flag, b.*field.Flag);
    }
    if (field.Code) {
      EXPECT_EQ(a.*field.Code, b.*field.Code);
    }
  }
  EXPECT_EQ(a.FIX_Extra, b.FIX_Extra);
  EXPECT_EQ(a.SKP, b.SKP);
  EXPECT_EQ(a.Data_Description, b.Data_Description);
  EXPECT_EQ(GeometryFileText(a), GeometryFileText(b));
}

// The left side of a car: its points and the side values of the left wheel.
std::vector<double> LeftSide(const TSuspensionGeometryRecord& g) {
  std::vector<double> left{g.Track_Unload,         g.Tire_Diameter_Unload, g.Camber_Setting_Unload,
                           g.Toe_Setting_Unload,   g.Rim_Width_Unload,     g.Wheel_Offset_Unload,
                           g.Wheel_Spacer_Unload};
  for (int n = 101; n <= MaxPointNumber; ++n)
    if (!SolvedHubPoint(n))
      for (const double v : {g.Points[n].X, g.Points[n].Y, g.Points[n].Z}) left.push_back(v);
  return left;
}

std::string NameOf(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Asymmetric" : "Symmetric"; }

}  // namespace

TEST_P(EditInvariantsTest, EveryEditUndoesSavesReopensAndMarksTheFileAsItsBytesSay) {
  for (const tEditKind& kind : kEditKinds) {
    SCOPED_TRACE(kind.name);
    OpenCase(kind);
    if (HasFatalFailure()) return;
    saved = G();
    const std::vector<double> left = LeftSide(G());
    messages->answers = {Answer::Yes, Answer::Yes, Answer::Yes};

    kind.edit(*this);
    EXPECT_TRUE(G().GeometryChanged) << "the edit changed nothing";
    EXPECT_TRUE(MarkedExactly());
    if (GetParam()) {
      const std::vector<double> now = LeftSide(G());
      for (std::size_t i = 0; i < left.size(); ++i) EXPECT_EQ(now[i], left[i]) << "left side value " << i;
    }

    // Edit, save, reopen: the edited values exactly.
    const std::string editedPath = folder.File("edited.gem");
    ASSERT_TRUE(MainWindowState.GeoFile(1).SaveGeometryFile(editedPath, true, false, false));
    tGeometryUnit reopened;
    reopened.Init(G().Metric_Units);
    ASSERT_TRUE(reopened.ReadGeometryFile(editedPath, false));
    ExpectSameFileContent(reopened.Geometry(), G());
    reopened.Done();

    // Edit, undo, save: the original bytes, and nothing left to save.
    Undo(kind.undo);
    EXPECT_FALSE(G().GeometryChanged) << "undo left the file marked changed";
    EXPECT_TRUE(MarkedExactly());
    ASSERT_TRUE(SaveCurrentFile());
    EXPECT_EQ(ReadWholeFile(path), original);
    CloseFileNumber(1, *this);
  }
}

TEST_P(EditInvariantsTest, AValueTheFileCannotWriteIsRefusedRedAndChangesNothing) {
  for (const tEditKind& kind : kEditKinds) {
    if (kind.refuseRow == 0) continue;
    for (const char* text : {"1e7", "-2000000", "1e308/0.5", "1e306"}) {
      SCOPED_TRACE(std::string(kind.name) + " " + text);
      OpenCase(kind);
      if (HasFatalFailure()) return;
      const std::vector<std::string> before = GeometryFileText(G());
      Type(kind.refuseRow, kind.refuseAxis, text);
      EXPECT_EQ(Row(kind.refuseRow).BoxColor(kind.refuseAxis), tBoxColor::Red);
      EXPECT_EQ(GeometryFileText(G()), before);
      EXPECT_FALSE(G().GeometryChanged);
      EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
      CloseFileNumber(1, *this);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, EditInvariantsTest, ::testing::Bool(), NameOf);
