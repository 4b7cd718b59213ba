/*
 * Menu handlers act on the shared MainWindowState and reach the window through the hooks passed
 * in, so they hold no state of their own. The toggles store their flag before refreshing the
 * menus, and a change that affects results marks the files before any compute starts. The report
 * handlers gather their text into lines and show it in one message box; the date text is built
 * apart from its box, from a moment the caller supplies.
 */
#include "mainwindow/editing/utility_toggles.h"

#include <charconv>
#include <ctime>

#include "core/geometry_math.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// The result, with its terminating null, must fit 128 characters; strftime returns 0 when it does
// not, and the text is then empty.
std::string Format(const std::tm& moment, const char* pattern) {
  char text[128];
  const std::size_t n = std::strftime(text, sizeof text, pattern, &moment);
  return std::string(text, n);
}

// The text as a whole number, or nothing when it is not one.
bool ReadWhole(const std::string& text, int& value) {
  // The number must fill the text: "07" gives 7, while "7a" stops early and is refused, as are an
  // empty text and a number too large for int. A refused text may still have changed value, as
  // "7a" stores 7.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

void SetAllowAutoPaint(bool on, tMainWindowHooks& hooks) {
  MainWindowState.AllowAutoPaint = on;
  hooks.PrepareMenus();
}

void SetMotionRatio(bool on, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.DoMotionRatio = on;
  hooks.PrepareMenus();
  DudiAllFilesForRecompute();
  // The tests run left to right: with no front file open GEOprepareCompute is not called, and
  // CurrentCompute is read only after it has returned true. A negative CurrentCompute leaves the
  // files marked and computes nothing.
  if (st.nGeoFiles > 0 && GEOprepareCompute(hooks) && st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute,
                         on ? "Utility: DoMotionRatioOn" : "Utility: DoMotionRatioOff", hooks);
}

void ComputeResetMenuClick() {
  DudiAllFilesForRecompute();
  // Rear files are numbered from 1, so the count itself is the last valid index.
  for (int k = 1; k <= MainWindowState.nRearFiles; ++k) MainWindowState.RearFile(k).DudiForRecompute();
}

void UtilityShowUndoClick() {
  const auto& panel = EditPanelState;
  platform::ShowMessage(platform::Lines(
      {"RazOvuva  Utility: Show undo with EditNumber=" + std::to_string(MainWindowState.EditNumber),
       "UndoEditFile=" + std::to_string(panel.UndoPointsEdit.File) +
           "  UndoEditNumber=" + std::to_string(panel.UndoPointsEdit.Edit),
       "UndoPageFile=" + std::to_string(panel.UndoPointsFile.File) +
           "  UndoPageNumber=" + std::to_string(panel.UndoPointsFile.Edit)}));
}

void TableStringGridMouseUp(int x, int y, int column, int row, tMainWindowHooks& hooks) {
  if (column == 1) {
    NameTablePosition(row - 1);
    hooks.ShowTableOfValues();
    return;
  }
  // The label column and row are taken off again, so grid cell (3, 2) is reported as column 2, row
  // 1.
  platform::ShowMessage(platform::Lines({"Table StrignGrid MouseUp at X=" + std::to_string(x) + "  Y=" + std::to_string(y),
                                         "Cell Col " + std::to_string(column - 1) + "  Cell Row" + std::to_string(row - 1)}));
}

std::string CurrentDateText(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm moment{};
  localtime_r(&seconds, &moment);
  const std::string dd = Format(moment, "%d"), mm = Format(moment, "%m"), yyyy = Format(moment, "%Y");
  int day = 0, month = 0, year = 0;
  // Reading stops at the first part that fails, and the parts after it keep their 0 in the numeric
  // line. The numbers lose their leading zeros: month "03" is shown as 3 there but as 03 in the US
  // date.
  const bool valid = ReadWhole(dd, day) && ReadWhole(mm, month) && ReadWhole(yyyy, year);
  return platform::Lines({"Current date is " + Format(moment, "%m/%d/%Y"),
                          "FormatDateTime is " + Format(moment, "%A, %B %-d, %Y, at %I:%M %p"),
                          "US date is " + mm + "/" + dd + "/" + yyyy,
                          "US numeric " + std::string(valid ? "Valid " : "ERROR ") + std::to_string(month) + "/" +
                              std::to_string(day) + "/" + std::to_string(year)});
}

void UtilityCurrentDateMenuClick() {
  platform::ShowMessage(platform::Lines(
      {"Significant digits analysis", GeoMath::PrecisionReport(), "", CurrentDateText(std::chrono::system_clock::now())}));
}
