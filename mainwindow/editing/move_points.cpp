/*
 * Rolls and shifts the defined points of a record, and runs that move on the edited file through a
 * dialog. BuildMovePointsClick gives the dialog a copy, puts an accepted copy back, and then has
 * the open files computed again. MovePoints changes the record it is given in place, so a second
 * call adds to the first.
 */
#include "mainwindow/editing/move_points.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// A point counts as defined when one coordinate lies beyond this distance from zero: (0, 0, 0.002)
// is moved, (0.001, 0, 0) is not.
constexpr double kDefinedLimit = 0.001;
constexpr int kLastMovedPoint = MaxPointNumber - 1;

struct tPointRange {
  int first, last;
};

tPointRange RangeOf(tMoveSide side) {
  switch (side) {
    // The right side ends at the twin offset and the left starts one above it, so the two ranges
    // neither overlap nor leave a gap. Both start above point 0.
    case tMoveSide::Right: return {1, kLeftTwinOffset};
    case tMoveSide::Left: return {kLeftTwinOffset + 1, kLastMovedPoint};
    case tMoveSide::Both: break;
  }
  return {1, kLastMovedPoint};
}

// Pads to three places so that the lines align: 7 becomes two spaces and 7, while 120 stays as it
// is.
std::string PointNumberText(int n) {
  std::string text = std::to_string(n);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

}  // namespace

bool IsDefinedPoint(const tGeoPoint& p) {
  return std::abs(p.X) > kDefinedLimit || std::abs(p.Y) > kDefinedLimit || std::abs(p.Z) > kDefinedLimit;
}

tMovedPoints MovePoints(TSuspensionGeometryRecord& g, const tPointMove& move) {
  const double r = move.RollDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const tPointRange range = RangeOf(move.Side);
  tMovedPoints moved;
  for (int n = range.first; n <= range.last; ++n) {
    tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    if (!IsDefinedPoint(p)) continue;
    // Both results are taken from the old Y and Z before p is overwritten. A roll of 90 degrees
    // turns Y 2, Z 1 into Y -1, Z 2.
    const double y = p.Y * c - p.Z * s;
    const double z = p.Z * c + p.Y * s;
    // The centre of gravity has no twin and lies on the centre line; moving both sides
    // outboard (or rolling them alike) must not take it off the line.
    const bool onCentreLine = n == kSymmetryCenterOfGravity && move.Side == tMoveSide::Both;
    p = {p.X + move.dX, onCentreLine ? p.Y : y + move.dY, z + move.dZ};
    ++moved.Count;
    moved.Lines.push_back("Point " + PointNumberText(n) + VectorToText10(p));
  }
  return moved;
}

void BuildMovePointsClick(tMainWindowHooks& hooks, const tMovePointsDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before Moving points");
    return;
  }
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord copy = file.Geometry();
  // A refusal leaves here before the file is touched, so whatever the dialog did to the copy is
  // lost with it.
  if (!dialog(copy)) return;
  file.Geometry() = std::move(copy);
  file.AcceptEdit();
  DudiAllFilesForRecompute();
  if (GEOprepareCompute(hooks) && st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "EditComputeButtonClick", hooks);
}
