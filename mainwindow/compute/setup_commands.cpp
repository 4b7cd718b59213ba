/*
 * Runs the setup dialogs on the current file and applies what they hand back. Both commands check
 * that a file is open, let RunDialog fill a request with copies and show the dialog that suits the
 * suspension, and stop unless it was accepted. ComputeSetup stores the answer in the shared setup
 * records, while BuildSetup normally writes the edited record into the file. Solving follows when
 * the dialog asked for it.
 */
#include "mainwindow/compute/setup_commands.h"

#include <utility>

#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr const char* kRearAxleSidesNyi = "RazOvuva  Setup for Solid Rearxle suspensions NYI";
constexpr const char* kNotInstalled = "The setup form of this suspension is not part of this program yet.";

int SideCode(tSetupSides sides) { return sides == tSetupSides::Both ? 0 : sides == tSetupSides::Right ? 1 : 2; }

// The setup record a side's dialog starts from: the right one serves both sides.
tPartPosition& SetupRecord(tSetupSides sides) {
  // The caller gets a reference into the shared state, so assigning through it changes the record
  // itself.
  auto& c = MainWindowState.Compute;
  return sides == tSetupSides::Left ? c.SetupChangesLeft : c.SetupChangesRight;
}

// An accepted both-sides setup leaves the two records equal.
void TakeSetup(tSetupSides sides, const tPartPosition& setup) {
  SetupRecord(sides) = setup;
  if (sides == tSetupSides::Both) MainWindowState.Compute.SetupChangesLeft = setup;
}

struct tSetupRun {
  bool accepted = false, computeNow = false;
};

// Shows the dialog of the current file for `sides`; false when the file was refused.
bool RunDialog(tSetupSides sides, bool buildMode, const tSetupDialogs& dialogs, tSetupDialogRequest& request) {
  // Indexes the current file directly, so NoFile must have been passed first.
  auto& st = MainWindowState;
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  const bool rearAxle = g.RearAxle_Type;
  // Refused before a dialog is chosen, since the rear axle form has no separate sides.
  if (rearAxle && sides != tSetupSides::Both) {
    platform::ShowMessage(kRearAxleSidesNyi);
    return false;
  }
  const auto& dialog = rearAxle ? dialogs.RearAxleSetup : dialogs.IndependentSetup;
  if (!dialog) {
    platform::ShowMessage(kNotInstalled);
    return false;
  }
  // The dialog edits copies; cancelling therefore needs no undo, and the caller decides what to
  // take over.
  request.Record = g;
  request.Setup = SetupRecord(sides);
  request.Side = rearAxle ? 0 : SideCode(sides);
  request.Cleared = false;
  // Off for a rear axle, whose form gives back setup changes and no edited record.
  request.BuildMode = buildMode && !rearAxle;
  dialog(request);
  // True says that the dialog ran, not that it was accepted; callers test Accepted separately.
  return true;
}

bool NoFile(const char* text) {
  const auto& st = MainWindowState;
  // The current file number counts from 1: with two files open, 0 and 3 are both turned away.
  if (st.nGeoFiles >= 1 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) return false;
  platform::ShowMessage(text);
  return true;
}

}  // namespace

void RecomputeAfterBuild(tMainWindowHooks& hooks) {
  hooks.PrepareForm(4);
  // Marking comes before the solve, so that files solved earlier are worked out anew from the
  // changed points.
  DudiAllFilesForRecompute();
  GEOkeyboardCompute(hooks);
}

bool SetupDialogInstalled(tSetupSides sides, const tSetupDialogs& dialogs) {
  // A rear axle dialog alone enables the both-sides items but not the right or left ones.
  return dialogs.IndependentSetup || (sides == tSetupSides::Both && dialogs.RearAxleSetup);
}

void ComputeSetup(tSetupSides sides, bool bothMenu, const tSetupDialogs& dialogs, tMainWindowHooks& hooks) {
  if (NoFile(bothMenu ? "RazOvuva  You must open a file before doing Cumpute: Setup"
                      : "RazOvuva  You must open a file before doing Compute: Setup"))
    return;
  tSetupDialogRequest request;
  if (!RunDialog(sides, false, dialogs, request) || !request.Accepted) return;
  // Stored before the solve, which reads the records; without ComputeNow they simply wait for the
  // next computation.
  TakeSetup(sides, request.Setup);
  if (request.ComputeNow) GEOsetupCompute(hooks);
}

void BuildSetup(tSetupSides sides, const tSetupDialogs& dialogs, tMainWindowHooks& hooks) {
  if (NoFile("RazOvuva  You must open a file before doing Build: Setup")) return;
  auto& st = MainWindowState;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  const bool rearAxle = file.Geometry().RearAxle_Type;
  tSetupDialogRequest request;
  if (!RunDialog(sides, true, dialogs, request) || !request.Accepted) return;
  // The rear axle's form changes only the setup records; the other forms set the points up.
  if (rearAxle) {
    TakeSetup(sides, request.Setup);
  } else {
    // AcceptEdit follows the assignment because it must act on the new points.
    file.Geometry() = std::move(request.Record);
    file.AcceptEdit();
  }
  if (request.ComputeNow) RecomputeAfterBuild(hooks);
}
