// The analysis window's commands for a logged run: opening a data file, the laps and
// overlaps, the bookmarks, the lap times, the conditioning of the data, the turns, the
// driver activity map, the gears and the exports.

#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/forms/paint_box.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_laps.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// Joins the commands that work on a logged run: opening a file, choosing laps, keeping bookmarks
// and listing lap times. Commands that change the plot go through ConnectCommand, which prepares
// the menus and redraws; those that only show a message or text, or that redraw under a condition,
// use JoinCommand. AskFileName and ShowMemoLines also serve the window's other commands.
// ConnectLapCommands ends by joining the conditioning, map and export commands.
std::string N(int n) { return std::to_string(n); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Returns an empty string when the dialog is cancelled or nothing is selected, which callers take
// as a sign to do nothing.
std::string TMultiZep::AskFileName(const std::string& title, const std::string& filter, const std::string& extension,
                                   bool save, const char* dialogName, const std::string& folder) {
  QFileDialog dialog(this, Q(title), Q(folder), Q(filter));
  if (dialogName) dialog.setObjectName(dialogName);
  // Set before the other properties, since they are to apply to Qt's own dialog and not to the
  // platform's.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must allow a name that does not exist yet; opening insists on an existing file.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Added only to a name typed without a suffix: with csv, run becomes run.csv, while run.txt
  // stays as it is.
  dialog.setDefaultSuffix(Q(extension));
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().first().toStdString();
}

// Switches to form state 2 and replaces the memo's former text; an empty vector leaves the memo
// blank.
void TMultiZep::ShowMemoLines(const std::vector<std::string>& lines) {
  PrepareForm(2);
  ZEPmemo->clear();
  for (const std::string& line : lines) ZEPmemo->appendPlainText(Q(line));
}

void TMultiZep::ConnectLapCommands() {
  // ---- a data file opened as one more file ----
  JoinCommand("FilesOpenVemoOpen", [this] {
    const std::string name = AskFileName("Open a Vemo VMD file", "*.VMD Vemo data files (*.VMD *.vmd)", "vmd", false);
    // A cancelled dialog or a failed opening ends here, before the variable list, menus or plots
    // are touched.
    if (name.empty() || !OpenVemofile(name)) return;
    ShowVariableList();
    PrepareAllMenus();
    // The form is switched only when it is not already in state 7. RedefineViewPlots follows in
    // either case, so that Redraw works with boxes laid out for the new file.
    if (AnalysisState.Window.FormState != 7) PrepareForm(7);
    RedefineViewPlots();
    Redraw();
  });

  // ---- laps ----
  ConnectCommand("RangeLapFastest", [] { SelectLap(AnalysisState.Laps.FastestLap); });
  // The lap number is read when the item is chosen, not when it is joined, so it follows the laps
  // of the data then loaded.
  ConnectCommand("RangeLapNextFast", [] { SelectLap(AnalysisState.Laps.NextFastestLap); });
  ConnectCommand("RangeLapOut", [] { SelectLap(1); });
  // Lap 1 belongs to RangeLapOut, so the numbered items start one later: RangeLap1 selects lap 2
  // and RangeLap9 selects lap 10.
  for (int k = 1; k <= 9; ++k) ConnectCommand("RangeLap" + N(k), [k] { SelectLap(k + 1); });
  ConnectCommand("RangeLapIn", [] { SelectInLap(); });
  // Two items share one action, here and for the previous lap, and each needs its own connection.
  for (const char* name : {"RangeNextLap", "RangeNextLapX"}) ConnectCommand(name, [] { SelectNextLap(); });
  for (const char* name : {"RangePrevLap", "RangePrevLapX"}) ConnectCommand(name, [] { SelectPreviousLap(); });
  ConnectCommand("RangeLapRun", [] { SelectWholeRun(); });
  const std::pair<const char*, double> overlaps[] = {{"RangeOverlapNone", 0.0}, {"RangeOverlap1", 1.0},
                                                     {"RangeOverlap2", 2.0},    {"RangeOverlap5", 5.0},
                                                     {"RangeOverlap10", 10.0},  {"RangeOverlap20", 20.0}};
  // The overlap is copied from the table, which is local and gone by the time the item is chosen.
  for (const auto& [name, seconds] : overlaps) ConnectCommand(name, [s = seconds] { SetLapOverlap(s); });
  // A lap of another file is not compared: files 3 to 5 say so (files 1 and 2 have no action).
  const std::pair<const char*, const char*> compareLaps[] = {{"RangeCompareFile3", "Range: Compare File 3: NYI"},
                                                             {"RangeCompareFile4", "Range: Compare File 4: NYI"},
                                                             {"RangeCompareFile5", "Range: Compare File 5:: NYI"}};
  for (const auto& [name, text] : compareLaps) JoinCommand(name, [t = text] { platform::ShowMessage(t); });

  // ---- bookmarks ----
  ConnectCommand("BookmarkShowOption", [] { ShowBookmarkOption(); });
  ConnectCommand("BookmarkHideOption", [] { HideBookmarkOption(); });
  ConnectCommand("BookmarkAdd", [] { AddBookmarkAtCursor(); });
  ConnectCommand("BookmarkDelete", [] { DeleteBookmarkAtCursor(); });
  ConnectCommand("BookmarkClear", [] { ClearAllBookmarks(); });
  const std::pair<const char*, const char*> notYet[] = {{"BookmarkRead", "DERuvir  Read Bookmarks  NYI"},
                                                        {"BookmarkLoad", "DERuvir  Load Bookmarks  NYI"},
                                                        {"BookmarkSave", "DERuvir  Save Bookmarks  NYI"}};
  for (const auto& [name, text] : notYet) JoinCommand(name, [t = text] { platform::ShowMessage(t); });
  // The notes option changes what the next drawing shows; it does not draw now.
  JoinCommand("BookmarkNotes", [this] {
    ToggleBookmarkNotes();
    PrepareAllMenus();
  });
  JoinCommand("BookmarkShowmarks", [] { ListBookmarks(); });
  for (int k = 1; k <= 9; ++k)
    JoinCommand("BookmarkTab" + N(k), [this, k] {
      // Draws only when GoToBookmark returns true, and leaves the menus as they are.
      if (GoToBookmark(k)) Redraw();
    });

  // ---- lap times ----
  JoinCommand("JunkShowLapTimes", [this] {
    std::vector<std::string> lines;
    // When LapTimeLines returns false, the memo and the form state stay unchanged.
    if (LapTimeLines(lines)) ShowMemoLines(lines);
  });

  ConnectConditioningCommands();
  ConnectMapCommands();
  ConnectExportCommands();
}
