// Points of a loaded file by number: whether the file's type uses a point, its solved
// and absolute positions, and storing a point the user edited.

#include "core/trace.h"
#include "geometry/arm_design.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "platform/messages.h"

using platform::Lines;

namespace {

// Whether right point m (1 to 98) is used by the file's type and options.
bool RightPointUsed(const TSuspensionGeometryRecord& g, int m) {
  if (m == 1 || m == 5 || (m >= 8 && m <= 13)) return true;
  if ((m >= 2 && m <= 4) || m == 6) return !g.RearAxle_Type;
  if (m == 7) return g.MacPherson_Type;
  if (m >= 15 && m <= 22) return g.SolidAxle_Steer;
  if (m == 27 || m == 28) return g.Want_Spring;
  if (m >= 29 && m <= 32) return g.Want_Shock_Pivot;
  if (m >= 33 && m <= 36) return g.Want_Swaybar;
  if (m == 37 || m == 38) return g.Want_Halfshaft;
  if (m == 39 || m == 40) return g.Want_Tbar;
  if (m >= 41 && m <= 44) return g.Want_Clearance;
  if ((m >= 51 && m <= 53) || m == 55) return g.DragLink_Type;
  if (m == 61 || m == 62) return g.Want_Shock;
  if (m == 63 || m == 64) return g.Want_Data_Pot;
  if (m == 71 || m == 72) return g.RearAxle_Type;
  if (m == 73 || m == 74) return g.FiveLink_Type;
  if (m == 75 || m == 76) return g.WattsPivot_Type;
  return false;
}

}  // namespace

bool tGeometryUnit::IsPointUsed(int n) const {
  const auto& g = *record_;
  if (n < 0 || n > MaxPointNumber) return false;
  if (n == 0 || n == 99) return true;
  if (n < kLeftTwinOffset) return RightPointUsed(g, n);
  const int m = n - kLeftTwinOffset;
  if (m == 0 || m >= 99) return false;  // 100, the centre of gravity 199 and 200
  if (m == 54) return g.DragLink_Type;   // the left drag link uses its lower point Y
  return RightPointUsed(g, m);
}

t3Dpoint tGeometryUnit::GetGeometryPoint(int n) const { return ::GetGeometryPoint(*record_, n); }

tGeoPoint tGeometryUnit::GetAbsolutePoint(int n) const {
  const auto& g = *record_;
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
  if (left != (EditSides == 2)) {
    platform::ShowMessage(
        Lines({invalid, "EditSides is " + std::to_string(EditSides), "O_Geomty  SaveUserEditPoint"}),
        platform::MessageKind::Error);
    return;
  }
  const tGeoPoint& origin = g.Points[0];
  const tGeoPoint relative{absolutePoint.X - origin.X, absolutePoint.Y - origin.Y, absolutePoint.Z - origin.Z};
  g.Points[static_cast<std::size_t>(nPoint)] = relative;
  if (!left && EditSides == 0) g.Points[static_cast<std::size_t>(nPoint + kLeftTwinOffset)] = relative;
}

namespace {

// Runs an A-arm design change for a side code of 0 or more; true when it changed the record.
bool DesignChange(TSuspensionGeometryRecord& g, const char* trace,
                  bool (*routine)(TSuspensionGeometryRecord&, int, double), int selector, double value) {
  Trace(trace);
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
