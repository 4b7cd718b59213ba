// The reports of a solved test car compared line by line with the listings kept in
// tests/data/reports. Those files were written once by this test and read against hand
// calculations of the car; a change of any column, width or value shows here.
// ZARIRIZ_WRITE_REPORTS=1 writes them anew (review the difference before committing).

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "geometry/geometry_unit_hooks.h"
#include "suspension/report_hooks.h"
#include "platform/scripted_messages.h"
#include "tests/support/report_listing.h"
#include "tests/support/valid_text.h"
#include "tests/suspension/solver_fixture.h"
#include "views/printout_geometry.h"

namespace {

using Lines = std::vector<std::string>;

// The date and time a report is headed with, and the folder the car was read from,
// change from run to run and from clone to clone.
Lines Portable(Lines lines) {
  static const std::regex dateTime(R"(\d{1,4}[-/.]\d{1,2}[-/.]\d{1,4}( +\d{1,2}:\d{2}(:\d{2})?)?)");
  const std::string folder = ZARIRIZ_TEST_DATA;
  for (std::string& line : lines) {
    line = std::regex_replace(line, dateTime, "<date>");
    for (std::size_t at; (at = line.find(folder)) != std::string::npos;) line.replace(at, folder.size(), "<data>");
  }
  return lines;
}

void ExpectReport(const std::string& name, const Lines& produced) {
  testing_support::ExpectReportListing(name, Portable(produced));
}

class ReportListings : public ::testing::Test {
protected:
  void SetUp() override {
    before_ = InstallResultListingHook(nullptr);
    InstallSuspensionReportHooks();
  }
  void TearDown() override { InstallResultListingHook(before_); }

  ResultListingHook before_;
  solver_testing::tSolvedCar car{"double_aarm_front.gem"};
};

TEST_F(ReportListings, PrintoutOfTheDesignGeometry) {
  Lines lines;
  FancyPrint(car.g(), lines, {});
  ExpectReport("double_aarm_printout.txt", lines);
}

TEST_F(ReportListings, ReportsOfASolvedPosition) {
  ASSERT_FALSE(car.Solve(1.0, 1.5, 0.0));
  tListingLines box;
  car.unit.ShowSuspension(9, box);
  ExpectReport("double_aarm_reasonableness.txt", box);
  car.unit.ShowSuspension(15, box);
  ExpectReport("double_aarm_point_movement.txt", box);
  car.unit.ShowSuspension(2, box);
  ExpectReport("double_aarm_solved_points.txt", box);
}

TEST_F(ReportListings, EveryListingOfASolvedPositionIsValidUtf8) {
  ASSERT_FALSE(car.Solve(1.0, 1.5, 0.0));
  platform::ScopedScriptedMessages quiet;  // a number that is no listing says so
  int lines = 0;
  for (int n = 0; n <= 20; ++n) {
    tListingLines box;
    car.unit.ShowSuspension(n, box);
    for (const std::string& line : box) {
      ++lines;
      EXPECT_TRUE(testing_support::IsValidUtf8(line)) << "listing " << n << ": " << line;
    }
    // The store keeps its labels' degree marks as one character each; the listing writes the mark.
    if (n == 8) {
      EXPECT_TRUE(std::ranges::any_of(box, [](const std::string& l) { return l.ends_with("Camber\u00B0"); }));
    }
  }
  EXPECT_GT(lines, 0);
}

}  // namespace
