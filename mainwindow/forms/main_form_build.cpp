// The Build menu's setup-free commands (truck arms, the comparisons, the fore-aft swap),
// Edit > "Fixture files ..." and Utility > form size's shares of the screen. The
// suspension, steering and drag-link assembly items, which have no action, stay disabled
// and say so in their hints.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "mainwindow/build_menu/build_commands.h"
#include "mainwindow/build_menu/fixture_files.h"
#include "mainwindow/build_menu/fixture_form_opener.h"
#include "core/forms/number_edit.h"
#include "mainwindow/build_menu/forms/swap_fore_aft_form.h"
#include "jigs/bell_crank_jig/forms/bell_crank_jig_form.h"
#include "mainwindow/editing/suspension_type_commands.h"
#include "mainwindow/forms/main_form.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"

namespace {

// Joins menu items to their commands, each action a lambda that runs only when its item is chosen.
// The fore-aft swap and the bell crank are handed a callback that opens a modal form on a copy of
// the geometry record and copies the result back only after acceptance. Some fixture items check a
// condition or ask for a file name before they pass the work on. The same pass fills the fixture
// panel with its edit boxes and ends with the hints, which depend on what has been connected by
// then, so it needs the menus and the panel to exist already.
const char* const kFixtureFilter = "*.FIX Fixture file (*.FIX *.fix)";

}  // namespace

// The share is worked out from the screen's size alone, so the screen's own corner is added
// afterwards: on a second screen that starts at x = 1920, a Left of 40 becomes 1960. Without that
// the window would jump to the primary screen. A window with no screen falls back to its own size
// at the origin.
void TMainForm::SetScreenSize(int percent) {
  const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, width(), height());
  const tWindowRect r = ScreenShareRect(percent, screenRect.width(), screenRect.height());
  SetFixedFormSize(r.Width, r.Height, {screenRect.left() + r.Left, screenRect.top() + r.Top});
}

void TMainForm::ConnectBuildMenuCommands() {
  ConnectCommand("BuildTruckArmMenu", [this] { BuildTruckArmMenuClick(*this); });
  ConnectCommand("BuildCompareFilesMenu", [this] { BuildCompareFilesMenuClick(*this); });
  ConnectCommand("BuildComparePartsMenu", [this] { platform::InOneBox([this] { BuildComparePartsMenuClick(*this); }); });
  ConnectCommand("BuildSymmetricPartsMenu",
                 [this] { platform::InOneBox([this] { BuildSymmetricPartsMenuClick(*this); }); });
  ConnectCommand("BuildSwapForeAftMenu", [this] {
    BuildSwapForeAftMenuClick(
        [this](TSuspensionGeometryRecord& record) {
          // The form edits its own copy, so a cancelled dialog leaves the caller's record
          // untouched; the returned flag tells the command which of the two happened.
          TGeoSwapForeAftForm form(this);
          form.Record = record;
          platform::ShowModal(form);
          if (form.Accepted) record = form.Record;
          return form.Accepted;
        },
        *this);
  });
  // Not gathered into one box: the form's own actions say their messages while it is open.
  ConnectCommand("BuildNewFixture", [this] { OpenNewFixtureForm(*this); });
  ConnectCommand("BuildBellCrankMenu", [this] {
    BuildBellCrankMenuClick(
        [this](TSuspensionGeometryRecord& record) {
          TGeoBellCrankJigForm form(this);
          form.Crank.Geometry = record;
          // The corners are solved from the same record the form receives, so both must be set
          // before the form is shown. Only the geometry travels back; the corners are dropped with
          // the form.
          form.Crank.Corners = tSolvedPosition(record).ClosedCorners();
          form.GraphicsFont = PaintBox1->CanvasFont;
          platform::ShowModal(form);
          if (form.Crank.Accepted) record = form.Crank.Geometry;
          return form.Crank.Accepted;
        },
        *this);
  });
  ConnectCommand("BuildStability2menu", [] { platform::ShowMessage("Build stability 2  NYI"); });

  // Each lambda keeps its own copy of the percentage, because the loop's variables are gone by the
  // time the item is chosen.
  for (const auto& [name, percent] : {std::pair{"UtilityFormSize90", 90}, std::pair{"UtilityFormSize92", 92},
                                      std::pair{"UtilityFormSize95", 95}, std::pair{"UtilityFormSize98", 98}})
    ConnectCommand(name, [this, p = percent] { SetScreenSize(p); });

  ConnectCommand("EditFixtureFileNew", [this] { NewFixtureFile(*this); });
  ConnectCommand("EditFixtureFileOpen", [this] {
    const std::string name =
        RunOpenDialog({"Open a Fixture (Hub/spindle) file", kFixtureFilter, FixtureFolder(), "FIX", "", true});
    // An empty name means no file was chosen, and whatever fixture is loaded stays as it is.
    if (!name.empty()) LoadFixtureFile(name, *this);
  });
  ConnectCommand("EditFixtureFileEdit", [this] {
    if (MainWindowState.nGeoFiles < 1) {
      platform::ShowMessage("There are no files Open");
      return;
    }
    EditFixtureClick(*this);
  });
  ConnectCommand("EditFixtureFileSave", [this] { SaveFixtureFile(*this); });
  ConnectCommand("EditFixtureFileSaveAs", [this] {
    // Checked before the dialog opens, so that nobody picks a file name when there is nothing to
    // write.
    if (!FixtureFileIsOpen()) {
      platform::ShowMessage("You must open a file before you save");
      return;
    }
    const std::string name =
        RunSaveDialog({"Save a Fixture (Hub/spindle) file", kFixtureFilter, FixtureFolder(), "FIX", "", true});
    if (!name.empty()) SaveFixtureFileAs(name, *this);
  });
  ConnectCommand("EditFixtureFileClose", [this] { CloseFixtureFile(*this); });
  // The number in the item's name is also the argument: "EditFixtureFileUsed3" opens recent file
  // 3. The count starts at 1, not 0.
  for (int n = 1; n <= 9; ++n)
    ConnectCommand("EditFixtureFileUsed" + std::to_string(n), [this, n] { OpenRecentFixtureFile(n, *this); });

  // The lower-ball-joint edits of the fixture panel, under its caption.
  if (QWidget* panel = ControlWidget("EditFixLBJPanel")) {
    // The order of this table decides where each box stands, so moving a row moves its box on the
    // panel; the edit value beside the name decides what the box changes.
    const struct {
      const char *name, *caption;
      tLowerBallJointEdit edit;
    } edits[] = {{"EditFixLBJforwardEdit", "Forward arm", tLowerBallJointEdit::ForwardArm},
                 {"EditFixLBJrearwardEdit", "Rearward arm", tLowerBallJointEdit::RearwardArm},
                 {"EditFixLBJbaseEdit", "Base or Cross", tLowerBallJointEdit::BaseOrCross},
                 {"EditFixLBJperpEdit", "Perpendicular", tLowerBallJointEdit::Perpendicular},
                 {"EditFixLBJoffsetEdit", "Offset rear", tLowerBallJointEdit::OffsetRear}};
    int k = 0;
    for (const auto& e : edits) {
      // Three boxes to a row, 118 pixels apart, rows 28 apart. The fifth entry has k = 4, so
      // column 1 and row 1: left = 122, top = 44. Its box starts at 192 and ends at 236, four
      // pixels short of the next column at 240.
      const int left = 4 + 118 * (k % 3), top = 16 + 28 * (k / 3);
      auto* label = new QLabel(e.caption, panel);
      label->setGeometry(left, top + 3, 68, 15);
      auto* box = new TNumberEdit(panel);
      box->setObjectName(e.name);
      box->setGeometry(left + 70, top, 44, 21);
      // The edit kind is copied into the lambda, since the table is local to this block. The panel
      // is the parent of the box and deletes it.
      connect(box, &TNumberEdit::ValueEdited, this,
              [box, which = e.edit] { LowerBallJointEditChange(which, box->TextInForce().toStdString()); });
      ++k;
    }
  }

  // An item that already has a command keeps its own hint, and a name without an action is passed
  // over, so the order matters: connect first, explain afterwards.
  const auto explain = [this](const char* name, const char* reason) {
    if (HasCommand(name)) return;
    if (QAction* action = Command(name)) {
      action->setToolTip(reason);
      action->setStatusTip(reason);
    }
  };
  for (const char* name : {"BuildSuspensionRightMenu", "BuildSuspensionLeftMenu", "BuildSuspensionBothMenu",
                           "BuildSteeringRightMenu", "BuildSteeringLeftMenu", "BuildSteeringBothMenu",
                           "BuildDragLinkMenu"})
    explain(name, kNoActionHint);
}
