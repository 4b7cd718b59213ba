#include "mainwindow/build_menu/fixture_form_opener.h"

#include "geometry/point_access.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "jigs/new_fixture/new_fixture.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/build_menu/fixture_files.h"

namespace {

// One row a side: the form hands the record back on Compute.
tAnalysisRow FixtureRow(const char* item, int side) {
  tAnalysisRow row{item, kFixtureFormClass, kRecord | kFont,
                   "RazOvuva  You must open a file before doing Fixture Computations"};
  // The old method's refusal: the solve of another layout would fail in a box per step.
  row.Checks = {tAnalysisCheck::DoubleAarm, tAnalysisCheck::None};
  row.Refusals = {"Fixture only works with Double A-arm suspensions.", ""};
  row.Option = side;
  row.Accept = true;
  row.After = tAfterClose::RecomputeAll;
  row.FitOff = false;
  return row;
}

// Build > "New Fi&xture": any suspension is read as a double A-arm corner; fitting forms
// into the main window is switched off before the form opens.
tAnalysisRow NewFixtureRow() {
  tAnalysisRow row{"BuildNewFixture", kNewFixtureFormClass, kRecord,
                   "RazOvuva  You must open a file before doing Fixture Computations"};
  row.Accept = true;
  row.After = tAfterClose::RecomputeAll;
  return row;
}

const tAnalysisRow kFixtureRows[4] = {FixtureRow("BuildFixtureBothMenu", 0), FixtureRow("BuildFixtureRightMenu", 1),
                                      FixtureRow("BuildFixtureLeftMenu", 2), NewFixtureRow()};

}  // namespace

void OpenFixtureForm(int side, tMainWindowHooks& hooks) {
  // The form reads the hub and contact points the wheel values give.
  OpenAnalysisRow(kFixtureRows[side], hooks, [](tAnalysisRequest& request) { SetHubPoints(request.Record); });
  // The form may have closed the open fixture file.
  FixtureStateChanged(hooks);
}

void OpenNewFixtureForm(tMainWindowHooks& hooks) {
  // The form reads the hub and contact points the wheel values give.
  OpenAnalysisRow(kFixtureRows[3], hooks, [](tAnalysisRequest& request) { SetHubPoints(request.Record); });
}

std::span<const tAnalysisRow> FixtureOpenerRows() { return kFixtureRows; }
