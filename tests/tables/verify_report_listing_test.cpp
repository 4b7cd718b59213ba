// The verification report of the double A-arm test car compared line by line with the
// listing kept in tests/data/reports, whose numbers were checked against the car's solved
// points; and the texts of the verify-points form. ZARIRIZ_WRITE_REPORTS=1 writes the
// listing anew (review the difference before committing).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/point_names.h"
#include "tables/verify_computations.h"
#include "tables/verify_points.h"
#include "tests/support/report_listing.h"
#include "tests/tables/verify_fixture.h"

using verify_testing::TestCarFile;
using verify_testing::tVerifiedCar;

namespace {

using Lines = std::vector<std::string>;

// The free-format figures carry every digit the solution found, down to its rounding,
// which may differ from one build to the next: they are kept to ten significant digits,
// an error below 1e-9 as "0"; a field that rounds to zero loses its sign.
std::string Rounded(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') return text;
  if (std::fabs(value) < 1e-9) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

Lines Portable(Lines lines) {
  constexpr std::size_t kFreeFormat = 76, kMaximum = 25;
  for (std::string& line : lines) {
    if (line.size() > kFreeFormat && line.compare(kFreeFormat - 2, 2, "  ") == 0)
      line = line.substr(0, kFreeFormat) + Rounded(line.substr(kFreeFormat));
    else if (line.starts_with("Maximum") && line.size() > kMaximum)
      line = line.substr(0, kMaximum) + Rounded(line.substr(kMaximum));
    for (std::size_t at; (at = line.find("-0.000000")) != std::string::npos;) line.replace(at, 9, " 0.000000");
  }
  return lines;
}

TEST(VerifyReportListing, TheDoubleAarmTestCarSolvedInRideAndRoll) {
  tVerifiedCar car(TestCarFile("double_aarm_front.gem"));
  ASSERT_TRUE(car.Solve(1.0, 1.5, 0.0));
  // The listing names the car by its file name alone, wherever the sources lie.
  car.g().Suspension_File_Name = "double_aarm_front.gem";
  tVerifyComputations report(car.g());
  testing_support::ExpectReportListing("double_aarm_verification.txt", Portable(report.VerifyComputations(0)));
}

TEST(VerifyPointsTexts, NumbersAreEightCharactersWideWithThreeDecimals) {
  EXPECT_EQ(VerifyPointText(1.5), "   1.500");
  EXPECT_EQ(VerifyPointText(-12.25), " -12.250");
  // Five digits before the point fill more than eight characters: the last decimal is lost.
  EXPECT_EQ(VerifyPointText(12345.678), "12345.67");
}

TEST(VerifyPointsTexts, TheStaticDistanceOfARightAndALeftPointIsMeasuredAcrossTheCar) {
  tVerifiedCar car(TestCarFile("double_aarm_front.gem"));
  ASSERT_TRUE(car.Solve(0.0, 0.0, 0.0));
  const TSuspensionGeometryRecord& g = car.g();
  // The two lower ball joints: stored alike, truly a track apart.
  const tVerifiedPointPair shown = VerifyPoints(g, 2, 102);
  EXPECT_EQ(shown.Points[0].Static, shown.Points[1].Static);
  EXPECT_EQ(shown.Points[0].Name, GetPointDescription(2));
  const double across = 2.0 * g.Points[2].Y;
  EXPECT_EQ(shown.StaticDistance, VerifyPointText(across));
  // At the design position the solved car is the defined one.
  EXPECT_EQ(shown.DynamicDistance, shown.StaticDistance);
  EXPECT_EQ(shown.Points[0].Dynamic, shown.Points[0].Static);
  EXPECT_EQ(shown.Points[1].Dynamic[1], VerifyPointText(-g.Points[102].Y));
}

}  // namespace
