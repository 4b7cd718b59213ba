#include "suspension/current_points.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "suspension/solver_model.h"

namespace {

constexpr double kListedDiscrepancy = 0.00001;
constexpr std::size_t kSourceNameLength = 8;

std::string Field10(double value) { return CutText(FixedPointText(value, 10, 5), 10); }

std::string PointFields(double x, double y, double z) { return Field10(x) + " " + Field10(y) + " " + Field10(z); }

}  // namespace

void ResetCurrentPoints(TSuspensionGeometryRecord& Geo) {
  Geo.CurrentPoints.fill({});
  Geo.CurrentPoints[0] = Geo.Points[0];
  Geo.CurrentPointCount.fill(0);
  Geo.CurrentPointError.fill(0.0);
  Geo.CurrentPointOverrule.fill(false);
  for (std::string& label : Geo.CurrentPointLabel) label.clear();
}

void ListCurrentPoints(TSuspensionGeometryRecord& Geo) {
  auto& list = Geo.tListSolved;
  list.emplace_back();
  list.push_back("Verify Current Car points:");
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (Geo.CurrentPointCount[i] < 1) continue;
    const tGeoPoint& p = Geo.CurrentPoints[i];
    std::string line = IntegerText(n, 3) + " " + PointFields(p.X, p.Y, p.Z) + " " + IntegerText(Geo.CurrentPointCount[i], 3);
    const double error = Geo.CurrentPointError[i];
    line += std::fabs(error) > kListedDiscrepancy && !Geo.CurrentPointOverrule[i] ? "  Error=" + Field10(error) + " " : " ";
    line += GetPointDescription(n) + " " + Geo.CurrentPointLabel[i] + " " +
            (Geo.CurrentPointOverrule[i] ? "Overrule" : "");
    list.push_back(std::move(line));
  }
}

void StoreCurrentPoint(TSuspensionGeometryRecord& Geo, int Number, bool Force, std::string_view Name, double X,
                       double Y, double Z, bool listing) {
  if (Number < 0 || Number > MaxPointNumber) return;
  const auto i = static_cast<std::size_t>(Number);
  tGeoPoint& p = Geo.CurrentPoints[i];
  if (Force || Geo.CurrentPointCount[i] == 0) {
    p = {X, Y, Z};
    if (Force) Geo.CurrentPointOverrule[i] = true;
    Geo.CurrentPointLabel[i].assign(Name.substr(0, kSourceNameLength));
  } else {
    const double d = std::sqrt((p.X - X) * (p.X - X) + (p.Y - Y) * (p.Y - Y) + (p.Z - Z) * (p.Z - Z));
    // A store that is not a number at all is the largest discrepancy there is.
    if (d > Geo.CurrentPointError[i] || std::isnan(d)) Geo.CurrentPointError[i] = d;
  }
  ++Geo.CurrentPointCount[i];
  if (listing)
    Geo.tListSolved.push_back(IntegerText(Number, 3) + " " + PointFields(X, Y, Z) + "  " + GetPointDescription(Number));
}

void StorePartPoints(TSuspensionGeometryRecord& Geo, const t3Dpart& part, bool listing) {
  for (std::int32_t k = 0; k <= part.GetNumberPoints(); ++k) {
    const std::int32_t id = part.GetPointID(k);
    if (id < 0) continue;
    t3Dpoint p;
    part.GetPointLocation3(k, p);
    StoreCurrentPoint(Geo, id, false, part.GetPartName(), p.X, p.Y, p.Z, listing);
  }
}

void StoreComputedPoints(TSuspensionGeometryRecord& Geo, const tKinematicModel& model, bool listing) {
  if (listing) Geo.tListSolved.clear();
  if (!model.pVehicle) return;
  const t3Dbody& vehicle = *model.pVehicle;
  for (std::int32_t n = 0; n <= vehicle.GetNumberParts(); ++n)
    if (const t3Dpart* part = vehicle.Parts[static_cast<std::size_t>(n)]) StorePartPoints(Geo, *part, listing);
}
