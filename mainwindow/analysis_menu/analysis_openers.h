#pragma once
// The road from a menu item into an analysis dialog, built once: a row names the item,
// the dialog class, what the dialog is handed, the checks in their order with their
// refusals, the message without an open file, whether the dialog may hand a changed
// geometry back and what follows it. Running a row refuses (one message, no dialog, the
// file untouched) or hands the installed dialog copies: a read-only dialog never
// reaches the open files, and nothing is computed or drawn after it. Dialogs are
// windows of the layers above; each installs its opener here by class name, and an
// item whose dialog is not installed stays disabled, saying what it waits for.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"

class tGeometryUnit;

// What the current file must be for the analysis; a refusing check shows its row's text.
enum class tAnalysisCheck {
  None,
  Independent,        // no solid rear axle
  SolidRearAxle,      // a solid rear axle
  DoubleAarm,         // neither a solid rear axle nor a five-link
  SteerLink,          // a steer-link layout (1 or more)
  BellCrank,          // bell cranks
  Strut,              // a MacPherson strut
  SpringOnLowerLink,  // springs on the lower link (attachment 7)
  SpringOnBellCrank,  // bell cranks and springs
  DragLink,           // drag-link steering
  FiveLinkOrStrut,    // a five-link or a multi-link MacPherson strut
  TorqueArm,          // a solid rear axle with a torque arm
  RockerAxis,         // a rocker turning on a pivot axis (points 29 and 30 apart)
  TwoArms,            // two A-arms: neither a solid rear axle, a five-link nor a strut
  SolidSteer,         // a solid axle that steers
  Tbar,               // a T-bar anti-roll bar
  BendingBar,         // bell cranks with data pots on their pivots
  Swaybar,            // an anti-roll bar
  Halfshaft,          // halfshafts or driveshafts
  SolidModel,         // the program draws the parts as a solid model
};

// What the dialog is handed besides what every dialog gets; the kinds combine.
enum tHandOver : unsigned {
  kRecord = 1,     // a copy of the current file's record
  kWholeFile = 2,  // a copy of the whole current file (its record with its lists and results)
  kAllFiles = 4,   // copies of every open file and their count
  kFont = 8,       // the main window's drawing font
  kState = 16,     // the state string the analysis dialogs share ("VudEredeParms")
};

// What follows an accepted dialog (nothing follows a dialog closed without accepting).
enum class tAfterClose {
  None,
  TieRod,          // recompute every file, mark it changed, offer the bump-steer graphs
  StableRc,        // report the moved upper A-arm pivots, then recompute every file
  NeedSolve,       // only mark that a solve and a data update are due
  BellCrankAxis,   // recompute every file and report the pivot axis
  RecomputeAll,    // recompute every file
  PartEdited,      // mark the file changed and solve it in the compute mode in force
};

struct tAnalysisRow {
  const char* Item;    // the menu item's name (a routine's own name where no item has it)
  const char* Dialog;  // the dialog's class name
  unsigned HandOver;   // tHandOver kinds
  const char* NoFile;  // the whole message without an open file
  std::array<tAnalysisCheck, 2> Checks{};  // in this order
  std::array<const char*, 2> Refusals{"", ""};  // "{file}" stands for the file's name
  int Option = -1;     // the dialog's option number, -1 for none
  bool Accept = false;  // the dialog may hand a changed record back
  tAfterClose After = tAfterClose::None;
  // Fitting forms into the main window: switched off before the checks, so that it is off
  // also when they refuse (FitOffFirst); switched off once they pass (FitOff); or, with
  // both false, left as it is throughout.
  bool FitOffFirst = false;
  bool FitOff = true;
};

// What an installed dialog is handed and what it answers.
struct tAnalysisRequest {
  // The current file's record (kRecord, kWholeFile), or the front record of the pitch
  // centre. The dialog may change its copy; only an accepted copy of a dialog whose row
  // accepts reaches the file.
  TSuspensionGeometryRecord Record;
  bool WholeFile = false;  // kWholeFile: the record stands for the whole file
  // kWholeFile: the current file itself, to ask which points it uses and to draw its solid
  // model; a dialog puts back any view value or renderer option it changes.
  tGeometryUnit* File = nullptr;
  // The pitch centre's rear record beside it.
  TSuspensionGeometryRecord RearRecord;
  bool HaveRear = false;
  std::vector<TSuspensionGeometryRecord> Files;  // kAllFiles: file n is Files[n - 1]
  int FileCount = 0;
  int Option = -1;
  platform::Font Font;      // kFont
  std::string StateString;  // kState
  // The part editors: the part's two points (right-side numbers), the sides (0 both,
  // 1 right, 2 left) and the attachment code of the part that carries the second point.
  int FirstPoint = -1, SecondPoint = -1, Sides = 0, Attach = 0;
  // The tie-rod aim (opened by the forces dialog): the side's front-view and side-view
  // instant centres and its tie rod's outer and inner points.
  struct tAimPoints {
    t3Dpoint FrontViewCentre, SideViewCentre, S, T;
  } Aim;
  // Answered.
  bool Accepted = false;
};

using tAnalysisDialog = std::function<void(tAnalysisRequest&)>;

// Every opener row, in menu order.
std::span<const tAnalysisRow> AnalysisRows();
// The row of an item (the first where a choice has two); nullptr for none.
const tAnalysisRow* FindAnalysisRow(std::string_view item);
// The row of an item that opens the given dialog; nullptr for none.
const tAnalysisRow* FindAnalysisRow(std::string_view item, std::string_view dialog);

// Installs a dialog's opener by its class name (an empty one removes it) and returns the
// one it replaces.
tAnalysisDialog InstallAnalysisDialog(std::string_view dialogClass, tAnalysisDialog dialog);
bool AnalysisDialogInstalled(std::string_view dialogClass);
// The class names of every installed dialog, in name order.
std::vector<std::string> InstalledAnalysisDialogs();
// Shows the installed dialog on a request made ready; false when none is installed.
bool ShowAnalysisDialog(std::string_view dialogClass, tAnalysisRequest& request);

// Whether a check lets the record through.
bool AnalysisSuits(tAnalysisCheck check, const TSuspensionGeometryRecord& record);

// How a run of a row ended.
enum class tOpenResult { Refused, Closed, Accepted };

// The common procedure on the current file: the no-file message, the checks, fitting
// forms off, the hand-over to the installed dialog (with the window's drawing font),
// `prepare` on the request, the modal dialog, an accepted record back into the file and
// the row's after-close action.
tOpenResult OpenAnalysisRow(const tAnalysisRow& row, tMainWindowHooks& hooks,
                            const std::function<void(tAnalysisRequest&)>& prepare = {});

// The refusal text of a row's check n with the file's name put in.
std::string AnalysisRefusal(const tAnalysisRow& row, int n, const TSuspensionGeometryRecord& record);

// The state string the analysis dialogs share, as the settings keep it.
std::string& SharedAnalysisState();

// Whether the current file can be read: without an open file `noFile` is shown, with a
// current-file number that names no open file a message says so; false then.
bool CurrentFileReady(const char* noFile);

// The name of what a row's dialog analyses, as its no-file message words it.
std::string AnalysisTitle(const tAnalysisRow& row);
