#include "suspension/report_hooks.h"

#include "body/values_store.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit_hooks.h"
#include "suspension/point_movement_report.h"
#include "suspension/reasonableness_report.h"
#include "suspension/solver_model.h"

namespace {
constexpr int kValuesListing = 8;
constexpr int kReasonablenessListing = 9;
constexpr int kPointMovementListing = 15;
}  // namespace

void InstallSuspensionReportHooks() {
  InstallResultListingHook([](int n, const TSuspensionGeometryRecord& record, tListingLines& lines) {
    if (n == kReasonablenessListing) ReasonablenessCheck(record, lines);
    if (n == kPointMovementListing) {
      // The spring values of the last solved position, as its results step measured them.
      const tPositionMeasures& m = record.Measured;
      ShowPointMovement(record, {m.SpringLength[0], m.SpringLength[1], m.SpringForce[0], m.SpringForce[1],
                                 m.TireLoad[0], m.TireLoad[1]},
                        lines);
    }
    // A file that was never solved has no values to list.
    if (n == kValuesListing && record.Model && record.Model->pValues) {
      std::vector<std::string> unused;
      record.Model->pValues->ListValues(lines, false, unused);
    }
  });
}
