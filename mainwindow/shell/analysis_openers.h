#pragma once
// The Analysis menu's openers: each row names a menu item, the dialog it opens, what the
// dialog is handed and when the command refuses. Running a row refuses without an open
// file and, where the row says, for a suspension the analysis does not suit (one message
// each), switches fitting forms into the main window off, and hands the installed dialog
// copies: the dialog reads them and nothing it does reaches the open files. The dialogs
// are windows of the layers above and install themselves by item name; a row without an
// installed dialog has no command, so its item stays disabled.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// What the current file must be for the analysis.
enum class tAnalysisCheck {
  None,
  SolidRearAxle,
  Independent,      // no solid rear axle
  FiveLinkOrStrut,  // a five-link or a multi-link MacPherson strut
  DragLink,         // drag-link steering
};

// What the dialog is handed besides the drawing font.
enum class tAnalysisHandOver {
  CurrentRecord,  // a copy of the current file's record
  AllFiles,       // copies of the records of every open file, file 1 first
};

struct tAnalysisOpener {
  const char* Item;    // the menu item's name
  const char* NoFile;  // the whole message shown without an open file
  tAnalysisCheck Check;
  const char* Refusal;  // shown when the check fails
  tAnalysisHandOver HandOver;
  int Option;  // the dialog's option number, -1 for none
  // A second check, made when the first passes, and its message.
  tAnalysisCheck Check2 = tAnalysisCheck::None;
  const char* Refusal2 = "";
  // Fitting forms into the main window is switched off before the checks, so that it is
  // off also when they refuse.
  bool FitOffFirst = false;
};

struct tAnalysisRequest {
  TSuspensionGeometryRecord Record;              // CurrentRecord
  std::vector<TSuspensionGeometryRecord> Files;  // AllFiles: file n is Files[n - 1]
  int Option = -1;
  platform::Font Font;  // the main window's drawing font
};

using tAnalysisDialog = std::function<void(const tAnalysisRequest&)>;

// The rows of the Analysis items whose dialogs exist, in menu order.
std::span<const tAnalysisOpener> AnalysisOpeners();
// The row of an item; nullptr for an item without one.
const tAnalysisOpener* FindAnalysisOpener(std::string_view item);

// Installs the dialog of an item (an empty one removes it) and returns the one it replaces.
tAnalysisDialog InstallAnalysisDialog(std::string_view item, tAnalysisDialog dialog);
bool AnalysisDialogInstalled(std::string_view item);

// Runs the item's opener with the window's drawing font; nothing for an item without a
// row or an installed dialog. Only the fit-forms option of the main window changes.
void OpenAnalysis(std::string_view item, const platform::Font& font = {});
