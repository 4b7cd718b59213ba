// Points of a loaded file by number: whether the file's type uses a point, its solved
// and absolute positions, and storing a point the user edited.

#include "core/trace.h"
#include "geometry/arm_design.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "platform/messages.h"

using platform::Lines;

// Answers questions about numbered points and writes edited ones back to the record. Design points
// are stored relative to the origin in point 0, so reading an absolute position adds the origin
// and storing one takes it off. A left point's number is its right twin's plus kLeftTwinOffset.
// The arm methods at the end run a design routine on the same record and mark the file as changed
// only when that routine reports a change.
bool tGeometryUnit::IsPointUsed(int n) const { return PointUsedByType(*record_, n); }

t3Dpoint tGeometryUnit::GetGeometryPoint(int n) const { return ::GetGeometryPoint(*record_, n); }

tGeoPoint tGeometryUnit::GetAbsolutePoint(int n) const {
  const auto& g = *record_;
  // Point 0 is refused too, being the origin itself. A bad number gives a zero point without a
  // message, which a caller cannot tell from a real point at zero.
  if (n < 1 || n > MaxPointNumber) return {};
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  const tGeoPoint& origin = g.Points[0];
  return {p.X + origin.X, p.Y + origin.Y, p.Z + origin.Z};
}

void tGeometryUnit::SaveUserEditPoint(int nPoint, int EditSides, const tGeoPoint& absolutePoint) {
  auto& g = *record_;
  const std::string invalid = "ERROR Invalid point number nPoint is " + std::to_string(nPoint);
  if (nPoint < 1 || nPoint > MaxPointNumber) {
    platform::ShowMessage(Lines({invalid, "O_Geomty  SaveUserEditPoint"}), platform::MessageKind::Error);
    return;
  }
  const bool left = nPoint >= kLeftTwinOffset;
  // EditSides 2 goes with left points and any other value with right ones: point 112 needs 2, and
  // point 12 with 2 is refused before anything is stored.
  if (left != (EditSides == 2)) {
    platform::ShowMessage(
        Lines({invalid, "EditSides is " + std::to_string(EditSides), "O_Geomty  SaveUserEditPoint"}),
        platform::MessageKind::Error);
    return;
  }
  const tGeoPoint& origin = g.Points[0];
  const tGeoPoint relative{absolutePoint.X - origin.X, absolutePoint.Y - origin.Y, absolutePoint.Z - origin.Z};
  g.Points[static_cast<std::size_t>(nPoint)] = relative;
  // EditSides 0 edits both sides, so point 12 is also copied to 112. Y keeps its sign because
  // matching sides hold equal values.
  if (!left && EditSides == 0) g.Points[static_cast<std::size_t>(nPoint + kLeftTwinOffset)] = relative;
}

namespace {

// Runs an A-arm design change for a side code of 0 or more; true when it changed the record.
bool DesignChange(TSuspensionGeometryRecord& g, const char* trace,
                  bool (*routine)(TSuspensionGeometryRecord&, int, double), int selector, double value) {
  Trace(trace);
  // A negative selector is still traced, but the && keeps the routine from running.
  return selector >= 0 && routine(g, selector, value);
}

}  // namespace

void tGeometryUnit::ExtendUpper(int selector, double value) {
  if (DesignChange(*record_, "O_GEOMTY  tGeometryUnit.ExtendUpper", Extend_Upper, selector, value)) MarkChangedByContent();
}

void tGeometryUnit::ExtendLower(int selector, double value) {
  if (DesignChange(*record_, "O_GEOMTY  tGeometryUnit.ExtendLower", Extend_Lower, selector, value)) MarkChangedByContent();
}

void tGeometryUnit::FitUpper(int selector, double value) {
  if (DesignChange(*record_, "O_GEOMTY  tGeometryUnit.FitUpper", Fit_Upper, selector, value)) MarkChangedByContent();
}

void tGeometryUnit::FitLower(int selector, double value) {
  if (DesignChange(*record_, "O_GEOMTY  tGeometryUnit.FitLower", Fit_Low_Upper, selector, value)) MarkChangedByContent();
}
