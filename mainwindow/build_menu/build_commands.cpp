/*
 * Runs the Build menu's setup, comparison, swap and bell-crank commands on the current file, the
 * one that nGeoFeature picks out of MainWindowState. A command whose files are not open ends
 * early, mostly with a message. The two form commands let a form edit a copy of the record; on
 * acceptance the copy is moved back, then AcceptEdit and RecomputeAll follow in that order. The
 * comparisons gather their text lines first and hand them to hooks.ShowListing in one piece.
 */
#include "mainwindow/build_menu/build_commands.h"

#include <string>
#include <utility>
#include <vector>

#include "core/formatting.h"
#include "geometry/compare_geometry.h"
#include "jigs/complete_jig_parts.h"
#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

// File numbers count from 1: with three files open, nGeoFeature may be 1, 2 or 3, while 0 or 4
// counts as no current file.
bool HaveCurrentFile() {
  const auto& st = St();
  return st.nGeoFiles >= 1 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles;
}

// Gives the open file's own record by reference, so assigning to the result replaces that file's
// geometry.
TSuspensionGeometryRecord& CurrentRecord() { return St().GeoFile(St().nGeoFeature).Geometry(); }

// Hands the condition back unchanged, so a command can test, tell the user and leave in a single
// if statement.
bool Refused(bool refuse, const std::string& text) {
  if (refuse) platform::ShowMessage(text);
  return refuse;
}

// The move of the k-th point of a setup record (A, C, D, F, T), as three values.
std::string DeltaLine(const char* name, const tPartPosition& setup, int k) {
  // Each point takes three consecutive values from kPartPositionShifts on: k = 3 with axis = 2
  // reads offset 3 * 3 + 2 = 11.
  const auto at = [&](int axis) { return setup.Values[static_cast<std::size_t>(kPartPositionShifts + 3 * k + axis)]; };
  return name + RealToText10(at(0)) + RealToText10(at(1)) + RealToText10(at(2));
}

// Each report of the other open files against the current one, in file order, one after
// the other in the listing: every comparison starts its own list, so they are joined here.
void ListAgainstOthers(const std::function<void(TSuspensionGeometryRecord&, tCompareList&)>& compare,
                       tMainWindowHooks& hooks) {
  tCompareList lines;
  // With three files open and the second one current, files 1 and 3 are compared, in that order.
  for (int i = 1; i <= St().nGeoFiles; ++i) {
    if (i == St().nGeoFeature) continue;
    tCompareList report;
    compare(St().GeoFile(i).Geometry(), report);
    // An empty line parts a report from the lines already gathered; none is put ahead of the first
    // lines.
    if (!lines.empty()) lines.emplace_back();
    lines.insert(lines.end(), report.begin(), report.end());
  }
  hooks.ShowListing(lines);
}

}  // namespace

bool ArmShimSetupInstalled(const tSetupDialogs& dialogs) { return static_cast<bool>(dialogs.ArmShimSetup); }

void BuildZuvurOdiz(tSetupSides sides, const tSetupDialogs& dialogs, tMainWindowHooks& hooks) {
  if (!HaveCurrentFile() || !dialogs.ArmShimSetup) return;
  tComputeState& c = St().Compute;
  // A reference into the compute state, so the assignment after acceptance writes the chosen side
  // directly. Both edits the right side's setup.
  tPartPosition& setup = sides == tSetupSides::Left ? c.SetupChangesLeft : c.SetupChangesRight;
  tSetupDialogRequest request;
  request.Record = CurrentRecord();
  request.Setup = setup;
  // The dialog's side codes are 0 for both, 1 for right and 2 for left.
  request.Side = sides == tSetupSides::Both ? 0 : sides == tSetupSides::Right ? 1 : 2;
  dialogs.ArmShimSetup(request);
  bool doCompute = false;
  // The dialog works on the request alone, so a cancelled form leaves the stored deltas of both
  // sides as they were and starts no computation.
  if (request.Accepted) {
    setup = request.Setup;
    // Here setup refers to the right side, so this copy must follow the assignment above to carry
    // the new deltas to the left.
    if (sides == tSetupSides::Both) c.SetupChangesLeft = c.SetupChangesRight;
    doCompute = request.ComputeNow;
  }
  if (sides == tSetupSides::Both) {
    const tPartPosition& right = c.SetupChangesRight;
    platform::ShowMessage(platform::Lines({std::string("MasterSetupRight  DoCompute is ") + (doCompute ? "True" : "False"),
                                           DeltaLine("DeltaA", right, 0),
                                           DeltaLine("DeltaC", right, 1),
                                           DeltaLine("DeltaD", right, 2),
                                           DeltaLine("DeltaF", right, 3),
                                           DeltaLine("DeltaS", right, 4)}));
  }
  if (doCompute) GEOsetupCompute(hooks);
}

void BuildTruckArmMenuClick(tMainWindowHooks& hooks) {
  if (Refused(St().nGeoFiles < 1, "RazOvuva  You must open a file before doing Assemble Truck Arms")) return;
  St().FitFormsToMain = false;
  const TSuspensionGeometryRecord& g = CurrentRecord();
  // Both flags are needed: a rear axle without truck arms is turned away just like a file that is
  // no rear axle.
  if (!(g.RearAxle_Type && g.Truckarm_Type)) {
    platform::ShowMessage(platform::Lines({"This file does not have solid Truck Arms", g.Suspension_File_Name}));
    return;
  }
  // The view does not repaint under the message; the user's own choice comes back after it.
  const bool allowAutoPaint = St().AllowAutoPaint;
  St().AllowAutoPaint = false;
  platform::ShowMessage("Assemble Truck Arms is not yet available");
  St().AllowAutoPaint = allowAutoPaint;
  if (allowAutoPaint) hooks.PaintFiles();
}

void BuildCompareFilesMenuClick(tMainWindowHooks& hooks) {
  if (Refused(St().nGeoFiles < 2, "RazOvuva You must open TWO files before comparing files.")) return;
  const TSuspensionGeometryRecord& current = CurrentRecord();
  ListAgainstOthers([&](TSuspensionGeometryRecord& other, tCompareList& report) {
    CompareFiles(current, other, &report, true);
  }, hooks);
}

void BuildComparePartsMenuClick(tMainWindowHooks& hooks) {
  if (Refused(St().nGeoFiles < 2, "RazOvuva You must open TWO files before comparing parts.")) return;
  TSuspensionGeometryRecord& current = CurrentRecord();
  // Jig parts are completed in the open files' own records, not in copies: the current file once
  // here, each other file just before its comparison.
  CompleteJigParts(current);
  ListAgainstOthers([&](TSuspensionGeometryRecord& other, tCompareList& report) {
    CompleteJigParts(other);
    CompareParts(current, other, &report, true);
  }, hooks);
}

void BuildSymmetricPartsMenuClick(tMainWindowHooks& hooks) {
  if (Refused(!HaveCurrentFile(), "RazOvuva You must open a file before checking symmetry of parts.")) return;
  TSuspensionGeometryRecord& current = CurrentRecord();
  CompleteJigParts(current);
  tCompareList lines;
  CompareSymmetry(current, &lines, true);
  hooks.ShowListing(lines);
}

void BuildSwapForeAftMenuClick(const tSwapFormRunner& runForm, tMainWindowHooks& hooks) {
  if (Refused(!HaveCurrentFile(), "RazOvuva  You must open a file before doing Swap Fore-aft points")) return;
  St().FitFormsToMain = false;
  // The form edits this copy, so leaving early on a cancel needs no undoing.
  TSuspensionGeometryRecord copy = CurrentRecord();
  if (!runForm(copy)) return;
  CurrentRecord() = std::move(copy);
  St().GeoFile(St().nGeoFeature).AcceptEdit();
  RecomputeAll(hooks);
}

void BuildBellCrankMenuClick(const tBellCrankFormRunner& runForm, tMainWindowHooks& hooks) {
  if (Refused(!HaveCurrentFile(), "RazOvuva  You must open a file before doing Assemble Bell Cranks")) return;
  St().FitFormsToMain = false;
  const TSuspensionGeometryRecord& g = CurrentRecord();
  if (!g.MemberUse.BellCrank) {
    platform::ShowMessage(platform::Lines({"This file does not have solid Bell Cranks", g.Suspension_File_Name}));
    return;
  }
  const bool allowAutoPaint = St().AllowAutoPaint;
  St().AllowAutoPaint = false;
  TSuspensionGeometryRecord copy = g;
  const bool accepted = runForm(copy);
  // Restored before the result is looked at, so a cancelled form gives the option back too, and
  // the recompute after an accepted one runs under the user's own setting.
  St().AllowAutoPaint = allowAutoPaint;
  if (!accepted) return;
  CurrentRecord() = std::move(copy);
  St().GeoFile(St().nGeoFeature).AcceptEdit();
  RecomputeAll(hooks);
}
