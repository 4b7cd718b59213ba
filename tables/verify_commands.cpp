/*
 * Decides whether a verify command may run: it first needs the current geometry file open and in
 * use, then, for the report alone, a computed model, and each refusal shows one message and
 * returns before any state changes.
 */
#include "tables/verify_commands.h"

#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "tables/verify_computations.h"

std::optional<TSuspensionGeometryRecord> RecordToVerify(tVerifyCommand command) {
  const bool report = command == tVerifyCommand::Computations;
  auto& st = MainWindowState;
  // nGeoFeature counts from 1, so 0 fails here, before GeoFile is called with it.
  const bool open = st.nGeoFiles > 0 && st.nGeoFeature >= 1 && st.nGeoFeature <= MaxGeoFiles;
  if (!open || !st.GeoFile(st.nGeoFeature).InUse()) {
    platform::ShowMessage(report ? "RazOvuva  You must open a file before Verifying Computations"
                                 : "RazOvuva  You must open a file before Verifying Points");
    return std::nullopt;
  }
  const TSuspensionGeometryRecord& record = st.GeoFile(st.nGeoFeature).Geometry();
  // The report reads the solved parts; without a computation there is nothing to verify.
  if (report && !record.Model) {
    platform::ShowMessage(NothingComputedText(record));
    return std::nullopt;
  }
  st.FitFormsToMain = false;
  return record;
}
