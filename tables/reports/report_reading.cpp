/*
 * Reads figures out of a file's record for the reports, turning whatever is absent into the mark
 * -99 instead of failing. Part points, stored values and result vectors each start out as marks
 * and are overwritten only by a successful read. Points taken by number from the record are the
 * exception: they must exist.
 */
#include "tables/reports/report_reading.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/position_failure.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

double RatioOrMark(double a, double b, double limit) {
  // The negated test also catches a divisor that is no number. With limit 0 only a zero divisor is
  // refused by size.
  if (!(std::fabs(b) > limit)) return kNoReportValue;
  const double ratio = a / b;
  return std::isfinite(ratio) ? ratio : kNoReportValue;
}

bool PartPointAt(const t3Dpart* part, int n, t3Dpoint& point) {
  // GetNumberPoints is used as the last valid index, so n equal to it is accepted.
  if (part == nullptr || !part->HaveLocalPoints || n < 0 || n > part->GetNumberPoints()) return false;
  part->GetPointLocation3(n, point);
  return true;
}

t3Dpoint PartPointOrMark(const t3Dpart* part, int n) {
  t3Dpoint point{kNoReportValue, kNoReportValue, kNoReportValue, 0};
  // The result can be ignored: a failed read leaves the marks in place.
  PartPointAt(part, n, point);
  return point;
}

tModelValue FindModelValue(const TSuspensionGeometryRecord& file, std::string_view prefix, int k) {
  tModelValue value;
  if (file.Model && file.Model->pValues) file.Model->pValues->FindValue(prefix, k, value.First, value.Second);
  return value;
}

int LastResultPoint(const TSuspensionGeometryRecord& file) {
  return file.tResults ? file.tResults->GetNumberPoints() : -1;
}

std::vector<double> ResultVector(const TSuspensionGeometryRecord& file, int point) {
  std::vector<double> vector(static_cast<std::size_t>(kResultsVectorLast + 1), kNoReportValue);
  // Filled again after a failed read, so that nothing partly read remains.
  if (!file.tResults || !file.tResults->GetVector(point, vector)) vector.assign(vector.size(), kNoReportValue);
  return vector;
}

t3Dpoint SolvedPoint(const TSuspensionGeometryRecord& file, int n) {
  // A number outside the array throws std::out_of_range; it does not read as the mark.
  const tGeoPoint& p = file.CurrentPoints.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, n};
}

t3Dpoint DesignPoint(const TSuspensionGeometryRecord& file, int n) {
  const tGeoPoint& p = file.Points.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, n};
}

t3Dpoint TrueDesignPoint(const TSuspensionGeometryRecord& file, int n) {
  t3Dpoint p = DesignPoint(file, n);
  // Point 110 stored with Y 30 comes back with Y -30. The number alone decides.
  if (n >= 100 && n < 200) p.Y = -p.Y;
  return p;
}

t3Dpoint SolvedSwingArmCentre(const TSuspensionGeometryRecord& file, bool right) {
  const auto corner = tSolvedPosition(file).Corner(right);
  const auto centre = corner ? corner->SideViewCentre() : std::nullopt;
  return centre ? *centre : t3Dpoint{kNoReportValue, kNoReportValue, kNoReportValue, 0};
}

double AngleOfDegrees(double x, double y) { return GeoMath::AngleOfVector(y, x) * 180.0 / std::numbers::pi; }

std::string FileNumberLine(int n, const TSuspensionGeometryRecord& file) {
  return "File number " + std::to_string(n) + "  " + file.Suspension_File_Name;
}

std::string RideLabel(double ride) { return FixedPointText(ride, 8, 3).substr(0, 8); }

bool CornerClosedIn(const std::vector<double>& vector, bool right) {
  // Every result of a corner that did not close is the mark, its camber among them.
  constexpr std::size_t kCamberRight = 3, kCamberLeft = 4;
  const std::size_t camber = right ? kCamberRight : kCamberLeft;
  // A vector too short to hold the camber counts as not closed.
  return camber < vector.size() && vector[camber] != kNoReportValue;
}

std::string NotClosedLine(const std::vector<double>& vector, bool right) {
  constexpr std::size_t kRide = 0, kRoll = 1, kSteer = 2;
  // A missing element reads as 0, not the mark, because it is printed as part of a position.
  const auto at = [&](std::size_t k) { return k < vector.size() ? vector[k] : 0.0; };
  return NotClosedLine(right, PositionWhere(at(kRide), at(kRoll), 0.0, at(kSteer)));
}
