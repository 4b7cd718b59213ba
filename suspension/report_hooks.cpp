#include "suspension/report_hooks.h"

#include "geometry/geometry_unit_hooks.h"
#include "suspension/reasonableness_report.h"

namespace {
constexpr int kReasonablenessListing = 9;
}

void InstallSuspensionReportHooks() {
  InstallResultListingHook([](int n, const TSuspensionGeometryRecord& record, tListingLines& lines) {
    if (n == kReasonablenessListing) ReasonablenessCheck(record, lines);
  });
}
