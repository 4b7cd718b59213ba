/*
 * Keeps a registry of dialog openers by class name and runs a menu row against the current file. A
 * run passes a chain of gates (dialog installed, file readable, both row checks) and ends at the
 * first that fails, with the file's record untouched. After that a request is filled from the
 * row's hand-over bits, adjusted by the caller and shown. Only an accepted request of an accepting
 * row is written back, and the follow-up action then runs. The registry and the main window state
 * are shared by all callers, so the outcome depends on what is installed and current at that
 * moment.
 */
#include "mainwindow/analysis_menu/analysis_openers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/form_state_strings.h"
#include "geometry/display_options.h"
#include "mainwindow/analysis_menu/analysis_after_close.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// A rocker's pivot axis runs from point 29 to point 30; nearer than this they are one point.
constexpr int kRockerPivotOne = 29, kRockerPivotTwo = 30;
// The distance must exceed this: offsets of 0.0003 in X and Y give about 0.00042 and count as one
// point, while 0.0004 in both gives about 0.00057 and makes an axis.
constexpr double kPointsCoincide = 5e-4;

// The map is built on first use, so an installer may run before main. The transparent comparison
// lets a string_view be looked up without making a string, and the map's order gives the sorted
// name list.
std::map<std::string, tAnalysisDialog, std::less<>>& Installed() {
  static std::map<std::string, tAnalysisDialog, std::less<>> dialogs;
  return dialogs;
}

// Copies of every open file, file 1 first; the slots above the count are not files.
void HandOverAllFiles(tAnalysisRequest& request) {
  auto& st = MainWindowState;
  request.FileCount = st.nGeoFiles;
  for (int n = 1; n <= std::min(st.nGeoFiles, MaxGeoFiles); ++n)
    if (st.GeoFile(n).InUse()) request.Files.push_back(st.GeoFile(n).Geometry());
}

}  // namespace

tAnalysisDialog InstallAnalysisDialog(std::string_view dialogClass, tAnalysisDialog dialog) {
  auto& dialogs = Installed();
  const auto found = dialogs.find(dialogClass);
  tAnalysisDialog previous = found == dialogs.end() ? tAnalysisDialog{} : std::move(found->second);
  // The old opener has been moved out of its entry, so the entry must be overwritten or erased
  // here; left alone it would still count as installed.
  if (dialog) dialogs[std::string(dialogClass)] = std::move(dialog);
  else if (found != dialogs.end()) dialogs.erase(found);
  return previous;
}

bool AnalysisDialogInstalled(std::string_view dialogClass) { return Installed().contains(dialogClass); }

std::vector<std::string> InstalledAnalysisDialogs() {
  std::vector<std::string> names;
  for (const auto& entry : Installed()) names.push_back(entry.first);
  return names;
}

bool ShowAnalysisDialog(std::string_view dialogClass, tAnalysisRequest& request) {
  const auto dialog = Installed().find(dialogClass);
  if (dialog == Installed().end()) return false;
  // A copy of the opener: an installation made while the dialog is shown cannot pull it away.
  const tAnalysisDialog show = dialog->second;
  // The request goes by reference, so the dialog's answers come back in the caller's own object.
  show(request);
  return true;
}

bool AnalysisSuits(tAnalysisCheck check, const TSuspensionGeometryRecord& g) {
  switch (check) {
    // A row with fewer than two checks leaves its slots value-initialised, which is None, so they
    // pass.
    case tAnalysisCheck::None: return true;
    case tAnalysisCheck::Independent: return !g.RearAxle_Type;
    case tAnalysisCheck::SolidRearAxle: return g.RearAxle_Type;
    // A strut passes here; TwoArms is the stricter test that also turns it away.
    case tAnalysisCheck::DoubleAarm: return !g.RearAxle_Type && !g.FiveLink_Type;
    case tAnalysisCheck::SteerLink: return g.SteerLink_Type >= 1;
    case tAnalysisCheck::BellCrank: return g.Want_Shock_Pivot;
    case tAnalysisCheck::Strut: return !g.RearAxle_Type && g.MacPherson_Type;
    case tAnalysisCheck::SpringOnLowerLink: return g.Want_Spring && g.Attach_Spring == 7;
    case tAnalysisCheck::SpringOnBellCrank: return g.Want_Shock_Pivot && g.Want_Spring;
    case tAnalysisCheck::DragLink: return g.DragLink_Type;
    case tAnalysisCheck::FiveLinkOrStrut: return g.FiveLink_Type || g.MultiLinkStrut_Type;
    case tAnalysisCheck::TorqueArm: return g.RearAxle_Type && g.TorqueArm_Type;
    case tAnalysisCheck::TwoArms: return !g.RearAxle_Type && !g.FiveLink_Type && !g.MacPherson_Type;
    case tAnalysisCheck::RockerAxis: {
      const tGeoPoint &p = g.Points[kRockerPivotOne], &q = g.Points[kRockerPivotTwo];
      return std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z) > kPointsCoincide;
    }
    case tAnalysisCheck::SolidSteer: return g.RearAxle_Type && g.SolidAxle_Steer;
    case tAnalysisCheck::Tbar: return g.Want_Swaybar && g.Want_Tbar;
    case tAnalysisCheck::BendingBar: return g.Want_Shock_Pivot && g.Want_Data_Pot && g.Attach_Poten == 4;
    case tAnalysisCheck::Swaybar: return g.Want_Swaybar;
    case tAnalysisCheck::Halfshaft: return g.Want_Halfshaft;
    // The file's own solid-model switch, as the shaded 3-D window reads it.
    case tAnalysisCheck::SolidModel: return g.Prime3D_Wanted;
  }
  // Reached only by a value that is no enumerator; it lets the record through.
  return true;
}

// Here n must be 0 or 1, since at() throws otherwise. Only the first "{file}" is replaced, and in
// a copy, so the row's text stays as it is.
std::string AnalysisRefusal(const tAnalysisRow& row, int n, const TSuspensionGeometryRecord& record) {
  std::string text = row.Refusals.at(static_cast<std::size_t>(n));
  static constexpr std::string_view kFile = "{file}";
  if (const auto at = text.find(kFile); at != std::string::npos) text.replace(at, kFile.size(), record.Suspension_File_Name);
  return text;
}

std::string AnalysisTitle(const tAnalysisRow& row) {
  const std::string text = row.NoFile;
  // The longer lead is tried first, because "before " also matches "before doing " and would leave
  // "doing" in the title. "Open a file before doing X" gives "X"; a text with neither lead falls
  // back to the item name.
  for (const std::string_view lead : {"before doing ", "before "})
    if (const auto at = text.find(lead); at != std::string::npos) {
      const std::string rest = text.substr(at + lead.size());
      return rest.substr(0, rest.find('\n'));
    }
  return row.Item;
}

std::string& SharedAnalysisState() { return FormStateString("VudEredeParms"); }

// noFile is dereferenced, so it must not be null; an empty string means no message. With 2 files
// open and a current number of 3, the second message appears and the result is false.
bool CurrentFileReady(const char* noFile) {
  const auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    if (*noFile) platform::ShowMessage(noFile);  // the calculators stay silent
    return false;
  }
  // A current-file number that names no open file is never read.
  if (st.nGeoFeature < 1 || st.nGeoFeature > std::min(st.nGeoFiles, MaxGeoFiles) ||
      !MainWindowState.GeoFile(st.nGeoFeature).InUse()) {
    platform::ShowMessage(platform::Lines({"RazOvuva has invalid nGeoFeature " + std::to_string(st.nGeoFeature),
                                           "nGeoFiles is " + std::to_string(st.nGeoFiles)}));
    return false;
  }
  return true;
}

tOpenResult OpenAnalysisRow(const tAnalysisRow& row, tMainWindowHooks& hooks,
                            const std::function<void(tAnalysisRequest&)>& prepare) {
  if (!AnalysisDialogInstalled(row.Dialog)) {
    // Only reached when a choice picks a dialog that is not built: said once.
    platform::ShowMessage("Needs the " + AnalysisTitle(row) + " dialog, not built yet.");
    return tOpenResult::Refused;
  }
  if (!CurrentFileReady(row.NoFile)) return tOpenResult::Refused;
  auto& st = MainWindowState;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  if (row.FitOffFirst) st.FitFormsToMain = false;
  // Check n and refusal n belong together by index. The first failure returns, so the second text
  // can appear only when the first check passed.
  for (int n = 0; n < 2; ++n) {
    const tAnalysisCheck check = row.Checks.at(static_cast<std::size_t>(n));
    if (!AnalysisSuits(check, file.Geometry())) {
      platform::ShowMessage(AnalysisRefusal(row, n, file.Geometry()));
      return tOpenResult::Refused;
    }
  }
  if (row.FitOff) st.FitFormsToMain = false;
  // Taken before the dialog runs, because acceptance overwrites the record and the earlier points
  // would be gone.
  const tKeptPoints kept = KeepPoints(file.Geometry());
  tAnalysisRequest request;
  // Either bit fills the record: kRecord with kFont is 9, and 9 & 3 is 1, so it is copied.
  if (row.HandOver & (kRecord | kWholeFile)) request.Record = file.Geometry();
  request.WholeFile = (row.HandOver & kWholeFile) != 0;
  // File is the live unit while Record is a copy. On acceptance Record replaces the unit's
  // geometry, so a geometry change made through File would be lost.
  if (request.WholeFile) request.File = &file;
  if (row.HandOver & kAllFiles) HandOverAllFiles(request);
  if (row.HandOver & kFont) request.Font = hooks.DrawingFont();
  if (row.HandOver & kState) request.StateString = SharedAnalysisState();
  request.Option = row.Option;
  // Runs last before the dialog, so the caller can override anything set above, the option
  // included.
  if (prepare) prepare(request);
  ShowAnalysisDialog(row.Dialog, request);
  // An accepting row needs the record handed over or filled by prepare, since whatever Record
  // holds now replaces the file's geometry.
  if (!row.Accept || !request.Accepted) return tOpenResult::Closed;
  // The current file cannot change while a modal dialog is shown.
  file.Geometry() = std::move(request.Record);
  // Whatever the dialog wrote: the values the file gives back, marked changed exactly
  // when a save would write other bytes.
  file.AcceptEdit();
  // Must follow the write-back, so that the action finds the new geometry in the file and the old
  // points in kept.
  RunAfterClose(row, kept, hooks);
  return tOpenResult::Accepted;
}
