/*
 * Names the window after the front entry of FileTable and reports on the whole table in the memo.
 * Only that front entry is tested for refusal: with a message at activation, silently in
 * PerformAnalysis.
 */
#include "tables/reports/forms/anti_form.h"

#include "core/form_state_strings.h"
#include "platform/messages.h"
#include "tables/reports/anti_report.h"
#include "tables/reports/forms/report_form_states.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3770;
}  // namespace

TGeoAnti::TGeoAnti(QWidget* parent)
    : TReportMemoForm("Leave the Anti- analysis", "Print the Anti analysis", 96, 119, parent) {
  setObjectName("GeoAnti");
  setWindowTitle("Anti-Dive and Anti-Squat");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoAntisParms"));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
}

void TGeoAnti::FormActivate() {
  // front() needs an entry, so an empty table gives an empty name instead.
  const std::string fileName = FileTable.empty() ? "" : FileTable.front().Suspension_File_Name;
  setWindowTitle(QString::fromStdString("Anti-Dive and Anti-Squat of " + fileName));
  FormResize();
  if (!FileTable.empty() && AntiRefusesFile(FileTable.front())) {
    platform::ShowMessage(kAntiRefusal);
    return;
  }
  RunAnalysis();
}

void TGeoAnti::PerformAnalysis() {
  // Repeats the activation test, so no path here reports on a refused first file.
  if (!FileTable.empty() && AntiRefusesFile(FileTable.front())) return;
  ShowReport(AntiAnalysis(FileTable));
}

#include "moc_anti_form.cpp"
