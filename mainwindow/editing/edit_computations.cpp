/*
 * Recomputes the suspension after an edit and runs the sweep and path commands, working on the
 * shared MainWindowState and leaving the calculation to the GEO routines. DefaultCompute holds the
 * mode to go back to and CurrentCompute the mode in force, so the order in which the two are set
 * decides what is computed. A single position must pass GEOprepareCompute before
 * GEOcomputeSuspension runs. Panels and forms are refreshed through the caller's hooks.
 */
#include "mainwindow/editing/edit_computations.h"

#include <string>

#include "core/data_array.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

constexpr int kSetupSteeringEdit = 502;
constexpr int kSinglePosition = 1;

tMainWindowState& St() { return MainWindowState; }

// The solve modes a file may have been computed in before editing began.
std::string SolveModeText(int mode) {
  // Of the modes 11 to 18 that ContinueSolveMode asks about, 16 alone has no wording here and
  // comes out as "Solve for 16".
  switch (mode) {
    case 11: return "Solve for spring length";
    case 12: return "Solve for shock length";
    case 13: return "Solve for data pot length";
    case 14: return "Solve for Clearance";
    case 15: return "Solve for load";
    case 17: return "Solve for steering angle";
    case 18: return "Solve for ride and roll with tire deflection";
    default: return "Solve for " + std::to_string(mode);
  }
}

// The developer's notes on the setup steering edit's way through the compute go to the
// trace: they are no business of the person editing.
void SetupSteeringNote(const char* step) {
  if (St().EditNumber != kSetupSteeringEdit) return;
  Trace(std::string("RazOvuva  CRUD-") + step + "  DoEditCompute  EditSides = " +
        std::to_string(St().Display.EditSides));
}

void ForgetPointMarks() { EditedPointDisplay.Right = EditedPointDisplay.Left = tPointColumn{}; }

// Element 0 of RowVariable is the chosen row's number and the elements from 1 to kEditRows are the
// rows' variables: a 3 in element 0 returns element 3. A number outside that range returns -1
// instead of indexing the array.
int EditedRowVariable() {
  const auto& panel = EditPanelState;
  const int row = panel.RowVariable[0];
  return row >= 1 && row <= kEditRows ? panel.RowVariable[static_cast<std::size_t>(row)] : -1;
}

// The question when a solve mode was in force before editing; false when the user
// cancels the compute. No leaves the solve mode for the single position.
bool ContinueSolveMode() {
  auto& c = St().Compute;
  if (c.DefaultCompute < 11 || c.DefaultCompute > 18) return true;
  const std::string text = SolveModeText(c.DefaultCompute);
  if (c.DefaultCompute == 16) Trace("RazOvuva  EditComputeButtonClick needs strX for " + text);
  switch (platform::AskQuestion("Previously you computing " + text + "\r\nDo you want to continue to do this?",
                                platform::Buttons::YesNoCancel, platform::Answer::Cancel)) {
    // Yes makes both modes equal, so DoEditCompute skips its panel switch.
    case platform::Answer::Yes: c.CurrentCompute = c.DefaultCompute; return true;
    case platform::Answer::No:
      // CurrentCompute stays as it was, so that DoEditCompute notices the difference and prepares
      // the panel for mode 1. The saved state is changed too, or it would still hold the solve
      // mode.
      c.DefaultCompute = c.SavedComputeState.Mode = kSinglePosition;
      return true;
    default: return false;
  }
}

// Modes 1 and 2 have a current jig to abandon before the mode is cleared; mode 3 is just cleared,
// and the 0 it leaves keeps the second test from firing.
void LeaveJigMode() {
  auto& st = St();
  if (st.EditJigMode == 3) st.EditJigMode = 0;
  if (st.EditJigMode == 1 || st.EditJigMode == 2) {
    AbandonJigCurrent();
    st.EditJigMode = 0;
  }
}

}  // namespace

void DoEditCompute(bool leaveEditing, tMainWindowHooks& hooks) {
  auto& st = St();
  auto& c = st.Compute;
  Trace("RazOvuva/Compute/Keyboard");
  // Cancel has to leave here, before any state is touched.
  if (!ContinueSolveMode()) return;
  if (st.EditNumber == kSetupSteeringEdit) {
    SetupSteeringNote("AAA");
    // The -1 holds only while GEOsetupCompute runs; afterwards the index is set to the file count,
    // not to its earlier value.
    st.nGeoFileX = -1;
    GEOsetupCompute(hooks);
    st.nGeoFileX = st.nGeoFiles;
    SetupSteeringNote("A+A");
  }
  if (!st.AllowAutoUpdate) {
    UpdateEditGraph(hooks);
    SetupSteeringNote("BBB");
  }
  // After No to a solve mode of 11, DefaultCompute is 1 and CurrentCompute may still be 11: the
  // switch to 1 happens here.
  if (c.DefaultCompute != c.CurrentCompute) {
    st.ShowProgressBar = false;
    c.CurrentCompute = c.DefaultCompute;
    hooks.PreparePanel(c.CurrentCompute, false);
  }
  SetupSteeringNote("CCC");
  GEOrestoreCompute(hooks);
  SetupSteeringNote("DDD");
  st.ShowProgressBar = false;
  if (leaveEditing) {
    LeaveJigMode();
    SetEditNumber(0, hooks);
    hooks.PrepareForm(4);
  }
  if (c.CurrentCompute == 0) GEOrestoreCompute(hooks);
  if (leaveEditing) RestoreAllFilesDisplay();
  ForgetPointMarks();
  // The preparation runs even for a negative mode, which then skips the compute.
  if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0) GEOcomputeSuspension(c.CurrentCompute, "EditComputeButtonClick", hooks);
  SetupSteeringNote("EEE");
  if (MainWindowSettings.ShowEditPoint) {
    // Cleared a second time so that the new marks start from empty columns, whatever the compute
    // left there.
    ForgetPointMarks();
    GEOmarkPointUpdate(EditedRowVariable(), hooks);
  }
  if (leaveEditing) EditPanelState.EditNumberCopy = 0;
}

void ProcessPathItems(tMainWindowHooks& hooks) {
  auto& st = St();
  if (!st.PathOpen) {
    platform::ShowMessage("There is no Path Data Open");
    return;
  }
  auto& c = st.Compute;
  // The upper bound is included, and an index for which GetPathItem returns false is skipped.
  for (int index = 0; index <= st.Path.GetNumberPath(); ++index) {
    tPathItem item;
    if (!st.Path.GetPathItem(index, item)) continue;
    // Each item overwrites the shared position, and the last one read stays in force after the
    // loop.
    c.Ride = item.Ride, c.Roll = item.Roll, c.Steer = item.Steer, c.Pitch = item.Pitch;
    c.LeftValue = item.Left, c.RightValue = item.Right;
    c.MasterOption = item.Option;
    c.PositionName = CutPathItemName(item.Name);
    UpdateMasterControls(hooks);
    if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0) GEOcomputeSuspension(c.CurrentCompute, "PathComboBoxChange", hooks);
  }
}

void EditPickFileClick(int n, tMainWindowHooks& hooks) {
  // With two files open, n = 3 is refused here and the current file stays as it was.
  if (St().nGeoFiles < n) {
    platform::ShowMessage("File " + std::to_string(n) + " is not Open");
    return;
  }
  SetFeatureFile(n, hooks);
  EditFeatureFile(hooks);
}

void ComputeIterationMenuClick(tMainWindowHooks& hooks, const std::function<void()>& openControlDialog) {
  auto& st = St();
  Trace("RazOvuva/Compute/Ride iteration");
  if (st.Iteration.Mode < 2) {
    platform::ShowMessage(
        "You must select the Iterations you wish before running them.\r\n"
        "The selection is done in the Geometry Control Dialog.");
    // The callback must have stored the choice by the time it returns, because Mode is read again
    // right after. An empty callback is allowed and ends in the return below.
    if (openControlDialog) openControlDialog();
    // The dialog closed without a choice: there is nothing to run, and that was said.
    if (st.Iteration.Mode < 2) return;
  }
  st.ShowProgressBar = true;
  hooks.PrepareForm(4);
  st.Compute.PreviousCompute = st.Compute.CurrentCompute;
  // -1 runs the sweep the control dialog chose.
  st.Compute.CurrentCompute = -1;
  GEOiterateCompute(true, hooks);
}

void ComputePathMenuOnlyClick(tMainWindowHooks& hooks) {
  Trace("RazOvuva/View/Map Analysis");
  hooks.PrepareForm(4);
  // Has to be saved before the next line overwrites the mode.
  St().Compute.PreviousCompute = St().Compute.CurrentCompute;
  St().Compute.CurrentCompute = 32;
  GEOiterateCompute(true, hooks);
}

void ComputePathMenuProcessClick(tMainWindowHooks& hooks) {
  // ProcessPathItems makes the same test, but it must also come before ClearResultArrays, or a
  // refusal would cost the user the existing results.
  if (!St().PathOpen) {
    platform::ShowMessage("There is no Path Data Open");
    return;
  }
  ClearResultArrays();
  ProcessPathItems(hooks);
}

void NotesRedrawButtonClick(tMainWindowHooks& hooks) {
  auto& st = St();
  if (MainWindowSettings.ShowEditPoint && st.SingleFileDisplay) RestoreAllFilesDisplay();
  st.ShowProgressBar = false;
  hooks.PrepareForm(4);
  st.DisplaySuspTrace = 6;
  GEOdisplaySuspension(true, hooks);
  if (st.nRearFiles > 0) hooks.PaintRearFiles();
}

void FixComputeButtonClick(tMainWindowHooks& hooks) {
  Trace("RazOvuva: FixtureComputeButton click");
  St().ShowProgressBar = false;
  hooks.PrepareForm(4);
  DudiAllFilesForRecompute();
  GEOkeyboardCompute(hooks);
}
