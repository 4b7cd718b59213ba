/*
 * Appends a geometry's heading, its points and its side values as text lines to the caller's memo.
 * Neither function clears the memo, so the listing comes out in the order of the calls. Names,
 * units and side values come from the unit's record, while point places are asked of the unit as
 * absolute points, since the record's design positions are relative to point 0.
 */
#include "geometry/geometry_listing.h"

#include "core/date_time_value.h"
#include "core/formatting.h"
#include "geometry/compare_geometry.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"

namespace {

std::string PointText(const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

}  // namespace

void PrintFile(const tGeometryUnit& unit, std::vector<std::string>& memo) {
  const TSuspensionGeometryRecord& g = unit.Geometry();
  memo.push_back("File:           " + g.Suspension_File_Name);
  memo.push_back("Original file:  " + g.Original_File_Name);
  memo.push_back("Description:    " + g.Description);
  memo.push_back("Printed:        " + DateTimeText(DateTimeNow()));
  memo.push_back(g.Metric_Units ? "Units:          millimetres" : "Units:          inches");
  memo.push_back("");
}

void ShowPoints(const tGeometryUnit& unit, std::vector<std::string>& memo) {
  const TSuspensionGeometryRecord& g = unit.Geometry();
  memo.push_back("Point                              X         Y         Z   Left     X         Y         Z");
  for (int n = 0; n < kLeftTwinOffset; ++n) {
    if (!unit.IsPointUsed(n)) continue;
    std::string line = std::to_string(n) + "  " + GetPointDescription(n);
    // Cuts a long description as well as padding a short one, so the coordinates start in the same
    // column on every row.
    line.resize(30, ' ');
    line += PointText(unit.GetAbsolutePoint(n));
    const int twin = n + kLeftTwinOffset;
    if (n > 0 && unit.IsPointUsed(twin)) line += "   " + std::to_string(twin) + PointText(unit.GetAbsolutePoint(twin));
    memo.push_back(line);
  }
  memo.push_back("");
  memo.push_back("                      Loaded  Unloaded");
  // The Loaded column takes the right side and the Unloaded column the left, as the record's
  // suffixes have it.
  const auto side = [&](const std::string& name, double right, double left) {
    std::string line = name;
    line.resize(20, ' ');
    memo.push_back(line + RealToText10(right) + RealToText10(left));
  };
  side("Track", g.Track_Loaded, g.Track_Unload);
  side("Tire diameter", g.Tire_Diameter_Loaded, g.Tire_Diameter_Unload);
  side("Rim width", g.Rim_Width_Loaded, g.Rim_Width_Unload);
  side("Camber", g.Camber_Setting_Loaded, g.Camber_Setting_Unload);
  side("Toe", g.Toe_Setting_Loaded, g.Toe_Setting_Unload);
}
