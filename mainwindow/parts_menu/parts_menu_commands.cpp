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
#include "mainwindow/editing/edit_panel.h"
#include "views/member_shapes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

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
  const int n = MainWindowState.nGeoFeature;
  if (n < 1 || n > MainWindowState.nGeoFiles) return nullptr;
  return &MainWindowState.GeoFile(n);
}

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
  lines.clear();
  if (kind == tPrintoutKind::Parts) {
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
  if (!file->RestorePoints()) return;
  for (int k = 1; k <= MainWindowState.nGeoFiles; ++k) MainWindowState.GeoFile(k).DudiForRecompute();
  DoComputeVerify();
  DoComputeButton(hooks);
}

void ComparePointsClick(tMainWindowHooks& hooks) {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return platform::ShowMessage("RazOvuva You must open a file before comparing points.");
  tCompareList list;
  ComparePoints(file->Geometry(), &list, true);
  hooks.ShowListing(list);
}

tPartsMenuState PartsMenuState;

void SpecialEditingClick(tMainWindowHooks& hooks, const std::function<void(tGeometryUnit& file)>& show) {
  if (tGeometryUnit* file = CurrentFile()) {
    MainWindowState.FitFormsToMain = false;
    show(*file);
  } else {
    platform::ShowMessage("RazOvuva  You must open a file before doing Special Editing");
  }
  // Asked with a car open, so it speaks without the program's internal tag.
  const platform::Answer answer = platform::AskQuestion("Do you want the special 3d-Edit format?",
                                                        platform::Buttons::YesNoCancel, platform::Answer::Cancel);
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
  if (AlignTubes(g, MainWindowState.Display.EditSides, member_shapes::Size(g, member_shapes::kTubes))) DoEditCompute(false, hooks);
}

void SwapJigGraphicsClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  bool& swap = MainWindowSettings.SwapXaxis;
  swap = !swap;
  hooks.PrepareMenus();
  constexpr int kJigScreen = 7;
  // One box says all there is to say about the switch.
  std::vector<std::string> lines;
  if (MainWindowState.CurrentForm == kJigScreen)
    lines = {"The Current Form uses the JIG forms", "The Fixture X-axis MAY not be changed while in this form."};
  if (swap) lines.push_back("The upper and lower A-arm jig graphics are now swapped.");
  if (!lines.empty()) platform::ShowMessage(platform::Lines(lines));
}

void JigSolidModelClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  MainWindowState.Display.JigSolidModel = !MainWindowState.Display.JigSolidModel;
  hooks.PrepareMenus();
  hooks.PaintFiles();
}

void VerifyJigSolutionClick() {
  const tGeometryUnit* file = CurrentFile();
  if (!file) return;
  const TSuspensionGeometryRecord& g = file->Geometry();
  platform::InOneBox([&] {
    VerifyAssembleSolution(g);
    platform::ShowMessage(VerifyJigAssembly(g, MainWindowState.Display.EditSides));
  });
}
