// The analyses on hostile cars: a geometry file as the reader reads it, then four bytes that
// choose the ride, roll and steer of a ride sweep of two positions and the side the
// dialogs show (and, for a command offering both sides or either, which). The car solved,
// every row of the analysis openers whose checks it passes (a row that chooses between two
// dialogs by the suspension, as its command chooses) runs what its dialog computes and
// draws as it opens (fuzz_analysis_entries.h, the jig tools in fuzz_jig_tool_entries.h),
// and so does each jig assembly whose menu item the car is offered. The checks: nothing
// crashes or hangs, no sanitizer speaks, no figure or text handed over, nor any text
// drawn, is not a number, and no box is asked for while a view is drawn.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_options.h"
#include "fuzz/fuzz_analysis_entries.h"
#include "fuzz/fuzz_jig_tool_entries.h"
#include "fuzz/fuzz_reader_support.h"
#include "geometry/compute_request.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/shell/menu_table.h"
#include "suspension/unit_computation.h"

namespace {

// The dialog a row of two opens for the car, as the menu's command chooses it; every other
// row opens its own.
bool RowOpensFor(const tAnalysisRow& row, const TSuspensionGeometryRecord& g) {
  const std::string_view item = row.Item, dialog = row.Dialog;
  if (item == "AnalysisInstantCenter") return (dialog == "TGeoRearAxleForcesForm") == g.RearAxle_Type;
  if (item == "AnalysisHalfshaft") return (dialog == "TDriveshaftForm") == g.RearAxle_Type;
  if (item == "AnalysisWattsLink")
    return g.RearAxle_Type && (dialog == "TGeoWattsLinkForm" ? g.WattsPivot_Type : !g.WattsPivot_Type && !g.NoLateral_Type);
  return true;
}

bool RowSuits(const tAnalysisRow& row, const TSuspensionGeometryRecord& g) {
  for (const tAnalysisCheck check : row.Checks)
    if (!AnalysisSuits(check, g)) return false;
  return RowOpensFor(row, g);
}

// The entries of the openers' rows, each named by a dialog some row opens: an entry for
// a dialog no row names would never run.
std::vector<const fuzz_analyses::tAnalysisEntry*> RowEntries() {
  std::vector<const fuzz_analyses::tAnalysisEntry*> entries;
  for (const auto* list : {&fuzz_analyses::AnalysisEntries(), &fuzz_analyses::JigToolEntries()})
    for (const fuzz_analyses::tAnalysisEntry& entry : *list) {
      const auto rows = AnalysisRows();
      if (std::none_of(rows.begin(), rows.end(),
                       [&](const tAnalysisRow& row) { return entry.Dialog == std::string_view(row.Dialog); }))
        std::abort();
      entries.push_back(&entry);
    }
  return entries;
}

// The jig assemblies, each named by the menu item that opens it.
const std::vector<fuzz_analyses::tCommandEntry>& CommandEntries() {
  static const bool named = [] {
    const auto menu = MainMenuTable();
    for (const fuzz_analyses::tCommandEntry& entry : fuzz_analyses::JigAssemblyEntries())
      if (std::none_of(menu.begin(), menu.end(),
                       [&](const tMenuEntry& item) { return entry.Command == std::string_view(item.Name); }))
        std::abort();
    return true;
  }();
  (void)named;
  return fuzz_analyses::JigAssemblyEntries();
}

// A byte as a value from -range to nearly +range, 0 at 128.
double Spread(std::uint8_t byte, double range) { return (static_cast<int>(byte) - 128) * range / 128.0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = [] {
    InstallSolver();
    // Hopeless positions give up sooner, so that an input runs in a moment.
    ProgramOptions.MaxIterations = 20;
    return true;
  }();
  (void)installed;
  constexpr std::size_t kChoices = 4;
  if (size < kChoices) return 0;
  const std::uint8_t* choice = data + size - kChoices;
  const std::string path = WriteFuzzInput(data, size - kChoices, "car.gem");
  InstallQuietMessages().answerYes = false;

  tGeometryUnit unit;
  unit.Init(false);
  if (unit.ReadGeometryFile(path, false)) {
    TSuspensionGeometryRecord& g = unit.Geometry();
    // Two positions: the design and the chosen one.
    const double ride = Spread(choice[0], 3.0);
    g.Ride_Start = 0.0, g.Ride_Finish = ride, g.Ride_Delta = ride == 0.0 ? 1.0 : std::fabs(ride);
    g.Roll_Value = Spread(choice[1], 3.0);
    g.Steer_Value = Spread(choice[2], 10.0);
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
    const fuzz_analyses::tOpening opening{g, unit, (choice[3] & 1) == 0, (choice[3] >> 1) % 3};
    static const std::vector<const fuzz_analyses::tAnalysisEntry*> entries = RowEntries();
    for (const tAnalysisRow& row : AnalysisRows()) {
      if (!RowSuits(row, g)) continue;
      for (const fuzz_analyses::tAnalysisEntry* entry : entries)
        if (std::strcmp(entry->Dialog, row.Dialog) == 0) {
          entry->Run(opening);
          InstallQuietMessages().LoopComesRound();
        }
    }
    for (const fuzz_analyses::tCommandEntry& entry : CommandEntries())
      if (entry.OpensFor(g)) {
        entry.Run(opening);
        InstallQuietMessages().LoopComesRound();
      }
  }
  unit.Done();
  return 0;
}
