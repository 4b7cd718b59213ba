/*
 * Carries out the commands of the parts menu on the current geometry file. Nearly all of them get
 * that file from CurrentFile and stop, with or without a message, when there is none. Commands
 * that change points or display switches then recompute, refresh the menus or repaint through the
 * hooks, while the listing and checking commands read the record and show text. The state they
 * share is MainWindowState, above all the current file number, EditsLive, and the Display and
 * Compute parts.
 */
#include "mainwindow/parts_menu/parts_menu_commands.h"

#include "geometry/compare_geometry.h"
#include "geometry/geometry_record.h"
#include "jigs/complete_jig_parts.h"
#include "jigs/chassis_tubes.h"
#include "jigs/jig_census.h"
#include "jigs/jig_verification.h"
#include "jigs/jig_debug_listings.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/edit_file_guard.h"
#include "core/formatting.h"
#include "geometry/part_position.h"
#include "views/member_shapes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// Each row ties a menu item to the edit number it selects. The third value decides how and when
// EditPartClick sets that number; rows without one use the type's default step.
const tPartEditItem kPartEdits[] = {
    {"EditPartsAALower", 101},
    {"EditPartsAAUpper", 102},
    {"EditPartsWheelbase", 103, tEditNumberStep::Direct},
    {"EditPartsSteering", 104},
    {"EditPartsMacLower", 111},
    {"EditPartsMacUpper", 110},
    {"EditPartsRearaxle", 112},
    {"EditPartsLateral", 113},
    {"EditPartsSpring", 121},
    {"EditPartsClearance", 108},
    {"EditPartsOrigin", 109},
    {"EditPartsRotation", 18, tEditNumberStep::After},
    {"EditPartsChassis", 24, tEditNumberStep::After},
    {"EditPartsNotes", 140},
};

// The current file, or null when the current-file number names no open file.
tGeometryUnit* CurrentFile() {
  // File numbers run from 1 to nGeoFiles, so 0 means no file here. The pointer refers to the unit
  // held in the main window state; callers must not delete it.
  const int n = MainWindowState.nGeoFeature;
  if (n < 1 || n > MainWindowState.nGeoFiles) return nullptr;
  return &MainWindowState.GeoFile(n);
}

std::string PointText(const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

// The setup offset of the steering mount T (the fifth of the record's moves).
std::string SteeringOffsetText(const tPartPosition& setup) {
  // The moves are stored three values apiece and counted from 0, so the fifth one begins 3 * 4 =
  // 12 values after kPartPositionShifts, and its X, Y and Z are at offsets 12, 13 and 14.
  constexpr int kSteeringMount = 4;
  const auto at = [&](int axis) {
    return setup.Values[static_cast<std::size_t>(kPartPositionShifts + 3 * kSteeringMount + axis)];
  };
  return RealToText10(at(0)) + RealToText10(at(1)) + RealToText10(at(2));
}

std::string TieRodText(const tPartPosition& setup) {
  return "Tie-rod length" + RealToText10(setup.Values[kPartPositionTieRod]);
}

// A Direct item writes the number straight into the state and bypasses SetEditNumber, so nothing
// that function does besides takes place for it.
void SetNumber(const tPartEditItem& item, tMainWindowHooks& hooks) {
  if (item.Step == tEditNumberStep::Direct)
    MainWindowState.EditNumber = item.EditNumber;
  else
    SetEditNumber(item.EditNumber, hooks);
}

}  // namespace

std::span<const tPartEditItem> PartEditItems() { return kPartEdits; }

void EditPartClick(const tPartEditItem& item, tMainWindowHooks& hooks) {
  if (MainWindowState.nGeoFiles < 1 || !CurrentFile()) return platform::ShowMessage("There are no files Open");
  // An After item reaches EditFeatureFile with the previous edit number still in force: for
  // EditPartsRotation, 18 is set only once the file has been accepted, and a refusal leaves the
  // old number. Other items set theirs beforehand and again afterwards, so the panel is prepared
  // with the item's own number in either case.
  if (item.Step != tEditNumberStep::After) SetNumber(item, hooks);
  if (!EditFeatureFile(hooks)) return;
  SetNumber(item, hooks);
  hooks.PrepareEditPanel();
}

bool FancyPrintLines(tPrintoutKind kind, const tPrintoutOptions& options, std::vector<std::string>& lines) {
  tGeometryUnit* file = CurrentFile();
  if (!file) {
    platform::ShowMessage("You must open a Geometry file before fancy printing");
    return false;
  }
  // Cleared only once a file is found, so a false return leaves the caller's lines untouched.
  lines.clear();
  if (kind == tPrintoutKind::Parts) {
    // The parts printout has the record's jig parts completed first; the other printout takes the
    // record as it stands.
    CompleteJigParts(file->Geometry());
    file->FancyParts(lines, options);
  } else {
    file->FancyPrint(lines, options);
  }
  return true;
}

void BackupPointsClick() {
  if (tGeometryUnit* file = CurrentFile())
    file->BackupPoints("Parts: Backup points");
  else
    platform::ShowMessage("There are no files Open");
}

void RestorePointsClick(tMainWindowHooks& hooks) {
  tGeometryUnit* file = CurrentFile();
  if (!file) return platform::ShowMessage("There are no files Open");
  // When nothing was restored, the files are neither marked nor computed again.
  if (!file->RestorePoints()) return;
  // Every open file is marked, not just the one whose points came back, and this happens before
  // the verification and the compute that follow.
  for (int k = 1; k <= MainWindowState.nGeoFiles; ++k) MainWindowState.GeoFile(k).DudiForRecompute();
  DoComputeVerify();
  DoComputeButton(hooks);
}

void ComparePointsClick(tMainWindowHooks& hooks) {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return platform::ShowMessage("RazOvuva You must open a file before comparing points.");
  tCompareList list;
  // The comparison fills the list, and the hook then shows it; the file itself is only read.
  ComparePoints(file->Geometry(), &list, true);
  hooks.ShowListing(list);
}

tPartsMenuState PartsMenuState;

void SpecialEditingClick(tMainWindowHooks& hooks, const std::function<void(tGeometryUnit& file)>& show) {
  if (tGeometryUnit* file = CurrentFile()) {
    // Cleared before the callback runs, so whatever show opens already finds the setting off.
    MainWindowState.FitFormsToMain = false;
    show(*file);
  } else {
    platform::ShowMessage("RazOvuva  You must open a file before doing Special Editing");
  }
  // Asked with a car open, so it speaks without the program's internal tag.
  const platform::Answer answer = platform::AskQuestion("Do you want the special 3d-Edit format?",
                                                        platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  // Only Yes selects the format. No and Cancel both store false, which also drops a choice made
  // earlier.
  PartsMenuState.Special3dEditFormat = answer == platform::Answer::Yes;
  if (PartsMenuState.Special3dEditFormat) hooks.PrepareEditPanel();
}

void JigStatusClick() {
  if (const tGeometryUnit* file = CurrentFile()) JigCensus(file->Geometry());
}

void JigDebugClick(tJigListing listing) {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return;
  const TSuspensionGeometryRecord& g = file->Geometry();
  // The side chosen for editing matters only to the double A-arm and bell crank listings; the
  // other two take the whole record.
  const int side = MainWindowState.Display.EditSides;
  switch (listing) {
    case tJigListing::DoubleAA: return DisplayDoubleAA(g, side);
    case tJigListing::BellCrank: return DisplayPushPullBellCrank(g, side);
    case tJigListing::DragLink: return DisplayDragLink(g);
    case tJigListing::Rearaxle: return DisplayRearaxle(g);
  }
}

void ChassisToMountsClick(tMainWindowHooks& hooks) {
  tGeometryUnit* file = CurrentFile();
  if (!MainWindowState.EditsLive || !file) return;
  TSuspensionGeometryRecord& g = file->Geometry();
  // The tube count comes from the record itself. When AlignTubes returns false, the command ends
  // with no edit accepted and nothing recomputed.
  if (!AlignTubes(g, MainWindowState.Display.EditSides, member_shapes::Size(g, member_shapes::kTubes))) return;
  // The tube points are an edit of the file, settled as its point lines hold them.
  file->AcceptEdit();
  // While the file is edited the keyboard position is put aside, and the edit panel's
  // compute gives it back; the command is on the menu at any time, and otherwise the car
  // is solved where the keyboard stands.
  if (MainWindowState.Compute.SavedComputeState.Held) DoEditCompute(false, hooks);
  else RecomputeAll(hooks);
}

void SwapJigGraphicsClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  // A reference to the setting itself, so flipping it changes the program's settings at once. The
  // menus are prepared afterwards to pick up the new value.
  bool& swap = MainWindowSettings.SwapXaxis;
  swap = !swap;
  hooks.PrepareMenus();
  constexpr int kJigScreen = 7;
  // One box says all there is to say about the switch.
  std::vector<std::string> lines;
  if (MainWindowState.CurrentForm == kJigScreen)
    lines = {"The Current Form uses the JIG forms", "The Fixture X-axis MAY not be changed while in this form."};
  // The two notices are independent. Switching on in form 7 gives three lines, switching on
  // elsewhere gives one, and switching off outside form 7 leaves the list empty, so no box
  // appears.
  if (swap) lines.push_back("The upper and lower A-arm jig graphics are now swapped.");
  if (!lines.empty()) platform::ShowMessage(platform::Lines(lines));
}

void JigSolidModelClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  MainWindowState.Display.JigSolidModel = !MainWindowState.Display.JigSolidModel;
  hooks.PrepareMenus();
  // Dimming is done only when the solid model is turned on, and before the panels are drawn. The
  // redraw and repaint below run in both directions, so switching off also updates the picture.
  if (MainWindowState.Display.JigSolidModel) DimJigParts();
  DrawJigPanels(hooks);
  // The highlight is drawn in the suspension's own picture.
  hooks.PaintFiles();
}

void VerifyJigSolutionClick() {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return;
  const TSuspensionGeometryRecord& g = file->Geometry();
  // The two checks report differently: the first is called for what it does itself, while the
  // second returns text that has to be shown here. Running both inside InOneBox keeps their output
  // together.
  platform::InOneBox([&] {
    VerifyAssembleSolution(g);
    platform::ShowMessage(VerifyJigAssembly(g, MainWindowState.Display.EditSides));
  });
}

void CompareFixAndJigClick() {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return;
  const TSuspensionGeometryRecord& g = file->Geometry();
  // Only entries with first index 1 are listed, whatever side is being edited. The presence flag
  // comes first because the numbers are printed even when it is False.
  platform::ShowMessage(platform::Lines(
      {"Compare FIX with Jig parameters", std::string("Have_Fix_Data is ") + (g.Fixture_Values_Present ? "True" : "False"),
       "FIXcoords[1,1]" + PointText(g.FIXcoords[1][1]), "FIXcoords[1,2]" + PointText(g.FIXcoords[1][2]),
       "FIXcoords[1,3]" + PointText(g.FIXcoords[1][3]),
       "FIX_Extra[1,*]" + RealToText10(g.FIX_Extra[1][1]) + RealToText10(g.FIX_Extra[1][2]) +
           RealToText10(g.FIX_Extra[1][3]),
       "Offset, Spacer" + RealToText10(g.Wheel_Offset_Loaded) + RealToText10(g.Wheel_Spacer_Loaded)}));
}

void ShowSetupValuesClick() {
  if (!VerifyEditFileOpen()) return;
  const TSuspensionGeometryRecord& g = CurrentFile()->Geometry();
  const tComputeState& c = MainWindowState.Compute;
  const tSavedComputeState& kept = c.SavedComputeState;
  // Each side compares three holders of the same offset: the file's record, the current compute
  // state (Master) and the compute state put aside (Store). The tie-rod length is given for the
  // first two only.
  platform::ShowMessage(platform::Lines({"Show Setup values",
                                         "Right side DeltaT " + SteeringOffsetText(g.PartPositionRight),
                                         TieRodText(g.PartPositionRight),
                                         "MasterRight DeltaT" + SteeringOffsetText(c.SetupChangesRight),
                                         "Store_Right DeltaT" + SteeringOffsetText(kept.SetupChangesRight),
                                         TieRodText(c.SetupChangesRight),
                                         "------------------",
                                         "Left side DeltaT  " + SteeringOffsetText(g.PartPositionLeft),
                                         TieRodText(g.PartPositionLeft),
                                         "MasterLeft DeltaT " + SteeringOffsetText(c.SetupChangesLeft),
                                         "Store_Left DeltaT " + SteeringOffsetText(kept.SetupChangesLeft),
                                         TieRodText(c.SetupChangesLeft)}));
}

void ShowNotesClick(bool checked, tMainWindowHooks& hooks) {
  // Stored first, because the menus and the current form are prepared again to follow it.
  MainWindowState.Display.AssembleNotesShown = checked;
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

std::vector<std::string> UprightFactsLines() {
  std::vector<std::string> lines;
  const tGeometryUnit* file = CurrentFile();
  // Without live edits or a current file, the caller gets an empty list and no message.
  if (MainWindowState.EditsLive && file) ListUprightFacts(file->Geometry(), MainWindowState.Display.EditSides, lines);
  return lines;
}

void DudiRCPoints(tMainWindowHooks& hooks) {
  // The hook runs even with no current file; only the repaint depends on having one.
  hooks.DudiRcAllFiles();
  if (CurrentFile()) hooks.PaintFiles();
}
