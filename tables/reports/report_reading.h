#pragma once
// What the instant-centre reports read of a file's copy: the solved model's figures and
// parts point by point, its values store by label, and the result vectors of the last
// computation. Every reader only reads; whatever the copy does not hold (no computation
// yet, a part the options leave out, a figure with fewer points) reads as the no-value
// mark -99 and is never reported as an error: a report says what it can.
//
// A corner whose solution did not close stands on the solvers' last trials: a report
// asks first whether the corner it reads closed (at the last solved position, or at a
// stored result vector), says once which corner and position did not close, shows "N/A"
// for each of that corner's values and computes nothing from them.

#include <string>
#include <string_view>
#include <vector>

#include "core/formatting.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "suspension/position_failure.h"

struct t3Dpart;

// The no-value mark of every report value.
inline constexpr double kNoReportValue = -99.0;

inline bool IsNoValue(double value) { return value == kNoReportValue; }

// a / b, or the mark when |b| is within `limit` of zero (or the quotient is no number).
double RatioOrMark(double a, double b, double limit = 0.001);

// Local point n of a part at its solved place; false (the point left as it was) when the
// part is missing or has no such point.
bool PartPointAt(const t3Dpart* part, int n, t3Dpoint& point);
// The same, or the point (-99, -99, -99) when it cannot be read.
t3Dpoint PartPointOrMark(const t3Dpart* part, int n);

// The first and second value of the k-th values-store entry whose label begins with the
// prefix (k = 1 the first); both -99 when there is none or the file was not computed.
struct tModelValue {
  double First = kNoReportValue, Second = kNoReportValue;
};
tModelValue FindModelValue(const TSuspensionGeometryRecord& file, std::string_view prefix, int k);

// Index of the last stored result vector, -1 when there is none.
int LastResultPoint(const TSuspensionGeometryRecord& file);
// Result vector `point` (elements 0 to the last result variable); every element -99
// when it is not stored.
std::vector<double> ResultVector(const TSuspensionGeometryRecord& file, int point);

// A current (solved) or design point of the record by number, as a model point.
t3Dpoint SolvedPoint(const TSuspensionGeometryRecord& file, int n);
t3Dpoint DesignPoint(const TSuspensionGeometryRecord& file, int n);
// A design point where it stands: the record keeps a left point (100 to 199) with the
// sign of its Y reversed, as if it stood on the right.
t3Dpoint TrueDesignPoint(const TSuspensionGeometryRecord& file, int n);

// The side-view swing-arm centre of a side (X, 0, Z) as the solver found it at the last
// solved position; the point (-99, -99, -99) when its corner did not close or its lines
// run parallel in the side view.
t3Dpoint SolvedSwingArmCentre(const TSuspensionGeometryRecord& file, bool right);

// "angle of (x, y)" in degrees: atan(y / x), plus 180 when x < 0; 90 or 270 on the Y axis,
// 0 at the origin.
double AngleOfDegrees(double x, double y);

// Whether the corner closed at a stored result vector: one that did not close left the
// mark in its results (its camber). CornerClosed and NotClosedLine of the file's last
// solved position are the solver's (suspension/position_failure.h).
bool CornerClosedIn(const std::vector<double>& vector, bool right);
// "The left corner did not close at ride 1.000, steer 3.620: its values are N/A." for a
// stored result vector's position.
std::string NotClosedLine(const std::vector<double>& vector, bool right);

// A value of a corner in the report's fields: "N/A" in the same width when the corner
// did not close or the value was not computed. Every figure a report shows passes through
// the no-value-aware texts of core/formatting.h, so that the mark never reads as a length.
inline std::string ResultText10(double value, bool closed) { return ResultText10(closed ? value : kNoReportValue); }
inline std::string ResultText15(double value, bool closed) { return ResultText15(closed ? value : kNoReportValue); }
// X, Y and Z of a point in 15-character fields, each not computed as N/A.
inline std::string ResultVectorText15(const t3Dpoint& p) {
  return ResultText15(p.X) + ResultText15(p.Y) + ResultText15(p.Z);
}

// "File number 2  name": the first line of a file's block in every report.
std::string FileNumberLine(int n, const TSuspensionGeometryRecord& file);

// A ride as the reports label it: 8 wide with 3 decimals, cut to its first 8 characters.
std::string RideLabel(double ride);
