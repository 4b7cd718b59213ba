#pragma once
// The Parts menu's tools on the current front file: a part opened in the edit panel, the
// formatted printouts, one backup of the points that can be compared and restored, and
// the census of the jigs. Without a current file each says so in its own words and
// changes nothing.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "geometry/geometry_unit_hooks.h"
#include "mainwindow/state/main_window_hooks.h"

// The first group of the Parts menu: the item, the edit-panel number it opens and how
// the number is set around the start of the editing.
enum class tEditNumberStep {
  Checked,  // through the edit panel's checks, before and after the editing starts
  Direct,   // stored as it stands, before and after
  After,    // through the checks, only after the editing starts
};
struct tPartEditItem {
  const char* Item;
  int EditNumber;
  tEditNumberStep Step = tEditNumberStep::Checked;
};
std::span<const tPartEditItem> PartEditItems();
// Opens the item's part of the current file in the edit panel.
void EditPartClick(const tPartEditItem& item, tMainWindowHooks& hooks);

// The lines of a formatted printout of the current file; false, having said so, when no
// file is current. The parts printout first makes the jig-built parts the file lacks.
bool FancyPrintLines(tPrintoutKind kind, const tPrintoutOptions& options, std::vector<std::string>& lines);

// Parts > "&Backup points", "Restore points" and "Compare Backup points".
void BackupPointsClick();
void RestorePointsClick(tMainWindowHooks& hooks);
void ComparePointsClick(tMainWindowHooks& hooks);

// Parts > "Chassis frame to Mounts": the chassis tubes of the edit side aligned to the
// A-arm pivots; accepted, they mark the file changed and the car is solved again, from
// the edit panel while the file is edited, else at the keyboard position.
void ChassisToMountsClick(tMainWindowHooks& hooks);

// Parts > "Swap Lower and Upper graphics" and "Solid-Model Highlight": switches with a
// check mark, acting only while the window is ready. Switched on, the highlight marks the
// part being edited on its jig (lower or upper A-arm or upright of the edited side);
// switched off, it keeps that choice for the next time.
void SwapJigGraphicsClick(tMainWindowHooks& hooks);
void JigSolidModelClick(tMainWindowHooks& hooks);

// Parts > "Verify Jig solution": the stored assembly solutions against the points, then
// the edit side's jigs rebuilt and checked, all in one box that ends with the verdict.
void VerifyJigSolutionClick();

// Parts > "Jig Status": the census of the current file's jigs.
void JigStatusClick();

// Parts > "Compare Fix and Jig": the current file's fixture data (its flag, the right
// fixture points, the first fixture values, the right wheel offset and spacer) in one box.
void CompareFixAndJigClick();
// Parts > "Show Setup values": the steering mount's setup offset and the tie-rod change of
// each side as the file holds them, as the setup holds them and as editing put them
// aside, in one box; without a file to edit the edit guard says so.
void ShowSetupValuesClick();

// The two "Show Notes" boxes of the assemble panels: the notes panel shown or hidden as
// the box says, and the layout of the current screen made again.
void ShowNotesClick(bool checked, tMainWindowHooks& hooks);
// "Facts": the kingpin facts of the edited side's upright jig, for the notes; none while
// the window is not ready, without a current file or without that jig.
std::vector<std::string> UprightFactsLines();

// The keyboard panel's "Dudi RC": the roll centres are marked from now on, and every open
// file marks where its roll centre stands now (nothing is marked without a current file).
void DudiRCPoints(tMainWindowHooks& hooks);

// The jig debug listings of the current file (the A-arm corner and the rod and crank of
// the edit side, the drag link, the solid axle), each in one box.
enum class tJigListing { DoubleAA, BellCrank, DragLink, Rearaxle };
void JigDebugClick(tJigListing listing);

// Files > "Special edi&ting": `show` opens the special editing window on the current
// file (no file: it is said instead); then, in either case, the question whether the
// editing panel takes the special 3-D edit format, which rebuilds the panel when it does.
struct tPartsMenuState {
  bool Special3dEditFormat = false;
  void Reset() { *this = {}; }
};
extern tPartsMenuState PartsMenuState;
void SpecialEditingClick(tMainWindowHooks& hooks, const std::function<void(tGeometryUnit& file)>& show);
