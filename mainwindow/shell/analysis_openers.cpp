#include "mainwindow/shell/analysis_openers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

using enum tAnalysisHandOver;

constexpr tAnalysisOpener kOpeners[] = {
    {"AnalysisOrigin", "RazOvuva  You must open a file before doing Origin Analysis", tAnalysisCheck::None, "",
     CurrentRecord, -1},
    {"AnalysisFundamental", "RazOvuva  You must open a file before doing Fundamental Analysis", tAnalysisCheck::None,
     "", AllFiles, 0},
    {"AnalysisDerivative", "RazOvuva  You must open a file before doing Derivative Analysis", tAnalysisCheck::None, "",
     AllFiles, 1},
    {"AnalysisAarm", "RazOvuva  You must open a file before doing A-Arm Analysis", tAnalysisCheck::Independent,
     "The A-Arm Analysis only works for Independent Suspensions.", CurrentRecord, -1},
    {"AnalysisSideViewSwingArm", "RazOvuva  You must open a file before doing Side-View Swing-Arm Analysis",
     tAnalysisCheck::None, "", CurrentRecord, -1},
    {"AnalysisAntiDive", "RazOvuva  You must open a file before doing Anti calculations", tAnalysisCheck::None, "",
     AllFiles, -1},
    {"AnalysisBirdcageMenu", "RazOvuva  You must open a file before doing Birdcage Analysis",
     tAnalysisCheck::SolidRearAxle, "The Birdcage Analysis only works for Solid Rear-axle Suspensions.", CurrentRecord,
     -1},
    {"AnalysisWTCCmenu", "RazOvuva  You must open a file before doing WTCC Analysis", tAnalysisCheck::None, "",
     CurrentRecord, -1},
    {"AnalysisSolidRearAxle", "RazOvuva  You must open a file before doing Rearaxle Analysis",
     tAnalysisCheck::SolidRearAxle,
     "Rearaxle Analysis only works for solid rearaxle suspensions.\nRazOvuva  Reports: Rearaxle Center", CurrentRecord,
     -1},
    {"AnalysisRisingRate", "RazOvuva  You must open a file before doing Rising Rate Analysis", tAnalysisCheck::None, "",
     AllFiles, 2},
    {"AnalysisFundRC", "RazOvuva  You must open a file before doing Fundamental Roll Center Analysis",
     tAnalysisCheck::None, "", AllFiles, 3},
    {"AnalysisDraglink", "RazOvuva  You must open a file before doing Draglink Steering Analysis",
     tAnalysisCheck::DragLink, "RazOvuva  This file does not have Draglink steering", CurrentRecord, -1,
     tAnalysisCheck::None, "", true},
    {"AnalysisFiveLinkMenu", "RazOvuva  You must open a file before doing 5-Link Virtual Ball Joint Analysis",
     tAnalysisCheck::Independent, "RazOvuva  5-Link Virtual Ball Joint analysis only apply to independent suspensions.",
     CurrentRecord, -1, tAnalysisCheck::FiveLinkOrStrut,
     "RazOvuva  The 5-Link Virtual Ball Joint only applies to 5-Link suspensions\nand Multi-Link MacPherson Strut "
     "suspensions."},
};

std::map<std::string, tAnalysisDialog, std::less<>>& Installed() {
  static std::map<std::string, tAnalysisDialog, std::less<>> dialogs;
  return dialogs;
}

bool Suits(tAnalysisCheck check, const TSuspensionGeometryRecord& current) {
  switch (check) {
    case tAnalysisCheck::None: return true;
    case tAnalysisCheck::SolidRearAxle: return current.RearAxle_Type;
    case tAnalysisCheck::Independent: return !current.RearAxle_Type;
    case tAnalysisCheck::FiveLinkOrStrut: return current.FiveLink_Type || current.MultiLinkStrut_Type;
    case tAnalysisCheck::DragLink: return current.DragLink_Type;
  }
  return true;
}

}  // namespace

std::span<const tAnalysisOpener> AnalysisOpeners() { return kOpeners; }

const tAnalysisOpener* FindAnalysisOpener(std::string_view item) {
  const auto found = std::ranges::find_if(kOpeners, [item](const tAnalysisOpener& row) { return row.Item == item; });
  return found == std::end(kOpeners) ? nullptr : &*found;
}

tAnalysisDialog InstallAnalysisDialog(std::string_view item, tAnalysisDialog dialog) {
  auto& dialogs = Installed();
  const auto found = dialogs.find(item);
  tAnalysisDialog previous = found == dialogs.end() ? tAnalysisDialog{} : std::move(found->second);
  if (dialog) dialogs[std::string(item)] = std::move(dialog);
  else if (found != dialogs.end()) dialogs.erase(found);
  return previous;
}

bool AnalysisDialogInstalled(std::string_view item) {
  return FindAnalysisOpener(item) != nullptr && Installed().contains(item);
}

void OpenAnalysis(std::string_view item, const platform::Font& font) {
  const tAnalysisOpener* row = FindAnalysisOpener(item);
  const auto dialog = Installed().find(item);
  if (row == nullptr || dialog == Installed().end()) return;
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage(row->NoFile);
    return;
  }
  const TSuspensionGeometryRecord& current = st.GeoFile(st.nGeoFeature).Geometry();
  if (row->FitOffFirst) st.FitFormsToMain = false;
  for (const auto& [check, refusal] : {std::pair{row->Check, row->Refusal}, {row->Check2, row->Refusal2}}) {
    if (!Suits(check, current)) {
      platform::ShowMessage(refusal);
      return;
    }
  }
  st.FitFormsToMain = false;
  tAnalysisRequest request;
  request.Option = row->Option;
  request.Font = font;
  if (row->HandOver == CurrentRecord) {
    request.Record = current;
  } else {
    for (int n = 1; n <= st.nGeoFiles; ++n)
      if (st.GeoFile(n).InUse()) request.Files.push_back(st.GeoFile(n).Geometry());
  }
  // A copy of the dialog: an installation made while it is shown cannot pull it away.
  const tAnalysisDialog show = dialog->second;
  show(request);
}
